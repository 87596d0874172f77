# Abrisk: a Cyclone V SoC board with two 40-pin GPIO headers on its right
# edge. Rectangles in the form's panel coordinates (the picture stands at
# (24, 40) of the panel). The form's picture is 377 wide; the selector shows
# the same drawing on a 400-wide picture (abrisk_selector.py).
BOARD = {
    "resource": "Abrisk_FORM_BITMAP",
    "size": (377, 300),
    "family": "c5",
    "origin": (24, 40),
    "title": "Abrisk",
    "title_at": (250, 60, 70, 18),
    "parts": [
        ("ShapeAudio", "audio", (50, 51, 72, 43), "", {"count": 3}),
        ("ShapeVideoIn", "audio", (124, 49, 29, 41), "", {"count": 1}),
        ("ShapeVGA", "vga", (161, 41, 68, 49), ""),
        ("ShapePS2", "ps2", (27, 105, 35, 32), ""),
        ("ShapeOSC", "osc", (240, 124, 20, 20), "50"),
        ("ShapeHPS", "chip", (219, 153, 30, 30), "HPS"),
        ("ShapeGpio0", "header", (330, 136, 24, 124), "", {"count": 20}),
        ("ShapeGpio1", "header", (374, 136, 24, 124), "", {"count": 20}),
        ("ShapeADC", "header", (34, 222, 22, 48), "", {"count": 5}),
        # Where the form's EPCQ frame stands: no setting shows it, so the
        # chip is drawn wide enough for its label.
        (None, "chip", (144, 227, 34, 29), "EPCQ"),
        ("ShapeSDRAM", "chip", (182, 232, 56, 30), "SDRAM"),
        ("ShapeSeg7", "seg7", (62, 258, 111, 31), "", {"count": 6}),
        ("ShapeLED", "led", (58, 290, 156, 12), "", {"count": 10}),
        ("ShapeSwitch", "switch", (58, 305, 156, 29), "", {"count": 10}),
        ("ShapeButton", "button", (215, 304, 115, 30), "", {"count": 4}),
        ("ShapeIR", "ir", (334, 318, 43, 18), ""),
        (None, "fpga", (256, 150, 64, 64), "Cyclone V"),
        (None, "chip", (260, 230, 50, 28), "DDR3"),
        (None, "power", (100, 100, 24, 24), ""),
        (None, "rj45", (30, 150, 40, 34), ""),
        (None, "usb", (30, 190, 26, 20), ""),
    ],
}
