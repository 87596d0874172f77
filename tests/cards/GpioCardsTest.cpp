// GPIO header cards, loaded the way a board form loads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "cards/CardContract.h"

using card_contract::Counts;
using card_contract::Named;

namespace {

// Direction shorthands for the sample tables below.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The standard the boards' callers pass for a header in these tests; distinct
// from every fixed standard of the GPIO cards.
constexpr u8 kCallerStd = IOSTD_3V3_LVCMOS;

// Expands inclusive [first, second] pairs into single positions, so {28, 40} adds 13 positions; a
// pair with first above second adds nothing.
std::vector<int> Positions(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> out;
    for (const auto& r : ranges)
        for (int p = r.first; p <= r.second; ++p) out.push_back(p);
    return out;
}

// Named positions per pin-out. Every GPIO card gives all its pins one
// standard, so the samples leave it out and the case supplies it.
const std::vector<Named> kNumbered = {
    {1, "GPIO[0]", IO, 0},   {10, "GPIO[9]", IO, 0},  {13, "GPIO[10]", IO, 0}, {19, "GPIO[16]", IO, 0},
    {28, "GPIO[25]", IO, 0}, {31, "GPIO[26]", IO, 0}, {40, "GPIO[35]", IO, 0},
};
// The named set's only non-inout pins are the clock inputs at positions 1 and 3 and the clock
// outputs at 19 and 21.
const std::vector<Named> kNamedSet = {
    {1, "GPIO_CLKIN[0]", IN, 0},   {2, "GPIO_D[0]", IO, 0},       {3, "GPIO_CLKIN[1]", IN, 0},
    {4, "GPIO_D[1]", IO, 0},       {10, "GPIO_D[7]", IO, 0},      {13, "GPIO_D[8]", IO, 0},
    {18, "GPIO_D[13]", IO, 0},     {19, "GPIO_CLKOUT[0]", OUT, 0}, {20, "GPIO_D[14]", IO, 0},
    {21, "GPIO_CLKOUT[1]", OUT, 0}, {22, "GPIO_D[15]", IO, 0},     {28, "GPIO_D[21]", IO, 0},
    {31, "GPIO_D[22]", IO, 0},     {40, "GPIO_D[31]", IO, 0},
};
// Names with no base, such as "_IN[0]" and "[0]", are kept exactly as the card table gives them.
const std::vector<Named> kRovany = {
    {1, "_IN[0]", IN, 0}, {2, "[0]", IO, 0},   {3, "_IN[1]", IN, 0}, {4, "[1]", IO, 0},   {10, "[7]", IO, 0},
    {13, "[8]", IO, 0},   {28, "[23]", IO, 0}, {31, "[24]", IO, 0},  {40, "[33]", IO, 0},
};
const std::vector<Named> kCustom0 = {
    {1, "GPIO_0[0]", IO, 0}, {10, "GPIO_0[9]", IO, 0}, {13, "GPIO_0[10]", IO, 0}, {40, "GPIO_0[35]", IO, 0},
};
const std::vector<Named> kCustom1 = {
    {1, "GPIO_1[0]", IO, 0}, {10, "GPIO_1[9]", IO, 0}, {13, "GPIO_1[10]", IO, 0}, {40, "GPIO_1[35]", IO, 0},
};
const std::vector<Named> kQor = {
    {1, "ADC_OTR_A", IN, 0},    {2, "ADC_DB[0]", IN, 0},     {3, "ADC_OTR_B", IN, 0},    {10, "ADC_DB[8]", IN, 0},
    {13, "ADC_DB[7]", IN, 0},   {18, "ADC_DB[13]", IN, 0},   {19, "ADC_CLK_A", OUT, 0},  {20, "ADC_DA[0]", IN, 0},
    {21, "ADC_CLK_B", OUT, 0},  {25, "ADC_DA[3]", IN, 0},    {31, "ADC_DA[7]", IN, 0},   {36, "ADC_DA[13]", IN, 0},
    {37, "POWER_ON", OUT, 0},   {38, "ADC_OEB_B", OUT, 0},   {40, "ADC_OEB_A", OUT, 0},  {41, "SMA_DAC4", IN, 0},
    {42, "DAC_DA[13]", OUT, 0}, {43, "OSC_SMA_ADC4", IN, 0}, {50, "DAC_DA[5]", OUT, 0},  {53, "DAC_DA[6]", OUT, 0},
    {59, "DAC_CLK_A", OUT, 0},  {60, "DAC_WRT_A", OUT, 0},   {62, "DAC_DB[13]", OUT, 0}, {64, "DAC_DB[12]", OUT, 0},
    {68, "DAC_DB[8]", OUT, 0},  {71, "DAC_DB[5]", OUT, 0},   {79, "DAC_WRT_B", OUT, 0},  {80, "DAC_MODE", OUT, 0},
};
const std::vector<Named> kVx8 = {
    {1, "VX8_PIXCLK", IN, 0},   {2, "VX8_D[11]", IN, 0},   {4, "VX8_D[10]", IN, 0},     {10, "VX8_D[4]", IN, 0},
    {13, "VX8_D[3]", IN, 0},    {16, "VX8_D[0]", IN, 0},   {19, "VX8_XCLKIN", OUT, 0},  {20, "VX8_RESET_N", OUT, 0},
    {22, "VX8_TRIGGER", OUT, 0}, {23, "VX8_STROBE", IN, 0}, {25, "VX8_FVAL", IN, 0},     {26, "VX8_SDATA", IO, 0},
    {27, "VX8_SCLK", OUT, 0},
};
const std::vector<Named> kPuj = {
    {1, "PUJ_ADC_PENIRQ_n", IN, 0}, {3, "PUJ_ADC_BUSY", IN, 0}, {4, "PUJ_ADC_DIN", OUT, 0}, {6, "PUJ_B[3]", OUT, 0},
    {9, "PUJ_B[0]", OUT, 0},        {10, "PUJ_NCLK", OUT, 0},   {13, "PUJ_DEN", OUT, 0},    {16, "PUJ_B[4]", OUT, 0},
    {19, "PUJ_B[7]", OUT, 0},       {20, "PUJ_G[0]", OUT, 0},   {27, "PUJ_G[7]", OUT, 0},   {28, "PUJ_R[0]", OUT, 0},
    {31, "PUJ_R[1]", OUT, 0},       {37, "PUJ_R[7]", OUT, 0},   {38, "PUJ_GREST", OUT, 0},  {39, "PUJ_SCEN", OUT, 0},
    {40, "PUJ_SDA", IO, 0},
};
const std::vector<Named> kObn = {
    {1, "USB_FIFO_D[0]", IO, 0},      {9, "USB_FIFO_D[4]", IO, 0},      {13, "USB_FIFO_D[5]", IO, 0},
    {17, "USB_FIFO_D[7]", IO, 0},     {19, "USB_FIFO_RXF_n", IN, 0},    {21, "USB_FIFO_TXE_n", IN, 0},
    {23, "USB_FIFO_RD_n", OUT, 0},    {27, "USB_FIFO_SIWU_n", OUT, 0},  {31, "USB_FIFO_CLKOUT", IN, 0},
    {32, "USB_FIFO_PWRSAV_n", OUT, 0}, {33, "USB_FIFO_OE_n", OUT, 0},   {34, "USB_FIFO_PWREN_n", IN, 0},
    {36, "USB_FIFO_SUSPEND_n", IN, 0}, {38, "USB_FIFO_RESET_n", OUT, 0},
};
const std::vector<Named> kObnNative = {
    {1, "ADBUS[0]", IO, 0},  {2, "BDBUS[2]", IO, 0},   {11, "ADBUS[5]", IO, 0}, {12, "BDBUS[7]", IO, 0},
    {15, "ADBUS[6]", IO, 0}, {16, "BCBUS[0]", IO, 0},  {19, "ACBUS[0]", IO, 0}, {28, "BCBUS[6]", IO, 0},
    {31, "ACBUS[5]", IO, 0}, {33, "ACBUS[6]", IO, 0},  {34, "PWREN_n", IN, 0},  {35, "ACBUS[7]", IO, 0},
    {36, "SUSPEND_n", IN, 0}, {37, "BDBUS[0]", IO, 0}, {38, "RESET_n", OUT, 0}, {39, "BDBUS[1]", IO, 0},
};
const std::vector<Named> kGwe = {
    {1, "G_SENSOR_INT1", IN, 0},  {2, "G_SCL_SCLK", OUT, 0}, {3, "G_SENSOR_INT2", IN, 0}, {4, "G_SDA_SDI_SDIO", IO, 0},
    {5, "TOUCH_DCLK", OUT, 0},    {6, "TOUCH_PENIRQ_n", IN, 0}, {8, "TOUCH_BUSY", IN, 0}, {9, "TOUCH_DIN", OUT, 0},
    {10, "TOUCH_CS_n", OUT, 0},   {15, "LCD_R[0]", OUT, 0},  {17, "LCD_R[2]", OUT, 0},    {21, "DIM", OUT, 0},
    {24, "G_ALT_ADDR", OUT, 0},   {26, "G_CS_n", OUT, 0},    {28, "LCD_G[1]", OUT, 0},    {31, "LCD_G[4]", OUT, 0},
    {39, "LCD_DEN", OUT, 0},      {40, "LCD_B[5]", OUT, 0},
};
const std::vector<Named> kWov = {
    {6, "BEEP_OUT", OUT, 0},           {15, "SCL_A_OUT", OUT, 0},  {16, "SDA_A_OUT", IO, 0},
    {17, "INT1_A_OUT", IN, 0},         {20, "G_INT1", IN, 0},      {21, "G_SDA_SDI_SDIO", IO, 0},
    {22, "G_SDO_ALT_ADDRESS", OUT, 0}, {23, "SCL_M_OUT", OUT, 0},  {24, "SDA_M_OUT", IO, 0},
    {25, "DRDY_M_OUT", OUT, 0},        {27, "G_CS_n", OUT, 0},     {28, "L_INT", IN, 0},
    {31, "L_SDA", IO, 0},              {32, "L_SCL", OUT, 0},      {34, "L_ADDR_SEL", OUT, 0},
    {35, "TEMP_OS", IN, 0},            {37, "TEMP_SCL", OUT, 0},   {39, "TEMP_SDA", IO, 0},
};
const std::vector<Named> kFyr = {
    {2, "FYR_DCLK", OUT, 0},  {4, "FYR_R[0]", OUT, 0},  {10, "FYR_R[6]", OUT, 0}, {13, "FYR_R[7]", OUT, 0},
    {14, "FYR_G[0]", OUT, 0}, {18, "FYR_G[4]", OUT, 0}, {21, "FYR_G[5]", OUT, 0}, {22, "FYR_G[6]", OUT, 0},
    {23, "FYR_B[0]", OUT, 0}, {24, "FYR_G[7]", OUT, 0}, {25, "FYR_B[1]", OUT, 0}, {28, "FYR_B[4]", OUT, 0},
    {31, "FYR_B[5]", OUT, 0}, {33, "FYR_B[7]", OUT, 0}, {35, "FYR_HSD", OUT, 0},  {37, "FYR_TOUCH_I2C_SCL", OUT, 0},
    {38, "FYR_TOUCH_I2C_SDA", IO, 0}, {39, "FYR_TOUCH_INT_n", IN, 0},
};
const std::vector<Named> kNovq = {
    {1, "NOVQ_ADC_PENIRQ_N", IN, 0}, {3, "NOVQ_ADC_BUSY", IN, 0}, {4, "NOVQ_ADC_DIN", OUT, 0},
    {5, "NOVQ_ADC_DCLK", OUT, 0},    {6, "NOVQ_D[3]", OUT, 0},    {9, "NOVQ_D[0]", OUT, 0},
    {13, "NOVQ_RD_N", OUT, 0},       {15, "NOVQ_RS", OUT, 0},     {16, "NOVQ_D[4]", OUT, 0},
    {27, "NOVQ_D[15]", OUT, 0},      {28, "NOVQ_CS_N", OUT, 0},   {38, "NOVQ_RESET_N", OUT, 0},
    {39, "NOVQ_ADC_CS_N", OUT, 0},   {40, "NOVQ_LCD_ON", OUT, 0},
};
const std::vector<Named> kArduino = {
    {4, "Arduino_IO[0]", IO, 0}, {10, "Arduino_IO[6]", IO, 0}, {13, "Arduino_IO[7]", IO, 0}, {21, "Arduino_IO[15]", IO, 0},
};

// The four header positions without a pin in the common 36-pin layouts.
const std::vector<int> kDefaultEmpty = {11, 12, 29, 30};

// One pin-out: connector type, counts, samples, empty positions and, for the
// running-count namings, the base of "<base>[n]".
struct Layout {
    // The connector type that LoadCard must report through Type().
    u8 Type;
    // Slots, pins and active pins. In every layout here, pins plus the length of Empty equals the
    // slots; for example, kVx8L has 19 empty positions and 21 pins.
    Counts Count;
    // Samples carry standard 0, which the test overwrites with the case's standard before
    // comparing.
    const std::vector<Named>* Samples;
    std::vector<int> Empty;
    // nullptr means only the samples check the names; otherwise each pin must be "<base>[n]", with
    // n counting pins and not positions.
    const char* RunningBase;
};

const Layout kNumberedL{CONNECTOR_GPIO40, {40, 36, 36}, &kNumbered, kDefaultEmpty, "GPIO"};
const Layout kNamedL{CONNECTOR_GPIO40, {40, 36, 36}, &kNamedSet, kDefaultEmpty, nullptr};
const Layout kRovanyL{CONNECTOR_GPIO40, {40, 36, 36}, &kRovany, kDefaultEmpty, nullptr};
const Layout kCustom0L{CONNECTOR_GPIO40, {40, 36, 36}, &kCustom0, kDefaultEmpty, "GPIO_0"};
const Layout kCustom1L{CONNECTOR_GPIO40, {40, 36, 36}, &kCustom1, kDefaultEmpty, "GPIO_1"};
// The two headers as one 80-position card. Ten empty positions (11, 12, 29, 30, 39, 51, 52, 63,
// 69, 70) leave 70 pins.
const Layout kQorL{CONNECTOR_GPIO80, {80, 70, 70}, &kQor, Positions({{11, 12}, {29, 30}, {39, 39}, {51, 52}, {63, 63}, {69, 70}}),
                   nullptr};
const Layout kVx8L{CONNECTOR_GPIO40, {40, 21, 21}, &kVx8,
                   Positions({{3, 3}, {11, 12}, {17, 18}, {21, 21}, {28, 40}}), nullptr};
const Layout kPujL{CONNECTOR_GPIO40, {40, 36, 36}, &kPuj, kDefaultEmpty, nullptr};
// Listed one by one because the gaps are irregular. These 21 empty positions leave 19 pins.
const Layout kObnL{CONNECTOR_GPIO40, {40, 19, 19}, &kObn,
                   {2, 4, 6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 29, 30, 35, 37, 39, 40}, nullptr};
const Layout kObnNativeL{CONNECTOR_GPIO40, {40, 35, 35}, &kObnNative, {13, 14, 29, 30, 40}, nullptr};
const Layout kGweL{CONNECTOR_GPIO40, {40, 33, 33}, &kGwe, Positions({{11, 14}, {16, 16}, {29, 30}}), nullptr};
const Layout kWovL{CONNECTOR_GPIO40, {40, 21, 21}, &kWov,
                   Positions({{1, 5}, {7, 14}, {29, 30}, {33, 33}, {36, 36}, {38, 38}, {40, 40}}), nullptr};
const Layout kFyrL{CONNECTOR_GPIO40, {40, 30, 30}, &kFyr, {1, 3, 11, 12, 19, 20, 29, 30, 34, 40}, nullptr};
const Layout kNovqL{CONNECTOR_GPIO40, {40, 28, 28}, &kNovq, Positions({{10, 12}, {29, 37}}), nullptr};
const Layout kArduinoL{CONNECTOR_GPIO40, {40, 16, 16}, &kArduino, Positions({{1, 3}, {11, 12}, {22, 40}}), nullptr};

// One load to check: which card, on which board, with which custom name, and what it must produce.
struct GpioCase {
    int Card;
    int Board;
    // nullptr and "" are separate cases for card 1 on Elverin and Rovany; both are expected to
    // give the same layout and standard as no custom name.
    const char* CustomName;  // as the board passes it (nullptr: none)
    const Layout* Pinout;
    // Expected on every pin, whatever kCallerStd is. Because kCallerStd differs from every fixed
    // standard, a case that expects it shows that the caller's value was passed through.
    u8 Standard;  // of every pin
};

// Builds the full table: 18 listed cases, then 4 named-set boards, 8 PCI-X cases, 18 fixed-voltage
// cases and 12 LVTTL cases, for 60 in all.
std::vector<GpioCase> AllCases() {
    const int Elverin = MAINBOARD_ELVERIN, Rovany = MAINBOARD_ROVANY, Orrimet = MAINBOARD_ORRIMET,
              Strelk = MAINBOARD_STRELK;
    // On Rovany, card 1 without a custom name gives the tail names at 3.3-V LVTTL; with "GPIO_0"
    // it gives the custom numbering at the caller's standard.
    std::vector<GpioCase> cases = {
        // Card 1: numbered, named set, Rovany tails, custom names.
        {DAUGHTER_GPIO_DEFAULT, Elverin, nullptr, &kNumberedL, kCallerStd},
        {DAUGHTER_GPIO_DEFAULT, Elverin, "", &kNumberedL, kCallerStd},
        {DAUGHTER_GPIO_DEFAULT, MAINBOARD_LUMBRID, nullptr, &kNumberedL, kCallerStd},
        {DAUGHTER_GPIO_DEFAULT, Rovany, nullptr, &kRovanyL, IOSTD_3V3_LVTTL},
        {DAUGHTER_GPIO_DEFAULT, Rovany, "", &kRovanyL, IOSTD_3V3_LVTTL},
        {DAUGHTER_GPIO_DEFAULT, Rovany, "GPIO_0", &kCustom0L, kCallerStd},
        {DAUGHTER_GPIO_DEFAULT, Elverin, "GPIO_1", &kCustom1L, kCallerStd},
        {DAUGHTER_GPIO_DEFAULT, MAINBOARD_QUENLO, "GPIO_0", &kCustom0L, kCallerStd},
        {DAUGHTER_GPIO_DEFAULT, Orrimet, "GPIO_1", &kCustom1L, IOSTD_3V0_PCIX},
        // Cards whose standard is the caller's: 37 on Orrimet.
        {DAUGHTER_QOR_GPIO, Elverin, nullptr, &kQorL, kCallerStd},
        {DAUGHTER_QOR_GPIO, Orrimet, nullptr, &kQorL, IOSTD_3V0_PCIX},
        {DAUGHTER_VX8, Elverin, nullptr, &kVx8L, kCallerStd},
        {DAUGHTER_PUJ, Elverin, nullptr, &kPujL, kCallerStd},
        {DAUGHTER_PUJ, Orrimet, nullptr, &kPujL, IOSTD_3V0_PCIX},
        {DAUGHTER_FYR, Elverin, nullptr, &kFyrL, kCallerStd},
        {DAUGHTER_FYR, Orrimet, nullptr, &kFyrL, IOSTD_3V0_PCIX},
        {DAUGHTER_FYR2, Elverin, nullptr, &kFyrL, kCallerStd},
        {DAUGHTER_FYR2, MAINBOARD_STRELK, nullptr, &kFyrL, IOSTD_3V0_PCIX},
    };
    // The named set on the four boards without numbering.
    for (int board : {MAINBOARD_QUENLO, MAINBOARD_DRUMAK, MAINBOARD_JOSTEL, MAINBOARD_MORVATH})
        cases.push_back({DAUGHTER_GPIO_DEFAULT, board, nullptr, &kNamedL, kCallerStd});
    // The four boards that force "3.0-V PCI-X" on the caller's standard.
    for (int board : {int(MAINBOARD_NELLOX_X2), int(MAINBOARD_NELLOX_X1), Orrimet, Strelk}) {
        // The int() casts give the braced list a single element type, which a range-for over a
        // deduced initializer list needs next to the int locals Orrimet and Strelk.
        cases.push_back({DAUGHTER_GPIO_DEFAULT, board, nullptr, &kNumberedL, IOSTD_3V0_PCIX});
        cases.push_back({DAUGHTER_VX8, board, nullptr, &kVx8L, IOSTD_3V0_PCIX});
    }
    // The fixed-voltage default cards keep their standard on every board, and
    // take the numbered table on Rovany too.
    const std::pair<int, u8> fixed[] = {
        {DAUGHTER_GPIO_DEFAULT_2V5, IOSTD_2V5}, {DAUGHTER_GPIO_DEFAULT_1V8, IOSTD_1V8}, {DAUGHTER_GPIO_DEFAULT_1V5, IOSTD_1V5}};
    // Each fixed-voltage card adds six cases. The custom "GPIO_0" case still expects the numbered
    // layout with base "GPIO", so these cards ignore a custom name.
    for (const auto& [card, standard] : fixed) {
        for (int board : {Elverin, Orrimet, Strelk, Rovany})
            cases.push_back({card, board, nullptr, &kNumberedL, standard});
        cases.push_back({card, MAINBOARD_MORVATH, nullptr, &kNamedL, standard});
        cases.push_back({card, Elverin, "GPIO_0", &kNumberedL, standard});
    }
    // Cards of "3.3-V LVTTL" whatever the board or the caller.
    const std::pair<int, const Layout*> lvttl[] = {
        {DAUGHTER_OBN, &kObnL}, {DAUGHTER_OBN_NATIVE, &kObnNativeL}, {DAUGHTER_GWE, &kGweL},
        {DAUGHTER_WOV, &kWovL}, {DAUGHTER_NOVQ, &kNovqL},            {DAUGHTER_ARDUINO_DIGITAL, &kArduinoL}};
    // Six cards on two boards each; the expected standard is LVTTL even though the caller passes
    // kCallerStd.
    for (const auto& [card, layout] : lvttl)
        for (int board : {Elverin, Orrimet})
            cases.push_back({card, board, nullptr, layout, IOSTD_3V3_LVTTL});
    return cases;
}

}  // namespace

// Each case is checked in four ways: the shared contract, the connector type, the named samples,
// and the listed empty positions. A final pass checks the standard, the I2C flag and the running
// numbering on every pin.
TEST(GpioCards, EveryCardOnTheBoardsThatChangeIt) {
    for (const GpioCase& c : AllCases()) {
        std::string what = "card " + std::to_string(c.Card) + " on board " + std::to_string(c.Board) +
                           (c.CustomName ? std::string(" named \"") + c.CustomName + "\"" : std::string());
        SCOPED_TRACE(what);
        TDaughterBoard card;
        // Port 0 and kCallerStd are used in every case, so any other standard the case expects
        // must come from the card or the board.
        card.LoadCard(c.Card, c.Board, 0, kCallerStd, c.CustomName);
        const Layout& l = *c.Pinout;

        card_contract::ExpectContract(card, l.Count, what);
        EXPECT_EQ(card.Type(), l.Type);
        // A copy, so that setting the standard leaves the shared sample tables unchanged between
        // cases.
        std::vector<Named> samples = *l.Samples;
        for (Named& n : samples) n.Standard = c.Standard;
        card_contract::ExpectNamed(card, samples, what);
        card_contract::ExpectEmpty(card, l.Empty, what);

        // Counts only filled positions. In kNumberedL, position 13 is the 11th pin (11 and 12 are
        // empty), so it must be "GPIO[10]", and position 40 must be "GPIO[35]".
        int count = 0;
        for (int k = 0; k < card.PinCount(); ++k) {
            const TPin* pin = card.GetPin(k);
            if (!pin) continue;
            EXPECT_EQ(pin->IoStandard(), c.Standard) << "position " << k + 1;
            // No GPIO card in these cases marks a pin as I2C, not even the SDA and SCL pins of the
            // named samples.
            EXPECT_EQ(pin->IsI2cPin(), 0) << "position " << k + 1;
            // The running count never skips a number across empty positions.
            if (l.RunningBase) {
                EXPECT_EQ(pin->Name(), platform::Format("%s[%d]", l.RunningBase, count++)) << "position " << k + 1;
            }
        }
    }
}

// The four default-card loaders are called directly. Their slots must match the numbered card's:
// filled or empty at the same positions.
TEST(GpioCards, DefaultNamingsShareTheirSlots) {
    TDaughterBoard numbered, named, rovany, custom;
    D_GPIO_DEFAULT(&numbered, true, IOSTD_2V5);
    D_GPIO_DEFAULT(&named, false, IOSTD_2V5);
    D_GPIO_DEFAULT_ROVANY(&rovany);
    D_GPIO_DEFAULT_CUSTOM(&custom, "GPIO_1", IOSTD_2V5);
    // Loops over a fixed 40, so each loader must produce at least 40 slots.
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE("position " + std::to_string(k + 1));
        bool used = numbered.GetPin(k) != nullptr;
        EXPECT_EQ(named.GetPin(k) != nullptr, used);
        EXPECT_EQ(rovany.GetPin(k) != nullptr, used);
        EXPECT_EQ(custom.GetPin(k) != nullptr, used);
        // Rovany's directions are not checked here; only its occupancy is.
        if (!used) continue;
        // Only the named set has inputs and outputs (the clocks at 1, 3, 19, 21).
        EXPECT_EQ(numbered.GetPin(k)->Direction(), PIN_DIR_INOUT);
        EXPECT_EQ(custom.GetPin(k)->Direction(), PIN_DIR_INOUT);
        // k is 0-based: indices 0, 2, 18 and 20 are positions 1, 3, 19 and 21, the named set's
        // clock pins, which are left out of the inout check.
        bool clock = k == 0 || k == 2 || k == 18 || k == 20;
        if (!clock) {
            EXPECT_EQ(named.GetPin(k)->Direction(), PIN_DIR_INOUT);
        }
    }
}

// Both loaders are tried with four standards. They must agree in occupancy, names and directions,
// and each must give every pin exactly the standard passed in.
TEST(GpioCards, FyrAndFyr2GiveTheSameSlots) {
    for (u8 standard : {IOSTD_1V5, IOSTD_2V5, IOSTD_3V3_LVTTL, IOSTD_3V0_PCIX}) {
        TDaughterBoard fyr, fyr2;
        D_GPIO_FYR(&fyr, standard);
        D_GPIO_FYR2(&fyr2, standard);
        ASSERT_EQ(fyr.PinCount(), fyr2.PinCount());
        for (int k = 0; k < fyr.PinCount(); ++k) {
            const TPin* a = fyr.GetPin(k);
            const TPin* b = fyr2.GetPin(k);
            // ASSERT stops the loop for this standard on the first mismatch, so the dereferences
            // below only run on matching pairs.
            ASSERT_EQ(a == nullptr, b == nullptr) << "position " << k + 1;
            if (!a) continue;
            EXPECT_EQ(a->Name(), b->Name());
            EXPECT_EQ(a->Direction(), b->Direction());
            EXPECT_EQ(a->IoStandard(), standard);
            EXPECT_EQ(b->IoStandard(), standard);
        }
    }
}

// One TDaughterBoard is reloaded several times. Each LoadCard must replace the earlier card's slot
// count, type and pins, whether the card grows from 40 to 80 slots or shrinks back.
TEST(GpioCards, ACardLoadedAfterAnotherHoldsOnlyItsOwnSlots) {
    TDaughterBoard card;
    card.LoadCard(DAUGHTER_QOR_GPIO, MAINBOARD_ELVERIN, 0, kCallerStd, nullptr);
    card.LoadCard(DAUGHTER_WOV, MAINBOARD_ELVERIN, 0, kCallerStd, nullptr);
    card_contract::ExpectContract(card, {40, 21, 21}, "WOV after QOR");
    EXPECT_EQ(card.Type(), CONNECTOR_GPIO40);
    // Index 5 is position 6, where WOV puts BEEP_OUT; a pin left over from QOR would show a
    // different name.
    EXPECT_EQ(card.GetPin(5)->Name(), "BEEP_OUT");

    card.LoadCard(DAUGHTER_ARDUINO_DIGITAL, MAINBOARD_ROVANY, 0, kCallerStd, nullptr);
    card.LoadCard(DAUGHTER_GPIO_DEFAULT, MAINBOARD_ROVANY, 0, kCallerStd, "GPIO_0");
    card_contract::ExpectContract(card, {40, 36, 36}, "custom default after Arduino");
    // Index 3 is position 4, the fourth pin, so the custom base counts to 3. Rovany's tail names
    // do not apply once a custom name is given.
    EXPECT_EQ(card.GetPin(3)->Name(), "GPIO_0[3]");

    card.LoadCard(DAUGHTER_QOR_GPIO, MAINBOARD_ELVERIN, 0, kCallerStd, nullptr);
    card_contract::ExpectContract(card, {80, 70, 70}, "QOR after the default card");
    // The QOR card restores 80 slots and 70 pins after the 40-slot cards.
    EXPECT_EQ(card.Type(), CONNECTOR_GPIO80);
}

// The custom base is used as a plain string: table notation inside it is not expanded, and it is
// never shortened.
TEST(GpioCards, CustomNameIsTakenAsItIs) {
    // Separators of the table notation in the name change nothing.
    TDaughterBoard odd;
    D_GPIO_DEFAULT_CUSTOM(&odd, "A, B[0..3]", IOSTD_2V5);
    card_contract::ExpectContract(odd, {40, 36, 36}, "odd name");
    // If the base were expanded like a table entry, "B[0..3]" would become separate names; instead
    // it stays whole in front of each running index.
    EXPECT_EQ(odd.GetPin(0)->Name(), "A, B[0..3][0]");
    EXPECT_EQ(odd.GetPin(39)->Name(), "A, B[0..3][35]");

    // A long base is kept whole: names are never cut (the generator refuses
    // names too long for a project).
    std::string longName(300, 'x');
    TDaughterBoard longCard;
    D_GPIO_DEFAULT_CUSTOM(&longCard, longName.c_str(), IOSTD_2V5);
    card_contract::ExpectContract(longCard, {40, 36, 36}, "long name");
    EXPECT_EQ(longCard.GetPin(39)->Name(), longName + "[35]");

    // No name at all still gives the full card.
    TDaughterBoard none;
    // A null base still gives all 40 slots; names are the bare index, such as "[0]" at position 1.
    D_GPIO_DEFAULT_CUSTOM(&none, nullptr, IOSTD_2V5);
    EXPECT_EQ(none.PinCount(), 40);
    EXPECT_EQ(none.GetPin(0)->Name(), "[0]");
}
