# Morvath: a Stratix III board with four KVIR ports, two 40-pin GPIO headers
# on KVIR-A's pins and a DDR2 SO-DIMM socket on KVIR-B's. Rectangles in the
# form's panel coordinates (the picture stands at (8, 48) of the panel).
BOARD = {
    "resource": "Morvath_400_BITMAP",
    "size": (400, 300),
    "family": "s4",
    "origin": (8, 48),
    "title": "Morvath",
    "title_at": (20, 236, 84, 18),
    "parts": [
        ("ShapeKVIR_A", "kvir", (20, 56, 170, 18), "KVIR A"),
        ("ShapeKVIR_B", "kvir", (220, 56, 170, 18), "KVIR B"),
        ("ShapeGPIO_0", "header", (20, 80, 80, 14), "", {"count": 20}),
        ("ShapeGPIO_1", "header", (110, 80, 80, 14), "", {"count": 20}),
        ("ShapeDDR2", "sodimm", (296, 100, 40, 150), "DDR2"),
        ("ShapeOSC", "osc", (200, 110, 18, 16), "50M", {"silk": "above"}),
        ("ShapeTemp", "chip", (230, 110, 14, 14), ""),
        ("ShapeSDCARD", "sd", (350, 110, 30, 36), ""),
        ("ShapeSma", "sma", (350, 160, 40, 16), "", {"count": 2}),
        ("ShapeUSB", "usb", (350, 190, 26, 20), ""),
        ("ShapeLED", "led", (30, 270, 150, 10), "", {"count": 24}),
        ("ShapeSeg7", "seg7", (200, 262, 40, 26), "", {"count": 2}),
        ("ShapeButton", "button", (250, 270, 60, 16), "", {"count": 4}),
        ("ShapeSwitch", "switch", (30, 290, 100, 14), "", {"count": 18}),
        ("ShapeDIP", "dip", (140, 290, 50, 14), "", {"count": 8}),
        ("ShapeKVIR_C", "kvir", (20, 324, 170, 18), "KVIR C"),
        ("ShapeKVIR_D", "kvir", (220, 324, 170, 18), "KVIR D"),
        (None, "fpga", (110, 140, 90, 90), "Stratix III"),
        (None, "power", (12, 110, 26, 22), ""),
        (None, "chip", (230, 150, 40, 26), "USB"),
    ],
}
