# Ulvaran: a Stratix V board with four SFP+ cages, four SATA ports, two DDR3
# SO-DIMM sockets, four QDRII+ SRAMs, a PCIe edge and three programmable
# oscillators. The picture stands at (8, 60) of the form's panel; the
# rectangles are given in the picture's own coordinates, as the form gives
# its frames.
O = (8, 60)


def at(x, y, w, h):
    return (x + O[0], y + O[1], w, h)


BOARD = {
    "resource": "Ulvaran_BITMAP",
    "size": (400, 184),
    "family": "s5",
    "origin": O,
    "title": "Ulvaran",
    "title_at": at(164, 116, 72, 16),
    "parts": [
        ("ShapeSfp_A", "sfp", at(4, 6, 44, 38), "SFP+ A"),
        ("ShapeSfp_B", "sfp", at(4, 48, 44, 38), "SFP+ B"),
        ("ShapeSfp_C", "sfp", at(4, 90, 44, 38), "SFP+ C"),
        ("ShapeSfp_D", "sfp", at(4, 132, 44, 38), "SFP+ D"),
        ("ShapeBracketLED", "led", at(52, 6, 12, 60), "", {"count": 4, "vertical": True}),
        ("ShapeRJ45LED", "led", at(52, 70, 12, 22), "", {"count": 2, "vertical": True, "colour": "#43a047"}),
        ("ShapeSma", "sma", at(50, 98, 16, 36), "", {"count": 2, "vertical": True}),
        ("ShapeFan", "fan", at(70, 6, 40, 36), ""),
        ("ShapeTemp", "chip", at(70, 48, 18, 16), "T"),
        ("ShapeOSC", "osc", at(92, 48, 18, 16), ""),
        (None, "chip", at(70, 70, 40, 18), "RS422"),
        ("ShapeCdcm61001", "chip", at(70, 94, 18, 18), ""),
        ("ShapeCdcm61004", "chip", at(92, 94, 18, 18), ""),
        ("ShapeSi570", "osc", at(70, 118, 18, 18), ""),
        ("ShapeFlash", "chip", at(70, 142, 40, 22), "FLASH"),
        ("ShapeRs422", "serial", at(70, 168, 40, 14), ""),
        ("ShapeQDRII_A", "chip", at(120, 8, 36, 24), "QDR A"),
        ("ShapeQDRII_B", "chip", at(120, 128, 36, 24), "QDR B"),
        ("ShapeQDRII_C", "chip", at(244, 8, 36, 24), "QDR C"),
        ("ShapeQDRII_D", "chip", at(244, 128, 36, 24), "QDR D"),
        ("ShapePCIe", "pcie", at(140, 166, 120, 14), ""),
        ("ShapeDDR3_0", "sodimm", at(288, 6, 22, 156), "A"),
        ("ShapeDDR3_1", "sodimm", at(314, 6, 22, 156), "B"),
        ("ShapeSata_0", "sata", at(344, 6, 52, 14), ""),
        ("ShapeSata_1", "sata", at(344, 24, 52, 14), ""),
        ("ShapeSata_2", "sata", at(344, 42, 52, 14), ""),
        ("ShapeSata_3", "sata", at(344, 60, 52, 14), ""),
        ("ShapeSeg7", "seg7", at(344, 80, 40, 24), "", {"count": 2}),
        ("ShapeLED", "led", at(344, 108, 48, 10), "", {"count": 4}),
        ("ShapeSwitch", "switch", at(344, 122, 40, 14), "", {"count": 4}),
        ("ShapeButton", "button", at(344, 140, 52, 18), "", {"count": 4}),
        (None, "fpga", at(164, 40, 72, 72), "Stratix V"),
        (None, "power", at(344, 162, 30, 18), ""),
    ],
}
