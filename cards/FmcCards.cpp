// FMC HPC cards: the card with the VITA signal names and the default card,
// whose bus names are derived from the VITA card position by position.
//
// The connector has the ten rows A to K (no row I) of 40 columns; position =
// 40 * row number (A = 0 ... K = 9) + column, so A1 is 1, C10 is 90, K40 is 400.
#include <iterator>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "cards/CardTables.h"
#include "platform/Platform.h"

namespace {

using namespace card_rows;


// Fixed standards for the transceiver lanes and clock pairs, unlike IOSTD, which follows
// nIoStandard on the VITA card. The default card still sets each derived pin's standard to
// nIoStandard, so its clock pins never keep LVDS.
constexpr u8 PCML = IOSTD_1V5_PCML;
constexpr u8 LVDS = IOSTD_LVDS;
// On the VITA card the LA, HA and HB pairs, SCL, SDA, GA0, GA1 and CLK_DIR use this marker, so
// they follow the args.Io that D_FMC_HPC_VITA sets.
constexpr u8 IOSTD = STD_ARG_IO;  // the caller's nIoStandard

constexpr int FmcRowNumber(char row) {
    return row == 'A' ? 0 : row == 'B' ? 1 : row == 'C' ? 2 : row == 'D' ? 3 : row == 'E' ? 4
         : row == 'F' ? 5 : row == 'G' ? 6 : row == 'H' ? 7 : row == 'J' ? 8 : row == 'K' ? 9 : -100;
}

// Position of a connector row and column (A1 = 1, K40 = 400).
constexpr int FmcPos(char row, int column) { return 40 * FmcRowNumber(row) + column; }

// Checked at compile time. The three cases pin down the formula, and the last ties the highest
// position to FMC_HPC_PIN_NUM, so every table position fits the card. Changing the card size or
// the row order breaks the build.
static_assert(FmcPos('A', 1) == 1 && FmcPos('C', 10) == 90 && FmcPos('K', 40) == FMC_HPC_PIN_NUM);

// The VITA card, by connector row. The clock pairs CLK2_BIDIR and CLK3_BIDIR
// are bidirectional on the connector but driven by the FPGA on this card.
const CardRun szFmcHpcVita[] = {
    // Row A
    {FmcPos('A', 2), FmcPos('A', 3), "DP1_M2C_P, DP1_M2C_N", In, PCML, 0},
    {FmcPos('A', 6), FmcPos('A', 7), "DP2_M2C_P, DP2_M2C_N", In, PCML, 0},
    {FmcPos('A', 10), FmcPos('A', 11), "DP3_M2C_P, DP3_M2C_N", In, PCML, 0},
    {FmcPos('A', 14), FmcPos('A', 15), "DP4_M2C_P, DP4_M2C_N", In, PCML, 0},
    {FmcPos('A', 18), FmcPos('A', 19), "DP5_M2C_P, DP5_M2C_N", In, PCML, 0},
    {FmcPos('A', 22), FmcPos('A', 23), "DP1_C2M_P, DP1_C2M_N", Out, PCML, 0},
    {FmcPos('A', 26), FmcPos('A', 27), "DP2_C2M_P, DP2_C2M_N", Out, PCML, 0},
    {FmcPos('A', 30), FmcPos('A', 31), "DP3_C2M_P, DP3_C2M_N", Out, PCML, 0},
    {FmcPos('A', 34), FmcPos('A', 35), "DP4_C2M_P, DP4_C2M_N", Out, PCML, 0},
    {FmcPos('A', 38), FmcPos('A', 39), "DP5_C2M_P, DP5_C2M_N", Out, PCML, 0},
    // Row B
    {FmcPos('B', 1), FmcPos('B', 1), "CLK_DIR", Io, IOSTD, 0},
    {FmcPos('B', 4), FmcPos('B', 5), "DP9_M2C_P, DP9_M2C_N", In, PCML, 0},
    {FmcPos('B', 8), FmcPos('B', 9), "DP8_M2C_P, DP8_M2C_N", In, PCML, 0},
    {FmcPos('B', 12), FmcPos('B', 13), "DP7_M2C_P, DP7_M2C_N", In, PCML, 0},
    {FmcPos('B', 16), FmcPos('B', 17), "DP6_M2C_P, DP6_M2C_N", In, PCML, 0},
    {FmcPos('B', 20), FmcPos('B', 21), "GBTCLK1_M2C_P, GBTCLK1_M2C_N", In, PCML, 0},
    {FmcPos('B', 24), FmcPos('B', 25), "DP9_C2M_P, DP9_C2M_N", Out, PCML, 0},
    {FmcPos('B', 28), FmcPos('B', 29), "DP8_C2M_P, DP8_C2M_N", Out, PCML, 0},
    {FmcPos('B', 32), FmcPos('B', 33), "DP7_C2M_P, DP7_C2M_N", Out, PCML, 0},
    {FmcPos('B', 36), FmcPos('B', 37), "DP6_C2M_P, DP6_C2M_N", Out, PCML, 0},
    // Row C
    {FmcPos('C', 2), FmcPos('C', 3), "DP0_C2M_P, DP0_C2M_N", Out, PCML, 0},
    {FmcPos('C', 6), FmcPos('C', 7), "DP0_M2C_P, DP0_M2C_N", In, LVDS, 0},
    {FmcPos('C', 10), FmcPos('C', 11), "LA06_P, LA06_N", Io, IOSTD, 0},
    {FmcPos('C', 14), FmcPos('C', 15), "LA10_P, LA10_N", Io, IOSTD, 0},
    {FmcPos('C', 18), FmcPos('C', 19), "LA14_P, LA14_N", Io, IOSTD, 0},
    {FmcPos('C', 22), FmcPos('C', 23), "LA18_P, LA18_N", Io, IOSTD, 0},
    {FmcPos('C', 26), FmcPos('C', 27), "LA27_P, LA27_N", Io, IOSTD, 0},
    {FmcPos('C', 30), FmcPos('C', 31), "SCL, SDA", Io, IOSTD, 0},
    {FmcPos('C', 34), FmcPos('C', 34), "GA0", Io, IOSTD, 0},
    // Row D
    {FmcPos('D', 4), FmcPos('D', 5), "GBTCLK_M2C_P, GBTCLK_M2C_N", In, LVDS, 0},
    {FmcPos('D', 8), FmcPos('D', 9), "LA01_P_CC, LA01_N_CC", Io, IOSTD, 0},
    {FmcPos('D', 11), FmcPos('D', 12), "LA05_P, LA05_N", Io, IOSTD, 0},
    {FmcPos('D', 14), FmcPos('D', 15), "LA09_P, LA09_N", Io, IOSTD, 0},
    {FmcPos('D', 17), FmcPos('D', 18), "LA13_P, LA13_N", Io, IOSTD, 0},
    {FmcPos('D', 20), FmcPos('D', 21), "LA17_P_CC, LA17_N_CC", Io, IOSTD, 0},
    {FmcPos('D', 23), FmcPos('D', 24), "LA23_P, LA23_N", Io, IOSTD, 0},
    {FmcPos('D', 26), FmcPos('D', 27), "LA26_P, LA26_N", Io, IOSTD, 0},
    {FmcPos('D', 35), FmcPos('D', 35), "GA1", Io, IOSTD, 0},
    // Row E
    {FmcPos('E', 2), FmcPos('E', 3), "HA01_P_CC, HA01_N_CC", Io, IOSTD, 0},
    {FmcPos('E', 6), FmcPos('E', 7), "HA05_P, HA05_N", Io, IOSTD, 0},
    {FmcPos('E', 9), FmcPos('E', 10), "HA09_P, HA09_N", Io, IOSTD, 0},
    {FmcPos('E', 12), FmcPos('E', 13), "HA13_P, HA13_N", Io, IOSTD, 0},
    {FmcPos('E', 15), FmcPos('E', 16), "HA16_P, HA16_N", Io, IOSTD, 0},
    {FmcPos('E', 18), FmcPos('E', 19), "HA20_P, HA20_N", Io, IOSTD, 0},
    {FmcPos('E', 21), FmcPos('E', 22), "HB03_P, HB03_N", Io, IOSTD, 0},
    {FmcPos('E', 24), FmcPos('E', 25), "HB05_P, HB05_N", Io, IOSTD, 0},
    {FmcPos('E', 27), FmcPos('E', 28), "HB09_P, HB09_N", Io, IOSTD, 0},
    {FmcPos('E', 30), FmcPos('E', 31), "HB13_P, HB13_N", Io, IOSTD, 0},
    {FmcPos('E', 33), FmcPos('E', 34), "HB19_P, HB19_N", Io, IOSTD, 0},
    {FmcPos('E', 36), FmcPos('E', 37), "HB21_P, HB21_N", Io, IOSTD, 0},
    // Row F
    {FmcPos('F', 4), FmcPos('F', 5), "HA00_P_CC, HA00_N_CC", Io, IOSTD, 0},
    {FmcPos('F', 7), FmcPos('F', 8), "HA04_P, HA04_N", Io, IOSTD, 0},
    {FmcPos('F', 10), FmcPos('F', 11), "HA08_P, HA08_N", Io, IOSTD, 0},
    {FmcPos('F', 13), FmcPos('F', 14), "HA12_P, HA12_N", Io, IOSTD, 0},
    {FmcPos('F', 16), FmcPos('F', 17), "HA15_P, HA15_N", Io, IOSTD, 0},
    {FmcPos('F', 19), FmcPos('F', 20), "HA19_P, HA19_N", Io, IOSTD, 0},
    {FmcPos('F', 22), FmcPos('F', 23), "HB02_P, HB02_N", Io, IOSTD, 0},
    {FmcPos('F', 25), FmcPos('F', 26), "HB04_P, HB04_N", Io, IOSTD, 0},
    {FmcPos('F', 28), FmcPos('F', 29), "HB08_P, HB08_N", Io, IOSTD, 0},
    {FmcPos('F', 31), FmcPos('F', 32), "HB12_P, HB12_N", Io, IOSTD, 0},
    {FmcPos('F', 34), FmcPos('F', 35), "HB16_P, HB16_N", Io, IOSTD, 0},
    {FmcPos('F', 37), FmcPos('F', 38), "HB20_P, HB20_N", Io, IOSTD, 0},
    // Row G
    {FmcPos('G', 2), FmcPos('G', 3), "CLK1_M2C_P, CLK1_M2C_N", In, LVDS, 0},
    {FmcPos('G', 6), FmcPos('G', 7), "LA00_P_CC, LA00_N_CC", Io, IOSTD, 0},
    {FmcPos('G', 9), FmcPos('G', 10), "LA03_P, LA03_N", Io, IOSTD, 0},
    {FmcPos('G', 12), FmcPos('G', 13), "LA08_P, LA08_N", Io, IOSTD, 0},
    {FmcPos('G', 15), FmcPos('G', 16), "LA12_P, LA12_N", Io, IOSTD, 0},
    {FmcPos('G', 18), FmcPos('G', 19), "LA16_P, LA16_N", Io, IOSTD, 0},
    {FmcPos('G', 21), FmcPos('G', 22), "LA20_P, LA20_N", Io, IOSTD, 0},
    {FmcPos('G', 24), FmcPos('G', 25), "LA22_P, LA22_N", Io, IOSTD, 0},
    {FmcPos('G', 27), FmcPos('G', 28), "LA25_P, LA25_N", Io, IOSTD, 0},
    {FmcPos('G', 30), FmcPos('G', 31), "LA29_P, LA29_N", Io, IOSTD, 0},
    {FmcPos('G', 33), FmcPos('G', 34), "LA31_P, LA31_N", Io, IOSTD, 0},
    {FmcPos('G', 36), FmcPos('G', 37), "LA33_P, LA33_N", Io, IOSTD, 0},
    // Row H
    {FmcPos('H', 4), FmcPos('H', 5), "CLK0_M2C_P, CLK0_M2C_N", In, LVDS, 0},
    {FmcPos('H', 7), FmcPos('H', 8), "LA02_P, LA02_N", Io, IOSTD, 0},
    {FmcPos('H', 10), FmcPos('H', 11), "LA04_P, LA04_N", Io, IOSTD, 0},
    {FmcPos('H', 13), FmcPos('H', 14), "LA07_P, LA07_N", Io, IOSTD, 0},
    {FmcPos('H', 16), FmcPos('H', 17), "LA11_P, LA11_N", Io, IOSTD, 0},
    {FmcPos('H', 19), FmcPos('H', 20), "LA15_P, LA15_N", Io, IOSTD, 0},
    {FmcPos('H', 22), FmcPos('H', 23), "LA19_P, LA19_N", Io, IOSTD, 0},
    {FmcPos('H', 25), FmcPos('H', 26), "LA21_P, LA21_N", Io, IOSTD, 0},
    {FmcPos('H', 28), FmcPos('H', 29), "LA24_P, LA24_N", Io, IOSTD, 0},
    {FmcPos('H', 31), FmcPos('H', 32), "LA28_P, LA28_N", Io, IOSTD, 0},
    {FmcPos('H', 34), FmcPos('H', 35), "LA30_P, LA30_N", Io, IOSTD, 0},
    {FmcPos('H', 37), FmcPos('H', 38), "LA32_P, LA32_N", Io, IOSTD, 0},
    // Row J
    {FmcPos('J', 2), FmcPos('J', 3), "CLK3_BIDIR_P, CLK3_BIDIR_N", Out, LVDS, 0},
    {FmcPos('J', 6), FmcPos('J', 7), "HA03_P, HA03_N", Io, IOSTD, 0},
    {FmcPos('J', 9), FmcPos('J', 10), "HA07_P, HA07_N", Io, IOSTD, 0},
    {FmcPos('J', 12), FmcPos('J', 13), "HA11_P, HA11_N", Io, IOSTD, 0},
    {FmcPos('J', 15), FmcPos('J', 16), "HA14_P, HA14_N", Io, IOSTD, 0},
    {FmcPos('J', 18), FmcPos('J', 19), "HA18_P, HA18_N", Io, IOSTD, 0},
    {FmcPos('J', 21), FmcPos('J', 22), "HA22_P, HA22_N", Io, IOSTD, 0},
    {FmcPos('J', 24), FmcPos('J', 25), "HB01_P, HB01_N", Io, IOSTD, 0},
    {FmcPos('J', 27), FmcPos('J', 28), "HB07_P, HB07_N", Io, IOSTD, 0},
    {FmcPos('J', 30), FmcPos('J', 31), "HB11_P, HB11_N", Io, IOSTD, 0},
    {FmcPos('J', 33), FmcPos('J', 34), "HB15_P, HB15_N", Io, IOSTD, 0},
    {FmcPos('J', 36), FmcPos('J', 37), "HB18_P, HB18_N", Io, IOSTD, 0},
    // Row K
    {FmcPos('K', 4), FmcPos('K', 5), "CLK2_BIDIR_P, CLK2_BIDIR_N", Out, LVDS, 0},
    {FmcPos('K', 7), FmcPos('K', 8), "HA02_P, HA02_N", Io, IOSTD, 0},
    {FmcPos('K', 10), FmcPos('K', 11), "HA06_P, HA06_N", Io, IOSTD, 0},
    {FmcPos('K', 13), FmcPos('K', 14), "HA10_P, HA10_N", Io, IOSTD, 0},
    {FmcPos('K', 16), FmcPos('K', 17), "HA17_P_CC, HA17_N_CC", Io, IOSTD, 0},
    {FmcPos('K', 19), FmcPos('K', 20), "HA21_P, HA21_N", Io, IOSTD, 0},
    {FmcPos('K', 22), FmcPos('K', 23), "HA23_P, HA23_N", Io, IOSTD, 0},
    {FmcPos('K', 25), FmcPos('K', 26), "HB00_P_CC, HB00_N_CC", Io, IOSTD, 0},
    {FmcPos('K', 28), FmcPos('K', 29), "HB06_P_CC, HB06_N_CC", Io, IOSTD, 0},
    {FmcPos('K', 31), FmcPos('K', 32), "HB10_P, HB10_N", Io, IOSTD, 0},
    {FmcPos('K', 34), FmcPos('K', 35), "HB14_P, HB14_N", Io, IOSTD, 0},
    {FmcPos('K', 37), FmcPos('K', 38), "HB17_P_CC, HB17_N_CC", Io, IOSTD, 0},
};

// The default card's own pins where the VITA card has none.
const CardRun kDefaultOwnRuns[] = {
    {FmcPos('F', 1), FmcPos('F', 1), "PG_M2C_LS", In, IOSTD, 0},
    {FmcPos('H', 2), FmcPos('H', 2), "PRSNT_M2C_L", In, IOSTD, 0},
};

// rfind with start index 0 can only match at index 0, so this is true exactly when text begins
// with prefix, without searching the rest of text.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "LA06_P" / "HB17_N_CC" -> "LA_p[6]" / "HB_n[17]"; false for other names.
bool BusPairName(const std::string& vita, std::string& name) {
    // Six is the shortest accepted shape: two letters, two digits, an underscore and a leg letter,
    // as in LA06_P. The check also guards the reads of vita[2] to vita[4] below.
    if (vita.size() < 6) return false;
    std::string bus = vita.substr(0, 2);
    // Only the three bus families become indexed names; DP, GBTCLK, CLK and GA names fail here.
    if (bus != "LA" && bus != "HA" && bus != "HB") return false;
    // Exactly two digits and then an underscore. LA6_P and LA006_P are refused, so the number is
    // always 0..99.
    if (vita[2] < '0' || vita[2] > '9' || vita[3] < '0' || vita[3] > '9' || vita[4] != '_') return false;
    // The tail decides the leg. The _CC suffix is dropped, so LA01_P_CC gives LA_p[1], just as
    // LA01_P would.
    std::string rest = vita.substr(5);
    const char* leg;
    if (rest == "P" || rest == "P_CC")
        leg = "p";
    else if (rest == "N" || rest == "N_CC")
        leg = "n";
    else
        return false;
    // The digits are read as a decimal value, so a leading zero goes: 06 gives 6, and 17 gives 17.
    int number = (vita[2] - '0') * 10 + (vita[3] - '0');
    // Worked case: HB17_N_CC gives bus HB, leg n and number 17, so name becomes HB_n[17]. name is
    // written only on this successful path.
    name = platform::Format("%s_%s[%d]", bus.c_str(), leg, number);
    return true;
}

// The default card's pin at the position of a VITA pin: false where the
// default card has none (DP, GBTCLK, CLK_DIR, GA0).
bool DefaultPinOf(const CardSlot& vita, CardSlot& pin) {
    const std::string& v = vita.Name;
    std::string name;
    u8 direction = Io;
    // Bus pairs keep their VITA position and stay bidirectional under their bus name.
    if (BusPairName(v, name)) {
        direction = Io;
    } else if (StartsWith(v, "CLK0_M2C_") || StartsWith(v, "CLK1_M2C_")) {
        // The first nine characters are CLK0_M2C_ or CLK1_M2C_, and the last character picks the
        // leg, so CLK1_M2C_P becomes CLK1_M2C_p. Any final letter other than P gives n.
        name = v.substr(0, 9) + (v.back() == 'P' ? "p" : "n");
        direction = In;
    } else if (StartsWith(v, "CLK2_BIDIR_") || StartsWith(v, "CLK3_BIDIR_")) {
        // The bidirectional clocks get the M2C infix and become inputs, although the VITA card
        // lists them as outputs. For example, CLK3_BIDIR_N becomes CLK3 + _M2C_ + n = CLK3_M2C_n.
        name = v.substr(0, 4) + "_M2C_" + (v.back() == 'P' ? "p" : "n");
        direction = In;
    } else if (v == "SCL") {
        // The I2C pair keeps its VITA names. SCL becomes a plain output and SDA stays
        // bidirectional.
        name = v;
        direction = Out;
    } else if (v == "SDA") {
        name = v;
        direction = Io;
    } else if (v == "GA1") {
        // GA1 becomes element 1 of a GA bus. GA0 matches no branch, so the default card has no
        // GA[0].
        name = "GA[1]";
        direction = Io;
    } else {
        // DP lanes, GBTCLK pairs, CLK_DIR and GA0 end here, and pin is left exactly as the caller
        // passed it.
        return false;
    }
    // Standard is not written here, so a caller that gets true must set it itself.
    pin.Used = true;
    pin.Name = name;
    pin.Direction = direction;
    // I2c is cleared on every derived pin, SCL and SDA included.
    pin.I2c = 0;
    return true;
}

}  // namespace

// The transceiver flag is ignored and only args.Io is set, so IOSTD runs follow nIoStandard while
// the PCML and LVDS runs keep their fixed standards.
void D_FMC_HPC_VITA(TDaughterBoard* pDaughter, bool /*bWithTransceiver: both variants have the same pins*/,
                    u8 nIoStandard) {
    CardArgs args;
    args.Io = nIoStandard;
    FillCard(pDaughter, FMC_HPC_PIN_NUM, szFmcHpcVita, args);
}

// Derived from the VITA card: the same positions for the LA, HA and HB pairs,
// the clocks, the I2C pair and GA1, under bus names, plus two pins of its own;
// every pin takes the caller's standard.
void D_FMC_HPC_DEFAULT(TDaughterBoard* pDaughter, u8 nIoStandard) {
    CardArgs args;
    args.Io = nIoStandard;
    // This layout is only read, for each position's presence and name, and is never appended.
    std::vector<CardSlot> vita = LayOutCard(FMC_HPC_PIN_NUM, szFmcHpcVita, std::size(szFmcHpcVita), args);
    // The result starts with only F1 and H2 in use; every other slot is filled from the VITA
    // layout below.
    std::vector<CardSlot> slots = LayOutCard(FMC_HPC_PIN_NUM, kDefaultOwnRuns, std::size(kDefaultOwnRuns), args);
    // Both vectors are laid out for FMC_HPC_PIN_NUM positions, and vita is indexed by
    // slots.size(), so the two lengths must match.
    for (size_t k = 0; k < slots.size(); ++k) {
        if (!vita[k].Used) continue;
        // The own pins must sit where the VITA card has none. F1 and H2 do, because the VITA table
        // starts row F at F4 and row H at H4.
        QASSERT(!slots[k].Used);
        // The standard is set only when a pin was derived, so CLK0_M2C_p, for example, takes
        // nIoStandard instead of LVDS. Positions that return false, such as the DP lanes, stay
        // empty.
        if (DefaultPinOf(vita[k], slots[k])) slots[k].Standard = nIoStandard;
    }
    // The merged slots go to the card once, after the loop, carrying the own pins and the derived
    // pins together.
    AppendCardSlots(pDaughter, slots);
}
