// The instance of the external-PLL controller (ext_pll_ctrl) that several
// boards put into their top-level module, with the logic that starts it.
#pragma once

#include <string>

#include "model/Enums.h"

// What differs between the boards that carry the controller.
struct ExtPllBlock {
    const char* Reset;       // source of rstn
    const char* Clock;       // the 50 MHz clock port
    const char* Device[3];   // comments naming the three outputs
    const char* Sclk;        // two-wire interface ports
    const char* Sdat;
    const char* const* Labels;  // label of each code 0..12, written after "//" on the assign lines
    const char* LabelSuffix;    // written after the label
};

// The controller's codes are 0..12; any other value (only a hand-made .cfg
// holds one) is taken as 0, which leaves that clock unchanged.
const int kExtPllCodeCount = 13;
inline u8 KnownExtPllCode(u8 code) { return code < kExtPllCodeCount ? code : u8(0); }

// The block: "\r\n\r\n", the heading (its own lines), the declarations, the
// three codes (each through KnownExtPllCode), the start-up trigger and the
// instance.
std::string ExtPllVerilog(const ExtPllBlock& block, const std::string& heading, const u8 codes[3]);
