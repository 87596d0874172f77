# Dunmoth: a MAX 10 board with the two rows of a BeagleBone Black header (P9
# along the top edge, P8 along the bottom edge) and its sensors. Rectangles
# in the form's panel coordinates (the picture stands at (8, 40) of the
# panel).
BOARD = {
    "resource": "Dunmoth_BITMAP",
    "size": (400, 280),
    "family": "c5",
    "origin": (8, 40),
    "title": "Dunmoth",
    "title_at": (296, 294, 90, 18),
    "parts": [
        ("ShapeBBB_P9", "header", (60, 46, 230, 16), "", {"count": 23}),
        ("ShapeHdmiTx", "hdmi", (320, 60, 50, 28), ""),
        ("ShapeMIPI", "header", (20, 80, 30, 60), "", {"count": 12}),
        ("ShapeTempSensor", "chip", (100, 100, 20, 16), "T"),
        ("ShapeUsb", "usb", (330, 100, 28, 22), ""),
        ("ShapeGsensor", "chip", (100, 124, 20, 16), "G"),
        ("ShapeDDR3", "chip", (270, 120, 40, 26), "DDR3"),
        ("ShapeEthernet", "rj45", (330, 130, 50, 40), ""),
        ("ShapeOSC", "osc", (150, 150, 20, 16), ""),
        ("ShapeLightSensor", "chip", (100, 148, 20, 16), "L"),
        ("ShapeFlash", "chip", (268, 154, 40, 22), "QSPI"),
        ("ShapeSMA_ADC", "sma", (20, 160, 30, 30), ""),
        ("ShapeHumiditySensor", "chip", (100, 172, 20, 16), "H"),
        ("ShapeSdCard", "sd", (330, 180, 40, 32), ""),
        ("ShapePowerMonitor", "chip", (100, 196, 20, 16), "P"),
        ("ShapeAudio", "audio", (330, 222, 60, 26), "", {"count": 3}),
        ("ShapeSwitch", "switch", (60, 266, 40, 24), "", {"count": 2}),
        ("ShapeLED", "led", (120, 272, 80, 12), "", {"count": 8}),
        ("ShapeButton", "button", (210, 266, 36, 24), "", {"count": 2}),
        ("ShapeCapButton", "button", (256, 266, 36, 24), "", {"count": 2}),
        ("ShapeBBB_P8", "header", (60, 298, 230, 16), "", {"count": 23}),
        (None, "fpga", (180, 110, 80, 80), "MAX 10"),
        (None, "power", (20, 220, 28, 28), ""),
    ],
}
