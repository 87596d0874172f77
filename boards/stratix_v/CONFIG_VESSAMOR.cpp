/*
 * Builds the Vessamor board's pin model, including an optional HSMC daughter card. After
 * validating the record, it sets the FPGA identity and appends a group per ticked peripheral. The
 * Si570 and CDCM61004 indices, where non-zero, add the clock and reset fallbacks and the
 * controller pins. The two clock-label strings are built once and reused by the SATA, SFP+ and
 * HSMC groups. A non-zero card id in nHSMCDaughterId[0] yields an HSMC master connector from kHsmc
 * with three positions forced to inputs, plus a transceiver reference clock for cards that
 * TDaughterBoard marks as needing one.
 */
#include "boards/stratix_v/CONFIG_VESSAMOR.h"

#include "boards/stratix_v/CONFIG_STRATIX_V.h"
#include "model/DaughterBoard.h"
#include "platform/Platform.h"

using namespace stratix_v;

namespace {

// Aliases so that each table row fits on one line; V25 stands for IOSTD_2V5.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 V25 = IOSTD_2V5;

// All eight oscillators share one standard, written as two rows of "NAME LOCATION" pairs with the
// trailing 20 that only oscillator rows carry.
const TPinRow kClock[] = {
    {"OSC_50_B3B AV29, OSC_50_B3D AK23, OSC_50_B4A AL7, OSC_50_B4D AF17", nullptr, IN, V25, 20},
    {"OSC_50_B7A G7, OSC_50_B7D P16, OSC_50_B8A E34, OSC_50_B8D J23", nullptr, IN, V25, 20},
};
// The clock of the clock-chip controllers when the CLOCK group is not ticked.
const TPinRow kClockAlone[] = {{"OSC_50_B3B", "AV29", IN, V25, 20}};

const TPinRow kSma[] = {
    {"SMA_CLKIN", "U15", IN, V25},
    {"SMA_CLKOUT", "AD30", OUT, V25},
};

const TPinRow kLed[] = {
    {"LED[0..3]", "C16 D18 B16 A16", OUT, V25},
    {"LED_BRACKET[0..3]", "E18 E17 E19 D16", OUT, V25},
    {"LED_RJ45_L M15, LED_RJ45_R N15", nullptr, OUT, V25},
};

// The reset is already included, so kReset below is used only when the buttons are unticked and a
// clock chip is set.
const TPinRow kButton[] = {
    {"BUTTON[0..3]", "C18 B19 B17 A17", IN, V25},
    {"CPU_RESET_n", "AM34", IN, V25},
};
// The reset of the clock-chip controllers when the buttons are not ticked.
const TPinRow kReset[] = {{"CPU_RESET_n", "AM34", IN, V25}};

const TPinRow kSwitch[] = {{"SW[0..3]", "F17 G17 G19 G16", IN, V25}};

const TPinRow kTemp[] = {
    {"TEMP_CLK", "M17", OUT, V25},
    {"TEMP_DATA", "AN17", IO, V25},
    {"TEMP_INT_n AT17, TEMP_OVERT_n AR17", nullptr, IN, V25},
};

const TPinRow kFan[] = {{"FAN_CTRL", "AW16", IO, V25}};

const TPinRow kRs422[] = {
    {"RS422_DE", "K16", OUT, V25},
    {"RS422_DIN", "H19", IN, V25},
    {"RS422_DOUT H17, RS422_RE_n L16, RS422_TE H16", nullptr, OUT, V25},
};

const char* const kPcieRx = "AV38 AT38 AP38 AM38 AH38 AF38 AD38 AB38";
const char* const kPcieTx = "AU36 AR36 AN36 AL36 AG36 AE36 AC36 AA36";
const TPinRow kPcieSingles[] = {
    {"PCIE_REFCLK_p", "AF34", IN, IOSTD_HCSL},
    {"PCIE_PERST_n", "AC28", IN, V25},
    {"PCIE_WAKE_n", "AE29", OUT, V25},
    {"PCIE_SMBCLK AF28, PCIE_SMBDAT AB28", nullptr, IO, V25},
};

// Shared by the flash and the SSRAM, so it is added once when either is ticked, and each device
// then adds only its own control group.
const TPinRow kSharedBus[] = {
    {"FSM_D[0..31]",
     "AJ24 AH27 AG27 AG26 AG24 AG23 AC27 AC26 AA26 AF23 AG22 AF22 AD21 AE21 AE20 AD20 AE22 AD22 AB24 AD24 AC24 "
     "AA25 AB25 AC25 AE25 AD26 AE26 AE24 AF25 AF26 AA27 AB27",
     IO, V25},
    {"FSM_A[0..26]",
     "AW22 AV23 AV25 AT24 AN23 AW23 AU23 AP24 AM25 AM26 AP25 AP22 AL24 AM23 AH24 AG25 AK24 AM22 AL25 AT23 AJ26 "
     "AT26 AR22 AU24 AR24 AN22 AR25",
     OUT, V25},
};

const TPinRow kFlashControl[] = {
    {"FLASH_ADV_n AR27, FLASH_CE_n[0] AU25, FLASH_CE_n[1] AN24, FLASH_CLK AB30, FLASH_OE_n AP27", nullptr, OUT, V25},
    {"FLASH_RDY_BSY_n[0..1]", "AU26 AR28", IN, V25},
    {"FLASH_RESET_n AT27, FLASH_WE_n AP28", nullptr, OUT, V25},
};

// SSRAM control outputs plus the four bidirectional DPA lines.
const TPinRow kSsramControl[] = {
    {"SSRAM_ADSC_n AM29, SSRAM_ADSP_n AN28, SSRAM_ADV_n AN26, SSRAM_BE_n[0] AJ29, SSRAM_BE_n[1] AL28, "
     "SSRAM_BE_n[2] AK27, SSRAM_BE_n[3] AH25, SSRAM_CE1_n AL26, SSRAM_CLK AE30",
     nullptr, OUT, V25},
    {"SSRAM_DPA[0..3]", "AK30 AN25 AL27 AN27", IO, V25},
    {"SSRAM_GW_n AL30, SSRAM_MODE AJ27, SSRAM_OE_n AM28, SSRAM_WE_n AK29, SSRAM_ZZ AL29", nullptr, OUT, V25},
};

// Host and device ports are kept in separate tables so that bSata_0 and bSata_1 pick them
// independently.
const TPinRow kSataHost[] = {
    {"SATA_HOST_RX_p", "K2", IN, IOSTD_1V5_PCML},
    {"SATA_HOST_TX_p", "J4", OUT, IOSTD_1V5_PCML},
};
const TPinRow kSataDevice[] = {
    {"SATA_DEVICE_RX_p", "P2", IN, IOSTD_1V5_PCML},
    {"SATA_DEVICE_TX_p", "N4", OUT, IOSTD_1V5_PCML},
};

// SFP+ cages A to D, the ten pins of each in the order of NewSfpGroup.
const char* const kSfp[4] = {
    "AA4 AB2 AE11 AE9 AE10 AD9 AC9 AC12 AB9 AB12",
    "AE4 AF2 AN11 AP9 AN9 AM10 AM11 AL10 AL11 AK11",
    "AN4 AP2 AJ10 AL12 AK12 AH9 AH10 AG9 AG12 AF11",
    "AU4 AV2 AU11 AW11 AV11 AU10 AU9 AT9 AT11 AR9",
};

// The Si570 controller's bus. Unlike the reference clock, it is added whenever the index is
// non-zero, with or without a ticked cage.
const TPinRow kSi570Bus[] = {
    {"CLOCK_SCL", "AD15", OUT, V25},
    {"CLOCK_SDA", "AD16", IO, V25},
};

// The CDCM61004 control outputs, added as their own group whenever that index is non-zero.
const TPinRow kCdcmControl[] = {
    {"CLK_CE AH15, CLK_RST_n AC15, CLK_OD[0] AB15, CLK_OD[1] AA15, CLK_OD[2] AA14, CLK_OS[0] AG14, "
     "CLK_OS[1] AG15, CLK_PR[0] AB16, CLK_PR[1] AJ15",
     nullptr, OUT, V25},
};

// HSMC positions 1..160; "-" is a position without an FPGA pin.
const TSlotRun kHsmc[] = {
    {1, 10, "R36 T38 R37 T39 W36 Y38 W37 Y39 C36 D38"},
    {11, 20, "C37 D39 E36 F38 E37 F39 G36 H38 G37 H39"},
    {21, 30, "J36 K38 J37 K39 L36 M38 L37 M39 N36 P38"},
    {31, 40, "N37 P39 G27 F27 - - - - D25 N32"},
    {41, 50, "N20 K22 N21 J22 - - M20 K21 L20 J21"},
    {51, 60, "- - H20 G21 G20 F21 - - M21 F20"},
    {61, 70, "L21 E20 - - B20 E21 A20 D21 - -"},
    {71, 80, "C20 F23 C21 E23 - - P23 B26 N23 A26"},
    {81, 90, "- - T24 B28 R24 A28 - - B29 B31"},
    {91, 100, "A29 A31 - - L33 M23 L34 L23 - -"},
    {101, 110, "A36 B22 A37 A22 - - A34 M26 A35 L26"},
    {111, 120, "- - B32 K27 A32 J27 - - D30 H29"},
    {121, 130, "C30 G29 - - L31 K30 L30 J30 - -"},
    {131, 140, "G30 E24 F30 E25 - - K31 N30 J31 M30"},
    {141, 150, "- - U31 G24 T31 F24 - - N33 E30"},
    {151, 160, "M33 E31 - - P34 R32 N34 P32 - -"},
};
// Positions whose card signal is an input whatever the card says.
const int kHsmcInputPositions[] = {40, 96, 98};

// Highest accepted indices: the Si570 takes 0..7 and the CDCM61004 takes 0..11.
const i32 kLastSi570Index = 7;
const i32 kLastCdcm61004Index = 11;

}  // namespace

// Returns false before touching the connector list when the record is rejected. Otherwise it
// rebuilds the list and returns true.
bool CONFIG_VESSAMOR(TMainBoard* board, const VESSAMOR_CONFIG& Config) {
    board->m_VessamorConfig = Config;
    board->m_BoardId = Config.BoardId;
    // Read before the checks because the card id is validated with them: 0 means no card, and any
    // other value must pass TDaughterBoard::IsCard.
    const u8 card = Config.nHSMCDaughterId[0];
    if (!IsRecordOf(Config, MAINBOARD_VESSAMOR) || !InRange(Config.nSi570Index, 0, kLastSi570Index) ||
        !InRange(Config.nCdcm61004Index, 0, kLastCdcm61004Index) || (card != 0 && !TDaughterBoard::IsCard(card)))
        return false;

    // Cleared only after all checks pass, so a rejected record leaves the earlier groups in place.
    board->ClearConnectors();
    board->m_Family = "Stratix V";
    board->m_Device = "5SGXEA3K2F40C3";
    board->m_Package = "FBGA";
    board->m_PinCount = 1517;
    board->m_SpeedGradeText = "3_H2";

    const u8 si570 = static_cast<u8>(Config.nSi570Index);
    const u8 cdcm = static_cast<u8>(Config.nCdcm61004Index);
    const bool anySfp = Config.bSfpA || Config.bSfpB || Config.bSfpC || Config.bSfpD;
    const bool anySata = Config.bSata_0 || Config.bSata_1;
    // Built up front because several groups further down reuse the same labels.
    const std::string si570Clock = ChipClockText("%.4f MHz", TMainBoard::Si570Frequency(si570));
    const std::string cdcmClock = ChipClockText("%.2f MHz", TMainBoard::Cdcm61004Frequency(cdcm));

    // Without bOSC, only OSC_50_B3B at AV29 is added when a clock-chip controller needs it.
    if (Config.bOSC)
        board->AddConnector(NewPinGroup("CLOCK", kClock));
    else if (si570 != 0 || cdcm != 0)
        board->AddConnector(NewPinGroup("CLOCK", kClockAlone));
    if (Config.bSma) board->AddConnector(NewPinGroup("SMA", kSma));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED x 10", kLed));
    if (Config.bButton)
        board->AddConnector(NewPinGroup("BUTTON x 4 and CPU_RESET_n", kButton));
    else if (si570 != 0 || cdcm != 0)
        board->AddConnector(NewPinGroup("CPU_RESET_n", kReset));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SWITCH x 4", kSwitch));
    if (Config.bTemp) board->AddConnector(NewPinGroup("Temperature", kTemp));
    if (Config.bFan) board->AddConnector(NewPinGroup("Fan", kFan));
    if (Config.bRs422) board->AddConnector(NewPinGroup("RS232", kRs422));
    if (Config.bPCIe) {
        TConnector* c = new TConnector("PCIe x 8", "", CONNECTOR_NONE);
        AddLanes(c, "PCIE_RX_p", kPcieRx, "PCIE_TX_p", kPcieTx, IOSTD_1V5_PCML, 8);
        AddPinRows(c, kPcieSingles);
        board->AddConnector(c);
    }
    // The shared bus appears once whether one or both memories are ticked.
    if (Config.bFlash || Config.bSSRAM)
        board->AddConnector(NewPinGroup("Flash/SSRAM/MAX Address/Data Share Bus", kSharedBus));
    if (Config.bFlash) board->AddConnector(NewPinGroup("Flash Control", kFlashControl));
    if (Config.bSSRAM) board->AddConnector(NewPinGroup("SSRAM Control", kSsramControl));
    // The SATA reference clock at V6 is added whenever either port is ticked, labelled with the
    // CDCM61004 text.
    if (anySata) {
        TConnector* c = new TConnector("SATA", "", CONNECTOR_NONE);
        if (Config.bSata_0) AddPinRows(c, kSataHost);
        if (Config.bSata_1) AddPinRows(c, kSataDevice);
        AddChipClock(c, "SATA_REFCLK_p", "V6", IOSTD_HCSL, cdcmClock);
        board->AddConnector(c);
    }
    TConnector* last = nullptr;  // the connector appended last among the SFP+ ones
    const u8 sfp[4] = {Config.bSfpA, Config.bSfpB, Config.bSfpC, Config.bSfpD};
    // Each ticked cage becomes the new last, so after the loop last points at the highest ticked
    // cage.
    for (int i = 0; i < 4; ++i) {
        if (!sfp[i]) continue;
        const char letter = static_cast<char>('A' + i);
        last = NewSfpGroup(platform::Format("SFP+ %c", letter), letter, kSfp[i]);
        board->AddConnector(last);
    }
    // When this group is created it replaces last, so the 1G clock below joins it. With Si570
    // index 0, the 1G clock joins the highest ticked cage instead: with A and C ticked it goes
    // into "SFP+ C".
    if (anySfp && si570 != 0) {
        last = new TConnector("SFP+ 10G Referece Clock (generated by the Programmalbe Oscillator Si570)", "",
                              CONNECTOR_NONE);
        AddChipClock(last, "SFP_REFCLK_p", "AF6", IOSTD_HCSL, si570Clock);
        board->AddConnector(last);
    }
    // The 1G reference clock has no group of its own.
    if (anySfp && cdcm != 0 && last != nullptr) AddChipClock(last, "SFP1G_REFCLK_p", "AB6", IOSTD_HCSL, cdcmClock);
    if (si570 != 0) board->AddConnector(NewPinGroup("Programmalbe Oscillator SI570", kSi570Bus));
    // The group name follows the users of the CDCM61004. It is the SFP+ 1G name when no SATA port
    // is ticked, including when no cage is ticked either.
    if (cdcm != 0) {
        const char* name = "Programmalbe Oscillator CDCM61004 for referece clock of SFP+ 1G";
        if (anySata) {
            name = anySfp ? "Programmalbe Oscillator CDCM61004 for referece clock of SFP+1G and SATA"
                          : "Programmalbe Oscillator CDCM61004 for referece clock of SATA";
        }
        board->AddConnector(NewPinGroup(name, kCdcmControl));
    }
    // The HSMC connector is built only for a card id that passed the IsCard check above.
    if (card != 0) {
        const std::string port = "HSMC-A";
        // For example, this gives "HSMC-A connect to " followed by the card's BoardName.
        const std::string description =
            platform::Format("%s connect to %s", port.c_str(), TDaughterBoard::BoardName(card).c_str());
        // NewMasterConnector fills HSMC_PIN_NUM positions from the kHsmc runs. A "-" entry leaves
        // that position without an FPGA pin.
        TConnector* master =
            NewMasterConnector(port, description, CONNECTOR_HSMC, MASTER_CONN_HSMC_A, HSMC_PIN_NUM, kHsmc);
        // Directions are forced after the master is built and before it is added. Positions 40, 96
        // and 98 map to N32, M23 and L23 in kHsmc, so each of them has an FPGA pin.
        for (int position : kHsmcInputPositions) PinAtPosition(master, position)->SetDirection(PIN_DIR_INPUT);
        board->AddConnector(master);
        // Added only when the CDCM61004 is set and the card needs a transceiver clock; the pin
        // reuses cdcmClock as its label.
        if (cdcm != 0 && TDaughterBoard::BoardNeedsTransceiver(card)) {
            TConnector* c = new TConnector("HSMC Transceiver Reference Clock", "", CONNECTOR_NONE);
            AddChipClock(c, "HSMC_REFCLK_p", "AB6", IOSTD_HCSL, cdcmClock);
            board->AddConnector(c);
        }
    }
    // The record passed every check; the board now holds exactly the groups chosen above.
    return true;
}
