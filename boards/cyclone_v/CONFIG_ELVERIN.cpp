#include "boards/cyclone_v/CONFIG_ELVERIN.h"

#include "boards/cyclone_v/ElverinPins.h"
#include "model/DaughterBoard.h"
#include "platform/Platform.h"

namespace {

// Header positions 1 to 40; "-" marks a position without an FPGA pin.
const TSlotRun kGpio0[] = {
    {1, 40, "V12 AF7 W12 AF8 Y8 AB4 W8 Y4 Y5 U11 - - T8 T12 AH5 AH6 AH4 AG5 AH3 AH2 "
            "AF4 AG6 AF5 AE4 T13 T11 AE7 AF6 - - AF9 AE8 AD10 AE9 AD11 AF10 AD12 AE11 AF11 AE12"},
};
const TSlotRun kGpio1[] = {
    {1, 40, "Y15 AG28 AA15 AH27 AG26 AH24 AF23 AE22 AF21 AG20 - - AG19 AF20 AC23 AG18 AH26 AA19 AG24 AF25 "
            "AH23 AG23 AE19 AF18 AD19 AE20 AE24 AD20 - - AF22 AH22 AH19 AH21 AG21 AH18 AD23 AE23 AA18 AC22"},
};

}  // namespace

bool CONFIG_ELVERIN(TMainBoard* board, const ELVERIN_CONFIG& Config) {
    // Another board's record is refused, never taken for an abort: no input
    // may end the program.
    if (Config.BoardId != MAINBOARD_ELVERIN || Config.Size != static_cast<i32>(sizeof(ELVERIN_CONFIG))) return false;

    board->m_BoardId = Config.BoardId;
    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CSEMA4U23C6";
    board->m_PinCount = 896;
    board->m_Package = "UFBGA";
    board->m_SpeedGradeText = "6";

    if (Config.bADC) board->AddConnector(NewPinGroup("ADC", kElverinAdc));
    if (Config.bArduino) board->AddConnector(NewPinGroup("ARDUINO", kElverinArduino));
    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kElverinClock));
    if (Config.bHPS) board->AddConnector(NewElverinHpsGroup());
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kElverinKey));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kElverinLed));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kElverinSw));

    const TSlotRun* headers[ELVERIN_GPIO_NUM] = {kGpio0, kGpio1};
    for (int i = 0; i < ELVERIN_GPIO_NUM; ++i) {
        const u8 card = Config.nGpioDaughterId[i];
        if (card == 0) continue;
        const std::string cardName = TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : std::string();
        board->AddConnector(NewMasterConnector(platform::Format("GPIO_%d", i),
                                               platform::Format("GPIO connect to %s", cardName.c_str()),
                                               CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + i, GPIO_PIN_NUM, headers[i], 1));
    }
    return true;
}
