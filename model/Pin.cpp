/*
 * Holds one pin: name, location, direction, I/O standard, index, and clock and bank data. The
 * three constructors make scratch, board and card pins. Each setter assigns only when the value
 * differs. IoStandardName maps a standard code to the vendor tool's name by its position in a
 * 52-entry table, and IoStandardText applies it to the pin's own code.
 */
#include "model/Pin.h"

#include "platform/Platform.h"

// The scratch pin uses index 0, while board pins use -1.
TPin::TPin()
    : m_Direction(PIN_DIR_NONE),
      m_IoStandard(IOSTD_3V3_LVTTL),
      m_IsI2cPin(0),
      m_Index(0),
      m_IsClock(0),
      m_ClockPeriod(0) {}

TPin::TPin(const std::string& name, const std::string& location, u8 direction, u8 ioStandard)
    : m_Name(name),
      m_Location(location),
      m_Direction(direction),
      m_IoStandard(ioStandard),
      m_IsI2cPin(0),
      m_Index(-1),
      m_IsClock(0),
      m_ClockPeriod(0) {}

// Card pins leave the location empty, carry their card position as index and take the I2C flag.
TPin::TPin(const std::string& name, u8 direction, u8 ioStandard, int index, u8 isI2cPin)
    : m_Name(name),
      m_Direction(direction),
      m_IoStandard(ioStandard),
      m_IsI2cPin(isI2cPin),
      m_Index(index),
      m_IsClock(0),
      m_ClockPeriod(0) {}

void TPin::SetName(const std::string& name) {
    // Comparing first leaves an equal string untouched; the outcome is the same as a plain
    // assignment.
    if (m_Name != name) m_Name = name;
}
void TPin::SetLocation(const std::string& location) {
    if (m_Location != location) m_Location = location;
}
void TPin::SetDirection(u8 direction) {
    if (m_Direction != direction) m_Direction = direction;
}
void TPin::SetIoStandard(u8 ioStandard) {
    if (m_IoStandard != ioStandard) m_IoStandard = ioStandard;
}
void TPin::SetIsI2cPin(u8 isI2cPin) {
    if (m_IsI2cPin != isI2cPin) m_IsI2cPin = isI2cPin;
}
void TPin::SetIndex(int index) {
    if (m_Index != index) m_Index = index;
}
void TPin::SetIsClock(u8 isClock) {
    if (m_IsClock != isClock) m_IsClock = isClock;
}
void TPin::SetClockPeriod(int period) {
    if (m_ClockPeriod != period) m_ClockPeriod = period;
}
void TPin::SetClockPeriodText(const std::string& text) {
    if (m_ClockPeriodText != text) m_ClockPeriodText = text;
}
void TPin::SetBankName(const std::string& text) {
    if (m_BankName != text) m_BankName = text;
}

std::string TPin::IndexText() const { return platform::Format("%d", m_Index); }

std::string TPin::DirectionText() const {
    // The texts are padded to six characters so the declarations line up. Any other direction,
    // PIN_DIR_NONE included, asserts and gives an empty text.
    switch (m_Direction) {
    case PIN_DIR_INOUT: return "inout ";
    case PIN_DIR_INPUT: return "input ";
    case PIN_DIR_OUTPUT: return "output";
    default: QASSERT(0); return std::string();
    }
}

std::string TPin::IoStandardText() const { return IoStandardName(m_IoStandard); }

std::string TPin::IoStandardName(u8 ioStandard) {
    // The table is indexed by code, so its order must follow the IOSTD_ codes: code 8 gives "3.3-V
    // LVTTL", the scratch pin's default. Inserting an entry shifts every later name.
    static const char* const kNames[] = {
        "1.5 V",
        "1.5-V HSTL Class I",
        "1.5-V HSTL Class II",
        "1.8 V",
        "1.8-V HSTL Class I",
        "1.8-V HSTL Class II",
        "2.5 V",
        "3.3-V LVCMOS",
        "3.3-V LVTTL",
        "Differential 1.5-V HSTL Class I",
        "Differential 1.5-V HSTL Class II",
        "Differential 1.5-V SSTL Class I",
        "Differential 1.5-V SSTL Class II",
        "Differential 1.8-V HSTL Class I",
        "Differential 1.8-V HSTL Class II",
        "Differential 1.8-V SSTL Class I",
        "Differential 1.8-V SSTL Class II",
        "Differential 2.5-V SSTL Class I",
        "Differential 2.5-V SSTL Class II",
        "Differential LVPECL",
        "LVDS",
        "LVDS_E_1R",
        "LVDS_E_3R",
        "mini-LVDS",
        "mini-LVDS_E_1R",
        "RSDS",
        "RSDS_E_1R",
        "SSTL-15 Class I",
        "SSTL-15 Class II",
        "SSTL-18 Class I",
        "SSTL-18 Class II",
        "SSTL-2 Class I",
        "SSTL-2 Class II",
        "1.4-V PCML",
        "1.5-V PCML",
        "HCSL",
        "3.0-V PCI",
        "3.0-V PCI-X",
        "1.2 V",
        "1.2-V HSTL Class I",
        "1.2-V HSTL Class II",
        "1.2-V HSUL",
        "Differential 1.2-V HSTL Class I",
        "Differential 1.2-V HSTL Class II",
        "Differential 1.2-V HSUL",
        "1.5 V Schmitt Trigger",
        "1.8 V Schmitt Trigger",
        "2.5 V Schmitt Trigger",
        "3.3 V Schmitt Trigger",
        "SSTL-15",
        "Differential 1.5-V SSTL",
        "HSSI Differential I/O",
    };
    // The asserted count ties the table to the bound of 51 tested below; adding a name means
    // changing both.
    static_assert(sizeof kNames / sizeof kNames[0] == 52);
    // Codes 0..51 index the table. A larger code beeps and returns empty rather than reading past
    // the end.
    if (ioStandard > 51) {
        platform::Beep();
        return std::string();
    }
    return kNames[ioStandard];
}
