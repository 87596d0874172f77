// The project generator: turns a finished board model into the files of a
// project for the FPGA vendor's tool.
#pragma once

#include <string>

class TMainBoard;

class TQuillon {
public:
    // Writes the .qpf, .qsf, .v, the Verilog IP files the board needs, the
    // .sdc and the .htm beside qpfPath, stopping at the first failure.
    bool Generate(const TMainBoard* board, const std::string& qpfPath);

    bool CheckPinNames(const TMainBoard* board);
    bool WriteQpf(const std::string& path);
    bool WriteQsf(const TMainBoard* board, const std::string& path);
    bool WriteTopVerilog(const TMainBoard* board, const std::string& path);
    bool ExportVerilogIp(const TMainBoard* board, const std::string& folder);
    bool WriteSdc(const TMainBoard* board, const std::string& path);
    bool WriteHtmlReport(const TMainBoard* board, const std::string& path);
    bool ExportResource(const std::string& path, const std::string& resourceName);

    std::string GetSdcBoardClocks(const TMainBoard* board);
    std::string GetSdcJtagClock(const TMainBoard* board);
    std::string GetSdcInputDelays(const TMainBoard* board);
    std::string GetSdcOutputDelays(const TMainBoard* board);
};
