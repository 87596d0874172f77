/*
 * Builds an Elverin board model from its configuration record. After the id and size check, each
 * ticked peripheral becomes a group filled pin by pin through the Add and AddBus helpers. The HPS
 * group is assembled from shared hps:: row blocks and this board's own rows. Every GPIO header
 * with a nonzero card id then gets a 40-slot master connector whose empty positions hold null
 * pins. Card ids are not checked against the catalogue.
 */
#include "boards/cyclone_v/CONFIG_ELVERIN.h"

#include "boards/cyclone_v/HpsPins.h"
#include "model/DaughterBoard.h"
#include "platform/Platform.h"

namespace {

const char* const ARDUINO_IO[] = {"AG13", "AF13", "AG10", "AG9", "U14", "U13", "AG8", "AH8",
                                  "AF17", "AE15", "AF15", "AG16", "AH11", "AH12", "AH9", "AG11"};
const char* const LED[] = {"W15", "AA24", "V16", "V15", "AF26", "AE26", "Y16", "AA23"};

// Header positions 1 to 40; "" marks a position without an FPGA pin.
const char* const GPIO_0_LOCATIONS[] = {
    "V12",  "AF7",  "W12",  "AF8",  "Y8",   "AB4",  "W8",   "Y4",   "Y5",   "U11",
    "",     "",     "T8",   "T12",  "AH5",  "AH6",  "AH4",  "AG5",  "AH3",  "AH2",
    "AF4",  "AG6",  "AF5",  "AE4",  "T13",  "T11",  "AE7",  "AF6",  "",     "",
    "AF9",  "AE8",  "AD10", "AE9",  "AD11", "AF10", "AD12", "AE11", "AF11", "AE12"};
const char* const GPIO_1_LOCATIONS[] = {
    "Y15",  "AG28", "AA15", "AH27", "AG26", "AH24", "AF23", "AE22", "AF21", "AG20",
    "",     "",     "AG19", "AF20", "AC23", "AG18", "AH26", "AA19", "AG24", "AF25",
    "AH23", "AG23", "AE19", "AF18", "AD19", "AE20", "AE24", "AD20", "",     "",
    "AF22", "AH22", "AH19", "AH21", "AG21", "AH18", "AD23", "AE23", "AA18", "AC22"};
// Each size is tied to the count its loop reads: AddBus reads 16 and 8 entries, and the header
// loop reads GPIO_PIN_NUM entries per header. A table of the wrong length fails to compile.
static_assert(sizeof ARDUINO_IO / sizeof ARDUINO_IO[0] == 16);
static_assert(sizeof LED / sizeof LED[0] == 8);
static_assert(sizeof GPIO_0_LOCATIONS / sizeof GPIO_0_LOCATIONS[0] == GPIO_PIN_NUM);
static_assert(sizeof GPIO_1_LOCATIONS / sizeof GPIO_1_LOCATIONS[0] == GPIO_PIN_NUM);

// Every Add and AddBus call in this file leaves standard at its IOSTD_3V3_LVTTL default.
void Add(TConnector* c, const std::string& name, const char* location, u8 direction, u8 standard = IOSTD_3V3_LVTTL) {
    c->AddPin(new TPin(name, location, direction, standard));
}

// NAME[0..n-1], one location each (or none).
void AddBus(TConnector* c, const char* name, int count, const char* const* locations, u8 direction,
            u8 standard = IOSTD_3V3_LVTTL) {
    // A null locations array gives every bit an empty location. Otherwise bit i takes
    // locations[i], so the array must hold at least count entries; for example, ARDUINO_IO[15] is
    // AG11.
    for (int i = 0; i < count; ++i)
        Add(c, platform::Format("%s[%d]", name, i), locations ? locations[i] : "", direction, standard);
}

TConnector* Group(const char* name) { return new TConnector(name, "", CONNECTOR_NONE); }

// Elverin's own HPS rows, between the shared blocks.
const TPinRow kHpsDdr3Rzq[] = {
    {"HPS_DDR3_RZQ", nullptr, PIN_DIR_INPUT, IOSTD_1V5},
};
const TPinRow kHpsSensorI2cKey[] = {
    {"HPS_GSENSOR_INT, HPS_I2C0_SCLK, HPS_I2C0_SDAT, HPS_I2C1_SCLK, HPS_I2C1_SDAT, HPS_KEY", nullptr, PIN_DIR_INOUT},
};

}  // namespace

bool CONFIG_ELVERIN(TMainBoard* board, const ELVERIN_CONFIG& Config) {
    QASSERT(Config.BoardId == MAINBOARD_ELVERIN);
    QASSERT(Config.Size == sizeof(ELVERIN_CONFIG));
    if (Config.BoardId != MAINBOARD_ELVERIN || Config.Size != static_cast<i32>(sizeof(ELVERIN_CONFIG))) return false;

    board->m_BoardId = Config.BoardId;
    board->ClearConnectors();
    board->m_Family = "Cyclone V";
    board->m_Device = "5CSEMA4U23C6";
    board->m_PinCount = 896;
    board->m_Package = "UFBGA";
    board->m_SpeedGradeText = "6";

    if (Config.bADC) {
        TConnector* c = Group("ADC");
        Add(c, "ADC_CONVST", "U9", PIN_DIR_OUTPUT);
        Add(c, "ADC_SCK", "V10", PIN_DIR_OUTPUT);
        Add(c, "ADC_SDI", "AC4", PIN_DIR_OUTPUT);
        Add(c, "ADC_SDO", "AD4", PIN_DIR_INPUT);
        board->AddConnector(c);
    }
    if (Config.bArduino) {
        TConnector* c = Group("ARDUINO");
        AddBus(c, "ARDUINO_IO", 16, ARDUINO_IO, PIN_DIR_INOUT);
        Add(c, "ARDUINO_RESET_N", "AH7", PIN_DIR_INOUT);
        board->AddConnector(c);
    }
    if (Config.bOSC) {
        TConnector* c = Group("CLOCK");
        const char* const names[] = {"FPGA_CLK1_50", "FPGA_CLK2_50", "FPGA_CLK3_50"};
        const char* const locations[] = {"V11", "Y13", "E11"};
        // Clock pins are built directly instead of through Add because each needs its clock flag
        // and period text set before it is added.
        for (int i = 0; i < 3; ++i) {
            TPin* pin = new TPin(names[i], locations[i], PIN_DIR_INPUT, IOSTD_3V3_LVTTL);
            pin->SetIsClock(1);
            pin->SetClockPeriodText("50.0 MHz");
            c->AddPin(pin);
        }
        board->AddConnector(c);
    }
    if (Config.bHPS) {
        // Blocks are passed in the order listed: Elverin's RZQ row follows the shared DDR3 block,
        // and its sensor, I2C and key row follows Ethernet.
        board->AddConnector(NewHpsGroup({hps::ConvUsb, hps::Ddr3, kHpsDdr3Rzq, hps::Ddr3WeN, hps::Ethernet,
                                         kHpsSensorI2cKey, hps::LedRux, hps::SdSpiUartUsb}));
    }
    if (Config.bButton) {
        TConnector* c = Group("KEY");
        Add(c, "KEY[0]", "AH17", PIN_DIR_INPUT);
        Add(c, "KEY[1]", "AH16", PIN_DIR_INPUT);
        board->AddConnector(c);
    }
    if (Config.bLED) {
        TConnector* c = Group("LED");
        AddBus(c, "LED", 8, LED, PIN_DIR_OUTPUT);
        board->AddConnector(c);
    }
    if (Config.bSwitch) {
        TConnector* c = Group("SW");
        Add(c, "SW[0]", "L10", PIN_DIR_INPUT);
        Add(c, "SW[1]", "L9", PIN_DIR_INPUT);
        Add(c, "SW[2]", "H6", PIN_DIR_INPUT);
        Add(c, "SW[3]", "H5", PIN_DIR_INPUT);
        board->AddConnector(c);
    }

    const char* const* headers[ELVERIN_GPIO_NUM] = {GPIO_0_LOCATIONS, GPIO_1_LOCATIONS};
    for (int i = 0; i < ELVERIN_GPIO_NUM; ++i) {
        u8 card = Config.nGpioDaughterId[i];
        if (card == 0) continue;
        // IsCard guards BoardName, so an id the catalogue does not know still gets a connector,
        // described as "GPIO connect to " with no name.
        std::string cardName = TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : std::string();
        TConnector* c = new TConnector(platform::Format("GPIO_%d", i),
                                       platform::Format("GPIO connect to %s", cardName.c_str()), CONNECTOR_GPIO40);
        for (int p = 0; p < GPIO_PIN_NUM; ++p) {
            const char* location = headers[i][p];
            // An empty location adds a null pin instead of skipping, so slot p always stands for
            // header position p + 1; positions 11, 12, 29 and 30 are the null ones on both
            // headers.
            if (location[0] == '\0')
                c->AddPin(nullptr);
            else
                c->AddPin(new TPin("", location, PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED));
        }
        // GPIO_1's connector gets master id MASTER_CONN_GPIO_0 + 1.
        c->SetMaster(1);
        c->SetMasterId(MASTER_CONN_GPIO_0 + i);
        board->AddConnector(c);
    }
    return true;
}
