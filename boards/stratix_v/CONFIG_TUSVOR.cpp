/*
 * Builds the Tusvor board's pin model from its configuration record. The tables in the anonymous
 * namespace pair signal names with FPGA locations, directions and I/O standards. CONFIG_TUSVOR
 * checks the record, sets the FPGA identity, then appends one connector per ticked peripheral in a
 * fixed order through the shared builders NewPinGroup, AddLanes, NewQdr2Group, NewLetterGroup and
 * NewSfpGroup. A non-zero Si570 or CDCM61004 index adds that chip's reference clock and controller
 * pins. It also pulls in OSC_50_B3B and CPU_RESET_n when their own groups are unticked, because
 * those controllers run on them.
 */
#include "boards/stratix_v/CONFIG_TUSVOR.h"

#include "boards/stratix_v/CONFIG_STRATIX_V.h"
#include "platform/Platform.h"

using namespace stratix_v;

namespace {

// Short aliases so that each table row fits on one line; V25 stands for IOSTD_2V5, the standard
// most rows use.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V25 = IOSTD_2V5;

// Rows take one of two forms: a bus or signal name followed by its location list, or a nullptr
// location with the name field holding comma-separated "NAME LOCATION" pairs that share one
// direction and standard. The trailing 20 appears only on oscillator rows; the other rows leave
// that field at its default.
const TPinRow kClock[] = {
    {"OSC_50_B3B AW35, OSC_50_B3D BC28", nullptr, IN, V25, 20},
    {"OSC_50_B4A AP10, OSC_50_B4D AY18", nullptr, IN, IOSTD_1V5, 20},
    {"OSC_50_B7A M9, OSC_50_B7D J18, OSC_50_B8A R36, OSC_50_B8D R25", nullptr, IN, IOSTD_1V8, 20},
};
// The clock of the clock-chip controllers when the CLOCK group is not ticked.
const TPinRow kClockAlone[] = {{"OSC_50_B3B", "AW35", IN, V25, 20}};

// A "[0..3]" bus carries four locations, one per bit, so the location list must grow or shrink
// with the index range.
const TPinRow kLed[] = {
    {"LED[0..3]", "C33 B32 C34 B34", OUT, V25},
    {"LED_BRACKET[0..3]", "BC29 BD29 BA28 BB29", OUT, V25},
};

// Kept apart from kReset so that CPU_RESET_n can be added alone when a clock chip needs it and the
// buttons are unticked.
const TPinRow kButton[] = {{"BUTTON[0..1]", "A35 A34", IN, V25}};
const TPinRow kReset[] = {{"CPU_RESET_n", "BC37", IN, V25}};

const TPinRow kSwitch[] = {{"SW[0..1]", "E33 D33", IN, V25}};

const TPinRow kTemp[] = {
    {"TEMP_CLK", "F35", OUT, V25},
    {"TEMP_DATA", "E35", IO, V25},
    {"TEMP_INT_n G34, TEMP_OVERT_n H35", nullptr, IN, V25},
};

const TPinRow kFan[] = {{"FAN_CTRL", "F34", IO, V25}};

const TPinRow kRs422[] = {
    {"RS422_DE", "AU23", OUT, V25},
    {"RS422_DIN", "AR24", IN, V25},
    {"RS422_DOUT AV23, RS422_RE_n AL24, RS422_TE AL23", nullptr, OUT, V25},
};

// Eight receive and eight transmit locations, matched to AddLanes' lane count of 8 below; both
// strings must keep eight entries.
const char* const kPcieRx = "BB43 BA41 AW41 AY43 AT43 AP43 AM43 AK43";
const char* const kPcieTx = "AY39 AV39 AT39 AU41 AN41 AL41 AJ41 AG41";
const TPinRow kPcieSingles[] = {
    {"PCIE_REFCLK_p", "AK38", IN, IOSTD_HCSL},
    {"PCIE_PERST_n", "AU33", IN, V25},
    {"PCIE_WAKE_n", "AY37", OUT, V25},
    {"PCIE_SMBCLK AW37, PCIE_SMBDAT AV37", nullptr, IO, V25},
};

const TPinRow kFlashBus[] = {
    {"FSM_D[0..31]",
     "AF28 AG30 AG25 AK29 BA29 AG26 AG27 AE28 AG29 AK30 AG28 AF29 AJ29 AE27 AP28 BD31 BC31 BB32 BB30 BA31 AW30 "
     "BA30 AL29 AR29 BC32 AM29 BD32 AY30 AY31 AN28 AL30 AL31",
     IO, V25},
    {"FSM_A[0..26]",
     "AG33 AN31 AP31 AH33 AG32 AF32 AV34 AM31 AP33 AF34 AR31 AE34 AW33 AN33 AJ32 AR32 AE30 AE29 AK32 AJ33 AE32 "
     "AE31 AK33 AD32 AD33 AM32 AF31",
     OUT, V25},
};

const TPinRow kFlashControl[] = {
    {"FLASH_ADV_n AT29, FLASH_CE_n[0] AJ31, FLASH_CE_n[1] AW32, FLASH_CLK AU31, FLASH_OE_n AU30", nullptr, OUT, V25},
    {"FLASH_RDY_BSY_n[0..1]", "AJ30 AV32", IN, V25},
    {"FLASH_RESET_n AV31, FLASH_WE_n AH30", nullptr, OUT, V25},
};

const TPinRow kRzq[] = {
    {"RZQ_0", "BA36", IN, V25},
    {"RZQ_1", "AR8", IN, IOSTD_1V5},
    {"RZQ_4 H9, RZQ_5 P35", nullptr, IN, IOSTD_1V8},
};

// One TQdr2Locations per bank A to D, indexed by the same i as the bQdr flags in CONFIG_TUSVOR.
// Each entry holds five location strings, and NewQdr2Group fixes which signals they feed.
const TQdr2Locations kQdr2[4] = {
    {"R15 J13 U15 W14 V13 W16 G14 G13 H13 H15 H14 K13 K14 L15 J16 K16 F13 Y17 T15 Y16 W17",
     "A11 A10 B11 C12 T13 U12 T14 U11 U14 E12 E11 D12 N13 D11 N14 P13 G11 C10",
     "M11 N11 V9 V10 T11 U9 T9 R10 T10 L11 M12 L12 H10 J10 H11 H12 P12 R12", "R13 P14",
     "V12 V11 T12 K11 B10 F10 G10 K12 F11"},
    {"F22 A14 F23 E21 G23 C21 D20 A20 D21 E20 B20 A22 F21 A16 B16 D17 E17 B22 E24 C22 D24",
     "N20 P20 B19 L20 E18 D18 H19 G19 F19 N19 T18 T19 V18 U18 T20 K19 B17 W18",
     "V17 U17 T17 T16 R16 M14 M15 N16 P16 C13 J15 D14 A13 B13 D15 F14 E14 L14", "J19 A19",
     "C19 C18 K15 E15 B14 C15 C16 M20 A17"},
    {"J27 H28 A26 D27 C28 C27 D29 F26 F28 A29 B28 G28 H26 F29 G29 H29 H27 E29 B26 E27 A28",
     "V19 F20 H20 R22 K20 H22 K22 J21 J22 R21 U21 V21 U20 V20 H21 G22 G20 T21",
     "U24 P24 M23 U23 T23 T24 P23 R24 N23 J24 H24 F24 J25 H23 L24 F25 K24 K25", "L21 P21",
     "N22 M22 L23 K26 E26 G25 H25 K21 T22"},
    {"U26 T27 P26 V27 P28 T26 M28 P29 T25 N26 M27 R27 U27 L26 K27 L27 N28 V26 P27 V25 D26",
     "H31 H30 H32 R31 T30 V31 W32 Y32 W31 M30 P31 N29 L30 L29 J30 G32 F32 T29",
     "B29 E30 R28 W29 V29 Y30 Y29 U29 V30 C30 Y27 D30 Y28 W28 V28 B31 A31 A32", "T31 R30",
     "K30 K29 T28 C31 G31 D32 E32 U30 P30"},
};

// The 50 pins of a DDR3 SDRAM bank.
const TLetterRow kDdr3Rows[] = {
    {"DDR3%c_A[0..15]", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_BA[0..2]", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_DQ[0..15]", IO, IOSTD_SSTL15_I},
    {"DDR3%c_DQS[0..1]", IO, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3%c_DQS_n[0..1]", IO, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3%c_DM[0..1]", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_ODT[0]", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_CS_n[0]", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_CKE[0]", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_CK", OUT, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3%c_CK_n", OUT, IOSTD_DIFF_1V5_SSTL_I},
    {"DDR3%c_CAS_n", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_RAS_n", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_WE_n", OUT, IOSTD_SSTL15_I},
    {"DDR3%c_RESET_n", OUT, IOSTD_SSTL15_I},
};
// Banks A and B, in the order of kDdr3Rows.
const char* const kDdr3[2] = {
    "AU14 AK15 AJ14 AT15 AE18 AF16 AE16 AH15 AE17 AK18 BC14 AG14 AY15 AG15 AM16 BD16 "
    "BC16 AP15 AV14 "
    "AG9 AJ10 AL11 AJ11 AG11 AH10 AG10 AL12 AN12 AV10 AR13 AR12 AM13 AP12 AP13 AU9 "
    "AG12 AU10 AH12 AV11 AJ12 AU11 AY13 BB15 BD14 AG16 AF17 BA13 BC13 BB14 AE15",
    "AR22 AM20 AN22 AR21 AJ19 AR20 AG20 AM22 AG19 AK20 BD22 AJ21 AY22 AL20 AJ20 AT20 "
    "AT21 AP21 AU21 "
    "AN20 AL18 AN19 AP19 AW19 AM19 AL19 AU18 AM17 AJ16 AL17 AG18 AJ17 AG17 AK17 AJ15 "
    "AP18 AH18 AR19 AH19 AV19 AJ18 AV22 AY21 BC22 BB20 BB21 AW20 AW21 AV20 AH21",
};

// The single SATA host port; its reference clock is a plain HCSL input here and not a clock-chip
// output.
const TPinRow kSata[] = {
    {"SATA_HOST_RX_p", "AP2", IN, IOSTD_1V5_PCML},
    {"SATA_HOST_TX_p", "AL4", OUT, IOSTD_1V5_PCML},
    {"SATA_REFCLK_p", "AF7", IN, IOSTD_HCSL},
};

// SFP+ cages A and B, the ten pins of each in the order of NewSfpGroup.
const char* const kSfp[2] = {
    "AY6 BB2 AY25 AV25 AW24 BA25 BA24 BB26 BC26 BD26",
    "AT6 AW4 AJ22 AH22 AJ23 AK23 AR25 AP24 AU25 AU24",
};

// The Si570 controller's two-wire bus. It is added only inside the Si570 reference-clock group, so
// it appears exactly when nSi570Index is non-zero.
const TPinRow kSi570Bus[] = {
    {"CLOCK_SCL", "B35", OUT, V25},
    {"CLOCK_SDA", "C36", IO, V25},
};

// The CDCM61004 controller's outputs, all 2.5 V, in one comma-separated row. They go into the same
// connector as the 1G reference clock.
const TPinRow kCdcmControl[] = {
    {"CLK_CE AT23, CLK_RST_n AY24, CLK_OD[0] BB23, CLK_OD[1] BB24, CLK_OD[2] BC23, CLK_OS[0] AW23, "
     "CLK_OS[1] AR23, CLK_PR[0] BC25, CLK_PR[1] BD25",
     nullptr, OUT, V25},
};

// Highest accepted indices. Index 0 adds no chip group, so the Si570 offers 0..7 and the CDCM61004
// 0..11.
const i32 kLastSi570Index = 7;
const i32 kLastCdcm61004Index = 11;

}  // namespace

// Returns false before touching the connector list when the record is rejected. Otherwise it
// rebuilds the whole list and returns true.
bool CONFIG_TUSVOR(TMainBoard* board, const TUSVOR_CONFIG& Config) {
    // The copy and the id are written before validation, so a rejected record still lands on the
    // board while its previous connectors stay.
    board->m_TusvorConfig = Config;
    board->m_BoardId = Config.BoardId;
    // Any failed check returns before ClearConnectors, so the caller's board keeps its earlier
    // groups.
    if (!IsRecordOf(Config, MAINBOARD_TUSVOR) || !InRange(Config.nSi570Index, 0, kLastSi570Index) ||
        !InRange(Config.nCdcm61004Index, 0, kLastCdcm61004Index))
        return false;

    // Cleared first so that a second call with a new record replaces the groups instead of
    // appending to them.
    board->ClearConnectors();
    board->m_Family = "Stratix V";
    board->m_Device = "5SGXEA7N2F45C2";
    board->m_Package = "FBGA";
    board->m_PinCount = 1932;
    board->m_SpeedGradeText = "2_H2";

    // The range checks above keep both indices well inside u8, so these casts do not change their
    // values.
    const u8 si570 = static_cast<u8>(Config.nSi570Index);
    const u8 cdcm = static_cast<u8>(Config.nCdcm61004Index);

    // Fallback example: with bOSC false and nCdcm61004Index 3, a one-pin CLOCK group is added
    // holding only OSC_50_B3B at AW35, the clock the chip controllers use.
    if (Config.bOSC)
        board->AddConnector(NewPinGroup("CLOCK", kClock));
    else if (si570 != 0 || cdcm != 0)
        board->AddConnector(NewPinGroup("CLOCK", kClockAlone));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED x 8", kLed));
    // Ticking the buttons already supplies CPU_RESET_n through kReset, so the else branch adds it
    // alone only when a clock chip is set.
    if (Config.bButton) {
        board->AddConnector(NewPinGroup("BUTTON x 2", kButton));
        board->AddConnector(NewPinGroup("CPU RESET", kReset));
    } else if (si570 != 0 || cdcm != 0) {
        board->AddConnector(NewPinGroup("CPU_RESET_n for reset programmable oscillator", kReset));
    }
    if (Config.bSwitch) board->AddConnector(NewPinGroup("DIP SWITCH x 4", kSwitch));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemp));
    if (Config.bFan) board->AddConnector(NewPinGroup("Fan", kFan));
    if (Config.bRs422) board->AddConnector(NewPinGroup("RS232", kRs422));
    if (Config.bPCIe) {
        // Built by hand because one connector mixes paired lanes and single rows. AddLanes pairs
        // kPcieRx and kPcieTx position by position into eight lanes at 1.5 V PCML.
        TConnector* c = new TConnector("PCIe x 8", "", CONNECTOR_NONE);
        AddLanes(c, "PCIE_RX_p", kPcieRx, "PCIE_TX_p", kPcieTx, IOSTD_1V5_PCML, 8);
        AddPinRows(c, kPcieSingles);
        board->AddConnector(c);
    }
    if (Config.bFlash) {
        board->AddConnector(NewPinGroup("Flash/MAX Address/Data Share Bus", kFlashBus));
        board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    }
    // The RZQ pins serve every DDR3 and QDRII+ interface, so they are added once when any of the
    // six memory flags is set.
    if (Config.bDDR3_0 || Config.bDDR3_1 || Config.bQdrA || Config.bQdrB || Config.bQdrC || Config.bQdrD)
        board->AddConnector(NewPinGroup("RZQ", kRzq));
    // The flags are gathered into an array so that the index picks both the letter and the table
    // entry; for i = 2 the group is "QDRII+ SRAM C" built from kQdr2[2].
    const u8 qdr[4] = {Config.bQdrA, Config.bQdrB, Config.bQdrC, Config.bQdrD};
    for (int i = 0; i < 4; ++i) {
        if (!qdr[i]) continue;
        const char letter = static_cast<char>('A' + i);
        board->AddConnector(NewQdr2Group(platform::Format("QDRII+ SRAM %c", letter), letter, kQdr2[i]));
    }
    // Bank index 0 maps to letter A and kDdr3[0]. NewLetterGroup puts the letter into each "%c" of
    // kDdr3Rows, so bank B yields DDR3B_A[0..15] and so on.
    const u8 ddr3[2] = {Config.bDDR3_0, Config.bDDR3_1};
    for (int i = 0; i < 2; ++i) {
        if (!ddr3[i]) continue;
        const char letter = static_cast<char>('A' + i);
        board->AddConnector(NewLetterGroup(platform::Format("DDR3 SDRAM  %c", letter), letter, kDdr3Rows, kDdr3[i]));
    }
    if (Config.bSata) board->AddConnector(NewPinGroup("SATA", kSata));
    // Cage i maps to letter 'A' + i and kSfp[i], whose ten locations follow NewSfpGroup's pin
    // order.
    const u8 sfp[2] = {Config.bSfpA, Config.bSfpB};
    for (int i = 0; i < 2; ++i) {
        if (!sfp[i]) continue;
        const char letter = static_cast<char>('A' + i);
        board->AddConnector(NewSfpGroup(platform::Format("SFP+ %c", letter), letter, kSfp[i]));
    }
    // Both chips feed the SFP+ cages only; each group carries the bus of its
    // chip's controller, so it follows the chip's setting.
    if (si570 != 0) {
        // The Si570 group holds the reference-clock pin at AK7, labelled with
        // Si570Frequency(si570) to four decimals, followed by the controller's bus rows.
        TConnector* c = new TConnector("SFP+ 10G Referece Clock which is generated by Si570", "", CONNECTOR_NONE);
        AddChipClock(c, "SFP_REFCLK_p", "AK7", IOSTD_HCSL,
                     ChipClockText("%.4f MHz", TMainBoard::Si570Frequency(si570)));
        AddPinRows(c, kSi570Bus);
        board->AddConnector(c);
    }
    if (cdcm != 0) {
        // The CDCM61004 group holds the 1G reference clock at AH6, labelled with
        // Cdcm61004Frequency(cdcm) to two decimals, followed by the control outputs.
        TConnector* c = new TConnector("SFP+ 1G Referece Clock which is generated by CDCM61004", "", CONNECTOR_NONE);
        AddChipClock(c, "SFP1G_REFCLK_p", "AH6", IOSTD_HCSL,
                     ChipClockText("%.2f MHz", TMainBoard::Cdcm61004Frequency(cdcm)));
        AddPinRows(c, kCdcmControl);
        board->AddConnector(c);
    }
    // The record passed every check; the board now holds exactly the groups chosen above.
    return true;
}
