/*
 * Pin tables of the Belvarn board and the function that turns a BELVARN_CONFIG record into board
 * content. It follows the Abrisk shape but has one GPIO header, an FPGA-side DDR3 group, HDMI, and
 * an HPS group whose shared hps:: blocks are joined by Belvarn's own RZQ and LCM rows.
 * CONFIG_BELVARN checks the record and the header's card before changing the board, then copies
 * the record, sets the FPGA identity, adds one group per ticked flag, and adds one master when the
 * header holds a card.
 */
#include "boards/cyclone_v/CONFIG_BELVARN.h"

#include "boards/cyclone_v/HpsPins.h"
#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 LVTTL = IOSTD_3V3_LVTTL;
constexpr u8 DDR = IOSTD_SSTL15_I;
constexpr u8 DIFF = IOSTD_DIFF_1V5_SSTL_I;

// The I/O standard is set per row: CLOCK_50 and CLOCK2_50 are 1.5 V, the other two 3.3-V LVTTL.
const TPinRow kClock[] = {
    {"CLOCK_50", "AF14", IN, IOSTD_1V5, 20, nullptr, "BANK 3B"},
    {"CLOCK2_50", "AA16", IN, IOSTD_1V5, 20, nullptr, "BANK 4A"},
    {"CLOCK3_50", "Y26", IN, LVTTL, 20, nullptr, "BANK 5B"},
    {"CLOCK4_50", "K14", IN, LVTTL, 20, nullptr, "BANK 8A"},
};

const TPinRow kAdc[] = {
    {"ADC_CONVST", "AH2", OUT},
    {"ADC_DIN", "AJ2", OUT},
    {"ADC_DOUT", "AG1", IN},
    {"ADC_SCLK", "AJ1", OUT},
};

const TPinRow kAudio[] = {
    {"AUD_ADCDAT", "K7", IN},
    {"AUD_ADCLRCK", "K8", IO},
    {"AUD_BCLK", "H7", IO},
    {"AUD_DACDAT", "J7", OUT},
    {"AUD_DACLRCK", "H8", IO},
    {"AUD_XCK", "G7", OUT},
};

const TPinRow kI2c[] = {
    {"FPGA_I2C_SCLK", "J12", OUT},
    {"FPGA_I2C_SDAT", "K12", IO},
};

const TPinRow kHdmi[] = {
    {"HDMI_I2S0", "W22", OUT},
    {"HDMI_LRCLK", "W21", OUT},
    {"HDMI_MCLK", "G8", OUT},
    {"HDMI_SCLK", "W20", OUT},
    {"HDMI_TX_CLK", "A10", OUT},
    {"HDMI_TX_D[0..23]", "C7 B7 E9 B8 A8 C9 A9 D9 D10 F9 D7 E8 F8 E7 E6 E4 E3 D5 D4 D6 C3 C4 C5 B5", OUT},
    {"HDMI_TX_DE", "A6", OUT},
    {"HDMI_TX_HS", "B6", OUT},
    {"HDMI_TX_INT", "A4", IN},
    {"HDMI_TX_VS", "C8", OUT},
};

// HEX0[0] is its own row because its standard differs from HEX0[1..6]; HEX1 to HEX3 are 1.5 V,
// while HEX0[1..6], HEX4 and HEX5 name no standard.
const TPinRow kSeg7[] = {
    {"HEX0[0]", "AK28", OUT, IOSTD_1V5},
    {"HEX0[1..6]", "AH28 AG28 AJ29 AH29 AH30 AG30", OUT},
    {"HEX1[0..6]", "AD21 AC22 AC23 AE24 AD24 AF25 AH27", OUT, IOSTD_1V5},
    {"HEX2[0..6]", "AB17 AD17 AC18 Y19 AJ19 AA20 AD20", OUT, IOSTD_1V5},
    {"HEX3[0..6]", "AE13 AF15 AE14 AD14 AC14 AG13 AF13", OUT, IOSTD_1V5},
    {"HEX4[0..6]", "AG8 AF8 AE7 AD7 AF9 AF10 AE9", OUT},
    {"HEX5[0..6]", "AF4 AH5 AF5 AG5 AF6 AG6 AG7", OUT},
};

// Single-ended rows use SSTL; the clock and strobe pairs use the differential form, each side
// listed as its own row with its own locations.
const TPinRow kDdr3[] = {
    {"FPGA_DDR3_ADDR[0..14]", "AJ14 AK14 AH12 AJ12 AG15 AH15 AK12 AK13 AH13 AH14 AJ9 AK9 AK7 AK8 AG12", OUT, DDR},
    {"FPGA_DDR3_BA[0..2]", "AH10 AJ11 AK11", OUT, DDR},
    {"FPGA_DDR3_CAS_N", "AH7", OUT, DDR},
    {"FPGA_DDR3_CKE", "AJ21", OUT, DDR},
    {"FPGA_DDR3_CK_N", "AA15", OUT, DIFF},
    {"FPGA_DDR3_CK_P", "AA14", OUT, DIFF},
    {"FPGA_DDR3_CS_N", "AB15", OUT, DDR},
    {"FPGA_DDR3_DM[0..3]", "AH17 AG23 AK23 AJ27", OUT, DDR},
    {"FPGA_DDR3_DQ[0..31]",
     "AF18 AE17 AG16 AF16 AH20 AG21 AJ16 AH18 AK18 AJ17 AG18 AK19 AG20 AF19 AJ20 AH24 "
     "AE19 AE18 AG22 AK22 AF21 AF20 AH23 AK24 AF24 AF23 AJ24 AK26 AE23 AE22 AG25 AK27",
     IO, DDR},
    {"FPGA_DDR3_DQS_N[0..3]", "W16 W17 AA18 AD19", IO, DIFF},
    {"FPGA_DDR3_DQS_P[0..3]", "V16 V17 Y17 AC20", IO, DIFF},
    {"FPGA_DDR3_ODT", "AE16", OUT, DDR},
    {"FPGA_DDR3_RAS_N", "AH8", OUT, DDR},
    {"FPGA_DDR3_RESET_N", "AK21", OUT, DDR},
    {"FPGA_DDR3_RZQ", "AG17", IN, DDR},
    {"FPGA_DDR3_WE_N", "AJ6", OUT, DDR},
};

// Belvarn's own HPS rows, between the shared blocks.
const TPinRow kHpsDdr3Rzq[] = {
    {"HPS_DDR3_RZQ", nullptr, IN, DDR},
};
// Rows for the HPS LCM port, split by direction; like all HPS rows, they carry no locations.
const TPinRow kHpsLcm[] = {
    {"HPS_LCM_BK, HPS_LCM_D_C, HPS_LCM_RST_N", nullptr, IO},
    {"HPS_LCM_SPIM_CLK, HPS_LCM_SPIM_MOSI, HPS_LCM_SPIM_SS", nullptr, OUT},
    {"HPS_SPIM0_MISO", nullptr, IN},
};

const TPinRow kIr[] = {
    {"IRDA_RXD", "AA30", IN},
    {"IRDA_TXD", "AB30", OUT},
};

// KEY, like SW, is set to 1.5 V.
const TPinRow kKey[] = {
    {"KEY[0..3]", "AA13 AB13 W15 Y16", IN, IOSTD_1V5},
};

const TPinRow kLed[] = {
    {"LEDR[0..9]", "AA12 AB12 AC12 AD12 AE12 AD11 AE11 AD10 AC9 AD9", OUT},
};

const TPinRow kPs2[] = {
    {"PS2_CLK AG2, PS2_CLK2 AG3, PS2_DAT AH3, PS2_DAT2 AH4", nullptr, IO},
};

const TPinRow kSw[] = {
    {"SW[0..9]", "AG11 AG10 AF11 AH9 AK6 AJ5 AJ4 AK4 AK3 AK2", IN, IOSTD_1V5},
};

const TPinRow kVideoIn[] = {
    {"TD_CLK27", "H15", IN},
    {"TD_DATA[0..7]", "D2 B1 E2 B2 D1 E1 C2 B3", IN},
    {"TD_HS", "A5", IN},
    {"TD_RESET_N", "F6", OUT},
    {"TD_VS", "A3", IN},
};

const TPinRow kVga[] = {
    {"VGA_B[0..7]", "B13 G13 H13 F14 H14 F15 G15 J14", OUT},
    {"VGA_BLANK_N", "F10", OUT},
    {"VGA_CLK", "A11", OUT},
    {"VGA_G[0..7]", "J9 J10 H12 G10 G11 G12 F11 E11", OUT},
    {"VGA_HS", "B11", OUT},
    {"VGA_R[0..7]", "A13 C13 E13 B12 C12 D12 E12 F13", OUT},
    {"VGA_SYNC_N", "C10", OUT},
    {"VGA_VS", "D11", OUT},
};

// Header positions 1 to 40; "-" marks a position without an FPGA pin.
const TSlotRun kGpio[] = {
    {1, 40, "AA26 V23 AB27 W24 V25 W25 Y21 Y23 Y27 Y24 - - AA24 AA28 AB22 AB23 AA25 AB26 AB28 AB25 "
            "AC27 AC28 AC29 AC30 AC25 AD26 AD27 AD29 - - AD30 AD25 AE26 AE27 AE29 AE28 AF29 AF30 AG27 AF28"},
};

}  // namespace

bool CONFIG_BELVARN(TMainBoard* board, const BELVARN_CONFIG& Config) {
    QASSERT(Config.BoardId == MAINBOARD_BELVARN);
    QASSERT(Config.Size == sizeof(BELVARN_CONFIG));
    // Repeats the asserts as a test; every return false comes before the board is written.
    if (Config.BoardId != MAINBOARD_BELVARN || Config.Size != static_cast<i32>(sizeof(BELVARN_CONFIG))) return false;
    // Only GPIO_0 is read, since the board has a single header table.
    const u8 card = Config.nGpioDaughterId[GPIO_0];
    QASSERT(card == 0 || TDaughterBoard::IsCard(card));
    if (card != 0 && !TDaughterBoard::IsCard(card)) return false;

    board->m_BelvarnConfig = Config;
    board->m_BoardId = Config.BoardId;
    // Clearing first leaves only this record's groups on a reused board.
    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CSEMA6F31C6";
    board->m_PinCount = 896;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "6";

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bADC) board->AddConnector(NewPinGroup("ADC", kAdc));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    // Added once when audio, video-in or both are ticked.
    if (Config.bAudio || Config.bVideoIn) board->AddConnector(NewPinGroup("I2C for Audio and Video-In", kI2c));
    if (Config.bHDMI) board->AddConnector(NewPinGroup("HDMI", kHdmi));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bDDR3) board->AddConnector(NewPinGroup("DDR3", kDdr3));
    // Blocks enter in the listed order, so Belvarn's RZQ row lands between hps::Ddr3 and
    // hps::Ddr3WeN, and its LCM rows come after hps::SensorI2cKey.
    if (Config.bHPS)
        board->AddConnector(NewHpsGroup({hps::ConvUsb, hps::Ddr3, kHpsDdr3Rzq, hps::Ddr3WeN, hps::Ethernet, hps::Flash,
                                         hps::SensorI2cKey, kHpsLcm, hps::LedRux, hps::SdSpiUartUsb}));
    if (Config.bIR) board->AddConnector(NewPinGroup("IR", kIr));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSw));
    if (Config.bVideoIn) board->AddConnector(NewPinGroup("Video-In", kVideoIn));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));

    // Card 0 adds no master; any other card id that passed the check above gets the single 40-pin
    // master over kGpio.
    if (card != 0) {
        // Example description: "GPIO connect to " followed by the card's board name.
        const std::string description = platform::Format("GPIO connect to %s", TDaughterBoard::BoardName(card).c_str());
        board->AddConnector(
            NewMasterConnector("GPIO", description, CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpio));
    }
    return true;
}
