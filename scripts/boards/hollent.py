# Hollent: a Stratix V board with four FMC ports, a 40-pin GPIO header, a
# DDR3 SO-DIMM socket, flash and SSRAM, SATA ports, a PCIe cable port and a
# programmable PLL. The picture stands at (8, 60) of the form's panel; the
# rectangles are given in the picture's own coordinates, as the form gives
# its frames.
O = (8, 60)


def at(x, y, w, h):
    return (x + O[0], y + O[1], w, h)


BOARD = {
    "resource": "Hollent_400_BITMAP",
    "size": (400, 250),
    "family": "s5",
    "origin": O,
    "title": "Hollent",
    "title_at": at(150, 166, 80, 16),
    "parts": [
        ("ShapeFmc_A", "fmc", at(10, 8, 130, 22), "FMC A"),
        ("ShapeFmc_B", "fmc", at(150, 8, 130, 22), "FMC B"),
        ("ShapeFmc_C", "fmc", at(10, 220, 130, 22), "FMC C"),
        ("ShapeFmc_D", "fmc", at(150, 220, 130, 22), "FMC D"),
        ("ShapeGpio", "header", at(290, 8, 100, 16), "", {"count": 20}),
        ("ShapeDDR3", "sodimm", at(324, 40, 24, 170), ""),
        ("ShapeSSRAM", "chip", at(100, 40, 40, 22), "SSRAM"),
        ("ShapeFlash", "chip", at(100, 68, 40, 22), "FLASH"),
        ("ShapePCIe", "pcie", at(374, 36, 20, 44), ""),
        ("ShapeSataHost", "sata", at(356, 86, 38, 14), ""),
        ("ShapeSataDevice", "sata", at(356, 106, 38, 14), ""),
        ("ShapeSdcard", "sd", at(356, 128, 30, 30), ""),
        ("ShapeUart2Usb", "usb", at(8, 40, 30, 24), ""),
        ("ShapeSma", "sma", at(8, 70, 16, 36), "", {"count": 2, "vertical": True}),
        ("ShapeFan", "fan", at(44, 40, 40, 36), ""),
        ("ShapeTemp", "chip", at(44, 82, 18, 16), "T"),
        ("ShapePower", "chip", at(66, 82, 18, 16), "P"),
        ("ShapeOSC", "osc", at(44, 104, 18, 16), ""),
        ("ShapeLED", "led", at(240, 170, 48, 10), "", {"count": 4}),
        ("ShapeSwitch", "switch", at(240, 184, 40, 14), "", {"count": 4}),
        ("ShapeButton", "button", at(240, 202, 56, 16), "", {"count": 4}),
        (None, "fpga", at(150, 70, 80, 80), "Stratix V"),
        (None, "chip", at(100, 100, 30, 20), "PLL"),
        (None, "power", at(8, 150, 30, 26), ""),
    ],
}
