// The project generator: turns a finished board model into the files of a
// project for the FPGA vendor's tool.
#pragma once

#include <string>

class TMainBoard;

class TQuillon {
public:
    // Writes the .qpf, .qsf, .v, the Verilog IP files the board needs, the
    // .sdc and the .htm beside qpfPath (each named by replacing its
    // extension), stopping at the first failure. The board is only read.
    bool Generate(const TMainBoard* board, const std::string& qpfPath);

    // Runs before any file is touched. Refuses, with an error box naming the
    // pin and the reason, an active pin whose name is no port name (letters,
    // digits and "_", not beginning with a digit, with at most one trailing
    // decimal "[n]"), longer than 128 characters, or used by another active
    // pin of the board (without regard to case); and a project base name that
    // is empty or holds anything but letters, digits and "_".
    bool CheckPinNames(const TMainBoard* board, const std::string& qpfPath);

    bool WriteQpf(const std::string& path);
    bool WriteQsf(const TMainBoard* board, const std::string& path);
    bool WriteTopVerilog(const TMainBoard* board, const std::string& path);
    // folder: the project folder, ending in the path separator (or empty).
    bool ExportVerilogIp(const TMainBoard* board, const std::string& folder);
    bool WriteSdc(const TMainBoard* board, const std::string& path);
    bool WriteHtmlReport(const TMainBoard* board, const std::string& path);
    // Copies an embedded resource byte for byte over a fresh file; no message.
    bool ExportResource(const std::string& path, const std::string& resourceName);

    // Board-specific blocks of the timing constraints (empty for most boards).
    std::string GetSdcBoardClocks(const TMainBoard* board);
    std::string GetSdcJtagClock(const TMainBoard* board);
    std::string GetSdcInputDelays(const TMainBoard* board);
    std::string GetSdcOutputDelays(const TMainBoard* board);
};
