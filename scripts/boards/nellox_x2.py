# Nellox_X2: a board with two Stratix IV GX FPGAs joined by a transceiver
# bridge, four HSMC ports and a DDR2 SO-DIMM socket. The form's picture (the
# selector keeps the family drawing); rectangles in the form's panel
# coordinates (the picture stands at (8, 48) of the panel).
BOARD = {
    "resource": "Nellox_X2_BITMAP",
    "size": (400, 452),
    "family": "s4",
    "origin": (8, 48),
    "title": "Nellox X2",
    "title_at": (260, 430, 120, 20),
    "parts": [
        ("ShapeHSMC_A", "hsmc", (20, 56, 170, 16), ""),
        ("ShapeHSMC_B", "hsmc", (220, 56, 170, 16), ""),
        ("ShapeDDR2", "sodimm", (20, 90, 170, 24), "DDR2 SODIMM"),
        ("ShapeDDR3", "chip", (220, 90, 60, 30), "DDR3"),
        ("ShapeSSRAM", "chip", (290, 90, 40, 24), "SRAM"),
        ("ShapeFlash", "chip", (340, 90, 50, 24), "Flash"),
        ("ShapeOSC", "osc", (160, 130, 20, 16), ""),
        ("ShapeTemp", "chip", (190, 130, 16, 14), ""),
        ("ShapeEEPROM", "chip", (214, 130, 20, 12), ""),
        ("ShapeFPGABridge", "block", (160, 180, 80, 30), "Bridge"),
        ("ShapeFan", "fan", (160, 250, 30, 30), ""),
        ("ShapeLCD", "lcd", (20, 300, 120, 36), ""),
        ("ShapeLED", "led", (160, 300, 80, 10), "", {"count": 8}),
        ("ShapeButton", "button", (160, 316, 90, 18), "", {"count": 8}),
        ("ShapeSwitch", "switch", (260, 300, 80, 16), "", {"count": 8}),
        ("ShapeSDCARD", "sd", (360, 300, 30, 40), ""),
        ("ShapeSma", "sma", (20, 350, 120, 20), "", {"count": 4}),
        ("ShapeUSB", "usb", (160, 350, 30, 22), ""),
        ("ShapeEthernet", "rj45", (200, 350, 140, 28), ""),
        ("ShapePCIe", "pcie", (60, 400, 280, 14), ""),
        ("ShapeHSMC_C", "hsmc", (20, 476, 170, 16), ""),
        ("ShapeHSMC_D", "hsmc", (220, 476, 170, 16), ""),
        (None, "fpga", (60, 150, 90, 90), "FPGA 1"),
        (None, "fpga", (250, 150, 90, 90), "FPGA 2"),
        (None, "power", (360, 400, 30, 26), ""),
    ],
}
