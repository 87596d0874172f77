// Clock-chip blocks of the Stratix V boards' top-level modules: instances of
// the CDCM61004 configurator, of the external-PLL controller that programs
// the CDCM61001 and CDCM61004, and of the Si570 controller. The boards'
// TMainBoard::GetVerilogExtraUlvaran/Tusvor/Vessamor choose the blocks.
#pragma once

#include <string>

#include "model/Enums.h"

// The CDCM61004 block for a frequency index 1..11; empty for any other index.
std::string GetCdcm61004Verilog(u8 index);

// The external-PLL block; codes[0] for device 1 (CDCM61001), codes[1] for
// device 2 (CDCM61004), codes[2] for device 3 (reserved), each 0..12. A code
// outside the table is written as 0, which leaves that chip unchanged.
std::string GetCdcmExtPllVerilog(const u8 codes[3]);

// The Si570 block for a frequency index 1..7, its reset input on resetName;
// empty for any other index.
std::string GetSi570Verilog(u8 index, const char* resetName);
