# Elverin_HDMI: Elverin with an HDMI transmitter; two 40-pin GPIO headers and
# an Arduino header. Rectangles in the form's panel coordinates (the picture
# stands at (8, 48) of the panel).
BOARD = {
    "resource": "Elverin_HDMI_BITMAP",
    "size": (400, 256),
    "family": "c5",
    "origin": (8, 48),
    "title": "Elverin-HDMI",
    "title_at": (284, 222, 116, 20),
    "parts": [
        ("ShapeGpio0", "header", (59, 49, 202, 22), "GPIO 0", {"count": 20}),
        ("ShapeArduino_0", "header", (60, 72, 194, 16), "", {"rows": 1, "count": 26}),
        ("ShapeHPS", "chip", (145, 101, 35, 33), "HPS"),
        ("ShapeHDMI", "hdmi", (81, 149, 35, 33), ""),
        ("ShapeOSC", "osc", (167, 194, 21, 28), "50M|50"),
        ("ShapeSwitch", "switch", (132, 225, 75, 32), "", {"count": 4}),
        ("ShapeArduino_1", "header", (96, 263, 157, 16), "", {"rows": 1, "count": 20}),
        ("ShapeLED", "led", (308, 263, 54, 17), "", {"count": 8}),
        ("ShapeButton", "button", (273, 276, 34, 25), "", {"count": 2}),
        ("ShapeADC", "header", (308, 281, 57, 20), "ADC", {"count": 5}),
        ("ShapeGpio1", "header", (59, 281, 202, 22), "GPIO 1", {"count": 20}),
        (None, "fpga", (200, 110, 88, 88), "Cyclone V"),
        (None, "chip", (300, 112, 40, 26), "DDR3"),
        (None, "chip", (300, 146, 40, 26), "DDR3"),
        (None, "chip", (300, 186, 40, 26), "JTAG"),
        (None, "chip", (122, 150, 36, 30), "TX"),
        (None, "power", (12, 110, 30, 26), ""),
        (None, "usb", (12, 146, 24, 18), ""),
        (None, "rj45", (12, 176, 34, 30), ""),
        (None, "sd", (40, 215, 30, 40), ""),
    ],
}
