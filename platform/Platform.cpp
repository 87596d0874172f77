#include "platform/Platform.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

// ---------------------------------------------------------------------------
// Formatting

namespace {
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}
}  // namespace

std::string VFormat(const char* fmt, va_list args) {
    locale_t old = uselocale(CLocale());
    char buffer[512];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, copy);
    va_end(copy);
    std::string result;
    if (n < 0) {
        result.clear();
    } else if (static_cast<size_t>(n) < sizeof buffer) {
        result.assign(buffer, static_cast<size_t>(n));
    } else {
        result.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(result.data(), result.size(), fmt, args);
        result.resize(static_cast<size_t>(n));
    }
    uselocale(old);
    return result;
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = VFormat(fmt, args);
    va_end(args);
    return s;
}

std::string UpperCase(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LowerCase(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// ---------------------------------------------------------------------------
// String order

namespace {

bool IsIgnored(unsigned char c) { return c == '-' || c == '\''; }

// Primary weight: symbols (by code) < digits < letters (without case) < bytes above 127.
int PrimaryWeight(unsigned char c) {
    if (c >= '0' && c <= '9') return 1000 + (c - '0');
    if (c >= 'a' && c <= 'z') return 2000 + (c - 'a');
    if (c >= 'A' && c <= 'Z') return 2000 + (c - 'A');
    if (c >= 128) return 3000 + c;
    return c;  // other symbols, the underscore among them
}

// Secondary weight: lower case before upper case.
int CaseWeight(unsigned char c) { return (c >= 'A' && c <= 'Z') ? 1 : 0; }

}  // namespace

int CompareWordSort(const std::string& a, const std::string& b) {
    std::string fa, fb;
    for (unsigned char c : a)
        if (!IsIgnored(c)) fa.push_back(static_cast<char>(c));
    for (unsigned char c : b)
        if (!IsIgnored(c)) fb.push_back(static_cast<char>(c));

    size_t n = std::min(fa.size(), fb.size());
    for (size_t i = 0; i < n; ++i) {
        int wa = PrimaryWeight(static_cast<unsigned char>(fa[i]));
        int wb = PrimaryWeight(static_cast<unsigned char>(fb[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (fa.size() != fb.size()) return fa.size() < fb.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        int wa = CaseWeight(static_cast<unsigned char>(fa[i]));
        int wb = CaseWeight(static_cast<unsigned char>(fb[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // Equal but for the ignored characters: the text without them first, then
    // a fixed order by the raw bytes.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareNoCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameTextNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

// ---------------------------------------------------------------------------
// Beep

namespace {
unsigned long g_beeps = 0;
std::function<void()>& BeepHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void Beep() {
    ++g_beeps;
    if (BeepHook()) BeepHook()();
}

unsigned long BeepCount() { return g_beeps; }

void SetBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

// ---------------------------------------------------------------------------
// Assertions

namespace {
AssertionHandler& Handler() {
    static AssertionHandler handler;
    return handler;
}
}  // namespace

std::string AssertionText(const char* expr, const char* file, int line) {
    return Format("Assertion failed: %s, file %s, line %d", expr, file, line);
}

void AssertionFailed(const char* expr, const char* file, int line) {
    std::string report = AssertionText(expr, file, line);
    if (Handler()) {
        Handler()(report);
        return;
    }
    std::fprintf(stderr, "%s\n", report.c_str());
    std::abort();
}

AssertionHandler SetAssertionHandler(AssertionHandler handler) {
    AssertionHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

// ---------------------------------------------------------------------------
// Paths

const char PathDelim = '/';

namespace {
std::string& ProgramPathOverride() {
    static std::string path;
    return path;
}
}  // namespace

std::string ProgramPath() {
    if (!ProgramPathOverride().empty()) return ProgramPathOverride();
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::string();
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string ProgramFolder() { return ExtractFilePath(ProgramPath()); }

void SetProgramPathForTesting(const std::string& fullPath) { ProgramPathOverride() = fullPath; }

std::string ExtractFilePath(const std::string& path) {
    size_t pos = path.find_last_of(PathDelim);
    if (pos == std::string::npos) return std::string();
    return path.substr(0, pos + 1);
}

std::string ExtractFileName(const std::string& path) {
    size_t pos = path.find_last_of(PathDelim);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string ExtractFileExt(const std::string& path) {
    size_t slash = path.find_last_of(PathDelim);
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
    size_t slash = path.find_last_of(PathDelim);
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
    return path.substr(0, dot) + ext;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string p = path;
    while (p.size() > 1 && p.back() == PathDelim) p.pop_back();
    if (DirectoryExists(p)) return true;
    std::string parent = ExtractFilePath(p);
    if (!parent.empty() && parent != p && !ForceDirectories(parent)) return false;
    if (mkdir(p.c_str(), 0777) == 0) return true;
    return errno == EEXIST && DirectoryExists(p);
}

bool DeleteFileIfExists(const std::string& path) {
    if (path.empty() || unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    // Not removed: fine where nothing (or a folder) stands there.
    struct stat st;
    return lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode);
}

namespace {

// Opens a file for reading without waiting (a FIFO without a writer opens at
// once) and checks that it is a regular file; -1 otherwise.
int OpenRegularFile(const std::string& path, struct stat& st) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Reads up to size bytes; the count read, or -1 on an error.
long ReadAll(int fd, char* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = read(fd, out + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long>(done);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& content) {
    struct stat st;
    int fd = OpenRegularFile(path, st);
    if (fd < 0) return false;
    std::string data;
    char buf[65536];
    for (;;) {
        long n = ReadAll(fd, buf, sizeof buf);
        if (n < 0) {
            close(fd);
            return false;
        }
        data.append(buf, static_cast<size_t>(n));
        if (static_cast<size_t>(n) < sizeof buf) break;
    }
    close(fd);
    content.swap(data);
    return true;
}

bool ReadRegularFileExactly(const std::string& path, void* buffer, size_t size) {
    struct stat st;
    int fd = OpenRegularFile(path, st);
    if (fd < 0) return false;
    bool ok = st.st_size >= 0 && static_cast<unsigned long long>(st.st_size) == size;
    std::vector<char> data;
    if (ok) {
        data.resize(size);
        ok = ReadAll(fd, data.data(), size) == static_cast<long>(size);
    }
    close(fd);
    if (ok && size > 0) std::memcpy(buffer, data.data(), size);
    return ok;
}

namespace {
long WriteAll(int fd, const void* data, size_t size) {
    // One write call carries the whole text; the loop only continues after a
    // partial write, which regular files do not give short of a full disk.
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long>(done);
}

// Follows the symbolic links a path stands for, link after link, to the name
// that is no link (which may not exist yet). False for a loop of links or a
// link that cannot be read.
bool ResolveLinks(const std::string& path, std::string& resolved) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = p;
            return true;
        }
        std::vector<char> buf(4096);
        ssize_t n = readlink(p.c_str(), buf.data(), buf.size());
        if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return false;
        std::string target(buf.data(), static_cast<size_t>(n));
        p = target[0] == PathDelim ? target : ExtractFilePath(p) + target;
    }
    errno = ELOOP;
    return false;
}

}  // namespace

namespace {

// Writes the whole data and closes the file: the count written, less than
// size when the close reports a failure.
long WriteAndClose(int fd, const void* data, size_t size) {
    long written = WriteAll(fd, data, size);
    if (close(fd) != 0 && written == static_cast<long>(size)) written = static_cast<long>(size) - 1;
    return written;
}

}  // namespace

long WriteNewFile(const std::string& path, const void* data, size_t size) {
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Where nothing stands yet, the file created here is a plain file of its
    // own.
    if (int fd = open(path.c_str(), flags | O_EXCL, 0666); fd >= 0) return WriteAndClose(fd, data, size);
    if (errno != EEXIST) return -1;
    struct stat st;
    if (!path.empty() && lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
        (!S_ISREG(st.st_mode) || st.st_nlink > 1)) {
        // Not a file of its own: writing through it could reach another place.
        if (unlink(path.c_str()) != 0) return -1;
        flags |= O_EXCL;
    } else {
        flags |= O_TRUNC;
    }
    int fd = open(path.c_str(), flags, 0666);
    if (fd < 0) return -1;
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return WriteAndClose(fd, data, size);
}

namespace {

std::string& FailingFileName() {
    static std::string name;
    return name;
}
int g_failingError = 0;

// A file of a fresh name beside path ("." name "." six letters or digits),
// created exclusively with the given mode (less the umask); its name goes to
// temp. -1 (errno set) when it cannot be created.
int CreateFileBeside(const std::string& path, std::string& temp, mode_t mode) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
    const std::string stem = ExtractFilePath(path) + "." + ExtractFileName(path) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem;
        for (int i = 0; i < 6; ++i) temp += kChars[pick(random)];
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Syncs a folder, so that a rename in it lasts, as far as the folder allows.
void SyncFolder(const std::string& folder) {
    int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
}

// Puts a staged file under its name. What stood there goes to `aside` (the
// temporary's name, by an exchange of the two; or a fresh name where the
// file system cannot exchange): "" when the name was free. False (errno set)
// leaves the name as it was.
bool PutInPlace(const StagedFile& f, std::string& aside) {
    aside.clear();
    if (renameat2(AT_FDCWD, f.Temp.c_str(), AT_FDCWD, f.Target.c_str(), RENAME_NOREPLACE) == 0) return true;
    struct stat st;
    if (errno != EEXIST && errno != EINVAL && errno != ENOSYS) return false;
    if (lstat(f.Target.c_str(), &st) != 0) return rename(f.Temp.c_str(), f.Target.c_str()) == 0;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;  // a folder is never replaced (nor moved aside)
        return false;
    }
    if (renameat2(AT_FDCWD, f.Temp.c_str(), AT_FDCWD, f.Target.c_str(), RENAME_EXCHANGE) == 0) {
        aside = f.Temp;
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    std::string old;
    int fd = CreateFileBeside(f.Target, old, 0600);
    if (fd < 0) return false;
    close(fd);
    if (rename(f.Target.c_str(), old.c_str()) != 0) {
        const int error = errno;
        unlink(old.c_str());
        errno = error;
        return false;
    }
    if (rename(f.Temp.c_str(), f.Target.c_str()) != 0) {
        const int error = errno;
        rename(old.c_str(), f.Target.c_str());
        errno = error;
        return false;
    }
    aside = old;
    return true;
}

}  // namespace

long StageFile(const std::string& path, const void* data, size_t size, StagedTarget kind, StagedFile& staged) {
    staged = StagedFile{};
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    const bool saveThrough = kind == StagedTarget::SaveThroughLinks;
    std::string target = path;
    if (saveThrough && !ResolveLinks(path, target)) return -1;

    struct stat st;
    const bool exists = lstat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return -1;
    // Only a regular file under the name is replaced in its kind; a link, a
    // FIFO or a device is not written through (and, saved through, refused).
    const bool regular = exists && S_ISREG(st.st_mode);
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (exists && !regular && saveThrough) {
        errno = EINVAL;
        return -1;
    }
    if (regular) {
        // A read-only file stays read-only: it is not replaced, even where
        // the folder would allow it.
        if ((st.st_mode & S_IWUSR) == 0 || faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            errno = EACCES;
            return -1;
        }
    }

    std::string temp;
    int fd = CreateFileBeside(target, temp, regular ? 0600 : 0666);
    if (fd < 0) return -1;
    int error = 0;
    if (regular) {
        // The replacement keeps the old file's owner where the user may give
        // it, and its mode.
        if (fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Not the user's to give away: the new file stays the user's own.
        }
        if (fchmod(fd, st.st_mode & 07777) != 0) error = errno;
    }
    const bool failing = g_failingError != 0 && ExtractFileName(target) == FailingFileName();
    errno = 0;
    long written = WriteAll(fd, data, failing ? size / 2 : size);
    if (error == 0 && written != static_cast<long>(size)) error = failing ? g_failingError : (errno != 0 ? errno : EIO);
    if (error == 0 && saveThrough && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        if (written == static_cast<long>(size)) written = static_cast<long>(size) - 1;
        errno = error;
        return written;
    }
    staged.Target = target;
    staged.Temp = temp;
    staged.Durable = saveThrough;
    return written;
}

bool CommitStagedFiles(std::vector<StagedFile>& files, size_t* failed) {
    // The files put in place so far, each with where what stood under its
    // name went ("" where the name was free).
    struct Done {
        size_t Index;
        std::string Aside;
    };
    std::vector<Done> done;
    for (size_t i = 0; i < files.size(); ++i) {
        StagedFile& f = files[i];
        if (f.Temp.empty()) continue;
        std::string aside;
        if (!PutInPlace(f, aside)) {
            // Back as it was: each name gets what stood there again, or goes
            // when it was free.
            const int error = errno;
            for (auto d = done.rbegin(); d != done.rend(); ++d) {
                const std::string& target = files[d->Index].Target;
                if (!d->Aside.empty())
                    rename(d->Aside.c_str(), target.c_str());
                else
                    unlink(target.c_str());
            }
            DiscardStagedFiles(files);
            if (failed) *failed = i;
            errno = error;
            return false;
        }
        f.Temp.clear();
        done.push_back(Done{i, aside});
    }
    for (const Done& d : done)
        if (!d.Aside.empty()) unlink(d.Aside.c_str());
    for (const StagedFile& f : files)
        if (f.Durable) SyncFolder(ExtractFilePath(f.Target));
    return true;
}

void DiscardStagedFiles(std::vector<StagedFile>& files) {
    for (StagedFile& f : files) {
        if (!f.Temp.empty()) unlink(f.Temp.c_str());
        f.Temp.clear();
    }
}

namespace {
long WriteWhole(const std::string& path, const void* data, size_t size, StagedTarget kind) {
    StagedFile staged;
    const long written = StageFile(path, data, size, kind, staged);
    if (written != static_cast<long>(size)) return written;
    std::vector<StagedFile> files{staged};
    return CommitStagedFiles(files) ? written : -1;
}
}  // namespace

long WriteFileAtomically(const std::string& path, const void* data, size_t size) {
    return WriteWhole(path, data, size, StagedTarget::SaveThroughLinks);
}

long ReplaceFileWhole(const std::string& path, const void* data, size_t size, std::vector<StagedFile>* stageInto) {
    if (!stageInto) return WriteWhole(path, data, size, StagedTarget::ReplaceLinks);
    StagedFile staged;
    const long written = StageFile(path, data, size, StagedTarget::ReplaceLinks, staged);
    if (written == static_cast<long>(size)) stageInto->push_back(std::move(staged));
    return written;
}

bool ForceFolderOf(const std::string& path) {
    const std::string folder = ExtractFilePath(path);
    return folder.empty() || DirectoryExists(folder) || ForceDirectories(folder);
}

void FailWritesForTesting(const std::string& fileName, int error) {
    FailingFileName() = fileName;
    g_failingError = fileName.empty() ? 0 : error;
}

// ---------------------------------------------------------------------------
// Clock

namespace {
bool g_fixedClock = false;
LocalTime g_fixed{};
}  // namespace

LocalTime Now() {
    if (g_fixedClock) return g_fixed;
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    return LocalTime{tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec};
}

void SetClockForTesting(const LocalTime* fixed) {
    g_fixedClock = fixed != nullptr;
    if (fixed) g_fixed = *fixed;
}

}  // namespace platform
