// HSMC default, LVDS, adaptor, video and camera cards, loaded by card id on
// the boards that change their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardTables.h"
#include "cards/CardContract.h"
#include "model/DaughterBoard.h"
#include "support/TestSupport.h"

namespace {

using card_contract::Counts;
using card_contract::Named;

// Loads HSMC daughter cards by card id, board and port through TDaughterBoard::LoadCard and checks
// each result against expected pin counts, sampled named positions and positions that must stay
// empty. The expected lists start from a few base sample sets: set A, set B, an upper-case set A
// and the adaptor's GPIO pins. Per-board differences are layered on with Patch, which replaces the
// entry at a matching position and appends the rest. Cases() gathers every combination, and the
// first test runs the card_contract checks on each. Two further tests compare whole pin tables
// slot by slot with SameSlots, and check that the camera adaptor builder asserts when given no
// camera yet keeps its adaptor table.
constexpr u8 I = PIN_DIR_INPUT;
constexpr u8 O = PIN_DIR_OUTPUT;
constexpr u8 B = PIN_DIR_INOUT;
// OFF is expected on header pins that the camera cards keep by name but switch off, while the same
// pins stay B on the plain adaptor.
constexpr u8 OFF = PIN_DIR_NONE;

// Single-ended standards for the Io argument and for expected pins; the default cards' samples use
// the card's own voltage (S33 for card 62) even though every such case passes S25 as Io.
constexpr u8 S15 = IOSTD_1V5, S18 = IOSTD_1V8, S25 = IOSTD_2V5, S33 = IOSTD_3V3_LVTTL, S30 = IOSTD_3V0_PCIX;
// Transceiver lane standards: most boards expect PCML15 on the lanes, while Nellox_X1, Nellox_X2
// and Strelk expect PCML14; LVDS is expected on the differential rows of the LVDS, crossover and
// ZIB cards.
constexpr u8 PCML14 = IOSTD_1V4_PCML, PCML15 = IOSTD_1V5_PCML, LVDS = IOSTD_LVDS;

// The "unknown board 0" case expects the same set A result as this board, so a board id with no
// entry of its own falls back to the plain naming.
constexpr int kAnyBoard = MAINBOARD_HAVRIN;  // a board without special naming

// The base list with the entries of the same positions replaced, the others appended.
std::vector<Named> Patch(std::vector<Named> base, const std::vector<Named>& changes) {
    // Changes are applied in order, so a later change at the same position overwrites an earlier
    // one, including one that was appended. For example, Patch(SetB(...), {{39, "OUT0", ...},
    // {160, nullptr, 0, 0}}) rewrites the two existing samples and adds nothing.
    for (const Named& c : changes) {
        bool replaced = false;
        // Every base entry at the change's position is overwritten, not just the first, so
        // duplicates in base all take the new value.
        for (Named& b : base)
            if (b.Position == c.Position) {
                // The whole entry is copied, so the change also replaces the direction and the
                // standard. The null-name entries used below therefore drop the sample's name,
                // direction and standard at that position.
                b = c;
                replaced = true;
            }
        // Positions that no base sample has are appended, which lets a board case ask for pins
        // that the base set does not sample.
        if (!replaced) base.push_back(c);
    }
    // base was taken by value, so the caller's list is left as it was and helpers can chain Patch
    // calls on one another's results.
    return base;
}

// Samples of the default card's set A (every lane leg, TX_D_ rows).
std::vector<Named> SetA(u8 io, u8 xcvr) {
    // Positions 1 to 32 are transceiver lanes and take xcvr; every other sample takes io. The rows
    // from 47 upward are bidirectional D_ pairs, with single clock pairs at 95 to 98 and 155 to
    // 158.
    return {{1, "TX_p[7]", O, xcvr},     {2, "RX_p[7]", I, xcvr},       {3, "TX_n[7]", O, xcvr},
            {4, "RX_n[7]", I, xcvr},     {5, "TX_p[6]", O, xcvr},       {29, "TX_p[0]", O, xcvr},
            {32, "RX_n[0]", I, xcvr},    {33, "SDA", B, io},            {34, "SCL", O, io},
            {39, "CLKOUT0", O, io},      {40, "CLKIN0", I, io},         {41, "D[0]", B, io},
            {44, "D[3]", B, io},         {47, "TX_D_p[0]", B, io},      {48, "RX_D_p[0]", B, io},
            {50, "RX_D_n[0]", B, io},    {89, "TX_D_p[7]", B, io},      {92, "RX_D_n[7]", B, io},
            {95, "CLKOUT_p1", O, io},    {96, "CLKIN_p1", I, io},       {97, "CLKOUT_n1", O, io},
            {98, "CLKIN_n1", I, io},     {101, "TX_D_p[8]", B, io},     {104, "RX_D_n[8]", B, io},
            {149, "TX_D_p[16]", B, io},  {152, "RX_D_n[16]", B, io},    {155, "CLKOUT_p2", O, io},
            {156, "CLKIN_p2", I, io},    {157, "CLKOUT_n2", O, io},     {158, "CLKIN_n2", I, io},
            {160, "PRSNT_n", I, io}};
}
// Positions set A expects to have no pin. Cases that pass {} instead skip this check, which is how
// the Sorvint, Fenwyr and Wendrip cases are written.
const std::vector<int> kSetAEmpty = {35, 38, 45, 46, 51, 52, 93, 94, 99, 100, 105, 106, 147, 148, 153, 154, 159};

// Samples of set B (positive lane legs with GXB_ names, rows without D_).
std::vector<Named> SetB(u8 io, u8 xcvr) {
    // Set B names only positive lane legs, adding a GXB_ prefix. Its rows from 47 on drop the D_
    // infix and name both legs, so 49 is TX_n[0] rather than TX_D_n[0].
    return {{1, "GXB_TX_p[7]", O, xcvr}, {2, "GXB_RX_p[7]", I, xcvr},   {5, "GXB_TX_p[6]", O, xcvr},
            {29, "GXB_TX_p[0]", O, xcvr}, {30, "GXB_RX_p[0]", I, xcvr}, {33, "SDA", B, io},
            {34, "SCL", O, io},           {39, "CLKOUT0", O, io},       {40, "CLKIN0", I, io},
            {44, "D[3]", B, io},          {47, "TX_p[0]", B, io},       {48, "RX_p[0]", B, io},
            {49, "TX_n[0]", B, io},       {50, "RX_n[0]", B, io},       {92, "RX_n[7]", B, io},
            {95, "CLKOUT_p1", O, io},     {97, "CLKOUT_n1", O, io},     {98, "CLKIN_n1", I, io},
            {101, "TX_p[8]", B, io},      {152, "RX_n[16]", B, io},     {155, "CLKOUT_p2", O, io},
            {158, "CLKIN_n2", I, io},     {160, "PRSNT_n", I, io}};
}
// Compared with kSetAEmpty, this adds the negative lane legs 3, 4, 7, 8, 31 and 32 and drops 93,
// 94, 105, 106, 147 and 148. This matches the 16 fewer active pins (101 against 117) that set B
// cases expect.
const std::vector<int> kSetBEmpty = {3, 4, 7, 8, 31, 32, 35, 38, 45, 46, 51, 52, 99, 100, 153, 154, 159};

// Set B as Nellox_X1 names it: OUT clock names, no card-present pin; the lanes
// only on the transceiver card.
std::vector<Named> NelloxX1(u8 io, bool lanes) {
    // Starts from set B with PCML14 lanes. It renames the single-ended clock output and pair 1's
    // outputs to OUT names and strips the PRSNT_n sample, so no name is asked for at 160.
    std::vector<Named> named = Patch(SetB(io, PCML14), {{39, "OUT0", O, io}, {95, "OUT_p1", O, io},
                                                        {97, "OUT_n1", O, io}, {160, nullptr, 0, 0}});
    // Without lanes, the lane samples are stripped as well. Card 2 on Nellox_X1 then expects 84
    // active pins with 1, 2 and 30 empty, while card 3 expects 100 with those lanes named.
    if (!lanes) named = Patch(named, {{1, nullptr, 0, 0}, {2, nullptr, 0, 0}, {5, nullptr, 0, 0},
                                      {29, nullptr, 0, 0}, {30, nullptr, 0, 0}});
    return named;
}

// Set A as Orrimet names it: OUT clock names, the second pair too on port B.
std::vector<Named> Orrimet(u8 io, bool portB) {
    // Uses PCML15 lanes, and the OUT renames cover position 39 and pair 1's two outputs (95 and
    // 97) on both ports.
    std::vector<Named> named =
        Patch(SetA(io, PCML15), {{39, "OUT0", O, io}, {95, "OUT_p1", O, io}, {97, "OUT_n1", O, io}});
    // Only port B (Port 1 in the cases) also renames pair 2's outputs at 155 and 157; port A keeps
    // CLKOUT_p2 and CLKOUT_n2.
    if (portB) named = Patch(named, {{155, "OUT_p2", O, io}, {157, "OUT_n2", O, io}});
    return named;
}

// Set B with the bracketed clock-pair names of Yarlock and Zephane (stored case);
// Yarlock also renames the single-ended clocks.
std::vector<Named> Bracketed(u8 io, bool yarlock) {
    // Lower-case p and n are kept here, and only the card 3 and card 65 cases use it. The card 2
    // and card 62 cases on the same boards list upper-case P and N names inline.
    std::vector<Named> named = Patch(
        SetB(io, PCML15), {{95, "CLKOUT_p[1]", O, io}, {96, "CLKIN_p[1]", I, io}, {97, "CLKOUT_n[1]", O, io},
                           {98, "CLKIN_n[1]", I, io}, {155, "CLKOUT_p[2]", O, io}, {156, "CLKIN_p[2]", I, io},
                           {157, "CLKOUT_n[2]", O, io}, {158, "CLKIN_n[2]", I, io}});
    // Yarlock alone renames the single-ended clocks at 39 and 40; Zephane keeps CLKOUT0 and
    // CLKIN0.
    if (yarlock) named = Patch(named, {{39, "CLK_OUT0", O, io}, {40, "CLK_IN0", I, io}});
    return named;
}

// Upper-case samples of set A.
std::vector<Named> SetAUpper(u8 io, u8 xcvr) {
    // The same positions as set A with p, n and PRSNT_n in upper case. Card 2 and card 70 expect
    // these on Lumbrid, and card 2 expects them on Fenwyr and Wendrip, but card 3 on Lumbrid still
    // expects lower case.
    return {{1, "TX_P[7]", O, xcvr}, {4, "RX_N[7]", I, xcvr}, {33, "SDA", B, io},
            {39, "CLKOUT0", O, io},  {47, "TX_D_P[0]", B, io}, {152, "RX_D_N[16]", B, io},
            {95, "CLKOUT_P1", O, io}, {158, "CLKIN_N2", I, io}, {160, "PRSNT_N", I, io}};
}

// The four adaptor pins that Lumbrid makes inputs.
std::vector<Named> BrqPins(u8 io, u8 lumbridDir) {
    // Every adaptor pin takes the caller's io standard; on Orrimet the case passes S30 here while
    // giving S33 as Io. Only positions 96, 98, 156 and 158 take lumbridDir; the rest stay
    // bidirectional.
    return {{47, "GPIO1_35", B, io},  {50, "GPIO1_29", B, io},  {53, "GPIO1_34", B, io}, {92, "GPIO1_1", B, io},
            {95, "GPIO1_18", B, io},  {96, "GPIO1_2", lumbridDir, io}, {97, "GPIO1_16", B, io},
            {98, "GPIO1_0", lumbridDir, io}, {107, "GPIO0_35", B, io}, {152, "GPIO0_1", B, io},
            {155, "GPIO0_18", B, io}, {156, "GPIO0_2", lumbridDir, io}, {157, "GPIO0_16", B, io},
            {158, "GPIO0_0", lumbridDir, io}};
}
// These positions stay empty on the plain adaptor and on all three camera variants, whose
// full-coverage cases reuse this list.
const std::vector<int> kBrqEmpty = {1, 32, 33, 34, 46, 51, 52, 99, 100, 106, 153, 154, 159, 160};

// One load-and-check case. Port is 1 only for Sorvint and for Orrimet port B. Pins lists samples
// rather than the whole table, and Empty may be {} when a board case only spot-checks a few names.
struct Case {
    const char* What;
    int Card;
    int Board;
    int Port;
    u8 Io;  // the caller's standard (read by the adaptor cards only)
    // Three numbers: the first is 160 in every case, and the other two are equal except on the
    // camera cards, e.g. {160, 72, 57} for card 48 and {160, 72, 42} for card 50.
    Counts Expected;
    std::vector<Named> Pins;
    std::vector<int> Empty;
};

// Builds the case list fresh on each call. Board-specific standards show up in the expectations:
// on Nellox_X1, cards 47, 6, 31 and 32 expect S18 on positions 33 and 34 but S25 elsewhere. On
// Orrimet, card 17 and card 48 expect S30 even though the cases pass S33 and S25 as Io.
std::vector<Case> Cases() {
    // Card 2 on Lumbrid expects SetAUpper, but card 3 on the same board expects plain SetA, and
    // card 3 on Wendrip keeps lower case apart from the two I2C renames. The transceiver variants
    // therefore do not follow the board's upper-case naming.
    return {
        // HSMC default card 2 and its voltage variants.
        {"card 2, set A", DAUGHTER_HSMC_DEFAULT, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S25, PCML15), kSetAEmpty},
        {"card 2, unknown board 0", DAUGHTER_HSMC_DEFAULT, 0, 0, S25, {160, 117, 117}, SetA(S25, PCML15), kSetAEmpty},
        {"card 2, Sorvint", DAUGHTER_HSMC_DEFAULT, MAINBOARD_SORVINT, 1, S25, {160, 117, 117}, SetA(S25, PCML15), {}},
        {"card 2, Nellox_X2", DAUGHTER_HSMC_DEFAULT, MAINBOARD_NELLOX_X2, 0, S25, {160, 117, 117},
         SetA(S25, PCML14), kSetAEmpty},
        {"card 2, Lumbrid", DAUGHTER_HSMC_DEFAULT, MAINBOARD_LUMBRID, 0, S25, {160, 117, 117},
         SetAUpper(S25, PCML15), kSetAEmpty},
        {"card 2, Fenwyr", DAUGHTER_HSMC_DEFAULT, MAINBOARD_FENWYR, 0, S25, {160, 117, 117},
         SetAUpper(S25, PCML15), {}},
        {"card 2, Wendrip", DAUGHTER_HSMC_DEFAULT, MAINBOARD_WENDRIP, 0, S25, {160, 117, 117},
         Patch(SetAUpper(S25, PCML15), {{33, "I2C_SDAT", B, S25}, {34, "I2C_SCLK", O, S25}}), {}},
        {"card 2, Orrimet port A", DAUGHTER_HSMC_DEFAULT, MAINBOARD_ORRIMET, 0, S25, {160, 117, 117},
         Orrimet(S25, false), kSetAEmpty},
        {"card 2, Orrimet port B", DAUGHTER_HSMC_DEFAULT, MAINBOARD_ORRIMET, 1, S25, {160, 117, 117},
         Orrimet(S25, true), kSetAEmpty},
        {"card 2, Nellox_X1", DAUGHTER_HSMC_DEFAULT, MAINBOARD_NELLOX_X1, 0, S25, {160, 84, 84},
         NelloxX1(S25, false), {1, 2, 3, 16, 30, 32, 35, 159, 160}},
        {"card 2, Strelk", DAUGHTER_HSMC_DEFAULT, MAINBOARD_STRELK, 0, S25, {160, 101, 101}, SetB(S25, PCML14),
         kSetBEmpty},
        {"card 2, Vessamor", DAUGHTER_HSMC_DEFAULT, MAINBOARD_VESSAMOR, 0, S25, {160, 101, 101}, SetB(S25, PCML15),
         kSetBEmpty},
        {"card 2, Yarlock", DAUGHTER_HSMC_DEFAULT, MAINBOARD_YARLOCK, 0, S25, {160, 101, 101},
         {{1, "GXB_TX_P[7]", O, PCML15}, {30, "GXB_RX_P[0]", I, PCML15}, {39, "CLK_OUT0", O, S25},
          {40, "CLK_IN0", I, S25}, {47, "TX_P[0]", B, S25}, {95, "CLKOUT_P[1]", O, S25},
          {96, "CLKIN_P[1]", I, S25}, {97, "CLKOUT_N[1]", O, S25}, {98, "CLKIN_N[1]", I, S25},
          {155, "CLKOUT_P[2]", O, S25}, {158, "CLKIN_N[2]", I, S25}, {160, "PRSNT_N", I, S25}},
         kSetBEmpty},
        {"card 2, Zephane", DAUGHTER_HSMC_DEFAULT, MAINBOARD_ZEPHANE, 0, S25, {160, 101, 101},
         {{1, "GXB_TX_P[7]", O, PCML15}, {39, "CLKOUT0", O, S25}, {40, "CLKIN0", I, S25},
          {95, "CLKOUT_P[1]", O, S25}, {157, "CLKOUT_N[2]", O, S25}, {160, "PRSNT_N", I, S25}},
         kSetBEmpty},
        {"card 62, set A", DAUGHTER_HSMC_DEFAULT_3V3, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S33, PCML15),
         kSetAEmpty},
        {"card 62, Yarlock", DAUGHTER_HSMC_DEFAULT_3V3, MAINBOARD_YARLOCK, 0, S25, {160, 101, 101},
         {{1, "GXB_TX_P[7]", O, PCML15}, {33, "SDA", B, S33}, {39, "CLK_OUT0", O, S33},
          {95, "CLKOUT_P[1]", O, S33}, {160, "PRSNT_N", I, S33}},
         kSetBEmpty},
        {"card 63", DAUGHTER_HSMC_DEFAULT_1V8, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S18, PCML15), kSetAEmpty},
        {"card 63, Nellox_X1", DAUGHTER_HSMC_DEFAULT_1V8, MAINBOARD_NELLOX_X1, 0, S25, {160, 84, 84},
         NelloxX1(S18, false), {}},
        {"card 64", DAUGHTER_HSMC_DEFAULT_1V5, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S15, PCML15), kSetAEmpty},
        {"card 70", DAUGHTER_HSMC_DEFAULT_3V0, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S30, PCML15), kSetAEmpty},
        {"card 70, Lumbrid", DAUGHTER_HSMC_DEFAULT_3V0, MAINBOARD_LUMBRID, 0, S25, {160, 117, 117},
         SetAUpper(S30, PCML15), {}},

        // With transceiver: the board's upper-case flag is never passed.
        {"card 3, set A", DAUGHTER_HSMC_DEFAULT_XCVR, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S25, PCML15),
         kSetAEmpty},
        {"card 3, Lumbrid", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_LUMBRID, 0, S25, {160, 117, 117},
         SetA(S25, PCML15), kSetAEmpty},
        {"card 3, Wendrip", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_WENDRIP, 0, S25, {160, 117, 117},
         Patch(SetA(S25, PCML15), {{33, "I2C_SDAT", B, S25}, {34, "I2C_SCLK", O, S25}}), kSetAEmpty},
        {"card 3, Orrimet port B", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_ORRIMET, 1, S25, {160, 117, 117},
         Orrimet(S25, true), kSetAEmpty},
        {"card 3, Nellox_X1", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_NELLOX_X1, 0, S25, {160, 100, 100},
         NelloxX1(S25, true), {3, 4, 31, 32, 159, 160}},
        {"card 3, Strelk", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_STRELK, 0, S25, {160, 101, 101}, SetB(S25, PCML14),
         kSetBEmpty},
        {"card 3, Vessamor", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_VESSAMOR, 0, S25, {160, 101, 101},
         SetB(S25, PCML15), kSetBEmpty},
        {"card 3, Yarlock", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_YARLOCK, 0, S25, {160, 101, 101},
         Bracketed(S25, true), kSetBEmpty},
        {"card 3, Zephane", DAUGHTER_HSMC_DEFAULT_XCVR, MAINBOARD_ZEPHANE, 0, S25, {160, 101, 101},
         Bracketed(S25, false), kSetBEmpty},
        {"card 65, Yarlock", DAUGHTER_HSMC_DEFAULT_3V3_XCVR, MAINBOARD_YARLOCK, 0, S25, {160, 101, 101},
         Bracketed(S33, true), kSetBEmpty},
        {"card 65", DAUGHTER_HSMC_DEFAULT_3V3_XCVR, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S33, PCML15), {}},
        {"card 66", DAUGHTER_HSMC_DEFAULT_3V0_XCVR, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S30, PCML15), {}},
        {"card 66, Nellox_X1", DAUGHTER_HSMC_DEFAULT_3V0_XCVR, MAINBOARD_NELLOX_X1, 0, S25, {160, 100, 100},
         NelloxX1(S30, true), {}},
        {"card 67", DAUGHTER_HSMC_DEFAULT_1V8_XCVR, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S18, PCML15), {}},
        {"card 68", DAUGHTER_HSMC_DEFAULT_1V5_XCVR, kAnyBoard, 0, S25, {160, 117, 117}, SetA(S15, PCML15), {}},

        // LVDS default card: fixed names, or the numbered naming on Nellox_X1 and Strelk.
        {"card 4", DAUGHTER_HSMC_LVDS_DEFAULT, kAnyBoard, 0, S25, {160, 62, 62},
         {{1, "TX_p[7]", O, PCML15}, {2, "RX_p[7]", I, PCML15}, {30, "RX_p[0]", I, PCML15},
          {33, "SDA", B, S25}, {34, "SCL", O, S25}, {39, "CLKOUT0", O, S25}, {40, "CLKIN0", I, S25},
          {41, "D[0]", B, S25}, {44, "D[3]", B, S25}, {47, "TX_D_p[0]", O, LVDS}, {48, "RX_D_p[0]", I, LVDS},
          {95, "CLKOUT_p1", O, LVDS}, {96, "CLKIN_p1", I, LVDS}, {101, "TX_D_p[8]", O, LVDS},
          {149, "TX_D_p[16]", O, LVDS}, {150, "RX_D_p[16]", I, LVDS}, {155, "CLKOUT_p2", O, LVDS},
          {156, "CLKIN_p2", I, LVDS}},
         {3, 4, 31, 32, 35, 38, 45, 46, 49, 50, 51, 52, 97, 98, 99, 100, 103, 104, 151, 154, 157, 158, 159, 160}},
        {"card 4, Nellox_X1", DAUGHTER_HSMC_LVDS_DEFAULT, MAINBOARD_NELLOX_X1, 0, S25, {160, 100, 100},
         NelloxX1(S25, true), {3, 4, 160}},
        {"card 4, Strelk", DAUGHTER_HSMC_LVDS_DEFAULT, MAINBOARD_STRELK, 0, S25, {160, 100, 100},
         Patch(NelloxX1(S25, true), {{96, "CLKIN_p1", I, S25}, {156, "CLKIN_p2", I, S25}}), {3, 4, 160}},

        // LVDS crossover card.
        {"card 47", DAUGHTER_HSMC_LVDS_CROSSOVER, kAnyBoard, 0, S25, {160, 84, 84},
         {{33, "SDA", B, S25}, {34, "SCL", B, S25}, {39, "CLKIN0", I, S25}, {40, "CLKOUT0", O, S25},
          {41, "DATA_RX[0]", I, S25}, {42, "DATA_TX[0]", O, S25}, {44, "DATA_TX[1]", O, S25},
          {47, "LVDS_RX_p0", I, LVDS}, {48, "LVDS_TX_p0", O, LVDS}, {49, "LVDS_RX_n0", I, LVDS},
          {50, "LVDS_TX_n0", O, LVDS}, {92, "LVDS_TX_n7", O, LVDS}, {95, "CLK_IN_p1", I, LVDS},
          {96, "CLK_OUT_p1", O, LVDS}, {98, "CLK_OUT_n1", O, LVDS}, {101, "LVDS_RX_p8", I, LVDS},
          {149, "LVDS_RX_p16", I, LVDS}, {152, "LVDS_TX_n16", O, LVDS}, {155, "CLK_IN_p2", I, LVDS},
          {158, "CLK_OUT_n2", O, LVDS}},
         {1, 16, 32, 35, 38, 45, 46, 51, 52, 93, 94, 99, 100, 153, 154, 159, 160}},
        {"card 47, Nellox_X1", DAUGHTER_HSMC_LVDS_CROSSOVER, MAINBOARD_NELLOX_X1, 0, S25, {160, 84, 84},
         {{33, "SDA", B, S18}, {34, "SCL", B, S18}, {39, "CLKIN0", I, S25}, {47, "LVDS_RX_p0", I, LVDS}},
         {}},

        // DVI.
        {"card 6", DAUGHTER_DVI, kAnyBoard, 0, S25, {160, 77, 77},
         {{33, "DVI_HSMC_SDA", B, S25}, {34, "DVI_HSMC_SCL", O, S25}, {41, "DVI_RX_D[0]", I, S25},
          {42, "DVI_RX_D[14]", I, S25}, {61, "DVI_RX_D[7]", I, S25}, {62, "DVI_RX_D[8]", I, S25},
          {65, "DVI_RX_CTL[1]", I, S25}, {83, "DVI_RX_DDCSDA", B, S25}, {84, "DVI_RX_D[17]", I, S25},
          {85, "DVI_RX_DDCSCL", B, S25}, {89, "DVI_EDID_WP", O, S25}, {90, "DVI_RX_SCDT", I, S25},
          {92, "DVI_TX_D[17]", O, S25}, {95, "DVI_TX_D[16]", O, S25}, {96, "DVI_RX_CLK", I, S25},
          {101, "DVI_TX_D[12]", O, S25}, {146, "DVI_TX_ISEL", O, S25}, {149, "DVI_TX_DE", O, S25},
          {150, "DVI_TX_SDA", B, S25}, {151, "DVI_TX_DDCSDA", B, S25}, {152, "DVI_TX_SCL", O, S25},
          {155, "DVI_TX_CLK", O, S25}, {157, "DVI_TX_DDCSCL", B, S25}},
         {1, 32, 35, 40, 45, 46, 87, 88, 91, 93, 94, 97, 100, 153, 154, 156, 158, 159, 160}},
        {"card 6, Nellox_X1", DAUGHTER_DVI, MAINBOARD_NELLOX_X1, 0, S25, {160, 77, 77},
         {{33, "DVI_HSMC_SDA", B, S18}, {34, "DVI_HSMC_SCL", O, S18}, {41, "DVI_RX_D[0]", I, S25}},
         {}},

        // HDMI transmitter and receiver.
        {"card 31", DAUGHTER_HDMI_TX, kAnyBoard, 0, S25, {160, 64, 64},
         {{33, "HDMI_TX_SDA", B, S25}, {34, "HDMI_TX_SCL", O, S25}, {42, "TX_PCSCL", O, S25},
          {44, "TX_PCSDA", B, S25}, {48, "TX_CEC", B, S25}, {50, "TX_RST_N", O, S25}, {53, "TX_RD[11]", O, S25},
          {54, "TX_INT_N", I, S25}, {56, "TX_DSR3L", O, S25}, {67, "TX_RD[6]", O, S25}, {90, "TX_PCLK", O, S25},
          {92, "TX_SCK", O, S25}, {101, "TX_GD[11]", O, S25}, {102, "TX_I2S[0]", O, S25},
          {138, "TX_BD[0]", O, S25}, {140, "TX_DE", O, S25}, {145, "TX_SPDIF", O, S25},
          {152, "TX_DSR0R", O, S25}, {155, "TX_MCLK", O, S25}, {157, "TX_DCLK", O, S25}},
         {1, 32, 35, 41, 43, 47, 49, 68, 72, 84, 91, 93, 100, 139, 141, 143, 156, 158, 160}},
        {"card 31, Nellox_X1", DAUGHTER_HDMI_TX, MAINBOARD_NELLOX_X1, 0, S25, {160, 64, 64},
         {{33, "HDMI_TX_SDA", B, S18}, {34, "HDMI_TX_SCL", O, S18}, {42, "TX_PCSCL", O, S25}}, {}},
        {"card 32", DAUGHTER_HDMI_RX, kAnyBoard, 0, S25, {160, 67, 67},
         {{33, "HDMI_RX_SDA", B, S25}, {34, "HDMI_RX_SCL", O, S25}, {55, "RX_RST_N", O, S25},
          {56, "EDID_WP_N", O, S25}, {59, "RX_SCDT", I, S25}, {60, "RX1_CEC", B, S25}, {61, "RX_INT_N", I, S25},
          {62, "RX1_HPD_N", O, S25}, {65, "RX_RD[11]", I, S25}, {68, "RX_DSD", I, S25}, {90, "RX0_HPD_N", O, S25},
          {92, "RX0_CEC", B, S25}, {96, "RX_MCLK", I, S25}, {98, "RX_SCK", I, S25}, {102, "RX_PCSCL", O, S25},
          {104, "RX_PCSDA", B, S25}, {143, "RX0_DDC_SCL", B, S25}, {151, "RX1_DDC_SDA", B, S25},
          {152, "RX_BD[8]", I, S25}, {156, "RX_PCLK", I, S25}},
         {1, 32, 35, 54, 57, 93, 95, 97, 99, 155, 157, 160}},
        {"card 32, Nellox_X1", DAUGHTER_HDMI_RX, MAINBOARD_NELLOX_X1, 0, S25, {160, 67, 67},
         {{33, "HDMI_RX_SDA", B, S18}, {34, "HDMI_RX_SCL", O, S18}, {55, "RX_RST_N", O, S25}}, {}},

        // HSMC-to-PIO adaptor: the caller's standard (3.0-V PCI-X on Orrimet), inputs on Lumbrid.
        {"card 17", DAUGHTER_BRQ_HSMC, kAnyBoard, 0, S33, {160, 72, 72}, BrqPins(S33, B), kBrqEmpty},
        {"card 17, Lumbrid", DAUGHTER_BRQ_HSMC, MAINBOARD_LUMBRID, 0, S33, {160, 72, 72}, BrqPins(S33, I),
         kBrqEmpty},
        {"card 17, Orrimet", DAUGHTER_BRQ_HSMC, MAINBOARD_ORRIMET, 0, S33, {160, 72, 72}, BrqPins(S30, B),
         kBrqEmpty},

        // The adaptor with VX8 cameras: renamed camera pins, the rest of the header switched off.
        {"card 48", DAUGHTER_BRQ_VX8_J2, kAnyBoard, 0, S25, {160, 72, 57},
         {{120, "VX8_SDATA", B, S25}, {122, "VX8_LVAL", I, S25}, {126, "VX8_TRIGGER", O, S25},
          {127, "VX8_SCLK", B, S25}, {134, "VX8_D[0]", I, S25}, {152, "VX8_D[11]", I, S25},
          {157, "VX8_XCLKIN", O, S25}, {158, "VX8_PIXCLK", I, S25}, {107, "GPIO0_35", OFF, S25},
          {119, "GPIO0_30", OFF, S25}, {137, "GPIO0_14", OFF, S25}, {156, "GPIO0_2", OFF, S25},
          {47, "GPIO1_35", B, S25}, {60, "GPIO1_23", B, S25}, {96, "GPIO1_2", B, S25}, {98, "GPIO1_0", B, S25}},
         kBrqEmpty},
        {"card 48, Lumbrid", DAUGHTER_BRQ_VX8_J2, MAINBOARD_LUMBRID, 0, S25, {160, 72, 57},
         {{156, "GPIO0_2", OFF, S25}, {158, "VX8_PIXCLK", I, S25}, {96, "GPIO1_2", I, S25},
          {98, "GPIO1_0", I, S25}},
         {}},
        {"card 48, Orrimet", DAUGHTER_BRQ_VX8_J2, MAINBOARD_ORRIMET, 0, S25, {160, 72, 57},
         {{120, "VX8_SDATA", B, S30}, {107, "GPIO0_35", OFF, S30}}, {}},
        {"card 49", DAUGHTER_BRQ_VX8_J3, kAnyBoard, 0, S25, {160, 72, 57},
         {{60, "VX8_SDATA", B, S25}, {74, "VX8_D[0]", I, S25}, {92, "VX8_D[11]", I, S25},
          {97, "VX8_XCLKIN", O, S25}, {98, "VX8_PIXCLK", I, S25}, {47, "GPIO1_35", OFF, S25},
          {61, "GPIO1_28", OFF, S25}, {96, "GPIO1_2", OFF, S25}, {107, "GPIO0_35", B, S25},
          {120, "GPIO0_23", B, S25}, {156, "GPIO0_2", B, S25}},
         kBrqEmpty},
        {"card 49, Lumbrid", DAUGHTER_BRQ_VX8_J3, MAINBOARD_LUMBRID, 0, S25, {160, 72, 57},
         {{96, "GPIO1_2", OFF, S25}, {98, "VX8_PIXCLK", I, S25}, {156, "GPIO0_2", I, S25},
          {158, "GPIO0_0", I, S25}},
         {}},
        {"card 50", DAUGHTER_BRQ_VX8_BOTH, kAnyBoard, 0, S25, {160, 72, 42},
         {{60, "VX8_1_SDATA", B, S25}, {98, "VX8_1_PIXCLK", I, S25}, {120, "VX8_0_SDATA", B, S25},
          {126, "VX8_0_TRIGGER", O, S25}, {158, "VX8_0_PIXCLK", I, S25}, {47, "GPIO1_35", OFF, S25},
          {95, "GPIO1_18", OFF, S25}, {107, "GPIO0_35", OFF, S25}, {156, "GPIO0_2", OFF, S25}},
         kBrqEmpty},
        {"card 50, Lumbrid", DAUGHTER_BRQ_VX8_BOTH, MAINBOARD_LUMBRID, 0, S25, {160, 72, 42},
         {{96, "GPIO1_2", OFF, S25}, {156, "GPIO0_2", OFF, S25}, {158, "VX8_0_PIXCLK", I, S25}}, {}},

        // Camera Link receiver and ZIB adaptor: the same on every board.
        {"card 33", DAUGHTER_CAMERA_LINK_RX, kAnyBoard, 0, S25, {160, 82, 82},
         {{39, "RX_BASE[0]", I, S25}, {41, "RX_BASE[2]", I, S25}, {42, "RX_BASE[7]", I, S25},
          {44, "RX_BASE[8]", I, S25}, {54, "RX_BASE[12]", I, S25}, {55, "RX_BASE[11]", I, S25},
          {68, "RXCC[4]", O, S25}, {80, "RXCC_EN", O, S25}, {86, "RXSERTFG", I, S25},
          {89, "RX_FULL14_HSMC", I, S25}, {92, "RXSERTC_EN", O, S25}, {96, "RXCLK_BASE", I, S25},
          {98, "RXCLK_FULL", I, S25}, {102, "RX2SERTC_EN", O, S25}, {126, "RX_MEDIUM[0]", I, S25},
          {138, "RX2SERTC", O, S25}, {156, "RXCLK_MEDIUM", I, S25}, {158, "RX_FULL27_HSMC", I, S25}},
         {1, 33, 34, 38, 45, 46, 99, 100, 153, 154, 159, 160}},
        {"card 35", DAUGHTER_ZIB, kAnyBoard, 0, S25, {160, 30, 30},
         {{42, "IMG_IN_FV", I, S25}, {43, "CK_FPGA_MCLK", O, S25}, {48, "IMG_IN_LV", I, S25},
          {73, "DEMO2_I2C_SCL", O, S25}, {79, "DEMO2_I2C_SDA", B, S25}, {96, "CK_IMG_IN_PIXCLK", I, S25},
          {126, "IMG_DIN[0]", I, S25}, {132, "LVDS_DATA_p[0]", I, LVDS}, {138, "LVDS_DATA_p[2]", I, LVDS},
          {150, "LVDS_DATA_p[1]", I, LVDS}, {156, "CK_LVDS_CLK0_p", I, LVDS}},
         {1, 33, 34, 41, 44, 47, 97, 101, 131, 157, 160}},
    };
}

// For every case, the test also checks that the connector type is HSMC and that no pin is flagged
// as I2C.
TEST(HsmcCardsA, ContractNamedAndEmptyPositionsPerCardAndBoard) {
    for (const Case& c : Cases()) {
        // A new card per case, so no table from a previous LoadCard can leak into the next check.
        TDaughterBoard card;
        card.LoadCard(c.Card, c.Board, c.Port, c.Io, nullptr);
        // The label carries card and board ids so a failure in the shared loop points at its case.
        std::string what = std::string(c.What) + " (card " + std::to_string(c.Card) + ", board " +
                           std::to_string(c.Board) + ")";
        card_contract::ExpectContract(card, c.Expected, what);
        card_contract::ExpectNamed(card, c.Pins, what);
        card_contract::ExpectEmpty(card, c.Empty, what);
        EXPECT_EQ(card.Type(), CONNECTOR_HSMC) << what;
        // GetPin is zero-based and may return null for an empty slot. The failure message adds one
        // to match the one-based positions in the case tables.
        for (int k = 0; k < card.PinCount(); ++k)
            if (const TPin* pin = card.GetPin(k)) {
                EXPECT_EQ(pin->IsI2cPin(), 0) << what << " position " << k + 1;
            }
    }
}

// Tables agree only if both have the same slot count and, at each slot, both are empty or both
// hold a pin with equal name, direction, standard and index.
bool SameSlots(const TConnector& a, const TConnector& b) {
    if (a.PinCount() != b.PinCount()) return false;
    for (int k = 0; k < a.PinCount(); ++k) {
        const TPin* p = a.GetPin(k);
        const TPin* q = b.GetPin(k);
        // A slot that is empty in one table and filled in the other fails at once; two empty slots
        // count as equal.
        if (!p || !q) {
            if (p != q) return false;
            continue;
        }
        if (p->Name() != q->Name() || p->Direction() != q->Direction() || p->IoStandard() != q->IoStandard() ||
            p->Index() != q->Index())
            return false;
    }
    return true;
}

// Checks that different builders and card ids produce identical slot tables where the naming rules
// say they should.
TEST(HsmcCardsA, NamingsThatAgree) {
    // The numbered LVDS naming is the default card's on Nellox_X1 with
    // transceiver, whatever the LVDS standard.
    TDaughterBoard lvds, nellox;
    // Mini-LVDS is passed as the LVDS standard, yet the table must still match the default card's.
    // This agrees with the "card 4, Nellox_X1" case, which expects S25 on the numbered rows rather
    // than an LVDS standard.
    D_HSMC_LVDS_DEFAULT(&lvds, true, IOSTD_1V4_PCML, IOSTD_MINI_LVDS, IOSTD_1V8);
    D_HSMC_DEFAULT(&nellox, MAINBOARD_NELLOX_X1, 0, IOSTD_1V4_PCML, IOSTD_1V8, true, false);
    // This compares every slot, not just samples, so any renamed pin, direction or standard in
    // either builder breaks it.
    EXPECT_TRUE(SameSlots(lvds, nellox));

    // Set A: the transceiver flag changes nothing, the lanes are there for card 2 too.
    for (int board : {int(MAINBOARD_HAVRIN), int(MAINBOARD_ORRIMET), int(MAINBOARD_TUSVOR)}) {
        TDaughterBoard card2, card3;
        card2.LoadCard(DAUGHTER_HSMC_DEFAULT, board, 1, IOSTD_2V5, nullptr);
        card3.LoadCard(DAUGHTER_HSMC_DEFAULT_XCVR, board, 1, IOSTD_2V5, nullptr);
        // Card 2 without transceiver must name the lanes exactly as card 3 does, with the same
        // PCML standard.
        EXPECT_TRUE(SameSlots(card2, card3)) << "board " << board;
    }
}

// With neither camera flag set, the builder raises test_support::AssertionError, and the table it
// already filled must stay readable afterwards.
TEST(HsmcCardsA, AdaptorWithoutCameraIsAssertedAndKeepsTheAdaptorTable) {
    TDaughterBoard card;
    EXPECT_THROW(D_HSMC_BRQ_VX8(&card, false, false, IOSTD_2V5, MAINBOARD_HAVRIN), test_support::AssertionError);
    // The adaptor table survives the assertion: all 160 slots are there and 72 are active, unlike
    // the 57 or 42 the camera variants expect.
    EXPECT_EQ(card.PinCount(), 160);
    EXPECT_EQ(card.ActivePinCount(), 72);
    // Index 119 is position 120, which card 48 renames to VX8_SDATA. Finding GPIO0_23 there shows
    // that no camera renaming was applied before the assertion.
    ASSERT_NE(card.GetPin(119), nullptr);
    EXPECT_EQ(card.GetPin(119)->Name(), "GPIO0_23");
}

}  // namespace
