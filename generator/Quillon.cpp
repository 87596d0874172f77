/*
 * Generates a complete FPGA project from a main board's connectors and pins: a project file, a
 * settings file with pin locations and I/O standards, a top-level Verilog module, Verilog sources
 * exported from embedded resources, a timing-constraints file and an HTML pin report. Generate
 * first validates the project name and every active pin name, then finds the pins that share a
 * location, then runs the writers in a fixed order. Each writer builds its text in memory and
 * hands it to WriteWhole or SaveToFile, which stage it through m_pStaged. Only when all writers
 * succeed are the staged files committed together; any failure discards them. m_pUnplaced and
 * m_pStaged point at Generate's locals only while it runs; outside it UnplacedOf searches again
 * and nothing is staged.
 */
#include "generator/Quillon.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generator/FileGenerator.h"
#include "model/MainBoard.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/Resources.h"

namespace {

// The value carries its own double quotes, so the formats that insert it add none. The project
// file and both version lines of the settings file use this one value.
const char* const kQuartusVersion = "\"14.1\"";

// The fixed widths of the name fields of the settings records.
const size_t kMaxPinNameLength = 128;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// Names are indexed by month minus one. A month outside 1 to 12 gives an empty string instead of
// reading past the table.
const char* MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

// The project files are always dated with English month names, whatever the
// locale the program runs in.
std::string QpfDateText(const platform::LocalTime& t) {
    // In the project-file form a space separates day and year. The settings-file form below has no
    // space and is upper-cased as a whole, month name included.
    return platform::Format("%02d:%02d:%02d %s %02d, %04d", t.Hour, t.Minute, t.Second, MonthName(t.Month), t.Day,
                            t.Year);
}

std::string QsfDateText(const platform::LocalTime& t) {
    return platform::UpperCase(platform::Format("%02d:%02d:%02d %s %02d,%04d", t.Hour, t.Minute, t.Second,
                                                MonthName(t.Month), t.Day, t.Year));
}

// The base name B of a project path: its file name without the extension.
std::string BaseName(const std::string& path) { return platform::ExtractFileName(platform::ChangeFileExt(path, "")); }

// The ASCII ranges are tested directly, so these checks do not depend on the locale and reject
// every non-ASCII byte.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// A port name: an identifier (a letter or "_" first, then letters, digits and
// "_"), optionally followed by one decimal index "[n]" that fits an int.
// key receives the name as the duplicate check compares it: the base in lower
// case and the index as a number.
bool IsPortName(const std::string& name, std::string& key) {
    size_t n = name.size();
    size_t baseEnd = n;
    long long index = -1;
    // A trailing ']' requires a digit index after the last '['. Otherwise the whole name is the
    // base.
    if (n > 0 && name[n - 1] == ']') {
        size_t open = name.rfind('[');
        // This refuses a ']' with no '[' and an empty index such as "x[]", where open + 2 equals
        // the length.
        if (open == std::string::npos || open + 2 >= n) return false;
        index = 0;
        for (size_t i = open + 1; i + 1 < n; ++i) {
            if (!IsDigit(name[i])) return false;
            index = index * 10 + (name[i] - '0');
            // The value is checked after each digit, so it stops before the long long can
            // overflow. "a[2147483648]" is refused.
            if (index > INT_MAX) return false;
        }
        baseEnd = open;
    }
    // An index with no base, such as "[3]", is refused, and so is a base that begins with a digit;
    // '_' may come first.
    if (baseEnd == 0 || IsDigit(name[0])) return false;
    for (size_t i = 0; i < baseEnd; ++i)
        if (!IsWordChar(name[i])) return false;
    // The base is lower-cased and the index rewritten as a number, so "DQ[007]" and "dq[7]" both
    // give the key "dq[7]" and count as duplicates.
    key = platform::LowerCase(name.substr(0, baseEnd));
    if (index >= 0) key += "[" + std::to_string(index) + "]";
    return true;
}

// The base becomes the file names and the Verilog module name, so it must be non-empty and hold
// only letters, digits and '_'. Unlike a port name, it may begin with a digit.
bool IsSafeBaseName(const std::string& base) {
    if (base.empty()) return false;
    for (char c : base)
        if (!IsWordChar(c)) return false;
    return true;
}

std::string PinPlace(const TConnector* connector, int slot) {
    // Positions are shown counted from 1, while slot counts from 0.
    return platform::Format("%s, position %d", connector->Name().c_str(), slot + 1);
}

void RefuseName(const std::string& text) {
    platform::MessageBox(text, platform::MsgType::Error, platform::MsgButtons::Ok);
}

// Only these three directions reach the settings file and the shared-location search.
// CheckPinNames refuses a named active pin with any other direction.
bool IsWrittenDirection(u8 direction) {
    return direction == PIN_DIR_INOUT || direction == PIN_DIR_INPUT || direction == PIN_DIR_OUTPUT;
}

// Texts of the pin report: "&", "<" and ">" everywhere, and the double quote in
// attribute values, become character references. Names that hold none of
// them keep their bytes.
bool NeedsEscape(const std::string& text, bool attribute = false) {
    for (char c : text)
        if (c == '&' || c == '<' || c == '>' || (attribute && c == '"')) return true;
    return false;
}

std::string HtmlText(const std::string& text, bool attribute = false) {
    // The scan avoids building a copy when nothing needs escaping.
    if (!NeedsEscape(text, attribute)) return text;
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // For example, a<b & "c" becomes a&lt;b &amp; "c" as text and a&lt;b &amp; &quot;c&quot;
        // as an attribute.
        case '"':
            if (attribute)
                out += "&quot;";
            else
                out += c;
            break;
        default: out += c; break;
        }
    }
    return out;
}

std::string HtmlAttribute(const std::string& text) { return HtmlText(text, true); }

// One FPGA location, one signal: walks the pins in generation order and finds
// every active pin whose location an earlier active pin already has (compared
// without regard to case). Returns the shared locations ordered by the pins
// that keep them; unplaced (when given) receives the pins that are written
// without their location.
std::vector<TUnplacedPin> FindSharedLocations(const TMainBoard* board, std::unordered_set<const TPin*>* unplaced) {
    // For each location this holds the first pin that claimed it and its place in the walk. Once a
    // second pin arrives, it also holds the index of the location's entry in shared.
    struct Keeper {
        const TPin* Pin;
        size_t Order;
        size_t Shared;  // index into the result, or npos
    };
    const size_t npos = static_cast<size_t>(-1);
    std::unordered_map<std::string, Keeper> keepers;
    std::vector<TUnplacedPin> shared;
    std::vector<size_t> keeperOrder;  // per entry of shared
    size_t order = 0;
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const TConnector* connector = board->GetConnector(c);
        for (int slot = 0; slot < connector->PinCount(); ++slot) {
            const TPin* pin = connector->GetPin(slot);
            // Pins with no written direction or no location take no part, so they neither keep a
            // location nor lose one.
            if (!pin || !IsWrittenDirection(pin->Direction()) || pin->Location().empty()) continue;
            // The key is the upper-cased location, so "a1" and "A1" collide. emplace keeps the
            // first pin and otherwise returns the existing keeper.
            auto [it, added] = keepers.emplace(platform::UpperCase(pin->Location()), Keeper{pin, order++, npos});
            if (added) continue;
            Keeper& keeper = it->second;
            // An entry is created only when a second pin arrives. It stores the keeper's location
            // in the keeper's own case, together with the keeper's name.
            if (keeper.Shared == npos) {
                keeper.Shared = shared.size();
                shared.push_back(TUnplacedPin{keeper.Pin->Location(), keeper.Pin->Name(), {}});
                keeperOrder.push_back(keeper.Order);
            }
            // For example, P, Q and R at A1 in that order give one entry, A1 kept by P with Q and
            // R left unplaced, and put Q and R in the set.
            shared[keeper.Shared].LeftUnplaced.push_back(pin->Name());
            if (unplaced) unplaced->insert(pin);
        }
    }
    std::vector<size_t> index(shared.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = i;
    // Entries were created in the order their second pins appeared, and sorting by keeper order
    // lists them by the pins that keep them. With P at A1, then S and T at B2, then U at A1, the
    // B2 entry is created first but A1 comes first after sorting. Keeper orders are distinct, so
    // the unstable sort still gives one result.
    std::sort(index.begin(), index.end(), [&](size_t a, size_t b) { return keeperOrder[a] < keeperOrder[b]; });
    std::vector<TUnplacedPin> ordered;
    ordered.reserve(shared.size());
    for (size_t i : index) ordered.push_back(std::move(shared[i]));
    return ordered;
}

}  // namespace

// ---------------------------------------------------------------------------
// Driver

bool TQuillon::Generate(const TMainBoard* board, const std::string& qpfPath) {
    // Both are cleared first, so a failed run leaves nothing from an earlier run. m_UnplacedPins
    // is filled again only after the commit succeeds.
    m_UnplacedPins.clear();
    m_FailureReason.clear();
    QASSERT(board);
    // A real test backs the assertion, so a null board returns false before any file is touched.
    if (!board) return false;
    // Names are checked before anything is written or staged. A refused name has already been
    // shown to the user.
    if (!CheckPinNames(board, qpfPath)) return false;
    // The shared locations, found once for the writers below; the files,
    // staged until every step has succeeded (whatever is left staged when
    // Generate returns is removed).
    std::unordered_set<const TPin*> unplaced;
    std::vector<platform::StagedFile> staged;
    // The destructor runs on every return path, including the early ones below. It discards
    // whatever is still staged and clears the two members that point at Generate's locals, so
    // calls made after Generate never follow them.
    struct TForget {
        TQuillon& Generator;
        std::vector<platform::StagedFile>& Staged;
        ~TForget() {
            platform::DiscardStagedFiles(Staged);
            Generator.m_pUnplaced = nullptr;
            Generator.m_pStaged = nullptr;
        }
    } forget{*this, staged};
    // The search runs once, before the members are set, and fills the set in the same pass. The
    // writers then read the set through m_pUnplaced instead of searching again.
    std::vector<TUnplacedPin> shared = FindSharedLocations(board, &unplaced);
    m_pUnplaced = &unplaced;
    m_pStaged = &staged;
    // The writers run in this order, and the first failure stops the rest; each one has shown or
    // recorded its own reason. All six paths come from qpfPath, which is how SDC_FILE in the
    // settings file names the file WriteSdc writes.
    if (!WriteQpf(platform::ChangeFileExt(qpfPath, ".qpf"))) return false;
    if (!WriteQsf(board, platform::ChangeFileExt(qpfPath, ".qsf"))) return false;
    if (!WriteTopVerilog(board, platform::ChangeFileExt(qpfPath, ".v"))) return false;
    if (!ExportVerilogIp(board, platform::ExtractFilePath(qpfPath))) return false;
    if (!WriteSdc(board, platform::ChangeFileExt(qpfPath, ".sdc"))) return false;
    if (!WriteHtmlReport(board, platform::ChangeFileExt(qpfPath, ".htm"))) return false;
    size_t failed = 0;
    // On failure, failed receives the index of the staged file that could not be committed, and
    // errno is read straight away for the reason.
    if (!platform::CommitStagedFiles(staged, &failed)) {
        FailedToWrite(staged[failed].Target, errno);
        ShowWriteFailure(staged[failed].Target);
        return false;
    }
    // The shared list is moved in only here, after every file is in place.
    m_UnplacedPins = std::move(shared);
    return true;
}

bool TQuillon::WriteWhole(const std::string& path, const void* data, size_t size) {
    m_FailureReason.clear();
    // A write counts only when the returned count equals size. m_pStaged is null outside Generate,
    // so nothing is staged then.
    if (platform::ReplaceFileWhole(path, data, size, m_pStaged) == static_cast<long>(size)) return true;
    return FailedToWrite(path, errno);
}

bool TQuillon::FailedToWrite(const std::string& path, int error) {
    // errno may be zero after a short write, so EIO is stored instead and the message always names
    // an error.
    m_FailureError = error != 0 ? error : EIO;
    // Only the file name enters the text. The false return lets callers end with return
    // FailedToWrite(...).
    m_FailureReason = platform::Format("Could not write %s: %s", platform::ExtractFileName(path).c_str(),
                                       std::strerror(m_FailureError));
    return false;
}

void TQuillon::ShowWriteFailure(const std::string& path) const {
    // Two boxes are shown: the system error text, then the file name. m_FailureError must already
    // be set by FailedToWrite.
    platform::ShowExceptionBox(std::strerror(m_FailureError));
    platform::MessageBox(platform::Format("Failed to create file %s", platform::ExtractFileName(path).c_str()),
                         platform::MsgType::Error, platform::MsgButtons::Ok);
}

bool TQuillon::WriteTextFile(const std::string& path, const std::string& text) {
    // The text writers use this. It records the reason and also shows it, whereas WriteWhole alone
    // only records it.
    if (WriteWhole(path, text.data(), text.size())) return true;
    ShowWriteFailure(path);
    return false;
}

std::vector<TUnplacedPin> TQuillon::SharedLocations(const TMainBoard* board) {
    // This works outside Generate: no unplaced set is collected, and a null board gives an empty
    // list.
    return board ? FindSharedLocations(board, nullptr) : std::vector<TUnplacedPin>();
}

const std::unordered_set<const TPin*>& TQuillon::UnplacedOf(const TMainBoard* board,
                                                            std::unordered_set<const TPin*>& own) const {
    // Inside Generate the set found there is reused. Otherwise own is filled, and the caller must
    // keep it alive while using the returned reference.
    if (m_pUnplaced) return *m_pUnplaced;
    FindSharedLocations(board, &own);
    return own;
}

std::string TQuillon::UnplacedPinsText(const std::vector<TUnplacedPin>& unplaced) {
    // No shared locations give an empty text, without the heading line.
    if (unplaced.empty()) return std::string();
    std::string text = "Some pins share an FPGA location; only the first keeps it:\r\n";
    for (const TUnplacedPin& u : unplaced) {
        std::string names;
        for (size_t i = 0; i < u.LeftUnplaced.size(); ++i) {
            // ", " goes between names and " and " before the last one. For example, x, y and z at
            // A1 kept by clk give "PIN_A1: clk keeps it, x, y and z left unplaced".
            if (i > 0) names += i + 1 == u.LeftUnplaced.size() ? " and " : ", ";
            names += u.LeftUnplaced[i];
        }
        text += "PIN_" + u.Location + ": " + u.KeptBy + " keeps it, " + names + " left unplaced\r\n";
    }
    return text;
}

bool TQuillon::CheckPinNames(const TMainBoard* board, const std::string& qpfPath) {
    std::string base = BaseName(qpfPath);
    // Each refusal is shown in a message box here, and Generate then stops before writing
    // anything.
    if (base.empty()) {
        RefuseName("Project Name cannot be empty.");
        return false;
    }
    if (!IsSafeBaseName(base)) {
        RefuseName(platform::Format("Project name \"%s\" is not valid: it may hold only letters, digits and \"_\".",
                                    base.c_str()));
        return false;
    }

    struct Place {
        const TConnector* Connector;
        int Slot;
        bool Indexed;  // the name ends in an index: a bus member
    };
    std::unordered_map<std::string, Place> seen;   // full names
    std::unordered_map<std::string, Place> ports;  // port (base) names
    size_t slots = 0;
    // Reserving room for every slot, used or not, keeps both maps from rehashing during the walk.
    for (int c = 0; c < board->ConnectorCount(); ++c) slots += size_t(board->GetConnector(c)->PinCount());
    seen.reserve(slots);
    ports.reserve(slots);
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const TConnector* connector = board->GetConnector(c);
        for (int slot = 0; slot < connector->PinCount(); ++slot) {
            const TPin* pin = connector->GetPin(slot);
            // Inactive pins are not checked at all, so their names are never compared.
            if (!pin || !pin->IsActive()) continue;
            const std::string& name = pin->Name();
            // Length is checked before any other test looks at the name.
            if (name.size() > kMaxPinNameLength) {
                RefuseName(platform::Format("Pin name \"%s\" (%s) is longer than %d characters.", name.c_str(),
                                            PinPlace(connector, slot).c_str(), static_cast<int>(kMaxPinNameLength)));
                return false;
            }
            std::string key;
            // A pin with no name passes this test, then is refused below because an empty name is
            // never a port name.
            if (!IsWrittenDirection(pin->Direction()) && !name.empty()) {
                RefuseName(platform::Format("Pin \"%s\" (%s) has no direction: the card on this connector does not "
                                            "say whether it is an input or an output.",
                                            name.c_str(), PinPlace(connector, slot).c_str()));
                return false;
            }
            if (!IsPortName(name, key)) {
                RefuseName(platform::Format(
                    "Pin name \"%s\" (%s) is not a valid port name: it must begin with a letter or \"_\", hold only "
                    "letters, digits and \"_\", and may end in one index such as [0].",
                    name.c_str(), PinPlace(connector, slot).c_str()));
                return false;
            }
            // portKey is the key up to its '['. "dq[12]" gives "dq" with indexed true; "clk" gives
            // "clk" with indexed false, since substr to npos takes the whole key.
            const size_t open = key.find('[');
            const bool indexed = open != std::string::npos;
            std::string portKey = key.substr(0, open);
            // Exact duplicates of the normalised name are caught first. The message names the pin
            // that claimed it, found again through its connector and slot.
            auto [it, added] = seen.emplace(std::move(key), Place{connector, slot, indexed});
            if (!added) {
                const TPin* first = it->second.Connector->GetPin(it->second.Slot);
                RefuseName(platform::Format("Pin name \"%s\" (%s) is already used by pin \"%s\" (%s).", name.c_str(),
                                            PinPlace(connector, slot).c_str(), first->Name().c_str(),
                                            PinPlace(it->second.Connector, it->second.Slot).c_str()));
                return false;
            }
            // Each connector declares its own ports: a port (a single pin or a
            // bus) whose pins lie in two connectors would be declared twice.
            // A single pin and a bus of one name would be one port twice.
            auto [port, newPort] = ports.emplace(std::move(portKey), Place{connector, slot, indexed});
            // A port may repeat only on the same connector and with the same kind. dq[0] and dq[1]
            // on one connector pass; dq[0] on another connector, or a plain dq on the same one, is
            // refused.
            if (!newPort && (port->second.Connector != connector || port->second.Indexed != indexed)) {
                const TPin* first = port->second.Connector->GetPin(port->second.Slot);
                RefuseName(platform::Format("Pin name \"%s\" (%s) belongs to the same port as pin \"%s\" (%s).",
                                            name.c_str(), PinPlace(connector, slot).c_str(), first->Name().c_str(),
                                            PinPlace(port->second.Connector, port->second.Slot).c_str()));
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Project file and settings file

bool TQuillon::WriteQpf(const std::string& path) {
    std::string text;
    // Now is read separately here and in WriteQsf, so the two files can carry different times.
    text += platform::Format("DATE = \"%s\"\r\n", QpfDateText(platform::Now()).c_str());
    text += platform::Format("QUARTUS_VERSION = %s\r\n", kQuartusVersion);
    text += "\r\n";
    text += "# Revisions\r\n";
    text += "\r\n";
    // The revision name is the base of this path, the same base the settings file and the Verilog
    // module use.
    text += platform::Format("PROJECT_REVISION = \"%s\"", BaseName(path).c_str());
    text += "\r\n";
    return WriteTextFile(path, text);
}

bool TQuillon::WriteQsf(const TMainBoard* board, const std::string& path) {
    static const char* const kRule = "#============================================================\r\n";
    static const char* const kGlobal = "set_global_assignment -name";

    std::string text;
    text.reserve(16384);
    text += kRule;
    text += "# Build by Varvel Quillon\r\n";
    text += kRule;
    text += "\r\n";
    // FAMILY is written in quotes and DEVICE without, each as the board returns it.
    text += platform::Format("%s FAMILY \"%s\"\r\n", kGlobal, board->GetFamily().c_str());
    text += platform::Format("%s DEVICE %s\r\n", kGlobal, board->GetDevice().c_str());
    text += platform::Format("%s TOP_LEVEL_ENTITY \"%s\"\r\n", kGlobal, BaseName(path).c_str());
    text += platform::Format("%s ORIGINAL_QUARTUS_VERSION %s\r\n", kGlobal, kQuartusVersion);
    text += platform::Format("%s LAST_QUARTUS_VERSION %s\r\n", kGlobal, kQuartusVersion);
    text += platform::Format("%s PROJECT_CREATION_TIME_DATE %s\r\n", kGlobal,
                             platform::Format("\"%s\"", QsfDateText(platform::Now()).c_str()).c_str());
    if (!board->GetPackage().empty())
        text += platform::Format("%s DEVICE_FILTER_PACKAGE %s\r\n", kGlobal, board->GetPackage().c_str());
    if (board->GetPinCount() > 0)
        text += platform::Format("%s DEVICE_FILTER_PIN_COUNT %d\r\n", kGlobal, board->GetPinCount());
    // A speed grade given as text wins over the number. The number is written only when positive,
    // and with neither no line appears.
    if (!board->GetSpeedGradeText().empty())
        text += platform::Format("%s DEVICE_FILTER_SPEED_GRADE %s\r\n", kGlobal, board->GetSpeedGradeText().c_str());
    else if (board->GetSpeedGrade() > 0)
        text += platform::Format("%s DEVICE_FILTER_SPEED_GRADE %d\r\n", kGlobal, board->GetSpeedGrade());
    // The name of the file WriteSdc really writes: the same base, ".sdc".
    text += platform::Format("%s SDC_FILE %s\r\n", kGlobal,
                             platform::ExtractFileName(platform::ChangeFileExt(path, ".sdc")).c_str());
    std::string extra = board->GetQsfExtraAssignments();
    // The extra text is appended as given, with no line end added, so it must end its own lines.
    if (!extra.empty()) text += extra;

    // A location shared by several pins goes to the first of them only.
    std::unordered_set<const TPin*> own;
    // Inside Generate, own stays empty; outside, it holds the set found now.
    const std::unordered_set<const TPin*>& unplaced = UnplacedOf(board, own);
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const TConnector* connector = board->GetConnector(c);
        // Connectors without active pins get no heading, but their pins are still walked below.
        if (connector->ActivePinCount() != 0) {
            text += "\r\n";
            text += kRule;
            if (!connector->Description().empty())
                text += "# " + connector->Name() + ", " + connector->Description() + "\r\n";
            else
                text += "# " + connector->Name() + "\r\n";
            text += kRule;
        }
        for (int slot = 0; slot < connector->PinCount(); ++slot) {
            const TPin* pin = connector->GetPin(slot);
            // Pins without a written direction are skipped; the loop does not test IsActive.
            if (!pin || !IsWrittenDirection(pin->Direction())) continue;
            // A pin in the unplaced set loses only its location line, and its I/O standard is
            // still written. Testing empty first skips the lookup when no location is shared.
            if (!pin->Location().empty() && (unplaced.empty() || unplaced.count(pin) == 0)) {
                text += "set_location_assignment PIN_";
                text += pin->Location();
                text += " -to ";
                text += pin->Name();
                text += "\r\n";
            }
            text += "set_instance_assignment -name IO_STANDARD \"";
            text += pin->IoStandardText();
            text += "\" -to ";
            text += pin->Name();
            text += "\r\n";
        }
    }

    text += "\r\n";
    text += kRule;
    text += "# End of pin assignments by Varvel Quillon\r\n";
    text += kRule;
    text += "\r\n";
    return WriteTextFile(path, text);
}

// ---------------------------------------------------------------------------
// Top-level Verilog

bool TQuillon::WriteTopVerilog(const TMainBoard* board, const std::string& path) {
    static const char* const kRule = "//=======================================================\r\n";

    bool ok = true;
    std::string ports = board->GetPortList(&ok);
    // On failure GetPortList has already reported why, so no box is shown here.
    if (!ok) return false;  // the port list has reported why

    std::string text;
    text.reserve(ports.size() + 1024);
    text += "\r\n";
    text += kRule;
    text += "//  This code is generated by Varvel Quillon\r\n";
    text += kRule;
    text += "\r\n";
    // The module name is the base of the .v path. It equals TOP_LEVEL_ENTITY in the settings file
    // because both paths come from one project path.
    text += "module " + BaseName(path) + "(\r\n";
    text += ports;
    text += ");\r\n\r\n";
    text += "\r\n\r\n";
    text += kRule;
    text += "//  REG/WIRE declarations\r\n";
    text += kRule;
    text += "\r\n\r\n";
    text += "\r\n\r\n";
    text += kRule;
    text += "//  Structural coding\r\n";
    text += kRule;
    text += "\r\n\r\n";
    // Board-specific Verilog goes after the empty declaration sections, just before endmodule.
    text += board->GetVerilogExtra();
    text += "\r\nendmodule\r\n";
    return WriteTextFile(path, text);
}

// ---------------------------------------------------------------------------
// Verilog IP export

bool TQuillon::ExportVerilogIp(const TMainBoard* board, const std::string& folder) {
    // These seven are exported together when the board's nSi570Index is nonzero. The first failed
    // export stops the list.
    static const char* const kSi570Files[] = {"si570_controller.v", "clock_divider.v",      "edge_detector.v",
                                              "i2c_bus_controller.v", "i2c_controller.v", "i2c_reg_controller.v",
                                              "initial_config.v"};

    // Each block below runs only if every earlier export succeeded.
    const u8 id = board->BoardId();
    bool ok = true;

    // External PLL controller.
    bool extPll = id == MAINBOARD_NELLOX_X1 || id == MAINBOARD_STRELK;
    if (id == MAINBOARD_ULVARAN)
        extPll = !(board->m_UlvaranConfig.nCdcm61004Index == 1 && board->m_UlvaranConfig.nCdcm61001Index == 1);
    if (extPll) ok = ExportResource(folder + "EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG");

    // Si570 controller.
    if (ok) {
        // Only the matching board's field is read. Any other board leaves si570 at 0 and exports
        // nothing here.
        int si570 = 0;
        if (id == MAINBOARD_VESSAMOR) si570 = board->m_VessamorConfig.nSi570Index;
        if (id == MAINBOARD_ULVARAN) si570 = board->m_UlvaranConfig.nSi570Index;
        if (id == MAINBOARD_TUSVOR) si570 = board->m_TusvorConfig.nSi570Index;
        if (si570 != 0) {
            for (const char* file : kSi570Files) {
                // The resource is the file name with ".v" replaced by "_verilog".
                std::string resource = platform::ChangeFileExt(file, "") + "_verilog";
                // For example, "clock_divider.v" is read from resource "clock_divider_verilog" and
                // written as folder + "clock_divider.v", with folder joined exactly as given.
                ok = ExportResource(folder + file, resource);
                if (!ok) break;
            }
        }
    }

    // CDCM61004 configurator.
    if (ok) {
        int cdcm = 0;
        if (id == MAINBOARD_VESSAMOR) cdcm = board->m_VessamorConfig.nCdcm61004Index;
        if (id == MAINBOARD_TUSVOR) cdcm = board->m_TusvorConfig.nCdcm61004Index;
        // One file is exported for either board whose nCdcm61004Index is nonzero.
        if (cdcm != 0) ok = ExportResource(folder + "CDCM6100x_Config.v", "cdcm6100x_config_verilog");
    }

    // Hollent's controller.
    if (ok && id == MAINBOARD_HOLLENT && board->m_HollentConfig.bExtPLL != 0)
        ok = ExportResource(folder + "Hollent_EXT_PLL_CTRL.v", "Hollent_EXT_PLL_CTRL");

    // One general box covers every failed export. The specific reason stays in m_FailureReason and
    // is not shown.
    if (!ok) platform::MessageBox("Failed to export verilog IP", platform::MsgType::Error, platform::MsgButtons::Ok);
    return ok;
}

bool TQuillon::ExportResource(const std::string& path, const std::string& resourceName) {
    const platform::Resource* resource = platform::FindResource(resourceName);
    // When no resource of that name exists, the reason is recorded without setting m_FailureError.
    if (!resource) {
        m_FailureReason = platform::Format("Could not write %s: the program holds no resource %s",
                                           platform::ExtractFileName(path).c_str(), resourceName.c_str());
        return false;
    }
    return WriteWhole(path, resource->Data, resource->Size);
}

// ---------------------------------------------------------------------------
// Timing constraints

namespace {

std::string SdcSection(const char* title) {
    static const char* const kRule = "#**************************************************************\r\n";
    // Each section is its title framed by two rule lines.
    std::string s = kRule;
    s += "# ";
    s += title;
    s += "\r\n";
    s += kRule;
    return s;
}

// Three line ends close each section.
const char* const kE3 = "\r\n\r\n\r\n";

// Only the last mode's create_clock line is active; the other modes are comment lines.
const char* const kSdcVga =
    "# VGA : 640x480@60Hz\r\n"
    "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 800x600@60Hz\r\n"
    "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1024x768@60Hz\r\n"
    "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
    "# VGA : 1280x1024@60Hz\r\n"
    "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n";

const char* const kSdcAudio =
    "# AUDIO : 48kHz 384fs 32-bit data\r\n"
    "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
    "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n";

// The clock names defined here, tv_27m, clk_dram and clk_vga, are the ones the delay lines of
// GetSdcInputDelays and GetSdcOutputDelays refer to.
const char* const kSdcVideo = "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n";

const char* const kSdcSdram = "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n";

}  // namespace

bool TQuillon::WriteSdc(const TMainBoard* board, const std::string& path) {
    std::string text;
    text.reserve(8192);
    text += "#**************************************************************\r\n";
    text += "# This .sdc file is created by Varvel Tool.\r\n";
    text += "# Users are recommended to modify this file to match users logic.\r\n";
    text += "#**************************************************************\r\n";
    text += "\r\n";
    text += SdcSection("Create Clock");
    // One clock per active clock pin.
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const TConnector* connector = board->GetConnector(c);
        for (int slot = 0; slot < connector->PinCount(); ++slot) {
            const TPin* pin = connector->GetPin(slot);
            // Only clock mark 1 makes a clock. Pins with any other mark, such as the module SPD
            // pins with mark 2, are left out.
            if (!pin || !pin->IsActive() || pin->IsClock() != 1) continue;
            // Period text wins. Otherwise a nonzero number is written with three decimals, so 20
            // gives -period 20.000ns. A clock pin with neither gets no line.
            if (!pin->ClockPeriodText().empty())
                text += platform::Format("create_clock -period \"%s\" [get_ports %s]\r\n",
                                         pin->ClockPeriodText().c_str(), pin->Name().c_str());
            else if (pin->ClockPeriod() != 0)
                text += platform::Format("create_clock -period %.3fns [get_ports %s]\r\n",
                                         static_cast<double>(pin->ClockPeriod()), pin->Name().c_str());
        }
    }
    text += "\r\n";
    // Board clocks and the JTAG block go between the pin clocks and the fixed sections; either may
    // be empty.
    text += GetSdcBoardClocks(board);
    text += GetSdcJtagClock(board);
    // The remaining sections follow in a fixed order, most of them only a heading and blank lines.
    text += SdcSection("Create Generated Clock") + "derive_pll_clocks\r\n" + kE3;
    text += SdcSection("Set Clock Latency") + kE3;
    text += SdcSection("Set Clock Uncertainty") + "derive_clock_uncertainty\r\n" + kE3;
    text += SdcSection("Set Input Delay") + GetSdcInputDelays(board) + kE3;
    text += SdcSection("Set Output Delay") + GetSdcOutputDelays(board) + kE3;
    text += SdcSection("Set Clock Groups") + kE3;
    text += SdcSection("Set False Path") + kE3;
    text += SdcSection("Set Multicycle Path") + kE3;
    text += SdcSection("Set Maximum Delay") + kE3;
    text += SdcSection("Set Minimum Delay") + kE3;
    text += SdcSection("Set Input Transition") + kE3;
    text += SdcSection("Set Load") + kE3;
    return WriteTextFile(path, text);
}

std::string TQuillon::GetSdcBoardClocks(const TMainBoard* board) {
    std::string text;
    switch (board->BoardId()) {
    // Within a board the order is video, SDRAM, audio, VGA, each added by its own config flag.
    case MAINBOARD_ABRISK: {
        const ABRISK_CONFIG& cfg = board->m_AbriskConfig;
        if (cfg.bVideoIn) text += kSdcVideo;
        if (cfg.bSDRAM) text += kSdcSdram;
        if (cfg.bAudio) text += kSdcAudio;
        if (cfg.bVGA) text += kSdcVga;
        break;
    }
    case MAINBOARD_BELVARN: {
        const BELVARN_CONFIG& cfg = board->m_BelvarnConfig;
        if (cfg.bVideoIn) text += kSdcVideo;
        if (cfg.bAudio) text += kSdcAudio;
        if (cfg.bVGA) text += kSdcVga;
        break;
    }
    case MAINBOARD_CORVALE:
        if (board->m_CorvaleConfig.bVGA) text += kSdcVga;
        break;
    default: break;
    }
    // The separating blank line is added only when some clock was written.
    if (!text.empty()) text += "\r\n";
    return text;
}

std::string TQuillon::GetSdcJtagClock(const TMainBoard* board) {
    // These four boards get the same fixed block, and every other board gets none.
    switch (board->BoardId()) {
    case MAINBOARD_ABRISK:
    case MAINBOARD_BELVARN:
    case MAINBOARD_ELVERIN:
    case MAINBOARD_ELVERIN_HDMI:
        return "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
               "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
               "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
               "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
               "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
               "\r\n";
    default: return std::string();
    }
}

std::string TQuillon::GetSdcInputDelays(const TMainBoard* board) {
    // Only MAINBOARD_ABRISK has input delays. They name clk_dram and tv_27m, which
    // GetSdcBoardClocks defines for this board under the same bSDRAM and bVideoIn flags.
    if (board->BoardId() != MAINBOARD_ABRISK) return std::string();
    const ABRISK_CONFIG& cfg = board->m_AbriskConfig;
    std::string text;
    // The explanatory line appears once when either group follows.
    if (cfg.bSDRAM || cfg.bVideoIn) text += "# Board Delay (Data) + Propagation Delay - Board Delay (Clock)\r\n";
    if (cfg.bSDRAM)
        text +=
            "set_input_delay -max -clock clk_dram -0.048 [get_ports DRAM_DQ*]\r\n"
            "set_input_delay -min -clock clk_dram -0.057 [get_ports DRAM_DQ*]\r\n"
            "\r\n";
    if (cfg.bVideoIn)
        text +=
            "set_input_delay -max -clock tv_27m 3.508 -clock_fall [get_ports TD_DATA*]\r\n"
            "set_input_delay -min -clock tv_27m -2.539 -clock_fall [get_ports TD_DATA*]\r\n"
            "set_input_delay -max -clock tv_27m 3.654 -clock_fall [get_ports TD_HS]\r\n"
            "set_input_delay -min -clock tv_27m -2.454 -clock_fall [get_ports TD_HS]\r\n"
            "set_input_delay -max -clock tv_27m 3.652 -clock_fall [get_ports TD_VS]\r\n"
            "set_input_delay -min -clock tv_27m -2.456 -clock_fall [get_ports TD_VS]\r\n"
            "\r\n";
    return text;
}

std::string TQuillon::GetSdcOutputDelays(const TMainBoard* board) {
    // Output delays are for ABRISK only too, keyed on bSDRAM and bVGA, the same flags that create
    // clk_dram and clk_vga.
    if (board->BoardId() != MAINBOARD_ABRISK) return std::string();
    const ABRISK_CONFIG& cfg = board->m_AbriskConfig;
    std::string text;
    if (cfg.bSDRAM || cfg.bVGA)
        text +=
            "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n"
            "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n";
    if (cfg.bSDRAM)
        text +=
            "set_output_delay -max -clock clk_dram 1.452  [get_ports DRAM_DQ*]\r\n"
            "set_output_delay -min -clock clk_dram -0.857 [get_ports DRAM_DQ*]\r\n"
            "set_output_delay -max -clock clk_dram 1.531 [get_ports DRAM_ADDR*]\r\n"
            "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_ADDR*]\r\n"
            "set_output_delay -max -clock clk_dram 1.533  [get_ports DRAM_*DQM]\r\n"
            "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_*DQM]\r\n"
            "set_output_delay -max -clock clk_dram 1.510  [get_ports DRAM_BA*]\r\n"
            "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_BA*]\r\n"
            "set_output_delay -max -clock clk_dram 1.520  [get_ports DRAM_RAS_N]\r\n"
            "set_output_delay -min -clock clk_dram -0.780 [get_ports DRAM_RAS_N]\r\n"
            "set_output_delay -max -clock clk_dram 1.5000  [get_ports DRAM_CAS_N]\r\n"
            "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_CAS_N]\r\n"
            "set_output_delay -max -clock clk_dram 1.545 [get_ports DRAM_WE_N]\r\n"
            "set_output_delay -min -clock clk_dram -0.755 [get_ports DRAM_WE_N]\r\n"
            "set_output_delay -max -clock clk_dram 1.496  [get_ports DRAM_CKE]\r\n"
            "set_output_delay -min -clock clk_dram -0.804 [get_ports DRAM_CKE]\r\n"
            "set_output_delay -max -clock clk_dram 1.508  [get_ports DRAM_CS_N]\r\n"
            "set_output_delay -min -clock clk_dram -0.792 [get_ports DRAM_CS_N]\r\n"
            "\r\n";
    if (cfg.bVGA)
        text +=
            "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n"
            "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n"
            "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n"
            "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n"
            "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n"
            "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n"
            "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n"
            "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n"
            "\r\n";
    return text;
}

// ---------------------------------------------------------------------------
// HTML pin report

bool TQuillon::WriteHtmlReport(const TMainBoard* board, const std::string& path) {
    // These are built once and passed by reference to Cell on every call.
    static const std::string kLeft = "left";
    static const std::string kKhaki = "Khaki";
    static const std::string kNoColor;

    static const std::string kDash = "-";
    static const std::string kNoLocation;

    // Pins whose location an earlier pin keeps show none.
    std::unordered_set<const TPin*> own;
    const std::unordered_set<const TPin*>& unplaced = UnplacedOf(board, own);

    THtmlGenerator html;
    // A data cell; its text escaped only where it needs it.
    auto cell = [&html](const std::string& text) {
        // Only data cells pass through this escaping. Header texts are fixed literals or are
        // escaped at the call.
        if (NeedsEscape(text))
            html.Cell(HtmlText(text), kLeft, false, kNoColor);
        else
            html.Cell(text, kLeft, false, kNoColor);
    };
    html.HtmlBegin();
    // The title is escaped as text, since a board name may hold '<' or '&'.
    html.Heading(HtmlText(platform::Format("%s Configuration", board->GetBoardName().c_str())), 1, "center");
    html.LineBreak(2);

    // Each table's anchor is its connector's name; a name that an earlier
    // connector already has (two DDR3 sockets of one name) gets the count of
    // its kind ("DDR3 SODIMM_2"), so that every link finds its own table.
    std::vector<std::string> anchors;
    std::unordered_map<std::string, int> seen;
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const std::string& name = board->GetConnector(c)->Name();
        // Names are counted across all connectors. For example, names A, B, A, A give anchors A,
        // B, A_2, A_3.
        const int n = ++seen[name];
        anchors.push_back(n == 1 ? name : platform::Format("%s_%d", name.c_str(), n));
    }

    html.Heading("Pin Assignments:", 2, kLeft);
    html.ListBegin(false);
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const std::string& name = board->GetConnector(c)->Name();
        // ListItem only returns "<li>name</li>", which Link then wraps, so each item sits inside
        // its link. The anchor is escaped as an attribute and the name as text.
        html.Link(HtmlAttribute(anchors[static_cast<size_t>(c)]), html.ListItem(HtmlText(name)));
        html.LineBreak(1);
    }
    html.ListEnd(false);
    html.LineBreak(3);

    html.Heading("Pin Assignment Table:", 2, kLeft);
    for (int c = 0; c < board->ConnectorCount(); ++c) {
        const TConnector* connector = board->GetConnector(c);
        const bool expansion = connector->Type() != CONNECTOR_NONE;
        // When the daughter card's type differs from the connector's, a second index column is
        // added.
        const bool otherCard = expansion && connector->DaughterType() != connector->Type();

        // This is an empty anchor heading with no line end, so TableBegin's piece continues the
        // same line.
        html.AnchorHeading(HtmlAttribute(anchors[static_cast<size_t>(c)]), "");
        // Expansion connectors are captioned by their description, others by their name.
        html.TableBegin(true, HtmlText(expansion ? connector->Description() : connector->Name()), kLeft);
        html.LineBreak(2);

        html.RowBegin();
        html.Cell("Name", kLeft, true, kKhaki);
        html.Cell("Location", kLeft, true, kKhaki);
        html.Cell("Direction", kLeft, true, kKhaki);
        html.Cell("Standard", kLeft, true, kKhaki);
        if (expansion) {
            html.Cell(HtmlText(TConnector::TypeName(connector->Type()) + " Pin Index"), kLeft, true, kKhaki);
            if (otherCard)
                html.Cell(HtmlText("Daughter " + TConnector::TypeName(connector->DaughterType()) + " Pin Index"),
                          kLeft, true, kKhaki);
        }
        html.RowEnd();

        for (int slot = 0; slot < connector->PinCount(); ++slot) {
            const TPin* pin = connector->GetPin(slot);
            // Inactive and null pins get no row, so the index column can skip numbers.
            if (!pin || !pin->IsActive()) continue;
            html.RowBegin();
            cell(pin->Name());
            // Names beginning with '$' on expansion connectors show dashes instead of location,
            // direction and standard.
            if (expansion && !pin->Name().empty() && pin->Name()[0] == '$') {
                cell(kDash);
                cell(kDash);
                cell(kDash);
            } else {
                // Pins left unplaced show an empty location, matching the settings file, where
                // their location line is dropped.
                cell(unplaced.empty() || unplaced.count(pin) == 0 ? pin->Location() : kNoLocation);
                cell(pin->DirectionText());
                cell(pin->IoStandardText());
            }
            if (expansion) {
                // This is the connector position, counted from 1.
                cell(std::to_string(slot + 1));
                if (otherCard) cell(pin->IndexText());
            }
            html.RowEnd();
        }
        html.TableEnd();
    }
    html.HtmlEnd();
    // The report gets ".htm" whatever extension path carries.
    const std::string htm = platform::ChangeFileExt(path, ".htm");
    m_FailureReason.clear();
    // Inside Generate the report is staged with the other files. After a failed save, errno gives
    // the reason, which is recorded but not shown.
    if (html.SaveToFile(htm, m_pStaged)) return true;
    return FailedToWrite(htm, errno);
}
