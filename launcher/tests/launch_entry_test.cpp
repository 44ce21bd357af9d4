/*
 * Tests the lookup and start of command lines with real INI files and a recorder script. The
 * fixture makes a directory for the test current, so the launcher's relative INI path finds what
 * writeIni wrote there. The recorder's output file, one argument to a line, shows what was
 * started.
 */
#include "launch_entry.h"
#include "test_support.h"
#include "win_exec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

// Each test runs in a fresh current directory, where the launcher reads stelsuit.ini.
class LaunchEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = stelvane_test::home() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    // Replaces the whole file; the temporary stream closes at the end of the statement, so the
    // text is written out before the launcher reads it.
    void writeIni(const std::string& contents) { std::ofstream(dir / "stelsuit.ini", std::ios::trunc) << contents; }

    std::filesystem::path dir;
};

TEST_F(LaunchEntryTest, MissingFileOrKeyGivesTheDefault)
{
    EXPECT_EQ(launcher::commandLineFor("Dice"), "Wordpad.exe readme.doc");
    writeIni("[WinExecs]\nBook1=steltext book1.sxt\n");
    EXPECT_EQ(launcher::commandLineFor("Dice"), "Wordpad.exe readme.doc");
    // The lookup ignores case: book1 finds Book1.
    EXPECT_EQ(launcher::commandLineFor("book1"), "steltext book1.sxt");
    // The default names no program here: it fails without a message.
    stelvane_test::MessageRecorder messages;
    EXPECT_EQ(launcher::LaunchEntry("Dice"), platform::kExecFileNotFound);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(LaunchEntryTest, StartsTheScriptWithCommandLineCutTo255)
{
    const auto script = stelvane_test::writeArgumentRecorder(dir, "record");
    const std::string head = script.string() + " ";
    // Pads the line to 300 characters whatever the length of the script's path. With a head of 40
    // characters, 260 x's are written and 215 arrive after the cut.
    const std::string line = head + std::string(300 - head.size(), 'x');
    writeIni("[WinExecs]\nTrade=" + line + "\n");
    EXPECT_EQ(launcher::commandLineFor("Trade"), line.substr(0, 255));
    EXPECT_EQ(launcher::LaunchEntry("Trade"), platform::kExecStarted);
    EXPECT_EQ(stelvane_test::waitForFile(script.string() + ".out"), std::string(255 - head.size(), 'x') + "\n");
}

TEST_F(LaunchEntryTest, ReadsTheFileAfreshAtEachPress)
{
    const auto script = stelvane_test::writeArgumentRecorder(dir, "record");
    const auto out = script.string() + ".out";
    writeIni("[WinExecs]\nMaps=" + script.string() + " first\n");
    EXPECT_EQ(launcher::LaunchEntry("Maps"), platform::kExecStarted);
    EXPECT_EQ(stelvane_test::waitForFile(out), "first\n");
    // Without this, the second wait could be met by the first start's output.
    std::filesystem::remove(out);
    writeIni("[WinExecs]\nMaps=" + script.string() + " second edit\n");
    EXPECT_EQ(launcher::LaunchEntry("Maps"), platform::kExecStarted);
    EXPECT_EQ(stelvane_test::waitForFile(out), "second\nedit\n");
}

}  // namespace
