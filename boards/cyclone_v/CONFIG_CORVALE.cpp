/*
 * Builds a Corvale board model from its configuration record. The record is copied into the board
 * and checked first. Then the FPGA identity is set, and each ticked peripheral adds one pin group
 * from the fixed row tables. Last, the GPIO headers add master connectors from the slot runs. An
 * 80-pin card on GPIO_0 takes a single connector spanning both headers and ends the call;
 * otherwise each header with a nonzero card id gets its own 40-pin connector.
 */
#include "boards/cyclone_v/CONFIG_CORVALE.h"

#include <cstring>

#include "boards/cyclone_v/CardIdCheck.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

const TPinRow kClock[] = {
    {"CLOCK_50", "M9", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
    {"CLOCK2_50", "H13", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
    {"CLOCK3_50", "E10", PIN_DIR_INPUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
    {"CLOCK4_50", "V15", PIN_DIR_INOUT, IOSTD_3V3_LVTTL, 0, "50.0 MHz"},
};

// Rows with a null location field carry each signal's location inside the name text, as in
// "DRAM_BA[0] T7". Bus rows list one location per bit in order, so DRAM_ADDR[0] is W8 and
// DRAM_ADDR[12] is R7.
const TPinRow kSdram[] = {
    {"DRAM_ADDR[0..12]", "W8 T8 U11 Y10 N6 AB10 P12 P7 P8 R5 U8 P6 R7", PIN_DIR_OUTPUT},
    {"DRAM_BA[0] T7, DRAM_BA[1] AB7, DRAM_CAS_N V6, DRAM_CKE R6, DRAM_CLK AB11, DRAM_CS_N U6", nullptr,
     PIN_DIR_OUTPUT},
    {"DRAM_DQ[0..15]", "Y9 T10 R9 Y11 R10 R11 R12 AA12 AA9 AB8 AA8 AA7 V10 V9 U10 T9", PIN_DIR_INOUT},
    {"DRAM_LDQM U12, DRAM_RAS_N AB6, DRAM_UDQM N8, DRAM_WE_N AB5", nullptr, PIN_DIR_OUTPUT},
};

const TPinRow kSeg7[] = {
    {"HEX0[0..6]", "U21 V21 W22 W21 Y22 Y21 AA22", PIN_DIR_OUTPUT},
    {"HEX1[0..6]", "AA20 AB20 AA19 AA18 AB18 AA17 U22", PIN_DIR_OUTPUT},
    {"HEX2[0..6]", "Y19 AB17 AA10 Y14 V14 AB22 AB21", PIN_DIR_OUTPUT},
    {"HEX3[0..6]", "Y16 W16 Y17 V16 U17 V18 V19", PIN_DIR_OUTPUT},
    {"HEX4[0..6]", "U20 Y20 V20 U16 U15 Y15 P9", PIN_DIR_OUTPUT},
    {"HEX5[0..6]", "N9 M8 T14 P14 C1 C2 W19", PIN_DIR_OUTPUT},
};

const TPinRow kKey[] = {
    {"KEY[0..3]", "U7 W9 M7 M6", PIN_DIR_INPUT},
    {"RESET_N", "P22", PIN_DIR_INPUT},
};

const TPinRow kLed[] = {
    {"LEDR[0..9]", "AA2 AA1 W2 Y3 N2 N1 U2 U1 L2 L1", PIN_DIR_OUTPUT},
};

const TPinRow kPs2[] = {
    {"PS2_CLK D3, PS2_CLK2 E2, PS2_DAT G2, PS2_DAT2 G1", nullptr, PIN_DIR_INOUT},
};

const TPinRow kSdCard[] = {
    {"SD_CLK", "H11", PIN_DIR_OUTPUT},
    {"SD_CMD", "B11", PIN_DIR_INOUT},
    {"SD_DATA[0..3]", "K9 D12 E12 C11", PIN_DIR_INOUT},
};

const TPinRow kSwitch[] = {
    {"SW[0..9]", "U13 V13 T13 T12 AA15 AB15 AA14 AA13 AB13 AB12", PIN_DIR_INPUT},
};

const TPinRow kVga[] = {
    {"VGA_B[0..3]", "B6 B7 A8 A7", PIN_DIR_OUTPUT},
    {"VGA_G[0..3]", "L7 K7 J7 J8", PIN_DIR_OUTPUT},
    {"VGA_HS", "H8", PIN_DIR_OUTPUT},
    {"VGA_R[0..3]", "A9 B10 C9 A5", PIN_DIR_OUTPUT},
    {"VGA_VS", "G8", PIN_DIR_OUTPUT},
};

// Header positions 1 to 40; "-" marks a position without an FPGA pin.
const char* const kGpio0Locations =
    "N16 B16 M16 C16 D17 K20 K21 K22 M20 M21 - - N21 R22 R21 T22 N20 N19 M22 P19 "
    "L22 P17 P16 M18 L18 L17 L19 K17 - - K19 P18 R15 R17 R16 T20 T19 T18 T17 T15";
const char* const kGpio1Locations =
    "H16 A12 H15 B12 A13 B13 C13 D13 G18 G17 - - H18 J18 J19 G11 H10 J11 H14 A15 "
    "J13 L8 A14 B15 C15 E14 E15 E16 - - F14 F15 F13 F12 G16 G15 G13 G12 J17 K16";
// Each run maps header positions 1 to GPIO_PIN_NUM onto its location list, one word per position.
const TSlotRun kGpio0[] = {{1, GPIO_PIN_NUM, kGpio0Locations}};
const TSlotRun kGpio1[] = {{1, GPIO_PIN_NUM, kGpio1Locations}};
// An 80-pin card over both headers: GPIO_0's positions, then GPIO_1's.
const TSlotRun kGpio0And1[] = {{1, GPIO_PIN_NUM, kGpio0Locations},
                               {GPIO_PIN_NUM + 1, 2 * GPIO_PIN_NUM, kGpio1Locations}};

}  // namespace

bool CONFIG_CORVALE(TMainBoard* board, const CORVALE_CONFIG& Config) {
    // The copy and the board id are written before any check, so they stay in the board even when
    // the call returns false.
    std::memcpy(&board->m_CorvaleConfig, &Config, sizeof(CORVALE_CONFIG));
    board->m_BoardId = Config.BoardId;
    if (Config.BoardId != MAINBOARD_CORVALE || Config.Size != static_cast<i32>(sizeof(CORVALE_CONFIG))) return false;
    // Every entry must pass IsCardOrNone, so one bad id on either header rejects the whole record
    // before anything is cleared or built.
    for (u8 card : Config.nGpioDaughterId)
        if (!IsCardOrNone(card)) return false;
    const u8 card0 = Config.nGpioDaughterId[GPIO_0];
    const u8 card1 = Config.nGpioDaughterId[GPIO_1];
    // Only GPIO_0's card selects the combined layout.
    const bool bothHeaders = TDaughterBoard::ConnectorTypeOf(card0) == CONNECTOR_GPIO80;
    // An 80-pin card on GPIO_0 needs some nonzero id on GPIO_1 too; the combined connector is then
    // named after card0 alone.
    if (bothHeaders && card1 == 0) return false;

    // Existing connectors are dropped only after all checks pass, so a rejected record leaves them
    // in place.
    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CEBA4F23C7";
    board->m_PinCount = 484;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "7";

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bPS2) board->AddConnector(NewPinGroup("PS2", kPs2));
    if (Config.bSdCard) board->AddConnector(NewPinGroup("microSD Card", kSdCard));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));

    // The combined connector numbers GPIO_0 as positions 1 to 40 and GPIO_1 as 41 to 80, so
    // GPIO_1's first pin H16 sits at position 41. Returning here keeps the per-header loop from
    // adding the same pins again.
    if (bothHeaders) {
        board->AddConnector(NewMasterConnector(
            "GPIO_0_1", platform::Format("GPIO_0_1 connect to %s", TDaughterBoard::BoardName(card0).c_str()),
            CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 2 * GPIO_PIN_NUM, kGpio0And1));
        return true;
    }
    // headers[i] pairs with nGpioDaughterId[i] and MASTER_CONN_GPIO_0 + i, so header 1 becomes
    // "GPIO_1" with master id MASTER_CONN_GPIO_0 + 1.
    const TSlotRun* headers[CORVALE_GPIO_NUM] = {kGpio0, kGpio1};
    for (int i = 0; i < CORVALE_GPIO_NUM; ++i) {
        const u8 card = Config.nGpioDaughterId[i];
        if (card == 0) continue;
        board->AddConnector(NewMasterConnector(
            platform::Format("GPIO_%d", i),
            platform::Format("GPIO_%d connect to %s", i, TDaughterBoard::BoardName(card).c_str()), CONNECTOR_GPIO40,
            MASTER_CONN_GPIO_0 + i, GPIO_PIN_NUM, headers[i], 1));
    }
    return true;
}
