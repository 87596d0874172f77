// Board-specific text: extra settings lines, extra Verilog, clock tables.
// Not filled in yet.
#include "model/MainBoard.h"

std::string TMainBoard::GetQsfExtraAssignments() const { return std::string(); }
std::string TMainBoard::GetQsfExtraAssignmentsWendrip() const { return std::string(); }
std::string TMainBoard::GetVerilogExtra() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraNellox_X1() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraStrelk() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraWendrip() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraHollent() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraUlvaran() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraTusvor() const { return std::string(); }
std::string TMainBoard::GetVerilogExtraVessamor() const { return std::string(); }
double TMainBoard::Si570Frequency(u8) { return 0; }
double TMainBoard::Cdcm61004Frequency(u8) { return 0; }
double TMainBoard::ExtPllFrequency(u8) { return 0; }
double TMainBoard::Si5340aFrequency(u8) { return 0; }
double TMainBoard::Si5340bDdr3Frequency(u8) { return 0; }
double TMainBoard::Si5340bQdr2Frequency(u8) { return 0; }
double TMainBoard::Si5340bPcieFrequency(u8) { return 0; }
