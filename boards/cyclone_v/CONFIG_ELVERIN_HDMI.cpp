/*
 * Builds an Elverin_HDMI board model from its record, taking most peripheral rows from the
 * kElverin tables and the HPS group from NewElverinHpsGroup, plus an HDMI transmitter group of its
 * own. The record's id, size and every card id are checked before the connectors are cleared, so a
 * rejected record leaves earlier connectors in place. Each GPIO header with a nonzero card id
 * becomes a 40-position master connector built from the slot runs below.
 */
#include "boards/cyclone_v/CONFIG_ELVERIN_HDMI.h"

#include "boards/cyclone_v/CardIdCheck.h"
#include "boards/cyclone_v/ElverinPins.h"
#include "platform/Platform.h"

namespace {

// Several of these locations are GPIO_0 header pins in the Elverin table, such as AG5 for
// HDMI_TX_CLK and AD12 for HDMI_TX_D[0]. kGpio0 below lists none of them.
const TPinRow kHdmi[] = {
    {"HDMI_I2C_SCL", "U10", PIN_DIR_INOUT},
    {"HDMI_I2C_SDA", "AA4", PIN_DIR_INOUT},
    {"HDMI_I2S", "T13", PIN_DIR_INOUT},
    {"HDMI_LRCLK", "T11", PIN_DIR_INOUT},
    {"HDMI_MCLK", "U11", PIN_DIR_INOUT},
    {"HDMI_SCLK", "T12", PIN_DIR_INOUT},
    {"HDMI_TX_CLK", "AG5", PIN_DIR_OUTPUT},
    {"HDMI_TX_D[0..23]",
     "AD12 AE12 W8 Y8 AD11 AD10 AE11 Y5 AF10 Y4 AE9 AB4 AE7 AF6 AF8 AF5 AE4 AH2 AH4 AH5 AH6 AG6 AF9 AE8",
     PIN_DIR_OUTPUT},
    {"HDMI_TX_DE", "AD19", PIN_DIR_OUTPUT},
    {"HDMI_TX_HS", "T8", PIN_DIR_OUTPUT},
    {"HDMI_TX_INT", "AF11", PIN_DIR_INPUT},
    {"HDMI_TX_VS", "V13", PIN_DIR_OUTPUT},
};

// Header positions 1 to 40; "-" marks a position without an FPGA pin. Some of
// Elverin's GPIO_0 pins carry the HDMI transmitter on this board.
const TSlotRun kGpio0[] = {
    {1, 40, "V12 E8 W12 D11 D8 AH13 AF7 AH14 AF4 AH3 - - AD5 AG14 AE23 AE6 AD23 AE24 D12 AD20 "
            "C12 AD17 AC23 AC22 Y19 AB23 AA19 W11 - - AA18 W14 Y18 Y17 K8 L8 Y11 H4 AA13 AA11"},
};
const TSlotRun kGpio1[] = {
    {1, 40, "Y15 AC24 AA15 AD26 AG28 AF28 AE25 AF27 AG26 AH27 - - AG25 AH26 AH24 AF25 AG23 AF23 AG24 AH22 "
            "AH21 AG21 AH23 AA20 AF22 AE22 AG20 AF21 - - AG19 AH19 AG18 AH18 AF18 AF20 AG15 AE20 AE19 AE17"},
};

}  // namespace

bool CONFIG_ELVERIN_HDMI(TMainBoard* board, const ELVERIN_HDMI_CONFIG& Config) {
    // The board id is written before the checks, so it changes even when the call returns false.
    board->m_BoardId = Config.BoardId;
    if (Config.BoardId != MAINBOARD_ELVERIN_HDMI || Config.Size != static_cast<i32>(sizeof(ELVERIN_HDMI_CONFIG)))
        return false;
    // Every header's id must pass IsCardOrNone, so one unknown id on either header rejects the
    // whole record.
    for (u8 card : Config.nGpioDaughterId)
        if (!IsCardOrNone(card)) return false;

    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CSEMA4U23C6";
    board->m_PinCount = 896;
    board->m_Package = "FBGA";
    board->m_SpeedGradeText = "6";

    if (Config.bADC) board->AddConnector(NewPinGroup("ADC", kElverinAdc));
    if (Config.bArduino) board->AddConnector(NewPinGroup("ARDUINO", kElverinArduino));
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kElverinClock));
    if (Config.bHdmiTx) board->AddConnector(NewPinGroup("HDMI", kHdmi));
    if (Config.bHPS) board->AddConnector(NewElverinHpsGroup());
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kElverinKey));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kElverinLed));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kElverinSw));

    const TSlotRun* headers[ELVERIN_HDMI_GPIO_NUM] = {kGpio0, kGpio1};
    for (int i = 0; i < ELVERIN_HDMI_GPIO_NUM; ++i) {
        const u8 card = Config.nGpioDaughterId[i];
        // Zero means no card, and that header gets no connector.
        if (card == 0) continue;
        board->AddConnector(NewMasterConnector(
            platform::Format("GPIO_%d", i), platform::Format("GPIO connect to %s", TDaughterBoard::BoardName(card).c_str()),
            CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + i, GPIO_PIN_NUM, headers[i], 1));
    }
    return true;
}
