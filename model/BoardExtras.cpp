// Board-specific text: the extra lines of the settings file, the extra
// Verilog of the top-level module, and the clock-chip frequency tables. The
// clock-chip blocks of Ulvaran, Tusvor and Vessamor live in ExtraS5.cpp.
#include "model/MainBoard.h"

#include "model/ExtPllBlock.h"
#include "platform/Platform.h"

namespace {

// ---------------------------------------------------------------------------
// Settings-file lines

const char* const kNceo = "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const char* const kNceoNoLineEnd = "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";
const char* const kRule = "#============================================================\r\n";
const char* const kData0 = "set_global_assignment -name RESERVE_DATA0_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const char* const kData1 = "set_global_assignment -name RESERVE_DATA1_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const char* const kFlashNce = "set_global_assignment -name RESERVE_FLASH_NCE_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";
const char* const kDclk = "set_global_assignment -name RESERVE_DCLK_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n";

const char* const kZeroToggle = "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to ";

std::string ZeroToggle(const std::string& target) { return kZeroToggle + target + "\r\n"; }

std::string XcvrTermination(const char* target) {
    return platform::Format("set_instance_assignment -name XCVR_IO_PIN_TERMINATION 100_OHMS -to %s\r\n", target);
}

std::string DifferentialTermination(const char* target) {
    return platform::Format("set_instance_assignment -name INPUT_TERMINATION DIFFERENTIAL -to %s\r\n", target);
}

std::string TamblinAssignments(const TAMBLIN_CONFIG& cfg) {
    std::string text = "\r\n";
    if (cfg.bDDR3_0) text += DifferentialTermination("DDR3A_REFCLK_p");
    if (cfg.bDDR3_1) text += DifferentialTermination("DDR3B_REFCLK_p");
    if (cfg.bQdrA) text += DifferentialTermination("QDRIIA_REFCLK_p");
    if (cfg.bQdrB) text += DifferentialTermination("QDRIIB_REFCLK_p");
    if (cfg.bQdrC) text += DifferentialTermination("QDRIIC_REFCLK_p");
    if (cfg.bQdrD) text += DifferentialTermination("QDRIID_REFCLK_p");
    if (cfg.bPCIe) {
        text += "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_EXTERNAL_RESISTOR -to PCIE_REFCLK_p\r\n";
        text += XcvrTermination("PCIE_TX_p");
        text += XcvrTermination("PCIE_RX_p");
    }
    if (cfg.bPceiClk)
        text += "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to OB_PCIE_REFCLK_p\r\n";
    const u8 qsfp[4] = {cfg.bQsfpA, cfg.bQsfpB, cfg.bQsfpC, cfg.bQsfpD};
    for (int port = 0; port < 4; ++port) {
        if (!qsfp[port]) continue;
        const char letter = static_cast<char>('A' + port);
        text += platform::Format(
            "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION AC_COUPLING -to QSFP%c_REFCLK_p\r\n", letter);
        text += XcvrTermination(platform::Format("QSFP%c_RX_p", letter).c_str());
        text += XcvrTermination(platform::Format("QSFP%c_TX_p", letter).c_str());
    }
    text += "\r\n";
    return text;
}

}  // namespace

std::string TMainBoard::GetQsfExtraAssignments() const {
    auto used = [this](const char* location) { return IsLocationUsed(location); };
    std::string text;
    switch (m_BoardId) {
    case MAINBOARD_QUENLO:
        if (used("K22")) text += kNceo;
        break;
    case MAINBOARD_DRUMAK:
        if (used("W20")) text += kNceoNoLineEnd;
        break;
    case MAINBOARD_HAVRIN:
        if (used("AE24")) text += kNceoNoLineEnd;
        break;
    case MAINBOARD_JOSTEL:
        if (used("AD25")) text += kNceoNoLineEnd;
        break;
    case MAINBOARD_LUMBRID:
        text += "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n";
        if (used("P28")) text += kNceo;
        break;
    case MAINBOARD_NELLOX_X1:
        text += "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n";
        // The calibration pins of the on-chip termination. While the first
        // DDR2 socket is used its own RUP/RDN pins stand there; one
        // location keeps one signal.
        if (!used("AF25")) text += "set_location_assignment PIN_AF25 -to termination_blk0~_rup_pad\r\n";
        if (!used("AG25")) text += "set_location_assignment PIN_AG25 -to termination_blk0~_rdn_pad\r\n";
        break;
    case MAINBOARD_ORRIMET:
        text += "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"1.5 V\"\r\n";
        break;
    case MAINBOARD_ROVANY:
        if (used("F16")) text += kNceo;
        if (used("C1")) {
            text += kFlashNce;
            text += kData0;
            text += kData1;
            text += kDclk;
        }
        break;
    case MAINBOARD_TAVREL:
        if (used("P28")) text += kNceo;
        break;
    case MAINBOARD_STRELK:
        text += "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"2.5 V\"\r\n";
        break;
    case MAINBOARD_WENDRIP:
        text += GetQsfExtraAssignmentsWendrip();
        break;
    case MAINBOARD_YARLOCK:
        if (used("P9")) {
            text += "\r\n";
            text += kRule;
            text += "# Transceiver \r\n";
            text += kRule;
            text += "set_instance_assignment -name XCVR_REFCLK_PIN_TERMINATION DC_COUPLING_INTERNAL_100_OHMS -to "
                    "HSMC_REF_CLK_p\r\n";
            text += "\r\n";
        }
        break;
    case MAINBOARD_DUNMOTH:
        if (used("C7") || used("D6") || used("D8") || used("E10") || used("E9")) {
            text += "\r\n";
            text += kRule;
            text += "# disable config pin so bank8 can use 1.2V \r\n";
            text += kRule;
            text += "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n";
            text += "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n";
            text += "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n";
            text += "\r\n";
        }
        break;
    case MAINBOARD_TAMBLIN:
        text += TamblinAssignments(m_TamblinConfig);
        break;
    case MAINBOARD_PASHTEL:
        if (used("D1")) text += kData1;
        if (used("H3")) text += kData0;
        if (used("E18")) text += kNceo;
        break;
    case MAINBOARD_KORVANE:
        text += "set_global_assignment -name MIN_CORE_JUNCTION_TEMP 0\r\n";
        text += "set_global_assignment -name MAX_CORE_JUNCTION_TEMP 85\r\n";
        break;
    default:
        // The other boards add nothing; the placeholder boards never generate.
        break;
    }
    return text;
}

std::string TMainBoard::GetQsfExtraAssignmentsWendrip() const {
    QASSERT(m_BoardId == MAINBOARD_WENDRIP);
    const WENDRIP_CONFIG& cfg = m_WendripConfig;
    std::string text;
    if (IsLocationUsed("AE7")) text += kNceo;
    if (cfg.bFlash) text += "set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n";
    // The HSMC connector's LVDS card shares banks with on-board pins that
    // must then not toggle.
    if (cfg.nHSMCDaughterId[0] != DAUGHTER_HSMC_LVDS_DEFAULT) return text;
    text += kRule;
    text += "# When Wendrip HSMC is configued as LVDS, configure the following pins to avoid compile error.\r\n";
    text += kRule;
    if (cfg.bButton)
        for (int i = 0; i < 4; ++i) text += ZeroToggle(platform::Format("KEY[%d]", i));
    if (cfg.bSwitch)
        for (int i = 0; i < 18; ++i) text += ZeroToggle(platform::Format("SW[%d]", i));
    if (cfg.bLED) {
        for (int i = 0; i < 9; ++i) text += ZeroToggle(platform::Format(" LEDG[%d]", i));
        for (int i = 0; i < 18; ++i) text += ZeroToggle(platform::Format(" LEDR[%d]", i));
    }
    if (cfg.bSeg7) text += ZeroToggle("HEX2[3]");
    if (cfg.bLCD) text += ZeroToggle("LCD_ON");
    if (cfg.bAccelerometer) text += ZeroToggle("G_SENSOR_INT1");
    if (cfg.bPCIeHardIP || cfg.bPCIeSoftIP) text += ZeroToggle("PCIE_WAKE_N");
    const std::string prefix = RecordText(cfg.szHSMCPrefixName[0]);
    if (!prefix.empty()) {
        text += ZeroToggle(prefix + "D[1]");
        text += ZeroToggle(prefix + "D[3]");
    } else {
        text += ZeroToggle("HSMC_D[1]");
        text += ZeroToggle("HSMC_D[3]");
    }
    text += ZeroToggle("FAN_CTRL");
    return text;
}

// ---------------------------------------------------------------------------
// Top-level Verilog

std::string ExtPllVerilog(const ExtPllBlock& b, const std::string& heading, const u8 codes[3]) {
    const u8 c1 = KnownExtPllCode(codes[0]);
    const u8 c2 = KnownExtPllCode(codes[1]);
    const u8 c3 = KnownExtPllCode(codes[2]);
    std::string text = "\r\n\r\n";
    text += heading;
    text += "\r\n";
    text += "//  Signal declarations\r\n";
    text += "wire [ 3: 0] clk1_set_wr, clk2_set_wr, clk3_set_wr;\r\n";
    text += "wire         rstn;\r\n";
    text += "wire         conf_ready;\r\n";
    text += "wire         counter_max;\r\n";
    text += "wire  [7:0]  counter_inc;\r\n";
    text += "reg   [7:0]  auto_set_counter;\r\n";
    text += "reg          conf_wr;\r\n";
    text += "\r\n";
    text += "//  Structural coding\r\n";
    text += platform::Format("assign clk1_set_wr = 4'd%d; //%s%s\r\n", c1, b.Labels[c1], b.LabelSuffix);
    text += platform::Format("assign clk2_set_wr = 4'd%d; //%s%s\r\n", c2, b.Labels[c2], b.LabelSuffix);
    text += platform::Format("assign clk3_set_wr = 4'd%d; //%s%s\r\n", c3, b.Labels[c3], b.LabelSuffix);
    text += "\r\n";
    text += platform::Format("assign rstn = %s;\r\n", b.Reset);
    text += "assign counter_max = &auto_set_counter;\r\n";
    text += "assign counter_inc = auto_set_counter + 1'b1;\r\n";
    text += "\r\n";
    // conf_wr rises when the counter, counting from reset, reaches 255 and
    // stays high: the controller then loads the three codes.
    text += platform::Format("always @(posedge %s or negedge rstn)\r\n", b.Clock);
    text += "\tif(!rstn)\r\n";
    text += "\tbegin\r\n";
    text += "\t\tauto_set_counter <= 0;\r\n";
    text += "\t\tconf_wr <= 0;\r\n";
    text += "\tend \r\n";
    text += "\telse if (counter_max)\r\n";
    text += "\t\tconf_wr <= 1;\r\n";
    text += "\telse\r\n";
    text += "\t\tauto_set_counter <= counter_inc;\r\n";
    text += "\r\n";
    text += "\r\n";
    text += "ext_pll_ctrl ext_pll_ctrl_Inst(\r\n";
    text += platform::Format("\t.osc_50(%s), //50MHZ\r\n", b.Clock);
    text += "\t.rstn(rstn),\r\n";
    for (int d = 0; d < 3; ++d) {
        text += "\r\n";
        text += platform::Format("\t// device %d (%s)\r\n", d + 1, b.Device[d]);
        text += platform::Format("\t.clk%d_set_wr(clk%d_set_wr),\r\n", d + 1, d + 1);
        text += platform::Format("\t.clk%d_set_rd(),\r\n", d + 1);
    }
    text += "\r\n";
    text += "\t// setting trigger\r\n";
    text += "\t.conf_wr(conf_wr), // 1T 50MHz \r\n";
    text += "\t.conf_rd(), // 1T 50MHz\r\n";
    text += "\r\n";
    text += "\t// status \r\n";
    text += "\t.conf_ready(conf_ready),\r\n";
    text += "\r\n";
    text += "\t// 2-wire interface \r\n";
    text += platform::Format("\t.max_sclk(%s),\r\n", b.Sclk);
    text += platform::Format("\t.max_sdat(%s)\r\n", b.Sdat);
    text += "\r\n";
    text += ");\r\n";
    return text;
}

namespace {

// Labels of the external-PLL codes 0..12 that the controller receives.
const char* const kPllLabel[13] = {"Unchange", "Disable", "62.5",   "75",  "100",   "125", "150",
                                   "156.25",   "187.5",   "200",    "250", "312.5", "625"};

const char* const kExtPllHeading =
    "//=======================================================\r\n"
    "//  External PLL Configuration ==========================\r\n"
    "//=======================================================\r\n";

// Hollent's PLL combos list their own frequencies; the controller takes the
// codes of kPllLabel. Item index -> code, for the selections the block carries.
const u8 kHollentRefclk0Code[4] = {1, 4, 5, 7};  // "Disable", "100.0", "125.0", "156.25"
const u8 kHollentSataCode[2] = {1, 6};           // "Disable", "150.0"

// An item the combo does not have (only a hand-made .cfg holds one) leaves
// that clock unchanged (code 0).
template <size_t N>
u8 HollentCode(const u8 (&table)[N], u8 item) {
    return item < N ? table[item] : u8(0);
}

}  // namespace

std::string TMainBoard::GetVerilogExtra() const {
    switch (m_BoardId) {
    case MAINBOARD_NELLOX_X1: return GetVerilogExtraNellox_X1();
    case MAINBOARD_STRELK: return GetVerilogExtraStrelk();
    case MAINBOARD_WENDRIP: return GetVerilogExtraWendrip();
    case MAINBOARD_TUSVOR: return GetVerilogExtraTusvor();
    case MAINBOARD_ULVARAN: return GetVerilogExtraUlvaran();
    case MAINBOARD_VESSAMOR: return GetVerilogExtraVessamor();
    case MAINBOARD_HOLLENT: return GetVerilogExtraHollent();
    default: return std::string();
    }
}

std::string TMainBoard::GetVerilogExtraNellox_X1() const {
    QASSERT(m_BoardId == MAINBOARD_NELLOX_X1);
    if (!m_Nellox_X1Config.bExtPLL) return std::string();
    static const ExtPllBlock kBlock = {
        "CPU_RESET_n", "OSC_50_BANK2", {"HSMA_REFCLK", "HSMB_REFCLK", "PLL_CLKIN/SATA_REFCLK"},
        "MAX_I2C_SCLK", "MAX_I2C_SDAT", kPllLabel, " MHZ"};
    return ExtPllVerilog(kBlock, kExtPllHeading, m_Nellox_X1Config.nPllIndex);
}

std::string TMainBoard::GetVerilogExtraStrelk() const {
    QASSERT(m_BoardId == MAINBOARD_STRELK);
    if (!m_StrelkConfig.bExtPLL) return std::string();
    // The ports of Strelk's pin table: the "Programming PLL" pins and the
    // bank-1 oscillator; the controller runs without a reset button.
    static const ExtPllBlock kBlock = {
        "1'b1", "OSC_50_BANK1", {"HSMA_REFCLK", "HSME_REFCLK", "PGM_GXB_CLK"}, "MAX2_I2C_SCL", "MAX2_I2C_SDA", kPllLabel, " MHZ"};
    return ExtPllVerilog(kBlock, kExtPllHeading, m_StrelkConfig.nPllIndex);
}

std::string TMainBoard::GetVerilogExtraWendrip() const {
    QASSERT(m_BoardId == MAINBOARD_WENDRIP);
    // FAN_CTRL is the one pin of Wendrip's always-present fan group.
    std::string text = platform::Format("\r\n\t//////////// %s //////////\r\n", "FAN Control");
    text += "assign FAN_CTRL = 1'bz; // turn on FAN";
    text += "\r\n";
    text += "\r\n";
    return text;
}

// Hollent's programmable PLL has eight outputs but the controller programs
// three, by the codes of kPllLabel. The block carries the three selections
// whose every combo item has such a code, one per interface:
//   device 1: FMCA_REFCLK_0 (nPllIndex[0], the transceiver port FMC-A),
//   device 2: FMCD_REFCLK_0 (nPllIndex[2], the transceiver port FMC-D),
//   device 3: SATA_HOST_REFCLK (nPllIndex[4]).
// FMCx_REFCLK_1 (322.265625 and 644.53125 MHz) and DDR3_REFCLK (133.333 MHz)
// have frequencies the controller cannot set; SATA_DEVICE_REFCLK and
// PCIE_OB_REFCLK are left to the user's own logic. The combo items are
// translated into controller codes.
// Ports, from Hollent's pin table: the clock OSC_50_B3B (CLOCK group) and the
// "External PLL" group's LMK04906_CLK and LMK04906_DATAIN as the two-wire
// interface; rstn is tied high as on Strelk, so the block needs no key group.
std::string TMainBoard::GetVerilogExtraHollent() const {
    QASSERT(m_BoardId == MAINBOARD_HOLLENT);
    const HOLLENT_CONFIG& cfg = m_HollentConfig;
    if (!cfg.bExtPLL) return std::string();
    static const ExtPllBlock kBlock = {
        "1'b1", "OSC_50_B3B", {"FMCA_REFCLK_0", "FMCD_REFCLK_0", "SATA_HOST_REFCLK"}, "LMK04906_CLK",
        "LMK04906_DATAIN", kPllLabel, " MHZ"};
    const u8 codes[3] = {HollentCode(kHollentRefclk0Code, cfg.nPllIndex[HOLLENT_PLL_FMCA_REFCLK_0]),
                         HollentCode(kHollentRefclk0Code, cfg.nPllIndex[HOLLENT_PLL_FMCD_REFCLK_0]),
                         HollentCode(kHollentSataCode, cfg.nPllIndex[HOLLENT_PLL_SATA_HOST_REFCLK])};
    return ExtPllVerilog(kBlock, kExtPllHeading, codes);
}

// ---------------------------------------------------------------------------
// Clock-chip frequency tables: index -> MHz, 0 for an index outside the table.

double TMainBoard::Si570Frequency(u8 index) {
    static const double kMHz[] = {100, 125, 156.25, 250, 312.5, 322.265, 644.53125};
    return index >= 1 && index <= 7 ? kMHz[index - 1] : 0;
}

double TMainBoard::Cdcm61004Frequency(u8 index) {
    static const double kMHz[] = {62.5, 75, 100, 125, 150, 156.25, 187.5, 200, 250, 312.5, 625};
    return index >= 1 && index <= 11 ? kMHz[index - 1] : 0;
}

// Index 0 leaves the chip unchanged, 1 does not use it; 2..12 are the
// CDCM61004 frequencies 1..11.
double TMainBoard::ExtPllFrequency(u8 index) { return index >= 2 ? Cdcm61004Frequency(u8(index - 1)) : 0; }

double TMainBoard::Si5340aFrequency(u8 index) { return Si570Frequency(index); }

double TMainBoard::Si5340bDdr3Frequency(u8 index) {
    static const double kMHz[] = {200, 233.333, 266.667};
    return index >= 1 && index <= 3 ? kMHz[index - 1] : 0;
}

double TMainBoard::Si5340bQdr2Frequency(u8 index) {
    static const double kMHz[] = {200, 250, 275};
    return index >= 1 && index <= 3 ? kMHz[index - 1] : 0;
}

double TMainBoard::Si5340bPcieFrequency(u8 index) { return index == 1 ? 100 : 0; }
