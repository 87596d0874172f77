// Small builders shared by the board-model tests.
#pragma once

#include <string>
#include <vector>

#include "model/Connector.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Platform.h"

namespace model_test {

// A master connector of `slots` placeholder slots located at "L1", "L2", ...;
// the positions listed in `empty` (1-based) are empty slots.
inline TConnector* MakeMaster(const std::string& name, u8 type, int masterId, int slots,
                              const std::vector<int>& empty = {}) {
    TConnector* c = new TConnector(name, "", type);
    c->SetMaster(1);
    c->SetMasterId(masterId);
    for (int pos = 1; pos <= slots; ++pos) {
        bool isEmpty = false;
        for (int e : empty) isEmpty = isEmpty || e == pos;
        c->AddPin(isEmpty ? nullptr
                          : new TPin("", platform::Format("L%d", pos), PIN_DIR_UNSPECIFIED, IOSTD_UNSPECIFIED));
    }
    return c;
}

// A card of `slots` positions named "<base>[<pos>]", inout, standard 6; the
// positions in `empty` are empty slots.
inline void FillCard(TDaughterBoard& card, u8 type, int slots, const std::string& base = "P",
                     std::initializer_list<int> empty = {}) {
    card.ClearPins();
    card.SetType(type);
    for (int pos = 1; pos <= slots; ++pos) {
        bool isEmpty = false;
        for (int e : empty) isEmpty = isEmpty || e == pos;
        card.AddPin(isEmpty ? nullptr
                            : new TPin(platform::Format("%s[%d]", base.c_str(), pos), PIN_DIR_INOUT, IOSTD_2V5, pos, 0));
    }
}

// Every slot of the connector as text, to see that a refused merge touched nothing.
inline std::string Dump(const TConnector& c) {
    std::string s;
    for (int i = 0; i < c.PinCount(); ++i) {
        const TPin* p = c.GetPin(i);
        s += p ? platform::Format("%s|%s|%d|%d|%d;", p->Name().c_str(), p->Location().c_str(), p->Direction(),
                                  p->IoStandard(), p->Index())
               : std::string("-;");
    }
    return s;
}

// Counts the beeps of one piece of work.
struct BeepCounter {
    unsigned long Start = platform::BeepCount();
    unsigned long Count() const { return platform::BeepCount() - Start; }
};

}  // namespace model_test
