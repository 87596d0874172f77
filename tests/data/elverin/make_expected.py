#!/usr/bin/env python3
"""Writes the expected project files of five Elverin configurations.

Every file is built here from the board's own tables (pin table, header
wiring, card pin-outs, catalogue texts) and the file formats, without the
program's help, so that the test in tests/boards/ElverinProjectsTest.cpp
compares the program against an independent account of what it must write.

Configurations (the folder name is the letter):
  a  the defaults: every group but HPS, no cards, project "Elverin"
  b  the defaults with HPS ticked
  c  the defaults with a VX8 camera on GPIO-1, prefix "CAM_"
  d  the defaults with "GPIO Default" on both headers and empty prefixes
     (the pins are then named GPIO_0[..] and GPIO_1[..])
  e  the defaults with an FYR panel on GPIO-0, prefix "LCD_", and
     "GPIO Default" on GPIO-1, prefix "EXP_"
The clock stands at 09:05:07 on 3 March 2015.

Usage: tests/data/elverin/make_expected.py      (from anywhere)
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
CRLF = "\r\n"

# --- Shared codes and texts ---------------------------------------------------

NONE, INOUT, INPUT, OUTPUT, UNSPECIFIED = 0, 1, 2, 3, 4
DIRECTION_TEXT = {INOUT: "inout ", INPUT: "input ", OUTPUT: "output"}
DIRS = {"in": INPUT, "out": OUTPUT, "inout": INOUT}

IOSTD_UNSPECIFIED = 53
IO_STANDARD_TEXT = {
    0: "1.5 V", 1: "1.5-V HSTL Class I", 2: "1.5-V HSTL Class II", 3: "1.8 V",
    4: "1.8-V HSTL Class I", 5: "1.8-V HSTL Class II", 6: "2.5 V", 7: "3.3-V LVCMOS",
    8: "3.3-V LVTTL", 9: "Differential 1.5-V HSTL Class I", 10: "Differential 1.5-V HSTL Class II",
    11: "Differential 1.5-V SSTL Class I", 12: "Differential 1.5-V SSTL Class II",
    13: "Differential 1.8-V HSTL Class I", 14: "Differential 1.8-V HSTL Class II",
    15: "Differential 1.8-V SSTL Class I", 16: "Differential 1.8-V SSTL Class II",
    17: "Differential 2.5-V SSTL Class I", 18: "Differential 2.5-V SSTL Class II",
    19: "Differential LVPECL", 20: "LVDS", 21: "LVDS_E_1R", 22: "LVDS_E_3R", 23: "mini-LVDS",
    24: "mini-LVDS_E_1R", 25: "RSDS", 26: "RSDS_E_1R", 27: "SSTL-15 Class I", 28: "SSTL-15 Class II",
    29: "SSTL-18 Class I", 30: "SSTL-18 Class II", 31: "SSTL-2 Class I", 32: "SSTL-2 Class II",
    33: "1.4-V PCML", 34: "1.5-V PCML", 35: "HCSL", 36: "3.0-V PCI", 37: "3.0-V PCI-X", 38: "1.2 V",
    39: "1.2-V HSTL Class I", 40: "1.2-V HSTL Class II", 41: "1.2-V HSUL",
    42: "Differential 1.2-V HSTL Class I", 43: "Differential 1.2-V HSTL Class II",
    44: "Differential 1.2-V HSUL", 45: "1.5 V Schmitt Trigger", 46: "1.8 V Schmitt Trigger",
    47: "2.5 V Schmitt Trigger", 48: "3.3 V Schmitt Trigger", 49: "SSTL-15",
    50: "Differential 1.5-V SSTL", 51: "HSSI Differential I/O",
}

CONNECTOR_NONE, CONNECTOR_GPIO40 = 0, 3
CONNECTOR_TYPE_TEXT = {1: "HSMC", 2: "KVIR", 3: "GPIO", 4: "GPIO", 5: "DDR2 SODIMM",
                       6: "DDR3 SODIMM", 7: "FMC HPC", 8: "FMC LPC"}

BOARD_NAME = "Elverin Board"  # display text of board id 23
BOARD_ID = 23

# Card catalogue entries of the cards used here: display text, description.
CARDS = {
    1: ("GPIO Default", "GPIO Default Pin Name"),
    12: ("VX8 - 5M Pixel Camera", "PIO 5-Mega Pixel Camera"),
    46: ("FYR - Multi-Touch LCD Panel", ""),
}

# --- Model --------------------------------------------------------------------


class Pin:
    def __init__(self, name, location, direction, standard, index=-1):
        self.name = name
        self.location = location
        self.direction = direction
        self.standard = standard
        self.index = index
        self.is_clock = 0
        self.period = 0
        self.period_text = ""

    def copy(self):
        p = Pin(self.name, self.location, self.direction, self.standard, self.index)
        p.is_clock, p.period, p.period_text = self.is_clock, self.period, self.period_text
        return p


class Connector:
    def __init__(self, name, description, ctype):
        self.name = name
        self.description = description
        self.type = ctype
        self.daughter_type = 0
        self.slots = []
        self.master_id = 0

    def active_count(self):
        return sum(1 for p in self.slots if p is not None and p.direction != NONE)


def bus(name, first, last):
    """NAME[first..last], counting up or down."""
    step = 1 if last >= first else -1
    return [f"{name}[{i}]" for i in range(first, last + step, step)]


# --- The Elverin pin table ------------------------------------------------------

ARDUINO_IO = "AG13 AF13 AG10 AG9 U14 U13 AG8 AH8 AF17 AE15 AF15 AG16 AH11 AH12 AH9 AG11".split()
LED = "W15 AA24 V16 V15 AF26 AE26 Y16 AA23".split()
GPIO_HEADERS = [
    "V12 AF7 W12 AF8 Y8 AB4 W8 Y4 Y5 U11 - - T8 T12 AH5 AH6 AH4 AG5 AH3 AH2 AF4 AG6 AF5 AE4 T13 T11 "
    "AE7 AF6 - - AF9 AE8 AD10 AE9 AD11 AF10 AD12 AE11 AF11 AE12".split(),
    "Y15 AG28 AA15 AH27 AG26 AH24 AF23 AE22 AF21 AG20 - - AG19 AF20 AC23 AG18 AH26 AA19 AG24 AF25 "
    "AH23 AG23 AE19 AF18 AD19 AE20 AE24 AD20 - - AF22 AH22 AH19 AH21 AG21 AH18 AD23 AE23 AA18 AC22".split(),
]
assert len(ARDUINO_IO) == 16 and len(LED) == 8 and all(len(h) == 40 for h in GPIO_HEADERS)


def group(name, rows):
    """rows: (names, locations or None, direction, standard)."""
    c = Connector(name, "", CONNECTOR_NONE)
    for names, locations, direction, standard in rows:
        if isinstance(names, str):
            names = [names]
        locations = locations or [""] * len(names)
        assert len(locations) == len(names)
        for n, loc in zip(names, locations):
            c.slots.append(Pin(n, loc, DIRS[direction], standard))
    return c


def hps_rows():
    s = 8
    return [
        ("HPS_CONV_USB_N", None, "inout", s),
        (bus("HPS_DDR3_ADDR", 0, 14), None, "out", 27),
        (bus("HPS_DDR3_BA", 0, 2), None, "out", 27),
        ("HPS_DDR3_CAS_N", None, "out", 27),
        ("HPS_DDR3_CKE", None, "out", 27),
        ("HPS_DDR3_CK_N", None, "out", 11),
        ("HPS_DDR3_CK_P", None, "out", 11),
        ("HPS_DDR3_CS_N", None, "out", 27),
        (bus("HPS_DDR3_DM", 0, 3), None, "out", 27),
        (bus("HPS_DDR3_DQ", 0, 31), None, "inout", 27),
        (bus("HPS_DDR3_DQS_N", 0, 3), None, "inout", 11),
        (bus("HPS_DDR3_DQS_P", 0, 3), None, "inout", 11),
        ("HPS_DDR3_ODT", None, "out", 27),
        ("HPS_DDR3_RAS_N", None, "out", 27),
        ("HPS_DDR3_RESET_N", None, "out", 27),
        ("HPS_DDR3_RZQ", None, "in", 0),
        ("HPS_DDR3_WE_N", None, "out", 27),
        ("HPS_ENET_GTX_CLK", None, "out", s),
        ("HPS_ENET_INT_N", None, "inout", s),
        ("HPS_ENET_MDC", None, "out", s),
        ("HPS_ENET_MDIO", None, "inout", s),
        ("HPS_ENET_RX_CLK", None, "in", s),
        (bus("HPS_ENET_RX_DATA", 0, 3), None, "in", s),
        ("HPS_ENET_RX_DV", None, "in", s),
        (bus("HPS_ENET_TX_DATA", 0, 3), None, "out", s),
        ("HPS_ENET_TX_EN", None, "out", s),
        ("HPS_GSENSOR_INT", None, "inout", s),
        ("HPS_I2C0_SCLK", None, "inout", s),
        ("HPS_I2C0_SDAT", None, "inout", s),
        ("HPS_I2C1_SCLK", None, "inout", s),
        ("HPS_I2C1_SDAT", None, "inout", s),
        ("HPS_KEY", None, "inout", s),
        ("HPS_LED", None, "inout", s),
        ("HPS_RUX_GPIO", None, "inout", s),
        ("HPS_SD_CLK", None, "out", s),
        ("HPS_SD_CMD", None, "inout", s),
        (bus("HPS_SD_DATA", 0, 3), None, "inout", s),
        ("HPS_SPIM_CLK", None, "out", s),
        ("HPS_SPIM_MISO", None, "in", s),
        ("HPS_SPIM_MOSI", None, "out", s),
        ("HPS_SPIM_SS", None, "inout", s),
        ("HPS_UART_RX", None, "in", s),
        ("HPS_UART_TX", None, "out", s),
        ("HPS_USB_CLKOUT", None, "in", s),
        (bus("HPS_USB_DATA", 0, 7), None, "inout", s),
        ("HPS_USB_DIR", None, "in", s),
        ("HPS_USB_NXT", None, "in", s),
        ("HPS_USB_STP", None, "out", s),
    ]


def config_elverin(flags, cards):
    """The board's connectors for the ticked groups and the headers with a card."""
    connectors = []
    if flags["ADC"]:
        connectors.append(group("ADC", [
            ("ADC_CONVST", ["U9"], "out", 8), ("ADC_SCK", ["V10"], "out", 8),
            ("ADC_SDI", ["AC4"], "out", 8), ("ADC_SDO", ["AD4"], "in", 8)]))
    if flags["ARDUINO"]:
        connectors.append(group("ARDUINO", [
            (bus("ARDUINO_IO", 0, 15), ARDUINO_IO, "inout", 8),
            ("ARDUINO_RESET_N", ["AH7"], "inout", 8)]))
    if flags["CLOCK"]:
        c = group("CLOCK", [("FPGA_CLK1_50", ["V11"], "in", 8), ("FPGA_CLK2_50", ["Y13"], "in", 8),
                            ("FPGA_CLK3_50", ["E11"], "in", 8)])
        for p in c.slots:
            p.is_clock = 1
            p.period_text = "50.0 MHz"
        connectors.append(c)
    if flags["HPS"]:
        c = group("HPS", hps_rows())
        assert len(c.slots) == 120
        connectors.append(c)
    if flags["KEY"]:
        connectors.append(group("KEY", [("KEY[0]", ["AH17"], "in", 8), ("KEY[1]", ["AH16"], "in", 8)]))
    if flags["LED"]:
        connectors.append(group("LED", [(bus("LED", 0, 7), LED, "out", 8)]))
    if flags["SW"]:
        connectors.append(group("SW", [("SW[0]", ["L10"], "in", 8), ("SW[1]", ["L9"], "in", 8),
                                       ("SW[2]", ["H6"], "in", 8), ("SW[3]", ["H5"], "in", 8)]))
    for i in (0, 1):
        card = cards[i]
        if card == 0:
            continue
        c = Connector(f"GPIO_{i}", "GPIO connect to " + CARDS[card][0], CONNECTOR_GPIO40)
        for loc in GPIO_HEADERS[i]:
            c.slots.append(None if loc == "-" else Pin("", loc, UNSPECIFIED, IOSTD_UNSPECIFIED))
        c.master_id = 16 + i
        connectors.append(c)
    return connectors


# --- Card pin tables ------------------------------------------------------------

def card_table(runs, empty):
    """runs: (first position, names, direction); every pin of the card has the
    card's standard. Returns 40 slots of (name, direction) or None."""
    slots = [None] * 40
    for first, names, direction in runs:
        for k, n in enumerate(names):
            assert slots[first - 1 + k] is None
            slots[first - 1 + k] = (n, DIRS[direction])
    for p in empty:
        assert slots[p - 1] is None
    assert sum(s is None for s in slots) == len(empty)
    return slots


def positions(*ranges):
    out = []
    for r in ranges:
        a, b = r if isinstance(r, tuple) else (r, r)
        out += list(range(a, b + 1))
    return out


def gpio_default(name_of):
    """The numbered default card: name_of(count) names the count-th pin."""
    runs, count = [], 0
    for a, b in ((1, 10), (13, 28), (31, 40)):
        names = [name_of(count + k) for k in range(b - a + 1)]
        count += len(names)
        runs.append((a, names, "inout"))
    return card_table(runs, positions((11, 12), (29, 30)))


def vx8():
    return card_table([
        (1, ["VX8_PIXCLK", "VX8_D[11]"], "in"),
        (4, bus("VX8_D", 10, 4), "in"),
        (13, bus("VX8_D", 3, 0), "in"),
        (19, ["VX8_XCLKIN", "VX8_RESET_N"], "out"),
        (22, ["VX8_TRIGGER"], "out"),
        (23, ["VX8_STROBE", "VX8_LVAL", "VX8_FVAL"], "in"),
        (26, ["VX8_SDATA"], "inout"),
        (27, ["VX8_SCLK"], "out"),
    ], positions(3, (11, 12), (17, 18), 21, (28, 40)))


def fyr():
    return card_table([
        (2, ["FYR_DCLK"], "out"),
        (4, bus("FYR_R", 0, 6), "out"),
        (13, ["FYR_R[7]"] + bus("FYR_G", 0, 4), "out"),
        (21, ["FYR_G[5]", "FYR_G[6]", "FYR_B[0]", "FYR_G[7]"] + bus("FYR_B", 1, 4), "out"),
        (31, bus("FYR_B", 5, 7), "out"),
        (35, ["FYR_HSD", "FYR_VSD", "FYR_TOUCH_I2C_SCL"], "out"),
        (38, ["FYR_TOUCH_I2C_SDA"], "inout"),
        (39, ["FYR_TOUCH_INT_n"], "in"),
    ], positions(1, 3, (11, 12), (19, 20), (29, 30), 34, 40))


def load_card(card, io_standard, custom_name):
    """The card's pins as a daughter connector (Elverin: numbered names, the
    caller's standard)."""
    if card == 1:
        if custom_name:
            slots = gpio_default(lambda n: f"{custom_name}[{n}]")
        else:
            slots = gpio_default(lambda n: f"GPIO[{n}]")
    elif card == 12:
        slots = vx8()
    elif card == 46:
        slots = fyr()
    else:
        raise ValueError(card)
    d = Connector(CARDS[card][0], CARDS[card][1], CONNECTOR_GPIO40)
    for k, s in enumerate(slots):
        d.slots.append(None if s is None else Pin(s[0], "", s[1], io_standard, k + 1))
    return d


def merge(card, master, prefix):
    master.daughter_type = card.type
    assert card.type == master.type and len(card.slots) == len(master.slots)
    for i, cp in enumerate(card.slots):
        mp = master.slots[i]
        if mp is None:
            continue  # no FPGA pin at this position: the card pin is dropped
        if cp is None:
            mp.direction = NONE
            continue
        p = cp.copy()
        p.location = mp.location
        if prefix:
            p.name = prefix + cp.name
        if mp.direction != UNSPECIFIED:
            p.direction = mp.direction
        if mp.standard != IOSTD_UNSPECIFIED:
            p.standard = mp.standard
        master.slots[i] = p


def attach(connectors, slot_id, card, prefix, custom_name=None):
    master = next(c for c in connectors if c.master_id == slot_id)
    merge(load_card(card, 8, custom_name), master, prefix)


# --- Port names and their order -------------------------------------------------

def split_array_name(name):
    a = name.find("[")
    b = name.find("]")
    if a >= 0 and b >= 0 and b > a:
        return True, name[:a], int(name[a + 1:b])
    return False, "", -1


def word_key(ch):
    """First-level weight of a character: symbols, then digits, then letters
    without regard to case."""
    if ch.isdigit():
        return (1, ch)
    if ch.isalpha():
        return (2, ch.lower())
    return (0, ch)


def compare_names(a, b):
    ka = [word_key(c) for c in a if c not in "-'"]
    kb = [word_key(c) for c in b if c not in "-'"]
    if ka != kb:
        return -1 if ka < kb else 1
    for x, y in zip(a, b):  # equal but for case: lower case first
        if x != y:
            if x.lower() == y.lower():
                return -1 if x.islower() else 1
            return -1 if x < y else 1
    return (len(a) > len(b)) - (len(a) < len(b))


def parse_ports(connector):
    records = []
    for k, pin in enumerate(connector.slots):
        if pin is None or pin.direction == NONE:
            continue
        is_array, base, index = split_array_name(pin.name)
        if not is_array:
            base, index = pin.name, -1
        rec = next((r for r in records if r["name"].lower() == base.lower()), None)
        if rec is None:
            records.append({"name": base, "array": is_array, "max": index, "min": index,
                            "dir": pin.direction})
            continue
        assert is_array, "repeated single name " + pin.name
        rec["max"] = max(rec["max"], index)
        rec["min"] = min(rec["min"], index)
        assert pin.direction == rec["dir"], "unmatched direction " + pin.name
    # Exchange sort: neighbours swap only when the first compares greater.
    n = len(records)
    for i in range(n):
        for j in range(n - 1 - i):
            if compare_names(records[j]["name"], records[j + 1]["name"]) > 0:
                records[j], records[j + 1] = records[j + 1], records[j]
    return records


def declaration(rec):
    rng = f"[{rec['max']}:{rec['min']}]" if rec["array"] else ""
    return "%s\t\t%10s\t\t%s" % (DIRECTION_TEXT[rec["dir"]], rng, rec["name"])


def port_list(connectors):
    parts = []  # banner texts and declarations, in order
    for c in connectors:
        if c.description:
            parts.append(("banner", "\r\n\t//////////// %s, %s //////////\r\n" % (c.name, c.description)))
        else:
            parts.append(("banner", "\r\n\t//////////// %s //////////\r\n" % c.name))
        for rec in parse_ports(c):
            parts.append(("decl", declaration(rec)))
    last = max((i for i, (kind, _) in enumerate(parts) if kind == "decl"), default=-1)
    text = ""
    for i, (kind, t) in enumerate(parts):
        if kind == "banner":
            text += t
        else:
            text += "\t%s%s\r\n" % (t, "" if i == last else ",")
    return text


# --- The files ------------------------------------------------------------------

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
CLOCK = (2015, 3, 3, 9, 5, 7)


def qpf(base):
    y, mo, d, h, mi, s = CLOCK
    date = "%02d:%02d:%02d %s %02d, %04d" % (h, mi, s, MONTHS[mo - 1], d, y)
    return ("DATE = \"%s\"\r\n" % date + "QUARTUS_VERSION = \"14.1\"\r\n" + "\r\n" + "# Revisions\r\n"
            + "\r\n" + "PROJECT_REVISION = \"%s\"" % base + "\r\n")


def qsf(connectors, base):
    y, mo, d, h, mi, s = CLOCK
    created = ("%02d:%02d:%02d %s %02d,%04d" % (h, mi, s, MONTHS[mo - 1], d, y)).upper()
    r = "#" + "=" * 60 + CRLF
    a = "set_global_assignment -name"
    t = r + "# Build by Varvel Quillon\r\n" + r + CRLF
    t += "%s FAMILY \"%s\"\r\n" % (a, "Cyclone V")
    t += "%s DEVICE %s\r\n" % (a, "5CSEMA4U23C6")
    t += "%s TOP_LEVEL_ENTITY \"%s\"\r\n" % (a, base)
    t += "%s ORIGINAL_QUARTUS_VERSION %s\r\n" % (a, "\"14.1\"")
    t += "%s LAST_QUARTUS_VERSION %s\r\n" % (a, "\"14.1\"")
    t += "%s PROJECT_CREATION_TIME_DATE %s\r\n" % (a, "\"%s\"" % created)
    t += "%s DEVICE_FILTER_PACKAGE %s\r\n" % (a, "UFBGA")
    t += "%s DEVICE_FILTER_PIN_COUNT %d\r\n" % (a, 896)
    t += "%s DEVICE_FILTER_SPEED_GRADE %s\r\n" % (a, "6")
    # The timing file by the name it is written under: on a file system that
    # tells case apart the upper-case ".SDC" would name no file.
    t += "%s SDC_FILE %s\r\n" % (a, base + ".sdc")
    # Elverin adds no assignments of its own.
    for c in connectors:
        if c.active_count():
            t += CRLF + r
            t += ("# %s, %s\r\n" % (c.name, c.description)) if c.description else ("# %s\r\n" % c.name)
            t += r
        for p in c.slots:
            if p is None or p.direction not in (INOUT, INPUT, OUTPUT):
                continue
            if p.location:
                t += "%s PIN_%s -to %s\r\n" % ("set_location_assignment", p.location, p.name)
            t += "%s \"%s\" -to %s\r\n" % ("set_instance_assignment -name IO_STANDARD",
                                           IO_STANDARD_TEXT.get(p.standard, ""), p.name)
    t += CRLF + r + "# End of pin assignments by Varvel Quillon\r\n" + r + CRLF
    return t


def verilog(connectors, base):
    r = "//" + "=" * 55 + CRLF
    t = CRLF + r + "//  This code is generated by Varvel Quillon\r\n" + r + CRLF
    t += "module %s(\r\n" % base
    t += port_list(connectors)
    t += ");\r\n\r\n" + "\r\n\r\n"
    t += r + "//  REG/WIRE declarations\r\n" + r + "\r\n\r\n" + "\r\n\r\n"
    t += r + "//  Structural coding\r\n" + r + "\r\n\r\n"
    # Elverin has no board-specific Verilog.
    t += "\r\nendmodule\r\n"
    return t


def sdc(connectors):
    r = "#" + "*" * 62 + CRLF
    e3 = "\r\n\r\n\r\n"

    def s(title):
        return r + "# " + title + CRLF + r

    t = r + "# This .sdc file is created by Varvel Tool.\r\n"
    t += "# Users are recommended to modify this file to match users logic.\r\n" + r
    t += CRLF + s("Create Clock")
    for c in connectors:
        for p in c.slots:
            if p is None or p.is_clock != 1:
                continue
            if p.period_text:
                t += "create_clock -period \"%s\" [get_ports %s]\r\n" % (p.period_text, p.name)
            elif p.period:
                t += "create_clock -period %.3fns [get_ports %s]\r\n" % (p.period, p.name)
    t += CRLF
    # No board clocks on Elverin; the JTAG block of the SoC boards.
    t += "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
    t += "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
    t += "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
    t += "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
    t += "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
    t += CRLF
    t += s("Create Generated Clock") + "derive_pll_clocks\r\n" + e3
    t += s("Set Clock Latency") + e3
    t += s("Set Clock Uncertainty") + "derive_clock_uncertainty\r\n" + e3
    t += s("Set Input Delay") + e3
    t += s("Set Output Delay") + e3
    for title in ("Set Clock Groups", "Set False Path", "Set Multicycle Path", "Set Maximum Delay",
                  "Set Minimum Delay", "Set Input Transition", "Set Load"):
        t += s(title) + e3
    return t


def html(connectors):
    pieces = []
    add = pieces.append

    def heading(text, level, align):
        add("<h%d align=\"%s\">%s</h%d>\r\n" % (level, align, text, level))

    def cell(text, header):
        if header:
            add("   <th align=\"left\" bgcolor=\"Khaki\">%s</th>\r\n" % text)
        else:
            add("   <td align=\"left\">%s</td>\r\n" % text)

    add("<html>\r\n<body>\r\n")
    heading("%s Configuration" % BOARD_NAME, 1, "center")
    add("<br />\r\n" * 2)
    heading("Pin Assignments:", 2, "left")
    add("<ul>\r\n")
    for c in connectors:
        add("<a href=\"#%s\">%s</a>\r\n" % (c.name, "<li>%s</li>" % c.name))
        add("<br />\r\n")
    add("</ul>\r\n")
    add("<br />\r\n" * 3)
    heading("Pin Assignment Table:", 2, "left")
    for c in connectors:
        expansion = c.type != CONNECTOR_NONE
        add("<h2><a name=\"%s\"></a>%s</h2>" % (c.name, ""))
        add("<table border=\"3\">\r\n")
        caption = c.description if expansion else c.name
        if caption:
            add("<caption  align=\"%s\">%s</caption>\r\n" % ("left", caption))
        add("<br />\r\n" * 2)
        add("<tr>\r\n")
        for h in ("Name", "Location", "Direction", "Standard"):
            cell(h, True)
        if expansion:
            cell("%s Pin Index" % CONNECTOR_TYPE_TEXT[c.type], True)
            if c.daughter_type != c.type:
                cell("Daughter %s Pin Index" % CONNECTOR_TYPE_TEXT[c.daughter_type], True)
        add("</tr>\r\n")
        for k, p in enumerate(c.slots):
            if p is None or p.direction == NONE:
                continue
            add("<tr>\r\n")
            cell(p.name, False)
            if expansion and p.name.startswith("$"):
                for _ in range(3):
                    cell("-", False)
            else:
                cell(p.location, False)
                cell(DIRECTION_TEXT[p.direction], False)
                cell(IO_STANDARD_TEXT.get(p.standard, ""), False)
            if expansion:
                cell("%d" % (k + 1), False)
                if c.daughter_type != c.type:
                    cell("%d" % p.index, False)
            add("</tr>\r\n")
        add("</table>\r\n")
    add("</body>\r\n")
    add("</html>\r\n")
    return "".join(pieces)


# --- The five configurations ----------------------------------------------------

DEFAULT_FLAGS = {"CLOCK": 1, "LED": 1, "KEY": 1, "SW": 1, "ADC": 1, "HPS": 0, "ARDUINO": 1}

CONFIGS = [
    # folder, project, HPS ticked, (card, prefix) per header
    ("a", "Elverin", False, [(0, ""), (0, "")]),
    ("b", "Elverin_HPS", True, [(0, ""), (0, "")]),
    ("c", "Elverin_CAM", False, [(0, ""), (12, "CAM_")]),
    ("d", "Elverin_GPIO", False, [(1, ""), (1, "")]),
    ("e", "Elverin_LCD", False, [(46, "LCD_"), (1, "EXP_")]),
]


def build(hps, headers):
    flags = dict(DEFAULT_FLAGS, HPS=1 if hps else 0)
    connectors = config_elverin(flags, [headers[0][0], headers[1][0]])
    both_default = all(card == 1 and prefix == "" for card, prefix in headers)
    if both_default:
        attach(connectors, 16, 1, "", "GPIO_0")
        attach(connectors, 17, 1, "", "GPIO_1")
    else:
        for i, (card, prefix) in enumerate(headers):
            if card:
                attach(connectors, 16 + i, card, prefix)
    return connectors


def main():
    for folder, base, hps, headers in CONFIGS:
        connectors = build(hps, headers)
        out = os.path.join(HERE, folder)
        os.makedirs(out, exist_ok=True)
        files = {".qpf": qpf(base), ".qsf": qsf(connectors, base), ".v": verilog(connectors, base),
                 ".sdc": sdc(connectors), ".htm": html(connectors)}
        for ext, text in files.items():
            with open(os.path.join(out, base + ext), "w", encoding="ascii", newline="") as f:
                f.write(text)
    print(f"{len(CONFIGS)} projects written")


if __name__ == "__main__":
    main()
