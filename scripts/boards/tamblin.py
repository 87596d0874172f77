# Tamblin: an Arria 10 board with four QSFP+ cages, two DDR3 SO-DIMM sockets,
# four QDRII+ SRAMs, a PCIe edge and two Si5340 clock chips. The picture
# stands at (8, 46) of the form's panel; the rectangles are given in the
# picture's own coordinates, as the form gives its frames.
O = (8, 46)


def at(x, y, w, h):
    return (x + O[0], y + O[1], w, h)


BOARD = {
    "resource": "Tamblin_BITMAP",
    "size": (400, 189),
    "family": "s5",
    "origin": O,
    "title": "Tamblin",
    "title_at": at(160, 116, 70, 16),
    "parts": [
        ("ShapeQsfp_A", "qsfp", at(4, 6, 44, 36), "QSFP+\nA"),
        ("ShapeQsfp_B", "qsfp", at(4, 46, 44, 36), "QSFP+\nB"),
        ("ShapeQsfp_C", "qsfp", at(4, 86, 44, 36), "QSFP+\nC"),
        ("ShapeQsfp_D", "qsfp", at(4, 126, 44, 36), "QSFP+\nD"),
        ("ShapeSma", "sma", at(4, 166, 40, 18), "", {"count": 2}),
        ("ShapeBracketLED", "led", at(52, 6, 12, 60), "", {"count": 4, "vertical": True}),
        ("ShapeFan", "fan", at(70, 6, 40, 34), ""),
        ("ShapeTemp", "chip", at(70, 46, 18, 16), "T"),
        ("ShapeOSC", "osc", at(92, 46, 18, 16), ""),
        ("ShapeFlash", "chip", at(70, 70, 40, 22), "FLASH"),
        ("ShapeQDRII_A", "chip", at(118, 6, 36, 24), "QDR A"),
        ("ShapeQDRII_B", "chip", at(118, 150, 36, 24), "QDR B"),
        ("ShapeQDRII_C", "chip", at(236, 6, 36, 24), "QDR C"),
        ("ShapeQDRII_D", "chip", at(236, 150, 36, 24), "QDR D"),
        ("ShapeDDR3_0", "sodimm", at(282, 6, 22, 160), "A"),
        ("ShapeDDR3_1", "sodimm", at(308, 6, 22, 160), "B"),
        ("ShapePCIe", "pcie", at(130, 176, 100, 12), ""),
        ("ShapeSeg7", "seg7", at(338, 6, 40, 24), "", {"count": 2}),
        ("ShapeLED", "led", at(338, 36, 48, 10), "", {"count": 4}),
        ("ShapeSwitch", "switch", at(338, 52, 30, 14), "", {"count": 2}),
        ("ShapeButton", "button", at(338, 72, 56, 18), "", {"count": 4}),
        (None, "fpga", at(160, 40, 70, 70), "Arria 10"),
        (None, "osc", at(70, 100, 18, 18), "A"),
        (None, "osc", at(92, 100, 18, 18), "B"),
        (None, "chip", at(70, 124, 40, 18), "POWER"),
        (None, "power", at(344, 150, 30, 26), ""),
    ],
}
