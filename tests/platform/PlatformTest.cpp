/*
 * Tests the platform helpers one area at a time: word-sort and case-blind string comparison,
 * number formatting that ignores the locale, path splitting, folder creation, whole and atomic
 * file writes, assertion messages, the beep counter and integer round trips through an ini file.
 * The file tests work inside a fresh test_support::TempDir, so they never share files with each
 * other.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"

using namespace platform;

TEST(WordSort, OrdersPortNamesAsASortedListShowsThem) {
    // Each row: a sorts strictly before b.
    const std::pair<const char*, const char*> before[] = {
        {"LED_G", "LEDR"},        // symbols before letters
        {"LED", "LEDR"},          // a prefix comes first
        {"A_1", "A1"},            // the underscore before digits
        {"A1", "AB"},             // digits before letters
        {"key", "KEY"},           // lower case first only on a tie
        {"Key", "KEYS"},          // case does not count at the first level
        {"abc", "ABD"},
        {"X-Y", "XZ"},            // the hyphen is ignored at the first level
        {"CO-OP", "COOPS"},
        {"XY", "X-Y"},            // equal but for the hyphen: a fixed order
    };
    // Each pair is checked both ways, so the order must be strict and antisymmetric, not just
    // "less" in one direction.
    for (const auto& [a, b] : before) {
        EXPECT_LT(CompareWordSort(a, b), 0) << a << " < " << b;
        EXPECT_GT(CompareWordSort(b, a), 0) << b << " > " << a;
    }
    EXPECT_EQ(CompareWordSort("HEX0", "HEX0"), 0);
}

TEST(NoCase, MatchesAsciiLettersWithoutRegardToCase) {
    EXPECT_TRUE(SameTextNoCase("w20", "W20"));
    EXPECT_FALSE(SameTextNoCase("W20", "W2"));
    EXPECT_EQ(CompareNoCase("abc", "ABD"), -1);
}

// The test uses EXPECT rather than ASSERT so a failure cannot skip restoring the locale below.
TEST(Format, UsesADecimalPointInAnyLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The string from setlocale can be overwritten by the next call, so it is copied before the
    // locale is changed.
    std::string saved = old ? old : "C";
    // A German numeric locale uses a decimal comma, so Format must still print "20.000" there;
    // where that locale is missing, C.UTF-8 is used instead.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C.UTF-8");
    EXPECT_EQ(Format("%.3fns", 20.0), "20.000ns");
    EXPECT_EQ(Format("%.2f", 312.5), "312.50");
    std::setlocale(LC_NUMERIC, saved.c_str());
    // A 2000-character argument checks that long output comes back whole: 2000 x's plus "!" is
    // 2001 characters.
    std::string longText(2000, 'x');
    EXPECT_EQ(Format("%s!", longText.c_str()).size(), 2001u);
}

TEST(Paths, SplitAndChangeExtensions) {
    EXPECT_EQ(ChangeFileExt("/a/b/blink.qpf", ".qsf"), "/a/b/blink.qsf");
    // The dot in the folder name "b.d" is not taken for an extension, so ".v" is appended rather
    // than replacing text.
    EXPECT_EQ(ChangeFileExt("/a/b.d/blink", ".v"), "/a/b.d/blink.v");
    EXPECT_EQ(ExtractFilePath("/a/b/blink.qpf"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/blink.qpf"), "blink.qpf");
    EXPECT_EQ(ExtractFileExt("/a/b.d/blink"), "");
}

TEST(Files, CreateFoldersAndWriteWhole) {
    test_support::TempDir dir;
    std::string folder = dir / "x/y/z/";
    ASSERT_TRUE(ForceDirectories(folder));
    EXPECT_TRUE(DirectoryExists(folder));
    std::string data = "abc\r\n";
    EXPECT_EQ(WriteNewFile(folder + "f.txt", data.data(), data.size()), 5);
    EXPECT_EQ(test_support::ReadFile(folder + "f.txt"), data);
    // A folder standing where the file should be: nothing can be written.
    ASSERT_TRUE(ForceDirectories(dir / "blocked.txt/"));
    EXPECT_EQ(WriteNewFile(dir / "blocked.txt", data.data(), data.size()), -1);
    EXPECT_EQ(WriteFileAtomically(dir / "blocked.txt", data.data(), data.size()), -1);
    EXPECT_TRUE(DirectoryExists(dir / "blocked.txt"));
}

TEST(Files, AtomicWriteReplacesTheTargetOnlyWhenComplete) {
    test_support::TempDir dir;
    std::string target = dir / "default.cfg";
    test_support::WriteFile(target, "old");
    EXPECT_EQ(WriteFileAtomically(target, "new!", 4), 4);
    EXPECT_EQ(test_support::ReadFile(target), "new!");
    // After a successful atomic write, no temporary "<target>.tmp~" file remains beside the
    // target.
    EXPECT_FALSE(FileExists(target + ".tmp~"));
}

TEST(Assertions, ReportNamesExpressionSourceAndLine) {
    EXPECT_EQ(AssertionText("pMasterConn", "ConfigBase", 254), "Assertion failed: pMasterConn, file ConfigBase, line 254");
    EXPECT_THROW(QASSERT(1 == 2), test_support::AssertionError);
}

TEST(Beep, IsCounted) {
    // The count is compared as a difference because earlier beeps in the process add to it.
    unsigned long before = BeepCount();
    Beep();
    Beep();
    EXPECT_EQ(BeepCount(), before + 2);
}

TEST(IniFile, ReadsAndWritesIntegers) {
    test_support::TempDir dir;
    std::string path = dir / "quillon.INI";
    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadInteger("Quillon", "MainBoard", 0), 0);
        ini.WriteInteger("Quillon", "MainBoard", 23);
        ASSERT_TRUE(ini.UpdateFile());
    }
    TIniFile again(path);
    EXPECT_EQ(again.ReadInteger("Quillon", "MainBoard", 0), 23);
    // Section and key names are matched without regard to case.
    EXPECT_EQ(again.ReadInteger("quillon", "mainboard", 0), 23);
    // A value that is not a number reads as the given default, 0.
    test_support::WriteFile(path, "[Quillon]\r\nMainBoard=abc\r\n");
    EXPECT_EQ(TIniFile(path).ReadInteger("Quillon", "MainBoard", 0), 0);
}
