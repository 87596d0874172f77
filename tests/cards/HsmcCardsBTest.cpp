// Pin tables of the HSMC display, converter, network, interface, loopback,
// debug and transceiver cards, loaded through the card loader on the boards
// that change their result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CardContract.h"
#include "model/DaughterBoard.h"

using card_contract::Counts;
using card_contract::Named;

namespace {

constexpr u8 In = PIN_DIR_INPUT;
constexpr u8 Out = PIN_DIR_OUTPUT;
constexpr u8 Io = PIN_DIR_INOUT;
constexpr u8 S25 = IOSTD_2V5;
constexpr u8 LVDS = IOSTD_LVDS;
// Sample entries holding I2C or XCVR get their standard from the case being checked, through
// Resolve; every other standard is compared exactly as written.
constexpr u8 I2C = STD_ARG_I2C;    // the board's management I2C standard
constexpr u8 XCVR = STD_ARG_XCVR;  // the board's transceiver standard

// "1-32, 35-38, 159" -> every position of the ranges.
std::vector<int> Positions(const char* ranges) {
    // Parses a comma-separated list of single numbers and inclusive ranges, e.g. "1-3, 7" yields
    // 1, 2, 3, 7, and an empty string yields an empty vector. The text must hold only digits,
    // hyphens, commas and spaces. A range whose upper end is below its lower end adds nothing.
    std::vector<int> out;
    const char* p = ranges;
    while (*p) {
        char* end = nullptr;
        long a = std::strtol(p, &end, 10);
        long b = a;
        // A hyphen right after the number marks a range: the upper end is read from the character
        // after the hyphen, and end moves past that second number.
        if (*end == '-') b = std::strtol(end + 1, &end, 10);
        for (long i = a; i <= b; ++i) out.push_back(static_cast<int>(i));
        // Resume where strtol stopped, then skip commas and spaces so the next strtol starts on a
        // digit.
        p = end;
        while (*p == ',' || *p == ' ') ++p;
    }
    return out;
}

// What a card's pin-out states, with I2C and XCVR for the argument standards.
struct CardExpectation {
    // Card id passed to LoadCard and matched by FindCard.
    int Id;
    // Slot total and filled-pin count; the test requires the number of empty positions plus Pins
    // to equal Slots.
    Counts Count;
    // Parsed with Positions. For KYV the list holds 32 + 4 + 19 pairs + 2 = 76 positions, and 76 +
    // 84 pins gives the 160 slots.
    const char* Empty;          // the pin-out's empty positions
    // Kept ascending, because the test collects flagged positions in ascending order and compares
    // whole vectors; only KYV lists any.
    std::vector<int> I2cPins;   // positions with IsI2cPin set
    // Entries with a null name sit at positions that also appear in Empty, e.g. RUX's 41 inside
    // "1-59" or SFP's 33 and 34 inside "31-38".
    std::vector<Named> Sample;  // a sample of named positions
};

// Built once, on the first call, as a function-local static, so the pointers that FindCard returns
// stay valid for the rest of the run.
const std::vector<CardExpectation>& Cards() {
    static const std::vector<CardExpectation> cards = {
        {DAUGHTER_KYV, {160, 84, 84},
         "1-32, 35-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, 105-106, 111-112, "
         "117-118, 123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 159-160",
         {33, 34, 41, 42},
         {{33, "HC_I2C_SDAT", Io, I2C}, {34, "HC_I2C_SCLK", Out, I2C}, {39, "HC_AUD_XCK", Out, S25},
          {41, "HC_ID_I2CSCL", Out, S25}, {42, "HC_ID_I2CDAT", Io, S25}, {47, "HC_PS2_DAT", Io, S25},
          {50, "HC_SDA", Io, S25}, {56, "HC_TD_D[0]", In, S25}, {80, "HC_TD_RESET", Out, S25},
          {91, "HC_VGA_DATA[9]", Out, S25}, {98, "HC_TD_27MHZ", In, S25}, {116, "HC_RX_DV", In, S25},
          {143, "HC_ADC_CS_n", Out, S25}, {152, "HC_LCD_DATA[7]", Out, S25}, {156, "HC_ADC_PENIRQ_n", In, S25},
          {158, "HC_TX_CLK", In, S25}}},
        {DAUGHTER_RUX, {160, 48, 48},
         "1-59, 61, 63-65, 69-70, 75-77, 81-83, 87-88, 93-94, 97-106, 109, 111-113, 117-119, 123-124, 126, 128-130, "
         "134-136, 141-142, 147-148, 153-156, 158-160",
         {},
         {{41, nullptr, 0, 0}, {60, "CAMERA_D[0]", In, S25}, {67, "CAMERA_STROBE", In, S25},
          {79, "CAMERA_RESET_N", Out, S25}, {85, "CAMERA_SCLK", Out, S25}, {91, "CAMERA_SDATA", Io, S25},
          {96, "CAMERA_PIXCLK", In, S25}, {107, "LCD_DIM", Out, S25}, {115, "LCD_B[5]", Out, S25},
          {122, "TOUCH_PENIRQ_N", In, S25}, {152, "LCD_G[5]", Out, S25}, {157, "LCD_NCLK", Out, S25}}},
        {DAUGHTER_RUX2, {160, 54, 54},
         "1-40, 42, 44-48, 50-52, 54, 56, 58-59, 61, 63-65, 69-70, 75-77, 81-83, 87-88, 93-94, 97-106, 109, "
         "111-113, 117-119, 123-124, 126, 128-130, 134-136, 141-142, 147-148, 153-156, 158-160",
         {},
         {{41, "GSENSOR_INT1", In, S25}, {43, "GSENSOR_INT2", In, S25}, {49, "GSENSOR_CS_n", In, S25},
          {53, "GSENSOR_ALT_ADDR", In, S25}, {55, "GSENSOR_SDA_SDI_SDIO", In, S25},
          {57, "GSENSOR_SCL_SCLK", In, S25}, {60, "CAMERA_D[0]", In, S25}, {79, "CAMERA_RESET_N", Out, S25},
          {157, "LCD_NCLK", Out, S25}}},
        {DAUGHTER_FYRC, {160, 69, 69},
         "1-40, 42, 44-46, 51-52, 57-58, 63-64, 69-70, 75-76, 79, 81-82, 87-88, 92-94, 97-100, 105-106, 111-112, "
         "117-118, 123-124, 129-130, 135-136, 140-142, 144, 147-148, 153-156, 158-160",
         {},
         {{41, "CAMERA_SCLK", In, S25}, {43, "CAMERA_SDATA", Io, S25}, {55, "CAMERA_TRIGGER", Out, S25},
          {59, "CAMERA_RESET_n", Out, S25}, {61, "GSENSOR_CS_n", Out, S25}, {65, "GSENSOR_INT1", In, S25},
          {73, "GSENSOR_SDA_SDI_SDIO", Io, S25}, {77, "GSENSOR_SCL_SCLK", Out, S25}, {91, "LCD_SHLR", Out, S25},
          {101, "LCD_B[3]", Out, S25}, {119, "LSENSOR_SDA", Io, S25}, {121, "LSENSOR_INT", In, S25},
          {138, "LCD_DIM", Out, S25}, {146, "TOUCH_INT_n", In, S25}, {150, "TOUCH_I2C_SDA", Io, S25},
          {152, "TOUCH_I2C_SCL", Out, S25}, {157, "LCD_DCLK", Out, S25}}},
        {DAUGHTER_WPX, {160, 84, 84},
         "1-32, 35-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, 105-106, 111-112, "
         "117-118, 123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 159-160",
         {},
         {{33, "SDA", Io, I2C}, {34, "SCL", Out, I2C}, {39, "CLKOUT0", Out, S25}, {40, "CLKIN1", In, S25},
          {44, "ADB_D[12]", In, S25}, {80, "ADB_D[0]", In, S25}, {85, "ADA_OE", Out, S25}, {91, "AD_SDIO", Io, S25},
          {95, "FPGA_CLK_A_P", Io, S25}, {98, "XT_IN_N", In, S25}, {101, "DA[13]", Out, S25}, {140, "DB[0]", Out, S25},
          {144, "AIC_DOUT", In, S25}, {152, "J1_152", Io, S25}, {158, "ADB_DCO", In, S25}}},
        {DAUGHTER_QOR_HSMC, {160, 71, 71},
         "1-32, 35-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 92-94, 99-107, 109, 111-112, 117-118, "
         "123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 159-160",
         {},
         {{33, "QOR_SDA", Io, I2C}, {34, "QOR_SCL", Out, I2C}, {47, "DAC_DA[0]", Out, S25}, {86, "DAC_DB[13]", Out, S25},
          {91, "DAC_MODE", Out, S25}, {96, "OSC_SMA_ADC4", In, S25}, {108, "ADC_OEB_A", Out, S25},
          {113, "ADC_DB[13]", In, S25}, {152, "ADC_DA[0]", In, S25}, {155, "ADC_CLK_B", Out, S25},
          {158, "ADC_OTR_A", In, S25}}},
        {DAUGHTER_ETHERNET, {160, 74, 74},
         "1-32, 35-41, 43, 45-46, 51-52, 54, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, 105-106, "
         "111-112, 117-118, 123-124, 129-130, 135-136, 141-145, 147-148, 150, 152-154, 159-160",
         {},
         {{33, "NET_HSMC_SDA", Io, I2C}, {34, "NET_HSMC_SCL", Out, I2C}, {42, "NET1_S_RX_P", In, S25},
          {48, "NET1_S_TX_P", Out, S25}, {61, "NET1_RX_D[3]", In, S25}, {62, "NET1_RX_D[4]", In, S25},
          {67, "NET1_LINK1000", In, S25}, {84, "NET1_RESETN", Out, S25}, {89, "NET1_MDIO", Io, S25},
          {96, "NET0_S_CLKP", In, S25}, {133, "NET0_MDIO", Io, S25}, {146, "NET0_RESETN", Out, S25},
          {157, "NET0_S_TX_N", Out, S25}, {158, "NET1_S_CLKN", In, S25}}},
        {DAUGHTER_KEJ, {160, 83, 83},
         "1-32, 35-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, 105-106, 111-112, "
         "117-118, 123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 158-160",
         {},
         {{33, "KEJ_SDA", Io, I2C}, {34, "KEJ_SCL", Out, I2C}, {39, "KEJ_SD_DAT[1]", Io, S25},
          {40, "KEJ_SD_WPn", In, S25}, {43, "KEJ_SD_CLK", Out, S25}, {48, "HSPROTO_RESET", Out, S25},
          {49, "HSPROTO_IO[40]", Io, S25}, {95, "OSC", Out, S25}, {98, "CLK2", In, S25},
          {101, "MICTOR_D[0]", Io, S25}, {134, "HSPROTO_IO[23]", Io, S25}, {150, "HSPROTO_CARDSEL", Out, S25},
          {155, "HSPROTO_IO[22]", Io, S25}, {156, "MICTOR_CLK", In, S25}, {157, "TR_CLK", Out, S25}}},
        {DAUGHTER_ZEL, {160, 83, 83},
         "1-32, 39-40, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, 105-106, 111-112, "
         "117-118, 123-124, 129-130, 135-136, 141-142, 147-148, 153-155, 157-160",
         {},
         {{33, "ZEL_SDA", Io, I2C}, {34, "ZEL_SCL", Out, I2C}, {35, "HSMC_TCK", Io, S25}, {36, "HSMC_TMS", Out, S25},
          {37, "HSMC_TDO", Io, S25}, {38, "HSMC_TDI", Out, S25}, {41, "GPIO_DATA[34]", Io, S25},
          {42, "GPIO_DATA[33]", Io, S25}, {44, "GPIO_DATA[32]", Io, S25}, {92, "GPIO_DATA[27]", Io, S25},
          {95, "RS232_RI", Out, S25}, {96, "RS232_RTS", In, S25}, {122, "PIO2_DATA[3]", Io, S25},
          {125, "RS485_2_RXD", In, S25}, {144, "POWER_VALID", Out, S25}, {152, "CAN0_R", In, S25},
          {156, "RS232_RXD", In, S25}}},
        {DAUGHTER_HSMC_LOOPBACK, {160, 83, 83},
         "1-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 99-100, 105-106, 111-112, 117-118, "
         "123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 159",
         {},
         {{1, nullptr, 0, 0}, {30, nullptr, 0, 0}, {39, "L_CLK0", Io, S25}, {44, "R_D[1]", Io, S25},
          {47, "L_D_P[0]", Io, S25}, {50, "R_D_N[0]", Io, S25}, {95, "L_CLK_P1", Io, S25},
          {152, "R_D_N[16]", Io, S25}, {158, "R_CLK_N2", Io, S25}, {160, "PSNTn", In, S25}}},
        {DAUGHTER_HSMC_LOOPBACK_XCVR, {160, 99, 99},
         "3-4, 7-8, 11-12, 15-16, 19-20, 23-24, 27-28, 31-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, "
         "87-88, 93-94, 99-100, 105-106, 111-112, 117-118, 123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 159",
         {},
         {{1, "L_P[7]", Out, XCVR}, {2, "R_P[7]", In, XCVR}, {13, "L_P[4]", Out, XCVR}, {29, "L_P[0]", Out, XCVR},
          {30, "R_P[0]", In, XCVR}, {39, "L_CLK0", Io, S25}, {158, "R_CLK_N2", Io, S25}, {160, "PSNTn", In, S25}}},
        {DAUGHTER_HSMC_DEBUG, {160, 81, 81},
         "1-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 93-94, 97-100, 105-106, 111-112, 117-118, "
         "123-124, 129-130, 135-136, 141-142, 147-148, 153-154, 159",
         {},
         {{39, "HSM_CLKCOUT0", Io, S25}, {40, "HSM_CLKIN0", Io, S25}, {41, "HSM_D[0]", Io, S25},
          {44, "HSM_D[3]", Io, S25}, {92, "HSM_D[35]", Io, S25}, {95, "HSM_D[36]", Io, S25},
          {101, "HSM_D_LED[40]", Io, S25}, {158, "HSM_D_LED[79]", Io, S25}, {160, "HSM_PSNTn", In, S25}}},
        {DAUGHTER_SFP, {160, 83, 83},
         "1-12, 15-16, 19-20, 23-24, 27-28, 31-38, 45-46, 51-52, 57-58, 63-64, 69-70, 75-76, 81-82, 87-88, 91-94, "
         "98-100, 105-106, 111-112, 115-118, 123-124, 127-130, 135-136, 141-142, 145-148, 153-154, 158-159",
         {},
         {{13, "XCVR_TX4p", Out, XCVR}, {14, "XCVR_RX4p", In, XCVR}, {17, "SFP_TD_XCVRp[3]", Out, XCVR},
          {30, "SFP_RD_XCVRp[0]", In, XCVR}, {33, nullptr, 0, 0}, {34, nullptr, 0, 0}, {39, "CLK_IN", Out, S25},
          {40, "CLK1", In, S25}, {44, "SEL[3]", Io, S25}, {55, "SFP_LOS[3]", In, S25},
          {56, "SFP_TXFAULT[2]", In, S25}, {89, "SFP_TD_LVDSp[4]", Out, LVDS}, {96, "SFP_CLKp[1]", In, LVDS},
          {144, "SFP_RD_LVDSp[7]", In, LVDS}, {156, "SFP_CLKp[2]", In, LVDS}, {157, "SFP_LOS[7]", In, S25},
          {160, "SFP_PSNTn", In, S25}}},
        {DAUGHTER_SDI, {160, 52, 52},
         "1-24, 33-40, 42, 44-46, 48, 50-52, 54, 56-58, 60, 62-70, 72, 74-76, 78, 80-82, 84, 86-88, 90, 92-95, "
         "97-100, 105-106, 108, 110-112, 114, 116-118, 120, 122-126, 128-130, 132, 134-136, 138, 140-142, 147-148, "
         "153-154, 157, 159",
         {},
         {{25, "SDI_TX_P[2]", Out, XCVR}, {26, "SDI_EQOUT_P[2]", In, XCVR}, {31, "SDI_TX_N[1]", Out, XCVR},
          {32, "SDI_EQOUT_N[1]", In, XCVR}, {41, "SDI_LED_TX_R[1]", Out, S25}, {91, "AES_CLK_PDTSn", Out, S25},
          {96, "AES_CLK", In, S25}, {104, "AES_IN[2]", In, S25}, {144, "ODDEVEN", In, S25},
          {155, "SDI_HSMC_CLK", Out, S25}, {156, "SDI_HSMC_CLK_P", In, LVDS}, {158, "SDI_HSMC_CLK_N", In, LVDS},
          {160, "SDI_PSNTn", Out, S25}}},
        {DAUGHTER_SATA, {160, 85, 85},
         "35-40, 45-46, 51-52, 57-58, 63-64, 66, 68-70, 72, 74-76, 78, 80-82, 87-88, 93-94, 99-100, 102, 104-106, "
         "108, 110, 112, 114-118, 120, 122-124, 126, 128-130, 132, 134-136, 138, 140-155, 157, 159",
         {},
         {{1, "SATA_HSM_TX_P[7]", Out, XCVR}, {2, "SATA_HSM_RX_P[7]", In, XCVR}, {3, "SATA_HSM_TX_N[7]", Out, XCVR},
          {4, "SATA_HSM_RX_N[7]", In, XCVR}, {5, "SATA_HSM_TX_P[6]", Out, XCVR}, {29, "SATA_HSM_TX_P[0]", Out, XCVR},
          {32, "SATA_HSM_RX_N[0]", In, XCVR}, {33, "SATA_HSM_SDA", Io, I2C}, {34, "SATA_HSM_SCL", Out, I2C},
          {41, "SATA_RX_LED_R[7]", Out, S25}, {62, "SATA_USER_DIPSW[0]", In, S25}, {98, "SAS_SIDEBAND[5]", In, S25},
          {139, "SATA_CLK_FS", Out, S25}, {156, "SATA_CLK_P", In, LVDS}, {158, "SATA_CLK_N", In, LVDS},
          {160, "SATA_HSM_PSNTn", In, S25}}},
        {DAUGHTER_YOK, {160, 15, 15},
         "1-16, 19-20, 23-24, 27-28, 31-38, 41-94, 97-154, 157-159",
         {},
         {{17, "TX_P[3]", Out, XCVR}, {18, "RX_P[3]", In, XCVR}, {30, "RX_P[0]", In, XCVR}, {39, "CLKOUT0", Out, S25},
          {40, "CLKIN0", In, S25}, {95, "CLKOUT_P[1]", Out, LVDS}, {96, "CLKIN_P[1]", In, LVDS},
          {155, "CLKOUT_P[2]", Out, LVDS}, {156, "CLKIN_P[2]", In, LVDS}, {160, "SFP_PSNTn", In, S25}}},
    };
    return cards;
}

// Linear search that returns the first entry with the id, or nullptr, which the test treats as a
// fatal failure.
const CardExpectation* FindCard(int id) {
    for (const CardExpectation& c : Cards())
        if (c.Id == id) return &c;
    return nullptr;
}

// One load: the card on a board, the standards the board gives the argument
// pins, and positions that depend on the board.
struct Case {
    int Card;
    // Board passed to LoadCard; it is the only input that makes two cases of one card differ.
    int Board;
    // Written by Resolve over every sample entry that holds XCVR.
    u8 Xcvr;
    // Written by Resolve over every sample entry that holds I2C.
    u8 I2c;
    // Extra positions checked as written, without Resolve, so they carry real standards; it is
    // empty except in the debug-card cases.
    std::vector<Named> BoardNamed;
};

// Builds the load list in order: every card on Elverin, the Nellox_X1 I2C cards, the transceiver
// cards on three boards, SDI on Orrimet, then the debug card on five boards. That gives 16 + 5 + 1
// + 18 + 1 + 2 + 3 = 46 cases.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Every card on a board that takes the common values.
    for (const CardExpectation& c : Cards()) cases.push_back({c.Id, MAINBOARD_ELVERIN, IOSTD_1V5_PCML, IOSTD_2V5, {}});
    // Nellox_X1 gives the management I2C pair "1.8 V" (KEJ excepted) and the
    // transceivers "1.4-V PCML"; Nellox_X2 and Strelk give the transceivers
    // "1.4-V PCML" too; SDI is "1.4-V PCML" everywhere.
    for (int id : {DAUGHTER_KYV, DAUGHTER_WPX, DAUGHTER_QOR_HSMC, DAUGHTER_ETHERNET, DAUGHTER_ZEL})
        cases.push_back({id, MAINBOARD_NELLOX_X1, IOSTD_1V4_PCML, IOSTD_1V8, {}});
    // KEJ on Nellox_X1 keeps 2.5 V on its I2C pair, unlike the five cards pushed just above.
    cases.push_back({DAUGHTER_KEJ, MAINBOARD_NELLOX_X1, IOSTD_1V4_PCML, IOSTD_2V5, {}});
    // Nellox_X1 comes up again here but with other cards, so no card and board pair is added
    // twice.
    for (int board : {MAINBOARD_NELLOX_X2, MAINBOARD_NELLOX_X1, MAINBOARD_STRELK}) {
        // Only Nellox_X1 gives these cards 1.8 V for I2C; the other two boards give 2.5 V.
        u8 i2c = board == MAINBOARD_NELLOX_X1 ? IOSTD_1V8 : IOSTD_2V5;
        for (int id : {DAUGHTER_SFP, DAUGHTER_SATA, DAUGHTER_YOK, DAUGHTER_HSMC_LOOPBACK_XCVR, DAUGHTER_SDI,
                       DAUGHTER_HSMC_LOOPBACK})
            cases.push_back({id, board, IOSTD_1V4_PCML, i2c, {}});
    }
    // SDI is the only card also checked on Orrimet.
    cases.push_back({DAUGHTER_SDI, MAINBOARD_ORRIMET, IOSTD_1V4_PCML, IOSTD_2V5, {}});
    // SDI ignores the board's transceiver standard: 1.4-V PCML on Elverin too.
    for (Case& c : cases)
        if (c.Card == DAUGHTER_SDI) c.Xcvr = IOSTD_1V4_PCML;
    // The debug card's position 96 on the two boards that take it as an input.
    for (int board : {MAINBOARD_NELLOX_X1, MAINBOARD_ORRIMET})
        cases.push_back({DAUGHTER_HSMC_DEBUG, board, IOSTD_1V4_PCML, IOSTD_2V5, {{96, "HSM_D_IN[37]", In, S25}}});
    // These three boards give position 96 as a bidirectional data pin. The debug sample has no
    // XCVR entries, so the differing transceiver value in these cases is never read.
    for (int board : {MAINBOARD_NELLOX_X2, MAINBOARD_STRELK, MAINBOARD_KORVANE})
        cases.push_back({DAUGHTER_HSMC_DEBUG, board, IOSTD_1V5_PCML, IOSTD_2V5, {{96, "HSM_D[37]", Io, S25}}});
    return cases;
}

// Returns a copy with the I2C and XCVR entries rewritten to the case's values. The shared table in
// Cards() stays untouched, so each later case of the same card starts from the same entries.
std::vector<Named> Resolve(const std::vector<Named>& named, const Case& c) {
    std::vector<Named> out = named;
    for (Named& n : out) {
        if (n.Standard == I2C) n.Standard = c.I2c;
        if (n.Standard == XCVR) n.Standard = c.Xcvr;
    }
    return out;
}

}  // namespace

// Loads each case's card on its board and checks the counts, the exact set of empty positions, the
// sample and board positions, a direction on every filled pin, and the exact positions of the I2C
// flags.
TEST(HsmcCardsB, EveryCardOnEveryBoardThatChangesIt) {
    for (const Case& c : Cases()) {
        const CardExpectation* expected = FindCard(c.Card);
        // ASSERT ends the whole test here, since continuing would dereference a null expectation.
        ASSERT_NE(expected, nullptr);
        std::string what = "card " + std::to_string(c.Card) + " on board " + std::to_string(c.Board);
        // Every failure inside this iteration is labelled with the card and board ids.
        SCOPED_TRACE(what);

        TDaughterBoard card;
        // A fresh TDaughterBoard per case, so nothing carries over from the previous load.
        card.LoadCard(c.Card, c.Board, 0, IOSTD_3V3_LVTTL, nullptr);
        card_contract::ExpectContract(card, expected->Count, what);
        // A card of the wrong size skips the position checks, which follow the expected layout and
        // would otherwise pile up failures.
        if (card.PinCount() != expected->Count.Slots) continue;

        // The empty positions are exactly the pin-out's list.
        std::vector<int> empty = Positions(expected->Empty);
        // Checks the table's own arithmetic before comparing it with the loaded card.
        EXPECT_EQ(static_cast<int>(empty.size()) + expected->Count.Pins, expected->Count.Slots);
        card_contract::ExpectEmpty(card, empty, what);

        // Sample standards are compared after Resolve has put in this case's I2C and transceiver
        // values.
        card_contract::ExpectNamed(card, Resolve(expected->Sample, c), what);
        card_contract::ExpectNamed(card, c.BoardNamed, what);

        std::vector<int> i2cPins;
        // k counts from 0 while every table position counts from 1, hence k + 1 in the messages
        // and in i2cPins.
        for (int k = 0; k < card.PinCount(); ++k) {
            const TPin* pin = card.GetPin(k);
            // A null pin is an empty slot, already checked against Empty above.
            if (!pin) continue;
            EXPECT_NE(pin->Direction(), PIN_DIR_NONE) << "position " << k + 1;
            if (pin->IsI2cPin()) i2cPins.push_back(k + 1);
        }
        // Whole-vector equality: both sides are ascending, so any extra, missing or misplaced flag
        // fails. Cards other than KYV must flag nothing, including WPX and QOR, whose SDA and SCL
        // still use the I2C standard.
        EXPECT_EQ(i2cPins, expected->I2cPins);
    }
}

// The variants of one card differ only where their pin-outs say.
TEST(HsmcCardsB, VariantsDifferOnlyWhereStated) {
    // Two loads to compare, and the positions expected to differ given as a Positions string.
    struct Pair {
        int A, B, BoardA, BoardB;
        const char* Differ;
    };
    // RUX2 fills six positions that RUX leaves empty (48 to 54 pins). The transceiver loopback
    // fills the 16 listed positions, 83 + 16 = 99. The debug card differs between Elverin and
    // Orrimet only at 96.
    const Pair pairs[] = {
        {DAUGHTER_RUX, DAUGHTER_RUX2, MAINBOARD_ELVERIN, MAINBOARD_ELVERIN, "41, 43, 49, 53, 55, 57"},
        {DAUGHTER_HSMC_LOOPBACK, DAUGHTER_HSMC_LOOPBACK_XCVR, MAINBOARD_ELVERIN, MAINBOARD_ELVERIN,
         "1-2, 5-6, 9-10, 13-14, 17-18, 21-22, 25-26, 29-30"},
        {DAUGHTER_HSMC_DEBUG, DAUGHTER_HSMC_DEBUG, MAINBOARD_ELVERIN, MAINBOARD_ORRIMET, "96"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE("cards " + std::to_string(p.A) + " and " + std::to_string(p.B));
        TDaughterBoard a, b;
        // Both loads pass the same remaining arguments, so any difference comes from card or board
        // alone.
        a.LoadCard(p.A, p.BoardA, 0, IOSTD_2V5, nullptr);
        b.LoadCard(p.B, p.BoardB, 0, IOSTD_2V5, nullptr);
        // ASSERT leaves the test outright, skipping the later pairs, because the loop below reads
        // 160 positions from each card.
        ASSERT_EQ(a.PinCount(), 160);
        ASSERT_EQ(b.PinCount(), 160);
        std::vector<int> differ;
        for (int k = 0; k < 160; ++k) {
            const TPin* x = a.GetPin(k);
            const TPin* y = b.GetPin(k);
            // Same means both empty, or both filled with equal name, direction and standard; a pin
            // facing an empty slot counts as a difference.
            bool same = (!x && !y) || (x && y && x->Name() == y->Name() && x->Direction() == y->Direction() &&
                                       x->IoStandard() == y->IoStandard());
            if (!same) differ.push_back(k + 1);
        }
        // Both vectors hold 1-based positions in ascending order.
        EXPECT_EQ(differ, Positions(p.Differ));
    }
}

// The tables take their argument standards unchanged, also where the loader
// always passes one value.
TEST(HsmcCardsB, TablesTakeTheirArgumentsUnchanged) {
    TDaughterBoard kej;
    // Index 32 and index 33 are positions 33 and 34, the management pair, which must carry the
    // argument; index 38, position 39, must stay at 2.5 V.
    D_HSMC_KEJ(&kej, IOSTD_1V8);
    ASSERT_EQ(kej.PinCount(), 160);
    EXPECT_EQ(kej.GetPin(32)->IoStandard(), IOSTD_1V8);
    EXPECT_EQ(kej.GetPin(33)->IoStandard(), IOSTD_1V8);
    EXPECT_EQ(kej.GetPin(38)->IoStandard(), IOSTD_2V5);

    TDaughterBoard sdi;
    // Index 24 is position 25, SDI's first transceiver pin. Here it takes the argument rather than
    // the 1.4-V PCML that every loaded case expects.
    D_HSMC_SDI(&sdi, IOSTD_1V5_PCML);
    ASSERT_EQ(sdi.PinCount(), 160);
    EXPECT_EQ(sdi.GetPin(24)->IoStandard(), IOSTD_1V5_PCML);

    TDaughterBoard sata;
    // Position 1 must show the first standard argument and position 33 the second, so the
    // transceiver standard comes first and the I2C standard second.
    D_HSMC_SATA(&sata, IOSTD_HSSI_DIFF, IOSTD_1V2);
    ASSERT_EQ(sata.PinCount(), 160);
    EXPECT_EQ(sata.GetPin(0)->IoStandard(), IOSTD_HSSI_DIFF);
    EXPECT_EQ(sata.GetPin(32)->IoStandard(), IOSTD_1V2);
}
