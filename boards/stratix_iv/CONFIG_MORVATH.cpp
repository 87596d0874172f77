/*
 * Turns a Morvath settings record into the board's pin table. It first validates the id, the size,
 * the variant and every card id on a connector in use. It then sets the variant's FPGA device and
 * speed grade and adds a group per ticked peripheral. Master connectors follow: the DDR2 socket,
 * the GPIO headers (as two 40-pin masters or one combined 80-pin master) and each KVIR port in
 * use. The KVIR-A and KVIR-B tables reach the same FPGA pins as the GPIO and DDR2 tables, so one
 * rule, kvirInUse, decides both which KVIR card ids are checked and which KVIR masters are
 * emitted.
 */
#include "boards/stratix_iv/CONFIG_MORVATH.h"

#include <iterator>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Device and speed grade of each variant (nBoardType).
struct Variant {
    // Part number copied into m_Device.
    const char* Device;
    // Copied into m_SpeedGrade.
    int SpeedGrade;
};
// Indexed directly by nBoardType, so the entries must stay in variant-number order; entries 0 and
// 4 hold the same values.
const Variant kVariants[MORVATH_VARIANT_NUM] = {
    {"EP3SL150F1152C3", 2},  // "Morvath 150"
    {"EP3SE260F1152C2", 2},  // "Morvath 260"
    {"EP3SL340H1152C2", 2},  // "Morvath 340C2"
    {"EP3SL340H1152C3", 3},  // "Morvath 340C3"
    {"EP3SL150F1152C3", 2},  // "Morvath 150ES"
};

// On-board groups, pins in output order; every pin is 3.3-V LVTTL.
const TPinRow kClock[] = {
    {"OSC1_50 T33, OSC2_50 W2, OSC_BA AN18, OSC_BB AN16, OSC_BC B17, OSC_BD B19", "", PIN_DIR_INPUT,
     IOSTD_3V3_LVTTL, 20},
    {"EXT_CLK_OUT", "V10", PIN_DIR_OUTPUT},
    {"EXT_CLK_IN", "U2", PIN_DIR_INPUT},
};
// Red, green and blue LEDs, eight of each, one bus row per colour.
const TPinRow kLed[] = {
    {"LEDR[0..7]", "AD1 AC1 AC2 AB2 AC4 AB4 AA3 AB3", PIN_DIR_OUTPUT},
    {"LEDG[0..7]", "AB1 AA1 Y1 Y2 Y3 W3 AA4 Y4", PIN_DIR_OUTPUT},
    {"LEDB[0..7]", "AB5 AB6 AA6 AA7 Y7 Y8 Y9 Y10", PIN_DIR_OUTPUT},
};
const TPinRow kButton[] = {
    {"BUTTON[0..3]", "K1 K2 M4 M3", PIN_DIR_INPUT},
};
const TPinRow kSwitch[] = {
    {"SW[0..3]", "W5 W6 W9 W11", PIN_DIR_INPUT},
};
const TPinRow kDip[] = {
    {"DIP_SW[0..7]", "R12 P5 R4 R3 P2 R1 T2 T1", PIN_DIR_INPUT},
};
const TPinRow kTemperature[] = {
    {"TEMP_CLK", "P4", PIN_DIR_OUTPUT},
    {"TEMP_DATA", "P1", PIN_DIR_INOUT},
    {"TEMP_INTn", "N2", PIN_DIR_INPUT},
};
// The two decimal-point pins share one row; each display's seven segments then follow as D[0..6].
const TPinRow kSeg7[] = {
    {"HEX0_DP W12, HEX1_DP P3", "", PIN_DIR_OUTPUT},
    {"HEX0_D[0..6]", "Y11 W10 W8 W7 Y5 Y6 V3", PIN_DIR_OUTPUT},
    {"HEX1_D[0..6]", "N4 N3 N1 M1 L1 L2 V4", PIN_DIR_OUTPUT},
};
// The address bus counts from 1, so OTG_A[1..17] takes seventeen pins. The host and device
// controllers each have their own request, acknowledge and interrupt pins.
const TPinRow kUsbOtg[] = {
    {"OTG_D[0..31]",
     "Y25 AA27 Y26 AA30 AB29 AA28 Y31 AA31 Y32 Y34 AB31 AA32 AA33 AD34 AA34 AC34 "
     "AB30 AB33 AD33 AB34 AB32 V24 W26 V25 W30 W27 W31 W24 Y23 Y29 Y28 AA29",
     PIN_DIR_INOUT},
    {"OTG_A[1..17]", "N32 L24 M31 N33 M33 M34 N34 N31 P34 P31 P32 R34 R33 R32 T32 U32 R31", PIN_DIR_OUTPUT},
    {"OTG_CS_n P28, OTG_WE_n N29, OTG_OE_n N30", "", PIN_DIR_OUTPUT},
    {"OTG_HC_IRQ P29, OTG_DC_IRQ R27", "", PIN_DIR_INPUT},
    {"OTG_RESET_n", "T23", PIN_DIR_OUTPUT},
    {"OTG_HC_DREQ", "R28", PIN_DIR_INPUT},
    {"OTG_HC_DACK", "R25", PIN_DIR_OUTPUT},
    {"OTG_DC_DREQ", "R26", PIN_DIR_INPUT},
    {"OTG_DC_DACK", "R24", PIN_DIR_OUTPUT},
};
const TPinRow kSdCard[] = {
    {"SD_CMD", "R10", PIN_DIR_INOUT},
    {"SD_CLK", "P8", PIN_DIR_OUTPUT},
    {"SD_WPn", "N5", PIN_DIR_INPUT},
    {"SD_DAT P7, SD_DAT3 R9", "", PIN_DIR_INOUT},
};

// Master connectors, 20 positions a run ("-": no FPGA pin). KVIR-A shares
// its FPGA pins with the GPIO headers, KVIR-B with the DDR2 socket.
const TSlotRun kDdr2Sodimm[] = {
    {1, 20, "- - - AE7 AM1 AE8 AM2 - - AF5 AJ3 - AJ4 AC8 - AC9 AL1 - AL2 AE5"},
    {21, 40, "- AE6 AG3 - AG4 AB10 - - AK1 - AJ2 AE3 - - AJ1 AD6 AH2 AD7 - -"},
    {41, 60, "- - AF3 AC7 AF4 AB8 - - AH1 - AG1 AB9 - - AF1 AC5 AF2 AC6 - -"},
    {61, 80, "AJ15 AK15 AH15 AG15 - - AN13 AJ14 - AH14 - - AP12 AP13 AN12 AM12 - - AF6 AC11"},
    {81, 100, "- - - AA10 AP14 AE15 - - AM8 AJ10 AK7 AM6 AJ7 AK6 - - AM14 AJ6 AL14 AF10"},
    {101, 120, "AD12 AE10 - - AC12 AE12 AM17 AL13 AL17 AM16 - - AD13 AM15 AL16 AL15 - - AJ16 -"},
    {121, 140, "- - AP10 AP11 AN10 AP9 - - AN9 AF15 AM9 - - AE14 AF14 AE13 AF13 - - AM11"},
    {141, 160, "AL12 AK10 AK12 - - AL11 AP8 AL10 - - AP7 AM7 AN7 AP6 - - AJ12 AJ13 AH12 AG12"},
    {161, 180, "- - - AE11 - AF11 AJ11 - AH11 AL8 - - AL9 AJ9 AK9 AL7 - - AP4 AP5"},
    {181, 200, "AN4 AP2 - - AN6 AP3 - AN3 AM5 - AL5 AM4 - AL4 - - - - U6 U7"},
};

// The two 40-pin headers; taken together they are the 80-pin connector.
const char* const kGpio0Low = "AE32 AL33 AE31 AL32 AL34 AH31 AM34 AH30 AK34 AJ32 - - AK33 AJ31 AH34 AG32 AJ34 AG31 AE19 AF32";
// Positions 21 to 40 of GPIO_0. Its ninth and tenth entries are "-", so positions 29 and 30 get no
// pin, just as 11 and 12 get none in the low half.
const char* const kGpio0High = "AD19 AF31 AP21 AG34 AN21 AH33 AL21 AP22 - - AK21 AN22 AP25 AP24 AN25 AN24 AM23 AG21 AL23 AF21";
const char* const kGpio1Low = "AP19 AC26 AN19 AC25 AE28 AD27 AE27 AD26 AD29 AF29 - - AD28 AF28 AB27 AE30 AB26 AE29 AE18 AB25";
const char* const kGpio1High = "AD18 AB24 AM21 AD31 AP20 AD30 AL22 AJ20 - - AM22 AJ21 AD21 AP26 AE20 AP23 AK24 AE22 AL25 AE21";
// The 40-pin tables: each covers only its own header's two halves, at positions 1 to 40.
const TSlotRun kGpio0[] = {{1, 20, kGpio0Low}, {21, 40, kGpio0High}};
const TSlotRun kGpio1[] = {{1, 20, kGpio1Low}, {21, 40, kGpio1High}};
// Reuses the same strings and shifts GPIO_1 up by 40, so GPIO_1's position 1 (AP19) becomes
// position 41 here.
const TSlotRun kGpio01[] = {{1, 20, kGpio0Low}, {21, 40, kGpio0High}, {41, 60, kGpio1Low}, {61, 80, kGpio1High}};

// KVIR-A reaches the GPIO headers' FPGA pins. Its position 3 is AE19, which is GPIO_0's position
// 19, and its position 9 is AC26, which is GPIO_1's position 2.
const TSlotRun kKvirA[] = {
    {1, 20, "- - AE19 AE32 AD19 AE31 - - AC26 AL33 AC25 AL32 - - AD27 AH31 AD26 AH30 - -"},
    {21, 40, "AE28 AL34 AE27 AM34 - - AF29 AJ32 AF28 AJ31 - - AD29 AK34 AD28 AK33 - - AE30 AG32"},
    {41, 60, "AE29 AG31 - - AB27 AH34 AB26 AJ34 - - AB25 AF32 AB24 AF31 - - AD31 AG34 AD30 AH33"},
    {61, 80, "- - AE18 AP19 AD18 AN19 - - AM21 AP21 AP20 AN21 - - AJ20 AP22 AJ21 AN22 - -"},
    {81, 100, "AL22 AL21 AM22 AK21 - - AP26 AP24 AP23 AN24 - - AD21 AP25 AE20 AN25 - - AE22 AG21"},
    {101, 120, "AE21 AF21 - - AK24 AM23 AL25 AL23 - - AJ23 AM24 AK22 AL24 - - AH23 AJ22 AJ24 AH22"},
    {121, 140, "- - AA24 AP18 - - - - - - - - AM28 AP27 AP29 AN27 AK25 AP28 AM26 AN28"},
    {141, 160, "AK27 AL27 AL28 AL26 AP32 AP31 AP30 AN31 AH25 AP33 AF23 AN33 AH26 AH24 AF24 AG24 AH27 AN30 AJ27 AM30"},
    {161, 180, "AJ29 AM32 AJ26 AM31 AL29 AM19 AM29 AL19 AE24 AD22 AE23 AC22 AL20 AK19 AM18 AJ19 AK18 AF20 AL18 AF19"},
};

// KVIR-B reaches the DDR2 socket's FPGA pins; for example, its position 9 is AE7, which is the
// socket's position 4.
const TSlotRun kKvirB[] = {
    {1, 20, "- - AD16 AE3 AD15 AE4 - - AE7 AM1 AE8 AM2 - - AF5 AJ3 AF6 AJ4 - -"},
    {21, 40, "AC8 AL1 AC9 AL2 - - AE5 AG3 AE6 AG4 - - AB10 AK1 AC11 AJ2 - - AD6 AJ1"},
    {41, 60, "AD7 AH2 - - AC7 AF3 AB8 AF4 - - AB9 AH1 AA10 AG1 - - AC5 AF1 AC6 AF2"},
    {61, 80, "- - AF16 AP15 AE16 AN15 - - AK15 AJ15 AG15 AH15 - - AN13 AJ14 AP14 AH14 - -"},
    {81, 100, "AP13 AP12 AM12 AN12 - - AP11 AP10 AP9 AN10 - - AF15 AN9 AE15 AM9 - - AE14 AF14"},
    {101, 120, "AE13 AF13 - - AM11 AL12 AK10 AK12 - - AP8 AL11 AM8 AL10 - - AM7 AP7 AP6 AN7"},
    {121, 140, "- - AD4 AP16 - - - - - - T9 T8 AJ13 AJ12 AG12 AH12 AL8 AJ11 AJ10 AH11"},
    {141, 160, "AJ9 AL9 AL7 AK9 AP5 AP4 AP2 AN4 AN6 AP3 AM6 AN3 AM4 AM5 AL4 AL5 AK6 AK7 AJ6 AJ7"},
    {161, 180, "AF11 AJ8 AE11 AH8 AF10 AM14 AE10 AL14 AD13 AD12 AE12 AC12 AL13 AM17 AK13 AL17 AM15 AK16 AL15 AJ16"},
};

const TSlotRun kKvirC[] = {
    {1, 20, "- - L16 K3 K16 K4 - - L8 D2 L9 D3 - - M9 D1 M10 C1 - -"},
    {21, 40, "K7 G4 K8 G5 - - J6 F3 J7 F4 - - N10 E1 N11 E2 - - K5 H3"},
    {41, 60, "K6 H4 - - N8 G1 N9 F1 - - L6 J3 L7 J4 - - L4 H1 L5 G2"},
    {61, 80, "- - K17 A16 L17 B16 - - A15 A14 C14 B14 - - F15 A13 D15 B13 - -"},
    {81, 100, "D14 E14 E13 F14 - - A12 A11 A9 B11 - - K15 A10 L14 B10 - - K14 H14"},
    {101, 120, "K13 J14 - - D13 C12 D10 D12 - - G13 C11 E11 D11 - - G12 F12 F11 F13"},
    {121, 140, "- - P11 A17 - - - - - - T5 T4 A6 A8 C7 B8 E10 A7 D8 B7"},
    {141, 160, "D7 C9 E8 D9 A5 A4 A3 B4 J12 A2 G10 B2 J11 G11 G9 H11 C6 B5 D6 C5"},
    {161, 180, "F9 C3 G8 C4 F8 C16 F6 D16 M13 K11 L13 K12 C17 E16 C15 F16 D17 J16 E17 J15"},
};

// kvirInUse never excludes KVIR-C or KVIR-D, so their card ids are always checked and a card on
// either always gets its master.
const TSlotRun kKvirD[] = {
    {1, 20, "- - L20 J34 L19 J33 - - J30 F32 J29 F31 - - K28 C34 K27 C33 - -"},
    {21, 40, "N25 H32 M24 H31 - - M27 D34 M26 D33 - - K30 J32 K29 J31 - - L29 E34"},
    {41, 60, "L28 F33 - - M28 F34 N27 G33 - - N26 K32 P25 K31 - - L32 G34 L31 H34"},
    {61, 80, "- - J19 A20 K19 B20 - - H20 F20 E20 G20 - - A21 F21 A22 G21 - -"},
    {81, 100, "C23 A23 B22 B23 - - A26 A25 A24 B25 - - J20 B26 K20 C26 - - K22 J21"},
    {101, 120, "K21 J22 - - E25 D24 C24 D25 - - C27 D23 A27 E23 - - A29 A28 C28 B28"},
    {121, 140, "- - M29 A19 - - - - - - R30 R29 H23 F23 F22 G23 D27 F24 F25 G24"},
    {141, 160, "D28 D26 F26 E26 A33 A31 A30 B31 B29 A32 C29 B32 D31 C30 C31 D30 G27 E28 F27 F28"},
    {161, 180, "K24 E29 J24 F29 K25 C21 J25 D21 K23 L23 L22 M23 E22 C18 D22 D18 D20 E19 C20 F19"},
};

// Indexed by port (MORVATH_KVIR_A first), in step with nKVIRDaughterId. Each table has nine runs
// covering positions 1 to 180.
const TSlotRun* const kKvir[MORVATH_KVIR_NUM] = {kKvirA, kKvirB, kKvirC, kKvirD};
const size_t kKvirRuns[MORVATH_KVIR_NUM] = {std::size(kKvirA), std::size(kKvirB), std::size(kKvirC),
                                            std::size(kKvirD)};

// 0 marks an empty connector and is accepted; any other id must name a known card.
bool IsCardOrNone(u8 card) { return card == 0 || TDaughterBoard::IsCard(card); }

std::string CardName(u8 card) { return TDaughterBoard::BoardName(card); }

}  // namespace

bool CONFIG_MORVATH(TMainBoard* board, const MORVATH_CONFIG& Config) {
    // Written before the checks, so the board id is set even when the function returns false.
    board->m_BoardId = MAINBOARD_MORVATH;
    if (Config.BoardId != MAINBOARD_MORVATH || Config.Size != static_cast<i32>(sizeof(MORVATH_CONFIG))) return false;
    // Checked before anything is cleared, because kVariants is indexed by nBoardType below and has
    // only MORVATH_VARIANT_NUM entries.
    if (Config.nBoardType >= MORVATH_VARIANT_NUM) return false;
    // The connectors in use name real cards.
    const bool gpio = Config.bGPIO != 0;
    for (int h = 0; h < MORVATH_GPIO_NUM; ++h)
        if (gpio && !IsCardOrNone(Config.nGpioDaughterId[h])) return false;
    // KVIR-A's pins serve the GPIO headers in GPIO header mode, KVIR-B's the
    // DDR2 socket while it is used.
    auto kvirInUse = [&](int p) {
        return !(p == MORVATH_KVIR_A && gpio) && !(p == MORVATH_KVIR_B && Config.bDDR2);
    };
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p)
        if (kvirInUse(p) && !IsCardOrNone(Config.nKVIRDaughterId[p])) return false;

    // Cleared only once every check has passed, so a rejected record leaves the earlier connectors
    // in place.
    board->ClearConnectors();
    board->m_Family = "Stratix III";
    board->m_Device = kVariants[Config.nBoardType].Device;
    board->m_Package = "FBGA";
    board->m_PinCount = 1152;
    board->m_SpeedGrade = kVariants[Config.nBoardType].SpeedGrade;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON", kButton));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SWITCH", kSwitch));
    if (Config.bDIP) board->AddConnector(NewPinGroup("DIP SWITCH", kDip));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemperature));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bUSB) board->AddConnector(NewPinGroup("USB OTG", kUsbOtg));
    if (Config.bSDCARD) board->AddConnector(NewPinGroup("SDCARD", kSdCard));
    // bSma only lights its frame on the form.

    if (Config.bDDR2)
        board->AddConnector(NewMasterConnector("DDR2 SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM,
                                               MASTER_CONN_DDR2_SODIMM, DDR2_SODIMM_PIN_NUM, kDdr2Sodimm));
    if (gpio) {
        const u8 card0 = Config.nGpioDaughterId[GPIO_0];
        const u8 card1 = Config.nGpioDaughterId[GPIO_1];
        // The combined master needs the same nonzero 80-pin card on both headers. Its 2 *
        // GPIO_PIN_NUM positions follow kGpio01, with header 1 after header 0.
        if (card0 != 0 && card0 == card1 && TDaughterBoard::ConnectorTypeOf(card0) == CONNECTOR_GPIO80) {
            board->AddConnector(NewMasterConnector("GPIO_0_1",
                                                   platform::Format("GPIO_0_1 connect to %s", CardName(card0).c_str()),
                                                   CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 2 * GPIO_PIN_NUM, kGpio01));
        } else {
            // Any other pairing, whether two different cards or an 80-pin card on one header only,
            // gives each non-empty header its own 40-pin master.
            if (card0 != 0)
                board->AddConnector(NewMasterConnector("GPIO_0",
                                                       platform::Format("GPIO_0 connect to %s", CardName(card0).c_str()),
                                                       CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpio0));
            if (card1 != 0)
                board->AddConnector(NewMasterConnector("GPIO_1",
                                                       platform::Format("GPIO_1 connect to %s", CardName(card1).c_str()),
                                                       CONNECTOR_GPIO40, MASTER_CONN_GPIO_1, GPIO_PIN_NUM, kGpio1));
        }
    }
    // Port 2, for example, gives "KVIR-C", MASTER_CONN_KVIR_A + 2 and kKvirC with its nine runs.
    for (int p = 0; p < MORVATH_KVIR_NUM; ++p) {
        const u8 card = Config.nKVIRDaughterId[p];
        // Skips empty ports and the ports kvirInUse hands to GPIO or DDR2. It applies the same
        // rule as validation, so only checked ids reach CardName.
        if (card == 0 || !kvirInUse(p)) continue;
        const char letter = static_cast<char>('A' + p);
        board->AddConnector(NewMasterConnector(platform::Format("KVIR-%c", letter),
                                               platform::Format("KVIR-%c connect to %s", letter, CardName(card).c_str()),
                                               CONNECTOR_KVIR, MASTER_CONN_KVIR_A + p, KVIR_PIN_NUM, kKvir[p],
                                               kKvirRuns[p]));
    }
    return true;
}
