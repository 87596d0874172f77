/*
 * Builds a Dunmoth board model from its configuration record. After the record's id and size are
 * checked, most peripheral groups come from fixed row tables. DDR3, HDMI-TX and G-Sensor take
 * their revision-dependent pins from one TRevision row chosen by the record's board revision. A
 * nonzero header mode adds one group holding the BeagleBone Black header pins for that mode,
 * followed by the two header button pins. No GPIO cards are read.
 */
#include "boards/cyclone_v/CONFIG_DUNMOTH.h"

#include <span>

#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Short aliases for the direction and I/O-standard constants used by the rows below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V15 = IOSTD_1V5;
constexpr u8 V18 = IOSTD_1V8;
constexpr u8 V25 = IOSTD_2V5;
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;
constexpr u8 DIFF = IOSTD_DIFF_1V5_SSTL_I;
constexpr u8 DDR = IOSTD_SSTL15_I;
constexpr u8 V12 = IOSTD_1V2;
constexpr u8 SCHMITT = IOSTD_1V5_SCHMITT;

const TPinRow kClock[] = {
    {"ADC_CLK_10", "M9", IN, V25, 0, "10.0 MHz"},
    {"MAX10_CLK1_50", "M8", IN, V25, 0, "50.0 MHz"},
    {"MAX10_CLK2_50", "P11", IN, LVTTL, 0, "50.0 MHz"},
};

const TPinRow kKey[] = {
    {"KEY[0..1]", "H21 H22", IN, SCHMITT},
};

const TPinRow kLed[] = {
    {"LED[0..7]", "C7 C8 A6 B7 C4 A5 B4 C5", OUT, V12},
};

const TPinRow kCapButton[] = {
    {"CAP_SENSE_I2C_SCL AB2, CAP_SENSE_I2C_SDA AB3", nullptr, IO},
};

const TPinRow kAudio[] = {
    {"AUDIO_BCLK", "R14", IO, V15},
    {"AUDIO_DIN_MFP1", "P15", OUT, V15},
    {"AUDIO_DOUT_MFP2", "P18", IN, V15},
    {"AUDIO_GPIO_MFP5", "M22", IO, V15},
    {"AUDIO_MCLK", "P14", OUT, V15},
    {"AUDIO_MISO_MFP4", "N21", IN, V15},
    {"AUDIO_RESET_n", "M21", IO, V15},
    {"AUDIO_SCLK_MFP3", "P19", OUT, V15},
    {"AUDIO_SCL_SS_n", "P20", OUT, V15},
    {"AUDIO_SDA_MOSI", "P21", IO, V15},
    {"AUDIO_SPI_SELECT", "N22", OUT, V15},
    {"AUDIO_WCLK", "R15", IO, V15},
};

const TPinRow kFlash[] = {
    {"FLASH_DATA[0..3]", "P12 V4 V5 P10", IO},
    {"FLASH_DCLK", "R12", OUT},
    {"FLASH_NCSO", "R10", OUT},
    {"FLASH_RESET_n", "W10", OUT},
};

// Revisions A and B use these two G-sensor control pins; revision C uses the six 1.2-V pins of
// kGSensorC instead.
const TPinRow kGSensorAB[] = {
    {"GSENSOR_PD", "AB5", OUT},
    {"GSENSOR_ST", "AA5", OUT},
};
const TPinRow kGSensorC[] = {
    {"G_SENSOR_CS_n", "E9", OUT, V12},
    {"G_SENSOR_SCLK", "B5", IO, V12},
    {"G_SENSOR_INT1", "E8", IN, V12},
    {"G_SENSOR_SDO", "D5", IO, V12},
    {"G_SENSOR_INT2", "D7", IN, V12},
    {"G_SENSOR_SDI", "C6", IO, V12},
};

const TPinRow kLightSensor[] = {
    {"LIGHT_I2C_SCL", "Y8", OUT},
    {"LIGHT_I2C_SDA", "AA8", IO},
    {"LIGHT_INT", "AA9", IO},
};

const TPinRow kMipi[] = {
    {"MIPI_CORE_EN", "V3", OUT, V25},
    {"MIPI_I2C_SCL", "M1", OUT, V25},
    {"MIPI_I2C_SDA", "M2", IO, V25},
    {"MIPI_LP_MC_n", "E10", IN, V12},
    {"MIPI_LP_MC_p", "E11", IN, V12},
    {"MIPI_LP_MD_n[0..3]", "A3 C2 B2 A2", IN, V12},
    {"MIPI_LP_MD_p[0..3]", "A4 C3 B1 B3", IN, V12},
    {"MIPI_MCLK", "U3", OUT, V25},
    {"MIPI_MC_p", "N5", IN, IOSTD_LVDS},
    {"MIPI_MD_p[0..3]", "R2 N1 T2 N2", IN, IOSTD_LVDS},
    {"MIPI_RESET_n", "T3", OUT, V25},
    {"MIPI_WP", "U1", OUT, V25},
};

const TPinRow kEthernet[] = {
    {"NET_COL", "R4", IN, V25},
    {"NET_CRS", "P5", IN, V25},
    {"NET_MDC", "R5", OUT, V25},
    {"NET_MDIO", "N8", IO, V25},
    {"NET_PCF_EN", "V9", OUT, LVTTL},
    {"NET_RESET_n", "R3", OUT, V25},
    {"NET_RXD[0..3]", "U5 U4 R7 P8", IN, V25},
    {"NET_RX_CLK", "T6", IN, V25, 0, "25.0 MHz"},
    {"NET_RX_DV", "P4", IN, V25},
    {"NET_RX_ER", "V1", IN, V25},
    {"NET_TXD[0..3]", "U2 W1 N9 W2", OUT, V25},
    {"NET_TX_CLK", "T5", IN, V25, 0, "25.0 MHz"},
    {"NET_TX_EN", "P3", OUT, V25},
};

const TPinRow kPowerMonitor[] = {
    {"PMONITOR_ALERT", "Y4", IN},
    {"PMONITOR_I2C_SCL", "Y3", OUT},
    {"PMONITOR_I2C_SDA", "Y1", IO},
};

const TPinRow kHumiditySensor[] = {
    {"RH_TEMP_DRDY_n", "AB9", IN},
    {"RH_TEMP_I2C_SCL", "Y10", OUT},
    {"RH_TEMP_I2C_SDA", "AA10", IO},
};

const TPinRow kSdCard[] = {
    {"SD_CLK", "T20", OUT, V15},
    {"SD_CMD", "T21", IO, V15},
    {"SD_CMD_DIR", "U22", OUT, V15},
    {"SD_D0_DIR", "T22", OUT, V15},
    {"SD_D123_DIR", "U21", IO, V15},
    {"SD_DAT[0..3]", "R18 T18 T19 R20", IO, V15},
    {"SD_FB_CLK", "R22", IN, V15},
    {"SD_SEL", "P13", OUT, LVTTL},
};

const TPinRow kSw[] = {
    {"SW[0..1]", "J21 J22", IN, SCHMITT},
};

const TPinRow kTempSensor[] = {
    {"TEMP_CS_n", "AB4", OUT},
    {"TEMP_SC", "AA1", OUT},
    {"TEMP_SIO", "Y2", IO},
};

const TPinRow kUsb[] = {
    {"USB_CLKIN", "H11", IN, V12, 0, "60.0 MHz"},
    {"USB_CS", "J11", OUT, V18},
    {"USB_DATA[0..7]", "E12 E13 H13 E14 H14 D15 E15 F15", IO, V18},
    {"USB_DIR", "J13", IN, V18},
    {"USB_FAULT_n", "D8", IN, V12},
    {"USB_NXT", "H12", IN, V18},
    {"USB_RESET_n", "E16", OUT, V18},
    {"USB_STP", "J12", OUT, V18},
};

const TPinRow kBbbButtons[] = {
    {"BBB_PWR_BUT", "U6", IN},
    {"BBB_SYS_RESET_n", "AA2", IN},
};

// What moves with the board revision.
struct TRevision {
    const char* Ddr3A;    // DDR3_A[0..14]
    const char* Ddr3Ba;   // DDR3_BA[0..2]
    const char* Ddr3CsN;
    const char* Ddr3Odt;
    const char* HdmiTxClk;
    // Standard of HDMI_TX_CLK: V12 with pin D6 on revision A, V18 with pin A20 on B and C.
    u8 HdmiTxClkStandard;
    std::span<const TPinRow> GSensor;
};
// Rows are ordered A, B, C. B differs from A only in the HDMI clock pin and its standard. C also
// moves DDR3_A[3] from F18 to C20, DDR3_BA[0] from E19 to D19, DDR3_CS_n to F22 and DDR3_ODT to
// G22, and switches to kGSensorC.
const TRevision kRevisions[DUNMOTH_REV_NUM] = {
    // A
    {"E21 V20 V21 F18 Y21 J14 V18 U20 Y20 W22 C22 Y22 N18 V22 W20", "E19 W19 F19", "F20", "F21", "D6", V12,
     kGSensorAB},
    // B
    {"E21 V20 V21 F18 Y21 J14 V18 U20 Y20 W22 C22 Y22 N18 V22 W20", "E19 W19 F19", "F20", "F21", "A20", V18,
     kGSensorAB},
    // C
    {"E21 V20 V21 C20 Y21 J14 V18 U20 Y20 W22 C22 Y22 N18 V22 W20", "D19 W19 F19", "F22", "G22", "A20", V18,
     kGSensorC},
};

// A and B pick their own row by indexing with the revision value; every other value, including
// negative or unknown ones, gets row C.
const TRevision& RevisionOf(i32 nBoardRev) {
    return nBoardRev == DUNMOTH_REV_A || nBoardRev == DUNMOTH_REV_B ? kRevisions[nBoardRev]
                                                                    : kRevisions[DUNMOTH_REV_C];
}

// The rows are built per call because four of them take their locations from the revision; for
// revision C, DDR3_CS_n resolves to F22.
TConnector* NewSdram(const TRevision& rev) {
    const TPinRow rows[] = {
        {"DDR3_A[0..14]", rev.Ddr3A, OUT, DDR},
        {"DDR3_BA[0..2]", rev.Ddr3Ba, OUT, DDR},
        {"DDR3_CAS_n", "E20", OUT, DDR},
        {"DDR3_CKE", "B22", OUT, DDR},
        {"DDR3_CK_n", "E18", IO, DIFF},
        {"DDR3_CK_p", "D18", IO, DIFF},
        {"DDR3_CLK_50", "N15", IN, V15},
        {"DDR3_CS_n", rev.Ddr3CsN, OUT, DDR},
        {"DDR3_DM[0..1]", "N19 J15", OUT, DDR},
        {"DDR3_DQ[0..15]", "L20 L19 L18 M15 M18 M14 M20 N20 K19 K18 J18 K20 H18 J20 H20 H19", IO, DDR},
        {"DDR3_DQS_n[0..1]", nullptr, IO, DIFF},
        {"DDR3_DQS_p[0..1]", "L14 K14", IO, DIFF},
        {"DDR3_ODT", rev.Ddr3Odt, OUT, DDR},
        {"DDR3_RAS_n", "D22", OUT, DDR},
        {"DDR3_RESET_n", "U19", OUT, DDR},
        {"DDR3_WE_n", "E22", OUT, DDR},
    };
    return NewPinGroup("SDRAM", rows);
}

// Only HDMI_TX_CLK varies here, taking both its location and its I/O standard from the revision;
// the 24 data bits and the other rows stay fixed at V18.
TConnector* NewHdmiTx(const TRevision& rev) {
    const TPinRow rows[] = {
        {"HDMI_I2C_SCL", "C10", IO, V18},
        {"HDMI_I2C_SDA", "B15", IO, V18},
        {"HDMI_I2S[0..3]", "A9 A11 A8 B8", IO, V18},
        {"HDMI_LRCLK", "A10", IO, V18},
        {"HDMI_MCLK", "A7", IO, V18},
        {"HDMI_SCLK", "D12", IO, V18},
        {"HDMI_TX_CLK", rev.HdmiTxClk, OUT, rev.HdmiTxClkStandard},
        {"HDMI_TX_D[0..23]",
         "C18 D17 C17 C19 D14 B19 D13 A19 C14 A17 B16 C15 A14 A15 A12 A16 A13 C16 C12 B17 B12 B14 A18 C13", OUT, V18},
        {"HDMI_TX_DE", "C9", OUT, V18},
        {"HDMI_TX_HS", "B11", OUT, V18},
        {"HDMI_TX_INT", "B10", IN, V18},
        {"HDMI_TX_VS", "C11", OUT, V18},
    };
    return NewPinGroup("HDMI-TX", rows);
}

// The two header rows, P8 and P9: positions 1 to 46 with their FPGA
// locations; positions without one are power, ground or analog pins.
const TSlotRun kHeaderP8[] = {
    {3, 46, "W18 Y18 Y19 AA17 AA20 AA19 AB21 AB20 AB19 Y16 V16 AB18 V15 W17 AB17 AA16 AB16 W16 AB15 W15 Y14 AA15 "
            "AB14 AA14 AB13 AA13 AB12 AA12 AB11 AA11 AB10 Y13 Y11 W13 W12 W11 V12 V11 V13 V14 Y17 W14 U15 R13"},
};
// P9 has two located stretches: positions 11 to 31 take the 21 listed locations in order, and
// positions 41 and 42 take V17 and W3. P8's single run covers positions 3 to 46 with 44 locations.
const TSlotRun kHeaderP9[] = {
    {11, 31, "Y5 Y6 W6 W7 W8 V8 AB8 V7 R11 AB7 AB6 AA7 AA6 Y7 V10 U7 W9 W5 R9 W4 P9"},
    {41, 42, "V17 W3"},
};

// The header pins of a mode item, P8 first: in "Default" one GPIO<h>_D bit per
// located position; in the other modes the pin-out lookup names the
// positions, and positions without a signal give no pin.
void AddHeaderPins(TConnector* group, u8 modeItem) {
    // A mode item past the end of kDunmothBbbModes falls back to BBB_MODE_7 instead of reading
    // outside the table; an item in range supplies its Mode field.
    const u8 mode = modeItem < DUNMOTH_BBB_MODE_NUM ? static_cast<u8>(kDunmothBbbModes[modeItem].Mode)
                                                    : static_cast<u8>(BBB_MODE_7);
    // Each header becomes a list indexed by position minus one, with empty strings where no run
    // reaches; the empty check below skips those positions.
    const std::vector<std::string> headers[] = {SlotLocations(BBB_PIN_NUM, kHeaderP8),
                                                SlotLocations(BBB_PIN_NUM, kHeaderP9)};
    for (u8 h = BBB_HEADER_P8; h <= BBB_HEADER_P9; ++h) {
        // bit restarts at zero for each header and counts only located positions. So in Default
        // mode P9's positions 11 to 31 take bits 0 to 20, position 41 gets bit 21 and position 42
        // gets bit 22.
        int bit = 0;
        for (int position = 1; position <= BBB_PIN_NUM; ++position) {
            const std::string& location = headers[h][static_cast<size_t>(position - 1)];
            if (location.empty()) continue;
            if (mode == BBB_MODE_DEFAULT) {
                group->AddPin(new TPin(platform::Format("GPIO%d_D[%d]", h, bit++), location, IO, LVTTL));
                continue;
            }
            std::string name;
            int direction = 0, standard = 0;
            // A position gives no pin when the lookup fails or returns an empty name; direction
            // and standard come back as int and are narrowed to u8.
            if (BBB_PinOut(mode, h, position, name, direction, standard) && !name.empty())
                group->AddPin(new TPin(name, location, static_cast<u8>(direction), static_cast<u8>(standard)));
        }
    }
}

}  // namespace

bool CONFIG_DUNMOTH(TMainBoard* board, const DUNMOTH_CONFIG& Config) {
    QASSERT(Config.BoardId == MAINBOARD_DUNMOTH);
    QASSERT(Config.Size == sizeof(DUNMOTH_CONFIG));
    // This repeats the asserted conditions with an early return, so a wrong record gives false and
    // leaves the board untouched whatever QASSERT does.
    if (Config.BoardId != MAINBOARD_DUNMOTH || Config.Size != static_cast<i32>(sizeof(DUNMOTH_CONFIG))) return false;

    board->m_BoardId = Config.BoardId;
    board->ClearConnectors();
    board->m_Family = "MAX 10 FPGA";
    board->m_Device = "10M50DAF484C6GES";
    board->m_PinCount = 484;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "6";

    // Chosen once and shared by the DDR3, G-Sensor and HDMI-TX groups, so all three follow the
    // same revision.
    const TRevision& rev = RevisionOf(Config.nBoardRev);
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bCapButton) board->AddConnector(NewPinGroup("CapSense Button", kCapButton));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    if (Config.bDDR3) board->AddConnector(NewSdram(rev));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash", kFlash));
    // The span goes in as pointer and count because its length depends on the revision: 2 rows for
    // A and B, 6 for C.
    if (Config.bGSensor) board->AddConnector(NewPinGroup("G-Sensor", rev.GSensor.data(), rev.GSensor.size()));
    if (Config.bHdmiTx) board->AddConnector(NewHdmiTx(rev));
    if (Config.bLightSensor) board->AddConnector(NewPinGroup("Light Sensor", kLightSensor));
    if (Config.bMIPI) board->AddConnector(NewPinGroup("MIPI", kMipi));
    if (Config.bEthernet) board->AddConnector(NewPinGroup("Ethernet", kEthernet));
    if (Config.bPowerMonitor) board->AddConnector(NewPinGroup("Power Monitor", kPowerMonitor));
    if (Config.bHumiditySensor)
        board->AddConnector(NewPinGroup("Humidity and Temperature Sensor", kHumiditySensor));
    if (Config.bSdCard) board->AddConnector(NewPinGroup("MicroSD Card", kSdCard));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSw));
    if (Config.bTempSensor) board->AddConnector(NewPinGroup("Board Temperature Sensor", kTempSensor));
    if (Config.bUsb) board->AddConnector(NewPinGroup("USB", kUsb));
    // Mode item 0 adds no header group. Any other item, even one past the mode table, adds the
    // group, with AddHeaderPins falling back to BBB_MODE_7.
    if (Config.nBBBMode != 0) {
        TConnector* header = new TConnector("BBB Conector", "", CONNECTOR_NONE);
        AddHeaderPins(header, Config.nBBBMode);
        // The two button rows come after both headers' pins, in every mode.
        AddPinRows(header, kBbbButtons);
        board->AddConnector(header);
    }
    return true;
}
