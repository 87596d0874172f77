# Quenlo: a Cyclone III board with two 40-pin GPIO headers on its right edge
# and an optional character LCD over its left half. Rectangles in the form's
# panel coordinates (the picture stands at (64, 40) of the panel).


BOARD = {
    "resource": "Quenlo_FORM_BITMAP",
    "selector": "Quenlo_400_BITMAP",
    "size": (280, 227),
    "family": "c4",
    "frame_pen": 4,
    "origin": (64, 40),
    "title": "Quenlo",
    "title_at": (72, 104, 70, 20),
    "parts": [
        ("ShapeVGA", "vga", (148, 40, 73, 49), ""),
        ("ShapePS2", "ps2", (222, 54, 33, 33), ""),
        ("ShapeSDCARD", "sd", (264, 56, 57, 57), ""),
        ("ShapeRS232", "serial", (326, 80, 16, 28), ""),
        ("ShapeOSC", "osc", (222, 110, 17, 17), ""),
        ("ShapeLCD", "lcd", (72, 132, 129, 53), "LCD"),
        ("ShapeSDRAM", "chip", (164, 188, 51, 34), "SDRAM"),
        ("ShapeFlash", "chip", (220, 188, 46, 30), "FLASH"),
        ("ShapeSeg7", "seg7", (86, 208, 73, 33), "", {"count": 4}),
        ("ShapeLED", "led", (158, 224, 115, 17), "", {"count": 10}),
        ("ShapeSwitch", "switch", (86, 242, 123, 23), "", {"count": 10}),
        ("ShapeButton", "button", (214, 242, 73, 25), "", {"count": 3}),
        ("ShapeGpio0", "header", (274, 116, 26, 125), "", {"count": 20}),
        ("ShapeGpio1", "header", (318, 116, 26, 125), "", {"count": 20}),
        (None, "fpga", (208, 130, 58, 52), "Cyclone III"),
        (None, "power", (70, 48, 30, 26), ""),
        (None, "usb", (106, 50, 26, 20), ""),
        (None, "chip", (106, 78, 32, 18), "JTAG"),
    ],
}
