/*
 * Builds the Rovany board's model from its settings record. Constant tables describe each
 * peripheral as rows of signal name, FPGA pin and direction, and the two 40-position GPIO headers
 * as runs of consecutive positions. CONFIG_ROVANY first checks the record, then writes the FPGA
 * identity. It then turns each ticked peripheral into a pin group and each header that carries a
 * card into a master connector. The connector list follows the order of the calls, from CLOCK to
 * GPIO_1.
 */
#include "boards/cyclone_iv/CONFIG_ROVANY.h"

#include "model/DaughterBoard.h"
#include "model/PinTable.h"
#include "platform/Platform.h"

namespace {

// Short aliases for the pin directions, so each row's direction column stays narrow.
constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// Every on-board pin is 3.3-V LVTTL (the rows' default standard).
const TPinRow kClock[] = {
    {"CLOCK_50", "R8", IN, IOSTD_3V3_LVTTL, 20},
};
// A range name takes one pin per index, in order: LED[0..7] pairs eight indexes with eight pins,
// so LED[0] is on A15 and LED[7] is on L3.
const TPinRow kLed[] = {
    {"LED[0..7]", "A15 A13 B13 A11 D1 F3 B1 L3", OUT},
};
const TPinRow kKey[] = {
    {"KEY[0..1]", "J15 E1", IN},
};
const TPinRow kSwitch[] = {
    {"SW[0..3]", "M1 T8 B9 M15", IN},
};
// When a row's pin field is null, its name string lists each signal with its own pin, as in
// "DRAM_BA[0] M7". All of those signals share the row's direction.
const TPinRow kSdram[] = {
    {"DRAM_BA[0] M7, DRAM_BA[1] M6, DRAM_DQM[0] R6, DRAM_DQM[1] T5, DRAM_RAS_N L2, DRAM_CAS_N L1, DRAM_CKE L7, "
     "DRAM_CLK R4, DRAM_WE_N C2, DRAM_CS_N P6",
     nullptr, OUT},
    {"DRAM_DQ[0..15]", "G2 G1 L8 K5 K2 J2 J1 R7 T4 T2 T3 R3 R5 P3 N3 K1", IO},
    {"DRAM_ADDR[0..12]", "P2 N5 N6 M8 P8 T7 N8 T6 R1 P1 N2 N1 L4", OUT},
};
const TPinRow kEpcs[] = {
    {"EPCS_DATA0", "H2", IN},
    {"EPCS_DCLK H1, EPCS_NCSO D2, EPCS_ASDO C1", nullptr, OUT},
};
const TPinRow kI2c[] = {
    {"I2C_SCLK", "F2", OUT},
    {"I2C_SDAT", "F1", IO},
};
const TPinRow kAccelerometer[] = {
    {"G_SENSOR_CS_N", "G5", OUT},
    {"G_SENSOR_INT", "M2", IN},
};
const TPinRow kAdc[] = {
    {"ADC_CS_N A10, ADC_SADDR B10, ADC_SCLK B14", nullptr, OUT},
    {"ADC_SDAT", "A9", IN},
};
// The two rows give the 2x13 header 13 bidirectional pins and 3 input-only pins.
const TPinRow kHeader[] = {
    {"GPIO_2[0..12]", "A14 B16 C14 C16 C15 D16 D15 D14 F15 F16 F14 G16 G15", IO},
    {"GPIO_2_IN[0..2]", "E15 E16 M16", IN},
};

// GPIO-0, then GPIO-1; positions 11, 12, 29 and 30 carry no FPGA pin.
const TSlotRun kGpioSlots[ROVANY_GPIO_NUM][3] = {
    {
        {1, 10, "A8 D3 B8 C3 A2 A3 B3 B4 A4 B5"},
        {13, 28, "A5 D5 B6 A6 B7 D6 A7 C6 C8 E6 E7 D8 E8 F8 F9 E9"},
        {31, 40, "C9 D9 E11 E10 C11 B11 A12 D11 D12 B12"},
    },
    {
        {1, 10, "T9 F13 R9 T15 T14 T13 R13 T12 R12 T11"},
        {13, 28, "T10 R11 P11 R10 N12 P9 N9 N11 L16 K16 R16 L15 P15 P16 R14 N16"},
        {31, 40, "N15 P14 L14 N14 M10 L13 J16 K15 J13 J14"},
    },
};
// Header positions whose FPGA pins are inputs only, whatever card is merged.
constexpr int kInputPositions[] = {1, 3};

}  // namespace

bool CONFIG_ROVANY(TMainBoard* board, const ROVANY_CONFIG& Config) {
    // The board id is written before the record is checked, so a refused record still leaves the
    // board tagged as Rovany.
    board->m_BoardId = MAINBOARD_ROVANY;
    // Size must equal this build's record size, so a record from another board or with another
    // layout is refused before anything is cleared.
    if (Config.BoardId != MAINBOARD_ROVANY || Config.Size != static_cast<i32>(sizeof(ROVANY_CONFIG))) return false;

    // Clearing only after both checks pass means a refused call leaves the existing connectors as
    // they were.
    board->ClearConnectors();
    board->m_Family = "Cyclone IV E";
    board->m_Device = "EP4CE22F17C6";
    board->m_PinCount = 256;
    board->m_Package = "FBGA";
    board->m_SpeedGrade = 6;

    if (Config.bOSC) board->AddConnector(NewPinGroup("CLOCK", kClock));
    if (Config.bLED) board->AddConnector(NewPinGroup("LED", kLed));
    if (Config.bButton) board->AddConnector(NewPinGroup("KEY", kKey));
    if (Config.bSwitch) board->AddConnector(NewPinGroup("SW", kSwitch));
    if (Config.bSDRAM) board->AddConnector(NewPinGroup("SDRAM", kSdram));
    if (Config.bEPCS) board->AddConnector(NewPinGroup("EPCS", kEpcs));

    // The accelerometer and the EEPROM share the I2C pair; the group is named
    // after those ticked, and the accelerometer adds its own two pins.
    if (Config.bAccelerometer || Config.bEEPROM) {
        // Both ticked gives "Accelerometer and EEPROM"; only the EEPROM gives "EEPROM"; only the
        // accelerometer gives "Accelerometer".
        const char* name = !Config.bEEPROM ? "Accelerometer" : !Config.bAccelerometer ? "EEPROM"
                                                                                      : "Accelerometer and EEPROM";
        TConnector* group = NewPinGroup(name, kI2c);
        // The accelerometer rows are appended to the same group. With the accelerometer ticked the
        // group holds four pins; with only the EEPROM it holds two.
        if (Config.bAccelerometer) AddPinRows(group, kAccelerometer);
        board->AddConnector(group);
    }

    if (Config.bADC) board->AddConnector(NewPinGroup("ADC", kAdc));
    if (Config.bHeader) board->AddConnector(NewPinGroup("2x13 GPIO Header", kHeader));

    for (int i = 0; i < ROVANY_GPIO_NUM; ++i) {
        const u8 card = Config.nGpioDaughterId[i];
        // A card id of 0 means the header is empty and gets no connector.
        if (card == 0) continue;
        // An id the catalogue does not know still gets a connector, but its description ends in an
        // empty card name.
        const std::string cardName = TDaughterBoard::IsCard(card) ? TDaughterBoard::BoardName(card) : "";
        // Each run places its pins on consecutive positions; for GPIO-0, positions 1 to 10 take A8
        // through T11's counterpart A8…B4 in order. The index i also offsets the master id, so
        // header 1 becomes MASTER_CONN_GPIO_0 + 1 and is named GPIO_1.
        TConnector* master = NewMasterConnector(platform::Format("GPIO_%d", i),
                                                platform::Format("GPIO_%d connect to %s", i, cardName.c_str()),
                                                CONNECTOR_GPIO40, MASTER_CONN_GPIO_0 + i, GPIO_PIN_NUM, kGpioSlots[i]);
        // This runs after the connector is built, so it overrides the direction from the runs. On
        // GPIO-0 it makes A8 (position 1) and B8 (position 3) inputs.
        for (int position : kInputPositions) PinAtPosition(master, position)->SetDirection(PIN_DIR_INPUT);
        board->AddConnector(master);
    }
    return true;
}
