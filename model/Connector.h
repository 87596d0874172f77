// A named, ordered list of pin slots that owns its pins: an on-board group, a
// master connector of an expansion connector, or (as TDaughterBoard) a card.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/Pin.h"

class TConnector {
public:
    TConnector(const std::string& name, const std::string& description, u8 type);
    TConnector(const TConnector&) = delete;
    TConnector& operator=(const TConnector&) = delete;
    ~TConnector();

    // Appends one slot; a null pin makes an empty slot. The connector owns the pin.
    void AddPin(TPin* pin);
    int PinCount() const { return static_cast<int>(m_Pins.size()); }
    int ActivePinCount() const;
    // The pin of slot i (0-based), null for an empty slot or an index outside the list.
    TPin* GetPin(int i) const;
    void ClearPins();

    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& name);
    const std::string& Description() const { return m_Description; }
    void SetDescription(const std::string& description);
    u8 Type() const { return m_Type; }
    void SetType(u8 type);
    u8 DaughterType() const { return m_DaughterType; }
    void SetDaughterType(u8 type);
    int IsMaster() const { return m_IsMaster; }
    void SetMaster(int isMaster);
    int MasterId() const { return m_MasterId; }
    void SetMasterId(int masterId);

    // "HSMC", "KVIR", "GPIO", ... of a connector type.
    static std::string TypeName(u8 type);
    // The HSMC position (1..160) that KVIR position n (1..180) carries, or -1.
    static int KvirToHsmcPin(int n);

private:
    std::vector<std::unique_ptr<TPin>> m_Pins;
    std::string m_Name;
    std::string m_Description;
    u8 m_Type;
    u8 m_DaughterType;
    int m_IsMaster;
    int m_MasterId;
};
