// Files the program reads and writes whatever stands under their names: huge
// files, FIFOs, devices, links, read-only files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

#include "platform/Platform.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::TempDir;

namespace {

// Writes a file the plain way (never through the functions under test).
void Put(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

bool IsLink(const std::string& path) { return fs::is_symlink(fs::symlink_status(path)); }

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Sets the umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : m_Old(umask(mask)) {}
    ~Umask() { umask(m_Old); }

private:
    mode_t m_Old;
};

}  // namespace

TEST(ReadRegularFileExactly, OnlyARegularFileOfTheLengthIsRead) {
    TempDir dir;
    Put(dir / "exact", "12345678");
    Put(dir / "short", "1234567");
    Put(dir / "long", "123456789");
    // 3 GB that take no room: refused by its size, never read.
    Put(dir / "huge", "");
    fs::resize_file(dir / "huge", 3ull << 30);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "exact", dir / "link");
    fs::create_directory(dir / "folder");
    struct Case {
        const char* Name;
        bool Read;
    };
    const Case cases[] = {{"exact", true},  {"short", false}, {"long", false},   {"huge", false}, {"fifo", false},
                          {"zero", false},  {"folder", false}, {"missing", false}, {"link", true}};
    for (const Case& c : cases) {
        char buffer[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
        EXPECT_EQ(platform::ReadRegularFileExactly(dir / c.Name, buffer, sizeof buffer), c.Read) << c.Name;
        EXPECT_EQ(std::string(buffer, sizeof buffer), c.Read ? "12345678" : "--------") << c.Name;
    }
    // The whole-file reader takes neither a FIFO nor a device either.
    std::string content;
    EXPECT_FALSE(platform::ReadWholeFile(dir / "fifo", content));
    EXPECT_FALSE(platform::ReadWholeFile(dir / "zero", content));
    EXPECT_TRUE(platform::ReadWholeFile(dir / "exact", content));
    EXPECT_EQ(content, "12345678");
}

// ---------------------------------------------------------------------------
// Replacing a file whole

TEST(WriteFileAtomically, NewFilesTakeTheUmaskExistingOnesKeepTheirMode) {
    TempDir dir;
    Umask mask(027);
    ASSERT_EQ(platform::WriteFileAtomically(dir / "new.cfg", "abc", 3), 3);
    EXPECT_EQ(ModeOf(dir / "new.cfg"), mode_t(0640));
    Put(dir / "old.cfg", "old");
    ASSERT_EQ(chmod((dir / "old.cfg").c_str(), 0600), 0);
    ASSERT_EQ(platform::WriteFileAtomically(dir / "old.cfg", "newer", 5), 5);
    EXPECT_EQ(ReadFile(dir / "old.cfg"), "newer");
    EXPECT_EQ(ModeOf(dir / "old.cfg"), mode_t(0600));
    EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"new.cfg", "old.cfg"}));  // no temporary left
}

// The temporary file has a name of its own: whatever stands under the names
// an older version used is neither followed nor in the way.
TEST(WriteFileAtomically, TheTemporaryNameIsFreshEveryTime) {
    TempDir dir;
    Put(dir / "outside", "keep");
    fs::create_symlink(dir / "outside", dir / "a.cfg.tmp~");
    fs::create_directory(dir / "b.cfg.tmp~");
    EXPECT_EQ(platform::WriteFileAtomically(dir / "a.cfg", "A", 1), 1);
    EXPECT_EQ(platform::WriteFileAtomically(dir / "b.cfg", "B", 1), 1);
    EXPECT_EQ(ReadFile(dir / "outside"), "keep");
    EXPECT_EQ(ReadFile(dir / "a.cfg"), "A");
    EXPECT_EQ(ReadFile(dir / "b.cfg"), "B");
    EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"outside", "a.cfg.tmp~", "b.cfg.tmp~", "a.cfg", "b.cfg"}));
}

// A file whose mode gives its owner no write permission is not replaced, even
// by root, whose access rights would allow it.
TEST(WriteFileAtomically, AReadOnlyTargetStaysAsItIs) {
    TempDir dir;
    const std::string path = dir / "ro.cfg";
    for (mode_t mode : {0444, 0464, 0400}) {
        Put(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        EXPECT_EQ(platform::WriteFileAtomically(path, "new", 3), -1) << std::oct << mode;
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"ro.cfg"});
        ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    }
}

// A file the user may not write (its owner may) is not replaced, though the
// folder would let the user rename over it. Root's access rights allow every
// write, so as root the check runs in a child process as an ordinary user.
TEST(WriteFileAtomically, AFileTheUserMayNotWriteStaysAsItIs) {
    TempDir dir;
    const std::string folder = dir / "shared/";
    ASSERT_TRUE(platform::ForceDirectories(folder));
    const std::string path = folder + "other.cfg";
    Put(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    if (geteuid() != 0) {
        // An ordinary user cannot give a file away: one made read-only for
        // everyone is the case at hand.
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        ASSERT_NE(access(path.c_str(), W_OK), 0);
        EXPECT_EQ(platform::WriteFileAtomically(path, "new", 3), -1);
        EXPECT_EQ(ReadFile(path), "old");
        return;
    }
    // Root owns the file (0644); the folder belongs to the ordinary user.
    const uid_t user = 65534;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chown(folder.c_str(), user, user), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(77);
        if (access(path.c_str(), W_OK) == 0) _exit(78);
        _exit(platform::WriteFileAtomically(path, "new", 3) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ModeOf(path), mode_t(0644));
    EXPECT_EQ(Entries(folder), std::set<std::string>{"other.cfg"});
}

// A link is saved through to the file it names, which is replaced in its own
// folder; the link stays a link. Anything but a regular file is refused.
TEST(WriteFileAtomically, LinksAreSavedThroughOtherThingsRefused) {
    TempDir dir;
    ASSERT_TRUE(platform::ForceDirectories(dir / "real/"));
    ASSERT_TRUE(platform::ForceDirectories(dir / "links/"));
    Put(dir / "real/board.cfg", "old");
    ASSERT_EQ(chmod((dir / "real/board.cfg").c_str(), 0640), 0);
    fs::create_symlink("../real/board.cfg", dir / "links/relative.cfg");
    fs::create_symlink(dir / "links/relative.cfg", dir / "links/chain.cfg");
    fs::create_symlink(dir / "real/new.cfg", dir / "links/dangling.cfg");

    EXPECT_EQ(platform::WriteFileAtomically(dir / "links/relative.cfg", "one", 3), 3);
    EXPECT_EQ(ReadFile(dir / "real/board.cfg"), "one");
    EXPECT_EQ(platform::WriteFileAtomically(dir / "links/chain.cfg", "two", 3), 3);
    EXPECT_EQ(ReadFile(dir / "real/board.cfg"), "two");
    EXPECT_EQ(ModeOf(dir / "real/board.cfg"), mode_t(0640));
    EXPECT_EQ(platform::WriteFileAtomically(dir / "links/dangling.cfg", "new", 3), 3);
    EXPECT_EQ(ReadFile(dir / "real/new.cfg"), "new");
    for (const char* link : {"relative.cfg", "chain.cfg", "dangling.cfg"}) EXPECT_TRUE(IsLink(dir / "links/" + link));
    EXPECT_EQ(Entries(dir / "links"), (std::set<std::string>{"relative.cfg", "chain.cfg", "dangling.cfg"}));
    EXPECT_EQ(Entries(dir / "real"), (std::set<std::string>{"board.cfg", "new.cfg"}));

    // A FIFO, a link to it, a link loop: refused at once, left as they are.
    ASSERT_EQ(mkfifo((dir / "fifo.cfg").c_str(), 0600), 0);
    fs::create_symlink(dir / "fifo.cfg", dir / "to_fifo.cfg");
    fs::create_symlink(dir / "loop_b.cfg", dir / "loop_a.cfg");
    fs::create_symlink(dir / "loop_a.cfg", dir / "loop_b.cfg");
    for (const char* name : {"fifo.cfg", "to_fifo.cfg", "loop_a.cfg"})
        EXPECT_EQ(platform::WriteFileAtomically(dir / name, "x", 1), -1) << name;
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.cfg"));
    EXPECT_TRUE(IsLink(dir / "loop_a.cfg"));
}

// ---------------------------------------------------------------------------
// Several files committed together

// When one rename of a commit fails (here: a folder has taken a name since
// the file was staged), every name the commit touched holds again what it
// held (a link stays the link), the new names are gone, and no temporary or
// set-aside file remains.
TEST(StagedFiles, ACommitThatFailsPutsBackWhatStoodThere) {
    const std::vector<std::string> names = {"a.qpf", "b.qsf", "c.v", "d.htm"};
    for (size_t blocked = 0; blocked < names.size(); ++blocked) {
        SCOPED_TRACE(names[blocked]);
        TempDir dir;
        Put(dir / "outside", "outside");
        Put(dir / "a.qpf", "old a");
        fs::create_symlink(dir / "outside", dir / "c.v");
        std::vector<platform::StagedFile> files;
        for (const std::string& name : names) {
            files.emplace_back();
            const std::string text = "new " + name;
            ASSERT_EQ(platform::StageFile(dir / name, text.data(), text.size(), platform::StagedTarget::ReplaceLinks,
                                          files.back()),
                      long(text.size()));
        }
        fs::remove(dir / names[blocked]);
        fs::create_directories(dir / (names[blocked] + "/inside"));
        size_t failed = names.size();
        EXPECT_FALSE(platform::CommitStagedFiles(files, &failed));
        EXPECT_EQ(failed, blocked);
        std::set<std::string> expected = {"outside", names[blocked]};
        if (blocked != 0) {
            EXPECT_EQ(ReadFile(dir / "a.qpf"), "old a");
            expected.insert("a.qpf");
        }
        if (blocked != 2) {
            EXPECT_TRUE(IsLink(dir / "c.v"));
            expected.insert("c.v");
        }
        EXPECT_EQ(ReadFile(dir / "outside"), "outside");
        EXPECT_EQ(Entries(dir.Path()), expected);
    }
}

// ---------------------------------------------------------------------------
// Creating a fresh file

// Whatever stands under the name and is not a regular file of its own is
// replaced by the new file; nothing is written through it.
TEST(WriteNewFile, NeverWritesThroughWhatStandsUnderTheName) {
    TempDir dir;
    ASSERT_TRUE(platform::ForceDirectories(dir / "project/"));
    Put(dir / "outside.txt", "outside");
    fs::create_symlink(dir / "outside.txt", dir / "project/link");
    fs::create_symlink(dir / "created_outside.txt", dir / "project/dangling");
    fs::create_hard_link(dir / "outside.txt", dir / "project/hard");
    ASSERT_EQ(mkfifo((dir / "project/fifo").c_str(), 0600), 0);
    Put(dir / "project/plain", std::string(100, '#'));
    for (const char* name : {"link", "dangling", "hard", "fifo", "plain"}) {
        const std::string path = dir / "project/" + name;
        EXPECT_EQ(platform::WriteNewFile(path, "data", 4), 4) << name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << name;
        EXPECT_EQ(ReadFile(path), "data") << name;
    }
    EXPECT_EQ(ReadFile(dir / "outside.txt"), "outside");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "created_outside.txt")));
}

TEST(DeleteFileIfExists, RemovesLinksThemselvesButNoFolder) {
    TempDir dir;
    Put(dir / "target", "t");
    fs::create_symlink(dir / "target", dir / "link");
    fs::create_symlink(dir / "nothing", dir / "dangling");
    fs::create_directory(dir / "folder");
    EXPECT_TRUE(platform::DeleteFileIfExists(dir / "link"));
    EXPECT_TRUE(platform::DeleteFileIfExists(dir / "dangling"));
    EXPECT_TRUE(platform::DeleteFileIfExists(dir / "missing"));
    EXPECT_TRUE(platform::DeleteFileIfExists(dir / "folder"));
    EXPECT_EQ(Entries(dir.Path()), (std::set<std::string>{"target", "folder"}));
}
