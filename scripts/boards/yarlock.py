# Yarlock: a Cyclone V SoC board with one HSMC connector (right edge) whose
# bank voltage a jumper sets (the four positions below the connector).
# Rectangles in the form's panel coordinates (the picture stands at (1, 36)
# of the panel).
BOARD = {
    "resource": "Yarlock_BITMAP",
    "size": (400, 316),
    "family": "c5",
    "origin": (1, 36),
    "title": "Yarlock",
    "title_at": (60, 300, 110, 20),
    "parts": [
        ("ShapeVGA", "vga", (221, 45, 83, 59), ""),
        ("ShapeAudio", "audio", (310, 46, 82, 59), "", {"count": 3}),
        ("ShapeDDR3", "chip", (246, 121, 67, 45), "DDR3"),
        ("ShapeHSMC", "hsmc", (375, 128, 26, 169), "", {"vertical": True}),
        ("ShapeOSC", "osc", (273, 284, 17, 16), ""),
        ("ShapeSi5338", "chip", (273, 301, 17, 16), ""),
        ("ShapeTemperature", "chip", (313, 309, 17, 16), ""),
        ("ShapeLED", "led", (195, 310, 51, 14), "", {"count": 4}),
        ("ShapeIR", "ir", (384, 316, 17, 18), ""),
        ("ShapeSwitch", "switch", (192, 326, 54, 26), "", {"count": 4}),
        ("ShapeButton", "button", (248, 328, 77, 22), "", {"count": 5}),
        ("ShapeHsmc1V5", "jumper", (349, 336, 7, 15), ""),
        ("ShapeHsmc1V8", "jumper", (357, 336, 7, 15), ""),
        ("ShapeHsmc2V5", "jumper", (365, 336, 7, 15), ""),
        ("ShapeHsmc3V3", "jumper", (373, 336, 7, 15), ""),
        (None, "fpga", (96, 128, 88, 92), "Cyclone V SoC"),
        ("ShapeEEPROM", "chip", (191, 156, 17, 17), ""),
        (None, "chip", (40, 140, 50, 36), "DDR3"),
        (None, "chip", (40, 186, 50, 36), "DDR3"),
        # Where the form's EPCQ frame stands: no setting shows it, so the
        # chip is drawn wide enough for its label.
        (None, "chip", (318, 144, 36, 24), "EPCQ"),
        (None, "rj45", (10, 60, 40, 34), ""),
        (None, "usb", (60, 60, 26, 20), ""),
        (None, "usb", (100, 60, 26, 20), ""),
        (None, "power", (10, 250, 34, 28), ""),
        (None, "sd", (60, 240, 30, 40), ""),
    ],
}
