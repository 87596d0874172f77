/*
 * Describes the Zephane on-board pins as TPinRow tables and its GPIO and HSMC headers as TSlotRun
 * position runs, and fills a TMainBoard from a ZEPHANE_CONFIG record. CONFIG_ZEPHANE refuses a
 * record whose id, size or either card id fails the check, and clears the board only after all of
 * these pass. It then adds the on-board groups flag by flag. Two groups depend on the cards as
 * well as the flags: HEX2 and HEX3 appear only while the GPIO header has no card, and the shared
 * I2C group also appears for an HSMC card. The master connectors of any header that carries a card
 * come last.
 */
#include "boards/cyclone_v/CONFIG_ZEPHANE.h"

#include "boards/cyclone_v/CardIdCheck.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// CLOCK_125_p is the only differential clock here, in LVDS. The other four are single-ended, two
// in 3.3 V LVTTL and two in 2.5 V.
const TPinRow kClock[] = {
    {"CLOCK_125_p", "U12", PIN_DIR_INPUT, IOSTD_LVDS, 8},
    {"CLOCK_50_B5B", "R20", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_50_B6A", "N20", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 20},
    {"CLOCK_50_B7A", "H12", PIN_DIR_INPUT, IOSTD_2V5, 20},
    {"CLOCK_50_B8A", "M10", PIN_DIR_INPUT, IOSTD_2V5, 20},
};

// All eighteen LEDs, green and red, are 2.5 V outputs.
const TPinRow kLed[] = {
    {"LEDG[0..7]", "L7 K6 D8 E9 A5 B6 H8 H9", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"LEDR[0..9]", "F7 F6 G6 G7 J8 J7 K10 K8 H7 J10", PIN_DIR_OUTPUT, IOSTD_2V5},
};

// The KEY bus uses 1.2 V, while CPU_RESET_n leaves its standard to TPinRow's default.
const TPinRow kKey[] = {
    {"KEY[0..3]", "P11 P12 Y15 Y16", PIN_DIR_INPUT, IOSTD_1V2},
    {"CPU_RESET_n", "AB24", PIN_DIR_INPUT},
};

const TPinRow kSwitch[] = {
    {"SW[0..9]", "AC9 AE10 AD13 AC8 W11 AB10 V10 AC10 Y11 AE19", PIN_DIR_INPUT, IOSTD_1V2},
};

// HEX0 and HEX1 have pins of their own, so they always form SEG7 when bSeg7 is set. HEX2 and HEX3
// come from a separate table that is appended only without a GPIO card.
const TPinRow kHex01[] = {
    {"HEX0[0..6]", "V19 V18 V17 W18 Y20 Y19 Y18", PIN_DIR_OUTPUT, IOSTD_1V2},
    {"HEX1[0..6]", "AA18 AD26 AB19 AE26 AE25 AC19 AF24", PIN_DIR_OUTPUT, IOSTD_1V2},
};

// On the pins of GPIO header positions 25 to 28 and 31 to 40.
const TPinRow kHex23[] = {
    {"HEX2[0..6]", "AD7 AD6 U20 V22 V20 W21 W20", PIN_DIR_OUTPUT},
    {"HEX3[0..6]", "Y24 Y23 AA23 AA22 AC24 AC23 AC22", PIN_DIR_OUTPUT},
};

// HDMI_TX_INT is the only row here that names a standard (1.2 V) and the only input. The clock,
// syncs, enable and 24-bit data bus are outputs in the default standard.
const TPinRow kHdmiTx[] = {
    {"HDMI_TX_HS", "U26", PIN_DIR_OUTPUT},
    {"HDMI_TX_VS", "U25", PIN_DIR_OUTPUT},
    {"HDMI_TX_CLK", "Y25", PIN_DIR_OUTPUT},
    {"HDMI_TX_DE", "Y26", PIN_DIR_OUTPUT},
    {"HDMI_TX_INT", "T12", PIN_DIR_INPUT, IOSTD_1V2},
    {"HDMI_TX_D[0..23]",
     "V23 AA26 W25 W26 V24 V25 U24 T23 T24 T26 R23 R25 P22 P23 N25 P26 P21 R24 R26 AB26 AA24 AB25 AC25 AD25",
     PIN_DIR_OUTPUT},
};

// The four ADC pins are all 1.2 V; only ADC_SDO is an input.
const TPinRow kAdc[] = {
    {"ADC_CONVST", "AB22", PIN_DIR_OUTPUT, IOSTD_1V2},
    {"ADC_SCK", "AA21", PIN_DIR_OUTPUT, IOSTD_1V2},
    {"ADC_SDI", "Y10", PIN_DIR_OUTPUT, IOSTD_1V2},
    {"ADC_SDO", "W10", PIN_DIR_INPUT, IOSTD_1V2},
};

const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "C7", PIN_DIR_INOUT, IOSTD_2V5},
    {"AUD_ADCDAT", "D7", PIN_DIR_INPUT, IOSTD_2V5},
    {"AUD_DACLRCK", "G10", PIN_DIR_INOUT, IOSTD_2V5},
    {"AUD_DACDAT", "H10", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"AUD_XCK", "D6", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"AUD_BCLK", "E6", PIN_DIR_INOUT, IOSTD_2V5},
};

// One bus for the audio codec, the HDMI transmitter, the clock generator and
// the HSMC connector (whose own I2C positions have no FPGA pin).
const TPinRow kI2c[] = {
    {"I2C_SCL", "B7", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"I2C_SDA", "G11", PIN_DIR_INOUT, IOSTD_2V5},
};

// The two transceiver reference clocks and the SMA receive and transmit pins all use 1.5 V PCML.
const TPinRow kSmaXcvr[] = {
    {"REFCLK_p0", "V6", PIN_DIR_INPUT, IOSTD_1V5_PCML},
    {"REFCLK_p1", "N7", PIN_DIR_INPUT, IOSTD_1V5_PCML},
    {"SMA_GXB_RX_p", "M2", PIN_DIR_INPUT, IOSTD_1V5_PCML},
    {"SMA_GXB_TX_p", "K2", PIN_DIR_OUTPUT, IOSTD_1V5_PCML},
};

const TPinRow kSdCard[] = {
    {"SD_CMD", "W8", PIN_DIR_INOUT},
    {"SD_CLK", "AB6", PIN_DIR_OUTPUT},
    {"SD_DAT[0..3]", "U7 T7 V8 T8", PIN_DIR_INOUT},
};

const TPinRow kUart[] = {
    {"UART_TX", "L9", PIN_DIR_OUTPUT, IOSTD_2V5},
    {"UART_RX", "M9", PIN_DIR_INPUT, IOSTD_2V5},
};

// The SRAM rows name no standard. The address bus and the control strobes are outputs, and only
// the 16-bit data bus is bidirectional.
const TPinRow kSram[] = {
    {"SRAM_A[0..17]", "B25 B26 H19 H20 D25 C25 J20 J21 D22 E23 G20 F21 E21 F22 J25 J26 N24 M24", PIN_DIR_OUTPUT},
    {"SRAM_D[0..15]", "E24 E25 K24 K23 F24 G24 L23 L24 H23 H24 H22 J23 F23 G22 L22 K21", PIN_DIR_INOUT},
    {"SRAM_UB_n", "M25", PIN_DIR_OUTPUT},
    {"SRAM_LB_n", "H25", PIN_DIR_OUTPUT},
    {"SRAM_CE_n", "N23", PIN_DIR_OUTPUT},
    {"SRAM_OE_n", "M22", PIN_DIR_OUTPUT},
    {"SRAM_WE_n", "G25", PIN_DIR_OUTPUT},
};

// The clock pair and the four strobe pairs are written as name-location pairs inside the first
// field, with a null location field. They use the differential 1.2 V HSUL standard, and OCT_RZQ is
// the only input.
const TPinRow kLpddr2[] = {
    {"DDR2LP_CK_p N10, DDR2LP_CK_n P10", nullptr, PIN_DIR_OUTPUT, IOSTD_DIFF_1V2_HSUL},
    {"DDR2LP_DQS_p[0] V13, DDR2LP_DQS_n[0] W13, DDR2LP_DQS_p[1] U14, DDR2LP_DQS_n[1] V14, "
     "DDR2LP_DQS_p[2] V15, DDR2LP_DQS_n[2] W15, DDR2LP_DQS_p[3] W16, DDR2LP_DQS_n[3] W17",
     nullptr, PIN_DIR_INOUT, IOSTD_DIFF_1V2_HSUL},
    {"DDR2LP_CKE[0..1]", "AF14 AE13", PIN_DIR_OUTPUT, IOSTD_1V2_HSUL},
    {"DDR2LP_CS_n[0..1]", "R11 T11", PIN_DIR_OUTPUT, IOSTD_1V2_HSUL},
    {"DDR2LP_DM[0..3]", "AF11 AE18 AE20 AE24", PIN_DIR_OUTPUT, IOSTD_1V2_HSUL},
    {"DDR2LP_OCT_RZQ", "AE11", PIN_DIR_INPUT, IOSTD_1V2},
    {"DDR2LP_DQ[0..31]",
     "AA14 Y14 AD11 AD12 Y13 W12 AD10 AF12 AC15 AB15 AC14 AF13 AB16 AA16 AE14 AF18 "
     "AD16 AD17 AC18 AF19 AC17 AB17 AF21 AE21 AE15 AE16 AC20 AD21 AF16 AF17 AD23 AF23",
     PIN_DIR_INOUT, IOSTD_1V2_HSUL},
    {"DDR2LP_CA[0..9]", "AE6 AF6 AF7 AF8 U10 U11 AE9 AF9 AB12 AB11", PIN_DIR_OUTPUT, IOSTD_1V2_HSUL},
};

// Header positions 1 to 40; "-" marks a position without an FPGA pin.
const TSlotRun kGpio[] = {
    {1, 40, "T21 D26 K25 E26 K26 M26 M21 P20 T22 T19 - - U19 U22 P8 R8 R9 R10 F26 Y9 "
            "G26 Y8 AA7 AA6 AD7 AD6 U20 V22 - - V20 W21 W20 Y24 Y23 AA23 AA22 AC24 AC23 AC22"},
};

// HSMC positions 1 to 160. Positions 20 and 27 repeat the locations of 18 and
// 25 (V2, AC4); the generator keeps such a location for the first pin.
const TSlotRun kHsmc[] = {
    {1, 20, "- - - - - - - - - - - - - - - - W4 V2 W3 V2"},
    {21, 40, "AA4 Y2 AA3 Y1 AC4 AB2 AC4 AB1 AE4 AD2 AE1 AD1 - - - - - - A7 N9"},
    {41, 60, "D11 H14 D12 H13 - - E10 N12 E11 M12 - - C9 M11 B9 L11 - - D10 H18"},
    {61, 80, "C10 H17 - - A12 L12 B11 K11 - - B10 H15 A11 J16 - - C20 J12 B19 J11"},
    {81, 100, "- - B15 G16 C15 G17 - - B22 G12 A21 F12 - - A19 G15 A18 G14 - -"},
    {101, 120, "C13 E18 C12 F18 - - A8 F16 A9 E15 - - B12 E13 A13 D13 - - C23 C14"},
    {121, 140, "C22 D15 - - A14 E16 B14 D16 - - A23 D18 A22 D17 - - C17 E20 B17 E19"},
    {141, 160, "- - C19 D21 C18 D20 - - B21 B24 B20 A24 - - A17 L8 A16 K9 - -"},
};

}  // namespace

bool CONFIG_ZEPHANE(TMainBoard* board, const ZEPHANE_CONFIG& Config) {
    // The id is written before the checks, so even a refused record marks the board as Zephane.
    board->m_BoardId = MAINBOARD_ZEPHANE;
    if (Config.BoardId != MAINBOARD_ZEPHANE || Config.Size != static_cast<i32>(sizeof(ZEPHANE_CONFIG))) return false;
    // Both card ids are checked before anything else changes. One unknown id refuses the whole
    // record, even when the other id is valid.
    if (!IsCardOrNone(Config.nGpioDaughterId) || !IsCardOrNone(Config.nHSMCDaughterId)) return false;

    // The connectors are cleared only after the record has passed every check, so a refused record
    // leaves them as they were.
    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CGXFC5C6F27C7";
    board->m_PinCount = 672;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "8_H6";

    // Here 0 means no card. These two flags decide HEX2 and HEX3, part of the I2C condition, and
    // both master connectors.
    const bool gpioCard = Config.nGpioDaughterId != 0;
    const bool hsmcCard = Config.nHSMCDaughterId != 0;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSeg7) {
        TConnector* seg7 = NewPinGroup("SEG7", kHex01);
        // For example, HEX2[0] is AD7, which kGpio gives to header position 25. With a GPIO card
        // that pin belongs to the card, so the two upper digits are left out.
        if (!gpioCard) AddPinRows(seg7, kHex23);
        board->AddConnector(seg7);
    }
    if (Config.bHDMI_TX) board->AddConnector(NewPinGroup("HDMI-TX", kHdmiTx));
    if (Config.bADC) board->AddConnector(NewPinGroup("ADC SPI", kAdc));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    // Any one of the four conditions adds the shared group, and it is added only once even when
    // several hold. An HSMC card alone is enough, and bSi5338_I2C adds no group of its own.
    if (Config.bAudio || Config.bHDMI_TX || Config.bSi5338_I2C || hsmcCard)
        board->AddConnector(NewPinGroup("I2C for Audio/HDMI-TX/Si5338/HSMC", kI2c));
    if (Config.bXcvrSma) board->AddConnector(NewPinGroup("SMA Transceiver x1", kSmaXcvr));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    if (Config.bUart2USB) board->AddConnector(NewPinGroup("Uart to USB", kUart));
    if (Config.bSRAM) board->AddConnector(NewPinGroup("SRAM", kSram));
    if (Config.bLPDDR2) board->AddConnector(NewPinGroup("LPDDR2", kLpddr2));

    // Master connectors are added after every on-board group. The GPIO one lays kGpio over
    // GPIO_PIN_NUM positions and names the card in its title.
    if (gpioCard)
        board->AddConnector(NewMasterConnector(
            "GPIO", platform::Format("GPIO connect to %s", TDaughterBoard::BoardName(Config.nGpioDaughterId).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpio));
    // Unlike the Yarlock HSMC connector, this one has no position given a fixed direction or
    // standard after it is built.
    if (hsmcCard)
        board->AddConnector(NewMasterConnector(
            "HSMC", platform::Format("HSMC connect to %s", TDaughterBoard::BoardName(Config.nHSMCDaughterId).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmc));
    // True even when every flag is clear and neither header carries a card.
    return true;
}
