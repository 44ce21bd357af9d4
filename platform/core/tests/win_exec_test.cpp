/*
 * Checks the three steps of starting a program from a command line: splitting it into words,
 * finding the program and launching it. The fixture makes PATH a single folder that the tests fill
 * with recorder scripts, plain files or broken programs, so both success and each kind of failure
 * can be produced at will.
 */
#include "test_support.h"
#include "win_exec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheRuntimeRules)
{
    // Raw strings show the backslashes as they are typed. Two before a quote give one, and the
    // quote still groups the blank; three give one and a literal quote. A pair of quotes with
    // nothing between them is still a word.
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"Wordpad.exe readme.doc", {"Wordpad.exe", "readme.doc"}},
        {"  a\t\tb  ", {"a", "b"}},
        {R"("my prog" "two words" x)", {"my prog", "two words", "x"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("")", {""}},
        {R"(a\\b)", {R"(a\\b)"}},
        {R"(a\"b)", {R"(a"b)"}},
        {R"(a\\"b c")", {R"(a\b c)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"("unclosed quote)", {"unclosed quote"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::splitCommandLine(c.line), c.words) << c.line;
}

class WinExecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = stelvane_test::home() / "bin";
        std::filesystem::create_directories(dir);
        if (const char* p = std::getenv("PATH"))
            oldPath = p;
        ::setenv("PATH", dir.c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

    std::filesystem::path dir;
    std::string oldPath;
};

TEST_F(WinExecTest, FindsOnPathIgnoringCaseAndDosExtension)
{
    // The script has no extension on disk, so the names with .exe, .com or .bat match only once
    // that ending is dropped.
    const auto script = stelvane_test::writeArgumentRecorder(dir, "record");
    EXPECT_EQ(platform::findProgram("record"), script);
    EXPECT_EQ(platform::findProgram("RECORD.EXE"), script);
    EXPECT_EQ(platform::findProgram("Record.bat"), script);
    EXPECT_EQ(platform::findProgram("record.com"), script);
    EXPECT_EQ(platform::findProgram((dir / "Record.Exe").string()), script);
    EXPECT_FALSE(platform::findProgram("record.txt"));
    EXPECT_FALSE(platform::findProgram(""));
}

TEST_F(WinExecTest, SkipsFilesThatAreNotExecutable)
{
    // A file made by a stream has no execute permission.
    std::ofstream(dir / "plain") << "text";
    EXPECT_FALSE(platform::findProgram("plain"));
    EXPECT_EQ(platform::winExec("plain"), platform::kExecFileNotFound);
}

TEST_F(WinExecTest, StartsTheProgramWithItsWordsAndNoShell)
{
    const auto script = stelvane_test::writeArgumentRecorder(dir, "record");
    EXPECT_EQ(platform::winExec(R"(Record.exe "two words" $HOME ;rm x)"), platform::kExecStarted);
    // The program runs detached, so its output has to be waited for. "$HOME" and ";rm" arrive
    // unchanged, which shows that no shell has read them.
    EXPECT_EQ(stelvane_test::waitForFile(script.string() + ".out"), "two words\n$HOME\n;rm\nx\n");
}

TEST_F(WinExecTest, FailuresReturnCodesBelow32)
{
    EXPECT_EQ(platform::winExec("Wordpad.exe readme.doc"), platform::kExecFileNotFound);
    EXPECT_EQ(platform::winExec(""), platform::kExecFileNotFound);
    const auto bad = dir / "garbage";
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    std::ofstream(bad) << "\x7f"
                          "ELFnot really";
    // With execute permission the file passes the search, so the failure comes from exec itself
    // and gives the bad format code.
    std::filesystem::permissions(bad, std::filesystem::perms::owner_all);
    EXPECT_EQ(platform::winExec("garbage"), platform::kExecBadFormat);
}

}  // namespace
