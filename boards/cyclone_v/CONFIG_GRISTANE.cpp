/*
 * Describes every Gristane pin as constant TPinRow tables, one per on-board peripheral, and turns
 * a GRISTANE_CONFIG record into a filled TMainBoard. CONFIG_GRISTANE first refuses a record with
 * the wrong id or size. Only then does it clear the board and set the FPGA identity. For each
 * ticked flag it builds a group from that flag's table with NewPinGroup and hands it to
 * AddConnector. The tables live in an unnamed namespace, so only this file can use them.
 */
#include "boards/cyclone_v/CONFIG_GRISTANE.h"

#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// These are short aliases for the direction and I/O-standard constants, so that each row fits on
// one line. They add no values of their own.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V15 = IOSTD_1V5;
constexpr u8 V25 = IOSTD_2V5;
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;
constexpr u8 DIFF = IOSTD_DIFF_1V5_SSTL_I;
constexpr u8 DDR = IOSTD_SSTL15_I;

// A row holds a name, a location text, a direction, an I/O standard, a number and a frequency
// text. Only these clocks and the two Ethernet clocks fill all six fields, and MAX10_CLK3_50 is
// the only clock on the 1.5 V standard.
const TPinRow kClock[] = {
    {"ADC_CLK_10", "M9", IN, LVTTL, 0, "10.0 MHz"},
    {"MAX10_CLK1_50", "N5", IN, LVTTL, 0, "50.0 MHz"},
    {"MAX10_CLK2_50", "V9", IN, LVTTL, 0, "50.0 MHz"},
    {"MAX10_CLK3_50", "N14", IN, V15, 0, "50.0 MHz"},
};

// A row may stop after any field, and the fields it leaves out take TPinRow's defaults. So
// FPGA_RESET_n gets the default standard, while the KEY bus gets IOSTD_1V5_SCHMITT.
const TPinRow kKey[] = {
    {"KEY[0..4]", "T22 U22 AA22 AA21 R22", IN, IOSTD_1V5_SCHMITT},
    {"FPGA_RESET_n", "D9", IN},
};

// A bus with an index range carries one location per index in the same text, so SW[0..9] lists ten
// locations.
const TPinRow kSw[] = {
    {"SW[0..9]", "N22 M22 N21 L22 J22 H22 J21 C21 G19 H21", IN, V15},
};

const TPinRow kLed[] = {
    {"LEDR[0..9]", "C2 B3 A3 C3 A4 B4 C4 B5 C5 D5", OUT},
};

const TPinRow kHex[] = {
    {"HEX0[0..6]", "D6 A5 C6 A6 F7 D7 B7", OUT},
    {"HEX1[0..6]", "C7 C8 D8 D10 E10 H11 E6", OUT},
};

// Every audio row names the 2.5 V standard. The LED, HEX and DAC rows leave the standard to the
// default.
const TPinRow kAudio[] = {
    {"AUDIO_BCLK", "J12", IO, V25},
    {"AUDIO_DIN_MFP1", "J13", OUT, V25},
    {"AUDIO_DOUT_MFP2", "H13", IN, V25},
    {"AUDIO_GPIO_MFP5", "D14", IO, V25},
    {"AUDIO_MCLK", "J11", OUT, V25},
    {"AUDIO_MISO_MFP4", "E13", IN, V25},
    {"AUDIO_RESET_n", "D13", IO, V25},
    {"AUDIO_SCLK_MFP3", "H14", OUT, V25},
    {"AUDIO_SCL_SS_n", "F15", OUT, V25},
    {"AUDIO_SDA_MOSI", "F16", IO, V25},
    {"AUDIO_SPI_SELECT", "E14", OUT, V25},
    {"AUDIO_WCLK", "H12", IO, V25},
};

const TPinRow kDac[] = {
    {"DAC_DATA", "A2", IO},
    {"DAC_SCLK", "B1", OUT},
    {"DAC_SYNC_n", "B2", OUT},
};

const TPinRow kDdr3[] = {
    {"DDR3_A[0..14]", "U20 F19 V20 G20 F22 E20 E21 Y20 C22 D22 J14 E22 G22 D19 C20", OUT, DDR},
    {"DDR3_BA[0..2]", "W22 Y21 Y22", OUT, DDR},
    {"DDR3_CAS_n", "U19", OUT, DDR},
    {"DDR3_CKE", "V18", OUT, DDR},
    {"DDR3_CK_n", "E18", IO, DIFF},
    {"DDR3_CK_p", "D18", IO, DIFF},
    {"DDR3_CS_n", "W20", OUT, DDR},
    {"DDR3_DM[0..2]", "J15 N19 T18", OUT, DDR},
    {"DDR3_DQ[0..23]",
     "J18 H19 K20 H18 K18 H20 K19 J20 L18 M18 M14 N20 L20 M20 M15 L19 T19 R20 R15 P15 P19 P14 R14 P20", IO, DDR},
    {"DDR3_DQS_n[0..2]", nullptr, IO, DIFF},
    {"DDR3_DQS_p[0..2]", "K14 L14 R18", IO, DIFF},
    {"DDR3_ODT", "V22", OUT, DDR},
    {"DDR3_RAS_n", "N18", OUT, DDR},
    {"DDR3_RESET_n", "B22", OUT, DDR},
    {"DDR3_WE_n", "W19", OUT, DDR},
};

const TPinRow kQspiFlash[] = {
    {"FLASH_DATA[0..3]", "AB18 AA19 AB19 AA20", IO},
    {"FLASH_DCLK", "AB17", OUT},
    {"FLASH_NCSO", "AB21", OUT},
    {"FLASH_RESET_n", "AB20", OUT},
};

const TPinRow kGSensor[] = {
    {"GSENSOR_CS_n", "C16", OUT, V25},
    {"GSENSOR_INT[1..2]", "B15 D17", IN, V25},
    {"GSENSOR_SCLK", "A15", IO, V25},
    {"GSENSOR_SDI", "C15", IO, V25},
    {"GSENSOR_SDO", "B16", IO, V25},
};

const TPinRow kHdmiRx[] = {
    {"HDMI_AP", "W9", IN},
    {"HDMI_I2C_SCL", "R13", IO},
    {"HDMI_I2C_SDA", "P13", IO},
    {"HDMI_LRCLK", "V11", IO},
    {"HDMI_MCLK", "R12", IO},
    {"HDMI_RX_CLK", "P11", IN},
    {"HDMI_RX_D[0..23]",
     "AA9 AB9 Y10 AA10 AB10 Y11 AA11 AB11 Y14 AB15 AA15 W14 V14 V15 U15 AB14 AA14 AB13 Y13 AB12 AA12 W13 W12 V13", IN},
    {"HDMI_RX_DE", "W10", IN},
    {"HDMI_RX_HS", "V12", IO},
    {"HDMI_RX_INT1", "P12", IN},
    {"HDMI_RX_RESET_n", "AA13", IO},
    {"HDMI_RX_VS", "W11", IN},
    {"HDMI_SCLK", "W8", IO},
};

const TPinRow kLightSensor[] = {
    {"LSENSOR_INT", "M2", IO},
    {"LSENSOR_SCL", "M1", OUT},
    {"LSENSOR_SDA", "T3", IO},
};

const TPinRow kMipi[] = {
    {"MIPI_CORE_EN", "R11", OUT},
    {"MIPI_CS_n", "U7", OUT},
    {"MIPI_I2C_SCL", "Y1", OUT},
    {"MIPI_I2C_SDA", "Y2", IO},
    {"MIPI_MCLK", "V17", OUT},
    {"MIPI_PIXEL_CLK", "V10", IN},
    {"MIPI_PIXEL_D[0..23]",
     "U6 W5 V7 V5 W4 V4 W3 W6 W7 Y3 Y4 Y5 AB3 AB4 AA5 AB5 AB7 Y8 AA8 AA7 Y7 AB6 AA6 Y6", IN},
    {"MIPI_PIXEL_HS", "AA2", IN},
    {"MIPI_PIXEL_VS", "AA1", IN},
    {"MIPI_RESET_n", "AA3", OUT},
    {"MIPI_REFCLK", "W17", OUT},
    {"MIPI_WP", "V8", OUT},
};

const TPinRow kFyr2[] = {
    {"FYR2_B[0..7]", "P4 P5 N3 P8 N4 N8 N9 M8", OUT},
    {"FYR2_BL_ON_n", "R9", OUT},
    {"FYR2_DCLK", "W1", OUT},
    {"FYR2_G[0..7]", "T5 T6 R1 R2 R4 P1 R5 R7", OUT},
    {"FYR2_HSD", "N1", OUT},
    {"FYR2_I2C_SCL", "P9", OUT},
    {"FYR2_I2C_SDA", "P10", IO},
    {"FYR2_INT", "R10", IN},
    {"FYR2_R[0..7]", "U5 U4 U3 W2 U2 V1 T2 T1", OUT},
    {"FYR2_VSD", "N2", OUT},
};

// Ethernet rows use 2.5 V except the receive and transmit clocks. Those two are 3.3 V LVTTL inputs
// and carry a "25.0 MHz" text, as the board clocks do.
const TPinRow kEthernet[] = {
    {"NET_GTX_CLK", "C11", OUT, V25},
    {"NET_INT_n", "C13", IN, V25},
    {"NET_LINK100", "A7", IN, V25},
    {"NET_MDC", "D12", OUT, V25},
    {"NET_MDIO", "E12", IO, V25},
    {"NET_RST_N", "C14", OUT, V25},
    {"NET_RX_CLK", "J10", IN, LVTTL, 0, "25.0 MHz"},
    {"NET_RX_COL", "C9", IN, V25},
    {"NET_RX_CRS", "A9", IN, V25},
    {"NET_RX_D[0..3]", "A10 B10 A11 B11", IN, V25},
    {"NET_RX_DV", "A8", IN, V25},
    {"NET_RX_ER", "B8", IN, V25},
    {"NET_TX_CLK", "E11", IN, LVTTL, 0, "25.0 MHz"},
    {"NET_TX_D[0..3]", "A12 B12 A13 A14", OUT, V25},
    {"NET_TX_EN", "C10", OUT, V25},
    {"NET_TX_ER", "C12", OUT, V25},
};

const TPinRow kPowerMonitor[] = {
    {"PM_I2C_SCL", "E8", OUT},
    {"PM_I2C_SDA", "E9", IO},
};

// Each PS/2 pin name sits next to its location inside the name text, and the location field is
// null. All four pins therefore share one row, one direction and the default standard.
const TPinRow kPs2[] = {
    {"PS2_CLK V3, PS2_CLK2 U1, PS2_DAT P3, PS2_DAT2 R3", nullptr, IO},
};

const TPinRow kHumiditySensor[] = {
    {"RH_TEMP_DRDY_n", "Y19", IN},
    {"RH_TEMP_I2C_SCL", "Y18", OUT},
    {"RH_TEMP_I2C_SDA", "W18", IO},
};

const TPinRow kSdCard[] = {
    {"SD_CLK", "A16", OUT, V25},
    {"SD_CMD", "C18", IO, V25},
    {"SD_DATA[0..3]", "A17 A18 B17 C17", IO, V25},
};

const TPinRow kUart2Usb[] = {
    {"UART_RESET_n", "D15", OUT, V25},
    {"UART_RX", "E16", IN, V25},
    {"UART_TX", "E15", OUT, V25},
};

// Eight bidirectional header pins; this one table serves every header mode.
const TPinRow kGpio[] = {
    {"GPIO[0..7]", "Y17 AA17 V16 W15 AB16 AA16 Y16 W16", IO},
};

}  // namespace

bool CONFIG_GRISTANE(TMainBoard* board, const GRISTANE_CONFIG& Config) {
    // QASSERT flags a bad record in checked builds. The if below repeats both tests, so the
    // refusal does not rest on QASSERT.
    QASSERT(Config.BoardId == MAINBOARD_GRISTANE);
    QASSERT(Config.Size == sizeof(GRISTANE_CONFIG));
    // On refusal the board is left as it was, both m_BoardId and its connectors. CONFIG_YARLOCK
    // and CONFIG_ZEPHANE differ: they write the id before checking.
    if (Config.BoardId != MAINBOARD_GRISTANE || Config.Size != static_cast<i32>(sizeof(GRISTANE_CONFIG)))
        return false;

    board->m_BoardId = Config.BoardId;
    // The list is cleared before any group is added, so a second call on the same board starts
    // again from an empty list.
    board->ClearConnectors();
    board->m_Family = "MAX 10 FPGA";
    board->m_Device = "10M50DAF484C6GES";
    board->m_PinCount = 484;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "6";

    // Each flag is a byte, and any nonzero value counts as ticked. Groups are added in the order
    // of these calls, and a clear flag adds nothing.
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSw));
    if (Config.bLED) board->AddConnector(NewPinGroup("LEDR", kLed));
    if (Config.bHex) board->AddConnector(NewPinGroup("HEX", kHex));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    if (Config.bDAC) board->AddConnector(NewPinGroup("DAC", kDac));
    if (Config.bDDR3) board->AddConnector(NewPinGroup("DDR3 SDRAM", kDdr3));
    if (Config.bQspiFlash) board->AddConnector(NewPinGroup("QSPI Flash", kQspiFlash));
    if (Config.bGSensor) board->AddConnector(NewPinGroup("G-Sensor", kGSensor));
    if (Config.bHdmiRx) board->AddConnector(NewPinGroup("HDMI-RX", kHdmiRx));
    if (Config.bLightSensor) board->AddConnector(NewPinGroup("Light Sensor", kLightSensor));
    if (Config.bMIPI) board->AddConnector(NewPinGroup("MIPI", kMipi));
    if (Config.bFYR2) board->AddConnector(NewPinGroup("FYR2", kFyr2));
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Ethernet", kEthernet));
    if (Config.bPowerMonitor) board->AddConnector(NewPinGroup("Power Monitor", kPowerMonitor));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bHumiditySensor)
        board->AddConnector(NewPinGroup("Humidity and Temperature Sensor", kHumiditySensor));
    if (Config.bSdCard) board->AddConnector(NewPinGroup("MicroSD Card", kSdCard));
    if (Config.bUart2Usb) board->AddConnector(NewPinGroup("Uart to USB", kUart2Usb));
    // This group depends on nPMODMode, not on a flag. Every mode other than PMOD_MODE_NONE adds
    // the same eight GPIO rows.
    if (Config.nPMODMode != PMOD_MODE_NONE) board->AddConnector(NewPinGroup("GPIO", kGpio));
    // True only means the record was accepted. It is still true when every flag is clear and no
    // group was added.
    return true;
}
