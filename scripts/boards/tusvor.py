# Tusvor: a Stratix V board with two SFP+ cages, a SATA host port, DDR3 and
# QDRII+ memories on board and two programmable oscillators. The picture
# (the form's own; the selector shows Strelk's) stands at (8, 60) of the
# form's panel; the rectangles are given in the picture's own coordinates,
# as the form gives its frames.
O = (8, 60)


def at(x, y, w, h):
    return (x + O[0], y + O[1], w, h)


BOARD = {
    "resource": "Tusvor_BITMAP",
    "size": (400, 185),
    "family": "s5",
    "origin": O,
    "title": "Tusvor",
    "title_at": at(150, 124, 80, 16),
    "parts": [
        ("ShapeSfp_A", "sfp", at(4, 8, 44, 38), "SFP+ A"),
        ("ShapeSfp_B", "sfp", at(4, 52, 44, 38), "SFP+ B"),
        ("ShapeSata", "sata", at(4, 98, 44, 16), ""),
        ("ShapeRs422", "serial", at(4, 122, 44, 20), ""),
        ("ShapeFan", "fan", at(52, 8, 36, 32), ""),
        ("ShapeTemp", "chip", at(52, 46, 16, 14), "T"),
        ("ShapeOSC", "osc", at(72, 46, 16, 14), ""),
        ("ShapeSi570", "osc", at(52, 66, 16, 16), ""),
        ("ShapeCdcm61004", "chip", at(72, 66, 16, 16), ""),
        ("ShapeFlash", "chip", at(52, 90, 36, 22), "Flash"),
        ("ShapeQDRII_A", "chip", at(100, 8, 34, 22), "QDR", {"silk": "right", "silk_label": "A"}),
        ("ShapeQDRII_B", "chip", at(100, 36, 34, 22), "QDR", {"silk": "right", "silk_label": "B"}),
        ("ShapeQDRII_C", "chip", at(100, 120, 34, 22), "QDR", {"silk": "right", "silk_label": "C"}),
        ("ShapeQDRII_D", "chip", at(100, 148, 34, 22), "QDR", {"silk": "right", "silk_label": "D"}),
        ("ShapeDDR3_0", "chip", at(246, 8, 60, 24), "DDR3 A"),
        ("ShapeDDR3_1", "chip", at(246, 148, 60, 24), "DDR3 B"),
        ("ShapePCIe", "pcie", at(140, 168, 100, 14), ""),
        ("ShapeLED", "led", at(320, 8, 40, 10), "", {"count": 4}),
        ("ShapeSwitch", "dip", at(320, 24, 30, 14), "", {"count": 4}),
        ("ShapeButton", "button", at(320, 44, 40, 16), "", {"count": 2}),
        (None, "fpga", at(150, 40, 80, 80), "Stratix V"),
        (None, "power", at(330, 150, 30, 26), ""),
    ],
}
