# Wendrip: a Cyclone IV GX board with a PCI Express edge connector, a 40-pin
# GPIO header along the top and an HSMC connector on the right edge.
# Rectangles in the form's panel coordinates (the picture stands at (8, 48)
# of the panel).
BOARD = {
    "resource": "Wendrip_BITMAP",
    "size": (400, 306),
    "family": "c4",
    "origin": (8, 48),
    "title": "Wendrip",
    "title_at": (120, 322, 96, 22),
    "parts": [
        (None, "power", (12, 54, 30, 26), ""),
        ("ShapeSma", "sma", (60, 56, 38, 20), "", {"count": 2}),
        ("ShapeSDCARD", "sd", (106, 52, 30, 32), ""),
        ("ShapeEEPROM", "chip", (146, 60, 22, 16), "EE"),
        ("ShapeAccelerometer", "chip", (176, 58, 20, 20), "G"),
        ("ShapeGpio", "header", (206, 54, 140, 20), "", {"count": 20}),
        (None, "fan", (356, 52, 36, 26), ""),
        ("ShapeEthernet", "rj45", (12, 92, 40, 30), ""),
        ("ShapeVGA", "vga", (12, 132, 42, 24), ""),
        ("ShapeRS232", "serial", (12, 166, 42, 24), ""),
        (None, "audio", (12, 200, 42, 22), "", {"count": 2}),
        ("ShapeTvDecode", "chip", (12, 232, 36, 26), "TV"),
        ("ShapeIR", "ir", (12, 270, 20, 20), ""),
        ("ShapeSDRAM", "chip", (62, 96, 46, 28), "SDRAM"),
        ("ShapeSSRAM", "chip", (62, 132, 46, 26), "SSRAM"),
        ("ShapeFlash", "chip", (62, 166, 46, 26), "FLASH"),
        (None, "fpga", (126, 100, 96, 96), "Cyclone IV GX"),
        ("ShapeOSC", "osc", (238, 100, 24, 16), "50M|50"),
        ("ShapeLCD", "lcd", (272, 96, 94, 38), ""),
        ("ShapeHSMC", "hsmc", (374, 100, 26, 170), "", {"vertical": True}),
        ("ShapeLED", "led", (62, 214, 184, 12), "", {"count": 18}),
        ("ShapeLEDG8", "led", (252, 214, 100, 12), "", {"count": 9, "colour": "#43a047"}),
        ("ShapeSeg7", "seg7", (62, 234, 200, 36), "", {"count": 8}),
        ("ShapeButton", "button", (270, 236, 96, 32), "", {"count": 4}),
        ("ShapeSwitch", "switch", (62, 282, 200, 28), "", {"count": 18}),
        # The edge fingers, under the Hard IP frame and inside the Soft IP
        # frame around it (262, 322, 108, 26).
        ("ShapePCIeHardIP", "pcie", (266, 326, 100, 18), ""),
    ],
}
