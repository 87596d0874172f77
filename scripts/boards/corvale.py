# Corvale: a Cyclone V board with two 40-pin GPIO headers along the right
# edge, six 7-segment displays, ten LEDs and switches. Rectangles in the
# form's panel coordinates (the picture stands at (4, 38) of the panel).
BOARD = {
    "resource": "Corvale_BITMAP",
    "size": (400, 313),
    "family": "c5",
    "origin": (4, 38),
    "title": "Corvale",
    "title_at": (40, 215, 120, 20),
    "parts": [
        ("ShapeVGA", "vga", (164, 41, 96, 72), ""),
        ("ShapePS2", "ps2", (270, 55, 45, 41), ""),
        ("ShapeSdCard", "sd", (327, 73, 46, 48), ""),
        ("ShapeOSC", "osc", (161, 119, 27, 19), "50M|50"),
        ("ShapeGpio0", "header", (312, 128, 24, 174), "", {"vertical": True, "count": 20}),
        ("ShapeGpio1", "header", (372, 128, 24, 174), "", {"vertical": True, "count": 20}),
        ("ShapeSeg7", "seg7", (47, 254, 154, 43), "", {"count": 6}),
        ("ShapeSDRAM", "chip", (203, 265, 73, 33), "SDRAM"),
        ("ShapeLED", "led", (47, 298, 154, 16), "", {"count": 10}),
        ("ShapeSwitch", "switch", (48, 317, 157, 31), "", {"count": 10}),
        ("ShapeButton", "button", (212, 319, 102, 29), "", {"count": 4}),
        (None, "fpga", (180, 150, 90, 90), "Cyclone V"),
        (None, "usb", (20, 60, 26, 20), ""),
        (None, "power", (20, 100, 34, 28), ""),
        (None, "chip", (80, 140, 40, 30), "JTAG"),
    ],
}
