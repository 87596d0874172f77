/*
 * Builds, at compile time, one 46-entry table per header row for each named header mode, and looks
 * up single entries from them. Table starts every entry as an unnamed inout 3.3-V LVTTL position
 * and writes each listed signal into its slot; because kWifiBle and kMode7 are constexpr, a
 * failing check inside Table is reached during constant evaluation and the compiler rejects the
 * program. BBB_PinOut checks its mode, header and position, picks the mode's pair of tables, and
 * indexes it first by header, then by position.
 */
#include "boards/cyclone_v/BBB_PinOut.h"

#include <array>

#include "model/BoardRecords.h"
#include "platform/Platform.h"

namespace {

using TPinOutTable = std::array<BbbPinOutEntry, BBB_PIN_NUM>;

// A named position of a table; every position not listed carries no signal.
struct TSignal {
    int Position;
    const char* Name;
    u8 Direction;
};

constexpr u8 IN = PIN_DIR_INPUT;
constexpr u8 OUT = PIN_DIR_OUTPUT;
constexpr u8 IO = PIN_DIR_INOUT;

// The 46 entries of a header row from its named positions: unnamed positions
// are inout, and every entry is 3.3-V LVTTL. A position outside the row, a
// position named twice or a name too long stops the build.
template <size_t N>
constexpr TPinOutTable Table(const TSignal (&signals)[N]) {
    // Value-initialisation zeroes every Name, so an empty first character marks a free position;
    // the duplicate check relies on this.
    TPinOutTable table{};
    for (BbbPinOutEntry& e : table) {
        e.Direction = PIN_DIR_INOUT;
        e.IoStandard = IOSTD_3V3_LVTTL;
    }
    for (const TSignal& s : signals) {
        if (s.Position < 1 || s.Position > BBB_PIN_NUM) throw "position outside the header row";
        // Positions are 1-based: position 1 is index 0, position 46 is index 45.
        BbbPinOutEntry& e = table[static_cast<size_t>(s.Position - 1)];
        if (e.Name[0] != '\0') throw "position named twice";
        size_t n = 0;
        for (; s.Name[n] != '\0'; ++n) {
            // With Name 32 bytes long, the throw fires at n = 31, so at most 31 characters fit;
            // the terminator is the zero left by value-initialisation and is never written here.
            if (n + 1 >= sizeof e.Name) throw "name too long";
            e.Name[n] = s.Name[n];
        }
        // Only the direction changes; every entry keeps 3.3-V LVTTL.
        e.Direction = s.Direction;
    }
    return table;
}

constexpr TSignal kWifiBleP8[] = {
    {11, "BLE_DIO6", IN},       {12, "BLE_DIO7", IN}, {14, "BLE_DIO8", IN}, {15, "WIFI_HIB_N", OUT},
    {16, "WIFI_IRQ", IN},       {17, "WIFI_ANT", OUT}, {18, "BLE_ANT", OUT}, {26, "BLE_DIO9", IN},
    {33, "WIFI_UART_CTS", IN}, {35, "WIFI_UART_RTS", OUT},
};

constexpr TSignal kWifiBleP9[] = {
    {11, "WIFI_UART_RXD", IN},  {12, "BLE_DIO10", IN},      {13, "WIFI_UART_TXD", OUT}, {15, "BLE_DIO11", IN},
    {17, "WIFI_SPI_CS_N", OUT}, {18, "WIFI_SPI_MISO", IN},  {19, "EEPROM_I2C_SCL", OUT}, {20, "EEPROM_I2C_SDA", IO},
    {21, "WIFI_SPI_MOSI", OUT}, {22, "WIFI_SPI_SCLK", OUT}, {23, "BLE_DIO12", IN},      {24, "BLE_I2C_SCL", IO},
    {25, "BLE_DIO13", IN},      {26, "BLE_I2C_SDA", IO},    {27, "BLE_DIO14", IN},      {28, "BLE_SPI_CS_N", IN},
    {29, "BLE_SPI_MOSI", IN},   {30, "BLE_SPI_MISO", OUT},  {31, "BLE_SPI_SCLK", IN},   {42, "BLE_DIO15", IN},
};

constexpr TSignal kMode7P8[] = {
    {3, "gpio1[6]", IO},   {4, "gpio1[7]", IO},   {5, "gpio1[2]", IO},   {6, "gpio1[3]", IO},
    {7, "gpio2[2]", IO},   {8, "gpio2[3]", IO},   {9, "gpio2[5]", IO},   {10, "gpio2[4]", IO},
    {11, "gpio1[13]", IO}, {12, "gpio1[12]", IO}, {13, "gpio0[23]", IO}, {14, "gpio0[26]", IO},
    {15, "gpio1[15]", IO}, {16, "gpio1[14]", IO}, {17, "gpio0[27]", IO}, {18, "gpio2[1]", IO},
    {19, "gpio0[22]", IO}, {20, "gpio1[31]", IO}, {21, "gpio1[30]", IO}, {22, "gpio1[5]", IO},
    {23, "gpio1[4]", IO},  {24, "gpio1[1]", IO},  {25, "gpio1[0]", IO},  {26, "gpio1[29]", IO},
    {27, "gpio2[22]", IO}, {28, "gpio2[24]", IO}, {29, "gpio2[23]", IO}, {30, "gpio2[25]", IO},
    {31, "gpio0[10]", IO}, {32, "gpio0[11]", IO}, {33, "gpio0[9]", IO},  {34, "gpio2[17]", IO},
    {35, "gpio0[8]", IO},  {36, "gpio2[16]", IO}, {37, "gpio2[14]", IO}, {38, "gpio2[15]", IO},
    {39, "gpio2[12]", IO}, {40, "gpio2[13]", IO}, {41, "gpio2[10]", IO}, {42, "gpio2[11]", IO},
    {43, "gpio2[8]", IO},  {44, "gpio2[9]", IO},  {45, "gpio2[6]", IO},  {46, "gpio2[7]", IO},
};

constexpr TSignal kMode7P9[] = {
    {11, "gpio0[30]", IO}, {12, "gpio1[28]", IO}, {13, "gpio0[31]", IO}, {14, "gpio1[18]", IO},
    {15, "gpio1[16]", IO}, {16, "gpio1[19]", IO}, {17, "gpio0[5]", IO},  {18, "gpio0[4]", IO},
    {19, "gpio0[13]", IO}, {20, "gpio0[12]", IO}, {21, "gpio0[3]", IO},  {22, "gpio0[2]", IO},
    {23, "gpio1[17]", IO}, {24, "gpio0[15]", IO}, {25, "gpio3[21]", IO}, {26, "gpio0[14]", IO},
    {27, "gpio3[19]", IO}, {28, "gpio3[17]", IO}, {29, "gpio3[15]", IO}, {30, "gpio3[16]", IO},
    {31, "gpio3[14]", IO}, {41, "gpio0[20]", IO}, {42, "gpio0[7]", IO},
};

// Indexed by header: P8, P9.
constexpr TPinOutTable kWifiBle[] = {Table(kWifiBleP8), Table(kWifiBleP9)};
// The [header] index relies on BBB_HEADER_P8 being 0 and BBB_HEADER_P9 being 1.
constexpr TPinOutTable kMode7[] = {Table(kMode7P8), Table(kMode7P9)};

}  // namespace

bool BBB_PinOut(u8 Mode, u8 HeaderIndex, int PinIndex, std::string& Name, int& Direction, int& IoStandard) {
    QASSERT(PinIndex > 0);
    QASSERT(PinIndex <= BBB_PIN_NUM);
    // Repeats the asserts as a real test, so the table index below stays inside the row whatever
    // QASSERT does.
    if (PinIndex < 1 || PinIndex > BBB_PIN_NUM) return false;

    const TPinOutTable* tables = nullptr;
    switch (Mode) {
    case BBB_MODE_WIFI_BLE: tables = kWifiBle; break;
    case BBB_MODE_7: tables = kMode7; break;
    case BBB_MODE_DEFAULT:
        QASSERT(Mode != BBB_MODE_DEFAULT);  // named by the board's pin table, no table here
        return false;
    // BBB_MODE_NONE and any unknown mode land here and give false without an assert.
    default: return false;
    }
    QASSERT(HeaderIndex == BBB_HEADER_P8 || HeaderIndex == BBB_HEADER_P9);
    if (HeaderIndex != BBB_HEADER_P8 && HeaderIndex != BBB_HEADER_P9) return false;

    // Example: mode BBB_MODE_7, header P9 (1), position 41 reads kMode7[1][40], giving
    // "gpio0[20]", inout, LVTTL; position 1 of P9 in that mode gives an empty name and still
    // returns true.
    const BbbPinOutEntry& entry = tables[HeaderIndex][static_cast<size_t>(PinIndex - 1)];
    Name = RecordText(entry.Name);
    Direction = entry.Direction;
    IoStandard = entry.IoStandard;
    return true;
}
