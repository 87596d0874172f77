# Korvane: an Arria II GX board with two HSMC ports, a DDR2 SO-DIMM socket
# and a PCI Express x8 edge. Its form has no highlight frames. Rectangles in
# the form's panel coordinates (the picture stands at (8, 48) of the panel).
BOARD = {
    "resource": "Korvane_400_BITMAP",
    "size": (400, 199),
    "family": "s4",
    "origin": (8, 48),
    "title": "Korvane",
    "title_at": (300, 214, 96, 18),
    "parts": [
        (None, "hsmc", (20, 56, 110, 14), "HSMC A"),
        (None, "hsmc", (20, 226, 110, 14), "HSMC B"),
        (None, "sodimm", (250, 60, 150, 28), "DDR2 SODIMM"),
        (None, "fpga", (150, 100, 80, 80), "Arria II"),
        (None, "osc", (238, 100, 24, 16), "155"),
        (None, "header", (300, 100, 60, 10), "", {"rows": 1, "count": 14}),
        (None, "chip", (300, 116, 40, 20), "LCD"),
        (None, "rj45", (370, 130, 30, 26), ""),
        (None, "power", (12, 120, 26, 22), ""),
        (None, "usb", (12, 150, 22, 16), ""),
        (None, "led", (240, 190, 40, 8), "", {"count": 4}),
        (None, "button", (290, 186, 30, 14), "", {"count": 2}),
        (None, "dip", (330, 186, 30, 14), "", {"count": 4}),
        (None, "pcie", (150, 232, 120, 12), ""),
    ],
}
