/*
 * Emits the Verilog text for the clock-chip blocks that a board's top-level module can carry: a
 * CDCM61004 configuration, an external-PLL controller for the CDCM61001/CDCM61004 pair, and an
 * si570 controller. Each emitter takes a small index and returns empty text when the index is
 * outside its table. Otherwise it returns CRLF-terminated text under kRule-framed headings. The
 * per-board methods read the board's stored indexes, narrow them with RecordIndex, and concatenate
 * the blocks that apply.
 */
#include "model/ExtraS5.h"

#include "model/ExtPllBlock.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"

namespace {

// Rule line that frames every heading; all emitted text uses CRLF line ends.
const char* const kRule = "//=======================================================\r\n";

// The desired_freq lines of the CDCM6100x_Config instance, one per code 0..10;
// the line of code k is live for the frequency index k + 1.
const char szDesiredFreq[11][128] = {
    "assign desired_freq = 4'd0;  // 62.5 \tMHz",
    "assign desired_freq = 4'd1;  // 75 \tMHz",
    "assign desired_freq = 4'd2;  // 100 \tMHz",
    "assign desired_freq = 4'd3;  // 125 \tMHz",
    "assign desired_freq = 4'd4;  // 150 \tMHz",
    "assign desired_freq = 4'd5;  // 156.25\tMHz",
    "assign desired_freq = 4'd6;  // 187.5 \tMHz",
    "assign desired_freq = 4'd7;  // 200 \tMHz",
    "assign desired_freq = 4'd8;  // 250 \tMHz",
    "assign desired_freq = 4'd9;  // 312.5 \tMHz",
    "assign desired_freq = 4'd10; // 625 \tMHz",
};

// Labels of the external-PLL codes 0..12.
const char szExtPllLabel[13][64] = {
    "Unchange", "Disabled", "62.5 MHz", "75 MHz", "100 MHz", "125 MHz", "150 MHz",
    "156.25 MHz", "187.5 MHz", "200 MHz", "250 MHz", "312.5 MHz", "625 MHz",
};
// Keeps the label table the same length as kExtPllCodeCount, so any value KnownExtPllCode returns
// indexes a label.
static_assert(sizeof szExtPllLabel / sizeof szExtPllLabel[0] == kExtPllCodeCount);

// iFREQ_MODE of si570_controller for the frequency indexes 1..7.
const char* const kSi570FreqMode[7] = {"3'b000", "3'b001", "3'b010", "3'b011", "3'b100", "3'b101", "3'b110"};

// A 32-bit index of a record as the block emitters take it: any value
// outside 0..255 stays outside their tables.
u8 RecordIndex(i32 value) { return (value < 0 || value > 255) ? u8(255) : u8(value); }

}  // namespace

std::string GetCdcm61004Verilog(u8 index) {
    // Index 0 means no block, and 1 to 11 select one of the eleven desired_freq lines. Anything
    // else yields empty text, so callers can append the result without checking.
    if (index < 1 || index > 11) return std::string();
    std::string text = "\r\n\r\n";
    text += kRule;
    text += platform::Format("//  Configure CDCM61004 as %.2f MHz ====================\r\n",
                             TMainBoard::Cdcm61004Frequency(index));
    text += kRule;
    text += "wire [3:0] desired_freq;\r\n";
    text += "\r\n";
    for (int k = 0; k < 11; ++k) {
        // Only the selected line stays live. For index 3, k = 2 keeps the 4'd2 (100 MHz) line and
        // the other ten lines get a leading //.
        if (k + 1 != index) text += "//";
        text += szDesiredFreq[k];
        text += "\r\n";
    }
    text += "\r\n";
    text += "CDCM6100x_Config CDCM61004_Config_inst(\r\n";
    text += "\t.clk_50m(OSC_50_B3B),\r\n";
    text += "\t.recal_n(CPU_RESET_n),\r\n";
    text += "\t.desired_freq(desired_freq),\r\n";
    text += "\t.CLK_CE(CLK_CE),\r\n";
    text += "\t.CLK_OD(CLK_OD),\r\n";
    text += "\t.CLK_OS(CLK_OS),\r\n";
    text += "\t.CLK_PR(CLK_PR),\r\n";
    text += "\t.CLK_RST_n(CLK_RST_n)\r\n";
    text += ");\r\n";
    text += "\r\n";
    return text;
}

std::string GetCdcmExtPllVerilog(const u8 codes[3]) {
    // ExtPllBlock takes an array of label pointers, so this static array points into the label
    // table; it is built once, on the first call.
    static const char* const kLabels[kExtPllCodeCount] = {
        szExtPllLabel[0], szExtPllLabel[1], szExtPllLabel[2],  szExtPllLabel[3],  szExtPllLabel[4],
        szExtPllLabel[5], szExtPllLabel[6], szExtPllLabel[7],  szExtPllLabel[8],  szExtPllLabel[9],
        szExtPllLabel[10], szExtPllLabel[11], szExtPllLabel[12]};
    static const ExtPllBlock kBlock = {
        "CPU_RESET_n", "OSC_50_B3B", {"SFP1G_REFCLK_p", "SATA_HOST_REFCLK_p/SATA_DEVICE_REFCLK_p", "reserved"},
        "PLL_SCL",     "PLL_SDA",    kLabels,
        ""};
    std::string heading = kRule;
    heading += "//  CDCM61001/CDCM61004 External PLL Configuration \r\n";
    // KnownExtPllCode keeps the label lookup in range; an unknown code shows the label of code 0.
    heading += platform::Format("//      Configure CDCM61001 as %s\r\n", szExtPllLabel[KnownExtPllCode(codes[0])]);
    heading += platform::Format("//      Configure CDCM61004 as %s\r\n", szExtPllLabel[KnownExtPllCode(codes[1])]);
    heading += kRule;
    return ExtPllVerilog(kBlock, heading, codes);
}

std::string GetSi570Verilog(u8 index, const char* resetName) {
    // Index k picks entry k - 1 of kSi570FreqMode, so index 4 gives 3'b011.
    if (index < 1 || index > 7) return std::string();
    std::string text = "\r\n\r\n";
    text += kRule;
    text += platform::Format("//  Configure SI570 as %.4f MHz =====================\r\n",
                             TMainBoard::Si570Frequency(index));
    text += kRule;
    text += "\r\n";
    text += "si570_controller si570_controller_inst(\r\n";
    text += "    .iCLK(OSC_50_B3B), // system   clock 50mhz \r\n";
    // A null reset name leaves the port connection empty.
    text += platform::Format("    .iRST_n(%s), // system reset;\r\n", resetName != nullptr ? resetName : "");
    text += platform::Format("    .iFREQ_MODE(%s),\r\n", kSi570FreqMode[index - 1]);
    text += "    .I2C_CLK(CLOCK_SCL),\r\n";
    text += "    .I2C_DATA(CLOCK_SDA),\r\n";
    text += "    .oController_Ready()\r\n";
    text += ");\r\n";
    return text;
}

std::string TMainBoard::GetVerilogExtraUlvaran() const {
    QASSERT(m_BoardId == MAINBOARD_ULVARAN);
    const i32 si570 = m_UlvaranConfig.nSi570Index;
    const i32 cdcm61004 = m_UlvaranConfig.nCdcm61004Index;
    const i32 cdcm61001 = m_UlvaranConfig.nCdcm61001Index;
    std::string text;
    // The external-PLL block is left out only when both indexes are 1. Every other pair, 0
    // included, emits it, with the third output's code fixed at 0.
    if (!(cdcm61001 == 1 && cdcm61004 == 1)) {
        // The stored indexes go in as controller codes. A value outside 0..255 becomes 255, which
        // KnownExtPllCode then turns into 0.
        const u8 codes[3] = {RecordIndex(cdcm61001), RecordIndex(cdcm61004), 0};
        text += GetCdcmExtPllVerilog(codes);
    }
    // A nonzero index above 7, or one outside 0..255 (mapped to 255), gets empty text from
    // GetSi570Verilog.
    if (si570 != 0) text += GetSi570Verilog(RecordIndex(si570), "CPU_RESET_n");
    return text;
}

namespace {

// The two blocks of Tusvor and Vessamor, from their clock indexes.
std::string Cdcm61004AndSi570(i32 cdcm61004, i32 si570) {
    std::string text;
    // Either block can be absent: a 0 index skips it, and the CDCM61004 block always precedes the
    // si570 one.
    if (cdcm61004 != 0) text += GetCdcm61004Verilog(RecordIndex(cdcm61004));
    if (si570 != 0) text += GetSi570Verilog(RecordIndex(si570), "CPU_RESET_n");
    return text;
}

}  // namespace

std::string TMainBoard::GetVerilogExtraTusvor() const {
    QASSERT(m_BoardId == MAINBOARD_TUSVOR);
    return Cdcm61004AndSi570(m_TusvorConfig.nCdcm61004Index, m_TusvorConfig.nSi570Index);
}

std::string TMainBoard::GetVerilogExtraVessamor() const {
    QASSERT(m_BoardId == MAINBOARD_VESSAMOR);
    return Cdcm61004AndSi570(m_VessamorConfig.nCdcm61004Index, m_VessamorConfig.nSi570Index);
}
