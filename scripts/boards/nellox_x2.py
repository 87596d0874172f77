# Nellox_X2: a board with two Stratix IV GX FPGAs joined by a transceiver
# bridge, four HSMC ports and a DDR2 SO-DIMM socket. The form's picture (the
# selector keeps the family drawing); rectangles in the form's panel
# coordinates (the picture stands at (8, 100) of the panel).
BOARD = {
    "resource": "Nellox_X2_BITMAP",
    "size": (400, 452),
    "family": "s4",
    "origin": (8, 100),
    "title": "Nellox X2",
    "title_at": (260, 482, 120, 20),
    "parts": [
        ("ShapeHSMC_A", "hsmc", (20, 108, 170, 16), ""),
        ("ShapeHSMC_B", "hsmc", (220, 108, 170, 16), ""),
        ("ShapeDDR2", "sodimm", (20, 142, 170, 24), "DDR2 SODIMM"),
        ("ShapeDDR3", "chip", (220, 142, 60, 30), "DDR3"),
        ("ShapeSSRAM", "chip", (290, 142, 40, 24), "SRAM"),
        ("ShapeFlash", "chip", (340, 142, 50, 24), "Flash"),
        ("ShapeOSC", "osc", (160, 182, 20, 16), ""),
        ("ShapeTemp", "chip", (190, 182, 16, 14), ""),
        ("ShapeEEPROM", "chip", (214, 182, 20, 12), ""),
        ("ShapeFPGABridge", "chip", (160, 232, 80, 30), "Bridge"),
        ("ShapeFan", "fan", (160, 302, 30, 30), ""),
        ("ShapeLCD", "lcd", (20, 352, 120, 36), ""),
        ("ShapeLED", "led", (160, 352, 80, 10), "", {"count": 8}),
        ("ShapeButton", "button", (160, 368, 90, 18), "", {"count": 8}),
        ("ShapeSwitch", "switch", (260, 352, 80, 16), "", {"count": 8}),
        ("ShapeSDCARD", "sd", (360, 352, 30, 40), ""),
        ("ShapeSma", "sma", (20, 402, 120, 20), "", {"count": 4}),
        ("ShapeUSB", "usb", (160, 402, 30, 22), ""),
        ("ShapeEthernet", "rj45", (200, 402, 140, 28), ""),
        ("ShapePCIe", "pcie", (60, 452, 280, 14), ""),
        ("ShapeHSMC_C", "hsmc", (20, 528, 170, 16), ""),
        ("ShapeHSMC_D", "hsmc", (220, 528, 170, 16), ""),
        (None, "fpga", (60, 202, 90, 90), "FPGA 1"),
        (None, "fpga", (250, 202, 90, 90), "FPGA 2"),
        (None, "power", (360, 452, 30, 26), ""),
    ],
}
