/*
 * Builds the Wendrip board's model from its settings record. Peripheral pins are rows of signal,
 * FPGA pin and direction, some also giving an I/O standard and a bank. The GPIO header and the
 * HSMC connector are runs of consecutive positions that become master connectors. CONFIG_WENDRIP
 * keeps a copy of the record on the board, checks it, writes the Cyclone IV GX identity, and adds
 * a group per ticked peripheral in a fixed order. Some groups depend on more than one tick (the
 * shared Flash/SSRAM bus and PCIe), and the fan control group is added on every accepted record.
 */
#include "boards/cyclone_iv/CONFIG_WENDRIP.h"

#include <cstring>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
// LVTTL and V25 name the two standards that many rows set explicitly; rows that give no standard
// take the row type's default.
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;
constexpr u8 V25 = IOSTD_2V5;

// Only these clock rows fill in the last field, a bank name; the field before it is left null.
const TPinRow kClock[] = {
    {"CLOCK_50", "AJ16", IN, LVTTL, 20, nullptr, "BANK 4"},
    {"CLOCK2_50", "A15", IN, LVTTL, 20, nullptr, "BANK 7"},
    {"CLOCK3_50", "V11", IN, V25, 20, nullptr, "BANK 3A"},
};
const TPinRow kSma[] = {
    {"SMA_CLKIN", "AK16", IN},
    {"SMA_CLKOUT", "AF25", OUT},
};
// Both LED rows are outputs at 2.5 V: 18 red and 9 green, each index paired with one pin in order.
const TPinRow kLed[] = {
    {"LEDR[0..17]", "T23 T24 V27 W25 T21 T26 R25 T27 P25 R24 P21 N24 N21 M25 K24 L25 M21 M22", OUT, V25},
    {"LEDG[0..8]", "AA25 AB25 F27 F26 W26 Y22 Y25 AA22 J25", OUT, V25},
};
const TPinRow kKey[] = {
    {"KEY[0..3]", "AA26 AE25 AF30 AE26", IN, V25},
};
const TPinRow kSwitch[] = {
    {"SW[0..17]", "V28 U30 V21 C2 AB30 U21 T28 R30 P30 R29 R26 N26 M26 N25 J26 K25 C30 H25", IN, V25},
};
// Eight digits of seven segments each; every HEXn[0..6] row takes exactly seven pins.
const TPinRow kSeg7[] = {
    {"HEX0[0..6]", "E15 E12 G11 F11 F16 D16 F14", OUT, V25},
    {"HEX1[0..6]", "G14 B13 G13 F12 G12 J9 G10", OUT, V25},
    {"HEX2[0..6]", "G8 G7 F7 AG30 F6 F4 F10", OUT, V25},
    {"HEX3[0..6]", "D10 D7 E6 E4 E3 D5 D4", OUT, V25},
    {"HEX4[0..6]", "A14 A13 C7 C6 C5 C4 C3", OUT, V25},
    {"HEX5[0..6]", "D3 A10 A9 A7 A6 A11 B6", OUT, V25},
    {"HEX6[0..6]", "B9 B10 C8 C9 D8 D9 E9", OUT, V25},
    {"HEX7[0..6]", "E10 F8 F9 C10 C11 C12 D12", OUT, V25},
};
// Only LCD_ON is set to 2.5 V; the data and control pins keep the default standard.
const TPinRow kLcd[] = {
    {"LCD_DATA[0..7]", "AG4 AF3 AH3 AE5 AH2 AE3 AH4 AE4", IO},
    {"LCD_RW AJ3, LCD_EN AF4, LCD_RS AG3", nullptr, OUT},
    {"LCD_ON", "AF27", OUT, V25},
};
const TPinRow kRs232[] = {
    {"UART_TXD", "H24", OUT},
    {"UART_RXD", "B27", IN},
    {"UART_RTS", "A29", OUT},
    {"UART_CTS", "D26", IN},
};
const TPinRow kSdCard[] = {
    {"SD_CMD", "AF18", IO},
    {"SD_CLK", "AH25", OUT},
    {"SD_WP_N", "AJ27", IN},
    {"SD_DAT[0..3]", "AH27 AJ28 AD24 AE18", IO},
};
const TPinRow kVga[] = {
    {"VGA_HS B24, VGA_VS A24, VGA_SYNC_N AH20, VGA_CLK D27, VGA_BLANK_N F25", nullptr, OUT},
    {"VGA_R[0..7]", "A17 C18 B18 A18 E18 E19 B19 C19", OUT},
    {"VGA_G[0..7]", "D20 C20 A20 K19 A21 F21 A22 B22", OUT},
    {"VGA_B[0..7]", "E24 C24 B25 C23 F24 A23 G25 C22", OUT},
};
const TPinRow kEeprom[] = {
    {"EEP_I2C_SCLK", "AG27", OUT},
    {"EEP_I2C_SDAT", "AG25", IO},
};
// The data pins alternate TX and RX.
const TPinRow kEthernet[] = {
    {"ENET_TX_DATA[0]", "B12", OUT, V25}, {"ENET_RX_DATA[0]", "F15", IN, V25},
    {"ENET_TX_DATA[1]", "E7", OUT, V25},  {"ENET_RX_DATA[1]", "E13", IN, V25},
    {"ENET_TX_DATA[2]", "C13", OUT, V25}, {"ENET_RX_DATA[2]", "A5", IN, V25},
    {"ENET_TX_DATA[3]", "D15", OUT, V25}, {"ENET_RX_DATA[3]", "B7", IN, V25},
    {"ENET_GTX_CLK A12, ENET_TX_EN D14, ENET_TX_ER D13", nullptr, OUT, V25},
    {"ENET_INT_N", "E16", IN, V25},
    {"ENET_RST_N", "C14", OUT, V25},
    {"ENET_RX_DV A8, ENET_RX_ER D11, ENET_RX_COL G15, ENET_RX_CRS D6, ENET_RX_CLK L15, ENET_TX_CLK F13", nullptr,
     IN, V25},
    {"ENET_MDC", "C16", OUT, V25},
    {"ENET_MDIO", "C15", IO, V25},
    {"ENET_LINK100", "F5", IN, V25},
};
const TPinRow kTvDecoder[] = {
    {"TD_HS C28, TD_VS E22, TD_CLK27 B15", nullptr, IN},
    {"TD_RESET_N E25, I2C_SCLK C27", nullptr, OUT},
    {"I2C_SDAT", "G21", IO},
    {"TD_DATA[0..7]", "C17 D17 A16 B16 G18 G17 K18 K17", IN},
};
const TPinRow kIr[] = {
    {"IRDA_RXD", "AH28", IN},
};
// A 32-bit wide SDRAM, so DRAM_DQ takes 32 pins and the control row carries four DQM lines.
const TPinRow kSdram[] = {
    {"DRAM_BA[0] AH5, DRAM_BA[1] AG6, DRAM_DQM[0] AF10, DRAM_DQM[1] AB14, DRAM_DQM[2] AH15, DRAM_DQM[3] AH10, "
     "DRAM_RAS_N AK4, DRAM_CAS_N AJ4, DRAM_CKE AD6, DRAM_CLK AE6, DRAM_WE_N AK3, DRAM_CS_N AG5",
     nullptr, OUT},
    {"DRAM_DQ[0..31]",
     "AD10 AD9 AE9 AE8 AE7 AF7 AF6 AF9 AB13 AF13 AF12 AG9 AA13 AB11 AA12 AA15 AH11 AG11 AH12 AG12 AH13 AG13 AG14 "
     "AH14 AH9 AK8 AG10 AK7 AH7 AK6 AJ6 AK5",
     IO},
    {"DRAM_ADDR[0..12]", "AG7 AJ7 AG8 AH8 AE16 AF16 AE14 AE15 AE13 AE12 AH6 AE11 AE10", OUT},
};
// This group lists only SSRAM control pins; its address and data lines are in kSharedBus.
const TPinRow kSsram[] = {
    {"SSRAM0_CE_N AJ21, SSRAM1_CE_N AG23, SSRAM_ADSC_N AK25, SSRAM_ADSP_N AJ25, SSRAM_ADV_N AH26, "
     "SSRAM_BE[0] AF22, SSRAM_BE[1] AK22, SSRAM_BE[2] AJ22, SSRAM_BE[3] AF21, SSRAM_CLK AF24, SSRAM_GW_N AK23, "
     "SSRAM_OE_N AG24, SSRAM_WE_N AK24",
     nullptr, OUT},
};
// Flash control only; FL_RY is the one input. The address and data lines are in kSharedBus.
const TPinRow kFlash[] = {
    {"FL_CE_N AG19, FL_OE_N AJ19, FL_RESET_N AG18", nullptr, OUT},
    {"FL_RY", "AF19", IN},
    {"FL_WE_N AG17, FL_WP_N AK18", nullptr, OUT},
};
// FS_ADDR[0] has no pin: the bus begins at bit 1.
const TPinRow kSharedBus[] = {
    {"FS_ADDR[1..26]",
     "AB22 AH19 AK19 AJ18 AA18 AH18 AK17 Y20 AK21 AH21 AG21 AG22 AD22 AE24 AD23 AB21 AH17 AE17 AG20 AK20 AE19 AA16 "
     "AF15 AG15 Y17 AB16",
     OUT},
    {"FS_DQ[0..31]",
     "AK29 AE23 AH24 AH23 AA21 AE20 Y19 AA17 AB17 Y18 AA20 AE21 AH22 AJ24 AE22 AK28 AK9 AJ10 AK11 AK12 AJ13 AK15 "
     "AC16 AH16 AG16 AD16 AJ15 AK14 AK13 AJ12 AK10 AJ9",
     IO},
};
// PCIE_REFCLK_P uses HCSL and the other two use 2.5 V. These three rows are used for both the hard
// and the soft IP.
const TPinRow kPcie[] = {
    {"PCIE_REFCLK_P", "V15", IN, IOSTD_HCSL},
    {"PCIE_WAKE_N", "C29", OUT, V25},
    {"PCIE_PERST_N", "A4", IN, V25},
};
// The two transceiver lanes of the hard IP.
const TPinRow kPcieLanes[] = {
    {"PCIE_TX_P[0]", "AB4", OUT, IOSTD_1V5_PCML},
    {"PCIE_RX_P[0]", "AC2", IN, IOSTD_1V5_PCML},
    {"PCIE_TX_P[1]", "Y4", OUT, IOSTD_1V5_PCML},
    {"PCIE_RX_P[1]", "AA2", IN, IOSTD_1V5_PCML},
};
// G_SENSOR_INT1 is the only row here set to 2.5 V.
const TPinRow kGSensor[] = {
    {"G_SENSOR_SDAT", "AK26", IO},
    {"G_SENSOR_SCLK", "AK27", OUT},
    {"G_SENSOR_INT1", "AC30", IN, V25},
};
// A single bidirectional 2.5 V pin. It has no tick in the record; see the end of CONFIG_WENDRIP.
const TPinRow kFan[] = {
    {"FAN_CTRL", "AF28", IO, V25},
};

// Positions 11, 12, 29 and 30 belong to no run, so 36 of the header's positions carry an FPGA pin.
const TSlotRun kGpioSlots[] = {
    {1, 10, "G16 F17 D18 F18 D19 K21 F19 K22 B21 C21"},
    {13, 28, "D22 D21 D23 D24 B28 C25 C26 D28 D25 F20 E21 F23 G20 F22 G22 G24"},
    {31, 40, "G23 A25 A26 A19 A28 A27 B30 AG28 AG26 Y21"},
};
// Positions 1 to 32 and 35 to 38 carry no FPGA pin; from 45 on, each run of
// four is followed by two positions without one.
const TSlotRun kHsmcSlots[] = {
    {33, 34, "AD25 AD26"},
    {39, 44, "G6 K15 AC25 E27 AB26 E28"},
    {47, 50, "J28 G26 H28 G27"},      {53, 56, "F28 G28 F29 G29"},      {59, 62, "D29 J27 D30 H27"},
    {65, 68, "F30 K28 E30 K29"},      {71, 74, "H30 L27 G30 L28"},      {77, 80, "J29 M27 J30 M28"},
    {83, 86, "K26 N29 K27 N30"},      {89, 92, "L30 P27 K30 P28"},      {95, 98, "AB27 V29 AB28 V30"},
    {101, 104, "U25 R27 T25 R28"},    {107, 110, "N27 U27 N28 U28"},    {113, 116, "V25 W27 V26 W28"},
    {119, 122, "AA30 W29 Y30 W30"},   {125, 128, "AC27 M29 AC28 M30"},  {131, 134, "AD29 AA27 AD30 Y27"},
    {137, 140, "AE29 AB29 AE30 AA29"}, {143, 146, "AJ30 AD27 AH30 AD28"}, {149, 152, "AH29 AE27 AG29 AE28"},
    {155, 158, "AA28 T29 Y28 T30"},
};
// HSMC position 40 is a 2.5 V input whatever card is merged.
constexpr int HSMC_INPUT_POSITION = 40;

// Returns an empty name for an id the catalogue does not know. The connector is still built, and
// its description then ends right after "connect to ".
std::string CardName(u8 card) { return TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : ""; }

}  // namespace

bool CONFIG_WENDRIP(TMainBoard* board, const WENDRIP_CONFIG& Config) {
    // The copy is made before the checks, so the board holds the caller's record even when this
    // call returns false.
    std::memcpy(&board->m_WendripConfig, &Config, sizeof(WENDRIP_CONFIG));
    board->m_BoardId = MAINBOARD_WENDRIP;
    // Size must equal this build's record size; otherwise the call is refused before any connector
    // is cleared.
    if (Config.BoardId != MAINBOARD_WENDRIP || Config.Size != static_cast<i32>(sizeof(WENDRIP_CONFIG))) return false;

    // Clearing happens only after both checks pass, so a refused call keeps the board's previous
    // connectors.
    board->ClearConnectors();
    board->m_Family = "Cyclone IV GX";
    board->m_Device = "EP4CGX150DF31C7";
    board->m_PinCount = 896;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 7;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    // The group names carry the signal polarity; for example, LEDs are high active and KEY and
    // SEG7 are low active.
    if (Config.bLED) board->AddConnector(NewPinGroup("LED (High Active)", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY (Active Low)", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7 (Low Active)", kSeg7));
    if (Config.bLCD) board->AddConnector(NewPinGroup("LCD", kLcd));
    if (Config.bRS232) board->AddConnector(NewPinGroup("RS232", kRs232));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    if (Config.bEEPROM) board->AddConnector(NewPinGroup("I2C for EEPROM (I2C ADDRESS W/R = 0xA0/0xA1)", kEeprom));
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Ethernet", kEthernet));
    if (Config.bTvDecode) board->AddConnector(NewPinGroup("TV Decoder (I2C ADDRESS W/R = 0x40/0x41)", kTvDecoder));
    if (Config.bIR) board->AddConnector(NewPinGroup("IR Receiver", kIr));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM", kSsram));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));
    // The shared bus is added once when either memory is ticked. With only bSSRAM set, the board
    // gets the SSRAM group and this bus but no Flash group.
    if (Config.bFlash || Config.bSSRAM)
        board->AddConnector(NewPinGroup("Data and Address bus shared by Flash & SSRAM", kSharedBus));
    // One PCIe group serves both IP choices. Soft IP alone gives three pins; hard IP appends the
    // four lane rows for seven.
    if (Config.bPCIeHardIP || Config.bPCIeSoftIP) {
        TConnector* group = NewPinGroup("PCIe", kPcie);
        if (Config.bPCIeHardIP) AddPinRows(group, kPcieLanes);
        board->AddConnector(group);
    }
    if (Config.bAccelerometer) board->AddConnector(NewPinGroup("G-Sensor", kGSensor));

    // The single header always uses MASTER_CONN_GPIO_0. Id 0 means no card is on the header.
    if (Config.nGpioDaughterId != 0)
        board->AddConnector(NewMasterConnector(
            "GPIO", platform::Format("GPIO connect to %s", CardName(Config.nGpioDaughterId).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpioSlots));
    // Only the first entry of nHSMCDaughterId is read; 0 there means no card.
    if (Config.nHSMCDaughterId[0] != 0) {
        TConnector* master = NewMasterConnector(
            "HSMC", platform::Format("HSMC connect to %s", CardName(Config.nHSMCDaughterId[0]).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmcSlots);
        // Position 40 falls in the run {39, 44}, whose second pin is K15.
        TPin* input = PinAtPosition(master, HSMC_INPUT_POSITION);
        // Direction and standard are set after the master is built, so they override what the run
        // gave this pin.
        input->SetDirection(PIN_DIR_INPUT);
        input->SetIoStandard(V25);
        board->AddConnector(master);
    }

    // Added on every accepted record, after all other connectors, whatever the ticks say.
    board->AddConnector(NewPinGroup("Fan Control", kFan));
    return true;
}
