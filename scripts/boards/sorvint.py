# Sorvint: a Stratix IV GX board with two GPIO headers, two HSMC ports, two
# DDR2 SO-DIMM sockets and SATA connectors; its form is a placeholder, the
# frames only show where the parts are. Rectangles in the form's panel
# coordinates (the picture stands at (8, 48) of the panel).
BOARD = {
    "resource": "Sorvint_400_BITMAP",
    "size": (400, 256),
    "family": "s4",
    "origin": (8, 48),
    "title": "Sorvint",
    "title_at": (236, 272, 100, 22),
    "parts": [
        ("ShapeGpio0", "header", (20, 56, 150, 20), "GPIO 0", {"count": 20}),
        ("ShapeGpio1", "header", (180, 56, 150, 20), "GPIO 1", {"count": 20}),
        ("ShapeHSMC_A", "hsmc", (382, 86, 20, 96), "HSMC-A"),
        ("ShapeHSMC_B", "hsmc", (382, 190, 20, 96), "HSMC-B"),
        ("ShapeDDR2_0", "sodimm", (300, 90, 30, 150), "DDR2"),
        ("ShapeDDR2_1", "sodimm", (340, 90, 30, 150), "DDR2"),
        ("ShapeSata", "sata", (20, 96, 40, 60), "", {}),
        ("ShapeLED", "led", (30, 236, 76, 14), "", {"count": 8}),
        ("ShapeSeg7", "seg7", (120, 228, 46, 30), "", {"count": 2}),
        ("ShapeSwitch", "dip", (30, 262, 98, 30), "", {"count": 8}),
        ("ShapeButton", "button", (140, 266, 84, 26), "", {"count": 4}),
        (None, "fpga", (140, 100, 104, 104), "Stratix IV GX"),
        (None, "chip", (252, 100, 36, 26), "SSRAM"),
        (None, "chip", (252, 136, 36, 30), "FLASH"),
        (None, "rj45", (70, 100, 36, 30), ""),
        (None, "rj45", (70, 140, 36, 30), ""),
    ],
}
