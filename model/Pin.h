// One FPGA pin, or one position of a connector or add-on card.
#pragma once

#include <string>

#include "model/Enums.h"

class TPin {
public:
    // Scratch pin: empty texts, PIN_DIR_NONE, standard 8, index 0.
    TPin();
    // Board pin (on-board groups and master placeholders): index -1.
    TPin(const std::string& name, const std::string& location, u8 direction, u8 ioStandard);
    // Card pin: empty location, index = the card position.
    TPin(const std::string& name, u8 direction, u8 ioStandard, int index, u8 isI2cPin);

    TPin(const TPin& other) = default;
    TPin& operator=(const TPin& other) = default;  // copies every field

    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& name);
    const std::string& Location() const { return m_Location; }
    void SetLocation(const std::string& location);
    u8 Direction() const { return m_Direction; }
    void SetDirection(u8 direction);
    u8 IoStandard() const { return m_IoStandard; }
    void SetIoStandard(u8 ioStandard);
    u8 IsI2cPin() const { return m_IsI2cPin; }
    void SetIsI2cPin(u8 isI2cPin);
    int Index() const { return m_Index; }
    void SetIndex(int index);
    u8 IsClock() const { return m_IsClock; }
    void SetIsClock(u8 isClock);
    int ClockPeriod() const { return m_ClockPeriod; }
    void SetClockPeriod(int period);
    const std::string& ClockPeriodText() const { return m_ClockPeriodText; }
    void SetClockPeriodText(const std::string& text);
    const std::string& BankName() const { return m_BankName; }
    void SetBankName(const std::string& text);

    bool IsActive() const { return m_Direction != PIN_DIR_NONE; }
    std::string IndexText() const;
    std::string DirectionText() const;   // "inout ", "input " or "output"
    std::string IoStandardText() const;  // IoStandardName of the pin's standard

    // The vendor tool's name of a standard; empty (and a beep) above 51.
    static std::string IoStandardName(u8 ioStandard);

private:
    std::string m_Name;
    std::string m_Location;
    u8 m_Direction;
    u8 m_IoStandard;
    u8 m_IsI2cPin;
    int m_Index;
    u8 m_IsClock;
    int m_ClockPeriod;
    std::string m_ClockPeriodText;
    std::string m_BankName;
};
