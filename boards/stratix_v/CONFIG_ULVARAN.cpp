/*
 * Builds the Ulvaran board's pin model from its configuration record. The tables pair signal names
 * with FPGA locations, directions and I/O standards. CONFIG_ULVARAN validates the record, sets the
 * FPGA identity and appends connectors for ticked peripherals in a fixed order. The two DDR3
 * SO-DIMM sockets become master connectors filled from position runs, not letter groups. A
 * non-zero Si570 index adds that chip's clock and bus. Any CDCM code other than 1 instantiates the
 * external-PLL controller, which brings its bus plus OSC_50_B3B and CPU_RESET_n even when their
 * own groups are unticked.
 */
#include "boards/stratix_v/CONFIG_ULVARAN.h"

#include <iterator>

#include "boards/stratix_v/CONFIG_STRATIX_V.h"
#include "platform/Platform.h"

using namespace stratix_v;

namespace {

// Aliases so that each table row fits on one line.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The oscillators sit in banks of different standards, so rows are split by standard. A nullptr
// location means the name field carries comma-separated "NAME LOCATION" pairs. The trailing 20
// appears only on oscillator rows.
const TPinRow kClock[] = {
    {"OSC_50_B3B", "AW35", IN, IOSTD_2V5, 20},
    {"OSC_50_B3D BC28, OSC_50_B4A AP10, OSC_50_B4D AY18", nullptr, IN, IOSTD_1V8, 20},
    {"OSC_50_B7A M8, OSC_50_B7D J18, OSC_50_B8A R36", nullptr, IN, IOSTD_1V5, 20},
    {"OSC_50_B8D", "R25", IN, IOSTD_1V8, 20},
};
// The clock of the clock-chip controllers when the CLOCK group is not ticked.
const TPinRow kClockAlone[] = {{"OSC_50_B3B", "AW35", IN, IOSTD_2V5, 20}};

const TPinRow kSma[] = {
    {"SMA_CLKIN", "BB33", IN, IOSTD_2V5},
    {"SMA_CLKOUT", "AV34", OUT, IOSTD_2V5},
};

// Four LEDs, four bracket LEDs and two RJ45 LEDs: 4 + 4 + 2 = 10 outputs, matching the "LED x 10"
// label.
const TPinRow kLed[] = {
    {"LED[0..3]", "AW37 AV37 BB36 BB39", OUT, IOSTD_2V5},
    {"LED_BRACKET[0..3]", "AH15 AH13 AJ13 AJ14", OUT, IOSTD_2V5},
    {"LED_RJ45_L AG15, LED_RJ45_R AG16", nullptr, OUT, IOSTD_2V5},
};

// CPU_RESET_n is already part of this table, so ticking bButton supplies it. kReset is used only
// when the buttons are unticked and a clock chip needs the reset.
const TPinRow kButton[] = {
    {"BUTTON[0..3]", "AK15 AK14 AL14 AL15", IN, IOSTD_2V5},
    {"CPU_RESET_n", "BC37", IN, IOSTD_2V5},
};
// The reset of the clock-chip controllers when the buttons are not ticked.
const TPinRow kReset[] = {{"CPU_RESET_n", "BC37", IN, IOSTD_2V5}};

// The switches sit at 1.8 V, unlike the 2.5 V buttons.
const TPinRow kSwitch[] = {{"SW[0..3]", "B25 A25 B23 A23", IN, IOSTD_1V8}};

// Two digits, each with seven segment outputs and a point: 2 × 8 = 16 outputs at 1.5 V.
const TPinRow kSeg7[] = {
    {"HEX0_D[0..6]", "G8 H8 J9 K10 K8 K9 N8", OUT, IOSTD_1V5},
    {"HEX0_DP", "P8", OUT, IOSTD_1V5},
    {"HEX1_D[0..6]", "H18 G16 F16 A7 B7 C9 D10", OUT, IOSTD_1V5},
    {"HEX1_DP", "E9", OUT, IOSTD_1V5},
};

const TPinRow kTemp[] = {
    {"TEMP_CLK", "D21", OUT, IOSTD_2V5},
    {"TEMP_DATA", "D20", IO, IOSTD_2V5},
    {"TEMP_INT_n C21, TEMP_OVERT_n C22", nullptr, IN, IOSTD_2V5},
};

const TPinRow kFan[] = {{"FAN_CTRL", "AR32", IO, IOSTD_2V5}};

const TPinRow kRs422[] = {
    {"RS422_DE", "AG14", OUT, IOSTD_2V5},
    {"RS422_DIN", "AE18", IN, IOSTD_2V5},
    {"RS422_DOUT AE17, RS422_RE_n AF17, RS422_TE AF16", nullptr, OUT, IOSTD_2V5},
};

// Eight receive and eight transmit locations, matched to AddLanes' lane count of 8.
const char* const kPcieRx = "BB43 BA41 AW41 AY43 AT43 AP43 AM43 AK43";
const char* const kPcieTx = "AY39 AV39 AT39 AU41 AN41 AL41 AJ41 AG41";
const TPinRow kPcieSingles[] = {
    {"PCIE_REFCLK_p", "AK38", IN, IOSTD_HCSL},
    {"PCIE_PERST_n", "AU33", IN, IOSTD_2V5},
    {"PCIE_WAKE_n", "BD35", OUT, IOSTD_2V5},
    {"PCIE_SMBCLK BD34, PCIE_SMBDAT AT33", nullptr, IO, IOSTD_2V5},
};

// 32 data and 27 address locations, in bit order of FSM_D and FSM_A.
const TPinRow kFlashBus[] = {
    {"FSM_D[0..31]",
     "AG26 AD33 AE34 AF31 AG28 AG30 AF29 AE29 AG25 AF34 AE33 AE31 AF28 AE30 AG29 AG27 AP28 AN28 AU31 AW32 BD32 "
     "AY31 BA30 BB30 AM29 AR29 AV31 AV32 BC31 AW30 BC32 BD31",
     IO, IOSTD_2V5},
    {"FSM_A[0..26]",
     "AU32 AH30 AJ30 AH31 AK30 AJ32 AG33 AL30 AK33 AJ33 AN30 AH33 AK32 AM32 AM31 AL31 AN33 AP33 AT32 AT29 AP31 "
     "AR30 AU30 AJ31 AP30 AN31 AT30",
     OUT, IOSTD_2V5},
};

// Flash control rows. The ready/busy pair is written as named pairs rather than as a bus range.
const TPinRow kFlashControl[] = {
    {"FLASH_ADV_n AK29, FLASH_CE_n[0] AE27, FLASH_CE_n[1] BA31, FLASH_CLK AL29, FLASH_OE_n AY30", nullptr, OUT,
     IOSTD_2V5},
    {"FLASH_RDY_BSY_n[0] BA29, FLASH_RDY_BSY_n[1] BB32", nullptr, IN, IOSTD_2V5},
    {"FLASH_RESET_n AE28, FLASH_WE_n AR31", nullptr, OUT, IOSTD_2V5},
};

// SATA ports in the order host 0, host 1, device 0, device 1.
const TPinRow kSataPort[4][2] = {
    {{"SATA_HOST_RX_p[0]", "K2", IN, IOSTD_1V5_PCML}, {"SATA_HOST_TX_p[0]", "K6", OUT, IOSTD_1V5_PCML}},
    {{"SATA_HOST_RX_p[1]", "H2", IN, IOSTD_1V5_PCML}, {"SATA_HOST_TX_p[1]", "H6", OUT, IOSTD_1V5_PCML}},
    {{"SATA_DEVICE_RX_p[0]", "K43", IN, IOSTD_1V5_PCML}, {"SATA_DEVICE_TX_p[0]", "K39", OUT, IOSTD_1V5_PCML}},
    {{"SATA_DEVICE_RX_p[1]", "H43", IN, IOSTD_1V5_PCML}, {"SATA_DEVICE_TX_p[1]", "H39", OUT, IOSTD_1V5_PCML}},
};

// Added once for all DDR3 and QDRII+ interfaces, with standards set per bank.
const TPinRow kRzq[] = {
    {"RZQ_0", "BA36", IN, IOSTD_2V5},
    {"RZQ_1", "AR8", IN, IOSTD_1V8},
    {"RZQ_4 H9, RZQ_5 P35", nullptr, IN, IOSTD_1V5},
};

// One TQdr2Locations per bank A to D, indexed like the bQdr flags, with five location strings in
// NewQdr2Group's order.
const TQdr2Locations kQdr2[4] = {
    {"AU29 BA28 AP27 AK27 AN27 AM28 AV28 AY27 BC29 AU28 AW27 AY28 BD28 AV29 AW29 BB29 BD29 AL27 AR27 AL28 AR28",
     "AH28 AH27 AH25 AJ28 AJ27 AJ26 AJ25 AL25 AH24 AN25 AM26 AM25 AL26 AK26 AU27 AU26 AV26 AW26",
     "AK23 BB26 BD26 BA24 AL23 AJ23 AL21 AK21 AJ22 AW24 BC26 AY25 AU24 AV25 AU25 AR25 AP24 AL24", "AJ24 AT27",
     "AP25 AR26 AH22 BA25 AR23 AN23 AM23 AT26 AK24"},
    {"AR24 BB23 AK20 AJ19 AL20 AG19 AT23 AU23 AV23 AM22 AJ20 AG20 AW23 BB24 AY24 BD23 BC23 AG21 AM20 AK18 AN22",
     "BB21 BD20 BC20 AR22 BB20 AU22 BA21 AY21 AW21 AT21 AR21 AP21 BD22 BC22 BA22 AV22 AY22 AW22",
     "AR19 AM19 AL19 AM17 AL18 AN19 AU18 AK17 AL17 AG17 AJ18 AJ17 AG18 AU19 AW19 AV19 AP19 AN20", "AV20 AU21",
     "AR20 AT20 AJ15 AP18 AH19 AH18 AJ16 AW20 AU20"},
    {"AV16 AW16 AP16 AW9 BD7 BC7 AR17 AR18 AT17 BB9 AH21 AU17 AU16 BB8 AT18 AW17 AV17 AU8 AT9 AV8 AN17",
     "AG9 AG10 AG12 AG11 AV10 AH12 AK12 AL12 AJ12 AN12 AM13 AR12 AR13 AU9 AU10 AU11 AV11 AT12",
     "BA12 AF14 AE13 AD14 AE12 AF11 AE11 AE10 AE9 BB11 AW11 AF10 AY12 AW10 AY10 BB12 BC10 BA10", "AJ11 AJ10",
     "AP12 AP13 BC11 AF13 AE14 BD10 BD11 AH10 AL11"},
    {"N26 P28 N28 L26 K27 L27 U26 T26 T27 V27 U27 R27 P27 V25 V26 T25 P26 M27 M28 P29 D29",
     "H25 H24 H23 J25 J24 K25 D26 F25 G25 N23 P24 P23 L24 R24 U23 U24 T24 T23",
     "C27 A26 B26 F26 G26 C28 A29 A28 B28 G28 F28 D27 G29 F29 H28 K28 J28 H29", "E26 K26",
     "L23 K24 E29 H27 E27 H26 J27 F24 M23"},
};

// DDR3 SO-DIMM sockets A and B: module positions 1..204 with their locations;
// the positions no run names (power, ground, address straps) stay empty.
const TSlotRun kDdr3A[] = {
    {4, 7, "B32 A35 D35 A34"},     {10, 12, "B34 C36 C34"},     {15, 18, "D36 D33 C33 E33"},
     {21, 24, "A32 B29 A31 E30"},   {27, 30, "B31 E32 C31 H33"}, {33, 36, "C30 F31 D30 G31"},
     {39, 42, "F35 F34 G34 E35"},   {45, 47, "G35 H34 H35"},     {50, 53, "J31 J33 K31 J34"},
     {56, 59, "R34 P34 T34 R33"},   {62, 64, "T35 L32 U35"},     {67, 70, "M34 W34 L33 V35"},
     {73, 74, "E36 B35"},           {78, 80, "B38 J36 K34"},     {83, 86, "K36 C37 K37 K35"},
     {89, 92, "K32 D37 K29 H36"},   {95, 98, "L36 N38 L35 M39"}, {101, 104, "G37 J37 F36 H37"},
     {107, 110, "M38 P39 M37 P38"}, {113, 116, "N37 P36 M36 V36"}, {119, 121, "M33 W35 R28"},
     {129, 132, "P33 N31 P32 M31"}, {135, 137, "T32 N32 T33"},   {140, 143, "U32 V33 U33 V34"},
     {146, 149, "T31 R31 Y32 W31"}, {152, 154, "R30 W32 T30"},   {157, 160, "U30 T29 P31 P30"},
     {163, 166, "H32 F32 H31 G32"}, {169, 171, "H30 K30 J30"},   {174, 177, "M30 L30 N29 L29"},
     {180, 183, "V30 U29 V29 V28"}, {186, 188, "Y29 T28 Y30"},   {191, 194, "Y28 W28 W29 Y27"},
     {198, 198, "K19"},             {200, 200, "P15"},           {202, 202, "C15"}};
// Each run is {first, last, locations} and fills positions first..last in order. For example, {10,
// 12, "W16 R15 Y16"} puts W16 at position 10, R15 at 11 and Y16 at 12. The number of locations
// must equal last - first + 1, and both sockets use 36 runs.
const TSlotRun kDdr3B[] = {
    {4, 7, "V13 Y17 V16 W17"},     {10, 12, "W16 R15 Y16"},     {15, 18, "V15 W14 T15 U15"},
     {21, 24, "T17 N16 T16 M15"},   {27, 30, "U17 K15 V17 T20"}, {33, 36, "R16 M14 P16 L14"},
     {39, 42, "T14 U12 U14 R13"},   {45, 47, "N14 V12 P14"},     {50, 53, "P13 U11 N13 T13"},
     {56, 59, "N11 K12 M11 J12"},   {62, 64, "L11 G10 K11"},     {67, 70, "J10 H10 H12 H11"},
     {73, 74, "P17 V18"},           {78, 80, "R19 M20 T19"},     {83, 86, "K18 R18 J19 T18"},
     {89, 92, "H17 M17 H16 N19"},   {95, 98, "F19 N17 F17 G17"}, {101, 104, "B16 E17 A16 D17"},
     {107, 110, "C19 G19 C18 H19"}, {113, 116, "D18 B19 A17 M18"}, {119, 121, "E18 A19 B17"},
     {129, 132, "T10 V10 R10 V9"},  {135, 137, "T9 T12 U9"},     {140, 143, "R12 M12 P12 L12"},
     {146, 149, "E14 D14 F14 C13"}, {152, 154, "D15 C16 E15"},   {157, 160, "B14 A14 B13 A13"},
     {163, 166, "K13 J13 K16 J16"}, {169, 171, "K14 H15 L15"},   {174, 177, "G13 H13 F13 H14"},
     {180, 183, "G11 D11 F11 C10"}, {186, 188, "C12 B11 D12"},   {191, 194, "A10 E11 B10 E12"},
     {198, 198, "K17"},             {200, 200, "P19"},           {202, 202, "P18"}};

// SFP+ cages A to D, the ten pins of each in the order of NewSfpGroup.
const char* const kSfp[4] = {
    "AG4 AK2 E20 G22 F22 E21 B20 A20 B22 A22",
    "AL4 AP2 R21 T22 R22 K22 K21 K20 H22 H20",
    "AT6 AW4 J22 P21 L21 J21 H21 G20 F21 F20",
    "AY6 BB2 V21 M22 N22 V20 U21 V19 U20 T21",
};

// The Si570 controller's bus, added only inside the Si570 group.
const TPinRow kSi570Bus[] = {
    {"CLOCK_SCL", "AE15", OUT, IOSTD_2V5},
    {"CLOCK_SDA", "AE16", IO, IOSTD_2V5},
};

// One bus serves both CDCM chips, so it becomes a single group however many chips are in use.
const TPinRow kExtPllBus[] = {
    {"PLL_SCL", "AF32", OUT, IOSTD_2V5},
    {"PLL_SDA", "AG32", IO, IOSTD_2V5},
};

// External-PLL codes of the two CDCM chips: 0 leaves the chip unchanged, 1
// does not use it, 2..12 are frequencies.
const i32 kCdcmNotUsed = 1;
// Both CDCM settings accept codes 0..12, and the Si570 accepts indices 0..7.
const i32 kLastCdcmCode = 12;
const i32 kLastSi570Index = 7;

}  // namespace

// Returns false before touching the connector list when the record is rejected. Otherwise it
// rebuilds the list and returns true.
bool CONFIG_ULVARAN(TMainBoard* board, const ULVARAN_CONFIG& Config) {
    // The copy and the id are stored before the checks, so they are set even for a rejected
    // record.
    board->m_UlvaranConfig = Config;
    board->m_BoardId = Config.BoardId;
    // Each of the three oscillator settings is range-checked. Any failure returns before
    // ClearConnectors, leaving earlier groups in place.
    if (!IsRecordOf(Config, MAINBOARD_ULVARAN) || !InRange(Config.nSi570Index, 0, kLastSi570Index) ||
        !InRange(Config.nCdcm61004Index, 0, kLastCdcmCode) || !InRange(Config.nCdcm61001Index, 0, kLastCdcmCode))
        return false;

    // Cleared so that a repeated call replaces the groups rather than stacking them.
    board->ClearConnectors();
    board->m_Family = "Stratix V";
    board->m_Device = "5SGXEA7N2F45C2";
    board->m_Package = "FBGA";
    board->m_PinCount = 1932;
    board->m_SpeedGradeText = "2_H2";

    // The range checks keep all three values within u8, so these casts keep them unchanged.
    const u8 si570 = static_cast<u8>(Config.nSi570Index);
    const u8 cdcm61001 = static_cast<u8>(Config.nCdcm61001Index);
    const u8 cdcm61004 = static_cast<u8>(Config.nCdcm61004Index);
    const bool anySfp = Config.bSfpA || Config.bSfpB || Config.bSfpC || Config.bSfpD;
    const bool anySata = Config.bSata_0 || Config.bSata_1 || Config.bSata_2 || Config.bSata_3;
    // The external-PLL controller is instantiated unless both chips are "not
    // used"; it and the Si570 controller run on OSC_50_B3B and CPU_RESET_n.
    const bool extPll = cdcm61001 != kCdcmNotUsed || cdcm61004 != kCdcmNotUsed;
    // Example: Si570 index 0 with both codes 1 gives false, so neither fallback group appears. A
    // code of 0 on either CDCM makes extPll, and so this flag, true, because 0 differs from
    // kCdcmNotUsed.
    const bool clockChips = si570 != 0 || extPll;

    // Without bOSC, only OSC_50_B3B at AW35 is added when a clock-chip controller needs it.
    if (Config.bOSC)
        board->AddConnector(NewPinGroup("CLOCK", kClock));
    else if (clockChips)
        board->AddConnector(NewPinGroup("CLOCK", kClockAlone));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED x 10", kLed));
    // Either branch yields CPU_RESET_n: the full button table when ticked, or the lone reset when
    // a clock chip is set.
    if (Config.bButton)
        board->AddConnector(NewPinGroup("BUTTON x 4 and CPU_RESET_n", kButton));
    else if (clockChips)
        board->AddConnector(NewPinGroup("CPU_RESET_n", kReset));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SWITCH x 4", kSwitch));
    if (Config.bSeg7) board->AddConnector(NewPinGroup("7-Segement", kSeg7));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemp));
    if (Config.bFan) board->AddConnector(NewPinGroup("Fan", kFan));
    if (Config.bRs422) board->AddConnector(NewPinGroup("RS232", kRs422));
    // Built by hand because lanes and single rows share one connector.
    if (Config.bPCIe) {
        TConnector* c = new TConnector("PCIe x 8", "", CONNECTOR_NONE);
        AddLanes(c, "PCIE_RX_p", kPcieRx, "PCIE_TX_p", kPcieTx, IOSTD_1V5_PCML, 8);
        AddPinRows(c, kPcieSingles);
        board->AddConnector(c);
    }
    if (Config.bFlash) {
        board->AddConnector(NewPinGroup("Flash/MAX Address/Data Share Bus", kFlashBus));
        board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    }
    // One SATA connector holds the rows of each ticked port in host 0, host 1, device 0, device 1
    // order. It adds a host reference clock at V6 when port 0 or 1 is ticked and a device clock at
    // V39 when port 2 or 3 is. Both clocks share one text, computed from the CDCM61004 code.
    if (anySata) {
        TConnector* c = new TConnector("SATA", "", CONNECTOR_NONE);
        const u8 ports[4] = {Config.bSata_0, Config.bSata_1, Config.bSata_2, Config.bSata_3};
        for (int p = 0; p < 4; ++p)
            if (ports[p]) AddPinRows(c, kSataPort[p]);
        const std::string text = ChipClockText("%.2f MHz", TMainBoard::ExtPllFrequency(cdcm61004));
        if (Config.bSata_0 || Config.bSata_1) AddChipClock(c, "SATA_HOST_REFCLK_p", "V6", IOSTD_HCSL, text);
        if (Config.bSata_2 || Config.bSata_3) AddChipClock(c, "SATA_DEVICE_REFCLK_p", "V39", IOSTD_HCSL, text);
        board->AddConnector(c);
    }
    // The RZQ group is added once when any of the six memory flags is set.
    if (Config.bDDR3_0 || Config.bDDR3_1 || Config.bQdrA || Config.bQdrB || Config.bQdrC || Config.bQdrD)
        board->AddConnector(NewPinGroup("RZQ", kRzq));
    // Bank index i picks letter 'A' + i and kQdr2[i]; for example, i = 3 gives "QDRII+ SRAM D".
    const u8 qdr[4] = {Config.bQdrA, Config.bQdrB, Config.bQdrC, Config.bQdrD};
    for (int i = 0; i < 4; ++i) {
        if (!qdr[i]) continue;
        const char letter = static_cast<char>('A' + i);
        board->AddConnector(NewQdr2Group(platform::Format("QDRII+ SRAM %c", letter), letter, kQdr2[i]));
    }
    // Socket i uses run table i, its run count from std::size and master id
    // MASTER_CONN_DDR3_SODIMM_A + i. So socket B, with i = 1, is named "DDR3 SODIMM_B" and gets
    // the id after A.
    const u8 ddr3[2] = {Config.bDDR3_0, Config.bDDR3_1};
    const TSlotRun* ddr3Runs[2] = {kDdr3A, kDdr3B};
    const size_t ddr3RunCount[2] = {std::size(kDdr3A), std::size(kDdr3B)};
    for (int i = 0; i < 2; ++i) {
        if (!ddr3[i]) continue;
        board->AddConnector(NewMasterConnector("DDR3 SODIMM", platform::Format("DDR3 SODIMM_%c", 'A' + i),
                                               CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM_A + i,
                                               DDR3_SODIMM_PIN_NUM, ddr3Runs[i], ddr3RunCount[i]));
    }
    // Cage i uses letter 'A' + i and kSfp[i], with ten locations in NewSfpGroup's order.
    const u8 sfp[4] = {Config.bSfpA, Config.bSfpB, Config.bSfpC, Config.bSfpD};
    for (int i = 0; i < 4; ++i) {
        if (!sfp[i]) continue;
        const char letter = static_cast<char>('A' + i);
        board->AddConnector(NewSfpGroup(platform::Format("SFP+ %c", letter), letter, kSfp[i]));
    }
    // The Si570's group carries the controller's I2C bus whenever the chip is
    // set, so that its block in the top module finds its ports.
    if (si570 != 0) {
        // Reference clock at AK7, labelled with Si570Frequency to four decimals, followed by the
        // controller's bus.
        TConnector* c = new TConnector("SFP+ 10G Referece Clock and Programmalbe Oscillator Si570", "", CONNECTOR_NONE);
        AddChipClock(c, "SFP_REFCLK_p", "AK7", IOSTD_HCSL,
                     ChipClockText("%.4f MHz", TMainBoard::Si570Frequency(si570)));
        AddPinRows(c, kSi570Bus);
        board->AddConnector(c);
    }
    // The 1G SFP+ clock needs a ticked cage and a CDCM61001 code other than 1. For example, bSfpB
    // with code 0 adds it. The SATA flag is computed the same way from the CDCM61004 code and is
    // used only to name the bus group.
    const bool sfpNeedsCdcm = anySfp && cdcm61001 != kCdcmNotUsed;
    const bool sataNeedsCdcm = anySata && cdcm61004 != kCdcmNotUsed;
    if (sfpNeedsCdcm) {
        // Holds only the clock pin at AH6, labelled from the CDCM61001 code. The controller bus
        // lives in the separate group below.
        TConnector* c = new TConnector("SFP+ 1G Referece Clock", "", CONNECTOR_NONE);
        AddChipClock(c, "SFP1G_REFCLK_p", "AH6", IOSTD_HCSL,
                     ChipClockText("%.2f MHz", TMainBoard::ExtPllFrequency(cdcm61001)));
        board->AddConnector(c);
    }
    // The external-PLL bus whenever the controller is instantiated; named
    // after the interfaces that need it.
    if (extPll) {
        // The combined name is the default, and it narrows only when exactly one interface needs a
        // CDCM. For example, no cage, a ticked SATA port and CDCM61004 code 5 give the SATA-only
        // name. If neither interface needs a chip, the combined name stays.
        const char* name = "Programmalbe Oscillator CDCM61001/CDCM61004 for SPF1G/SATA";
        if (sfpNeedsCdcm && !sataNeedsCdcm) name = "Programmalbe Oscillator CDCM61001 for SPF1G";
        if (sataNeedsCdcm && !sfpNeedsCdcm) name = "Programmalbe Oscillator CDCM61004 for SATA";
        board->AddConnector(NewPinGroup(name, kExtPllBus));
    }
    // The record passed every check; the board now holds exactly the groups chosen above.
    return true;
}
