# Pashtel: a small Cyclone III board with DDR SDRAM, flash and SSRAM on a
# shared bus, and one HSMC port on its right edge. Rectangles in the form's
# panel coordinates (the picture stands at (64, 40) of the panel).


BOARD = {
    "resource": "Pashtel_FORM_BITMAP",
    "selector": "Pashtel_400_BITMAP",
    "size": (300, 236),
    "family": "c4",
    "frame_pen": 4,
    "origin": (64, 40),
    "title": "Pashtel",
    "title_at": (72, 240, 90, 20),
    "parts": [
        ("ShapeFlash", "chip", (120, 128, 33, 33), "Flash"),
        ("ShapeSSRAM", "chip", (172, 128, 53, 33), "SSRAM"),
        ("ShapeDDR", "chip", (172, 184, 30, 57), "DDR"),
        ("ShapeOSC", "osc", (246, 208, 21, 17), ""),
        ("ShapeLED", "led", (254, 234, 50, 16), "", {"count": 4}),
        ("ShapeButton", "button", (232, 252, 92, 21), "", {"count": 5}),
        ("ShapeHSMC", "hsmc", (336, 88, 25, 145), ""),
        (None, "fpga", (240, 110, 70, 70), "Cyclone III"),
        (None, "power", (72, 50, 34, 26), ""),
        (None, "usb", (72, 86, 26, 20), ""),
    ],
}
