/*
 * Builds the pin table of the Tamblin main board from its option record: the record is validated,
 * the board's identity and connectors are reset, and one connector is appended per ticked
 * peripheral. Reference clocks are fed by two programmable clock chips. Each index in
 * nSi5340AIndex and nSi5340BIndex selects a frequency, which becomes the period text of the DDR3,
 * QDRII+ and QSFP+ reference clock pins; a zero frequency leaves them plain inputs. The QDRII+ and
 * QSFP+ groups come from shared letter rows and per-letter location strings through
 * NewLetterGroup, and the DDR3 sockets are masters built from slot runs.
 */
#include "boards/stratix_v/CONFIG_TAMBLIN.h"

#include <iterator>

#include "boards/stratix_v/CONFIG_STRATIX_V.h"
#include "platform/Platform.h"

using namespace stratix_v;

namespace {

// Short aliases for the direction and I/O-standard codes used by the rows below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V15 = IOSTD_1V5;
constexpr u8 V18 = IOSTD_1V8;

const TPinRow kKey[] = {
    {"BUTTON[0..3]", "AJ13 AE13 AV16 AR9", IN, V15},
    {"CPU_RESET_n", "AP24", IN, V18},
};

// The oscillators carry fixed period text, unlike the chip-fed reference clocks, which get theirs
// from the record.
const TPinRow kClock[] = {
    {"CLK_50_B2J W36, CLK_50_B2L H32, CLK_50_B3D AN7, CLK_50_B3F G12, CLK_50_B3H D21", nullptr, IN, V18, 0,
     "50.000000 MHz"},
    {"USRCLK_100", "AV26", IN, V18, 0, "100.000000 MHz"},
};

// DDR3 SO-DIMM sockets A and B: module positions 1..204 ("-": no FPGA pin).
const TSlotRun kDdr3A[] = {
    {1, 20, "- - - AH35 AH32 AJ35 AH33 - - AL37 AK34 AK37 - - AJ34 AJ36 AG35 AH36 - -"},
    {21, 40, "AN35 AM37 AP34 AT34 - - AM34 AP35 AL34 BD35 - - AM35 AL36 AL35 AK36 - - AU35 AV35"},
    {41, 60, "AT36 AV36 - - AV38 AT37 AU38 - - AT39 AU37 AU39 AV37 - - AM38 AR36 AM39 AN36 -"},
    {61, 80, "- AR38 AP36 AP38 - - AN38 AR37 AN37 AR39 - - BD33 BD34 - - - AU32 AR33 AT32"},
    {81, 100, "- - AU34 AW36 AY33 AY37 - - AY32 AY36 BB37 BA37 - - AW31 AV31 AY34 AW34 - -"},
    {101, 120, "BA34 BA35 BB35 BA36 - - AW35 AP33 AR32 AV32 - - BC35 BB33 AR31 BC32 - - AT31 BC33"},
    {121, 140, "BB34 - - - - - - - AL30 AN30 AM30 AN27 - - AR29 AP30 AP29 - - AM28"},
    {141, 160, "AP28 AM29 AN28 - - AY29 BB32 AY31 BA32 - - BA30 BA31 BA29 - - BB30 AW29 BC31 AW28"},
    {161, 180, "- - BC30 BD28 BD30 BD29 - - BA27 BD31 BA26 - - BC27 BB29 BB27 BB28 - - AU29"},
    {181, 200, "AT27 AV28 AU27 - - AW30 AU30 AV30 - - AT30 AT29 AR28 AR27 - - - AR34 - AG34"},
    {201, 204, "- AT35 - -"},
};
// Same layout as kDdr3A: twenty positions per run, '-' where a module position has no FPGA pin,
// and a last run covering 201..204.
const TSlotRun kDdr3B[] = {
    {1, 20, "- - - AM20 AR19 AR18 AU19 - - AU18 AT19 AV18 - - AP19 AM18 AM19 AM17 - -"},
    {21, 40, "AY17 AW18 BA17 AV17 - - BA16 AY18 BA15 BB13 - - AY16 AW16 AV15 AU15 - - BB17 BD18"},
    {41, 60, "BD16 BC18 - - BD14 BC17 BD13 - - BC16 BD15 BB18 BC15 - - AR8 AN11 AT12 AP11 -"},
    {61, 80, "- AU10 AT11 AT10 - - AR7 AP8 AR11 AR12 - - BC10 BD10 - - - AL14 AR13 AN13"},
    {81, 100, "- - AK14 BA11 AV13 BB12 - - AU13 BA12 BA14 AY14 - - AY13 AW13 AW14 AW15 - -"},
    {101, 120, "BA10 BB9 BB10 BB8 - - AY11 AP13 AU14 AM14 - - BB14 BC13 AT14 BC11 - - AM13 BD11"},
    {121, 140, "BC12 - - - - - - - AU8 AU7 AV8 AT7 - - AV6 AN10 AV7 - - AT9"},
    {141, 160, "AU9 AP10 AT6 - - AM12 AK12 AN12 AK13 - - AH12 AL12 AG12 - - AG13 AF12 AH13 AE12"},
    {161, 180, "- - AM15 AP15 AN15 AT17 - - AT16 AU17 AT15 - - AN17 AN16 AR17 AR16 - - AE14"},
    {181, 200, "AC11 AG14 AC12 - - AB12 AF14 AC13 - - AB13 AB14 AD13 AD14 - - - AP18 - AP9"},
    {201, 204, "- AP16 - -"},
};

const TPinRow kFan[] = {
    {"FAN_ALERT_n", "AL32", IN, V15},
    {"FAN_I2C_SCL", "AJ33", OUT, V15},
    {"FAN_I2C_SDA", "AK33", IO, V15},
};

// FLASH_D[0..31] takes 32 locations from a list split over two literals; adjacent literals join,
// and the blank before the break keeps J38 and K34 apart.
const TPinRow kFlash[] = {
    {"FLASH_A[1..26]",
     "H26 J18 N17 P15 B18 E18 D18 J10 B17 J11 H8 A17 G8 G9 A16 K11 B15 G7 F6 A15 A14 H6 T12 U12 F7 B14", OUT, V18},
    {"FLASH_ADV_n", "H7", OUT, V18},
    {"FLASH_CE_n[0..1]", "H10 N16", OUT, V18},
    {"FLASH_CLK", "T9", OUT, V18},
    {"FLASH_D[0..31]",
     "B35 A35 C35 C33 C32 A32 C26 B24 C36 B34 A34 B33 B32 A31 E24 C25 K33 J39 AA32 J35 H36 AB32 J34 AA31 J36 J38 "
     "K34 H38 H37 Y31 H35 J33",
     IO, V18},
    {"FLASH_OE_n", "C16", IO, V18},
    {"FLASH_RDY_BSY_n[0..1]", "J8 L36", IN, V18},
    {"FLASH_RESET_n C17, FLASH_WE_n U10", nullptr, OUT, V18},
};

const TPinRow kSeg7[] = {
    {"HEX0_D[0..6]", "AV10 AV11 AW8 AY8 AY9 BA9 AW10", OUT, V15},
    {"HEX0_DP", "AW9", OUT, V15},
    {"HEX1_D[0..6]", "AM33 AN33 AM32 AN32 AN31 AP31 AK32", OUT, V15},
    {"HEX1_DP", "AK31", OUT, V15},
};

const TPinRow kLed[] = {{"LED[0..3]", "T11 R11 N15 M15", OUT, V18}};

// Added only when bPceiClk is ticked and the PCIe output index of nSi5340BIndex is nonzero.
const TPinRow kOnBoardPcieClock[] = {{"OB_PCIE_REFCLK_p", "AK40", IN, IOSTD_LVDS}};

const TPinRow kPcie[] = {
    {"PCIE_PERST_n", "AT25", IN, V18},
    {"PCIE_REFCLK_p", "AH40", IN, IOSTD_HCSL},
    {"PCIE_RX_p[0..7]", "AU42 AR42 AN42 AL42 AJ42 AG42 AE42 AC42", IN, IOSTD_HSSI_DIFF},
    {"PCIE_SMBCLK", "AM25", IN, V18},
    {"PCIE_SMBDAT", "AR24", IO, V18},
    {"PCIE_TX_p[0..7]", "AV44 AT44 AP44 AM44 AK44 AH44 AF44 AD44", OUT, IOSTD_HSSI_DIFF},
    {"PCIE_WAKE_n", "AN26", OUT, V18},
};

const TPinRow kPower[] = {
    {"POWER_MONITOR_ALERT", "BD23", IN, V18},
    {"POWER_MONITOR_I2C_SCL", "AT26", OUT, V18},
    {"POWER_MONITOR_I2C_SDA", "AP25", IO, V18},
};

// The 70 pins of a QDRII+ SRAM; REFCLK_p is its reference clock.
const TLetterRow kQdr2Rows[] = {
    {"QDRII%c_A[0..21]", OUT, IOSTD_1V8_HSTL_I},
    {"QDRII%c_BWS_n[0..1]", OUT, IOSTD_1V8_HSTL_I},
    {"QDRII%c_CQ_n", IN, IOSTD_1V8_HSTL_I},
    {"QDRII%c_CQ_p", IN, IOSTD_1V8_HSTL_I},
    {"QDRII%c_D[0..17]", OUT, IOSTD_1V8_HSTL_I},
    {"QDRII%c_DOFF_n", OUT, IOSTD_1V8_HSTL_I},
    {"QDRII%c_K_n", OUT, IOSTD_DIFF_1V8_HSTL_I},
    {"QDRII%c_K_p", OUT, IOSTD_DIFF_1V8_HSTL_I},
    {"QDRII%c_ODT", OUT, IOSTD_1V8_HSTL_I},
    {"QDRII%c_Q[0..17]", IN, IOSTD_1V8_HSTL_I},
    {"QDRII%c_QVLD", IN, IOSTD_1V8_HSTL_I},
    {"QDRII%c_REFCLK_p", IN, IOSTD_LVDS},
    {"QDRII%c_RPS_n", OUT, IOSTD_1V8_HSTL_I},
    {"QDRII%c_WPS_n", OUT, IOSTD_1V8_HSTL_I},
};
// SRAMs A to D, in the order of kQdr2Rows.
const char* const kQdr2[4] = {
    "V12 V13 N10 M10 P11 N11 M9 M8 N7 N8 P10 P9 N6 M7 L10 L7 K7 K8 J9 L6 K6 J6 "
    "C11 B13 H13 J13 "
    "E8 E9 D8 E11 D9 C8 D10 C10 D11 C13 C12 B12 A12 D13 A11 A10 E13 B10 "
    "R9 E12 F12 T10 "
    "R12 R14 N12 M13 M12 M14 L12 K12 G10 H12 H11 J14 K14 K13 L14 N13 P13 R13 "
    "T14 L9 U9 U8",
    "L16 L15 E14 D14 G14 F14 D15 C15 F15 F16 H15 G15 E16 D16 E17 G17 G18 L17 K17 H17 H18 K18 "
    "G20 H20 C23 D23 "
    "G19 F19 E19 D19 C18 B19 B20 C20 F20 L20 J20 N20 L19 L21 K19 J19 M20 M19 "
    "H16 J21 K21 M17 "
    "L22 K23 J23 H23 H21 H22 G23 F21 E23 A22 B22 C22 B23 A21 C21 E22 F22 G22 "
    "K22 N18 J16 K16",
    "D25 D26 A26 A27 A29 A30 B27 B28 C27 C28 B29 B30 C30 C31 L25 K24 J24 G25 F25 J25 H25 J26 "
    "AB35 AD35 AC36 AD36 "
    "AD33 AC33 AB33 AB34 AA34 Y34 W34 AC35 AA35 AF36 AE36 AD34 AE34 AE33 AE32 AE31 AF32 AF31 "
    "D24 AF35 AF34 B25 "
    "T36 R36 P35 N36 N37 M38 M39 N38 P36 Y36 M37 M35 T34 N35 T35 U35 V35 W35 "
    "U34 G24 E26 F26",
    "Y32 W33 P34 P33 L32 K32 R34 R33 T32 R32 N32 M32 T31 R31 K38 L37 K36 N33 M33 L39 K39 L35 "
    "F30 E31 F35 G35 "
    "E36 F34 F39 F36 D33 F31 G30 H30 G29 E33 G39 E37 F37 E34 D36 C37 D35 D34 "
    "W31 E32 F32 Y33 "
    "L29 N30 K29 J29 M30 J30 N31 P31 H33 G34 G33 L31 J31 K31 L30 M29 M28 N28 "
    "P28 M34 V33 V32",
};

// The 17 pins of a QSFP+ cage; REFCLK_p is its reference clock.
const TLetterRow kQsfpRows[] = {
    {"QSFP%c_INTERRUPT_n", IN, V18},
    {"QSFP%c_LED", OUT, V18},
    {"QSFP%c_LP_MODE", IN, V18},
    {"QSFP%c_MOD_PRS_n", OUT, V18},
    {"QSFP%c_MOD_SEL_n", OUT, V18},
    {"QSFP%c_REFCLK_p", IN, IOSTD_LVDS},
    {"QSFP%c_RST_n", OUT, V18},
    {"QSFP%c_RX_p[0..3]", IN, IOSTD_HSSI_DIFF},
    {"QSFP%c_SCL", OUT, V18},
    {"QSFP%c_SDA", IO, V18},
    {"QSFP%c_TX_p[0..3]", OUT, IOSTD_HSSI_DIFF},
};
// Cages A to D, in the order of kQsfpRows.
const char* const kQsfp[4] = {
    "AB9 AF10 AB10 AG10 AC10 AH5 AA9 BB5 AY5 BA3 AW3 AA10 Y9 BD5 BC3 BB1 AY1",
    "AK9 AF9 AM10 AL10 AP6 AD5 AR6 AN3 AL3 AJ3 AG3 AM7 AM8 AP1 AM1 AK1 AH1",
    "AD11 Y13 AH10 AD10 AL9 Y5 AJ9 AA3 W3 U3 R3 AL11 AK11 AB1 Y1 V1 T1",
    "W13 W11 AA12 Y12 AA11 T5 Y11 J3 G3 E3 D5 W9 W10 K1 H1 F1 D1",
};

// The DDR3 and QDRII+ RZQ pins share one group, added when any DDR3 socket or QDRII+ SRAM is
// ticked.
const TPinRow kRzq[] = {
    {"RZQ_DDR3_A AU28, RZQ_DDR3_B BB15", nullptr, IN, V15},
    {"RZQ_QDRII_A L11, RZQ_QDRII_B F17, RZQ_QDRII_C L24, RZQ_QDRII_D K37", nullptr, IN, V18},
};

// Control pins of the chip behind nSi5340AIndex, added when any of its output indexes is nonzero.
const TPinRow kSi5340A[] = {
    {"SI5340A_I2C_SCL", "AJ11", OUT, V18},
    {"SI5340A_I2C_SDA", "AN8", IO, V18},
    {"SI5340A_INTR", "AM6", IN, V18},
    {"SI5340A_OE_n AJ10, SI5340A_RST_n AN6", nullptr, OUT, V18},
};

// OE_n has a row of its own because it uses V15 while the chip's other pins use V18.
const TPinRow kSi5340B[] = {
    {"SI5340B_I2C_SCL", "G37", OUT, V18},
    {"SI5340B_I2C_SDA", "H31", IO, V18},
    {"SI5340B_INTR", "G32", IN, V18},
    {"SI5340B_OE_n", "AL31", OUT, V15},
    {"SI5340B_RST_n", "G38", OUT, V18},
};

const TPinRow kSma[] = {
    {"SMA_CLKIN", "AC32", IN, V18},
    {"SMA_CLKOUT", "AA36", OUT, V18},
};

const TPinRow kSwitch[] = {{"SW[0..1]", "AY28 AM27", IN, V15}};

const TPinRow kTemp[] = {
    {"TEMP_I2C_SCL", "AU12", OUT, V15},
    {"TEMP_I2C_SDA", "AV12", IO, V15},
    {"TEMP_INT_n AY12, TEMP_OVERT_n AW11", nullptr, IN, V15},
};

// The Si5340B outputs, by their index field.
enum { SI5340B_DDR3 = 0, SI5340B_QDRII = 1, SI5340B_PCIE = 2 };
// Highest accepted index per chip output: up to 7 for every nSi5340AIndex entry; for
// nSi5340BIndex, up to 3 for the DDR3 and QDRII outputs and up to 1 for PCIe.
const i32 kLastSi5340AIndex = 7;
const i32 kLastSi5340BIndex[TAMBLIN_SI5340B_NUM] = {3, 3, 1};

// The period text of a reference clock: "%f MHz"; empty for a chip output
// not in use.
std::string RefClock(double mhz) { return ChipClockText("%f MHz", mhz); }

// Makes the group's pin of that name a clock of the period text, when there
// is one.
void SetChipClock(TConnector* group, const std::string& name, const std::string& periodText) {
    // When the output is unused, the REFCLK_p pin stays the plain input that NewLetterGroup made
    // it.
    if (periodText.empty()) return;
    // Every pin with exactly that name is marked, which is the group's single REFCLK_p row; null
    // pins are skipped.
    for (int s = 0; s < group->PinCount(); ++s) {
        TPin* pin = group->GetPin(s);
        if (pin == nullptr || pin->Name() != name) continue;
        pin->SetIsClock(1);
        pin->SetClockPeriodText(periodText);
    }
}

// Each index must lie in 0..its output's last index: nSi5340BIndex[2] = 2 fails because the PCIe
// output's last index is 1.
bool IndexesInRange(const TAMBLIN_CONFIG& Config) {
    for (int i = 0; i < TAMBLIN_SI5340A_NUM; ++i)
        if (!InRange(Config.nSi5340AIndex[i], 0, kLastSi5340AIndex)) return false;
    for (int i = 0; i < TAMBLIN_SI5340B_NUM; ++i)
        if (!InRange(Config.nSi5340BIndex[i], 0, kLastSi5340BIndex[i])) return false;
    return true;
}

}  // namespace

bool CONFIG_TAMBLIN(TMainBoard* board, const TAMBLIN_CONFIG& Config) {
    // The record and BoardId are stored before validation, so a rejected record still leaves them
    // on the board, while its connectors stay as they were.
    board->m_TamblinConfig = Config;
    board->m_BoardId = Config.BoardId;
    // IsRecordOf checks both BoardId and Size against TAMBLIN_CONFIG, and every clock index must
    // be in range, before anything is cleared.
    if (!IsRecordOf(Config, MAINBOARD_TAMBLIN) || !IndexesInRange(Config)) return false;

    board->ClearConnectors();
    board->m_Family = "Arria 10";
    board->m_Device = "10AX115N3F45I2SGES";
    board->m_Package = "FBGA";
    board->m_PinCount = 1932;
    board->m_SpeedGradeText = "C2";

    // Both memory clock texts are worked out once, before the loops, and shared by every socket or
    // SRAM of that kind; a zero frequency gives empty text.
    const std::string ddr3Clock =
        RefClock(TMainBoard::Si5340bDdr3Frequency(static_cast<u8>(Config.nSi5340BIndex[SI5340B_DDR3])));
    const std::string qdr2Clock =
        RefClock(TMainBoard::Si5340bQdr2Frequency(static_cast<u8>(Config.nSi5340BIndex[SI5340B_QDRII])));

    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    // Each socket's reference clock follows its 204 module positions.
    const u8 ddr3[2] = {Config.bDDR3_0, Config.bDDR3_1};
    const TSlotRun* ddr3Runs[2] = {kDdr3A, kDdr3B};
    const size_t ddr3RunCount[2] = {std::size(kDdr3A), std::size(kDdr3B)};
    const char* const ddr3Refclk[2][2] = {{"DDR3A_REFCLK_p", "AV33"}, {"DDR3B_REFCLK_p", "AP14"}};
    // Socket i is named "DDR3 SODIMM_A" or "DDR3 SODIMM_B" in its description and gets connector
    // id MASTER_CONN_DDR3_SODIMM_A + i and its own reference clock row from ddr3Refclk.
    for (int i = 0; i < 2; ++i) {
        if (!ddr3[i]) continue;
        TConnector* master = NewMasterConnector("DDR3 SODIMM", platform::Format("DDR3 SODIMM_%c", 'A' + i),
                                                CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM_A + i,
                                                DDR3_SODIMM_PIN_NUM, ddr3Runs[i], ddr3RunCount[i]);
        // The REFCLK row follows the 204 module positions; with an empty ddr3Clock it is a plain
        // LVDS input.
        AddChipClock(master, ddr3Refclk[i][0], ddr3Refclk[i][1], IOSTD_LVDS, ddr3Clock);
        board->AddConnector(master);
    }
    if (Config.bFan) board->AddConnector(NewPinGroup("FAN", kFan));
    if (Config.bFlash) board->AddConnector(NewPinGroup("FLASH", kFlash));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("SEG7", kSeg7));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    // The on-board PCIe clock needs both the tick and a nonzero PCIe output index.
    if (Config.bPceiClk && Config.nSi5340BIndex[SI5340B_PCIE] != 0)
        board->AddConnector(NewPinGroup("PCIe On-Board Ref Clock", kOnBoardPcieClock));
    if (Config.bPCIe) board->AddConnector(NewPinGroup("PCIE", kPcie));
    if (Config.bPower) board->AddConnector(NewPinGroup("POWER Monitor", kPower));
    const u8 qdr[4] = {Config.bQdrA, Config.bQdrB, Config.bQdrC, Config.bQdrD};
    // Each ticked SRAM letter formats kQdr2Rows and takes its location string from kQdr2 by index:
    // i = 2 gives QDRIIC with the third string.
    for (int i = 0; i < 4; ++i) {
        if (!qdr[i]) continue;
        const char letter = static_cast<char>('A' + i);
        TConnector* group = NewLetterGroup(platform::Format("QDRII%c", letter), letter, kQdr2Rows, kQdr2[i]);
        // All four SRAMs share qdr2Clock, since the single QDRII index in nSi5340BIndex feeds them
        // all.
        SetChipClock(group, platform::Format("QDRII%c_REFCLK_p", letter), qdr2Clock);
        board->AddConnector(group);
    }
    const u8 qsfp[4] = {Config.bQsfpA, Config.bQsfpB, Config.bQsfpC, Config.bQsfpD};
    for (int i = 0; i < 4; ++i) {
        if (!qsfp[i]) continue;
        const char letter = static_cast<char>('A' + i);
        TConnector* group = NewLetterGroup(platform::Format("QSFP%c", letter), letter, kQsfpRows, kQsfp[i]);
        // Each cage reads its own nSi5340AIndex entry, so cage C's clock comes from index 2.
        SetChipClock(group, platform::Format("QSFP%c_REFCLK_p", letter),
                     RefClock(TMainBoard::Si5340aFrequency(static_cast<u8>(Config.nSi5340AIndex[i]))));
        board->AddConnector(group);
    }
    // One RZQ group covers every memory, so it is added once when any socket or SRAM is ticked.
    if (Config.bDDR3_0 || Config.bDDR3_1 || Config.bQdrA || Config.bQdrB || Config.bQdrC || Config.bQdrD)
        board->AddConnector(NewPinGroup("RZQ", kRzq));
    bool si5340a = false;
    // The SI5340A control group is added when any cage index is nonzero, even when that cage
    // itself is not ticked.
    for (int i = 0; i < TAMBLIN_SI5340A_NUM; ++i) si5340a = si5340a || Config.nSi5340AIndex[i] != 0;
    if (si5340a) board->AddConnector(NewPinGroup("SI5340A", kSi5340A));
    bool si5340b = false;
    // Likewise, any nonzero SI5340B output index brings in that chip's control group, whether or
    // not the memory or PCIe group it feeds is ticked.
    for (int i = 0; i < TAMBLIN_SI5340B_NUM; ++i) si5340b = si5340b || Config.nSi5340BIndex[i] != 0;
    if (si5340b) board->AddConnector(NewPinGroup("SI5340B", kSi5340B));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemp));
    // True once every ticked group has been appended.
    return true;
}
