/*
 * Builds the pin model of the Strelk board from its saved option record. Unlike the fixed tables,
 * many rows take their I/O standard at run time. CONFIG_STRELK first asks StrelkHsmcIoStandard for
 * the standard of the cards on HSMC ports A, B, D and F, then builds the groups whose pins sit in
 * those banks as local arrays using these values. The bHsmcGpio flag hands HSMC-C's pins to the
 * two GPIO headers, which AddGpioMasters models, and HSMC-C's own master is then left out. Each
 * HSMC port's TPortTable pairs its position runs with optional placeholder fixes and is looked up
 * by port index.
 */
#include "boards/stratix_iv/CONFIG_STRELK.h"

#include <cstring>
#include <vector>

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

constexpr u8 V15 = IOSTD_1V5;
constexpr u8 PCIX = IOSTD_3V0_PCIX;
constexpr u8 PCML = IOSTD_1V4_PCML;
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// These values index nHSMCDaughterId and kHsmcPorts, and the port letter is 'A' plus the index:
// PORT_D, 3, gives 'D'.
enum { PORT_A = 0, PORT_B = 1, PORT_C = 2, PORT_D = 3, PORT_E = 4, PORT_F = 5 };

// The only group added unconditionally.
const TPinRow kLoop[] = {
    {"LOOP_CLKIN0", "B22", IN, V15},
    {"LOOP_CLKIN1", "B20", IN, V15},
    {"LOOP_CLKOUT0", "M20", OUT, V15},
    {"LOOP_CLKOUT1", "L20", OUT, V15},
};

const TPinRow kLed[] = {
    {"LED[0..3]", "B19 A18 D19 C19", OUT, V15},
};

const TPinRow kButton[] = {
    {"BUTTON[0..3]", "L19 M19 A19 P20", IN, V15},
};

const TPinRow kFan[] = {
    {"FAN_CTRL", "B17", OUT, V15},
};

// The bus runs at the PCI-X standard, with 32 data lines, unlike the single-width bus of the flash
// control's 1.5-V lines.
const TPinRow kSharedBus[] = {
    {"FSM_D[0..31]",
     "B32 C32 C31 F32 J30 K29 K30 L29 M29 N29 P29 T27 AM17 AL17 AK16 AJ16 AK17 T28 R27 R28 R29 N30 N28 M28 H31 G31 "
     "D31 E31 F31 E32 C33 D33",
     IO, PCIX},
    {"FSM_A[1..20]", "L31 F34 D35 D34 E34 C35 C34 F33 G35 H35 J32 J33 K32 K31 AH17 AH16 AE17 AG16 H32 H34", OUT, PCIX},
};
// The flash alone uses the top five address lines.
const TPinRow kSharedBusFlash[] = {
    {"FSM_A[21..25]", "G33 F35 N31 M31 M30", OUT, PCIX},
};
// Appended whenever either memory is on, after the flash-only address lines when those are
// present.
const TPinRow kSharedBusControl[] = {
    {"FSM_OE_n", "AT16", OUT, PCIX},
    {"FSM_WE_n", "AL16", OUT, PCIX},
};

// Mixed standards: the ready/busy and write-protect lines are at 1.5 V, and the rest at the bus's
// PCI-X standard.
const TPinRow kFlashControl[] = {
    {"FLASH_RDY_BSY_n", "A23", IN, V15},
    {"FLASH_CLK", "AU15", OUT, PCIX},
    {"FLASH_RESET_n", "AV16", OUT, PCIX},
    {"FLASH_ADV_n", "AT15", OUT, PCIX},
    {"FLASH_CE_n", "AP16", OUT, PCIX},
    {"FLASH_WP_n", "A20", OUT, V15},
};

const TPinRow kSsramControl[] = {
    {"SSRAM_CLK AG17, SSRAM_ADSC_n AP17, SSRAM_ADSP_n AR17, SSRAM_ADV_n AW16, SSRAM_CE1_n AF17", "", OUT, PCIX},
    {"SSRAM_BE_n[0..3]", "AN16 AN17 AR16 AU16", OUT, PCIX},
};

// Both this group and the programming-PLL group are added only with bExtPLL.
const TPinRow kMax2[] = {
    {"MAX2_I2C_SCL", "C20", OUT, V15},
    {"MAX2_I2C_SDA", "A17", IO, V15},
};

const TPinRow kProgrammingPll[] = {
    {"HSMA_REFCLK_p", "AA2", IN, PCML},
    {"HSME_REFCLK_p", "AA38", IN, PCML},
    {"PGM_GXB_CLK_p1", "J2", IN, PCML},
};

const TPinRow kOct[] = {
    {"mem_oct_rdn", "N26", IN, V15},
    {"mem_oct_rup", "P26", IN, V15},
};

// Fixed at 1.5 V, whereas the A/B/C I2C pair is built in CONFIG_STRELK with bank B's card
// standard.
const TPinRow kHsmcDefI2c[] = {
    {"HSMC_DEF_SCL", "G21", OUT, V15},
    {"HSMC_DEF_SDA", "F21", IO, V15},
};

// The transceiver lanes of the two PCI Express ports.
const TPinRow kPcie0Lanes[] = {
    {"PCIE0_TX_p[0]", "AT36", OUT, PCML}, {"PCIE0_RX_p[0]", "AU38", IN, PCML},
    {"PCIE0_TX_p[1]", "AP36", OUT, PCML}, {"PCIE0_RX_p[1]", "AR38", IN, PCML},
    {"PCIE0_TX_p[2]", "AH36", OUT, PCML}, {"PCIE0_RX_p[2]", "AJ38", IN, PCML},
    {"PCIE0_TX_p[3]", "AF36", OUT, PCML}, {"PCIE0_RX_p[3]", "AG38", IN, PCML},
};
// Appended after the three head rows of PCIe1, so the group lists the reference clock, reset and
// wake first, then the eight lanes.
const TPinRow kPcie1Lanes[] = {
    {"PCIE1_TX_p[0]", "AT4", OUT, PCML}, {"PCIE1_RX_p[0]", "AU2", IN, PCML},
    {"PCIE1_TX_p[1]", "AP4", OUT, PCML}, {"PCIE1_RX_p[1]", "AR2", IN, PCML},
    {"PCIE1_TX_p[2]", "AH4", OUT, PCML}, {"PCIE1_RX_p[2]", "AJ2", IN, PCML},
    {"PCIE1_TX_p[3]", "AF4", OUT, PCML}, {"PCIE1_RX_p[3]", "AG2", IN, PCML},
};

// ---------------------------------------------------------------------------
// Master connectors: locations by position ("-": no FPGA pin).

const TSlotRun kDdr3[] = {
    {1, 12, "- - - G17 G15 A16 F15 - - C15 G16 D15"},
    {13, 24, "- - C16 D16 B16 E16 - - N17 P16 M17 P17"},
    {25, 36, "- - J16 N16 K16 J18 - - K17 J17 L16 H17"},
    {37, 48, "- - N22 R22 M23 P22 - - K23 P23 L23 -"},
    {49, 60, "- K24 J25 J24 M24 - - C27 A27 D27 A28 -"},
    {61, 72, "- B28 B29 C28 - - C29 A31 C30 B31 - -"},
    {73, 84, "P25 M16 - - - R20 R24 F16 - - M25 N21"},
    {85, 96, "N25 D17 - - A25 M21 A24 P24 - - D21 M22"},
    {97, 108, "C22 N23 - - K27 L25 J27 K28 - - C24 A29"},
    {109, 120, "B26 D24 - - M27 D23 L26 F26 - - K26 G26"},
    {121, 132, "G28 - - - - - - - G27 E28 G29 D28"},
    {133, 144, "- - D29 H28 E29 - - H26 F28 J26 F27 -"},
    {145, 156, "- C17 F19 F17 G19 - - F18 E17 G18 - -"},
    {157, 168, "F20 C18 G20 D18 - - D25 B25 C25 A26 - -"},
    {169, 180, "E25 C26 F25 - - D26 G24 F24 G25 - - K22"},
    {181, 192, "F23 D22 G23 - - H23 E23 J23 - - J22 G22"},
    {193, 204, "H22 E22 - - - R18 - P18 - H19 - -"},
};
// Applied only to the DDR3 master. Four positions get 1.5 V with no fixed direction.
const TSlotFix kDdr3Fixes[] = {
    {30, PIN_DIR_UNSPECIFIED, V15},
    {198, PIN_DIR_UNSPECIFIED, V15},
    {200, PIN_DIR_UNSPECIFIED, V15},
    {202, PIN_DIR_UNSPECIFIED, V15},
};

// The two GPIO headers take port HSMC-C's pins in GPIO mode.
const TSlotRun kGpio0[] = {
    {1, 10, "AF34 AG34 AE35 AG35 AC31 AH32 AC32 AH33 AH34 AJ34"},
    {11, 20, "- - AH35 AJ35 AK34 AL34 AK35 AL35 AM34 AN34"},
    {21, 30, "AM35 AN35 AJ32 AJ26 AK33 AK26 AF25 AV29 - -"},
    {31, 40, "AG25 AW30 AV32 AT28 AW32 AU28 AV28 AP28 AW29 AR28"},
};
// When both headers form one 80-position connector, these runs are shifted up by GPIO_PIN_NUM and
// follow GPIO_0's runs.
const TSlotRun kGpio1[] = {
    {1, 10, "AB27 AE25 AB28 AD25 AP27 AU29 AN27 AT29 AL25 AW33"},
    {11, 20, "- - AP26 AW34 AW31 AH24 AV31 AG24 AL27 AW27"},
    {21, 30, "AH26 AW28 AK27 AD30 AE24 AD31 AB30 AE30 - -"},
    {31, 40, "AB31 AE31 AG31 AE28 AG32 AE29 AF29 AD28 AG30 AD29"},
};

// Positions 33 to 38 (I2C and JTAG) have no pin on any port; the I2C lines
// are groups of their own. Ports B, C, D and F have no transceiver lanes.
const TSlotRun kHsmcA[] = {
    {1, 16, "B4 C2 B3 C1 D4 E2 D3 E1 K4 L2 K3 L1 M4 N2 M3 N1"},
    {17, 32, "P4 R2 P3 R1 T4 U2 T3 U1 AB4 AC2 AB3 AC1 AD4 AE2 AD3 AE1"},
    {33, 48, "- - - - - - D10 C10 AK8 AP6 AK7 AP5 - - AG10 AN6"},
    {49, 64, "AG9 AN5 - - AH9 AM6 AH8 AM5 - - AG8 AL6 AG7 AL5 - -"},
    {65, 80, "AF11 AK6 AF10 AK5 - - AD10 AJ6 AD9 AJ5 - - AB13 AH6 AB12 AH5"},
    {81, 96, "- - AB11 AG6 AB10 AG5 - - T13 AB9 T12 AC8 - - R12 AF6"},
    {97, 112, "R11 AE5 - - R13 F10 P13 E10 - - N11 G9 N10 F9 - -"},
    {113, 128, "N12 D9 M12 C9 - - M10 G6 L10 F6 - - M11 G5 L11 F5"},
    {129, 144, "- - K8 F7 J8 E7 - - K9 D8 J9 C8 - - H7 D5"},
    {145, 160, "G7 C5 - - K10 D7 J10 C7 - - H10 AC6 G10 AC5 - -"},
};
// B's runs begin at 33, so positions below 33 get no run at all.
const TSlotRun kHsmcB[] = {
    {33, 48, "- - - - - - AN15 AP15 AD15 AV13 AE15 AW13 - - AN13 AV10"},
    {49, 64, "AL15 AW10 - - AT14 AT9 AU14 AU9 - - AW12 AV7 AW11 AW7 - -"},
    {65, 80, "AL14 AW6 AM14 AW5 - - AT12 AV5 AU12 AW4 - - AP13 AV8 AN14 AW8"},
    {81, 96, "- - AG14 AR5 AG15 AT5 - - AN9 AT6 AP9 AU6 - - AN10 AT7"},
    {97, 112, "AP10 AU7 - - AL8 AP8 AM8 AR8 - - AK9 AT8 AL9 AU8 - -"},
    {113, 128, "AL10 AT10 AM10 AU10 - - AH11 AU11 AJ11 AV11 - - AG12 AR13 AH12 AT13"},
    {129, 144, "- - AE13 AJ13 AE12 AK13 - - AF13 AH14 AG13 AJ14 - - AD13 AE14"},
    {145, 160, "AD12 AF14 - - AN7 AL13 AP7 AM13 - - AH10 AV14 AJ10 AW14 - -"},
};
// Many of these locations also appear in kGpio0 and kGpio1, which is why HSMC-C's master is
// skipped in GPIO mode.
const TSlotRun kHsmcC[] = {
    {33, 48, "- - - - - - AT27 AU27 AB27 AJ25 AB28 AK25 - - AC28 AM26"},
    {49, 64, "AC29 AN26 - - AD28 AP28 AD29 AR28 - - AE28 AT28 AE29 AU28 - -"},
    {65, 80, "AF29 AV28 AG30 AW29 - - AE30 AV29 AE31 AW30 - - AG31 AV32 AG32 AW32"},
    {81, 96, "- - AD30 AJ26 AD31 AK26 - - AB30 AF25 AB31 AG25 - - AG34 AF34"},
    {97, 112, "AG35 AE35 - - AL27 AJ32 AH26 AK33 - - AK27 AN34 AE24 AN35 - -"},
    {113, 128, "AW27 AM34 AW28 AM35 - - AH24 AL34 AG24 AL35 - - AW31 AK34 AV31 AK35"},
    {129, 144, "- - AW33 AJ34 AW34 AJ35 - - AL25 AH34 AP26 AH35 - - AU29 AH32"},
    {145, 160, "AT29 AH33 - - AP27 AC31 AN27 AC32 - - AE25 AC34 AD25 AC35 - -"},
};
const TSlotRun kHsmcD[] = {
    {33, 48, "- - - - - - P19 AA35 AJ29 AR31 AK29 AT30 - - AL29 AT31"},
    {49, 64, "AM29 AU31 - - AK30 AT32 AL30 AU32 - - AK32 AT33 AL32 AU33 - -"},
    {65, 80, "AJ31 AU34 AH30 AV34 - - AG27 AN33 AH27 AP34 - - AG29 AT34 AH29 AR34"},
    {81, 96, "- - AG28 AP35 AH28 AR35 - - AD27 AN32 AE27 AP33 - - W32 W34"},
    {97, 112, "W33 W35 - - AC26 AM31 AD26 AN31 - - AE26 AN30 AF26 AP30 - -"},
    {113, 128, "V29 AP32 V30 AR32 - - W28 V34 V28 U35 - - T30 U31 T31 V31"},
    {129, 144, "- - R32 N33 R33 N34 - - P31 M33 P32 M34 - - R30 L34"},
    {145, 160, "R31 L35 - - AK31 K34 AL31 K35 - - M32 J34 L32 J35 - -"},
};
// Like port A, port E lists its transceiver positions 1 to 32.
const TSlotRun kHsmcE[] = {
    {1, 16, "B36 C38 B37 C39 D36 E38 D37 E39 K36 L38 K37 L39 M36 N38 M37 N39"},
    {17, 32, "P36 R38 P37 R39 T36 U38 T37 U39 AB36 AC38 AB37 AC39 AD36 AE38 AD37 AE39"},
    {33, 48, "- - - - - - C12 C13 V12 W8 V11 W7 - - V10 V6"},
    {49, 64, "V9 U5 - - T10 R6 R10 R5 - - U10 R7 T9 P6 - -"},
    {65, 80, "R9 N6 R8 N5 - - N9 N8 P8 N7 - - M8 M6 M7 L5"},
    {81, 96, "- - L8 K6 L7 K5 - - K7 J6 J7 J5 - - W12 W6"},
    {97, 112, "W11 W5 - - N13 P14 M13 N14 - - M14 L13 K12 K13 - -"},
    {113, 128, "D11 L14 B10 K14 - - A10 H13 C11 G13 - - J12 F13 J13 E13"},
    {129, 144, "- - F12 B11 D13 A11 - - B14 F14 A14 E14 - - H14 B13"},
    {145, 160, "G14 A13 - - K15 D14 J15 C14 - - R14 AB6 N15 AA5 - -"},
};
const TSlotRun kHsmcF[] = {
    {33, 48, "- - - - - - AP20 AV22 AU25 AV26 AT25 AW26 - - AV25 AT26"},
    {49, 64, "AW25 AU26 - - AR25 AT24 AP25 AU24 - - AV23 AN24 AW23 AP24 - -"},
    {65, 80, "AP23 AT23 AR23 AU23 - - AM23 AR20 AN23 AT20 - - AN25 AT22 AM25 AU22"},
    {81, 96, "- - AL22 AU20 AL21 AV20 - - AR19 AT19 AP19 AU19 - - AN21 AW20"},
    {97, 112, "AP21 AW21 - - AT17 AT18 AW18 AU18 - - AN19 AU17 AM19 AV17 - -"},
    {113, 128, "AJ22 AM22 AK24 AN22 - - AE23 AN18 AH22 AP18 - - AF23 AK23 AE22 AL23"},
    {129, 144, "- - AG21 AH23 AE21 AJ23 - - AD21 AF22 AG20 AG22 - - AG18 AE20"},
    {145, 160, "AE18 AF20 - - AD19 AE19 AG19 AF19 - - AH20 AR22 AJ20 AT21 - -"},
};

// Fixed directions and standards of the HSMC placeholders: the clock inputs
// of ports A, C, D and E, and port D's clock output in a 1.5-V bank.
const TSlotFix kHsmcAFixes[] = {{156, IN, IOSTD_UNSPECIFIED}, {158, IN, IOSTD_UNSPECIFIED}};
const TSlotFix kHsmcCFixes[] = {{156, IN, IOSTD_UNSPECIFIED}, {158, IN, IOSTD_UNSPECIFIED}};
const TSlotFix kHsmcDFixes[] = {{39, PIN_DIR_UNSPECIFIED, V15}, {40, IN, IOSTD_UNSPECIFIED}};
const TSlotFix kHsmcEFixes[] = {{156, IN, IOSTD_UNSPECIFIED}};

// The table of one connector: its position runs and fixed placeholders.
struct TPortTable {
    // Null when the port has no fixes, with FixCount then 0. CONFIG_STRELK tests FixCount before
    // calling FixSlots.
    const TSlotRun* Runs;
    size_t RunCount;
    const TSlotFix* Fixes;
    size_t FixCount;
};
// Both overloads deduce the counts from the arrays themselves, so a table's length can never drift
// from its count.
template <size_t N>
constexpr TPortTable Port(const TSlotRun (&runs)[N]) {
    return {runs, N, nullptr, 0};
}
template <size_t N, size_t M>
constexpr TPortTable Port(const TSlotRun (&runs)[N], const TSlotFix (&fixes)[M]) {
    return {runs, N, fixes, M};
}
// The GPIO tables carry no fixes, and AddGpioMasters reads only their runs.
const TPortTable kGpioHeaders[STRELK_GPIO_NUM] = {Port(kGpio0), Port(kGpio1)};
// Entries stand in the order of the PORT_ enum: index 2 is HSMC-C with kHsmcCFixes.
const TPortTable kHsmcPorts[STRELK_HSMC_NUM] = {
    Port(kHsmcA, kHsmcAFixes), Port(kHsmcB), Port(kHsmcC, kHsmcCFixes),
    Port(kHsmcD, kHsmcDFixes), Port(kHsmcE, kHsmcEFixes), Port(kHsmcF),
};

// Only the values 0 and 1 of nBoardType are accepted, and CONFIG_STRELK refuses any other value
// before indexing.
const char* const kDevice[] = {"EP4SGX230KF40C2", "EP4SGX530KH40C2"};  // by nBoardType

// An id that is not a card gives an empty name, so the description ends in "connect to ".
std::string CardName(u8 card) { return TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : std::string(); }

// Picks the single 80-position layout when the GPIO_0 card is of the 80-pin connector type.
bool Is80Pin(u8 card) { return TDaughterBoard::ConnectorTypeOf(card) == CONNECTOR_GPIO80; }

// The GPIO masters of GPIO mode: one 80-position connector for an 80-pin
// card (GPIO_0's positions, then GPIO_1's), else one per header with a card.
void AddGpioMasters(TMainBoard* board, u8 g0, u8 g1) {
    // Only g0's type decides the layout. In the 80-pin case one connector is made and named after
    // g0's card, and no per-header masters follow.
    if (Is80Pin(g0)) {
        std::vector<TSlotRun> runs(std::begin(kGpio0), std::end(kGpio0));
        // Each GPIO_1 run keeps its locations, and its positions move up by GPIO_PIN_NUM. If that
        // constant is 40, GPIO_1's run 1..10 becomes 41..50.
        for (const TSlotRun& r : kGpio1) runs.push_back({r.First + GPIO_PIN_NUM, r.Last + GPIO_PIN_NUM, r.Locations});
        board->AddConnector(NewMasterConnector("GPIO_0_1",
                                               platform::Format("GPIO_0_1 connect to %s", CardName(g0).c_str()),
                                               CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, 2 * GPIO_PIN_NUM, runs.data(),
                                               runs.size()));
        return;
    }
    // Otherwise each header with a nonzero id gets its own 40-position master. GPIO_1 alone gives
    // only "GPIO_1", with id MASTER_CONN_GPIO_0 + 1.
    const u8 cards[STRELK_GPIO_NUM] = {g0, g1};
    for (int j = 0; j < STRELK_GPIO_NUM; ++j) {
        if (cards[j] == 0) continue;
        board->AddConnector(NewMasterConnector(
            platform::Format("GPIO_%d", j), platform::Format("GPIO_%d connect to %s", j, CardName(cards[j]).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + j, GPIO_PIN_NUM, kGpioHeaders[j].Runs, kGpioHeaders[j].RunCount));
    }
}

}  // namespace

// Any port index outside the HSMC range gives 2.5 V. Otherwise the port's stored card id, which
// may be 0, decides the standard through TDaughterBoard. The board is not read.
u8 StrelkHsmcIoStandard(const TMainBoard* /*board*/, const STRELK_CONFIG& Config, int port) {
    if (port < 0 || port >= STRELK_HSMC_NUM) return IOSTD_2V5;
    return TDaughterBoard::HsmcDefaultIoStandard(Config.nHSMCDaughterId[port]);
}

// Always 1.5 V, whatever the record holds. It is used for the banks that follow no HSMC card.
u8 StrelkDefaultIoStandard(const TMainBoard* /*board*/, const STRELK_CONFIG& /*Config*/) { return IOSTD_1V5; }

bool CONFIG_STRELK(TMainBoard* board, const STRELK_CONFIG& Config) {
    // These reads depend only on the record, so they run before the checks below.
    const u8 bankF = StrelkHsmcIoStandard(board, Config, PORT_F);
    const u8 bankA = StrelkHsmcIoStandard(board, Config, PORT_A);
    const u8 bankB = StrelkHsmcIoStandard(board, Config, PORT_B);
    const u8 bankD = StrelkHsmcIoStandard(board, Config, PORT_D);
    const u8 bank15 = StrelkDefaultIoStandard(board, Config);

    // The whole record is stored in the board and its id copied before any check. A refused record
    // therefore still stays in the board, with the connectors left as they were.
    std::memcpy(&board->m_StrelkConfig, &Config, sizeof Config);
    board->m_BoardId = Config.BoardId;

    // Size must equal this build's STRELK_CONFIG size, so a record with another layout is refused.
    if (Config.BoardId != MAINBOARD_STRELK || Config.Size != static_cast<i32>(sizeof(STRELK_CONFIG))) return false;
    if (Config.nBoardType >= sizeof kDevice / sizeof kDevice[0]) return false;
    const u8 g0 = Config.nGpioDaughterId[GPIO_0];
    const u8 g1 = Config.nGpioDaughterId[GPIO_1];
    // GPIO mode with an 80-pin card on GPIO_0 and an empty GPIO_1 is refused.
    if (Config.bHsmcGpio && Is80Pin(g0) && g1 == 0) return false;

    // The connectors are cleared only after every check passes. From here on the function always
    // returns true.
    board->ClearConnectors();
    board->m_Family = "Stratix IV";
    board->m_Device = kDevice[Config.nBoardType];
    board->m_Package = "FBGA";
    board->m_PinCount = 1517;
    board->m_SpeedGrade = 2;

    // Oscillators in the banks of ports D and F follow those ports' cards.
    // Without the group the external-PLL block still needs its clock, in the
    // bank of port D as well.
    if (Config.bOSC) {
        // A local array, because the standards of banks 1, 3 and 4 come from the cards on ports D
        // and F at run time.
        const TPinRow clock[] = {
            {"OSC_50_BANK1", "AB34", IN, bankD, 20},
            {"OSC_50_BANK3", "AW22", IN, bankF, 20},
            {"OSC_50_BANK4", "AV19", IN, bankF, 20},
            {"OSC_50_BANK7", "A21", IN, bank15, 20},
            {"OSC_50_BANK8", "B23", IN, bank15, 20},
        };
        board->AddConnector(NewPinGroup("CLOCK", clock));
    } else if (Config.bExtPLL) {
        const TPinRow clock[] = {{"OSC_50_BANK1", "AB34", IN, bankD, 20}};
        board->AddConnector(NewPinGroup("CLOCK", clock));
    }

    board->AddConnector(NewPinGroup("Loop", kLoop));

    // Only the single-ended clock lines follow port F's card. The differential output and the
    // transceiver clock keep fixed standards.
    if (Config.bSma) {
        const TPinRow sma[] = {
            {"SMA_CLKIN", "AW19", IN, bankF},
            {"SMA_CLKOUT", "AN20", OUT, bankF},
            {"SMA_CLKOUT_p", "AC11", OUT, IOSTD_LVDS},
            {"SMA_GXBCLK_p", "J38", IN, PCML},
        };
        board->AddConnector(NewPinGroup("SMA", sma));
    }
    if (Config.bLED) board->AddConnector(NewPinGroup("LED x 4", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("BUTTON x 4", kButton));
    // The four switches span two banks: SW[0..1] follow port F's card and SW[2..3] follow port
    // A's.
    if (Config.bSwitch) {
        const TPinRow sw[] = {
            {"SW[0..1]", "AH18 AH19", IN, bankF},
            {"SW[2..3]", "D6 C6", IN, bankA},
        };
        board->AddConnector(NewPinGroup("SWITCH x 4", sw));
    }
    // All four lines follow port B's card standard.
    if (Config.bTemp) {
        const TPinRow temp[] = {
            {"TEMP_SMCLK", "AR14", OUT, bankB},
            {"TEMP_SMDAT", "AP14", IO, bankB},
            {"TEMP_INT_n", "AH13", IN, bankB},
            {"TEMP_OVERT_n", "AK14", IN, bankB},
        };
        board->AddConnector(NewPinGroup("Temperature", temp));
    }
    if (Config.bFan) board->AddConnector(NewPinGroup("Fan", kFan));

    // Copying the two flags into an array lets one loop build both ports, picking the names and
    // locations by n.
    const u8 pcie[2] = {Config.bPCIe0, Config.bPCIe1};
    for (int n = 0; n < 2; ++n) {
        if (!pcie[n]) continue;
        // The reset and wake lines sit in port A's bank.
        const TPinRow head[] = {
            {n == 0 ? "PCIE0_REFCLK_p" : "PCIE1_REFCLK_p", n == 0 ? "AN38" : "AN2", IN, IOSTD_HCSL},
            {n == 0 ? "PCIE0_PERST_n" : "PCIE1_PERST_n", n == 0 ? "F8" : "G8", IN, bankA},
            {n == 0 ? "PCIE0_WAKE_n" : "PCIE1_WAKE_n", n == 0 ? "AE10" : "AE11", OUT, bankA},
        };
        // n = 1 gives the title "PCIe1 4-Lane Downstream" and appends kPcie1Lanes.
        TConnector* group = NewPinGroup(platform::Format("PCIe%d 4-Lane Downstream", n), head);
        if (n == 0)
            AddPinRows(group, kPcie0Lanes);
        else
            AddPinRows(group, kPcie1Lanes);
        board->AddConnector(group);
    }

    // With SSRAM alone the bus lists 32 data lines, 20 address lines, OE and WE. The flash inserts
    // A[21..25] before OE and WE.
    if (Config.bFlash || Config.bSSRAM) {
        TConnector* bus = NewPinGroup("Flash and SRAM Address/Data/OE/WM Share Bus", kSharedBus);
        if (Config.bFlash) AddPinRows(bus, kSharedBusFlash);
        AddPinRows(bus, kSharedBusControl);
        board->AddConnector(bus);
    }
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM Control", kSsramControl));
    if (Config.bExtPLL) {
        board->AddConnector(NewPinGroup("MAX2", kMax2));
        board->AddConnector(NewPinGroup("Programming PLL", kProgrammingPll));
    }

    // The socket's master, with its four fixed slots, and the OCT group are added together.
    if (Config.bDDR3) {
        TConnector* ddr3 = NewMasterConnector("DDR3 SODIMM", "", CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM,
                                              DDR3_SODIMM_PIN_NUM, kDdr3);
        FixSlots(ddr3, kDdr3Fixes);
        board->AddConnector(ddr3);
        board->AddConnector(NewPinGroup("OCT RUP/RDN for Altera DDR3 UniPHY Controller", kOct));
    }

    // GPIO masters exist only in GPIO mode with at least one GPIO card stored.
    if (Config.bHsmcGpio && (g0 != 0 || g1 != 0)) AddGpioMasters(board, g0, g1);

    // The HSMC masters stand in port order and are the board's only HSMC
    // connectors: the n-th is the master of the n-th port with a card.
    for (int p = 0; p < STRELK_HSMC_NUM; ++p) {
        const u8 card = Config.nHSMCDaughterId[p];
        // In GPIO mode, port C's pins belong to the GPIO headers, so its master is skipped even
        // when a card id is stored.
        if (card == 0 || (p == PORT_C && Config.bHsmcGpio)) continue;
        const char letter = static_cast<char>('A' + p);
        const TPortTable& port = kHsmcPorts[p];
        TConnector* master = NewMasterConnector(
            platform::Format("HSMC-%c", letter), platform::Format("HSMC-%c connect to %s", letter, CardName(card).c_str()),
            CONNECTOR_HSMC, MASTER_CONN_HSMC_A + p, HSMC_PIN_NUM, port.Runs, port.RunCount);
        // Only ports A, C, D and E carry fixes.
        if (port.FixCount != 0) FixSlots(master, port.Fixes, port.FixCount);
        board->AddConnector(master);
    }

    // The I2C lines count the stored HSMC-C card also in GPIO mode.
    const u8* cards = Config.nHSMCDaughterId;
    if (cards[PORT_A] != 0 || cards[PORT_B] != 0 || cards[PORT_C] != 0) {
        const TPinRow i2c[] = {
            {"HSMC_ABC_SCL", "AE16", OUT, bankB},
            {"HSMC_ABC_SDA", "AF16", IO, bankB},
        };
        board->AddConnector(NewPinGroup("HSMC A/B/C I2C", i2c));
    }
    // Any nonzero id on ports D, E or F adds the 1.5-V pair, whatever that card is.
    if (cards[PORT_D] != 0 || cards[PORT_E] != 0 || cards[PORT_F] != 0)
        board->AddConnector(NewPinGroup("HSMC D/E/F I2C", kHsmcDefI2c));
    return true;
}
