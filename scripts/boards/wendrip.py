# Wendrip: a Cyclone IV GX board with a PCI Express edge connector, a 40-pin
# GPIO header along the top and an HSMC connector on the right edge.
# Rectangles in the form's panel coordinates (the picture stands at (8, 48)
# of the panel).
BOARD = {
    "resource": "Wendrip_BITMAP",
    "size": (400, 256),
    "family": "c4",
    "origin": (8, 48),
    "title": "Wendrip",
    "title_at": (276, 254, 90, 20),
    "parts": [
        (None, "power", (12, 54, 30, 26), ""),
        ("ShapeSma", "sma", (60, 56, 38, 20), "", {"count": 2}),
        ("ShapeSDCARD", "sd", (106, 52, 30, 32), ""),
        ("ShapeEEPROM", "chip", (146, 60, 22, 16), "EE"),
        ("ShapeAccelerometer", "chip", (176, 58, 20, 20), "G"),
        ("ShapeGpio", "header", (206, 54, 140, 20), "", {"count": 20}),
        (None, "fan", (356, 52, 36, 26), ""),
        ("ShapeEthernet", "rj45", (12, 86, 40, 28), ""),
        ("ShapeVGA", "vga", (12, 118, 42, 22), ""),
        ("ShapeRS232", "vga", (12, 144, 42, 22), ""),
        ("ShapeTvDecode", "audio", (12, 170, 42, 22), "", {"count": 2}),
        ("ShapeIR", "block", (12, 198, 18, 18), "IR", {"colour": "#263238"}),
        ("ShapeSDRAM", "chip", (62, 92, 44, 26), "SDRAM"),
        ("ShapeSSRAM", "chip", (62, 124, 44, 24), "SSRAM"),
        ("ShapeFlash", "chip", (62, 154, 44, 24), "FLASH"),
        (None, "fpga", (130, 96, 90, 90), "Cyclone IV GX"),
        ("ShapeOSC", "osc", (236, 94, 22, 16), "50M"),
        ("ShapeLCD", "lcd", (266, 90, 100, 36), ""),
        ("ShapeHSMC", "hsmc", (374, 96, 26, 150), "", {"vertical": True}),
        ("ShapeLED", "led", (62, 196, 184, 12), "", {"count": 18}),
        ("ShapeSeg7", "seg7", (62, 214, 200, 32), "", {"count": 8}),
        ("ShapeButton", "button", (270, 216, 96, 30), "", {"count": 4}),
        ("ShapeSwitch", "switch", (62, 254, 200, 26), "", {"count": 18}),
        ("ShapePCIeSoftIP", "pcie", (266, 280, 104, 22), ""),
        ("ShapePCIeHardIP", "pcie", (270, 284, 96, 16), ""),
    ],
}
