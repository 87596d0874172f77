/*
 * Builds the pins of the hard processor system as named blocks of rows, and strings chosen blocks
 * into one "HPS" connector group. Each row holds a signal name or a list of names, a null where an
 * FPGA location would go, a direction and, for the DDR3 rows, an I/O standard. The blocks are
 * exposed as spans in namespace hps. A board passes them to NewHpsGroup in its own order, and
 * their rows are appended in exactly that order.
 */
#include "boards/cyclone_v/HpsPins.h"

namespace {

// Short aliases that keep each row on one line; DDR is the single-ended standard of the DDR3 rows,
// and DIFF is the differential one for the clock and strobe pairs.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;
constexpr u8 DDR = IOSTD_SSTL15_I;
constexpr u8 DIFF = IOSTD_DIFF_1V5_SSTL_I;

const TPinRow kConvUsb[] = {
    {"HPS_CONV_USB_N", nullptr, IO},
};

// WE_N is left out of this block and sits alone in kDdr3WeN, so a board can place it apart from
// the other DDR3 rows in its own order.
const TPinRow kDdr3[] = {
    {"HPS_DDR3_ADDR[0..14]", nullptr, OUT, DDR},
    {"HPS_DDR3_BA[0..2]", nullptr, OUT, DDR},
    {"HPS_DDR3_CAS_N, HPS_DDR3_CKE", nullptr, OUT, DDR},
    {"HPS_DDR3_CK_N, HPS_DDR3_CK_P", nullptr, OUT, DIFF},
    {"HPS_DDR3_CS_N", nullptr, OUT, DDR},
    {"HPS_DDR3_DM[0..3]", nullptr, OUT, DDR},
    {"HPS_DDR3_DQ[0..31]", nullptr, IO, DDR},
    {"HPS_DDR3_DQS_N[0..3]", nullptr, IO, DIFF},
    {"HPS_DDR3_DQS_P[0..3]", nullptr, IO, DIFF},
    {"HPS_DDR3_ODT, HPS_DDR3_RAS_N, HPS_DDR3_RESET_N", nullptr, OUT, DDR},
};

const TPinRow kDdr3WeN[] = {
    {"HPS_DDR3_WE_N", nullptr, OUT, DDR},
};

const TPinRow kEthernet[] = {
    {"HPS_ENET_GTX_CLK", nullptr, OUT},
    {"HPS_ENET_INT_N", nullptr, IO},
    {"HPS_ENET_MDC", nullptr, OUT},
    {"HPS_ENET_MDIO", nullptr, IO},
    {"HPS_ENET_RX_CLK", nullptr, IN},
    {"HPS_ENET_RX_DATA[0..3]", nullptr, IN},
    {"HPS_ENET_RX_DV", nullptr, IN},
    {"HPS_ENET_TX_DATA[0..3]", nullptr, OUT},
    {"HPS_ENET_TX_EN", nullptr, OUT},
};

const TPinRow kFlash[] = {
    {"HPS_FLASH_DATA[0..3]", nullptr, IO},
    {"HPS_FLASH_DCLK, HPS_FLASH_NCSO", nullptr, OUT},
};

// One row names seven signals in a single string, all bidirectional.
const TPinRow kSensorI2cKey[] = {
    {"HPS_GSENSOR_INT, HPS_I2C1_SCLK, HPS_I2C1_SDAT, HPS_I2C2_SCLK, HPS_I2C2_SDAT, HPS_I2C_CONTROL, HPS_KEY", nullptr,
     IO},
};

const TPinRow kLedRux[] = {
    {"HPS_LED, HPS_RUX_GPIO", nullptr, IO},
};

const TPinRow kSdSpiUartUsb[] = {
    {"HPS_SD_CLK", nullptr, OUT},
    {"HPS_SD_CMD", nullptr, IO},
    {"HPS_SD_DATA[0..3]", nullptr, IO},
    {"HPS_SPIM_CLK", nullptr, OUT},
    {"HPS_SPIM_MISO", nullptr, IN},
    {"HPS_SPIM_MOSI", nullptr, OUT},
    {"HPS_SPIM_SS", nullptr, IO},
    {"HPS_UART_RX", nullptr, IN},
    {"HPS_UART_TX", nullptr, OUT},
    {"HPS_USB_CLKOUT", nullptr, IN},
    {"HPS_USB_DATA[0..7]", nullptr, IO},
    {"HPS_USB_DIR, HPS_USB_NXT", nullptr, IN},
    {"HPS_USB_STP", nullptr, OUT},
};

}  // namespace

namespace hps {

// Each span covers a whole array at its compile-time size; the arrays have static storage, so the
// spans stay valid for the whole run.
const TPinRows ConvUsb = kConvUsb;
const TPinRows Ddr3 = kDdr3;
const TPinRows Ddr3WeN = kDdr3WeN;
const TPinRows Ethernet = kEthernet;
const TPinRows Flash = kFlash;
const TPinRows SensorI2cKey = kSensorI2cKey;
const TPinRows LedRux = kLedRux;
const TPinRows SdSpiUartUsb = kSdSpiUartUsb;

}  // namespace hps

// Example: NewHpsGroup({hps::ConvUsb, hps::Ddr3}) yields one row followed by ten. The group is
// created with new and handed to the caller; nothing here frees it.
TConnector* NewHpsGroup(std::initializer_list<TPinRows> blocks) {
    auto* group = new TConnector("HPS", "", CONNECTOR_NONE);
    for (const TPinRows& block : blocks) AddPinRows(group, block.data(), block.size());
    return group;
}
