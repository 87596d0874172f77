// SO-DIMM memory modules: the DDR2 module (200 positions) and the DDR3 module
// (204 positions, lower-case or upper-case names).
//
// Two marks stand in the Standard column of the rows below and are resolved
// by the module's differential-strobe flag:
//   STROBE   dqs, ck, ck_n: the differential SSTL standard of the module with
//            differential strobes, its single-ended SSTL standard without;
//   STROBE_N dqs_n: present only with differential strobes (differential
//            standard), an empty slot without.
#include <iterator>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "cards/CardTables.h"
#include "platform/Platform.h"

namespace {

using namespace card_rows;


// Marks outside the IO_STANDARD codes and the STD_ARG_* values; LayOutCard
// hands them through unchanged.
constexpr u8 STROBE = 240;
// LayOutModule tests STROBE_N before STROBE, so the two values must differ from each other and
// from every standard a row can carry.
constexpr u8 STROBE_N = 241;

// These are the single-ended standards of the data, mask, address and command rows. Strobe and
// clock rows get them only through STROBE, when the module has no differential strobes.
constexpr u8 SSTL18 = IOSTD_SSTL18_I;
constexpr u8 SSTL15 = IOSTD_SSTL15_I;

// The two pins of the serial-presence-detect bus carry a clock mark of 2 with
// period 1; the timing constraints make clocks only of mark 1.
constexpr u8 SPD_CLOCK_MARK = 2;
// Stored by SetClockPeriod next to SPD_CLOCK_MARK. WriteSdc skips any pin whose mark is not 1, so
// SDA and SCL never get a create_clock line even though they have a period.
constexpr int SPD_CLOCK_PERIOD = 1;

// Each row gives the first and last position, the names laid on those positions in order, the
// direction, a standard or mark, and a last field that is 1 only on the SDA, SCL and SA rows.
// Ranges count name by name: {89, 94, ...} lists six names for six positions, and {30, 32, ...}
// puts dqs[1] at 31 between ck[0] and ck_n[0]. That is why the whole row carries STROBE.
const CardRun kDdr2Runs[] = {
    {4, 7, "dq[4], dq[0], dq[5], dq[1]", Io, SSTL18, 0},
    {10, 10, "dm[0]", Out, SSTL18, 0},
    {11, 11, "dqs_n[0]", Io, STROBE_N, 0},
    {13, 13, "dqs[0]", Io, STROBE, 0},
    {14, 14, "dq[6]", Io, SSTL18, 0},
    {16, 17, "dq[7], dq[2]", Io, SSTL18, 0},
    {19, 20, "dq[3], dq[12]", Io, SSTL18, 0},
    {22, 23, "dq[13], dq[8]", Io, SSTL18, 0},
    {25, 25, "dq[9]", Io, SSTL18, 0},
    {26, 26, "dm[1]", Out, SSTL18, 0},
    {29, 29, "dqs_n[1]", Io, STROBE_N, 0},
    {30, 32, "ck[0], dqs[1], ck_n[0]", Io, STROBE, 0},
    {35, 38, "dq[10], dq[14], dq[11], dq[15]", Io, SSTL18, 0},
    {43, 46, "dq[16], dq[20], dq[17], dq[21]", Io, SSTL18, 0},
    {49, 49, "dqs_n[2]", Io, STROBE_N, 0},
    {51, 51, "dqs[2]", Io, STROBE, 0},
    {52, 52, "dm[2]", Out, SSTL18, 0},
    {55, 58, "dq[18], dq[22], dq[19], dq[23]", Io, SSTL18, 0},
    {61, 64, "dq[24], dq[28], dq[25], dq[29]", Io, SSTL18, 0},
    {67, 67, "dm[3]", Out, SSTL18, 0},
    {68, 68, "dqs_n[3]", Io, STROBE_N, 0},
    {70, 70, "dqs[3]", Io, STROBE, 0},
    {73, 76, "dq[26], dq[30], dq[27], dq[31]", Io, SSTL18, 0},
    {79, 80, "cke[0..1]", Out, SSTL18, 0},
    {84, 86, "a[15], ba[2], a[14]", Out, SSTL18, 0},
    {89, 94, "a[12..11], a[9], a[7..8], a[6]", Out, SSTL18, 0},
    {97, 102, "a[5..0]", Out, SSTL18, 0},
    {105, 110, "a[10], ba[1..0], ras_n, we_n, cs_n[0]", Out, SSTL18, 0},
    {113, 116, "cas_n, odt[0], cs_n[1], a[13]", Out, SSTL18, 0},
    {119, 119, "odt[1]", Out, SSTL18, 0},
    {123, 126, "dq[32], dq[36], dq[33], dq[37]", Io, SSTL18, 0},
    {129, 129, "dqs_n[4]", Io, STROBE_N, 0},
    {130, 130, "dm[4]", Out, SSTL18, 0},
    {131, 131, "dqs[4]", Io, STROBE, 0},
    {134, 137, "dq[38], dq[34], dq[39], dq[35]", Io, SSTL18, 0},
    {140, 143, "dq[44], dq[40], dq[45], dq[41]", Io, SSTL18, 0},
    {146, 146, "dqs_n[5]", Io, STROBE_N, 0},
    {147, 147, "dm[5]", Out, SSTL18, 0},
    {148, 148, "dqs[5]", Io, STROBE, 0},
    {151, 154, "dq[42], dq[46], dq[43], dq[47]", Io, SSTL18, 0},
    {157, 160, "dq[48], dq[52], dq[49], dq[53]", Io, SSTL18, 0},
    {164, 164, "ck[1]", Io, STROBE, 0},
    {166, 166, "ck_n[1]", Io, STROBE, 0},
    {167, 167, "dqs_n[6]", Io, STROBE_N, 0},
    {169, 169, "dqs[6]", Io, STROBE, 0},
    {170, 170, "dm[6]", Out, SSTL18, 0},
    {173, 176, "dq[50], dq[54], dq[51], dq[55]", Io, SSTL18, 0},
    {179, 182, "dq[56], dq[60], dq[57], dq[61]", Io, SSTL18, 0},
    {185, 185, "dm[7]", Out, SSTL18, 0},
    {186, 186, "dqs_n[7]", Io, STROBE_N, 0},
    {188, 188, "dqs[7]", Io, STROBE, 0},
    {189, 189, "dq[58]", Io, SSTL18, 0},
    {191, 192, "dq[59], dq[62]", Io, SSTL18, 0},
    {194, 194, "dq[63]", Io, SSTL18, 0},
    {195, 195, "SDA", Io, STD_ARG_I2C, 1},
    {197, 197, "SCL", Out, STD_ARG_I2C, 1},
    {198, 198, "SA[0]", Out, STD_ARG_SA, 1},
    {200, 200, "SA[1]", Out, STD_ARG_SA, 1},
};

// The four clock pins share one Out row, {101, 104}, marked STROBE, so they follow the strobe flag
// just as the strobes do. EVENT_n is an input with the I2C standard but a last field of 0, unlike
// the other bus and SA rows.
const CardRun kDdr3Runs[] = {
    {4, 7, "dq[4], dq[0], dq[5], dq[1]", Io, SSTL15, 0},
    {10, 10, "dqs_n[0]", Io, STROBE_N, 0},
    {11, 11, "dm[0]", Out, SSTL15, 0},
    {12, 12, "dqs[0]", Io, STROBE, 0},
    {15, 18, "dq[2], dq[6], dq[3], dq[7]", Io, SSTL15, 0},
    {21, 24, "dq[8], dq[12], dq[9], dq[13]", Io, SSTL15, 0},
    {27, 27, "dqs_n[1]", Io, STROBE_N, 0},
    {28, 28, "dm[1]", Out, SSTL15, 0},
    {29, 29, "dqs[1]", Io, STROBE, 0},
    {30, 30, "reset_n", Out, SSTL15, 0},
    {33, 36, "dq[10], dq[14], dq[11], dq[15]", Io, SSTL15, 0},
    {39, 42, "dq[16], dq[20], dq[17], dq[21]", Io, SSTL15, 0},
    {45, 45, "dqs_n[2]", Io, STROBE_N, 0},
    {46, 46, "dm[2]", Out, SSTL15, 0},
    {47, 47, "dqs[2]", Io, STROBE, 0},
    {50, 53, "dq[22], dq[18], dq[23], dq[19]", Io, SSTL15, 0},
    {56, 59, "dq[28], dq[24], dq[29], dq[25]", Io, SSTL15, 0},
    {62, 62, "dqs_n[3]", Io, STROBE_N, 0},
    {63, 63, "dm[3]", Out, SSTL15, 0},
    {64, 64, "dqs[3]", Io, STROBE, 0},
    {67, 70, "dq[26], dq[30], dq[27], dq[31]", Io, SSTL15, 0},
    {73, 74, "cke[0..1]", Out, SSTL15, 0},
    {78, 80, "a[15], ba[2], a[14]", Out, SSTL15, 0},
    {83, 86, "a[12..11], a[9], a[7]", Out, SSTL15, 0},
    {89, 92, "a[8], a[6..4]", Out, SSTL15, 0},
    {95, 98, "a[3..0]", Out, SSTL15, 0},
    {101, 104, "ck[0..1], ck_n[0..1]", Out, STROBE, 0},
    {107, 110, "a[10], ba[1..0], ras_n", Out, SSTL15, 0},
    {113, 116, "we_n, cs_n[0], cas_n, odt[0]", Out, SSTL15, 0},
    {119, 121, "a[13], odt[1], cs_n[1]", Out, SSTL15, 0},
    {129, 132, "dq[32], dq[36], dq[33], dq[37]", Io, SSTL15, 0},
    {135, 135, "dqs_n[4]", Io, STROBE_N, 0},
    {136, 136, "dm[4]", Out, SSTL15, 0},
    {137, 137, "dqs[4]", Io, STROBE, 0},
    {140, 143, "dq[38], dq[34], dq[39], dq[35]", Io, SSTL15, 0},
    {146, 149, "dq[44], dq[40], dq[45], dq[41]", Io, SSTL15, 0},
    {152, 152, "dqs_n[5]", Io, STROBE_N, 0},
    {153, 153, "dm[5]", Out, SSTL15, 0},
    {154, 154, "dqs[5]", Io, STROBE, 0},
    {157, 160, "dq[42], dq[46], dq[43], dq[47]", Io, SSTL15, 0},
    {163, 166, "dq[48], dq[52], dq[49], dq[53]", Io, SSTL15, 0},
    {169, 169, "dqs_n[6]", Io, STROBE_N, 0},
    {170, 170, "dm[6]", Out, SSTL15, 0},
    {171, 171, "dqs[6]", Io, STROBE, 0},
    {174, 177, "dq[54], dq[50], dq[55], dq[51]", Io, SSTL15, 0},
    {180, 183, "dq[60], dq[56], dq[61], dq[57]", Io, SSTL15, 0},
    {186, 186, "dqs_n[7]", Io, STROBE_N, 0},
    {187, 187, "dm[7]", Out, SSTL15, 0},
    {188, 188, "dqs[7]", Io, STROBE, 0},
    {191, 194, "dq[58], dq[62], dq[59], dq[63]", Io, SSTL15, 0},
    {197, 197, "SA[0]", Out, STD_ARG_SA, 1},
    {198, 198, "EVENT_n", In, STD_ARG_I2C, 0},
    {200, 200, "SDA", Io, STD_ARG_I2C, 1},
    {201, 201, "SA[1]", Out, STD_ARG_SA, 1},
    {202, 202, "SCL", Out, STD_ARG_I2C, 1},
};

// Position of reset_n on the DDR3 module; the upper-case table gives it the
// I2C standard.
constexpr int kDdr3ResetPosition = 30;

// Lays out a module's rows with its standards, resolving the strobe marks.
std::vector<CardSlot> LayOutModule(int nPositions, const CardRun* runs, size_t nRuns, bool bDiffStrobe,
                                   u8 nDiffStandard, u8 nSingleStandard, u8 nI2cIoStandard, u8 nSaIoStandard) {
    // CardArgs hands the caller's standards to LayOutCard for the STD_ARG_I2C and STD_ARG_SA rows.
    CardArgs args;
    args.I2c = nI2cIoStandard;
    args.Sa = nSaIoStandard;
    // STROBE and STROBE_N come back unchanged, so every strobe slot is resolved in the loop below.
    std::vector<CardSlot> slots = LayOutCard(nPositions, runs, nRuns, args);
    for (CardSlot& slot : slots) {
        // Only slots that a row filled carry a mark, and unused slots are left as they are.
        if (!slot.Used) continue;
        // The STROBE_N test must come first. Without differential strobes a dqs_n slot is reset to
        // a default CardSlot, which empties that position; if the next branch were tried first,
        // dqs_n would get the single-ended standard instead.
        if (slot.Standard == STROBE_N && !bDiffStrobe) {
            slot = CardSlot();
        } else if (slot.Standard == STROBE || slot.Standard == STROBE_N) {
            // For example, DDR2 with bDiffStrobe false sets dqs[0], ck[0] and ck_n[0] to
            // IOSTD_SSTL18_I and drops all eight dqs_n slots. With bDiffStrobe true, all of them,
            // dqs_n included, take IOSTD_DIFF_1V8_SSTL_I.
            slot.Standard = bDiffStrobe ? nDiffStandard : nSingleStandard;
        }
    }
    return slots;
}

// Appends the module's slots and marks the SPD clock and data pins.
void AppendModule(TDaughterBoard* pDaughter, const std::vector<CardSlot>& slots) {
    // The slots are appended first, so the scan below also sees the new SDA and SCL pins.
    AppendCardSlots(pDaughter, slots);
    // The scan covers every pin on the daughter board, including pins added before this module,
    // and compares names exactly. UpperModuleName leaves SDA and SCL unchanged, so the upper-case
    // layout is matched too.
    for (int k = 0; k < pDaughter->PinCount(); ++k) {
        TPin* pin = pDaughter->GetPin(k);
        if (pin && (pin->Name() == "SDA" || pin->Name() == "SCL")) {
            pin->SetIsClock(SPD_CLOCK_MARK);
            pin->SetClockPeriod(SPD_CLOCK_PERIOD);
        }
    }
}

// Upper-case name of the DDR3 module: every letter upper case except a
// trailing "_n" of the base name (before the bus index): dqs_n[0] -> DQS_n[0],
// reset_n -> RESET_n.
std::string UpperModuleName(const std::string& name) {
    // The name is upper-cased first, so the test below looks for "_N" and turns only that one
    // letter back to lower case.
    std::string upper = platform::UpperCase(name);
    size_t baseEnd = upper.find('[');
    if (baseEnd == std::string::npos) baseEnd = upper.size();
    // Worked examples: "cs_n[1]" becomes "CS_N[1]" with baseEnd 4, and the "_N" before the bracket
    // gives "CS_n[1]". "a[5..0]" has baseEnd 1, which is under 2, so it stays "A[5..0]". "EVENT_n"
    // has no '[', so baseEnd is its length and the result is "EVENT_n".
    if (baseEnd >= 2 && upper.compare(baseEnd - 2, 2, "_N") == 0) upper[baseEnd - 1] = 'n';
    return upper;
}

}  // namespace

// The strobe marks resolve to IOSTD_DIFF_1V8_SSTL_I or IOSTD_SSTL18_I by bDiffStrobe. The two byte
// arguments become the standards of the I2C and SA rows.
void D_DDR2_SODIMM(TDaughterBoard* pDaughter, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard) {
    AppendModule(pDaughter, LayOutModule(DDR2_SODIMM_PIN_NUM, kDdr2Runs, std::size(kDdr2Runs), bDiffStrobe,
                                         IOSTD_DIFF_1V8_SSTL_I, IOSTD_SSTL18_I, nI2cIoStandard, nSaIoStandard));
}

// This is the same path as the DDR2 module, with the DDR3 rows and the IOSTD_DIFF_1V5_SSTL_I /
// IOSTD_SSTL15_I pair. Names stay lower case.
void D_DDR3_SODIMM(TDaughterBoard* pDaughter, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard) {
    AppendModule(pDaughter, LayOutModule(DDR3_SODIMM_PIN_NUM, kDdr3Runs, std::size(kDdr3Runs), bDiffStrobe,
                                         IOSTD_DIFF_1V5_SSTL_I, IOSTD_SSTL15_I, nI2cIoStandard, nSaIoStandard));
}

// Layout runs first, so dqs_n slots are already dropped or resolved before any name is changed.
void D_DDR3_SODIMM_UPPER(TDaughterBoard* pDaughter, bool bDiffStrobe, u8 nI2cIoStandard, u8 nSaIoStandard) {
    std::vector<CardSlot> slots = LayOutModule(DDR3_SODIMM_PIN_NUM, kDdr3Runs, std::size(kDdr3Runs), bDiffStrobe,
                                               IOSTD_DIFF_1V5_SSTL_I, IOSTD_SSTL15_I, nI2cIoStandard, nSaIoStandard);
    // Renaming happens before AppendModule, so the appended pins carry the upper-case names;
    // unused slots are not renamed.
    for (CardSlot& slot : slots)
        if (slot.Used) slot.Name = UpperModuleName(slot.Name);
    // Slots count from zero, so position 30 is element 29. reset_n, already renamed "RESET_n",
    // trades its SSTL15 for the caller's I2C standard.
    slots[kDdr3ResetPosition - 1].Standard = nI2cIoStandard;
    AppendModule(pDaughter, slots);
}
