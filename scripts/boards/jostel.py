# Jostel: a Cyclone II board with two TV decoders, audio, USB and Ethernet
# along its top edge, a character LCD, two SDRAMs, an SSRAM and two 40-pin
# GPIO headers. Rectangles in the form's panel coordinates (the picture
# stands at (16, 56) of the panel).


BOARD = {
    "resource": "Jostel_FORM_BITMAP",
    "selector": "Jostel_400_BITMAP",
    "size": (391, 300),
    "family": "c4",
    "frame_pen": 4,
    "origin": (16, 56),
    "title": "Jostel",
    "title_at": (60, 150, 110, 20),
    "parts": [
        ("ShapeUSB", "usb", (58, 64, 58, 33), ""),
        ("ShapeAudio", "audio", (120, 56, 60, 41), "", {"count": 3}),
        ("ShapeTvDecode1", "chip", (180, 56, 25, 41), "TV\n1"),
        ("ShapeTvDecode2", "chip", (208, 56, 25, 41), "TV\n2"),
        ("ShapeVGA", "vga", (240, 56, 49, 41), ""),
        ("ShapeEthernet", "rj45", (296, 56, 30, 50), ""),
        ("ShapeRS232", "serial", (328, 56, 61, 40), ""),
        ("ShapePS2", "ps2", (380, 95, 26, 26), ""),
        ("ShapeGpio0", "header", (344, 124, 26, 101), "", {"count": 20}),
        ("ShapeGpio1", "header", (380, 124, 26, 101), "", {"count": 20}),
        ("ShapeOSC", "osc", (268, 162, 22, 17), ""),
        ("ShapeLCD", "lcd", (32, 192, 161, 70), "LCD"),
        ("ShapeSDRAM1", "chip", (196, 208, 45, 26), "SDRAM"),
        ("ShapeSDRAM2", "chip", (196, 238, 45, 26), "SDRAM"),
        ("ShapeSDCARD", "sd", (352, 224, 49, 49), ""),
        ("ShapeSSRAM", "chip", (258, 266, 46, 34), "SSRAM"),
        ("ShapeFlash", "chip", (316, 268, 37, 30), "Flash"),
        # Eight digits in two blocks of four, the green LED between them (its
        # frame stands where it does); the blocks, alike, are centred in
        # ShapeSeg7 less its pen, the right one beside the LED.
        ("ShapeSeg7", "seg7", (36, 272, 60, 30), "", {"count": 4}),
        ("ShapeLEDG8", "led", (115, 282, 12, 12), "", {"count": 1, "colour": "#43a047"}),
        ("ShapeSeg7", "seg7", (127, 272, 60, 30), "", {"count": 4}),
        ("ShapeLED", "led", (32, 304, 353, 17), "", {"count": 27}),
        ("ShapeSwitch", "switch", (32, 322, 249, 23), "", {"count": 18}),
        ("ShapeButton", "button", (286, 322, 100, 25), "", {"count": 4}),
        ("ShapeIR", "ir", (386, 298, 13, 17), ""),
        ("ShapeSma", "sma", (386, 314, 13, 13), ""),
        (None, "fpga", (240, 110, 90, 48), "Cyclone II"),
        (None, "power", (22, 64, 30, 26), ""),
    ],
}
