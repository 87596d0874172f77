# Lumbrid's bank voltages: the two shunt headers that set the I/O voltage of
# the GPIO header's bank (JP6) and of the HSMC port's bank (JP7), one
# position per voltage. The form shows the picture at (8, 310) of its panel
# and marks the chosen positions.
BOARD = {
    "resource": "Lumbrid_Voltage_BITMAP",
    "size": (400, 70),
    "family": "c4",
    "origin": (8, 310),
    "parts": [
        (None, "block", (24, 316, 168, 16), "JP6  GPIO", {"colour": "#0f3a66"}),
        (None, "block", (224, 316, 168, 16), "JP7  HSMC", {"colour": "#0f3a66"}),
        ("ShapeGpio3V3", "jumper", (24, 336, 36, 28), ""),
        ("ShapeGpio2V5", "jumper", (68, 336, 36, 28), ""),
        ("ShapeGpio1V8", "jumper", (112, 336, 36, 28), ""),
        ("ShapeGpio1V5", "jumper", (156, 336, 36, 28), ""),
        ("ShapeHsmc3V3", "jumper", (224, 336, 36, 28), ""),
        ("ShapeHsmc2V5", "jumper", (268, 336, 36, 28), ""),
        ("ShapeHsmc1V8", "jumper", (312, 336, 36, 28), ""),
        ("ShapeHsmc1V5", "jumper", (356, 336, 36, 28), ""),
    ],
}
