// Groups one connector's active pins into Verilog port declarations: single
// pins, and buses gathered from NAME[n] pins, sorted by name.
#pragma once

#include <string>
#include <vector>

#include "model/Connector.h"

struct PIN_INFO {
    std::string Name;  // the port name: pin name without its "[n]"
    u8 IsArray;
    int MaxIndex;
    int MinIndex;
    u8 IoStandard;
    u8 Direction;
    std::string BankName;
};

class TPinParsing {
public:
    TPinParsing() = default;
    ~TPinParsing() { Clear(); }

    // Replaces the records by those of the connector's active pins and sorts
    // them; false (after the beep and, for a bus, the error box) when the pins
    // cannot form a valid port list.
    bool Parse(const TConnector* connector);
    void Clear();
    static bool SplitArrayName(const std::string& name, std::string& base, int& index);
    PIN_INFO* FindInfo(const std::string& base);
    void SortByName();
    std::string DeclarationText(int i) const;
    int Count() const { return static_cast<int>(m_Infos.size()); }
    const PIN_INFO& Info(int i) const { return m_Infos[static_cast<size_t>(i)]; }

private:
    std::vector<PIN_INFO> m_Infos;
};
