/*
 * Builds the pin model of the Orrimet board from its saved option record. CONFIG_ORRIMET checks
 * the record and sets the FPGA identity. It then turns each ticked peripheral into a pin group
 * built from a constant TPinRow table, and each HSMC or FMC port that holds a card into a master
 * connector built from that port's TSlotRun position table. The two port arrays bind each port
 * index to its table, so the port loops can pick tables by index. Connectors are added in a fixed
 * order: peripherals, memories, DDR3, HSMC ports, FMC ports, then the shared FMC I2C group.
 */
#include "boards/stratix_iv/CONFIG_ORRIMET.h"

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Short aliases keep each table row on one line. A row gives a signal name, its FPGA location or
// locations, a direction and an I/O standard, and a few rows carry one further number.
constexpr u8 V25 = IOSTD_2V5;
constexpr u8 V15 = IOSTD_1V5;
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// Banks 1, 4 and 5 have no oscillator.
const TPinRow kClock[] = {
    {"OSC_50_BANK2", "AB41", IN, V25, 20},
    {"OSC_50_BANK3", "AW22", IN, V25, 20},
    {"OSC_50_BANK6", "C2", IN, V25, 20},
    {"OSC_50_BANK7", "D21", IN, V25, 20},
    {"OSC_50_BANK8", "B22", IN, V15, 20},
};

// Each half of a differential pair is its own row with a single location.
const TPinRow kSma[] = {
    {"SMA_CLKIN_p", "AB4", IN, V25},
    {"SMA_CLKIN_n", "AB3", IN, V25},
    {"SMA_CLKOUT_p", "F21", OUT, V25},
    {"SMA_CLKOUT_n", "E21", OUT, V25},
};

// A bus row names an index range and lists one location per index: LED[0..7] carries eight
// locations.
const TPinRow kLed[] = {
    {"LED[0..7]", "N37 M38 N38 N39 M39 L39 M40 L40", OUT, V25},
};

const TPinRow kButton[] = {
    {"BUTTON[0..3]", "AD35 AD36 AD37 AD38", IN, V25},
    {"CPU_RESET_n", "W39", IN, V25},
};

const TPinRow kSwitch[] = {
    {"SW[0..7]", "AD32 AD33 AE33 AE34 AF36 AE36 AF37 AE37", IN, V25},
};

// This group holds no segment lines, only a chip select and the two I2C lines of the part named
// MAX2.
const TPinRow kSeg7[] = {
    {"MAX2_CS_n", "W40", OUT, V25},
    {"MAX2_I2C_SCL", "Y30", OUT, V25},
    {"MAX2_I2C_SDA", "W38", IO, V25},
};

const TPinRow kTemp[] = {
    {"TEMP_CLK", "M30", OUT, V15},
    {"TEMP_DATA", "G23", IO, V15},
    {"TEMP_INT_n", "G32", IN, V15},
    {"TEMP_OVERT_n", "C25", IN, V15},
};

const TPinRow kFan[] = {
    {"FAN_CTRL", "G24", OUT, V15},
    {"FAN_SPEED", "A23", IN, V15},
};

// The shared bus: SSRAM uses the first 20 address lines, the flash all 25.
const TPinRow kSharedBus[] = {
    {"FSM_D[0..15]", "M42 M41 K41 K42 N42 P36 R38 R37 T38 AA38 Y39 T39 P42 P37 N41 N40", IO, V25},
    {"FSM_A[1..20]", "U40 Y42 Y40 V37 V38 U39 T40 U42 T41 T42 P40 P39 R42 R41 R40 T35 R35 R34 U37 R36", OUT, V25},
};
// Appended to the shared bus only when the flash is ticked, so an SSRAM-only board lists 20
// address lines and a flash board lists 25.
const TPinRow kSharedBusFlash[] = {
    {"FSM_A[21..25]", "W42 T37 T34 R33 U36", OUT, V25},
};

const TPinRow kFlashControl[] = {
    {"FLASH_RDY_BSY_n", "Y36", IN, V25},
    {"FLASH_CLK", "V34", OUT, V25},
    {"FLASH_RESET_n", "AA37", OUT, V25},
    {"FLASH_OE_n", "W33", OUT, V25},
    {"FLASH_WE_n", "AA32", OUT, V25},
    {"FLASH_ADV_n", "W34", OUT, V25},
    {"FLASH_CE_n", "W37", OUT, V25},
    {"FLASH_WP_n", "AA36", OUT, V25},
};

const TPinRow kSsramControl[] = {
    {"SSRAM_BWA_n AA31, SSRAM_BWB_n V31, SSRAM_CLK U31, SSRAM_OE_n W31, SSRAM_WE_n W30, SSRAM_GW_n V32, "
     "SSRAM_CE1_n T31, SSRAM_ADSC_n U33, SSRAM_ADSP_n V33, SSRAM_ADV_n T33, SSRAM_MODE U30, SSRAM_ZZ T32",
     "", OUT, V25},
};

// Added only together with the DDR3 socket.
const TPinRow kOct[] = {
    {"mem_oct_rdn", "J32", IN, V15},
    {"mem_oct_rup", "K32", IN, V15},
};

// The AB pair serves FMC ports A and B, and the CD pair serves ports C and D. Each pair is added
// to the FMC I2C group only when one of its two ports holds a card.
const TPinRow kFmcAbI2c[] = {
    {"FMAB_CLK", "AD30", OUT, V25},
    {"FMAB_SDA", "AG38", IO, V25},
};
const TPinRow kFmcCdI2c[] = {
    {"FMCD_CLK", "AG37", OUT, V25},
    {"FMCD_SDA", "AD31", IO, V25},
};

// ---------------------------------------------------------------------------
// Master connectors: locations by position ("-": no FPGA pin).

const TSlotRun kDdr3[] = {
    {1, 20, "- - - C28 L24 B27 K24 - - A28 M24 B28 - - K25 A26 J25 A27 - -"},
    {21, 40, "H27 G28 G27 H28 - - C29 G29 D29 C26 - - F28 E28 D28 D30 - - L28 D31"},
    {41, 60, "J28 C32 - - D33 J29 E33 - - D32 K28 C34 H30 - - A32 E30 A33 F30 -"},
    {61, 80, "- A34 E31 B34 - - F31 A35 G31 B33 - - D25 H24 - - - F24 D26 F23"},
    {81, 100, "- - D24 F25 E25 E24 - - G26 F26 F27 C39 - - H25 D38 J27 C38 - -"},
    {101, 120, "B25 B24 A25 A24 - - M27 K33 K29 H33 - - G30 F37 L31 E37 - - J33 D37"},
    {121, 140, "K31 - - - - - - - M25 A29 M26 A30 - - B31 N26 C31 - - A31"},
    {141, 160, "K27 B30 L27 - - D35 K30 F35 L30 - - E36 N29 F36 - - M29 C36 N28 D36"},
    {161, 180, "- - J34 A38 H34 B39 - - A40 G33 B40 - - A39 G34 A41 G35 - - H31"},
    {181, 200, "B36 F33 A36 - - B37 F32 C37 - - A37 C35 F34 E34 - - - J24 - D23"},
    {201, 204, "- C23 - -"},
};

// Positions 1 to 32 (the transceiver lanes) have no pin on this board.
const TSlotRun kHsmcA[] = {
    {21, 40, "- - - - - - - - - - - - D20 A19 - - - - M19 D22"},
    {41, 60, "L12 A3 M12 A2 - - K12 D5 J12 C5 - - K10 C4 J9 B4 - - J10 B7"},
    {61, 80, "H9 A7 - - F6 D6 E6 C6 - - B3 B6 A4 A6 - - F7 F9 D8 F8"},
    {81, 100, "- - C8 E7 A5 D7 - - G11 E9 F11 D9 - - G10 B21 F10 A21 - -"},
    {101, 120, "M13 G9 N14 G8 - - M14 A17 M15 A16 - - F17 C15 F16 B15 - - A15 K11"},
    {121, 140, "B16 J11 - - G17 C18 G18 B18 - - E19 E18 D19 D18 - - F19 D17 G19 C17"},
    {141, 160, "- - L18 L13 K18 K13 - - L19 E16 K19 D16 - - H21 J18 G21 H18 - -"},
};

// Same layout as kHsmcA. The runs start at 21, so positions 1 to 20 get no run at all, and
// positions 21 to 32 appear only as dashes.
const TSlotRun kHsmcB[] = {
    {21, 40, "- - - - - - - - - - - - D14 A10 - - - - B10 C22"},
    {41, 60, "M18 L16 N17 L15 - - V13 P4 V12 P3 - - V11 R5 U10 R4 - - T10 N4"},
    {61, 80, "R9 N3 - - T8 N1 T7 P1 - - R8 N6 R7 N5 - - P7 L4 P6 L3"},
    {81, 100, "- - R10 L1 P9 M1 - - T12 M3 T11 M2 - - M16 AA41 M17 AA42 - -"},
    {101, 120, "U13 M5 U12 M4 - - K17 E10 G16 D10 - - K15 F12 K14 E12 - - H16 C12"},
    {121, 140, "J16 B12 - - H13 D11 G12 C11 - - G13 A9 G14 A8 - - F14 H15 D13 G15"},
    {141, 160, "- - C9 F13 D12 E13 - - B9 J14 A11 J13 - - A12 AA39 A14 AA40 - -"},
};

// Both HSMC ports: the clock-in of position 40 at the bank's 1.5 V, the
// clock inputs 96 and 98 at the card's standard, positions 33 and 34 in the
// 2.5-V bank.
const TSlotFix kHsmcFixes[] = {
    {33, PIN_DIR_UNSPECIFIED, V25},
    {34, PIN_DIR_UNSPECIFIED, V25},
    {40, IN, V15},
    {96, IN, IOSTD_UNSPECIFIED},
    {98, IN, IOSTD_UNSPECIFIED},
};

// Positions 1 to 80 have no pin on any FMC port.
const TSlotRun kFmcA[] = {
    {81, 120, "- - - - - - - - - G3 G2 - - D2 D1 - - T6 T5 - - AH2 AH1 - - AK1 AJ1 - - - - - - - - - - - - -"},
    {121, 160, "- - - - - - - J2 J1 - F4 F3 - E1 F1 - K2 K1 - AF4 AF3 - U1 V1 - V3 V2 - - - - - - - - - - - - -"},
    {161, 200, "- AC10 AC9 - - Y13 Y12 - AE10 AE9 - Y7 Y6 - AE7 AE6 - AH8 AH7 - G5 G4 - L7 L6 - M9 M8 - W12 W11 - V8 V7 "
               "- AG2 AG1 - - -"},
    {201, 240, "- - - AD10 AD9 - AA12 AA11 - AG9 AG8 - AA6 AA5 - AF7 AF6 - AJ7 AJ6 - J6 J5 - M7 M6 - N9 N8 - R12 R11 - "
               "U7 U6 - Y10 W9 - -"},
    {241, 280, "- AA2 AA1 - - J4 J3 - E4 E3 - G1 H1 - T4 T3 - T2 T1 - W4 W3 - AL1 AM1 - W1 Y1 - AL5 AL4 - AG4 AG3 - AK4 "
               "AK3 - - -"},
    {281, 320, "- - - AB2 AB1 - H4 H3 - C3 D3 - V5 V4 - U4 U3 - AM4 AM3 - R2 R1 - AN2 AN1 - Y4 Y3 - AH5 AH4 - AJ4 AJ3 - "
               "AL3 AL2 - -"},
    {321, 360, "- K4 K3 - - AC13 AC12 - AD12 AD11 - AB6 AB5 - AG6 AG5 - AH10 AH9 - AE12 AE11 - K6 K5 - N11 N10 - P13 "
               "P12 - V10 V9 - W6 W5 - - -"},
    {361, 400, "- - - AA4 AA3 - AD14 AD13 - AD8 AD7 - AK6 AK5 - AF10 AF9 - AG11 AG10 - AF12 AG12 - J8 J7 - AA8 AA7 - "
               "R14 R13 - W8 W7 - AB8 AB7 - -"},
};

// Each FMC run covers 40 positions. Together the runs span 81 to 400, and the connector is sized
// by FMC_HPC_PIN_NUM.
const TSlotRun kFmcB[] = {
    {81, 120, "- - - - - - - - - AN12 AP12 - - AV7 AW7 - - AY9 BA9 - - AW14 AY14 - - BA24 BB24 - - - - - - - - - - - - "
              "-"},
    {121, 160, "- - - - - - - AM13 AN13 - AR9 AT9 - AU13 AV13 - AW5 AY5 - BB8 BB9 - AV24 AW24 - BA13 BB13 - - - - - - - "
               "- - - - - -"},
    {161, 200, "- AL13 AK14 - - AT15 AN17 - AT11 AN11 - AR15 AT14 - AV15 AW15 - BB7 AY8 - AN6 AN5 - AL7 AL6 - AK11 "
               "AJ10 - AR1 AT1 - AU3 AU2 - AW3 AY3 - - -"},
    {201, 240, "- - - AL14 AK15 - AR12 AM12 - AP14 AR13 - AU8 AW8 - AY10 AW12 - AP16 AN16 - AM7 AM6 - AK8 AK7 - AL12 "
               "AL11 - AJ13 AJ12 - AW2 AW1 - AV4 AV3 - -"},
    {241, 280, "- BB5 BB6 - - AL16 AM16 - AN10 AP10 - AR16 AT16 - AY4 BA4 - AW10 AW11 - AP24 AR24 - AW23 AY23 - AY25 "
               "BA25 - AY28 BA28 - AU1 AV1 - AU5 AU4 - - -"},
    {281, 320, "- - - AY2 AY1 - AN15 AN14 - AW6 AY6 - AU12 AV12 - BB2 BB3 - BA10 BB10 - AY12 BA12 - AV25 AW25 - BA27 "
               "BB27 - AV27 AW27 - AP4 AP3 - AT4 AT3 - -"},
    {321, 360, "- AV9 AW9 - - AM15 AK17 - AP9 AR10 - AT8 AU7 - AU11 AU10 - AT13 AU14 - AY11 BB11 - AK10 AK9 - AH12 "
               "AH11 - AH14 AH13 - AP2 AP1 - AR4 AR3 - - -"},
    {361, 400, "- - - BA6 BA7 - AL18 AL17 - AT10 AU9 - AU6 AV6 - BA3 BB4 - AU15 AW13 - BB14 BB12 - AP6 AP5 - AR22 AT22 "
               "- AK13 AK12 - AN4 AN3 - AU22 AV22 - -"},
};

const TSlotRun kFmcC[] = {
    {81, 120, "- - - - - - - - - AR19 AP20 - - AM25 AN25 - - BB18 BB20 - - AL28 AK29 - - AN31 AR31 - - - - - - - - - - - "
              "- -"},
    {121, 160, "- - - - - - - AR21 AT21 - AN18 AN19 - BB15 BA16 - AN20 AT20 - AL23 AL24 - AL25 AL26 - AL29 AL30 - - - - "
               "- - - - - - - - -"},
    {161, 200, "- AU21 AV21 - - AR27 AT27 - BB16 BB17 - BA30 BB30 - AT31 AU31 - BA33 BB33 - AU34 AV34 - AV33 AW33 - "
               "AW36 AY36 - AK26 AL27 - AW31 AY33 - AW35 AU35 - - -"},
    {201, 240, "- - - AP18 AR18 - AY15 BA15 - AW29 AY29 - AT19 AU19 - AM30 AN30 - AY31 BA31 - BA36 BB36 - AU36 AV36 - "
               "AY39 BA39 - AW30 AV28 - AT29 AV31 - AW37 AV37 - -"},
    {241, 280, "- BA21 BB21 - - AL20 AL21 - BB23 BB25 - AM18 AM19 - AU16 AU18 - BB31 BB29 - AM28 AN28 - AU23 AT24 - "
               "AL31 AM31 - AP25 AR25 - AW34 AU32 - AP29 AN29 - - -"},
    {281, 320, "- - - BA22 BB22 - AU17 AT17 - AV18 AV19 - AU24 AT23 - BB26 BB28 - AY26 AW26 - AW28 AU28 - AN24 AM24 - "
               "AU26 AT26 - AU29 AR28 - BB37 AY35 - AU33 AT32 - -"},
    {321, 360, "- AY18 BA18 - - AV16 AW16 - AW18 AW19 - AW20 AY20 - AM27 AN27 - AU30 AV30 - BB34 BB35 - BB40 BB41 - "
               "AT37 AU37 - AT28 AP27 - BB32 BA34 - AR34 AR33 - - -"},
    {361, 400, "- - - AW21 AY21 - AW17 AY17 - BA19 BB19 - AT25 AU25 - AR30 AT30 - AN32 AP32 - AW32 AY32 - AT34 AT35 - "
               "AY37 BA37 - AW38 AY38 - BB39 BA40 - AP34 AP33 - -"},
};

const TSlotRun kFmcD[] = {
    {81, 120, "- - - - - - - - - AG35 AG36 - - AF33 AF34 - - AG31 AG32 - - G37 G38 - - K37 K38 - - - - - - - - - - - - "
              "-"},
    {121, 160, "- - - - - - - AH33 AH34 - AF30 AF31 - AJ30 AJ31 - AC36 AC37 - AB32 AB33 - AH29 AH30 - K35 K36 - - - - - "
               "- - - - - - - -"},
    {161, 200, "- AN41 AN42 - - AJ39 AJ40 - AF42 AE42 - AM42 AL42 - AP39 AP40 - AK42 AJ42 - AF39 AF40 - AE40 AE41 - "
               "J39 J40 - F38 F39 - R31 R32 - M36 M37 - - -"},
    {201, 240, "- - - AK37 AK38 - AG39 AG40 - AD42 AC42 - AM39 AM40 - AT42 AR42 - AU40 AU41 - AD39 AD40 - AH38 AH39 - "
               "H39 H40 - J41 J42 - F42 E42 - N33 N34 - -"},
    {241, 280, "- AL40 AL41 - - AK32 AJ33 - AJ36 AJ37 - AH31 AH32 - AM36 AM37 - AK30 AK31 - AL36 AL37 - AP37 AP38 - "
               "J37 J38 - AC30 AC31 - P30 P31 - N35 N36 - - -"},
    {281, 320, "- - - AB39 AB40 - AK33 AK34 - AH36 AH37 - AG33 AG34 - AE30 AE31 - AP35 AP36 - AN37 AN38 - AR36 AR37 - "
               "AC33 AC34 - R29 R30 - N31 N32 - M31 M32 - -"},
    {321, 360, "- AY41 AY42 - - AL38 AL39 - AB37 AB38 - AV42 AU42 - AR39 AR40 - AP41 AP42 - AW41 AW42 - AG41 AG42 - "
               "AC39 AC40 - G39 G40 - F40 F41 - D40 C40 - - -"},
    {361, 400, "- - - C41 C42 - AN39 AN40 - AE38 AE39 - AY40 AW40 - AV39 AV40 - AT39 AT40 - AK39 AK40 - AH41 AH42 - "
               "K39 K40 - G41 G42 - D41 D42 - E39 E40 - -"},
};

// Pairs a port's run table with its run count, so a port's table can be picked by port index.
struct TPortRuns {
    const TSlotRun* Runs;
    size_t Count;
};
// N is deduced from the array itself, so Count always matches the table: Port(kHsmcA) gives Count
// 7.
template <size_t N>
constexpr TPortRuns Port(const TSlotRun (&runs)[N]) {
    return {runs, N};
}
// Array order is port order: entry 0 is HSMC-A and entry 1 is HSMC-B, matching the loop index in
// CONFIG_ORRIMET.
const TPortRuns kHsmcPorts[ORRIMET_HSMC_NUM] = {Port(kHsmcA), Port(kHsmcB)};
const TPortRuns kFmcPorts[ORRIMET_FMC_NUM] = {Port(kFmcA), Port(kFmcB), Port(kFmcC), Port(kFmcD)};

// The display text of a card for a connector's description; an id that is no
// card (only a hand-made .cfg holds one) leaves it empty, and attaching it
// fails later.
std::string CardName(u8 card) { return TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : std::string(); }

}  // namespace

bool CONFIG_ORRIMET(TMainBoard* board, const ORRIMET_CONFIG& Config) {
    // The id is written before the record is checked. A rejected record therefore still leaves the
    // board marked as Orrimet, with its connectors untouched.
    board->m_BoardId = MAINBOARD_ORRIMET;
    // Size must equal this build's ORRIMET_CONFIG size, so a record with another layout is
    // refused.
    if (Config.BoardId != MAINBOARD_ORRIMET || Config.Size != static_cast<i32>(sizeof(ORRIMET_CONFIG))) return false;

    // The connectors are cleared only after both checks pass. From here on the function always
    // returns true.
    board->ClearConnectors();
    board->m_Family = "Stratix IV";
    board->m_Device = "EP4SE820F43C3";
    board->m_Package = "FBGA";
    board->m_PinCount = 1760;
    board->m_SpeedGrade = 2;

    // Each flag adds its own group independently of the others. The titles are shown text.
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED x 8", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON x 4 and CPU_RESET_n", kButton));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SLIDE SWITCH x 8", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("I2C 7-Segment", kSeg7));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature (Addresss 0011000b)", kTemp));
    if (Config.bFan) board->AddConnector(NewPinGroup("Fan", kFan));
    if (Config.bFlash || Config.bSSRAM) {
        TConnector* bus = NewPinGroup("Flash and SSRAM Address/Data Share Bus", kSharedBus);
        if (Config.bFlash) AddPinRows(bus, kSharedBusFlash);
        board->AddConnector(bus);
    }
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM Control", kSsramControl));
    // The socket's master and the OCT calibration group are added together.
    if (Config.bDDR3) {
        board->AddConnector(NewMasterConnector("DDR3 SODIMM", "", CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM,
                                               DDR3_SODIMM_PIN_NUM, kDdr3));
        board->AddConnector(NewPinGroup("OCT RUP/RDN for Altera DDR3 NewPHY Controller", kOct));
    }

    // Port p's table is kHsmcPorts[p] and its letter is 'A' + p, so p = 1 yields "HSMC-B".
    for (int p = 0; p < ORRIMET_HSMC_NUM; ++p) {
        const u8 card = Config.nHSMCDaughterId[p];
        // An id of 0 means the port is empty, and no master is made for it.
        if (card == 0) continue;
        const char letter = static_cast<char>('A' + p);
        // The master id is MASTER_CONN_HSMC_A offset by the port index.
        TConnector* master = NewMasterConnector(
            platform::Format("HSMC-%c", letter), platform::Format("HSMC-%c connect to %s", letter, CardName(card).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A + p, HSMC_PIN_NUM, kHsmcPorts[p].Runs, kHsmcPorts[p].Count);
        // The same placeholder fixes apply to both HSMC masters. FMC masters get none.
        FixSlots(master, kHsmcFixes);
        board->AddConnector(master);
    }

    // Same pattern as the HSMC loop, with FMC_HPC_PIN_NUM positions, MASTER_CONN_FMC_A + p as the
    // id and no fixes.
    for (int p = 0; p < ORRIMET_FMC_NUM; ++p) {
        const u8 card = Config.nFMCDaughterId[p];
        if (card == 0) continue;
        const char letter = static_cast<char>('A' + p);
        board->AddConnector(NewMasterConnector(
            platform::Format("FMC-%c", letter), platform::Format("FMC-%c connect to %s", letter, CardName(card).c_str()),
            CONNECTOR_FMC_HPC, MASTER_CONN_FMC_A + p, FMC_HPC_PIN_NUM, kFmcPorts[p].Runs, kFmcPorts[p].Count));
    }

    // These flags read the stored ids directly, so any nonzero id counts as a card here, even one
    // that CardName leaves unnamed.
    const bool fmcAb = Config.nFMCDaughterId[0] != 0 || Config.nFMCDaughterId[1] != 0;
    const bool fmcCd = Config.nFMCDaughterId[2] != 0 || Config.nFMCDaughterId[3] != 0;
    if (fmcAb || fmcCd) {
        // The group is created empty and filled pair by pair: a card on FMC-C alone gives only the
        // FMCD_CLK and FMCD_SDA rows.
        auto* i2c = new TConnector("FMC I2C", "", CONNECTOR_NONE);
        if (fmcAb) AddPinRows(i2c, kFmcAbI2c);
        if (fmcCd) AddPinRows(i2c, kFmcCdI2c);
        board->AddConnector(i2c);
    }
    return true;
}
