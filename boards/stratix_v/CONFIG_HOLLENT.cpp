/*
 * Builds the pin table of the Hollent main board from its option record: the record is checked
 * first, then the board's device identity is set and one connector is appended for each ticked
 * peripheral, drawn from the fixed tables below. Plain peripherals become pin groups built from
 * TPinRow arrays. The DDR3 socket, the four FMC ports and the GPIO header become master connectors
 * built from TSlotRun arrays that map connector positions to FPGA balls. Some groups have several
 * users: the shared I2C pair, the FSM bus and the RZQ rows are added once when any of their users
 * is ticked. The tables are read-only and shared by every call, and all output goes into the board
 * passed in.
 */
#include "boards/stratix_v/CONFIG_HOLLENT.h"

#include <iterator>

#include "boards/stratix_v/CONFIG_STRATIX_V.h"
#include "model/DaughterBoard.h"
#include "platform/Platform.h"

using namespace stratix_v;

namespace {

// Short aliases for the direction and I/O-standard codes used by the rows below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V15 = IOSTD_1V5;
constexpr u8 V25 = IOSTD_2V5;
constexpr u8 PCML = IOSTD_1V4_PCML;

// Period text shared by the oscillator rows of kClock and kClockAlone.
const char* const k50MHz = "50.000000 MHz";

// The rows pair a bus name NAME[a..b] with one blank-separated location per member, as
// BUTTON[0..3] with four, and a single pin name with one location.
const TPinRow kKey[] = {
    {"BUTTON[0..3]", "BC7 BD7 BB8 BB9", IN, V15},
    {"CPU_RESET_n", "BC37", IN, V25},
};

// One I2C pair serves the temperature sensor, fan controller and power monitor, so CONFIG_HOLLENT
// adds this group once when any of the three is ticked.
const TPinRow kSharedI2c[] = {
    {"FPGA_I2C_SCL", "AN11", OUT, V15},
    {"FPGA_I2C_SDA", "AP9", IO, V15},
};

// DDR3 SO-DIMM positions 1..204 ("-": no FPGA pin); its reference clock
// follows them.
const TSlotRun kDdr3[] = {
    {1, 20, "- - - AH31 AN30 AJ31 AP30 - - AL31 AU32 AL30 - - AR30 AH30 AT30 AJ30 - -"},
    {21, 40, "AU31 AM29 AV31 AN28 - - AL29 AU30 AK30 AR33 - - AV32 AP28 AW32 AR29 - - AW30 BC31"},
    {41, 60, "AY31 BD31 - - BA29 BB32 AY30 - - BA30 BC32 BB30 BD32 - - AG25 AG29 AG26 AG30 -"},
    {61, 80, "- AE28 AK29 AE27 - - AF28 AG27 AF29 AG28 - - AN31 AY34 - - - AE32 AD33 AK33"},
    {81, 100, "- - AJ32 AG33 AN33 AD32 - - AP33 AG32 AF32 AE29 - - AF31 AE31 AE30 AE33 - -"},
    {101, 120, "AR31 AV34 AR32 AW33 - - AH33 AF34 AE34 AM32 - - AM31 AJ33 AP31 AY33 - - AK32 BA33"},
    {121, 140, "BA34 - - - - - - - AL28 AU28 AM28 AV28 - - AR28 AP27 AR27 - - AU29"},
    {141, 160, "AK27 AV29 AL27 - - AH24 AH28 AH25 AJ28 - - AJ26 AJ27 AJ25 - - AK26 AJ24 AL26 AK24"},
    {161, 180, "- - AM26 AT27 AN25 AU27 - - AU26 AR26 AT26 - - AV26 AL25 AW26 AM25 - - AW27"},
    {181, 200, "AY28 AY27 AW29 - - BD28 BD29 BC28 - - BA28 BA27 BB29 BB27 - - - AU35 - AJ29"},
    {201, 204, "- AT29 - -"},
};
// Appended to the DDR3 master after its 204 module positions rather than added as a group of its
// own.
const TPinRow kDdr3Refclk[] = {{"DDR3_REFCLK_p", "BB33", IN, IOSTD_LVDS}};

const TPinRow kFan[] = {{"FAN_ALERT_n", "AM11", IN, V15}};

// Rows with a null location carry name-location pairs in their first field instead, one pair per
// pin, and every pin of such a row shares its direction and standard.
const TPinRow kFlash[] = {
    {"FLASH_ADV_n BD26, FLASH_CE_n AU24, FLASH_CLK AU11, FLASH_OE_n AP12", nullptr, OUT, V25},
    {"FLASH_RDY_BSY_n", "AU25", IN, V25},
    {"FLASH_RESET_n AV25, FLASH_WE_n AT12", nullptr, OUT, V25},
};

// The FSM address and data bus is shared by flash and SSRAM, so it is its own group rather than
// part of FLASH or SSRAM; the address list is split over two adjacent literals, and the blank
// before the break keeps BC11 and BD11 apart once the literals join.
const TPinRow kSharedBus[] = {
    {"FSM_A[1..26]",
     "AE11 AE12 AE13 AF14 AE9 AE10 AF10 AF11 AD14 AE14 AF13 AG13 BA12 BB12 AW11 AY12 AW10 AY10 BA10 BB11 BC11 "
     "BD11 BC10 BD10 AJ10 AJ11",
     OUT, V25},
    {"FSM_D[0..15]", "AG9 AH10 AL11 AL12 AJ12 AK12 AG10 AG11 AG12 AH12 AM13 AN12 AR12 AR13 AU9 AV10", IO, V25},
};

const TPinRow kLed[] = {{"LED[0..3]", "AT32 BA31 AN27 AH27", OUT, V15}};

// Lines of the LMK04906 rows, added when bExtPLL is ticked; they fall into three rows because
// their standards and directions differ.
const TPinRow kExtPll[] = {
    {"LMK04906_CLK AT24, LMK04906_DATAIN BD25", nullptr, OUT, V25},
    {"LMK04906_LE", "AT33", OUT, V15},
    {"LMK04906_DATAOUT", "BC29", IN, V15},
};

// The two rows differ only in I/O standard; the trailing period text gives each oscillator input
// its 50 MHz clock line.
const TPinRow kClock[] = {
    {"OSC_50_B3B AW35, OSC_50_B4A AP10", nullptr, IN, V15, 0, k50MHz},
    {"OSC_50_B4D AY18, OSC_50_B7A M8, OSC_50_B7D J18, OSC_50_B8A R36, OSC_50_B8D R25", nullptr, IN, V25, 0, k50MHz},
};
// The programmable PLL's controller runs on OSC_50_B3B: its clock when the
// CLOCK group is not ticked.
const TPinRow kClockAlone[] = {{"OSC_50_B3B", "AW35", IN, V15, 0, k50MHz}};

// Four lanes each way, receive and transmit balls listed in lane order; the two reference clocks
// use different differential standards.
const TPinRow kPcie[] = {
    {"PCIE_ONBOARD_REFCLK_p", "AH39", IN, IOSTD_LVDS},
    {"PCIE_PERST_n", "AU33", IN, V15},
    {"PCIE_REFCLK_p", "AK38", IN, IOSTD_HCSL},
    {"PCIE_RX_p[0..3]", "BB43 BA41 AW41 AY43", IN, PCML},
    {"PCIE_TX_p[0..3]", "AY39 AV39 AT39 AU41", OUT, PCML},
    {"PCIE_WAKE_n", "BD35", OUT, V15},
};

const TPinRow kPower[] = {{"POWER_MONITOR_ALERT", "AY9", IN, V15}};

// One RZQ row for DDR3 and one for FMC; both come in together when DDR3 or any FMC port is in use.
const TPinRow kRzq[] = {
    {"RZQ_DDR3", "AR8", IN, V15},
    {"RZQ_FMC", "H9", IN, V25},
};

const TPinRow kSataDevice[] = {
    {"SATA_DEVICE_REFCLK_p", "AK7", IN, IOSTD_LVDS},
    {"SATA_DEVICE_RX_p", "BB2", IN, PCML},
    {"SATA_DEVICE_TX_p", "AY6", OUT, PCML},
};

const TPinRow kSataHost[] = {
    {"SATA_HOST_REFCLK_p", "AH6", IN, IOSTD_LVDS},
    {"SATA_HOST_RX_p", "AY2", IN, PCML},
    {"SATA_HOST_TX_p", "AU4", OUT, PCML},
};

const TPinRow kSdCard[] = {
    {"SD_CLK", "BB39", OUT, V25},
    {"SD_CMD", "BA36", IO, V25},
    {"SD_DATA[0..3]", "AV37 AY37 BB36 AW37", IO, V25},
};

const TPinRow kSma[] = {
    {"SMA_CLKIN_p", "BC8", IN, V15},
    {"SMA_CLKOUT_p", "AV8", OUT, V15},
};

const TPinRow kSsram[] = {
    {"SSRAM_ADV BC26, SSRAM_BWA_n AY25, SSRAM_BWB_n BA24, SSRAM_CE_n AP24, SSRAM_CKE_n AW24, SSRAM_CLK AP13, "
     "SSRAM_OE_n AU10, SSRAM_WE_n AV11",
     nullptr, OUT, V25},
};

const TPinRow kSwitch[] = {{"SW[0..3]", "AT9 AU8 AK9 AL9", IN, V15}};

const TPinRow kTemp[] = {{"TEMP_INT_n AT8, TEMP_OVERT_n AR9", nullptr, IN, V15}};

const TPinRow kUart[] = {
    {"UART_RX", "T25", IN, V25},
    {"UART_TX", "T26", OUT, V25},
};

// FMC HPC positions 1..400 of the ports A to D ("-": no FPGA pin).
const TSlotRun kFmcA[] = {
    {81, 100, "- - - - - - - - - U18 T18 - - N19 M20 - - V21 V20 -"},
    {101, 120, "- K21 J21 - - D21 D20 - - - - - - H29 - - - - - -"},
    {121, 140, "- - - - - - - B16 A16 - G17 F17 - B17 A17 - W18 V18 - L20"},
    {141, 160, "K19 - T22 R22 - G20 F20 - - - - - - - T23 - - - - -"},
    {161, 180, "- C25 C24 - - R24 P24 - D27 C27 - L27 K27 - F26 E27 - P26 N26 -"},
    {181, 200, "H24 H23 - J27 H26 - B25 A25 - E29 D29 - K26 K25 - U24 T24 - - -"},
    {201, 220, "- - - E17 D17 - B22 A22 - P23 N23 - P28 P29 - E26 D26 - C28 B28"},
    {221, 240, "- J25 J24 - F25 F24 - T27 U27 - V27 V26 - N28 M28 - B23 A23 - -"},
    {241, 260, "- H25 G25 - - G16 F16 - C19 C18 - T20 T19 - V19 U20 - N22 M22 -"},
    {261, 280, "H21 H20 - H22 G22 - F22 F21 - C22 C21 - G29 G28 - L23 K24 - - -"},
    {281, 300, "- - - G23 F23 - K18 K17 - H17 H16 - E18 D18 - B19 A19 - P20 N20"},
    {301, 320, "- U21 T21 - R21 P21 - L21 K20 - K22 J22 - E21 E20 - B20 A20 - -"},
    {321, 340, "- M23 L24 - - D23 - - - - - U23 - - E23 - - D24 - -"},
    {341, 360, "B26 - - A28 - - A26 - - R27 - - A29 - - E24 - - - -"},
};
// Each TSlotRun gives a first and last position and one word per position in between, '-' where
// there is no FPGA pin, so the run 1..20 carries twenty words; ports B and C cover positions
// 1..400, while A and D list only 81..360.
const TSlotRun kFmcB[] = {
    {1, 20, "- AM43 - - - AK43 - - - AH43 - - - AF43 - - - AD43 - -"},
    {21, 40, "- AJ41 - - - AG41 - - - AE41 - - - AC41 - - - AA41 - -"},
    {41, 60, "- - - T43 - - - V43 - - - Y43 - - - AB43 - - - V39"},
    {61, 80, "- - - N41 - - - R41 - - - U41 - - - W41 - - - -"},
    {81, 100, "- AL41 - - - AP43 - - - T28 R28 - - Y30 Y29 - - C31 B31 -"},
    {101, 120, "- G32 F32 - - T30 R30 - - - - - - - - - - - - -"},
    {121, 140, "- - - AB39 - - - J37 H37 - M39 M38 - P39 P38 - W29 V30 - C30"},
    {141, 160, "B29 - H32 H31 - N29 M30 - - - - - - - - - - - - -"},
    {161, 180, "- B39 A38 - - A35 A34 - F35 E35 - W34 V35 - H35 G35 - U35 T35 -"},
    {181, 200, "C34 B34 - J36 H36 - L32 K32 - T33 T32 - L36 L35 - B37 A37 - - -"},
    {201, 220, "- - - P33 P32 - D36 D35 - G34 F34 - K31 J31 - J34 J33 - V34 V33"},
    {221, 240, "- E33 D33 - C33 B32 - T34 R34 - R33 P34 - M34 L33 - G37 F36 - -"},
    {241, 260, "- - - - - U36 T36 - C36 B35 - Y28 Y27 - A32 A31 - E32 D32 -"},
    {261, 280, "J30 H30 - K30 K29 - U30 T29 - W32 V31 - U33 U32 - H34 H33 - - -"},
    {281, 300, "- - - K37 K36 - N38 N37 - M37 M36 - W35 V36 - W28 V28 - V29 U29"},
    {301, 320, "- E30 D30 - G31 F31 - L30 L29 - P31 P30 - Y32 W31 - T31 R31 - -"},
    {321, 340, "- N31 M31 - - P35 - - - - - P36 - - B38 - - E36 - -"},
    {341, 360, "P37 - - D37 - - M33 - - K34 - - N32 - - K35 - - - -"},
    {361, 380, "- - - M43 - - K43 - - H43 - - F43 - - D43 - - C41 -"},
    {381, 400, "- J41 - - K39 - - H39 - - G41 - - E41 - - D39 - - -"},
};
const TSlotRun kFmcC[] = {
    {1, 20, "- AM2 - - - AK2 - - - AH2 - - - AF2 - - - AD2 - -"},
    {21, 40, "- AJ4 - - - AG4 - - - AE4 - - - AC4 - - - AA4 - -"},
    {41, 60, "- - - T2 - - - V2 - - - Y2 - - - AB2 - - - V6"},
    {61, 80, "- - - N4 - - - R4 - - - U4 - - - W4 - - - -"},
    {81, 100, "- AL4 - - - AP2 - - - AE17 AE18 - - BC13 BD13 - - BC14 BD14 -"},
    {101, 120, "- AT15 AU15 - - AH13 AJ13 - - - - - - - - - - - - -"},
    {121, 140, "- - - AB6 - - - BC19 BD19 - AJ14 AK15 - BB14 BB15 - AU14 AV14 - AN15"},
    {141, 160, "AM16 - AK14 AL14 - AN19 AP19 - - - - - - - - - - - - -"},
    {161, 180, "- AR20 AT20 - - AJ15 AJ16 - AH18 AH19 - AR18 AT18 - AW16 AW17 - AN17 AP16 -"},
    {181, 200, "AG19 AG20 - AK20 AJ21 - AG21 AH21 - AY22 BA22 - AR22 AT21 - BC22 BD22 - - -"},
    {201, 220, "- - - AY19 BA19 - AU20 AV20 - BC17 BD17 - AY16 BA16 - AU17 AV17 - AU16 AV16"},
    {221, 240, "- AM22 AN22 - AL20 AM20 - AJ19 AJ20 - AP21 AR21 - AU21 AU22 - AW20 AW21 - -"},
    {241, 260, "- - - - - BB18 BB17 - AG14 AH15 - AG16 AF17 - AY15 BA15 - AL15 AL16 -"},
    {261, 280, "AP15 AR16 - AM14 AN14 - AU12 AV13 - AU18 AU19 - AM19 AN20 - AP18 AR19 - - -"},
    {281, 300, "- - - AV22 AW22 - AE15 AE16 - AF16 AG15 - BC16 BD16 - AY13 BA13 - AW13 AW14"},
    {301, 320, "- AR15 AR14 - AT14 AU13 - AL18 AL19 - AV19 AW19 - AG17 AG18 - AJ17 AK17 - -"},
    {321, 340, "- AR17 AT17 - - BC20 - - - - - BD20 - - BA21 - - BA18 - -"},
    {341, 360, "AK18 - - AL17 - - BB20 - - AM17 - - BB21 - - AJ18 - - - -"},
    {361, 380, "- - - M2 - - K2 - - H2 - - F2 - - D2 - - C4 -"},
    {381, 400, "- J4 - - K6 - - H6 - - G4 - - E4 - - D6 - - -"},
};
// Like port A, port D lists only the runs 81..360.
const TSlotRun kFmcD[] = {
    {81, 100, "- - - - - - - - - U9 T9 - - J10 H10 - - G10 F10 -"},
    {101, 120, "- P14 N14 - - B11 A11 - - - - - - H18 - - - - - -"},
    {121, 140, "- - - - - - - F9 E9 - K10 K9 - B7 A7 - P12 R12 - T14"},
    {141, 160, "U14 - H12 H11 - E12 E11 - - - - - - - H28 - - - - -"},
    {161, 180, "- E8 D9 - - R15 P15 - R16 P16 - V17 U17 - K15 J15 - F14 E14 -"},
    {181, 200, "N17 P17 - P19 P18 - L18 L17 - J19 H19 - G19 F19 - B8 A8 - - -"},
    {201, 220, "- - - G8 F8 - T13 R13 - G13 F13 - K16 J16 - W14 V13 - U15 T15"},
    {221, 240, "- T17 T16 - N16 M15 - M14 L14 - D14 C13 - B13 A13 - B14 A14 - -"},
    {241, 260, "- N25 M25 - - M9 L9 - V10 V9 - T12 T11 - K11 L11 - P13 N13 -"},
    {261, 280, "V12 V11 - G11 F11 - D12 C12 - H14 H13 - L15 K14 - H15 G14 - - -"},
    {281, 300, "- - - Y16 W16 - K8 J9 - P8 N8 - D10 C9 - T10 R10 - M12 L12"},
    {301, 320, "- U12 U11 - N11 M11 - K12 J12 - D11 C10 - B10 A10 - K13 J13 - -"},
    {321, 340, "- V16 V15 - - E15 - - - - - D15 - - L8 - - C16 - -"},
    {341, 360, "R19 - - C15 - - R18 - - Y17 - - M18 - - W17 - - - -"},
};

// One I2C pair serves every FMC port; it is added once, after the FMC masters, when any port has a
// card.
const TPinRow kFmcI2c[] = {
    {"FMC_SCL", "F29", OUT, V25},
    {"FMC_SDA", "F28", IO, V25},
};

// GPIO header positions 1..40.
const TSlotRun kGpio[] = {
    {1, 20, "AU36 AP34 AN34 AP36 AN36 AL35 AK35 AG34 AF35 AJ34 - - AH34 AE36 AE35 BA25 BB26 AJ23 AK23 AK21"},
    {21, 40, "AL21 AL23 AL24 AM23 AN23 AH22 AJ22 AR23 - - AT23 AU23 AV23 AW23 AY24 BB23 BB24 BC23 BD23 AR24"},
};

// The item counts of the PLL combos, in the order of nPllIndex.
const i32 kPllItems[HOLLENT_PLL_NUM] = {4, 9, 4, 9, 2, 2, 2, 2};

// Each index must lie below its combo's item count in kPllItems: the second combo has 9 items, so
// index 8 passes and 9 fails.
bool PllIndexesInRange(const HOLLENT_CONFIG& Config) {
    for (int k = 0; k < HOLLENT_PLL_NUM; ++k)
        if (Config.nPllIndex[k] >= kPllItems[k]) return false;
    return true;
}

// Id 0 means no card on that port or header; any other id must be one TDaughterBoard::IsCard
// accepts.
bool IsCardOrNone(u8 card) { return card == 0 || TDaughterBoard::IsCard(card); }

}  // namespace

bool CONFIG_HOLLENT(TMainBoard* board, const HOLLENT_CONFIG& Config) {
    // The record and BoardId are stored before validation, so a rejected record still leaves them
    // on the board; every check runs before ClearConnectors, so on failure the board keeps the
    // connectors it already had.
    board->m_HollentConfig = Config;
    board->m_BoardId = Config.BoardId;
    // The GPIO card and every FMC card must be known ids or 0; once one fails, the && chain stops
    // calling IsCardOrNone.
    bool cardsKnown = IsCardOrNone(Config.nGpioDaughterId);
    for (int i = 0; i < HOLLENT_FMC_NUM; ++i) cardsKnown = cardsKnown && IsCardOrNone(Config.nFMCDaughterId[i]);
    // IsRecordOf compares both BoardId and Size with sizeof(HOLLENT_CONFIG), so a record of
    // another board or of another layout is rejected before anything is built.
    if (!IsRecordOf(Config, MAINBOARD_HOLLENT) || !PllIndexesInRange(Config) || !cardsKnown) return false;

    // Starts from an empty connector list so that a second call does not pile its groups on top of
    // the first call's.
    board->ClearConnectors();
    board->m_Family = "Stratix V";
    // nBoardType 1 selects 5SGXEABN2F45C2; every other value, 0 included, gives 5SGXEA7N2F45C2.
    board->m_Device = Config.nBoardType == 1 ? "5SGXEABN2F45C2" : "5SGXEA7N2F45C2";
    board->m_Package = "FBGA";
    // Both device choices get the same package, pin count and speed grade.
    board->m_PinCount = 1932;
    board->m_SpeedGradeText = "C2";

    bool anyFmc = false;
    // True when at least one FMC port carries a card; it gates the shared RZQ rows and the FMC I2C
    // group.
    for (int i = 0; i < HOLLENT_FMC_NUM; ++i) anyFmc = anyFmc || Config.nFMCDaughterId[i] != 0;

    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    // The shared I2C pair is added once, whichever of its three users are ticked.
    if (Config.bTemp || Config.bFan || Config.bPower)
        board->AddConnector(NewPinGroup("I2C for Temperature-Sensor or Fan-Control or Power-Monitor ", kSharedI2c));
    if (Config.bDDR3) {
        // The master maps DDR3_SODIMM_PIN_NUM socket positions from kDdr3, and the reference clock
        // row is appended to the same connector before the board takes it.
        TConnector* master = NewMasterConnector("DDR3 SODIMM", "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM,
                                                MASTER_CONN_DDR3_SODIMM_A, DDR3_SODIMM_PIN_NUM, kDdr3);
        AddPinRows(master, kDdr3Refclk);
        board->AddConnector(master);
    }
    if (Config.bFan) board->AddConnector(NewPinGroup("FAN", kFan));
    if (Config.bFlash) board->AddConnector(NewPinGroup("FLASH", kFlash));
    // Ticking both flash and SSRAM still adds the shared bus only once.
    if (Config.bFlash || Config.bSSRAM) board->AddConnector(NewPinGroup("Share Bus for Flash and SSRAM ", kSharedBus));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bExtPLL) board->AddConnector(NewPinGroup("External PLL", kExtPll));
    // With the oscillators off but the external PLL ticked, only OSC_50_B3B is added, as the PLL
    // controller's clock; with bOSC the full CLOCK group already includes it.
    if (Config.bOSC)
        board->AddConnector(NewPinGroup("CLOCK", kClock));
    else if (Config.bExtPLL)
        board->AddConnector(NewPinGroup("CLOCK", kClockAlone));
    if (Config.bPCIe) board->AddConnector(NewPinGroup("PCIE", kPcie));
    if (Config.bPower) board->AddConnector(NewPinGroup("POWER Monitor", kPower));
    // DDR3 and FMC share one RZQ group, so it is added when either kind is in use.
    if (Config.bDDR3 || anyFmc) board->AddConnector(NewPinGroup("RZQ for FMC or DDR3 ", kRzq));
    if (Config.bSataDevice) board->AddConnector(NewPinGroup("Sata Device", kSataDevice));
    if (Config.bSataHost) board->AddConnector(NewPinGroup("Sata Host", kSataHost));
    if (Config.bSdcard) board->AddConnector(NewPinGroup("SD Card", kSdCard));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM", kSsram));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemp));
    if (Config.bUart2Usb) board->AddConnector(NewPinGroup("Uart to Usb", kUart));

    // Per-port run tables and their lengths, indexed by port with 0 for port A; the lengths are
    // taken here because the pointer array no longer carries the array sizes.
    const TSlotRun* fmcRuns[HOLLENT_FMC_NUM] = {kFmcA, kFmcB, kFmcC, kFmcD};
    const size_t fmcRunCount[HOLLENT_FMC_NUM] = {std::size(kFmcA), std::size(kFmcB), std::size(kFmcC),
                                                 std::size(kFmcD)};
    for (int i = 0; i < HOLLENT_FMC_NUM; ++i) {
        const u8 card = Config.nFMCDaughterId[i];
        // A zero id means no card, so that port gets no master.
        if (card == 0) continue;
        // Port i is named FMCA to FMCD from 'A' + i and gets connector id MASTER_CONN_FMC_A + i;
        // its description adds the card's board name, e.g. "FMCB connect to" followed by that
        // name.
        const std::string name = platform::Format("FMC%c", 'A' + i);
        board->AddConnector(NewMasterConnector(
            name, platform::Format("%s connect to %s", name.c_str(), TDaughterBoard::BoardName(card).c_str()),
            CONNECTOR_FMC_HPC, MASTER_CONN_FMC_A + i, FMC_HPC_PIN_NUM, fmcRuns[i], fmcRunCount[i]));
    }
    // Added after all FMC masters and only once, since the one I2C pair serves every port.
    if (anyFmc) board->AddConnector(NewPinGroup("FMC I2C ", kFmcI2c));
    // The GPIO header gets a master only when its card id is nonzero; kGpio maps its positions
    // 1..40.
    if (Config.nGpioDaughterId != 0) {
        board->AddConnector(NewMasterConnector(
            "GPIO", platform::Format("GPIO connect to %s", TDaughterBoard::BoardName(Config.nGpioDaughterId).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, GPIO_PIN_NUM, kGpio));
    }
    // True once every ticked group has been appended.
    return true;
}
