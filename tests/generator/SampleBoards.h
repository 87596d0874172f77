// Boards built by hand for the generator's tests and benchmark, the way the
// pin-table functions and the card merge leave them: on-board groups of board
// pins, and master connectors whose slots already hold the merged card pins.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"

namespace sample {

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

inline TPin* Pin(const std::string& name, const std::string& location, u8 direction, u8 standard = IOSTD_3V3_LVTTL) {
    return new TPin(name, location, direction, standard);
}

inline TPin* ClockPin(const std::string& name, const std::string& location, const std::string& periodText,
                      int periodNs = 0) {
    TPin* pin = new TPin(name, location, PIN_DIR_INPUT, IOSTD_3V3_LVTTL);
    pin->SetIsClock(1);
    pin->SetClockPeriodText(periodText);
    pin->SetClockPeriod(periodNs);
    return pin;
}

// Appends NAME[first..last]; locations are given in index order, separated by
// blanks, or not at all (every bit without a location).
inline void AddBus(TConnector* c, const std::string& name, int first, int last, const std::string& locations,
                   u8 direction, u8 standard = IOSTD_3V3_LVTTL) {
    std::vector<std::string> loc = Words(locations);
    int n = 0;
    int step = first <= last ? 1 : -1;
    for (int i = first;; i += step, ++n) {
        c->AddPin(Pin(platform::Format("%s[%d]", name.c_str(), i), loc.empty() ? "" : loc.at(size_t(n)), direction,
                      standard));
        if (i == last) break;
    }
}

inline TConnector* Group(TMainBoard& board, const std::string& name) {
    TConnector* c = new TConnector(name, "", CONNECTOR_NONE);
    board.AddConnector(c);
    return c;
}

// Unique FPGA locations for the larger hand-made boards: BA1 ... BA60, BB1 ...
// BZ60, BAA1 ... (never a location a board's extra assignments test).
class Locations {
public:
    std::string Next() {
        std::string row(1, char('A' + m_Row % 26));
        if (m_Row >= 26) row.insert(row.begin(), char('A' + m_Row / 26 - 1));
        std::string loc = platform::Format("B%s%d", row.c_str(), m_Col + 1);
        if (++m_Col == 60) {
            m_Col = 0;
            ++m_Row;
        }
        return loc;
    }

private:
    int m_Row = 0;
    int m_Col = 0;
};

// One card pin as the card's table gives it, at its position (from 1).
struct CardPin {
    int Position;
    std::string Name;
    u8 Direction;
    u8 Standard;
    u8 IsClock = 0;
};

// A master connector of `slots` positions after the merge of a card of type
// cardType with the given prefix: each card pin sits at its position with a
// fresh location and the prefixed name; positions without a card pin are
// switched off (direction none) or, every third one, empty slots.
inline TConnector* Master(TMainBoard& board, const std::string& name, const std::string& description, u8 type,
                          u8 cardType, int masterId, int slots, const std::vector<CardPin>& pins,
                          const std::string& prefix, Locations& locations) {
    TConnector* c = new TConnector(name, description, type);
    c->SetMaster(1);
    c->SetMasterId(masterId);
    c->SetDaughterType(cardType);
    std::vector<const CardPin*> at(size_t(slots) + 1, nullptr);
    for (const CardPin& p : pins) at.at(size_t(p.Position)) = &p;
    for (int pos = 1; pos <= slots; ++pos) {
        const CardPin* p = at[size_t(pos)];
        if (p) {
            TPin* pin = new TPin(prefix + p->Name, p->Direction, p->Standard, p->Position, 0);
            pin->SetLocation(locations.Next());
            pin->SetIsClock(p->IsClock);
            c->AddPin(pin);
        } else if (pos % 3 == 0) {
            c->AddPin(nullptr);
        } else {
            c->AddPin(Pin("", locations.Next(), PIN_DIR_NONE, IOSTD_UNSPECIFIED));
        }
    }
    board.AddConnector(c);
    return c;
}

// ---------------------------------------------------------------------------
// Card pin sets (names as a card table stores them, before the prefix).

// An HSMC card: the clock pins, the I2C pair, D[0..3] and LVDS rows.
inline std::vector<CardPin> HsmcCard() {
    std::vector<CardPin> pins = {
        {33, "SDA", PIN_DIR_INOUT, IOSTD_2V5},     {34, "SCL", PIN_DIR_OUTPUT, IOSTD_2V5},
        {39, "CLKOUT0", PIN_DIR_OUTPUT, IOSTD_2V5}, {40, "CLKIN0", PIN_DIR_INPUT, IOSTD_2V5},
        {41, "D[0]", PIN_DIR_INOUT, IOSTD_2V5},    {42, "D[1]", PIN_DIR_INOUT, IOSTD_2V5},
        {43, "D[2]", PIN_DIR_INOUT, IOSTD_2V5},    {44, "D[3]", PIN_DIR_INOUT, IOSTD_2V5},
    };
    int k = 0;
    for (int p = 47; p + 3 <= 156; p += 6, ++k) {
        pins.push_back({p, platform::Format("TX_D_P[%d]", k), PIN_DIR_INOUT, IOSTD_LVDS});
        pins.push_back({p + 1, platform::Format("RX_D_P[%d]", k), PIN_DIR_INOUT, IOSTD_LVDS});
        pins.push_back({p + 2, platform::Format("TX_D_N[%d]", k), PIN_DIR_INOUT, IOSTD_2V5});
        pins.push_back({p + 3, platform::Format("RX_D_N[%d]", k), PIN_DIR_INOUT, IOSTD_2V5});
    }
    pins.push_back({157, "CLKIN_P2", PIN_DIR_INPUT, IOSTD_LVDS});
    pins.push_back({158, "CLKOUT_P2", PIN_DIR_OUTPUT, IOSTD_LVDS});
    pins.push_back({160, "OUT0", PIN_DIR_OUTPUT, IOSTD_2V5});
    return pins;
}

// The HSMC card of HsmcCard on a KVIR master: each KVIR position takes the
// card pin of the HSMC position it carries, which keeps its HSMC index.
inline TConnector* KvirWithHsmcCard(TMainBoard& board, const std::string& name, int masterId,
                                    const std::string& prefix, Locations& locations) {
    TConnector* c = new TConnector(name, "KVIR connect to HSMC Default", CONNECTOR_KVIR);
    c->SetMaster(1);
    c->SetMasterId(masterId);
    c->SetDaughterType(CONNECTOR_HSMC);
    std::vector<CardPin> card = HsmcCard();
    for (int pos = 1; pos <= KVIR_PIN_NUM; ++pos) {
        int h = TConnector::KvirToHsmcPin(pos);
        const CardPin* p = nullptr;
        for (const CardPin& q : card)
            if (q.Position == h) p = &q;
        TPin* pin = p ? new TPin(prefix + p->Name, p->Direction, p->Standard, h, 0)
                      : Pin("", "", PIN_DIR_NONE, IOSTD_UNSPECIFIED);
        pin->SetLocation(locations.Next());
        c->AddPin(pin);
    }
    board.AddConnector(c);
    return c;
}

inline std::vector<CardPin> GpioCard(const std::string& base) {
    std::vector<CardPin> pins;
    int k = 0;
    for (int pos = 1; pos <= GPIO_PIN_NUM; ++pos) {
        if (pos == 11 || pos == 12 || pos == 29 || pos == 30) continue;
        pins.push_back({pos, platform::Format("%s[%d]", base.c_str(), k++), PIN_DIR_INOUT, IOSTD_3V3_LVTTL});
    }
    return pins;
}

// An 80-pin card on both headers taken as one connector.
inline std::vector<CardPin> Gpio80Card() {
    std::vector<CardPin> pins;
    for (int k = 0; k < 14; ++k) pins.push_back({1 + k, platform::Format("ADA_D[%d]", k), PIN_DIR_INPUT, 8});
    pins.push_back({15, "ADA_DCO", PIN_DIR_INPUT, 8, 1});
    pins.push_back({16, "ADA_OE", PIN_DIR_OUTPUT, 8});
    pins.push_back({17, "ADA_OR", PIN_DIR_INPUT, 8});
    pins.push_back({18, "ADA_SPI_CS", PIN_DIR_OUTPUT, 8});
    for (int k = 0; k < 14; ++k) pins.push_back({41 + k, platform::Format("DA[%d]", k), PIN_DIR_OUTPUT, 8});
    pins.push_back({55, "FPGA_CLK_A_N", PIN_DIR_OUTPUT, 8});
    pins.push_back({56, "FPGA_CLK_A_P", PIN_DIR_OUTPUT, 8});
    pins.push_back({57, "AD_SCLK", PIN_DIR_INOUT, 8});
    pins.push_back({58, "AD_SDIO", PIN_DIR_INOUT, 8});
    return pins;
}

// A memory module: data, strobes, address, the clocks (marked 2: no clock is
// created for them) and the serial-presence-detect pair.
inline std::vector<CardPin> SodimmCard(bool ddr3) {
    const u8 io = ddr3 ? IOSTD_SSTL15_I : IOSTD_SSTL18_I;
    const u8 diff = ddr3 ? IOSTD_DIFF_1V5_SSTL_I : IOSTD_DIFF_1V8_SSTL_I;
    const std::string m = ddr3 ? "DDR3_" : "DDR2_";
    std::vector<CardPin> pins;
    int pos = 5;
    for (int k = 0; k < 64; ++k) pins.push_back({pos++, m + platform::Format("DQ[%d]", k), PIN_DIR_INOUT, io});
    for (int k = 0; k < 8; ++k) pins.push_back({pos++, m + platform::Format("DQS[%d]", k), PIN_DIR_INOUT, diff});
    for (int k = 0; k < 8; ++k) pins.push_back({pos++, m + platform::Format("DQS_n[%d]", k), PIN_DIR_INOUT, diff});
    for (int k = 0; k < 8; ++k) pins.push_back({pos++, m + platform::Format("DM[%d]", k), PIN_DIR_OUTPUT, io});
    for (int k = 0; k < 16; ++k) pins.push_back({pos++, m + platform::Format("A[%d]", k), PIN_DIR_OUTPUT, io});
    for (int k = 0; k < 3; ++k) pins.push_back({pos++, m + platform::Format("BA[%d]", k), PIN_DIR_OUTPUT, io});
    for (int k = 0; k < 2; ++k) pins.push_back({pos++, m + platform::Format("CK[%d]", k), PIN_DIR_OUTPUT, diff, 2});
    for (int k = 0; k < 2; ++k) pins.push_back({pos++, m + platform::Format("CK_n[%d]", k), PIN_DIR_OUTPUT, diff, 2});
    for (const char* s : {"RAS_n", "CAS_n", "WE_n", "CS_n[0]", "CS_n[1]", "CKE[0]", "CKE[1]", "ODT[0]", "ODT[1]"})
        pins.push_back({pos++, m + s, PIN_DIR_OUTPUT, io});
    pins.push_back({pos++, m + "SCL", PIN_DIR_OUTPUT, IOSTD_1V8});
    pins.push_back({pos++, m + "SDA", PIN_DIR_INOUT, IOSTD_1V8});
    return pins;
}

inline std::vector<CardPin> FmcCard() {
    std::vector<CardPin> pins;
    int pos = 1;
    for (int k = 0; k < 34; ++k) {
        pins.push_back({pos++, platform::Format("LA_RX_P[%d]", k), PIN_DIR_INPUT, IOSTD_LVDS});
        pins.push_back({pos++, platform::Format("LA_TX_P[%d]", k), PIN_DIR_OUTPUT, IOSTD_LVDS});
        ++pos;
    }
    for (int k = 0; k < 4; ++k) pins.push_back({pos++, platform::Format("GBTCLK_M2C_P[%d]", k), PIN_DIR_INPUT, 51});
    for (int k = 0; k < 10; ++k) pins.push_back({pos++, platform::Format("DP_C2M_P[%d]", k), PIN_DIR_OUTPUT, 51});
    pins.push_back({390, "SCL", PIN_DIR_OUTPUT, IOSTD_2V5});
    pins.push_back({391, "SDA", PIN_DIR_INOUT, IOSTD_2V5});
    pins.push_back({400, "PRSNT_M2C_n", PIN_DIR_INPUT, IOSTD_2V5});
    return pins;
}

// ---------------------------------------------------------------------------
// Boards

// A small board whose table gives two locations to more than one pin: V2 to
// HEX0_DP and FL_DQ[0] ("v2"), W2 to HEX0[0] and both LEDR pins ("w2", "W2").
// A switched-off pin at V2 comes first and does not count.
inline std::unique_ptr<TMainBoard> SharedLocationBoard() {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    b.m_BoardId = MAINBOARD_ELVERIN;
    b.m_Family = "Cyclone V";
    b.m_Device = "5CSEMA5F31C6";
    TConnector* c = Group(b, "CLOCK");
    c->AddPin(ClockPin("CLOCK_50", "AF14", "50.0 MHz"));
    c->AddPin(Pin("CLOCK_OFF", "V2", PIN_DIR_NONE));
    c = Group(b, "HEX0");
    c->AddPin(Pin("HEX0_DP", "V2", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HEX0[0]", "W2", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HEX0[1]", "Y2", PIN_DIR_OUTPUT));
    c = Group(b, "LEDR");
    AddBus(c, "LEDR", 0, 1, "w2 W2", PIN_DIR_OUTPUT);
    c = Group(b, "FLASH");
    AddBus(c, "FL_DQ", 0, 1, "v2 AB3", PIN_DIR_INOUT, IOSTD_2V5);
    return board;
}

// Elverin with every peripheral group ticked (158 on-board pins in 7 groups)
// and card 1 on both GPIO headers, merged with the header names as base names.
inline std::unique_ptr<TMainBoard> ElverinBoard() {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    b.m_BoardId = MAINBOARD_ELVERIN;
    b.m_Family = "Cyclone V";
    b.m_Device = "5CSEMA4U23C6";
    b.m_PinCount = 896;
    b.m_Package = "UFBGA";
    b.m_SpeedGradeText = "6";

    TConnector* c = Group(b, "ADC");
    c->AddPin(Pin("ADC_CONVST", "U9", PIN_DIR_OUTPUT));
    c->AddPin(Pin("ADC_SCK", "V10", PIN_DIR_OUTPUT));
    c->AddPin(Pin("ADC_SDI", "AC4", PIN_DIR_OUTPUT));
    c->AddPin(Pin("ADC_SDO", "AD4", PIN_DIR_INPUT));

    c = Group(b, "ARDUINO");
    AddBus(c, "ARDUINO_IO", 0, 15, "AG13 AF13 AG10 AG9 U14 U13 AG8 AH8 AF17 AE15 AF15 AG16 AH11 AH12 AH9 AG11",
           PIN_DIR_INOUT);
    c->AddPin(Pin("ARDUINO_RESET_N", "AH7", PIN_DIR_INOUT));

    c = Group(b, "CLOCK");
    c->AddPin(ClockPin("FPGA_CLK1_50", "V11", "50.0 MHz"));
    c->AddPin(ClockPin("FPGA_CLK2_50", "Y13", "50.0 MHz"));
    c->AddPin(ClockPin("FPGA_CLK3_50", "E11", "50.0 MHz"));

    c = Group(b, "HPS");
    const u8 sstl = IOSTD_SSTL15_I, diff = IOSTD_DIFF_1V5_SSTL_I;
    c->AddPin(Pin("HPS_CONV_USB_N", "", PIN_DIR_INOUT));
    AddBus(c, "HPS_DDR3_ADDR", 0, 14, "", PIN_DIR_OUTPUT, sstl);
    AddBus(c, "HPS_DDR3_BA", 0, 2, "", PIN_DIR_OUTPUT, sstl);
    c->AddPin(Pin("HPS_DDR3_CAS_N", "", PIN_DIR_OUTPUT, sstl));
    c->AddPin(Pin("HPS_DDR3_CKE", "", PIN_DIR_OUTPUT, sstl));
    c->AddPin(Pin("HPS_DDR3_CK_N", "", PIN_DIR_OUTPUT, diff));
    c->AddPin(Pin("HPS_DDR3_CK_P", "", PIN_DIR_OUTPUT, diff));
    c->AddPin(Pin("HPS_DDR3_CS_N", "", PIN_DIR_OUTPUT, sstl));
    AddBus(c, "HPS_DDR3_DM", 0, 3, "", PIN_DIR_OUTPUT, sstl);
    AddBus(c, "HPS_DDR3_DQ", 0, 31, "", PIN_DIR_INOUT, sstl);
    AddBus(c, "HPS_DDR3_DQS_N", 0, 3, "", PIN_DIR_INOUT, diff);
    AddBus(c, "HPS_DDR3_DQS_P", 0, 3, "", PIN_DIR_INOUT, diff);
    c->AddPin(Pin("HPS_DDR3_ODT", "", PIN_DIR_OUTPUT, sstl));
    c->AddPin(Pin("HPS_DDR3_RAS_N", "", PIN_DIR_OUTPUT, sstl));
    c->AddPin(Pin("HPS_DDR3_RESET_N", "", PIN_DIR_OUTPUT, sstl));
    c->AddPin(Pin("HPS_DDR3_RZQ", "", PIN_DIR_INPUT, IOSTD_1V5));
    c->AddPin(Pin("HPS_DDR3_WE_N", "", PIN_DIR_OUTPUT, sstl));
    c->AddPin(Pin("HPS_ENET_GTX_CLK", "", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HPS_ENET_INT_N", "", PIN_DIR_INOUT));
    c->AddPin(Pin("HPS_ENET_MDC", "", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HPS_ENET_MDIO", "", PIN_DIR_INOUT));
    c->AddPin(Pin("HPS_ENET_RX_CLK", "", PIN_DIR_INPUT));
    AddBus(c, "HPS_ENET_RX_DATA", 0, 3, "", PIN_DIR_INPUT);
    c->AddPin(Pin("HPS_ENET_RX_DV", "", PIN_DIR_INPUT));
    AddBus(c, "HPS_ENET_TX_DATA", 0, 3, "", PIN_DIR_OUTPUT);
    c->AddPin(Pin("HPS_ENET_TX_EN", "", PIN_DIR_OUTPUT));
    for (const char* n : {"HPS_GSENSOR_INT", "HPS_I2C0_SCLK", "HPS_I2C0_SDAT", "HPS_I2C1_SCLK", "HPS_I2C1_SDAT",
                          "HPS_KEY", "HPS_LED", "HPS_RUX_GPIO"})
        c->AddPin(Pin(n, "", PIN_DIR_INOUT));
    c->AddPin(Pin("HPS_SD_CLK", "", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HPS_SD_CMD", "", PIN_DIR_INOUT));
    AddBus(c, "HPS_SD_DATA", 0, 3, "", PIN_DIR_INOUT);
    c->AddPin(Pin("HPS_SPIM_CLK", "", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HPS_SPIM_MISO", "", PIN_DIR_INPUT));
    c->AddPin(Pin("HPS_SPIM_MOSI", "", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HPS_SPIM_SS", "", PIN_DIR_INOUT));
    c->AddPin(Pin("HPS_UART_RX", "", PIN_DIR_INPUT));
    c->AddPin(Pin("HPS_UART_TX", "", PIN_DIR_OUTPUT));
    c->AddPin(Pin("HPS_USB_CLKOUT", "", PIN_DIR_INPUT));
    AddBus(c, "HPS_USB_DATA", 0, 7, "", PIN_DIR_INOUT);
    c->AddPin(Pin("HPS_USB_DIR", "", PIN_DIR_INPUT));
    c->AddPin(Pin("HPS_USB_NXT", "", PIN_DIR_INPUT));
    c->AddPin(Pin("HPS_USB_STP", "", PIN_DIR_OUTPUT));

    c = Group(b, "KEY");
    c->AddPin(Pin("KEY[0]", "AH17", PIN_DIR_INPUT));
    c->AddPin(Pin("KEY[1]", "AH16", PIN_DIR_INPUT));

    c = Group(b, "LED");
    AddBus(c, "LED", 0, 7, "W15 AA24 V16 V15 AF26 AE26 Y16 AA23", PIN_DIR_OUTPUT);

    c = Group(b, "SW");
    AddBus(c, "SW", 0, 3, "L10 L9 H6 H5", PIN_DIR_INPUT);

    const char* headers[2] = {
        "V12 AF7 W12 AF8 Y8 AB4 W8 Y4 Y5 U11 - - T8 T12 AH5 AH6 AH4 AG5 AH3 AH2 AF4 AG6 AF5 AE4 T13 T11 AE7 AF6 - - "
        "AF9 AE8 AD10 AE9 AD11 AF10 AD12 AE11 AF11 AE12",
        "Y15 AG28 AA15 AH27 AG26 AH24 AF23 AE22 AF21 AG20 - - AG19 AF20 AC23 AG18 AH26 AA19 AG24 AF25 AH23 AG23 AE19 "
        "AF18 AD19 AE20 AE24 AD20 - - AF22 AH22 AH19 AH21 AG21 AH18 AD23 AE23 AA18 AC22"};
    for (int h = 0; h < 2; ++h) {
        std::string name = platform::Format("GPIO_%d", h);
        TConnector* g = new TConnector(name, "GPIO connect to GPIO Default", CONNECTOR_GPIO40);
        g->SetMaster(1);
        g->SetMasterId(MASTER_CONN_GPIO_0 + h);
        g->SetDaughterType(CONNECTOR_GPIO40);
        std::vector<std::string> loc = Words(headers[h]);
        int k = 0;
        for (int pos = 1; pos <= GPIO_PIN_NUM; ++pos) {
            if (loc.at(size_t(pos - 1)) == "-") {
                g->AddPin(nullptr);
                continue;
            }
            TPin* pin = new TPin(platform::Format("%s[%d]", name.c_str(), k++), PIN_DIR_INOUT, IOSTD_3V3_LVTTL, pos, 0);
            pin->SetLocation(loc.at(size_t(pos - 1)));
            g->AddPin(pin);
        }
        b.AddConnector(g);
    }
    return board;
}

// An older board with a numeric speed grade and clocks in nanoseconds, two
// HSMC ports with one card under two prefixes, an HSMC card on a KVIR
// connector, and both kinds of memory module.
inline std::unique_ptr<TMainBoard> HsmcBoard() {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    Locations loc;
    b.m_BoardId = MAINBOARD_MORVATH;
    b.m_Family = "Stratix III";
    b.m_Device = "EP3SL150F1152C2";
    b.m_PinCount = 1152;
    b.m_Package = "FBGA";
    b.m_SpeedGrade = 2;

    TConnector* c = Group(b, "CLOCK");
    c->AddPin(ClockPin("OSC_50", loc.Next(), "", 20));
    c->AddPin(ClockPin("OSC_125", loc.Next(), "125.0 MHz", 8));
    TPin* off = ClockPin("OSC_UNUSED", loc.Next(), "", 10);
    off->SetDirection(PIN_DIR_NONE);  // not ticked: no port, no clock
    c->AddPin(off);
    c->AddPin(Pin("CLK_OUT", loc.Next(), PIN_DIR_OUTPUT, IOSTD_2V5));

    c = Group(b, "LED");
    for (int k = 0; k < 8; ++k) c->AddPin(Pin(platform::Format("LED[%d]", 7 - k), loc.Next(), PIN_DIR_OUTPUT));
    c = Group(b, "BUTTON");
    c->AddPin(Pin("CPU_RESET_n", loc.Next(), PIN_DIR_INPUT, IOSTD_2V5));
    AddBus(c, "BUTTON", 0, 3, "", PIN_DIR_INPUT, IOSTD_2V5);

    Master(b, "HSMC_A", "HSMC connect to HSMC Default", CONNECTOR_HSMC, CONNECTOR_HSMC, MASTER_CONN_HSMC_A, 160,
           HsmcCard(), "HSMA_", loc);
    Master(b, "HSMC_B", "HSMC connect to HSMC Default", CONNECTOR_HSMC, CONNECTOR_HSMC, MASTER_CONN_HSMC_B, 160,
           HsmcCard(), "HSMB_", loc);
    KvirWithHsmcCard(b, "KVIR", MASTER_CONN_KVIR_1, "KV_", loc);
    Master(b, "DDR2", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, 200,
           SodimmCard(false), "", loc);
    Master(b, "DDR3", "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM, 204,
           SodimmCard(true), "", loc);
    return board;
}

// Abrisk with every peripheral whose timing blocks depend on the record, and
// an 80-pin card on both GPIO headers.
inline std::unique_ptr<TMainBoard> AbriskBoard() {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    Locations loc;
    b.m_BoardId = MAINBOARD_ABRISK;
    b.m_Family = "Cyclone V";
    b.m_Device = "5CSEMA5F31C6";
    b.m_PinCount = 896;
    b.m_Package = "FBGA";
    b.m_SpeedGradeText = "6";
    b.m_AbriskConfig.BoardId = MAINBOARD_ABRISK;
    b.m_AbriskConfig.bVGA = 1;
    b.m_AbriskConfig.bSDRAM = 1;
    b.m_AbriskConfig.bAudio = 1;
    b.m_AbriskConfig.bVideoIn = 1;

    TConnector* c = Group(b, "CLOCK");
    c->AddPin(ClockPin("CLOCK_50", loc.Next(), "50.0 MHz"));
    c->AddPin(ClockPin("CLOCK2_50", loc.Next(), "50.0 MHz"));

    c = Group(b, "SDRAM");
    AddBus(c, "DRAM_ADDR", 0, 12, "", PIN_DIR_OUTPUT);
    for (int i = 0; i < c->PinCount(); ++i) c->GetPin(i)->SetLocation(loc.Next());
    for (const char* n : {"DRAM_BA[0]", "DRAM_BA[1]", "DRAM_CAS_N", "DRAM_CKE", "DRAM_CLK", "DRAM_CS_N", "DRAM_LDQM",
                          "DRAM_RAS_N", "DRAM_UDQM", "DRAM_WE_N"})
        c->AddPin(Pin(n, loc.Next(), PIN_DIR_OUTPUT));
    for (int k = 0; k < 16; ++k) c->AddPin(Pin(platform::Format("DRAM_DQ[%d]", k), loc.Next(), PIN_DIR_INOUT));

    c = Group(b, "Audio");
    c->AddPin(Pin("AUD_ADCDAT", loc.Next(), PIN_DIR_INPUT));
    for (const char* n : {"AUD_ADCLRCK", "AUD_BCLK", "AUD_DACLRCK"}) c->AddPin(Pin(n, loc.Next(), PIN_DIR_INOUT));
    c->AddPin(Pin("AUD_DACDAT", loc.Next(), PIN_DIR_OUTPUT));
    c->AddPin(Pin("AUD_XCK", loc.Next(), PIN_DIR_OUTPUT));

    c = Group(b, "Video-In");
    c->AddPin(Pin("TD_CLK27", loc.Next(), PIN_DIR_INPUT));
    for (int k = 0; k < 8; ++k) c->AddPin(Pin(platform::Format("TD_DATA[%d]", k), loc.Next(), PIN_DIR_INPUT));
    c->AddPin(Pin("TD_HS", loc.Next(), PIN_DIR_INPUT));
    c->AddPin(Pin("TD_RESET_N", loc.Next(), PIN_DIR_OUTPUT));
    c->AddPin(Pin("TD_VS", loc.Next(), PIN_DIR_INPUT));

    c = Group(b, "VGA");
    for (const char* bus : {"VGA_R", "VGA_G", "VGA_B"})
        for (int k = 0; k < 8; ++k) c->AddPin(Pin(platform::Format("%s[%d]", bus, k), loc.Next(), PIN_DIR_OUTPUT));
    for (const char* n : {"VGA_BLANK_N", "VGA_CLK", "VGA_HS", "VGA_SYNC_N", "VGA_VS"})
        c->AddPin(Pin(n, loc.Next(), PIN_DIR_OUTPUT));

    Master(b, "GPIO_0_1", "GPIO connect to QOR - High Speed ADC/DAC", CONNECTOR_GPIO80, CONNECTOR_GPIO80,
           MASTER_CONN_GPIO_0_1, 80, Gpio80Card(), "QOR_", loc);
    return board;
}

// Ulvaran with both clock chips set and the Si570 in use, and an FMC card.
// The ports carry the names the clock-chip instances connect.
inline std::unique_ptr<TMainBoard> UlvaranBoard() {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    Locations loc;
    b.m_BoardId = MAINBOARD_ULVARAN;
    b.m_Family = "Stratix V";
    b.m_Device = "5SGXEA7K2F40C2";
    b.m_PinCount = 1517;
    b.m_Package = "FBGA";
    b.m_SpeedGradeText = "2_H2";
    b.m_UlvaranConfig.BoardId = MAINBOARD_ULVARAN;
    b.m_UlvaranConfig.nSi570Index = 3;
    b.m_UlvaranConfig.nCdcm61004Index = 5;
    b.m_UlvaranConfig.nCdcm61001Index = 0;

    TConnector* c = Group(b, "CLOCK");
    c->AddPin(ClockPin("OSC_50_B3B", loc.Next(), "50.0 MHz"));
    c->AddPin(ClockPin("SFP1G_REFCLK_p", loc.Next(), "", 8));
    c = Group(b, "Clock Chips");
    c->AddPin(Pin("CPU_RESET_n", loc.Next(), PIN_DIR_INPUT, IOSTD_2V5));
    c->AddPin(Pin("PLL_SCL", loc.Next(), PIN_DIR_OUTPUT, IOSTD_2V5));
    c->AddPin(Pin("PLL_SDA", loc.Next(), PIN_DIR_INOUT, IOSTD_2V5));
    c->AddPin(Pin("CLOCK_SCL", loc.Next(), PIN_DIR_OUTPUT, IOSTD_2V5));
    c->AddPin(Pin("CLOCK_SDA", loc.Next(), PIN_DIR_INOUT, IOSTD_2V5));
    Master(b, "FMC", "FMC connect to FMC HPC - VITA Standard", CONNECTOR_FMC_HPC, CONNECTOR_FMC_HPC,
           MASTER_CONN_FMC_A, FMC_HPC_PIN_NUM, FmcCard(), "FMC_", loc);
    return board;
}

// Vessamor with the CDCM61004 and the Si570 in use, and a DDR3 module.
inline std::unique_ptr<TMainBoard> VessamorBoard() {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    Locations loc;
    b.m_BoardId = MAINBOARD_VESSAMOR;
    b.m_Family = "Stratix V";
    b.m_Device = "5SGXEA7N2F45C2";
    b.m_PinCount = 1932;
    b.m_Package = "FBGA";
    b.m_SpeedGradeText = "2_H2";
    b.m_VessamorConfig.BoardId = MAINBOARD_VESSAMOR;
    b.m_VessamorConfig.nSi570Index = 6;
    b.m_VessamorConfig.nCdcm61004Index = 10;

    TConnector* c = Group(b, "CLOCK");
    c->AddPin(ClockPin("OSC_50_B3B", loc.Next(), "50.0 MHz"));
    c = Group(b, "Clock Chips");
    c->AddPin(Pin("CPU_RESET_n", loc.Next(), PIN_DIR_INPUT, IOSTD_2V5));
    c->AddPin(Pin("CLOCK_SCL", loc.Next(), PIN_DIR_OUTPUT, IOSTD_2V5));
    c->AddPin(Pin("CLOCK_SDA", loc.Next(), PIN_DIR_INOUT, IOSTD_2V5));
    c->AddPin(Pin("CLK_CE", loc.Next(), PIN_DIR_OUTPUT, IOSTD_2V5));
    AddBus(c, "CLK_OD", 0, 2, "", PIN_DIR_OUTPUT, IOSTD_2V5);
    AddBus(c, "CLK_OS", 0, 1, "", PIN_DIR_OUTPUT, IOSTD_2V5);
    AddBus(c, "CLK_PR", 0, 1, "", PIN_DIR_OUTPUT, IOSTD_2V5);
    for (int i = 1; i < c->PinCount(); ++i)
        if (c->GetPin(i)->Location().empty()) c->GetPin(i)->SetLocation(loc.Next());
    c->AddPin(Pin("CLK_RST_n", loc.Next(), PIN_DIR_OUTPUT, IOSTD_2V5));
    Master(b, "DDR3", "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM_A, 204,
           SodimmCard(true), "", loc);
    return board;
}

// ---------------------------------------------------------------------------
// Real card tables merged into master connectors of placeholders, the way a
// board form attaches them: every kind of connector, prefixes on most.

// A master connector as a pin-table function makes it: one placeholder per
// position (empty name, a location, the card decides direction and standard),
// with the positions that carry no FPGA pin left empty.
inline TConnector* PlaceholderMaster(TMainBoard& board, const std::string& name, const std::string& description,
                                     u8 type, int masterId, int slots, Locations& locations) {
    TConnector* c = new TConnector(name, description, type);
    c->SetMaster(1);
    c->SetMasterId(masterId);
    for (int pos = 1; pos <= slots; ++pos) {
        if (pos % 10 == 0)
            c->AddPin(nullptr);
        else
            c->AddPin(Pin("", locations.Next(), PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED));
    }
    board.AddConnector(c);
    return c;
}

// Loads a card (or, with a negative id, memory module -id) and merges it;
// false when the card is refused.
inline bool Attach(TMainBoard& board, TConnector* master, int cardId, int port, const char* prefix,
                   const char* customName = nullptr) {
    TDaughterBoard card;
    if (cardId == -int(DAUGHTER_DDR2_SODIMM))
        card.LoadDdr2Sodimm(true, IOSTD_1V8, IOSTD_1V8);
    else if (cardId == -int(DAUGHTER_DDR3_SODIMM))
        card.LoadDdr3Sodimm(true, IOSTD_1V5, IOSTD_1V5);
    else
        card.LoadCard(cardId, board.GetBoardId(), port, IOSTD_3V3_LVTTL, customName);
    return card.UpdateMasterConnector(master, prefix);
}

// One expansion connector of a board made by BoardWithCards: a master of
// placeholders with its type's full position count, and the card (or, with
// a negative id, the memory module) attached to it with the prefix.
struct CardSlot {
    const char* Name;
    u8 Type;
    int MasterId;
    int CardId;
    int Port;
    const char* Prefix;
    const char* Custom = nullptr;
    // A named board pin the master holds after the positions, as a memory
    // socket holds its reference clock (input, LVDS, at this location).
    const char* AfterName = nullptr;
    const char* AfterLocation = nullptr;
};

// A board of the given identity with a 50 MHz clock input and the cards
// attached the way a board form attaches them; null when a card is refused.
inline std::unique_ptr<TMainBoard> BoardWithCards(u8 boardId, const char* family, const char* device,
                                                  const std::vector<CardSlot>& cards) {
    auto board = std::make_unique<TMainBoard>();
    TMainBoard& b = *board;
    Locations loc;
    b.m_BoardId = boardId;
    b.m_Family = family;
    b.m_Device = device;
    b.m_PinCount = 1152;
    b.m_Package = "FBGA";
    b.m_SpeedGrade = 2;
    Group(b, "CLOCK")->AddPin(ClockPin("OSC_50", loc.Next(), "50.0 MHz", 20));

    const int slots[] = {0, HSMC_PIN_NUM, KVIR_PIN_NUM, GPIO_PIN_NUM, 2 * GPIO_PIN_NUM, DDR2_SODIMM_PIN_NUM,
                         DDR3_SODIMM_PIN_NUM, FMC_HPC_PIN_NUM};
    for (const CardSlot& c : cards) {
        int id = c.CardId < 0 ? -c.CardId : c.CardId;
        std::string description = platform::Format("%s connect to %s", TConnector::TypeName(c.Type).c_str(),
                                                   TDaughterBoard::BoardName(id).c_str());
        TConnector* master = PlaceholderMaster(b, c.Name, description, c.Type, c.MasterId, slots[c.Type], loc);
        if (c.AfterName) master->AddPin(Pin(c.AfterName, c.AfterLocation, PIN_DIR_INPUT, IOSTD_LVDS));
        if (!Attach(b, master, c.CardId, c.Port, c.Prefix, c.Custom)) return nullptr;
    }
    return board;
}

}  // namespace sample
