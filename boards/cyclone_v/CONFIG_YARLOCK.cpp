/*
 * Describes the Yarlock on-board pins as TPinRow tables and the HSMC connector as TSlotRun
 * position runs, and fills a TMainBoard from a YARLOCK_CONFIG record. CONFIG_YARLOCK checks three
 * things before it clears the board: the record's id and size, the HSMC voltage index (mapped to a
 * bank standard through YarlockBankStandard) and the card id. It then adds one group per ticked
 * flag. When a card is named, it also adds the HSMC master connector, with position 40 forced to
 * an input in that bank standard.
 */
#include "boards/cyclone_v/CONFIG_YARLOCK.h"

#include "boards/cyclone_v/CardIdCheck.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// By voltage index: 3.3 V, 2.5 V, 1.8 V, 1.5 V.
const u8 kBankStandard[YARLOCK_HSMC_VOLTAGE_NUM] = {IOSTD_3V3_LVTTL, IOSTD_2V5, IOSTD_1V8, IOSTD_1V5};

const TPinRow kClock[] = {
    {"OSC_50_B3B", "AF14", PIN_DIR_INPUT, IOSTD_1V5, 20},
    {"OSC_50_B4A", "AA16", PIN_DIR_INPUT, IOSTD_1V5, 20},
    {"OSC_50_B5B", "Y26", PIN_DIR_INPUT, IOSTD_2V5, 20},
    {"OSC_50_B8A", "K14", PIN_DIR_INPUT, IOSTD_2V5, 20},
};

// Joins "CLOCK" when the HSMC card needs transceivers.
const TPinRow kHsmcRefClock[] = {
    {"HSMC_REF_CLK_p", "P9", PIN_DIR_INPUT, IOSTD_HCSL, 10},
};

const TPinRow kLed[] = {
    {"LED[0..3]", "AF10 AD10 AE11 AD7", PIN_DIR_OUTPUT},
};

const TPinRow kKey[] = {
    {"KEY[0..3]", "AE9 AE12 AD9 AD11", PIN_DIR_INPUT},
    {"RESET_n", "AD27", PIN_DIR_INPUT},
};

const TPinRow kSwitch[] = {
    {"SW[0..3]", "W25 V25 AC28 AC29", PIN_DIR_INPUT, IOSTD_2V5},
};

const TPinRow kSi5338[] = {
    {"SI5338_SCL", "AE26", PIN_DIR_OUTPUT},
    {"SI5338_SDA", "AJ29", PIN_DIR_INOUT},
};

const TPinRow kTemperature[] = {
    {"TEMP_CS_n", "AF8", PIN_DIR_OUTPUT},
    {"TEMP_DIN", "AG7", PIN_DIR_OUTPUT},
    {"TEMP_DOUT", "AG1", PIN_DIR_INPUT},
    {"TEMP_SCLK", "AF9", PIN_DIR_OUTPUT},
};

// The five VGA control pins are written as name-location pairs inside the first field, with a null
// location field, so they share one output row. The colour buses use the usual range form.
const TPinRow kVga[] = {
    {"VGA_HS AD12, VGA_VS AC12, VGA_SYNC_n AG2, VGA_CLK W20, VGA_BLANK_n AH3", nullptr, PIN_DIR_OUTPUT},
    {"VGA_R[0..7]", "AG5 AA12 AB12 AF6 AG6 AJ2 AH5 AJ1", PIN_DIR_OUTPUT},
    {"VGA_G[0..7]", "Y21 AA25 AB26 AB22 AB23 AA24 AB25 AE27", PIN_DIR_OUTPUT},
    {"VGA_B[0..7]", "AE28 Y23 Y24 AG28 AF28 V23 W24 AF29", PIN_DIR_OUTPUT},
};

const TPinRow kAudio[] = {
    {"AUD_ADCLRCK", "AG30", PIN_DIR_INOUT},
    {"AUD_ADCDAT", "AC27", PIN_DIR_INPUT},
    {"AUD_DACLRCK", "AH4", PIN_DIR_INOUT},
    {"AUD_DACDAT", "AG3", PIN_DIR_OUTPUT},
    {"AUD_XCK", "AC9", PIN_DIR_OUTPUT},
    {"AUD_BCLK", "AE7", PIN_DIR_INOUT},
    {"AUD_MUTE", "AD26", PIN_DIR_OUTPUT},
};

const TPinRow kAudioI2c[] = {
    {"AUD_I2C_SCLK", "AH30", PIN_DIR_OUTPUT},
    {"AUD_I2C_SDAT", "AF30", PIN_DIR_INOUT},
};

const TPinRow kIr[] = {
    {"IRDA_RXD", "AH2", PIN_DIR_INPUT},
};

// The DDR3 memory of the FPGA.
const TPinRow kDdr3[] = {
    {"DDR3_CK_p AA14, DDR3_CK_n AA15", nullptr, PIN_DIR_OUTPUT, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3_DQS_p[0] V16, DDR3_DQS_n[0] W16, DDR3_DQS_p[1] V17, DDR3_DQS_n[1] W17, "
     "DDR3_DQS_p[2] Y17, DDR3_DQS_n[2] AA18, DDR3_DQS_p[3] AC20, DDR3_DQS_n[3] AD19",
     nullptr, PIN_DIR_INOUT, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3_CKE AJ21, DDR3_CS_n AB15, DDR3_RESET_n AK21, DDR3_WE_n AJ6, DDR3_RAS_n AH8, DDR3_CAS_n AH7, "
     "DDR3_BA[0] AH10, DDR3_BA[1] AJ11, DDR3_BA[2] AK11, "
     "DDR3_DM[0] AH17, DDR3_DM[1] AG23, DDR3_DM[2] AK23, DDR3_DM[3] AJ27, DDR3_ODT AE16",
     nullptr, PIN_DIR_OUTPUT, IOSTD_SSTL15_I},
    {"DDR3_RZQ", "AG17", PIN_DIR_INPUT, IOSTD_1V5},
    {"DDR3_DQ[0..31]",
     "AF18 AE17 AG16 AF16 AH20 AG21 AJ16 AH18 AK18 AJ17 AG18 AK19 AG20 AF19 AJ20 AH24 "
     "AE19 AE18 AG22 AK22 AF21 AF20 AH23 AK24 AF24 AF23 AJ24 AK26 AE23 AE22 AG25 AK27",
     PIN_DIR_INOUT, IOSTD_SSTL15_I},
    {"DDR3_A[0..14]", "AJ14 AK14 AH12 AJ12 AG15 AH15 AK12 AK13 AH13 AH14 AJ9 AK9 AK7 AK8 AG12", PIN_DIR_OUTPUT,
     IOSTD_SSTL15_I},
};

// HSMC positions 1 to 160; "-" marks a position without an FPGA pin.
const TSlotRun kHsmc[] = {
    {1, 10, "H4 J2 H3 J1 M4 N2 M3 N1 P4 R2"},
    {11, 20, "P3 R1 T4 U2 T3 U1 V4 W2 V3 W1"},
    {21, 30, "Y4 AA2 Y3 AA1 AB4 AC2 AB3 AC1 AD4 AE2"},
    {31, 40, "AD3 AE1 AE29 AA28 - - - - AD29 J14"},
    {41, 50, "C10 H13 C9 H12 - - A9 G12 A8 G11"},
    {51, 60, "- - E8 K12 D7 J12 - - G7 G10"},
    {61, 70, "F6 F10 - - D6 J10 C5 J9 - -"},
    {71, 80, "D5 K7 C4 K8 - - E3 J7 E2 H7"},
    {81, 90, "- - E4 H8 D4 G8 - - C3 F9"},
    {91, 100, "B3 F8 - - E7 AA26 E6 AB27 - -"},
    {101, 110, "E1 F11 D1 E11 - - D2 B6 C2 B5"},
    {111, 120, "- - B2 E9 B1 D9 - - A4 E12"},
    {121, 130, "A3 D12 - - A6 D11 A5 D10 - -"},
    {131, 140, "C7 C13 B7 B12 - - C8 F13 B8 E13"},
    {141, 150, "- - C12 H14 B11 G13 - - B13 F15"},
    {151, 160, "A13 F14 - - A11 H15 A10 G15 - -"},
};

// The one HSMC position whose slot fixes direction and standard: an input in
// the bank's standard, whatever the card's table says.
const int kHsmcInputPosition = 40;

}  // namespace

bool YarlockBankStandard(i32 voltage, u8& standard) {
    // YARLOCK_HSMC_VOLTAGE_NUM bounds both this test and kBankStandard. For example, index 1 reads
    // IOSTD_2V5, while -1 or 4 returns false before the array is read.
    if (voltage < 0 || voltage >= YARLOCK_HSMC_VOLTAGE_NUM) return false;
    standard = kBankStandard[voltage];
    return true;
}

bool CONFIG_YARLOCK(TMainBoard* board, const YARLOCK_CONFIG& Config) {
    // The id is written before the record is checked. A refused record therefore still marks the
    // board as Yarlock, though its connectors stay as they were.
    board->m_BoardId = MAINBOARD_YARLOCK;
    if (Config.BoardId != MAINBOARD_YARLOCK || Config.Size != static_cast<i32>(sizeof(YARLOCK_CONFIG))) return false;
    // This start value is never used. On success YarlockBankStandard overwrites it, and on failure
    // the function returns at once.
    u8 bankStandard = IOSTD_2V5;
    if (!YarlockBankStandard(Config.nHSMCVoltage, bankStandard)) return false;
    // An unknown card id is refused here, after the voltage check and before ClearConnectors.
    // DAUGHTER_NONE passes.
    if (!IsCardOrNone(Config.nHSMCDaughterId)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CSXFC6D6F31C8ES";
    board->m_PinCount = 896;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "8_H6";

    // A card id of 0 means no card, both for the reference clock and for the HSMC connector.
    const u8 card = Config.nHSMCDaughterId;
    if (Config.bOSC) {
        TConnector* clock = NewPinGroup("CLOCK", kClock);
        // The card test comes first, so BoardNeedsTransceiver is never asked about card 0. The
        // reference clock only ever joins CLOCK, so with bOSC clear it is left out even for a
        // transceiver card.
        if (card != 0 && TDaughterBoard::BoardNeedsTransceiver(card)) AddPinRows(clock, kHsmcRefClock);
        board->AddConnector(clock);
    }
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSi5338) board->AddConnector(NewPinGroup("Si5338", kSi5338));
    if (Config.bTemperature) board->AddConnector(NewPinGroup("Temperature", kTemperature));
    if (Config.bVGA) board->AddConnector(NewPinGroup("VGA", kVga));
    if (Config.bAudio) {
        // bAudio adds two groups: the codec pins first, then their I2C pins.
        board->AddConnector(NewPinGroup("Audio", kAudio));
        board->AddConnector(NewPinGroup(std::string("I2C for ") + "Audio ", kAudioI2c));  // keeps its blank
    }
    if (Config.bIR) board->AddConnector(NewPinGroup("IR Receiver", kIr));
    if (Config.bDDR3) board->AddConnector(NewPinGroup("SDRAM", kDdr3));

    // Without a card no HSMC connector is built, and the bank standard taken from nHSMCVoltage
    // goes unused.
    if (card != 0) {
        // The title carries the card's catalogue name, and the pins are laid out from kHsmc over
        // HSMC_PIN_NUM positions.
        TConnector* hsmc = NewMasterConnector(
            "HSMC", platform::Format("HSMC connect to %s", TDaughterBoard::BoardName(card).c_str()), CONNECTOR_HSMC,
            MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmc);
        // In the run 31 to 40, position 40 is J14. It is overridden only after the connector is
        // built. For example, voltage index 2 makes it an input in IOSTD_1V8.
        TPin* input = PinAtPosition(hsmc, kHsmcInputPosition);
        input->SetDirection(PIN_DIR_INPUT);
        input->SetIoStandard(bankStandard);
        board->AddConnector(hsmc);
    }
    // True also when every flag is clear and no card is named.
    return true;
}
