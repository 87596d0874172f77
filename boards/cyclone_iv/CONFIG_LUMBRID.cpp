#include "boards/cyclone_iv/CONFIG_LUMBRID.h"

#include <iterator>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Short aliases keep each row on one line; a row's third field is its direction and its fourth is
// its standard.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;
constexpr u8 V25 = IOSTD_2V5;
// Stand-ins in the rows for the standards of the two switchable banks; each
// group is given the banks' real standards before it joins the board.
constexpr u8 GPIO_BANK = 0xF0;
// Neither value may equal a real standard, because BankGroup rewrites any pin whose standard
// matches one of them.
constexpr u8 HSMC_BANK = 0xF1;

// CLOCK3_50 is wired to the GPIO bank, so its standard follows that bank; the other two clocks
// stay LVTTL.
const TPinRow kClock[] = {
    {"CLOCK_50", "Y2", IN, LVTTL, 20},
    {"CLOCK2_50", "AG14", IN, LVTTL, 20},
    {"CLOCK3_50", "AG15", IN, GPIO_BANK, 20},
};
const TPinRow kSma[] = {
    {"SMA_CLKIN", "AH14", IN, LVTTL},
    {"SMA_CLKOUT", "AE23", OUT, GPIO_BANK},
};
// A row's locations map, in order, onto the indexes of its name's range. For example, LEDR[0..17]
// has 18 locations, with LEDR[0] on G19 and LEDR[17] on H15.
const TPinRow kLed[] = {
    {"LEDR[0..17]", "G19 F19 E19 F21 F18 E18 J19 H19 J17 G17 J15 H16 J16 H17 F15 G15 G16 H15", OUT, V25},
    {"LEDG[0..8]", "E21 E22 E25 E24 H21 G20 G22 G21 F17", OUT, V25},
};
const TPinRow kKey[] = {
    {"KEY[0..3]", "M23 M21 N21 R24", IN, HSMC_BANK},
};
const TPinRow kExIo[] = {
    {"EX_IO[0..6]", "J10 J14 H13 H14 F14 E10 D9", IO, LVTTL},
};
const TPinRow kSwitch[] = {
    {"SW[0..17]", "AB28 AC28 AC27 AD27 AB27 AC26 AD26 AB26 AC25 AB25 AC24 AB24 AB23 AA24 AA23 AA22 Y24 Y23", IN,
     HSMC_BANK},
};
// One display's segments can span banks. HEX0 segments 0 to 2 are fixed 2.5-V pins while 3 to 6
// follow the HSMC bank, and HEX7 ends with a single LVTTL segment.
const TPinRow kSeg7[] = {
    {"HEX0[0..2]", "G18 F22 E17", OUT, V25},
    {"HEX0[3..6]", "L26 L25 J22 H22", OUT, HSMC_BANK},
    {"HEX1[0..6]", "M24 Y22 W21 W22 W25 U23 U24", OUT, HSMC_BANK},
    {"HEX2[0..6]", "AA25 AA26 Y25 W26 Y26 W27 W28", OUT, HSMC_BANK},
    {"HEX3[0..1]", "V21 U21", OUT, HSMC_BANK},
    {"HEX3[2..6]", "AB20 AA21 AD24 AF23 Y19", OUT, GPIO_BANK},
    {"HEX4[0..6]", "AB19 AA19 AG21 AH21 AE19 AF19 AE18", OUT, GPIO_BANK},
    {"HEX5[0..6]", "AD18 AC18 AB18 AH19 AG19 AF18 AH18", OUT, GPIO_BANK},
    {"HEX6[0..6]", "AA17 AB16 AA16 AB17 AB15 AA15 AC17", OUT, GPIO_BANK},
    {"HEX7[0..5]", "AD17 AE17 AG17 AH17 AF17 AG18", OUT, GPIO_BANK},
    {"HEX7[6]", "AA14", OUT, LVTTL},
};
// Rows with no location list pair each pin with its location inside the first field, separated by
// commas, such as LCD_BLON on L6. These rows, like the rest below, omit the standard field.
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "L3 L1 L2 K7 K1 K2 M3 M5", IO},
    {"LCD_BLON L6, LCD_RW M1, LCD_EN L4, LCD_RS M2, LCD_ON L5", nullptr, OUT},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "G9", OUT},
    {"UART_RXD", "G12", IN},
    {"UART_RTS", "G14", OUT},
    {"UART_CTS", "J13", IN},
};
const TPinRow kPs2[] = {
    {"PS2_CLK G6, PS2_DAT H5, PS2_CLK2 G5, PS2_DAT2 F5", nullptr, IO},
};
const TPinRow kSdCard[] = {
    {"SD_CMD", "AD14", IO},
    {"SD_CLK", "AE13", OUT},
    {"SD_WP_N", "AF14", IN},
    {"SD_DAT[0..3]", "AE14 AF13 AB14 AC14", IO},
};
const TPinRow kVga[] = {
    {"VGA_HS G13, VGA_VS C13, VGA_SYNC_N C10, VGA_CLK A12, VGA_BLANK_N F11", nullptr, OUT},
    {"VGA_R[0..7]", "E12 E11 D10 F12 G10 J12 H8 H10", OUT},
    {"VGA_G[0..7]", "G8 G11 F8 H12 C8 B8 F10 C9", OUT},
    {"VGA_B[0..7]", "B10 A10 C11 B11 A11 C12 D11 D12", OUT},
};
const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "C2", IO},
    {"AUD_ADCDAT", "D2", IN},
    {"AUD_DACLRCK", "E3", IO},
    {"AUD_DACDAT", "D1", OUT},
    {"AUD_XCK", "E1", OUT},
    {"AUD_BCLK", "F2", IO},
};
const TPinRow kEeprom[] = {
    {"EEP_I2C_SCLK", "D14", OUT},
    {"EEP_I2C_SDAT", "E14", IO},
};
const TPinRow kSharedI2c[] = {
    {"I2C_SCLK", "B7", OUT},
    {"I2C_SDAT", "A8", IO},
};
// The first Ethernet group built begins with the clock both PHYs share.
const TPinRow kEthernetClock[] = {
    {"ENETCLK_25", "A14", IN},
};
// Per port: the data pins alternate TX and RX, then the single pins.
const TPinRow kEthernet0[] = {
    {"ENET0_TX_DATA[0]", "C18", OUT, V25}, {"ENET0_RX_DATA[0]", "C16", IN, V25},
    {"ENET0_TX_DATA[1]", "D19", OUT, V25}, {"ENET0_RX_DATA[1]", "D16", IN, V25},
    {"ENET0_TX_DATA[2]", "A19", OUT, V25}, {"ENET0_RX_DATA[2]", "D17", IN, V25},
    {"ENET0_TX_DATA[3]", "B19", OUT, V25}, {"ENET0_RX_DATA[3]", "C15", IN, V25},
    {"ENET0_GTX_CLK A17, ENET0_TX_EN A18, ENET0_TX_ER B18", nullptr, OUT, V25},
    {"ENET0_INT_N", "A21", IN, V25},
    {"ENET0_RST_N", "C19", OUT, V25},
    {"ENET0_RX_DV C17, ENET0_RX_ER D18, ENET0_RX_CRS D15, ENET0_RX_COL E15, ENET0_RX_CLK A15, ENET0_TX_CLK B17",
     nullptr, IN, V25},
    {"ENET0_MDC", "C20", OUT, V25},
    {"ENET0_MDIO", "B21", IO, V25},
    {"ENET0_LINK100", "C14", IN, LVTTL},
};
// Matches kEthernet0 row for row for the second port, including the LVTTL link pin at the end.
const TPinRow kEthernet1[] = {
    {"ENET1_TX_DATA[0]", "C25", OUT, V25}, {"ENET1_RX_DATA[0]", "B23", IN, V25},
    {"ENET1_TX_DATA[1]", "A26", OUT, V25}, {"ENET1_RX_DATA[1]", "C21", IN, V25},
    {"ENET1_TX_DATA[2]", "B26", OUT, V25}, {"ENET1_RX_DATA[2]", "A23", IN, V25},
    {"ENET1_TX_DATA[3]", "C26", OUT, V25}, {"ENET1_RX_DATA[3]", "D21", IN, V25},
    {"ENET1_GTX_CLK C23, ENET1_TX_EN B25, ENET1_TX_ER A25", nullptr, OUT, V25},
    {"ENET1_INT_N", "D24", IN, V25},
    {"ENET1_RST_N", "D22", OUT, V25},
    {"ENET1_RX_DV A22, ENET1_RX_ER C24, ENET1_RX_CRS D20, ENET1_RX_COL B22, ENET1_RX_CLK B15, ENET1_TX_CLK C22",
     nullptr, IN, V25},
    {"ENET1_MDC", "D23", OUT, V25},
    {"ENET1_MDIO", "D25", IO, V25},
    {"ENET1_LINK100", "D13", IN, LVTTL},
};
const TPinRow kTvDecoder[] = {
    {"TD_HS E5, TD_VS E4, TD_CLK27 B14", nullptr, IN},
    {"TD_RESET_N", "G7", OUT},
    {"TD_DATA[0..7]", "E8 A7 D8 C7 D7 D6 E7 F7", IN},
};
const TPinRow kUsb[] = {
    {"OTG_DATA[0..15]", "J6 K4 J5 K3 J4 J3 J7 H6 H3 H4 G1 G2 G3 F1 F3 G4", IO},
    {"OTG_ADDR[0] H7, OTG_ADDR[1] C3", nullptr, OUT},
    {"OTG_INT", "D5", IN},
    {"OTG_RST_N C5, OTG_CS_N A3, OTG_RD_N B3, OTG_WE_N A4", nullptr, OUT},
};
const TPinRow kIr[] = {
    {"IRDA_RXD", "Y15", IN},
};
const TPinRow kSdram[] = {
    {"DRAM_BA[0] U7, DRAM_BA[1] R4, DRAM_DQM[0] U2, DRAM_DQM[1] W4, DRAM_DQM[2] K8, DRAM_DQM[3] N8, "
     "DRAM_RAS_N U6, DRAM_CAS_N V7, DRAM_CKE AA6, DRAM_CLK AE5, DRAM_WE_N V6, DRAM_CS_N T4",
     nullptr, OUT},
    {"DRAM_DQ[0..31]",
     "W3 W2 V4 W1 V3 V2 V1 U3 Y3 Y4 AB1 AA3 AB2 AC1 AB3 AC2 M8 L8 P2 N3 N4 M4 M7 L7 U5 R7 R1 R2 R3 T3 U4 U1", IO},
    {"DRAM_ADDR[0..12]", "R6 V8 U8 P1 V5 W8 W7 AA7 Y5 Y6 R5 AA5 Y7", OUT},
};
const TPinRow kSram[] = {
    {"SRAM_ADDR[0..19]", "AB7 AD7 AE7 AC7 AB6 AE6 AB5 AC5 AF5 T7 AF2 AD3 AB4 AC3 AA4 AB11 AC11 AB9 AB8 T8", OUT},
    {"SRAM_DQ[0..15]", "AH3 AF4 AG4 AH4 AF6 AG6 AH6 AF7 AD1 AD2 AE2 AE1 AE3 AE4 AF3 AG3", IO},
    {"SRAM_UB_N AC4, SRAM_LB_N AD4, SRAM_CE_N AF8, SRAM_OE_N AD5, SRAM_WE_N AE8", nullptr, OUT},
};
const TPinRow kFlash[] = {
    {"FL_ADDR[0..22]",
     "AG12 AH7 Y13 Y14 Y12 AA13 AA12 AB13 AB12 AB10 AE9 AF9 AA10 AD8 AC8 Y10 AA8 AH12 AC12 AD12 AE10 AD10 AD11", OUT},
    {"FL_DQ[0..7]", "AH8 AF10 AG10 AH10 AF11 AG11 AH11 AF12", IO},
    {"FL_CE_N AG7, FL_OE_N AG8, FL_RST_N AE11", nullptr, OUT},
    {"FL_RY", "Y1", IN},
    {"FL_WE_N AC10, FL_WP_N AE12", nullptr, OUT},
};

// The header positions the FPGA reaches are 1 to 10, 13 to 28 and 31 to 40, which is 36 locations
// in all; positions 11, 12, 29 and 30 carry no FPGA pin. Each run's location count equals its
// span, for example 16 for the run 13 to 28.
const TSlotRun kGpioSlots[] = {
    {1, 10, "AB22 AC15 AB21 Y17 AC21 Y16 AD21 AE16 AD15 AE15"},
    {13, 28, "AC19 AF16 AD19 AF15 AF24 AE21 AF25 AC22 AE22 AF21 AF22 AD22 AG25 AD25 AH25 AE25"},
    {31, 40, "AG22 AE24 AH22 AF26 AE20 AG23 AF20 AH26 AH23 AG26"},
};
// Positions 1 to 38 carry no FPGA pin; from 45 on, each run of four is
// followed by two positions without one.
const TSlotRun kHsmcSlots[] = {
    {39, 44, "AD28 AH15 AE26 AE28 AE27 AF27"},
    {47, 50, "D27 F24 D28 F25"},    {53, 56, "E27 D26 E28 C27"},    {59, 62, "F27 F26 F28 E26"},
    {65, 68, "G27 G25 G28 G26"},    {71, 74, "K27 H25 K28 H26"},    {77, 80, "M27 K25 M28 K26"},
    {83, 86, "K21 L23 K22 L24"},    {89, 92, "H23 M25 H24 M26"},    {95, 98, "G23 J27 G24 J28"},
    {101, 104, "J23 R25 J24 R26"},  {107, 110, "P27 T25 P28 T26"},  {113, 116, "J25 U25 J26 U26"},
    {119, 122, "L27 L21 L28 L22"},  {125, 128, "V25 N25 V26 N26"},  {131, 134, "R27 P25 R28 P26"},
    {137, 140, "U27 P21 U28 R21"},  {143, 146, "V27 R22 V28 R23"},  {149, 152, "U22 T21 V22 T22"},
    {155, 158, "V23 Y27 V24 Y28"},
};
// HSMC position 40 is an input of the HSMC bank whatever card is merged.
constexpr int HSMC_BANK_INPUT_POSITION = 40;

// A group of the rows, with the banks' standards in place of the stand-ins.
template <size_t N>
TConnector* BankGroup(const std::string& name, const TPinRow (&rows)[N], u8 gpioStandard, u8 hsmcStandard) {
    TConnector* group = NewPinGroup(name, rows);
    for (int i = 0; i < group->PinCount(); ++i) {
        TPin* pin = group->GetPin(i);
        if (pin->IoStandard() == GPIO_BANK) pin->SetIoStandard(gpioStandard);
        if (pin->IoStandard() == HSMC_BANK) pin->SetIoStandard(hsmcStandard);
    }
    return group;
}

// An id the catalogue does not know yields an empty name, so the connector's title then ends right
// after "connect to".
std::string CardName(u8 card) { return TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : ""; }

}  // namespace

bool CONFIG_LUMBRID(TMainBoard* board, const LUMBRID_CONFIG& Config) {
    // The board id is written before the record is checked, so a rejected record still leaves it
    // set while adding no connectors.
    board->m_BoardId = MAINBOARD_LUMBRID;
    // The size check rejects records of another layout. The voltage checks keep both indexes into
    // LUMBRID_BANK_STANDARD in range.
    if (Config.BoardId != MAINBOARD_LUMBRID || Config.Size != static_cast<i32>(sizeof(LUMBRID_CONFIG)) ||
        !IsLumbridVoltage(Config.nGpioVoltage) || !IsLumbridVoltage(Config.nHSMCVoltage))
        return false;

    // Existing connectors are dropped only after every check has passed, so a rejected record
    // leaves them in place.
    board->ClearConnectors();
    board->m_Family = "Cyclone IV E";
    board->m_Device = "EP4CE115F29C7";
    board->m_PinCount = 780;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 7;

    // A bank's pins follow its voltage once it departs from the default or
    // carries a card; otherwise they are written as 3.3-V LVTTL.
    const bool gpioSwitch = Config.nGpioVoltage != LUMBRID_VOLTAGE_3V3 || Config.nGpioDaughterId != 0;
    const bool hsmcSwitch = Config.nHSMCVoltage != LUMBRID_VOLTAGE_2V5 || Config.nHSMCDaughterId != 0;
    // For example, a GPIO voltage left at 3.3 V with no card gives gpio = LVTTL. Any other voltage
    // index, or a card on the header, picks that index's entry in LUMBRID_BANK_STANDARD.
    const u8 gpio = gpioSwitch ? LUMBRID_BANK_STANDARD[Config.nGpioVoltage] : static_cast<u8>(IOSTD_3V3_LVTTL);
    const u8 hsmc = hsmcSwitch ? LUMBRID_BANK_STANDARD[Config.nHSMCVoltage] : static_cast<u8>(IOSTD_3V3_LVTTL);
    auto add = [&](bool flag, const char* name, const auto& rows) {
        if (flag) board->AddConnector(BankGroup(name, rows, gpio, hsmc));
    };

    // The order of these calls sets the order of the groups on the board.
    add(Config.bOSC, "CLOCK", kClock);
    add(Config.bSma, "Sma", kSma);
    add(Config.bLED, "LED", kLed);
    add(Config.bButton, "KEY", kKey);
    add(Config.bEJTAG, "EX_IO", kExIo);
    add(Config.bSwitch, "SW", kSwitch);
    add(Config.bSeg7, "SEG7", kSeg7);
    add(Config.bLCD, "LCD", kLcd);
    add(Config.bRS232, "RS232", kRs232);
    add(Config.bPS2, "PS2 for Keyboard and Mouse", kPs2);
    add(Config.bSDCARD, "SDCARD", kSdCard);
    add(Config.bVGA, "VGA", kVga);
    add(Config.bAudio, "Audio", kAudio);
    add(Config.bEEPROM, "I2C for EEPROM", kEeprom);

    // The audio codec, the TV decoder and the HSMC card's management bus share
    // one I2C pair; the group is named after those that use it.
    if (Config.bAudio || Config.bTvDecode || Config.nHSMCDaughterId != 0) {
        std::string name = "I2C for ";
        if (Config.bAudio) name += "Audio ";
        if (Config.bTvDecode) name += "Tv-Decoder ";
        if (Config.nHSMCDaughterId != 0) name += "HSMC ";
        board->AddConnector(NewPinGroup(name, kSharedI2c));
    }

    // Flags are folded to bool so the loop can test both ports alike.
    const bool ethernet[2] = {Config.bEthernet0 != 0, Config.bEthernet1 != 0};
    const TPinRow* const ports[2] = {kEthernet0, kEthernet1};
    // The row counts travel beside the pointers, because indexing the pointer array loses the
    // array sizes that std::size needs.
    const size_t portRows[2] = {std::size(kEthernet0), std::size(kEthernet1)};
    bool clockPlaced = false;
    for (int p = 0; p < 2; ++p) {
        if (!ethernet[p]) continue;
        TConnector* group = new TConnector(platform::Format("Ethernet %d", p), "", CONNECTOR_NONE);
        // ENETCLK_25 goes only into the first ticked port's group. With port 0 off and port 1 on,
        // "Ethernet 1" begins with it; with both on, only "Ethernet 0" does.
        if (!clockPlaced) AddPinRows(group, kEthernetClock);
        clockPlaced = true;
        AddPinRows(group, ports[p], portRows[p]);
        board->AddConnector(group);
    }

    add(Config.bTvDecode, "TV Decoder", kTvDecoder);
    add(Config.bUSB, "USB 2.0 OTG (Cypress CY7C67200)", kUsb);
    add(Config.bIR, "IR Receiver", kIr);
    add(Config.bSDRAM, "SDRAM", kSdram);
    add(Config.bSRAM, "SRAM", kSram);
    add(Config.bFlash, "Flash", kFlash);

    // The GPIO master is always built from kGpioSlots; the card id only supplies the title.
    if (Config.nGpioDaughterId != 0)
        board->AddConnector(NewMasterConnector(
            "GPIO", platform::Format("GPIO connect to %s", CardName(Config.nGpioDaughterId).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpioSlots));
    if (Config.nHSMCDaughterId != 0) {
        TConnector* master = NewMasterConnector(
            "HSMC", platform::Format("HSMC connect to %s", CardName(Config.nHSMCDaughterId).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmcSlots);
        // Position 40 lies in the run 39 to 44, whose second location is AH15. Once the connector
        // is built, that one pin is set to input with the HSMC bank's standard.
        TPin* input = PinAtPosition(master, HSMC_BANK_INPUT_POSITION);
        input->SetDirection(PIN_DIR_INPUT);
        input->SetIoStandard(hsmc);
        board->AddConnector(master);
    }
    return true;
}
