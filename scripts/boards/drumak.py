# Drumak: a Cyclone II board with audio, VGA and RS-232 along its top edge and
# two 40-pin GPIO headers on the right. Rectangles in the form's panel
# coordinates (the picture stands at (64, 40) of the panel).


BOARD = {
    "resource": "Drumak_FORM_BITMAP",
    "selector": "Drumak_400_BITMAP",
    "size": (293, 300),
    "family": "c4",
    "frame_pen": 4,
    "origin": (64, 40),
    "title": "Drumak",
    "title_at": (72, 150, 66, 18),
    "parts": [
        ("ShapeAudio", "audio", (128, 40, 57, 49), "", {"count": 3}),
        ("ShapeVGA", "vga", (192, 40, 64, 41), ""),
        ("ShapeRS232", "serial", (262, 40, 64, 41), ""),
        ("ShapePS2", "ps2", (328, 78, 25, 25), ""),
        ("ShapeOSC", "osc", (142, 142, 51, 20), "50M"),
        ("ShapeGpio0", "header", (290, 108, 26, 110), "", {"count": 20}),
        ("ShapeGpio1", "header", (326, 108, 26, 110), "", {"count": 20}),
        ("ShapeSDRAM", "chip", (156, 200, 44, 28), "SDRAM"),
        ("ShapeSDCARD", "sd", (304, 218, 49, 52), ""),
        ("ShapeSRAM", "chip", (164, 234, 37, 29), "SRAM"),
        ("ShapeFlash", "chip", (222, 234, 42, 28), "FLASH"),
        ("ShapeSeg7", "seg7", (88, 262, 59, 25), "", {"count": 4}),
        ("ShapeLED", "led", (88, 290, 241, 17), "", {"count": 18}),
        ("ShapeSwitch", "switch", (86, 310, 139, 23), "", {"count": 10}),
        ("ShapeButton", "button", (232, 310, 95, 25), "", {"count": 4}),
        ("ShapeSma", "sma", (338, 302, 13, 13), ""),
        (None, "fpga", (205, 125, 70, 65), "Cyclone II"),
        (None, "power", (70, 50, 30, 26), ""),
        (None, "usb", (70, 90, 26, 20), ""),
    ],
}
