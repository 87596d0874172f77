// Small platform layer: everything the program needs of the operating system
// that is not a window, in one place.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------
// Text formatting. printf rules, always in the C locale (a decimal point,
// never a comma), whatever locale the process runs in.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormat(const char* fmt, va_list args);

// Upper-cases ASCII letters only.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);

// ---------------------------------------------------------------------------
// String order and matching.
//
// CompareWordSort orders port names as users expect from a sorted list:
// first without regard to case, symbols (the underscore among them) before
// digits before letters, "-" and "'" ignored; only when two texts are equal
// at that level does lower case come before upper case. Result < 0, 0, > 0.
int CompareWordSort(const std::string& a, const std::string& b);

// ASCII case-insensitive comparison (FPGA locations, bus base names).
int CompareNoCase(const std::string& a, const std::string& b);
bool SameTextNoCase(const std::string& a, const std::string& b);

// ---------------------------------------------------------------------------
// The system beep. Counts every beep so tests can check them; the front end
// may hook a real sound to it.
void Beep();
unsigned long BeepCount();
void SetBeepHook(std::function<void()> hook);

// ---------------------------------------------------------------------------
// Assertion report: "Assertion failed: <expr>, file <source>, line <n>".
// The handler decides what follows; the default writes the report to stderr
// and aborts. Code after a failed assertion must still be safe to run,
// because a handler may return.
std::string AssertionText(const char* expr, const char* file, int line);
void AssertionFailed(const char* expr, const char* file, int line);
using AssertionHandler = std::function<void(const std::string& report)>;
AssertionHandler SetAssertionHandler(AssertionHandler handler);

// ---------------------------------------------------------------------------
// Paths. The separator is the platform's ('/').
extern const char PathDelim;

// The folder of the running executable, with a trailing separator. Tests may
// point it elsewhere.
std::string ProgramFolder();
std::string ProgramPath();  // full path of the executable
void SetProgramPathForTesting(const std::string& fullPath);

std::string ExtractFilePath(const std::string& path);  // folder, with trailing separator (or "")
std::string ExtractFileName(const std::string& path);  // name and extension
std::string ChangeFileExt(const std::string& path, const std::string& ext);  // ext with its dot
std::string ExtractFileExt(const std::string& path);  // with its dot, or ""

bool FileExists(const std::string& path);       // a regular file (or anything but a folder)
bool DirectoryExists(const std::string& path);
bool ForceDirectories(const std::string& path);  // creates every missing parent
// Removes the name unless it is a folder; a symbolic link is removed itself,
// also when it names nothing.
bool DeleteFileIfExists(const std::string& path);

// Reads a whole regular file; false when it cannot be opened or read, or is
// anything but a regular file (a FIFO, a device, a folder).
bool ReadWholeFile(const std::string& path, std::string& content);

// Reads a regular file of exactly `size` bytes into buffer. The file is looked
// at before it is read: anything else (another length, a FIFO, a device, a
// folder, a link to one of those) is refused without reading a byte and
// without waiting. False leaves buffer untouched.
bool ReadRegularFileExactly(const std::string& path, void* buffer, size_t size);

// Creates the file fresh and writes the bytes with one system write. A name
// that stands for something other than a regular file of its own (a symbolic
// link, a FIFO, a device, a file with further hard links) is removed first and
// the file created in its place, so nothing is written through it to another
// place; an existing regular file is truncated. Returns the number of bytes
// written, or -1 (errno set) when the file cannot be created.
long WriteNewFile(const std::string& path, const void* data, size_t size);

// ---------------------------------------------------------------------------
// Files written whole or not at all.
//
// StageFile writes the bytes to a temporary file of a unique name, created
// exclusively in the target's folder; nothing under the target's name
// changes until CommitStagedFiles renames the temporary over it. Several
// files staged together are committed together.

// What a staged write does with what stands under the target's name.
enum class StagedTarget {
    // Settings files: a symbolic link is saved through to the file it names
    // (the link stays); anything else but a regular file is refused. The
    // bytes reach the disk before the rename, and the rename after it.
    SaveThroughLinks,
    // Generated files: a symbolic link, a FIFO or a device under the name is
    // replaced by the new file, never written through. Nothing is synced.
    ReplaceLinks,
};

struct StagedFile {
    std::string Target;    // the name the file takes (links resolved when saved through)
    std::string Temp;      // the temporary file; empty once committed or removed
    bool Durable = false;  // synced to the disk
};

// An existing regular target must be a file its owner may write (mode bits)
// and the user may write (access rights), otherwise it is left as it is
// (EACCES); a folder is refused too (EISDIR). The new file keeps an existing
// regular file's mode (and owner, where the user may give it); a new target
// gets 0666 less the umask. Returns the bytes written to the temporary file,
// or -1 when the target is refused or the temporary cannot be created; errno
// tells why whenever the count is not size, and then no temporary remains.
long StageFile(const std::string& path, const void* data, size_t size, StagedTarget kind, StagedFile& staged);

// Renames every staged file over its target, in order; all or nothing. When a
// rename fails, the targets renamed before it get back what stood under
// their names (those that were new are removed), every temporary is
// removed, and the result is false with errno set and *failed (when given)
// the index of that file.
bool CommitStagedFiles(std::vector<StagedFile>& files, size_t* failed = nullptr);

// Removes the temporary files of staged files that are not committed.
void DiscardStagedFiles(std::vector<StagedFile>& files);

// One staged file, committed at once: the target is replaced only when every
// byte is written. Returns what StageFile returns, or -1 when the rename
// fails. Settings files are saved through links (WriteFileAtomically),
// generated files replace what stands under their names (ReplaceFileWhole).
// Given `stageInto`, ReplaceFileWhole only stages the file there, to be
// committed with the others of that list.
long WriteFileAtomically(const std::string& path, const void* data, size_t size);
long ReplaceFileWhole(const std::string& path, const void* data, size_t size,
                      std::vector<StagedFile>* stageInto = nullptr);

// Creates the folder of a path (and every missing parent) when it is missing;
// true when it exists afterwards (a path without a folder: true).
bool ForceFolderOf(const std::string& path);

// Tests only: the staged write of every file of this name (without folder)
// writes half its bytes, then fails with the error, as a full disk does; an
// empty name ends it.
void FailWritesForTesting(const std::string& fileName, int error);

// ---------------------------------------------------------------------------
// Local time, split.
struct LocalTime {
    int Year, Month, Day, Hour, Minute, Second;  // Month 1..12
};
LocalTime Now();
void SetClockForTesting(const LocalTime* fixed);  // null restores the real clock

}  // namespace platform

// Internal invariant check; always compiled in.
#define QASSERT(expr) \
    ((expr) ? (void)0 : ::platform::AssertionFailed(#expr, __FILE__, __LINE__))
