# Havrin: a Cyclone II board with video, audio, USB and Ethernet along its top
# edge, a character LCD, eight 7-segment digits and two 40-pin GPIO headers.
# Rectangles in the form's panel coordinates (the picture stands at (16, 48)
# of the panel).


BOARD = {
    "resource": "Havrin_FORM_BITMAP",
    "selector": "Havrin_400_BITMAP",
    "size": (391, 300),
    "family": "c4",
    "frame_pen": 4,
    "origin": (16, 48),
    "title": "Havrin",
    "title_at": (60, 150, 100, 20),
    "parts": [
        ("ShapeUSB", "usb", (80, 56, 65, 33), ""),
        ("ShapeAudio", "audio", (144, 48, 60, 41), "", {"count": 3}),
        ("ShapeTvDecode", "chip", (208, 48, 25, 41), "TV"),
        ("ShapeVGA", "vga", (238, 48, 49, 41), ""),
        ("ShapeEthernet", "rj45", (294, 48, 30, 50), ""),
        ("ShapeRS232", "serial", (330, 48, 55, 40), ""),
        ("ShapePS2", "ps2", (382, 87, 23, 22), ""),
        ("ShapeGpio0", "header", (338, 116, 26, 101), "", {"count": 20}),
        ("ShapeGpio1", "header", (374, 116, 26, 101), "", {"count": 20}),
        ("ShapeLCD", "lcd", (40, 188, 153, 69), "LCD"),
        ("ShapeOSC", "osc", (222, 192, 22, 17), ""),
        ("ShapeSDRAM", "chip", (204, 212, 45, 29), "SDRAM"),
        ("ShapeSDCARD", "sd", (354, 224, 49, 49), ""),
        ("ShapeSRAM", "chip", (212, 244, 37, 29), "SRAM"),
        ("ShapeFlash", "chip", (276, 244, 37, 30), "Flash"),
        # Eight digits in two blocks of four, the green LED between them (its
        # frame stands where it does); the blocks, alike, are centred in
        # ShapeSeg7 less its pen, the right one beside the LED.
        ("ShapeSeg7", "seg7", (44, 264, 60, 30), "", {"count": 4}),
        ("ShapeLEDG8", "led", (115, 274, 12, 12), "", {"count": 1, "colour": "#43a047"}),
        ("ShapeSeg7", "seg7", (127, 264, 60, 30), "", {"count": 4}),
        ("ShapeLED", "led", (40, 296, 345, 17), "", {"count": 27}),
        ("ShapeSwitch", "switch", (32, 314, 233, 23), "", {"count": 18}),
        ("ShapeButton", "button", (288, 314, 95, 25), "", {"count": 4}),
        ("ShapeIR", "ir", (390, 290, 13, 20), ""),
        ("ShapeSma", "sma", (390, 309, 13, 15), ""),
        (None, "fpga", (250, 118, 70, 70), "Cyclone II"),
        (None, "power", (24, 58, 34, 26), ""),
    ],
}
