/*
 * Lists the control names of six board forms of one group. Five of them share eight controls: the
 * project name, five main buttons and the two file dialogs. Common puts those eight at the front
 * of each list, so each entry below gives only its own board's controls. The ULVARAN2 entry
 * bypasses Common and names just two buttons. StratixVForms builds the table once in a
 * function-local static and returns it by reference, so Common runs only during that first build.
 */
#include "app/control_names/ControlNames.h"

namespace control_names {

namespace {

// The controls every board form of this group has.
std::vector<std::string> Common(std::vector<std::string> names) {
    // Built afresh on each call. That happens once per board entry that uses Common while the
    // static table is first built, five times in all.
    const std::vector<std::string> common = {"EditProjectName", "ButtonGen",  "ButtonSave",
                                             "ButtonLoad",      "ButtonExit", "ButtonMainBoardSelect",
                                             "OpenDialog",      "SaveDialog"};
    // Inserting before begin puts the eight shared names first, in this order, ahead of the
    // board's own names. For example, Common({"ShapeOSC"}) yields nine names, EditProjectName
    // first and ShapeOSC last. Nothing checks for overlap, so a board list that already held
    // ButtonGen would end up holding it twice.
    names.insert(names.begin(), common.begin(), common.end());
    // names is a by-value parameter, so the return moves it out to the caller rather than copying
    // the strings again.
    return names;
}

}  // namespace

// Returns the same static table on every call. The first call builds it, and C++ initializes a
// function-local static exactly once even when several threads make that first call.
const std::vector<TFormNames>& StratixVForms() {
    // Each entry keeps its board's names as they stand. MAINBOARD_HOLLENT has ButtonDefault where
    // the other boards built with Common have ButtonDefaultSetting, and only it has ComboBoxBoard.
    // The placeholder entry lacks all eight shared names except its two buttons, so a lookup of
    // EditProjectName on it finds nothing.
    static const std::vector<TFormNames> forms = {
        {MAINBOARD_ULVARAN,
         Common({"ButtonDefaultSetting", "CheckBoxOSC",    "CheckBoxLED",     "CheckBoxSeg7",    "CheckBoxButton",
                 "CheckBoxSwitch",       "CheckBoxSata_0", "CheckBoxSata_1",  "CheckBoxSata_2",  "CheckBoxSata_3",
                 "CheckBoxSma",          "CheckBoxTemp",   "CheckBoxDDR3_0",  "CheckBoxDDR3_1",  "CheckBoxQdrA",
                 "CheckBoxQdrB",         "CheckBoxQdrC",   "CheckBoxQdrD",    "CheckBoxSfpA",    "CheckBoxSfpB",
                 "CheckBoxSfpC",         "CheckBoxSfpD",   "CheckBoxPCIe",    "CheckBoxFan",     "CheckBoxFlash",
                 "CheckBoxRs422",        "ComboBoxSi570",  "ComboBoxCdcm61001", "ComboBoxCdcm61004",
                 "ShapeOSC",             "ShapeLED",       "ShapeRJ45LED",    "ShapeBracketLED", "ShapeSeg7",
                 "ShapeTemp",            "ShapeButton",    "ShapeSwitch",     "ShapeFlash",      "ShapePCIe",
                 "ShapeFan",             "ShapeSma",       "ShapeRs422",      "ShapeDDR3_0",     "ShapeDDR3_1",
                 "ShapeSata_0",          "ShapeSata_1",    "ShapeSata_2",     "ShapeSata_3",     "ShapeSfp_A",
                 "ShapeSfp_B",           "ShapeSfp_C",     "ShapeSfp_D",      "ShapeQDRII_A",    "ShapeQDRII_B",
                 "ShapeQDRII_C",         "ShapeQDRII_D",   "ShapeCdcm61001",  "ShapeCdcm61004",  "ShapeSi570"})},
        // A placeholder: the board and the two buttons that lead away from it.
        {MAINBOARD_ULVARAN2, {"ButtonMainBoardSelect", "ButtonExit"}},
        {MAINBOARD_VESSAMOR,
         Common({"ButtonDefaultSetting", "ImageAltera",    "ImageVarvel",    "CheckBoxOSC",     "CheckBoxLED",
                 "CheckBoxButton",       "CheckBoxSwitch", "CheckBoxSata_0", "CheckBoxSata_1",  "CheckBoxSma",
                 "CheckBoxTemp",         "CheckBoxSfpA",   "CheckBoxSfpB",   "CheckBoxSfpC",    "CheckBoxSfpD",
                 "CheckBoxPCIe",         "CheckBoxFan",    "CheckBoxFlash",  "CheckBoxSSRAM",   "CheckBoxRs422",
                 "ComboBoxSi570",        "ComboBoxCdcm61004", "ComboBoxHSMC_A", "ImageHSMC_A",  "EditHSMC_A",
                 "ShapeOSC",             "ShapeLED",       "ShapeBracketLED", "ShapeRJ45LED",   "ShapeTemp",
                 "ShapeButton",          "ShapeSwitch",    "ShapeSSRAM",     "ShapeFlash",      "ShapePCIe",
                 "ShapeFan",             "ShapeSma",       "ShapeRs422",     "ShapeSata_0",     "ShapeSata_1",
                 "ShapeSfp_A",           "ShapeSfp_B",     "ShapeSfp_C",     "ShapeSfp_D",      "ShapeCdcm61004",
                 "ShapeSi570",           "ShapeHSMC"})},
        {MAINBOARD_TUSVOR,
         Common({"ButtonDefaultSetting", "ImageVarvel",    "CheckBoxOSC",    "CheckBoxLED",     "CheckBoxButton",
                 "CheckBoxSwitch",       "CheckBoxTemp",   "CheckBoxDDR3_0", "CheckBoxDDR3_1",  "CheckBoxQdrA",
                 "CheckBoxQdrB",         "CheckBoxQdrC",   "CheckBoxQdrD",   "CheckBoxSfpA",    "CheckBoxSfpB",
                 "CheckBoxSata",         "CheckBoxPCIe",   "CheckBoxFan",    "CheckBoxFlash",   "CheckBoxRs422",
                 "ComboBoxSi570",        "ComboBoxCdcm61004", "ShapeOSC",    "ShapeLED",        "ShapeTemp",
                 "ShapeButton",          "ShapeSwitch",    "ShapeFlash",     "ShapePCIe",       "ShapeFan",
                 "ShapeRs422",           "ShapeDDR3_0",    "ShapeDDR3_1",    "ShapeQDRII_A",    "ShapeQDRII_B",
                 "ShapeQDRII_C",         "ShapeQDRII_D",   "ShapeSfp_A",     "ShapeSfp_B",      "ShapeSata",
                 "ShapeCdcm61004",       "ShapeSi570"})},
        {MAINBOARD_TAMBLIN,
         Common({"ButtonDefaultSetting", "ImageAltera",      "ImageVarvel",       "CheckBoxOSC",
                 "CheckBoxLED",          "CheckBoxSeg7",     "CheckBoxButton",    "CheckBoxSwitch",
                 "CheckBoxSma",          "CheckBoxTemp",     "CheckBoxPower",     "CheckBoxDDR3_0",
                 "CheckBoxDDR3_1",       "CheckBoxQdrA",     "CheckBoxQdrB",      "CheckBoxQdrC",
                 "CheckBoxQdrD",         "CheckBoxQsfpA",    "CheckBoxQsfpB",     "CheckBoxQsfpC",
                 "CheckBoxQsfpD",        "CheckBoxPCIe",     "CheckBoxFan",       "CheckBoxFlash",
                 "CheckBoxPceiClk",      "ComboBoxDi5340A_A", "ComboBoxDi5340A_B", "ComboBoxDi5340A_C",
                 "ComboBoxDi5340A_D",    "ComboBoxDi5340B_DDR3", "ComboBoxDi5340B_QDRII", "ComboBoxDi5340B_PCIE",
                 "ShapeOSC",             "ShapeLED",         "ShapeBracketLED",   "ShapeSeg7",
                 "ShapeTemp",            "ShapeButton",      "ShapeSwitch",       "ShapeFlash",
                 "ShapePCIe",            "ShapeFan",         "ShapeSma",          "ShapeDDR3_0",
                 "ShapeDDR3_1",          "ShapeQDRII_A",     "ShapeQDRII_B",      "ShapeQDRII_C",
                 "ShapeQDRII_D",         "ShapeQsfp_A",      "ShapeQsfp_B",       "ShapeQsfp_C",
                 "ShapeQsfp_D",          "ShapeRs422",       "ShapeCdcm61004",    "ShapeSi570",
                 "ShapeCdcm61001"})},
        {MAINBOARD_HOLLENT,
         Common({"ButtonDefault",      "ImageAltera",        "ImageVarvel",           "ComboBoxBoard",
                 "CheckBoxOSC",        "CheckBoxLED",        "CheckBoxButton",        "CheckBoxSwitch",
                 "CheckBoxSma",        "CheckBoxTemp",       "CheckBoxPower",         "CheckBoxDDR3",
                 "CheckBoxPCIe",       "CheckBoxSataHost",   "CheckBoxSataDevice",    "CheckBoxUart2Usb",
                 "CheckBoxSdcard",     "CheckBoxFan",        "CheckBoxSSRAM",         "CheckBoxFlash",
                 "CheckBoxExtPLL",     "ComboBoxGpio",       "EditGpio",              "ImageGpio",
                 "ComboBoxFmc_A",      "ComboBoxFmc_B",      "ComboBoxFmc_C",         "ComboBoxFmc_D",
                 "EditFmc_A",          "EditFmc_B",          "EditFmc_C",             "EditFmc_D",
                 "ImageFmc_A",         "ImageFmc_B",         "ImageFmc_C",            "ImageFmc_D",
                 "ComboBoxPLL_FMCA",   "ComboBoxPLL_FMCA_PLUS", "ComboBoxPLL_FMCD",   "ComboBoxPLL_FMCD_PLUS",
                 "ComboBoxPLL_SATA_HOST", "ComboBoxPLL_SATA_DEVICE", "ComboBoxPLL_PCIE", "ComboBoxPLL_DDR3",
                 "ShapeOSC",           "ShapeLED",           "ShapeTemp",             "ShapePower",
                 "ShapeButton",        "ShapeSwitch",        "ShapeDDR3",             "ShapeSSRAM",
                 "ShapeFlash",         "ShapePCIe",          "ShapeFan",              "ShapeSma",
                 "ShapeSataHost",      "ShapeSataDevice",    "ShapeSdcard",           "ShapeUart2Usb",
                 "ShapeFmc_A",         "ShapeFmc_B",         "ShapeFmc_C",            "ShapeFmc_D",
                 "ShapeGpio"})},
    };
    // The reference points into the static table and stays valid until the program ends.
    return forms;
}

}  // namespace control_names
