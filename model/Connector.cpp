/*
 * Stores a connector's descriptive fields and owns its pin slots through unique pointers, so
 * clearing the slots deletes the pins. Two static lookups go with it: a display text for each
 * connector type, and a fixed map from KVIR positions to HSMC positions.
 */
#include "model/Connector.h"

#include "platform/Platform.h"

TConnector::TConnector(const std::string& name, const std::string& description, u8 type)
    : m_Name(name), m_Description(description), m_Type(type), m_DaughterType(0), m_IsMaster(0), m_MasterId(0) {}

TConnector::~TConnector() { ClearPins(); }

void TConnector::AddPin(TPin* pin) { m_Pins.emplace_back(pin); }

// Counts non-empty slots whose direction is not PIN_DIR_NONE, so a slot that a merge switched off
// drops out of the count.
int TConnector::ActivePinCount() const {
    int n = 0;
    for (const auto& pin : m_Pins)
        if (pin && pin->Direction() != PIN_DIR_NONE) ++n;
    return n;
}

TPin* TConnector::GetPin(int i) const {
    // Negative or too-large indexes give null instead of failing, which lets callers walk past the
    // last slot, as the same-type merge does.
    if (i < 0 || i >= PinCount()) return nullptr;
    return m_Pins[static_cast<size_t>(i)].get();
}

void TConnector::ClearPins() { m_Pins.clear(); }

void TConnector::SetName(const std::string& name) {
    if (m_Name != name) m_Name = name;
}
void TConnector::SetDescription(const std::string& description) {
    if (m_Description != description) m_Description = description;
}
void TConnector::SetType(u8 type) {
    if (m_Type != type) m_Type = type;
}
void TConnector::SetDaughterType(u8 type) {
    if (m_DaughterType != type) m_DaughterType = type;
}
void TConnector::SetMaster(int isMaster) {
    if (m_IsMaster != isMaster) m_IsMaster = isMaster;
}
void TConnector::SetMasterId(int masterId) {
    if (m_MasterId != masterId) m_MasterId = masterId;
}

std::string TConnector::TypeName(u8 type) {
    switch (type) {
    case CONNECTOR_HSMC: return "HSMC";
    case CONNECTOR_KVIR: return "KVIR";
    // Both GPIO widths share one text, so the text alone cannot tell them apart.
    case CONNECTOR_GPIO40: return "GPIO";
    case CONNECTOR_GPIO80: return "GPIO";
    case CONNECTOR_DDR2_SODIMM: return "DDR2 SODIMM";
    case CONNECTOR_DDR3_SODIMM: return "DDR3 SODIMM";
    case CONNECTOR_FMC_HPC: return "FMC HPC";
    case CONNECTOR_FMC_LPC: return "FMC LPC";
    // Any other type, including CONNECTOR_NONE, trips the assertion and yields an empty string.
    default: QASSERT(0); return std::string();
    }
}

int TConnector::KvirToHsmcPin(int n) {
    // The KVIR connector carries an HSMC card's pins at fixed positions.
    static const int szMap[180] = {
        -1, 160,
        157, 158, 155, 156, -1, -1,  151, 152, 149, 150, -1, -1,
        145, 146, 143, 144, -1, -1,  139, 140, 137, 138, -1, -1,
        133, 134, 131, 132, -1, -1,  127, 128, 125, 126, -1, -1,
        121, 122, 119, 120, -1, -1,  115, 116, 113, 114, -1, -1,
        109, 110, 107, 108, -1, -1,  103, 104, 101, 102, -1, -1,
        97,  98,  95,  96,  -1, -1,  91,  92,  89,  90,  -1, -1,
        85,  86,  83,  84,  -1, -1,  79,  80,  77,  78,  -1, -1,
        73,  74,  71,  72,  -1, -1,  67,  68,  65,  66,  -1, -1,
        61,  62,  59,  60,  -1, -1,  55,  56,  53,  54,  -1, -1,
        49,  50,  47,  48,  -1, -1,  43,  44,  41,  42,  -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1,  // 123..130
        33, 34,                          // 131, 132
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  // 133..148
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  // 149..164
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  // 165..180
    };
    // Position n is 1-based, hence the n - 1 index. Anything outside 1..180, and every -1 entry,
    // means the KVIR position carries no HSMC pin.
    if (n < 1 || n > 180) return -1;
    return szMap[n - 1];
}
