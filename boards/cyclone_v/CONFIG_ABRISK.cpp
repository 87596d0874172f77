/*
 * Pin tables of the Abrisk board and the function that turns an ABRISK_CONFIG record into board
 * content. Each peripheral has a TPinRow table, the HPS group mixes shared hps:: blocks with
 * Abrisk's own rows, and the GPIO headers are location strings read through TSlotRun runs.
 * CONFIG_ABRISK checks the whole record before touching the board, so a false return leaves it
 * unchanged; it then copies the record, sets the FPGA identity, adds one group per ticked flag,
 * and finishes with the GPIO masters.
 */
#include "boards/cyclone_v/CONFIG_ABRISK.h"

#include "boards/cyclone_v/HpsPins.h"
#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
// DDR3 rows use SSTL for single-ended signals and the differential form for the strobe and clock
// pairs.
constexpr u8 DDR = IOSTD_SSTL15_I;
constexpr u8 DIFF = IOSTD_DIFF_1V5_SSTL_I;

const TPinRow kAdc[] = {
    {"ADC_CONVST", "AJ4", OUT},
    {"ADC_DIN", "AK4", OUT},
    {"ADC_DOUT", "AK3", IN},
    {"ADC_SCLK", "AK2", OUT},
};

const TPinRow kAudio[] = {
    {"AUD_ADCDAT", "K7", IN},
    {"AUD_ADCLRCK", "K8", IO},
    {"AUD_BCLK", "H7", IO},
    {"AUD_DACDAT", "J7", OUT},
    {"AUD_DACLRCK", "H8", IO},
    {"AUD_XCK", "G7", OUT},
};

const TPinRow kClock[] = {
    {"CLOCK_50", "AF14", IN, IOSTD_3V3_LVTTL, 20, nullptr, "BANK 3B"},
    {"CLOCK2_50", "AA16", IN, IOSTD_3V3_LVTTL, 20, nullptr, "BANK 4A"},
    {"CLOCK3_50", "Y26", IN, IOSTD_3V3_LVTTL, 20, nullptr, "BANK 5B"},
    {"CLOCK4_50", "K14", IN, IOSTD_3V3_LVTTL, 20, nullptr, "BANK 8A"},
};

// In a ranged row, each space-separated location pairs with one index in order: AK14 is
// DRAM_ADDR[0] and AJ14, the thirteenth, is DRAM_ADDR[12].
const TPinRow kSdram[] = {
    {"DRAM_ADDR[0..12]", "AK14 AH14 AG15 AE14 AB15 AC14 AD14 AF15 AH15 AG13 AG12 AH13 AJ14", OUT},
    {"DRAM_BA[0..1]", "AF13 AJ12", OUT},
    {"DRAM_CAS_N", "AF11", OUT},
    {"DRAM_CKE", "AK13", OUT},
    {"DRAM_CS_N", "AG11", OUT},
    {"DRAM_CLK", "AH12", OUT},
    {"DRAM_DQ[0..15]", "AK6 AJ7 AK7 AK8 AK9 AG10 AK11 AJ11 AH10 AJ10 AJ9 AH9 AH8 AH7 AJ6 AJ5", IO},
    {"DRAM_LDQM", "AB13", OUT},
    {"DRAM_RAS_N", "AE13", OUT},
    {"DRAM_UDQM", "AK12", OUT},
    {"DRAM_WE_N", "AA13", OUT},
};

const TPinRow kI2c[] = {
    {"FPGA_I2C_SCLK", "J12", OUT},
    {"FPGA_I2C_SDAT", "K12", IO},
};

const TPinRow kSeg7[] = {
    {"HEX0[0..6]", "AE26 AE27 AE28 AG27 AF28 AG28 AH28", OUT},
    {"HEX1[0..6]", "AJ29 AH29 AH30 AG30 AF29 AF30 AD27", OUT},
    {"HEX2[0..6]", "AB23 AE29 AD29 AC28 AD30 AC29 AC30", OUT},
    {"HEX3[0..6]", "AD26 AC27 AD25 AC25 AB28 AB25 AB22", OUT},
    {"HEX4[0..6]", "AA24 Y23 Y24 W22 W24 V23 W25", OUT},
    {"HEX5[0..6]", "V25 AA28 Y27 AB27 AB26 AA26 AA25", OUT},
};

const TPinRow kIr[] = {
    {"IRDA_RXD", "AA30", IN},
    {"IRDA_TXD", "AB30", OUT},
};

const TPinRow kKey[] = {
    {"KEY[0..3]", "AA14 AA15 W15 Y16", IN},
};

const TPinRow kLed[] = {
    {"LEDR[0..9]", "V16 W16 V17 V18 W17 W19 Y19 W20 W21 Y21", OUT},
};

// The four PS/2 signals and their locations sit in one name text, with no location field.
const TPinRow kPs2[] = {
    {"PS2_CLK AD7, PS2_CLK2 AD9, PS2_DAT AE7, PS2_DAT2 AE9", nullptr, IO},
};

const TPinRow kSw[] = {
    {"SW[0..9]", "AB12 AC12 AF9 AF10 AD11 AD12 AE11 AC9 AD10 AE12", IN},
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

// Abrisk's HPS memory: its own order, strobes as P/N pairs.
const TPinRow kHpsDdr3[] = {
    {"HPS_DDR3_ADDR[0..14]", nullptr, OUT, DDR},
    {"HPS_DDR3_BA[0..2]", nullptr, OUT, DDR},
    {"HPS_DDR3_DM[0..3]", nullptr, OUT, DDR},
    {"HPS_DDR3_DQ[0..31]", nullptr, IO, DDR},
    {"HPS_DDR3_CAS_N, HPS_DDR3_CKE, HPS_DDR3_CS_N, HPS_DDR3_ODT, HPS_DDR3_RAS_N, HPS_DDR3_WE_N, HPS_DDR3_RESET_N",
     nullptr, OUT, DDR},
    {"HPS_DDR3_RZQ", nullptr, IN, DDR},
    {"HPS_DDR3_DQS_P[0], HPS_DDR3_DQS_N[0], HPS_DDR3_DQS_P[1], HPS_DDR3_DQS_N[1], "
     "HPS_DDR3_DQS_P[2], HPS_DDR3_DQS_N[2], HPS_DDR3_DQS_P[3], HPS_DDR3_DQS_N[3]",
     nullptr, IO, DIFF},
    {"HPS_DDR3_CK_P, HPS_DDR3_CK_N", nullptr, OUT, DIFF},
};
// HPS rows carry names only; their location fields are null.
const TPinRow kHpsGpio[] = {
    {"HPS_GPIO[0..1]", nullptr, IO},
};
const TPinRow kHpsLed[] = {
    {"HPS_LED", nullptr, IO},
};

// Header positions 1 to 40; "-" marks a position without an FPGA pin.
constexpr const char* kGpio0Locations =
    "AC18 Y17 AD17 Y18 AK16 AK18 AK19 AJ19 AJ17 AJ16 - - AH18 AH17 AG16 AE16 AF16 AG17 AA18 AA19 "
    "AE17 AC20 AH19 AJ20 AH20 AK21 AD19 AD20 - - AE18 AE19 AF20 AF21 AF19 AG21 AF18 AG20 AG18 AJ21";
// Same layout as GPIO_0: positions 11, 12, 29 and 30 are "-".
constexpr const char* kGpio1Locations =
    "AB17 AA21 AB21 AC23 AD24 AE23 AE24 AF25 AF26 AG25 - - AG26 AH24 AH27 AJ27 AK29 AK28 AK27 AJ26 "
    "AK26 AH25 AJ25 AJ24 AK24 AG23 AK23 AH23 - - AK22 AJ22 AH22 AG22 AF24 AF23 AE22 AD21 AA20 AC22";
// Each run maps positions first to last onto the string's entries in order.
const TSlotRun kGpio0[] = {{1, 40, kGpio0Locations}};
const TSlotRun kGpio1[] = {{1, 40, kGpio1Locations}};
// Both headers as one 80-position connector: GPIO_0's positions, then GPIO_1's.
const TSlotRun kGpio01[] = {{1, 40, kGpio0Locations}, {41, 80, kGpio1Locations}};

}  // namespace

bool CONFIG_ABRISK(TMainBoard* board, const ABRISK_CONFIG& Config) {
    QASSERT(Config.BoardId == MAINBOARD_ABRISK);
    QASSERT(Config.Size == sizeof(ABRISK_CONFIG));
    // The runtime test repeats the asserts, and every return false comes before the board is
    // written.
    if (Config.BoardId != MAINBOARD_ABRISK || Config.Size != static_cast<i32>(sizeof(ABRISK_CONFIG))) return false;
    const u8 card0 = Config.nGpioDaughterId[GPIO_0];
    const u8 card1 = Config.nGpioDaughterId[GPIO_1];
    // Card id 0 means an empty header; any other value must be a known card.
    for (u8 card : {card0, card1}) {
        QASSERT(card == 0 || TDaughterBoard::IsCard(card));
        if (card != 0 && !TDaughterBoard::IsCard(card)) return false;
    }
    // An 80-pin card on GPIO_0 spans both headers, so GPIO_1 holds it too.
    const bool spanning = card0 != 0 && TDaughterBoard::ConnectorTypeOf(card0) == CONNECTOR_GPIO80;
    // Only a non-zero id on GPIO_1 is required; its value is not used further once the card spans
    // both headers.
    if (spanning) {
        QASSERT(Config.nGpioDaughterId[GPIO_1]);
        if (card1 == 0) return false;
    }

    board->m_AbriskConfig = Config;
    board->m_BoardId = Config.BoardId;
    // Clearing first means a board filled earlier ends up with only this record's groups.
    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CSEMA5F31C6";
    board->m_PinCount = 896;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "6";

    if (Config.bADC) board->AddConnector(NewPinGroup("ADC", kAdc));
    if (Config.bAudio) board->AddConnector(NewPinGroup("Audio", kAudio));
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    // One I2C group serves both audio and video-in, added once when either is ticked.
    if (Config.bAudio || Config.bVideoIn) board->AddConnector(NewPinGroup("I2C for Audio and Video-In", kI2c));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bIR) board->AddConnector(NewPinGroup("IR", kIr));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSw));
    if (Config.bVideoIn) board->AddConnector(NewPinGroup("Video-In", kVideoIn));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    // Blocks enter the HPS group in the order listed, with Abrisk's DDR3 rows first and its own
    // GPIO and LED rows among the shared blocks.
    if (Config.bHPS)
        board->AddConnector(NewHpsGroup({kHpsDdr3, hps::Ethernet, hps::Flash, kHpsGpio, hps::SensorI2cKey, kHpsLed,
                                         hps::SdSpiUartUsb, hps::ConvUsb}));

    // One master of GPIO_PIN_NUM * 2 positions over kGpio01 replaces the two per-header masters;
    // the early return skips the loop.
    if (spanning) {
        board->AddConnector(NewMasterConnector(
            "GPIO_0_1", platform::Format("GPIO_0_1 connect to %s", TDaughterBoard::BoardName(card0).c_str()),
            CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, GPIO_PIN_NUM * 2, kGpio01));
        return true;
    }
    // Indexed by header number: headers[0] is GPIO_0, and slot MASTER_CONN_GPIO_0 + i follows the
    // same number.
    const TSlotRun* headers[ABRISK_GPIO_NUM] = {kGpio0, kGpio1};
    for (int i = 0; i < ABRISK_GPIO_NUM; ++i) {
        const u8 card = Config.nGpioDaughterId[i];
        // Example: card0 = 0 with a 40-pin card on GPIO_1 adds just "GPIO_1", described as "GPIO_1
        // connect to" followed by the card's name.
        if (card == 0) continue;
        board->AddConnector(NewMasterConnector(
            platform::Format("GPIO_%d", i),
            platform::Format("GPIO_%d connect to %s", i, TDaughterBoard::BoardName(card).c_str()), CONNECTOR_GPIO40,
            MASTER_CONN_GPIO_0 + i, GPIO_PIN_NUM, headers[i], 1));
    }
    return true;
}
