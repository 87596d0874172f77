// The project generator: turns a finished board model into the files of a
// project for the FPGA vendor's tool.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

class TMainBoard;
class TPin;
namespace platform {
struct StagedFile;
}

// One FPGA location that several active pins of a board share. The settings
// file assigns it to the first of them in generation order (connectors in
// list order, slots in order); the others are written with their I/O standard
// only and show no location in the pin report.
struct TUnplacedPin {
    std::string Location;                  // as the pin that keeps it gives it
    std::string KeptBy;                    // the name of that pin
    std::vector<std::string> LeftUnplaced;  // the later pins, in order
};

class TQuillon {
public:
    // Writes the .qpf, .qsf, .v, the Verilog IP files the board needs, the
    // .sdc and the .htm beside qpfPath (each named by replacing its
    // extension), stopping at the first failure. The board is only read.
    // All or nothing: every file is first written to a temporary file beside
    // it, and the temporaries take the files' names only once every step has
    // succeeded; after a failure nothing of the project is written and every
    // file that stood in the folder is as it was.
    bool Generate(const TMainBoard* board, const std::string& qpfPath);

    // Why the last Generate (or writer) could not write a file, naming the
    // file and the system's reason: "Could not write p.htm: No space left on
    // device". Empty after a success, and after a failure that showed its
    // reason itself (a refused pin name, a port list that cannot be built).
    const std::string& FailureReason() const { return m_FailureReason; }

    // After a successful Generate: the locations that more than one active
    // pin asked for, in generation order of the pins that keep them (empty
    // when every location has one pin, and after a failed Generate).
    const std::vector<TUnplacedPin>& UnplacedPins() const { return m_UnplacedPins; }
    // The text of the information box about them, "" when there are none:
    // "Some pins share an FPGA location; only the first keeps it:\r\n" and
    // one line per location, "PIN_V2: HEX0_DP keeps it, FL_DQ[7] left
    // unplaced\r\n" (several pins: "A, B and C left unplaced").
    std::string UnplacedPinsText() const { return UnplacedPinsText(m_UnplacedPins); }
    static std::string UnplacedPinsText(const std::vector<TUnplacedPin>& unplaced);

    // The locations of a board that several active pins (direction input,
    // output or inout) ask for, compared without regard to case.
    static std::vector<TUnplacedPin> SharedLocations(const TMainBoard* board);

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
    // Writes an embedded resource byte for byte, whole or not at all; no
    // message (an unknown resource is a failure too).
    bool ExportResource(const std::string& path, const std::string& resourceName);

    // Board-specific blocks of the timing constraints (empty for most boards).
    std::string GetSdcBoardClocks(const TMainBoard* board);
    std::string GetSdcJtagClock(const TMainBoard* board);
    std::string GetSdcInputDelays(const TMainBoard* board);
    std::string GetSdcOutputDelays(const TMainBoard* board);

private:
    // Writes one text file whole; on failure ShowWriteFailure.
    bool WriteTextFile(const std::string& path, const std::string& text);
    // Writes one file whole: while Generate runs it is staged beside its
    // name and committed with the others at the end; a writer called on its
    // own puts it in place at once. False with the reason remembered.
    bool WriteWhole(const std::string& path, const void* data, size_t size);
    // Remembers why a file could not be written (errno); returns false.
    bool FailedToWrite(const std::string& path, int error);
    // The boxes of a file that could not be written: the system's reason in
    // the exception box, then "Failed to create file %s".
    void ShowWriteFailure(const std::string& path) const;

    // The pins written without their location: those Generate found, or
    // (for a writer called on its own) found into own.
    const std::unordered_set<const TPin*>& UnplacedOf(const TMainBoard* board,
                                                      std::unordered_set<const TPin*>& own) const;

    std::vector<TUnplacedPin> m_UnplacedPins;
    const std::unordered_set<const TPin*>* m_pUnplaced = nullptr;  // while Generate runs
    std::vector<platform::StagedFile>* m_pStaged = nullptr;       // while Generate runs
    std::string m_FailureReason;
    int m_FailureError = 0;  // errno of the file that could not be written
};
