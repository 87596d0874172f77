/*
 * Describes every card id through a table of texts and properties, fills a TDaughterBoard's slots
 * with a card's pins, and copies those pins onto a master connector. The static lookups read
 * kCards by id. LoadCard picks board-dependent I/O standards and naming options, clears the slots,
 * runs the card's table filler and then sets name, description and type; the LoadDdr methods do
 * the same for the memory modules. UpdateMasterConnector has to run after loading: it merges card
 * pins into the master by position for equal connector types, or through the KVIR map for an HSMC
 * card on a KVIR master, and switches off master slots left without a card pin.
 */
#include "model/DaughterBoard.h"

#include "cards/CardTables.h"
#include "platform/Platform.h"

namespace {

// What the program knows of a card apart from its pins. Ids without texts are
// no card (picture keys of a board's header modes).
struct CardInfo {
    const char* Name;         // display text; null: no card
    const char* ShortName;    // short code
    const char* Description;  // "" where the card has none
    u8 Type;                  // CONNECTOR_TYPE
    // Read only through IsBoardOffered, which also answers true for ids outside the table.
    bool Offered;
    // Read through BoardNeedsTransceiver, which gives false for ids outside the table.
    bool NeedsTransceiver;
    u8 Voltage;               // VOLTAGE_CLASS
};

// The row index is the card id, so rows must not be reordered or removed. Dropping one of the
// null-named rows would shift the id of every later card.
const CardInfo kCards[] = {
    {"None", "None", "None", CONNECTOR_NONE, true, false, VOLTAGE_2V5},  // 0
    {"GPIO Default", "GPIO_Default", "GPIO Default Pin Name", CONNECTOR_GPIO40, true, false, VOLTAGE_3V3},  // 1
    {"HSMC Default", "HSMC_Default", "HSMC Default Pin Name", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 2
    {"HSMC Default With Transceiver", "HSMC_Default_With_Transceiver", "HSMC Default Pin Name (With Transceiver)", CONNECTOR_HSMC, true, true, VOLTAGE_2V5},  // 3
    {"HSMC LVDS Default", "HSMC_LVDS_Default", "HSMC LVDS Default Pin Name", CONNECTOR_HSMC, false, false, VOLTAGE_2V5},  // 4
    {"KVIR Default", "KVIR_Default", "KVIR Default Pin Name", CONNECTOR_KVIR, true, false, VOLTAGE_2V5},  // 5
    {"DVI - FullHD TX/RX", "DVI", "HSMC Full-HD DVI TX/RX", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 6
    {"NET - 10/100/1000 Ethernet", "NET", "HSMC 10/100/1000 Dual-Port Ethernet", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 7
    {"WPX - High Speed ADC/DAC", "WPX", "HSMC 150MSPS-ADC and 250MSPS-DAC", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 8
    {"DDR2 SODIMM", "DDR2_SODIMM", "DDR2 SODIMM", CONNECTOR_DDR2_SODIMM, true, false, VOLTAGE_2V5},  // 9
    {"QOR - High Speed ADC/DAC", "QOR", "HSMC 65MSPS-ADC and 125MSPS-DAC", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 10
    {"QOR - High Speed ADC/DAC", "QOR", "GPIO 65MSPS-ADC and 125MSPS-DAC", CONNECTOR_GPIO80, true, false, VOLTAGE_2V5},  // 11
    {"VX8 - 5M Pixel Camera", "VX8", "PIO 5-Mega Pixel Camera", CONNECTOR_GPIO40, true, false, VOLTAGE_3V3},  // 12
    {"PUJ - 4.3\" LCD and Touch", "PUJ", "PIO Touch LCD", CONNECTOR_GPIO40, true, false, VOLTAGE_3V3},  // 13
    {"KYV - Multimedia Card", "KYV", "HSMC Multimedia", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 14
    {"HDMI - FullHD TX/RX", "HDMI", "KVIR Full-HD HDMI", CONNECTOR_KVIR, true, false, VOLTAGE_2V5},  // 15
    {"BRQ - KVIR to PIO Adaptor", "BRQ_KVIR", "KVIR to PIO", CONNECTOR_KVIR, false, false, VOLTAGE_2V5},  // 16
    {"BRQ - HSMC to PIO Adaptor", "BRQ_HSMC", "HSMC to PIO", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 17
    {"HSMC Debug", "HSMC_Debug", "HSMC Debug", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 18
    {"HSMC Loopback", "HSMC_Loopback", "HSMC Loopback", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 19
    {"KVIR Loopback", "KVIR_Loopback", "KVIR Loopback", CONNECTOR_KVIR, true, false, VOLTAGE_2V5},  // 20
    {"SFP - Form-Factor Pluggable", "SFP", "HSMC SFP (Small Form-Factor Pluggable)", CONNECTOR_HSMC, true, true, VOLTAGE_2V5},  // 21
    {"SDI - SD/HD/3G", "SDI", "HSMC SDI (Serial Digital Interface)", CONNECTOR_HSMC, true, true, VOLTAGE_2V5},  // 22
    {"SATA/SAS", "SATA", "HSMC SATA/SAS", CONNECTOR_HSMC, true, true, VOLTAGE_2V5},  // 23
    {"OBN - High Speed USB FIFO", "OBN", "PIO High-Speed USB (Sync FIFO)", CONNECTOR_GPIO40, false, false, VOLTAGE_2V5},  // 24
    {"OBN - High Speed USB - Native", "OBN_NATIVE", "PIO High-Speed USB (Native)", CONNECTOR_GPIO40, false, false, VOLTAGE_2V5},  // 25
    {"YOK - Transceiver to SMA", "YOK", "HSMC YOK (Transceiver to SMA)", CONNECTOR_HSMC, true, true, VOLTAGE_2V5},  // 26
    {"ZEL - Industry Communication", "ZEL", "ZEL - Industry Communication", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 27
    {"KEJ - Santa Cruz Interface", "KEJ", "HSMC KEJ (HSMC to Santa Cruz)", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 28
    {"RUX - 8\" LCD/Touch/Camera", "RUX", "HSMC RUX - 8\" LCD/Touch/Camera", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 29
    {"GWE - 8\" LCD/Touch", "GWE", "GPIO GWE - 8\" LCD/Touch", CONNECTOR_GPIO40, false, false, VOLTAGE_2V5},  // 30
    {"HDMI TX", "HDMI_TX", "", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 31
    {"HDMI RX", "HDMI_RX", "", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 32
    {"Camera Link Receiver", "QEM", "", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 33
    {"WOV - Interactive Sensor Board", "WOV", "", CONNECTOR_GPIO40, false, false, VOLTAGE_3V3},  // 34
    {"ZIB-Aptina Headboard Adaptor", "ZIB", "", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 35
    {"RUX2 - 8\" LCD/Touch/Camera", "RUX2", "HSMC RUX2 - 8\" LCD/Touch/Camera", CONNECTOR_HSMC, true, false, VOLTAGE_2V5},  // 36
    {"HSMC Loopback w/ Transceiver", "HSMC_Loopback_Xcvr", "HSMC Loopback with Transceiver", CONNECTOR_HSMC, true, true, VOLTAGE_2V5},  // 37
    {"DDR3 SODIMM", "DDR3_SODIMM", "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, true, false, VOLTAGE_2V5},  // 38
    {"FMC HPC Default", "FMC HPC Default", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 39
    {"FMC HPC - VITA Standard", "FMC HPC - VITA Standard", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 40
    {"FMC HPC with XCVR - VITA Standard", "FMC HPC with XCVR - VITA Standard", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 41
    {"FMC HPC - Altera Standard", "FMC HPC - Altera Standard", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 42
    {"FMC HPC with XCVR - Altera Standard", "FMC HPC with XCVR - Altera Standard", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 43
    {"FMC-YOK", "FMC-YOK", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 44
    {"FMC-SDI(12G)", "FMC-SDI(12G)", "", CONNECTOR_FMC_HPC, true, false, VOLTAGE_2V5},  // 45
    {"FYR - Multi-Touch LCD Panel", "FYR", "", CONNECTOR_GPIO40, true, false, VOLTAGE_3V3},  // 46
    {"HSMC: LVDS Crossover", "QWIX", "", CONNECTOR_HSMC, false, false, VOLTAGE_2V5},  // 47
    {"BRQ - J2-VX8", "BRQ_VX8", "HSMC to PIO with VX8", CONNECTOR_HSMC, true, false, VOLTAGE_3V3},  // 48
    {"BRQ - J3-VX8", "BRQ_VX8", "HSMC to PIO with VX8", CONNECTOR_HSMC, true, false, VOLTAGE_3V3},  // 49
    {"BRQ - Both VX8", "BRQ_VX8", "HSMC to PIO with VX8", CONNECTOR_HSMC, true, false, VOLTAGE_3V3},  // 50
    {"FYRC -Multi-Touch/LCD/Camera", "FYRC", "HSMC FYRC - Multi-Touch LCD and Camera", CONNECTOR_HSMC, false, false, VOLTAGE_2V5},  // 51
    {"NOVQ - 2.4\" LCD and Touch", "NOVQ", "", CONNECTOR_GPIO40, true, false, VOLTAGE_2V5},  // 52
    {"FYR2 - Multi-Touch LCD Panel", "FYR2", "", CONNECTOR_GPIO40, true, false, VOLTAGE_3V3},  // 53
    {"Arduino Digital", "Arduino Digital", "Arduino Digital", CONNECTOR_GPIO40, false, false, VOLTAGE_2V5},  // 54
    {nullptr, nullptr, nullptr, CONNECTOR_NONE, true, false, VOLTAGE_2V5},  // 55
    {nullptr, nullptr, nullptr, CONNECTOR_NONE, true, false, VOLTAGE_2V5},  // 56
    {nullptr, nullptr, nullptr, CONNECTOR_NONE, true, false, VOLTAGE_2V5},  // 57
    {nullptr, nullptr, nullptr, CONNECTOR_NONE, true, false, VOLTAGE_2V5},  // 58
    {"GPIO Default - 2.5V", "GPIO Default - 2.5V", "GPIO Default - 2.5V", CONNECTOR_GPIO40, true, false, VOLTAGE_2V5},  // 59
    {"GPIO Default - 1.8V", "GPIO Default - 1.8V", "GPIO Default - 1.8V", CONNECTOR_GPIO40, true, false, VOLTAGE_1V8},  // 60
    {"GPIO Default - 1.5V", "GPIO Default - 1.5V", "GPIO Default - 1.5V", CONNECTOR_GPIO40, true, false, VOLTAGE_1V5},  // 61
    {"HSMC Default - 3.3V", "HSMC Default - 3.3V", "HSMC Default - 3.3V", CONNECTOR_HSMC, true, false, VOLTAGE_3V3},  // 62
    {"HSMC Default - 1.8V", "HSMC Default - 1.8V", "HSMC Default - 1.8V", CONNECTOR_HSMC, true, false, VOLTAGE_1V8},  // 63
    {"HSMC Default - 1.5V", "HSMC Default - 1.5V", "HSMC Default - 1.5V", CONNECTOR_HSMC, true, false, VOLTAGE_1V5},  // 64
    {"HSMC Default-3.3V w/ Transceiver", "HSMC Default-3.3V w/ Transceiver", "HSMC Default - 3.3V (With Transceiver)", CONNECTOR_HSMC, true, true, VOLTAGE_3V3},  // 65
    {"HSMC Default-3.0V w/ Transceiver", "HSMC Default-3.0V w/ Transceiver", "HSMC Default - 3.0V (With Transceiver)", CONNECTOR_HSMC, true, true, VOLTAGE_3V0},  // 66
    {"HSMC Default-1.8V w/ Transceiver", "HSMC Default-1.8V w/ Transceiver", "HSMC Default - 1.8V (With Transceiver)", CONNECTOR_HSMC, true, true, VOLTAGE_1V8},  // 67
    {"HSMC Default-1.5V w/ Transceiver", "HSMC Default-1.5V w/ Transceiver", "HSMC Default - 1.5V (With Transceiver)", CONNECTOR_HSMC, true, true, VOLTAGE_1V5},  // 68
    {nullptr, nullptr, nullptr, CONNECTOR_NONE, true, false, VOLTAGE_3V0},  // 69
    {"HSMC Default - 3.0V", "HSMC Default - 3.0V", "HSMC Default - 3.0V", CONNECTOR_HSMC, true, false, VOLTAGE_3V0},  // 70
};
// Ties the table length to the bound in Info: adding a row needs both this count and the 70 there
// changed together.
static_assert(sizeof kCards / sizeof kCards[0] == 71);

const CardInfo* Info(int id) {
    // Rejects negatives and ids past the last row. Each caller treats null as no such id and
    // supplies its own default.
    if (id < 0 || id > 70) return nullptr;
    return &kCards[id];
}

}  // namespace

TDaughterBoard::TDaughterBoard() : TConnector("", "", CONNECTOR_NONE) {}

bool TDaughterBoard::IsCard(int id) {
    const CardInfo* info = Info(id);
    return info != nullptr && info->Name != nullptr;
}

std::string TDaughterBoard::BoardName(int id) {
    // Non-cards assert and return empty, so a null Name is never turned into a std::string.
    if (!IsCard(id)) {
        QASSERT(0);
        return std::string();
    }
    return Info(id)->Name;
}

std::string TDaughterBoard::BoardShortName(int id) {
    if (!IsCard(id)) {
        QASSERT(0);
        return std::string();
    }
    return Info(id)->ShortName;
}

std::string TDaughterBoard::BoardDescription(int id) {
    // Asserts through BoardName, which asserts again for a non-card. The IsCard check below still
    // returns empty, so the null text of a placeholder row is never read.
    QASSERT(BoardName(id).length() > 0);
    if (!IsCard(id)) return std::string();
    return Info(id)->Description;
}

u8 TDaughterBoard::ConnectorTypeOf(int id) {
    const CardInfo* info = Info(id);
    // Placeholder rows give CONNECTOR_NONE from their own entries; ids outside the table get it
    // from the fallback.
    return info ? info->Type : u8(CONNECTOR_NONE);
}

bool TDaughterBoard::IsBoardOffered(int id) {
    const CardInfo* info = Info(id);
    // Out-of-range ids count as offered, and so do the placeholder rows, whose flag is true.
    return info ? info->Offered : true;
}

bool TDaughterBoard::BoardNeedsTransceiver(int id) {
    const CardInfo* info = Info(id);
    return info ? info->NeedsTransceiver : false;
}

u8 TDaughterBoard::BoardVoltage(int id) {
    const CardInfo* info = Info(id);
    // Placeholder row 69 yields VOLTAGE_3V0 from its entry, while an out-of-range id gets the
    // VOLTAGE_2V5 fallback.
    return info ? info->Voltage : u8(VOLTAGE_2V5);
}

// Maps each voltage variant of the HSMC default card, with or without transceiver, to its I/O
// standard. Every other id falls to IOSTD_2V5, including ids of other connector types. Example:
// DAUGHTER_HSMC_DEFAULT_1V8_XCVR gives IOSTD_1V8.
u8 TDaughterBoard::HsmcDefaultIoStandard(int id) {
    switch (id) {
    case DAUGHTER_HSMC_DEFAULT_3V3:
    case DAUGHTER_HSMC_DEFAULT_3V3_XCVR: return IOSTD_3V3_LVTTL;
    case DAUGHTER_HSMC_DEFAULT_1V8:
    case DAUGHTER_HSMC_DEFAULT_1V8_XCVR: return IOSTD_1V8;
    case DAUGHTER_HSMC_DEFAULT_1V5:
    case DAUGHTER_HSMC_DEFAULT_1V5_XCVR: return IOSTD_1V5;
    case DAUGHTER_HSMC_DEFAULT_3V0_XCVR:
    case DAUGHTER_HSMC_DEFAULT_3V0: return IOSTD_3V0_PCIX;
    default: return IOSTD_2V5;
    }
}

// The connector type is ignored; only DAUGHTER_BRQ_HSMC answers true.
bool TDaughterBoard::IsAnyVoltage(int id, u8 /*connectorType*/) { return id == DAUGHTER_BRQ_HSMC; }

void TDaughterBoard::LoadCard(int cardId, int boardId, int portIndex, u8 ioStandard, const char* customName) {
    // Values that depend on the board.
    u8 xcvrStandard = IOSTD_1V5_PCML;
    u8 gpioStandard = ioStandard;
    u8 i2cStandard = IOSTD_2V5;
    bool formulaNames = false;
    bool numbered = true;
    bool upperCase = false;
    // Each switch sets one option on its own, so one board can appear in several lists and collect
    // a different transceiver standard, general-pin standard, I2C standard and naming style at
    // once.
    switch (boardId) {
    case MAINBOARD_NELLOX_X2:
    case MAINBOARD_NELLOX_X1:
    case MAINBOARD_STRELK: xcvrStandard = IOSTD_1V4_PCML; break;
    default: break;
    }
    switch (boardId) {
    case MAINBOARD_NELLOX_X2:
    case MAINBOARD_NELLOX_X1:
    case MAINBOARD_ORRIMET:
    case MAINBOARD_STRELK: gpioStandard = IOSTD_3V0_PCIX; break;
    default: break;
    }
    if (boardId == MAINBOARD_NELLOX_X1) i2cStandard = IOSTD_1V8;
    if (boardId == MAINBOARD_NELLOX_X1 || boardId == MAINBOARD_STRELK) formulaNames = true;
    switch (boardId) {
    case MAINBOARD_QUENLO:
    case MAINBOARD_DRUMAK:
    case MAINBOARD_JOSTEL:
    case MAINBOARD_MORVATH: numbered = false; break;
    default: break;
    }
    switch (boardId) {
    case MAINBOARD_LUMBRID:
    case MAINBOARD_FENWYR:
    case MAINBOARD_WENDRIP:
    case MAINBOARD_YARLOCK:
    case MAINBOARD_ZEPHANE: upperCase = true; break;
    default: break;
    }

    // Clearing first makes a reload replace the old pins instead of appending to them. It also
    // leaves the slots empty for ids that have no table.
    ClearPins();
    switch (cardId) {
    case DAUGHTER_GPIO_DEFAULT:
        // A non-empty custom name takes precedence over the board-specific layout; a null or empty
        // one falls through to it.
        if (customName != nullptr && customName[0] != '\0')
            D_GPIO_DEFAULT_CUSTOM(this, customName, gpioStandard);
        else if (boardId == MAINBOARD_ROVANY)
            D_GPIO_DEFAULT_ROVANY(this);
        else
            D_GPIO_DEFAULT(this, numbered, gpioStandard);
        break;
    // These fixed-voltage variants ignore the board's gpioStandard and use the standard named in
    // the case.
    case DAUGHTER_GPIO_DEFAULT_2V5: D_GPIO_DEFAULT(this, numbered, IOSTD_2V5); break;
    case DAUGHTER_GPIO_DEFAULT_1V8: D_GPIO_DEFAULT(this, numbered, IOSTD_1V8); break;
    case DAUGHTER_GPIO_DEFAULT_1V5: D_GPIO_DEFAULT(this, numbered, IOSTD_1V5); break;
    // Non-transceiver HSMC defaults pass the board's upperCase choice; the transceiver variants
    // below always pass false for it.
    case DAUGHTER_HSMC_DEFAULT:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_2V5, false, upperCase);
        break;
    case DAUGHTER_HSMC_DEFAULT_3V3:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_3V3_LVTTL, false, upperCase);
        break;
    case DAUGHTER_HSMC_DEFAULT_1V8:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_1V8, false, upperCase);
        break;
    case DAUGHTER_HSMC_DEFAULT_1V5:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_1V5, false, upperCase);
        break;
    case DAUGHTER_HSMC_DEFAULT_3V0:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_3V0_PCIX, false, upperCase);
        break;
    case DAUGHTER_HSMC_DEFAULT_XCVR:
        // The transceiver flag true is what separates these variants from the plain ones above
        // with the same general-pin standard.
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_2V5, true, false);
        break;
    case DAUGHTER_HSMC_DEFAULT_3V3_XCVR:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_3V3_LVTTL, true, false);
        break;
    case DAUGHTER_HSMC_DEFAULT_3V0_XCVR:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_3V0_PCIX, true, false);
        break;
    case DAUGHTER_HSMC_DEFAULT_1V8_XCVR:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_1V8, true, false);
        break;
    case DAUGHTER_HSMC_DEFAULT_1V5_XCVR:
        D_HSMC_DEFAULT(this, boardId, portIndex, xcvrStandard, IOSTD_1V5, true, false);
        break;
    case DAUGHTER_HSMC_LVDS_DEFAULT: D_HSMC_LVDS_DEFAULT(this, formulaNames, xcvrStandard, IOSTD_LVDS, IOSTD_2V5); break;
    case DAUGHTER_DVI: D_HSMC_DVI(this, i2cStandard); break;
    case DAUGHTER_ETHERNET: D_HSMC_NET(this, i2cStandard); break;
    case DAUGHTER_WPX: D_HSMC_WPX(this, i2cStandard); break;
    case DAUGHTER_QOR_HSMC: D_HSMC_QOR(this, i2cStandard); break;
    case DAUGHTER_QOR_GPIO: D_GPIO80_QOR(this, gpioStandard); break;
    case DAUGHTER_VX8: D_GPIO_VX8(this, gpioStandard); break;
    case DAUGHTER_PUJ: D_GPIO_PUJ(this, gpioStandard); break;
    case DAUGHTER_KYV: D_HSMC_KYV(this, i2cStandard); break;
    case DAUGHTER_HDMI: D_KVIR_HDMI(this); break;
    case DAUGHTER_BRQ_KVIR: D_KVIR_BRQ(this); break;
    case DAUGHTER_BRQ_HSMC: D_HSMC_BRQ(this, gpioStandard, boardId); break;
    case DAUGHTER_HSMC_DEBUG: D_HSMC_DEBUG(this, boardId); break;
    case DAUGHTER_HSMC_LOOPBACK: D_HSMC_LOOPBACK(this, false, xcvrStandard); break;
    case DAUGHTER_HSMC_LOOPBACK_XCVR: D_HSMC_LOOPBACK(this, true, xcvrStandard); break;
    case DAUGHTER_KVIR_LOOPBACK: D_KVIR_LOOPBACK(this); break;
    case DAUGHTER_SFP: D_HSMC_SFP(this, xcvrStandard); break;
    // SDI uses IOSTD_1V4_PCML on every board, not the board's xcvrStandard.
    case DAUGHTER_SDI: D_HSMC_SDI(this, IOSTD_1V4_PCML); break;
    case DAUGHTER_SATA: D_HSMC_SATA(this, xcvrStandard, i2cStandard); break;
    // The OBN cards, and GWE below, use IOSTD_3V3_LVTTL whatever the board.
    case DAUGHTER_OBN: D_GPIO_OBN(this, IOSTD_3V3_LVTTL); break;
    case DAUGHTER_OBN_NATIVE: D_GPIO_OBN_NATIVE(this, IOSTD_3V3_LVTTL); break;
    case DAUGHTER_YOK: D_HSMC_YOK(this, xcvrStandard); break;
    case DAUGHTER_ZEL: D_HSMC_ZEL(this, i2cStandard); break;
    case DAUGHTER_KEJ: D_HSMC_KEJ(this, IOSTD_2V5); break;
    case DAUGHTER_RUX: D_HSMC_RUX(this); break;
    case DAUGHTER_GWE: D_GPIO_GWE(this, IOSTD_3V3_LVTTL); break;
    case DAUGHTER_HDMI_TX: D_HSMC_HDMI_TX(this, i2cStandard); break;
    case DAUGHTER_HDMI_RX: D_HSMC_HDMI_RX(this, i2cStandard); break;
    case DAUGHTER_CAMERA_LINK_RX: D_HSMC_CAMERA_LINK(this); break;
    case DAUGHTER_WOV: D_GPIO_WOV(this); break;
    case DAUGHTER_ZIB: D_HSMC_ZIB(this); break;
    case DAUGHTER_RUX2: D_HSMC_RUX2(this); break;
    case DAUGHTER_FMC_HPC_DEFAULT: D_FMC_HPC_DEFAULT(this, IOSTD_2V5); break;
    case DAUGHTER_FMC_HPC_VITA: D_FMC_HPC_VITA(this, false, IOSTD_2V5); break;
    case DAUGHTER_FMC_HPC_VITA_XCVR: D_FMC_HPC_VITA(this, true, IOSTD_2V5); break;
    case DAUGHTER_FYR: D_GPIO_FYR(this, gpioStandard); break;
    case DAUGHTER_HSMC_LVDS_CROSSOVER: D_HSMC_QWIX(this, i2cStandard); break;
    case DAUGHTER_BRQ_VX8_J2: D_HSMC_BRQ_VX8(this, true, false, gpioStandard, boardId); break;
    case DAUGHTER_BRQ_VX8_J3: D_HSMC_BRQ_VX8(this, false, true, gpioStandard, boardId); break;
    case DAUGHTER_BRQ_VX8_BOTH: D_HSMC_BRQ_VX8(this, true, true, gpioStandard, boardId); break;
    case DAUGHTER_FYRC: D_HSMC_FYRC(this); break;
    case DAUGHTER_NOVQ: D_GPIO_NOVQ(this); break;
    case DAUGHTER_FYR2: D_GPIO_FYR2(this, gpioStandard); break;
    case DAUGHTER_ARDUINO_DIGITAL: D_GPIO_ARDUINO(this); break;
    default:
        // No pin table (HasPinTable): the KVIR default card, the memory
        // modules (loaded by their own loaders), the FMC cards without a
        // table, and ids that are no card. The merge refuses the empty
        // daughter board.
        break;
    }
    // Checks the DVI table: loading it must leave 77 slots with a direction other than
    // PIN_DIR_NONE.
    if (cardId == DAUGHTER_DVI) QASSERT(ActivePinCount() == 77);

    // Identity is set after the pins, from the table. A non-card id clears name, description and
    // type, so the object never keeps a previous card's identity over empty slots. A card without
    // a pin table, such as the KVIR default, still gets its name while its slots stay empty.
    if (IsCard(cardId)) {
        SetName(BoardName(cardId));
        SetDescription(BoardDescription(cardId));
        SetType(ConnectorTypeOf(cardId));
    } else {
        SetName("");
        SetDescription("");
        SetType(CONNECTOR_NONE);
    }
}

// Lists the same cards that LoadCard's default branch leaves empty, so the two must change
// together. Every other id is true only if it is a card.
bool TDaughterBoard::HasPinTable(int id) {
    switch (id) {
    case DAUGHTER_NONE:
    case DAUGHTER_KVIR_DEFAULT:
    case DAUGHTER_DDR2_SODIMM:
    case DAUGHTER_DDR3_SODIMM:
    case DAUGHTER_FMC_HPC_ALTERA:
    case DAUGHTER_FMC_HPC_ALTERA_XCVR:
    case DAUGHTER_FMC_YOK:
    case DAUGHTER_FMC_SDI_12G: return false;
    default: return IsCard(id);
    }
}

// The memory modules: the board forms call these for their memory check boxes
// instead of LoadCard.
void TDaughterBoard::LoadDdr2Sodimm(bool diffStrobe, u8 i2cIoStandard, u8 saIoStandard) {
    // Clears first so that a repeated call replaces the module's pins. Name and description come
    // from the DDR2 row of kCards before the filler runs, and the type is set after it.
    ClearPins();
    SetName(BoardName(DAUGHTER_DDR2_SODIMM));
    SetDescription(BoardDescription(DAUGHTER_DDR2_SODIMM));
    D_DDR2_SODIMM(this, diffStrobe, i2cIoStandard, saIoStandard);
    SetType(ConnectorTypeOf(DAUGHTER_DDR2_SODIMM));
}

void TDaughterBoard::LoadDdr3Sodimm(bool diffStrobe, u8 i2cIoStandard, u8 saIoStandard) {
    ClearPins();
    SetName(BoardName(DAUGHTER_DDR3_SODIMM));
    SetDescription(BoardDescription(DAUGHTER_DDR3_SODIMM));
    D_DDR3_SODIMM(this, diffStrobe, i2cIoStandard, saIoStandard);
    SetType(ConnectorTypeOf(DAUGHTER_DDR3_SODIMM));
}

void TDaughterBoard::LoadDdr3SodimmUpper(bool diffStrobe, u8 i2cIoStandard, u8 saIoStandard) {
    // Takes the DDR3 module's name, description and type but runs the upper filler, so both DDR3
    // loaders give the same identity.
    ClearPins();
    SetName(BoardName(DAUGHTER_DDR3_SODIMM));
    SetDescription(BoardDescription(DAUGHTER_DDR3_SODIMM));
    D_DDR3_SODIMM_UPPER(this, diffStrobe, i2cIoStandard, saIoStandard);
    SetType(ConnectorTypeOf(DAUGHTER_DDR3_SODIMM));
}

namespace {

// Puts one card pin into one master slot: the card pin's values with the
// slot's FPGA location, the prefix in front of the name, and the slot's fixed
// direction and standard where it has them. The name is never cut here: a
// name too long for the generated files is refused by the generator.
void MergePin(const TPin& cardPin, TPin& masterPin, const std::string& prefix) {
    // Starts from a full copy of the card pin, so every card attribute not overridden below
    // reaches the master slot.
    TPin merged(cardPin);
    // The slot's location always wins; the card never supplies a location.
    merged.SetLocation(masterPin.Location());
    // Example: prefix "J1_" and card pin "CLK" give "J1_CLK". An empty prefix keeps the card name
    // unchanged.
    if (!prefix.empty()) merged.SetName(prefix + cardPin.Name());
    // PIN_DIR_UNSPECIFIED and IOSTD_UNSPECIFIED mean the slot imposes nothing, so the card's value
    // stays; any other slot value overrides the card's.
    if (masterPin.Direction() != PIN_DIR_UNSPECIFIED) merged.SetDirection(masterPin.Direction());
    if (masterPin.IoStandard() != IOSTD_UNSPECIFIED) merged.SetIoStandard(masterPin.IoStandard());
    // Replaces the whole master pin with the merged one, so master attributes other than location,
    // direction and I/O standard are lost.
    masterPin = merged;
}

// A master slot past the card's positions: an unnamed or undirected
// placeholder carries no signal any more; a named board pin of the master's
// own (a reference clock placed after a socket's positions) stays.
void SwitchOffPlaceholder(TPin* masterPin) {
    if (masterPin == nullptr) return;
    // A named pin with a set direction is left as it is, including one already at PIN_DIR_NONE.
    if (masterPin->Name().empty() || masterPin->Direction() == PIN_DIR_UNSPECIFIED)
        masterPin->SetDirection(PIN_DIR_NONE);
}

}  // namespace

// Returns true once the card's pins are placed. It returns false for a null master, a card with no
// slots, or a pair of connector types it does not handle.
bool TDaughterBoard::UpdateMasterConnector(TConnector* pMasterConn, const char* pPrefixName) {
    // A missing master is the caller's failure to attach, reported like a
    // refused card.
    if (pMasterConn == nullptr) return false;
    // A null prefix acts like an empty one and leaves names unchanged.
    const std::string prefix = pPrefixName != nullptr ? pPrefixName : "";

    // Written before any check, so even a refused or empty card leaves its type on the master.
    pMasterConn->SetDaughterType(Type());
    if (PinCount() == 0) return false;  // a card without a pin table

    const int cardCount = PinCount();
    const int masterCount = pMasterConn->PinCount();

    // Same connector type: card slot i goes to master slot i.
    if (Type() == pMasterConn->Type()) {
        if (cardCount == masterCount) platform::Beep();
        for (int i = 0; i < cardCount; ++i) {
            TPin* masterPin = pMasterConn->GetPin(i);  // null also past the master's last slot
            if (masterPin == nullptr) continue;        // the card pin there is dropped
            const TPin* cardPin = GetPin(i);
            if (cardPin != nullptr)
                MergePin(*cardPin, *masterPin, prefix);
            else
                masterPin->SetDirection(PIN_DIR_NONE);
        }
        // Master slots past the card's last position may be placeholders or board pins of the
        // master's own; SwitchOffPlaceholder tells them apart.
        for (int i = cardCount; i < masterCount; ++i) SwitchOffPlaceholder(pMasterConn->GetPin(i));
        return true;
    }

    if (Type() == CONNECTOR_HSMC && pMasterConn->Type() == CONNECTOR_KVIR) {
        // An HSMC card on a KVIR connector: each KVIR position carries the
        // HSMC position of the fixed map, or nothing.
        for (int j = 0; j < masterCount; ++j) {
            TPin* masterPin = pMasterConn->GetPin(j);
            if (masterPin == nullptr) continue;
            // Slots from KVIR_PIN_NUM on lie outside the map and are handled as placeholders, like
            // the extra slots in the same-type case.
            if (j >= KVIR_PIN_NUM) {
                SwitchOffPlaceholder(masterPin);
                continue;
            }
            // KvirToHsmcPin is 1-based on both sides, hence j + 1 and h - 1. A -1 answer gives no
            // card pin, so the slot is switched off.
            const int h = KvirToHsmcPin(j + 1);
            const TPin* cardPin = h > 0 ? GetPin(h - 1) : nullptr;
            if (cardPin != nullptr)
                MergePin(*cardPin, *masterPin, prefix);
            else
                masterPin->SetDirection(PIN_DIR_NONE);
        }
        return true;
    }

    // Any other pair of types is refused, though the daughter type was already written to the
    // master above.
    return false;  // the card does not fit this connector
}
