# Vessamor: a Stratix V board with four SFP+ cages, two SATA ports, an HSMC
# connector with transceivers, flash and SSRAM on one bus, and two
# programmable oscillators. The picture stands at (8, 60) of the form's
# panel; the rectangles are given in the picture's own coordinates, as the
# form gives its frames.
O = (8, 60)


def at(x, y, w, h):
    return (x + O[0], y + O[1], w, h)


BOARD = {
    "resource": "Vessamor_BITMAP",
    "size": (400, 250),
    "family": "s5",
    "origin": O,
    "title": "Vessamor",
    "title_at": at(150, 140, 80, 16),
    "parts": [
        ("ShapeSfp_A", "sfp", at(4, 6, 44, 40), "SFP+ A"),
        ("ShapeSfp_B", "sfp", at(4, 50, 44, 40), "SFP+ B"),
        ("ShapeSfp_C", "sfp", at(4, 94, 44, 40), "SFP+ C"),
        ("ShapeSfp_D", "sfp", at(4, 138, 44, 40), "SFP+ D"),
        ("ShapeSata_0", "sata", at(4, 184, 44, 16), ""),
        ("ShapeSata_1", "sata", at(4, 204, 44, 16), ""),
        ("ShapeBracketLED", "led", at(52, 6, 12, 60), "", {"count": 4, "vertical": True}),
        ("ShapeRJ45LED", "led", at(52, 70, 12, 22), "", {"count": 2, "vertical": True, "colour": "#43a047"}),
        ("ShapeSma", "sma", at(50, 98, 16, 36), "", {"count": 2, "vertical": True}),
        ("ShapeFan", "fan", at(70, 6, 40, 36), ""),
        ("ShapeTemp", "chip", at(70, 48, 18, 16), "T"),
        ("ShapeOSC", "osc", at(92, 48, 18, 16), ""),
        (None, "chip", at(70, 70, 40, 18), "RS422"),
        ("ShapeCdcm61004", "chip", at(70, 94, 18, 18), ""),
        ("ShapeSi570", "osc", at(92, 94, 18, 18), ""),
        ("ShapeFlash", "chip", at(70, 120, 40, 22), "FLASH"),
        ("ShapeSSRAM", "chip", at(70, 148, 40, 22), "SSRAM"),
        ("ShapeRs422", "serial", at(70, 230, 44, 16), ""),
        ("ShapeHSMC", "hsmc", at(350, 30, 24, 170), "", {"vertical": True}),
        ("ShapePCIe", "pcie", at(130, 232, 140, 14), ""),
        ("ShapeLED", "led", at(250, 150, 48, 10), "", {"count": 4}),
        ("ShapeSwitch", "switch", at(250, 166, 40, 14), "", {"count": 4}),
        ("ShapeButton", "button", at(250, 186, 52, 18), "", {"count": 4}),
        (None, "fpga", at(150, 50, 80, 80), "Stratix V"),
        (None, "chip", at(250, 40, 40, 30), "MAX"),
        (None, "power", at(300, 210, 30, 26), ""),
    ],
}
