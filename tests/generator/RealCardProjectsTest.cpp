// Complete projects of boards whose expansion connectors carry real cards,
// loaded from the card tables and merged with prefixes into master connectors
// of placeholders, checked by the outside tools (OutsideToolsTest.cpp).
#include "tests/generator/OutsideTools.h"

using outside_tools::Project;
using outside_tools::Sample;
using sample::BoardWithCards;
using test_support::ReadFile;

namespace {

constexpr int kDdr2 = -int(DAUGHTER_DDR2_SODIMM);
constexpr int kDdr3 = -int(DAUGHTER_DDR3_SODIMM);

std::unique_ptr<TMainBoard> GpioHeaders() {
    // Rovany's own naming needs the prefix to become signal names.
    return BoardWithCards(MAINBOARD_ROVANY, "Cyclone IV E", "EP4CE115F29C7",
                          {{"GPIO_0", CONNECTOR_GPIO40, MASTER_CONN_GPIO_0, DAUGHTER_GPIO_DEFAULT, 0, "GPIO"},
                           {"GPIO_1", CONNECTOR_GPIO40, MASTER_CONN_GPIO_1, DAUGHTER_VX8, 1, "J5_"}});
}

std::unique_ptr<TMainBoard> GpioBothHeaders() {
    return BoardWithCards(MAINBOARD_ELVERIN, "Cyclone V", "5CSEBA6U23I7",
                          {{"GPIO_0_1", CONNECTOR_GPIO80, MASTER_CONN_GPIO_0_1, DAUGHTER_QOR_GPIO, 0, "QOR_"}});
}

std::unique_ptr<TMainBoard> HsmcPorts() {
    return BoardWithCards(MAINBOARD_HAVRIN, "Cyclone IV E", "EP4CE115F29C7",
                          {{"HSMC_A", CONNECTOR_HSMC, MASTER_CONN_HSMC_A, DAUGHTER_HSMC_DEFAULT_XCVR, 0, "HSMA_"},
                           {"HSMC_B", CONNECTOR_HSMC, MASTER_CONN_HSMC_B, DAUGHTER_DVI, 1, "HSMB_"}});
}

// An HSMC card on a KVIR connector beside a KVIR card, and a DDR2 module.
std::unique_ptr<TMainBoard> KvirPorts() {
    return BoardWithCards(MAINBOARD_MORVATH, "Stratix III", "EP3SL150F1152C2",
                          {{"KVIR_A", CONNECTOR_KVIR, MASTER_CONN_KVIR_A, DAUGHTER_HDMI, 0, "KV_"},
                           {"KVIR_B", CONNECTOR_KVIR, MASTER_CONN_KVIR_B, DAUGHTER_ETHERNET, 1, "NET_"},
                           {"DDR2", CONNECTOR_DDR2_SODIMM, MASTER_CONN_DDR2_SODIMM, kDdr2, 0, "mem_"}});
}

// A DDR3 socket with its reference clock after the module's positions, and
// an FMC card.
std::unique_ptr<TMainBoard> MemoryAndFmc() {
    return BoardWithCards(MAINBOARD_HOLLENT, "Arria 10", "10AX115S2F45I1SG",
                          {{"DDR3", CONNECTOR_DDR3_SODIMM, MASTER_CONN_DDR3_SODIMM_A, kDdr3, 0, "DDR3_", nullptr,
                            "DDR3_REFCLK_p", "AV33"},
                           {"FMC_A", CONNECTOR_FMC_HPC, MASTER_CONN_FMC_A, DAUGHTER_FMC_HPC_VITA_XCVR, 0, "FMCA_"}});
}

const Sample kRealCards[] = {
    {"gpio_headers", GpioHeaders, 0, false},
    {"gpio_both_headers", GpioBothHeaders, 1, false},
    {"hsmc_ports", HsmcPorts, 0, false},
    {"kvir_ports", KvirPorts, 0, false},
    {"memory_and_fmc", MemoryAndFmc, 0, false},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(RealCards, OutsideTools, ::testing::ValuesIn(kRealCards), outside_tools::SampleName);

// The merged names reach the generated files as the board's ports, with the
// master's locations; the socket's reference clock survives the module.
TEST(RealCardProjects, PrefixedCardSignalsBecomePorts) {
    struct Case {
        const Sample& Project;
        std::vector<std::string> Verilog;  // texts of the top module
        std::vector<std::string> Settings;  // texts of the settings file
    };
    const Case cases[] = {
        // The header's position 40 has no FPGA pin: GPIO[33] is dropped.
        {kRealCards[0],
         {"\tinput \t\t     [1:0]\t\tGPIO_IN,\r\n", "\tinout \t\t    [32:0]\t\tGPIO,\r\n",
          "\tinput \t\t          \t\tJ5_VX8_PIXCLK,\r\n"},
         {"-to GPIO_IN[1]\r\n", "-to GPIO[32]\r\n", "-to J5_VX8_SCLK\r\n"}},
        {kRealCards[3],
         {"\tinput \t\t          \t\tKV_HDMI_TX_INT_N,\r\n", "NET_NET_HSMC_SDA,", "mem_dqs_n,"},
         {"-to NET_NET0_S_TX_N\r\n", "\"1.8 V\" -to mem_SDA\r\n"}},
        {kRealCards[4],
         {"\tinput \t\t          \t\tDDR3_REFCLK_p,\r\n", "DDR3_dq,", "FMCA_HB17_N_CC,"},
         {"set_location_assignment PIN_AV33 -to DDR3_REFCLK_p\r\n", "\"LVDS\" -to DDR3_REFCLK_p\r\n",
          "\"1.5 V\" -to DDR3_SCL\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Project.Name);
        Project p(c.Project);
        ASSERT_TRUE(p.Ok());
        std::string v = ReadFile(p.File(".v"));
        std::string qsf = ReadFile(p.File(".qsf"));
        for (const std::string& t : c.Verilog) EXPECT_NE(v.find(t), std::string::npos) << t;
        for (const std::string& t : c.Settings) EXPECT_NE(qsf.find(t), std::string::npos) << t;
    }
}
