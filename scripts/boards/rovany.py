# Rovany: a small Cyclone IV E board with two 40-pin GPIO headers (top and
# bottom edge) and a 2x13 header on the right. Rectangles in the form's panel
# coordinates (the picture stands at (8, 48) of the panel).
BOARD = {
    "resource": "Rovany_400_BITMAP",
    "size": (400, 256),
    "family": "c4",
    "origin": (8, 48),
    "title": "Rovany",
    "title_at": (290, 250, 76, 20),
    "parts": [
        ("ShapeGpio0", "header", (60, 54, 240, 20), "", {"count": 20}),
        ("ShapeGpio1", "header", (60, 278, 240, 20), "", {"count": 20}),
        ("ShapeHeader", "header", (372, 90, 20, 150), "", {"vertical": True, "count": 13}),
        (None, "power", (14, 100, 30, 24), ""),
        (None, "usb", (14, 140, 26, 20), ""),
        ("ShapeSDRAM", "chip", (70, 110, 60, 34), "SDRAM"),
        ("ShapeEPCS", "chip", (70, 152, 34, 24), "EPCS"),
        (None, "fpga", (150, 104, 86, 86), "Cyclone IV"),
        ("ShapeADC", "chip", (250, 110, 30, 24), "ADC"),
        ("ShapeAccelerometer", "chip", (250, 142, 24, 24), "G"),
        ("ShapeEEPROM", "chip", (290, 142, 26, 16), "EE"),
        ("ShapeOSC", "osc", (250, 176, 22, 16), "50M|50"),
        ("ShapeLED", "led", (70, 220, 150, 12), "", {"count": 8, "colour": "#43a047"}),
        ("ShapeButton", "button", (240, 214, 70, 28), "", {"count": 2}),
        ("ShapeSwitch", "dip", (70, 244, 60, 24), "", {"count": 4}),
    ],
}
