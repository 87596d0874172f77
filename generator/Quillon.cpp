#include "generator/Quillon.h"

#include "model/MainBoard.h"

// Not filled in yet.
bool TQuillon::Generate(const TMainBoard*, const std::string&) { return false; }
bool TQuillon::CheckPinNames(const TMainBoard*) { return true; }
bool TQuillon::WriteQpf(const std::string&) { return false; }
bool TQuillon::WriteQsf(const TMainBoard*, const std::string&) { return false; }
bool TQuillon::WriteTopVerilog(const TMainBoard*, const std::string&) { return false; }
bool TQuillon::ExportVerilogIp(const TMainBoard*, const std::string&) { return true; }
bool TQuillon::WriteSdc(const TMainBoard*, const std::string&) { return false; }
bool TQuillon::WriteHtmlReport(const TMainBoard*, const std::string&) { return false; }
bool TQuillon::ExportResource(const std::string&, const std::string&) { return false; }
std::string TQuillon::GetSdcBoardClocks(const TMainBoard*) { return std::string(); }
std::string TQuillon::GetSdcJtagClock(const TMainBoard*) { return std::string(); }
std::string TQuillon::GetSdcInputDelays(const TMainBoard*) { return std::string(); }
std::string TQuillon::GetSdcOutputDelays(const TMainBoard*) { return std::string(); }
