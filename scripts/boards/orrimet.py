# Orrimet: a Stratix IV E board with four FMC high-pin-count ports along the
# top edge, two HSMC ports on the right edge and a DDR3 SO-DIMM socket.
# Rectangles in the form's panel coordinates (the picture stands at (8, 48)
# of the panel).
BOARD = {
    "resource": "Orrimet_400_BITMAP",
    "size": (400, 256),
    "family": "s4",
    "origin": (8, 48),
    "title": "Orrimet",
    "title_at": (236, 268, 100, 22),
    "parts": [
        ("ShapeFMC_A", "fmc", (18, 56, 84, 20), "FMC-A"),
        ("ShapeFMC_B", "fmc", (110, 56, 84, 20), "FMC-B"),
        ("ShapeFMC_C", "fmc", (202, 56, 84, 20), "FMC-C"),
        ("ShapeFMC_D", "fmc", (294, 56, 84, 20), "FMC-D"),
        ("ShapeHSMC_A", "hsmc", (382, 86, 20, 96), "HSMC-A"),
        ("ShapeHSMC_B", "hsmc", (382, 190, 20, 96), "HSMC-B"),
        ("ShapeDDR3", "sodimm", (334, 90, 40, 150), "DDR3"),
        ("ShapeSSRAM", "chip", (280, 96, 46, 26), "SSRAM"),
        ("ShapeFlash", "chip", (280, 132, 46, 34), "FLASH"),
        ("ShapeTemp", "chip", (116, 100, 36, 20), "TEMP"),
        ("ShapeOSC", "osc", (116, 130, 36, 20), "50M"),
        ("ShapeFan", "fan", (70, 96, 38, 38), ""),
        ("ShapeSma", "sma", (20, 150, 44, 22), "", {"count": 2}),
        ("ShapeLED", "led", (30, 236, 76, 14), "", {"count": 8}),
        ("ShapeSeg7", "seg7", (120, 228, 92, 30), "", {"count": 4}),
        ("ShapeSwitch", "switch", (30, 262, 98, 30), "", {"count": 8}),
        ("ShapeButton", "button", (140, 266, 84, 26), "", {"count": 4}),
        (None, "fpga", (160, 96, 104, 104), "Stratix IV"),
        (None, "power", (16, 90, 34, 28), ""),
        (None, "usb", (16, 124, 26, 18), ""),
        (None, "chip", (280, 176, 46, 26), "MAX II"),
        (None, "chip", (228, 212, 36, 22), "JTAG"),
    ],
}
