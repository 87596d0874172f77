# Strelk: a Stratix IV GX board with six HSMC ports (D, E and F along the top
# edge, C, B and A along the bottom), a DDR3 SO-DIMM socket, two PCI Express
# cable ports, a programmable PLL and the I/O-voltage jumpers of the HSMC
# ports at the right edge, which the form's voltage picture shows enlarged.
# Rectangles in the form's panel coordinates (the picture stands at (8, 40)
# of the panel).
BOARD = {
    "resource": "Strelk_400_BITMAP",
    "size": (250, 274),
    "family": "s4",
    "origin": (8, 40),
    "title": "Strelk",
    "title_at": (108, 214, 76, 18),
    "parts": [
        ("ShapeHSMC_F", "hsmc", (14, 46, 72, 16), "HSMC-F"),
        ("ShapeHSMC_E", "hsmc", (94, 46, 72, 16), "HSMC-E"),
        ("ShapeHSMC_D", "hsmc", (174, 46, 72, 16), "HSMC-D"),
        ("ShapeHSMC_C", "hsmc", (14, 292, 72, 16), "HSMC-C"),
        ("ShapeHSMC_B", "hsmc", (94, 292, 72, 16), "HSMC-B"),
        ("ShapeHSMC_A", "hsmc", (174, 292, 72, 16), "HSMC-A"),
        ("ShapeGpio0", "header", (14, 272, 35, 16), "", {"count": 8}),
        ("ShapeGpio1", "header", (51, 272, 35, 16), "", {"count": 8}),
        ("ShapePCIe_0", "pcie", (60, 70, 56, 12), ""),
        ("ShapePCIe_1", "pcie", (124, 70, 56, 12), ""),
        ("ShapeDDR3", "sodimm", (16, 92, 26, 120), "DDR3"),
        ("ShapeSSRAM", "chip", (163, 93, 38, 26), "SRAM"),
        ("ShapeFlash", "chip", (163, 121, 38, 32), "FLASH|Flash"),
        ("ShapeExtPll_0", "chip", (203, 91, 28, 22), "PLL", {"spacing": 1}),
        ("ShapeExtPll_1", "chip", (203, 113, 28, 22), "PLL", {"spacing": 1}),
        ("ShapeExtPll_2", "chip", (203, 135, 28, 22), "PLL", {"spacing": 1}),
        ("ShapeOSC", "osc", (56, 212, 22, 16), "50M|50"),
        ("ShapeTemp", "chip", (84, 212, 18, 16), ""),
        ("ShapeFan", "fan", (196, 206, 28, 28), ""),
        ("ShapeLED", "led", (56, 240, 30, 12), "", {"count": 4}),
        ("ShapeButton", "button", (94, 238, 58, 18), "", {"count": 4}),
        ("ShapeSwitch", "switch", (158, 238, 34, 18), "", {"count": 4}),
        ("ShapeSma", "sma", (198, 240, 40, 18), "", {"count": 2}),
        (None, "fpga", (60, 100, 96, 96), "Stratix IV GX"),
        # The I/O-voltage jumpers of the six ports: two rows of three headers.
        (None, "jumper", (232, 152, 6, 22), "", {"colour": "#f5f5f5"}),
        (None, "jumper", (240, 152, 6, 22), "", {"colour": "#f5f5f5"}),
        (None, "jumper", (248, 152, 6, 22), "", {"colour": "#f5f5f5"}),
        (None, "jumper", (232, 176, 6, 22), "", {"colour": "#f5f5f5"}),
        (None, "jumper", (240, 176, 6, 22), "", {"colour": "#f5f5f5"}),
        (None, "jumper", (248, 176, 6, 22), "", {"colour": "#f5f5f5"}),
    ],
}

# The voltage picture of the form: the base (jumper headers of the six ports
# and their two voltage LEDs, all dark), one jumper and one lit LED, which
# the form draws over the base at the places the cards ask for. Everything
# keeps a margin inside the picture: a jumper at its highest setting (3.3 V)
# still lies wholly on its header.
PCB = "#1f5d36"
SILK = "#e6f2ea"
GOLD = "#d8b43c"
# Jumper header (left, top) at its lowest setting, per port A..F; the form's
# jumper positions (UI_STRELK.cpp) are the same.
HEADERS = {"A": (91, 68), "B": (63, 68), "C": (35, 68), "D": (91, 25), "E": (63, 25), "F": (35, 25)}
# The two LEDs of each port, first and second (left edge), all at y = LED_Y.
LEDS = {"A": (87, 79), "B": (71, 63), "C": (56, 48), "D": (41, 33), "E": (26, 18), "F": (10, 2)}
LED_Y = 3
VOLTS = ["1.5V", "1.8V", "2.5V", "3.0V", "3.3V"]
# A header: five pairs of pins 8 pixels apart, tall enough for the jumper
# (9 pixels) at the fifth.
HEADER_H = 41


def extra_pictures(Pic):
    base = Pic(120, 111)
    base.add("# Strelk_VOL: the I/O-voltage jumpers and LEDs of the six HSMC ports.")
    base.rect(0, 0, 120, 111, fill=PCB)
    for port, (first, second) in LEDS.items():
        for x in (first, second):
            base.rect(x, LED_Y, 6, 13, fill="#3a3a3a", pen="#101010")
        base.text(min(first, second), LED_Y + 13, 14, 9, port, size=8, color=SILK)
    # A setting's name beside its pair of pins, in rows as far apart as the
    # pins: 7 pixels high, in bold, so that 1.5V, 2.5V and 3.3V are told
    # apart.
    for row_top in {y for _, y in HEADERS.values()}:
        for k, volts in enumerate(VOLTS):
            base.text(2, row_top + 1 + 8 * k, 21, 8, volts, size=7, color=SILK, bold=True)
    for port, (x, y) in HEADERS.items():
        base.text(x - 9, y + 15, 8, 10, port, size=8, color=SILK, bold=True)
        base.rect(x, y, 18, HEADER_H, fill="#161616", pen="#000000")
        for k in range(5):
            for px in (x + 3, x + 12):
                base.rect(px, y + 3 + 8 * k, 3, 3, fill=GOLD)
    jumper = Pic(18, 9)
    jumper.add("# Strelk_VOL_JUMPER: one jumper cap over a pair of pins.")
    jumper.rect(0, 0, 18, 9, fill="#1565c0", pen="#0d3c7a", radius=2)
    jumper.rect(2, 2, 14, 3, fill="#5e92f3")
    led = Pic(6, 13)
    led.add("# Strelk_VOL_LED_ON: one lit voltage LED.")
    led.rect(0, 0, 6, 13, fill="#76ff03", pen="#33691e")
    led.rect(1, 2, 4, 4, fill="#ccff90")
    return [("Strelk_VOL", base), ("Strelk_VOL_JUMPER", jumper), ("Strelk_VOL_LED_ON", led)]
