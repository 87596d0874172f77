# Tavrel: a Cyclone III PCI card with three KVIR connectors (KVIR 2 and 3 used
# as one), a DDR2 SO-DIMM socket on its back and a PCI bridge. Rectangles in
# the form's panel coordinates (the picture stands at (8, 40) of the panel);
# the selector shows the same picture.


BOARD = {
    "resource": "Tavrel_400_BITMAP",
    "size": (400, 219),
    "family": "c4",
    "frame_pen": 4,
    "origin": (8, 40),
    "title": "Tavrel",
    "title_at": (334, 228, 66, 18),
    "parts": [
        # The socket lies along the lower edge of its frame, right of the
        # KVIR 2 connector and under the oscillator; the LEDs and the
        # oscillator stand beside the module's memory chips, above it.
        ("ShapeDDR2", "sodimm", (186, 96, 111, 9), ""),
        (None, "chip", (236, 52, 54, 38), "DDR2"),
        ("ShapePio", "header", (32, 48, 41, 17), "", {"count": 5}),
        ("ShapeButton", "button", (72, 48, 33, 17), "", {"count": 2}),
        ("ShapeLED", "led", (176, 48, 33, 25), "", {"count": 4}),
        ("ShapeOSC", "osc", (210, 74, 20, 20), ""),
        # KVIR 3 and KVIR 2 joined into one connector.
        ("ShapeKVIR23", "kvir", (96, 141, 65, 7), ""),
        ("ShapeKVIR3", "kvir", (72, 88, 25, 129), ""),
        ("ShapeKVIR2", "kvir", (158, 88, 25, 129), ""),
        ("ShapeKVIR1", "kvir", (304, 88, 25, 129), ""),
        ("ShapeBridge", "chip", (208, 192, 49, 41), "PCI"),
        (None, "fpga", (200, 112, 80, 70), "Cyclone III"),
        (None, "power", (340, 50, 40, 30), ""),
        (None, "pcie", (40, 238, 150, 16), ""),
    ],
}
