# Zephane: a Cyclone V GX starter board with one 2x20 GPIO header (left edge),
# one HSMC connector (right edge) and four 7-segment displays, two of which
# share FPGA pins with the GPIO header (the S1/S2 dip switch chooses). The
# red note names that dip switch and its pointer ends on it. Rectangles in
# the form's panel coordinates (the picture stands at (5, 40) of the panel).
BOARD = {
    "resource": "Zephane_BITMAP",
    "size": (400, 317),
    "family": "c5",
    "frame_pen": 2,
    "origin": (5, 40),
    "title": "Zephane",
    "title_at": (250, 212, 110, 20),
    "parts": [
        ("ShapeUart2USB", "usb", (117, 40, 34, 44), ""),
        ("ShapeHDMI_TX", "hdmi", (163, 43, 43, 34), ""),
        ("ShapeAudio", "audio", (213, 40, 83, 55), "", {"count": 3}),
        ("ShapeSDCARD", "sd", (300, 54, 40, 43), ""),
        ("ShapeXcvrSma", "sma", (343, 74, 52, 22), "", {"count": 2}),
        ("ShapeXcvrSma2", "sma", (301, 102, 50, 23), "", {"count": 2}),
        ("ShapeLPDDR2", "chip", (259, 125, 38, 36), "LPDDR2|LP DDR2"),
        ("ShapeSRAM", "chip", (169, 190, 53, 33), "SRAM"),
        ("ShapeGpio", "header", (9, 133, 23, 155), "", {"vertical": True, "count": 20}),
        ("ShapeHSMC", "hsmc", (372, 129, 23, 166), "", {"vertical": True}),
        ("Shape1", "block", (68, 202, 100, 47), "", {"colour": "#fff8e1"}),
        # The S1/S2 dip switch the note names, under the note; the red
        # pointer runs from the note down onto its top edge.
        (None, "dip", (130, 267, 27, 20), "", {"count": 2}),
        ("Shape2", "mark", (142, 248, 3, 20), "", {"colour": "#d32f2f"}),
        # The four displays under ShapeSeg7 (41, 259, 84, 37): HEX3 and HEX2
        # (left), HEX1 and HEX0 (right, under ShapeSeg7_x2 (81, 259, 44, 37),
        # free whatever the GPIO header carries). The two pairs are drawn
        # alike, inside both frames less their pens and clear of the pen of
        # ShapeSeg7_x2 between them.
        (None, "seg7", (43, 260, 38, 35), "", {"count": 2}),
        (None, "seg7", (84, 260, 38, 35), "", {"count": 2}),
        ("ShapeSi5338_I2C", "chip", (283, 260, 8, 22), ""),
        ("ShapeADC", "chip", (187, 278, 51, 13), "ADC", {"silk": "above"}),
        ("ShapeOSC", "osc", (242, 284, 57, 14), "50M"),
        ("ShapeLED", "led", (40, 299, 319, 13), "", {"count": 18}),
        ("ShapeSwitch", "switch", (34, 316, 186, 35), "", {"count": 10}),
        ("ShapeButton", "button", (221, 317, 138, 34), "", {"count": 5}),
        (None, "fpga", (150, 100, 95, 80), "Cyclone V GX"),
        (None, "power", (40, 50, 34, 28), ""),
        (None, "chip", (326, 170, 40, 26), "JTAG"),
        (None, "chip", (40, 150, 40, 30), "EPCQ"),
    ],
}
# The free 7-segment displays beside the board: four without a GPIO card,
# two (HEX1, HEX0) with one.
PICTURES = [
    {"resource": "Zephane_HEX_x4_BITMAP", "size": (135, 60),
     "parts": [("seg7", (2, 4, 131, 52), "", {"count": 4})]},
    {"resource": "Zephane_HEX_x2_BITMAP", "size": (135, 60),
     "parts": [("block", (2, 4, 64, 52), "GPIO", {"colour": "#9e9e9e"}),
               ("seg7", (69, 4, 64, 52), "", {"count": 2})]},
]
