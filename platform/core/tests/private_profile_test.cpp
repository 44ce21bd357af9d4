/*
 * Pins down the INI file rules that the profile functions keep: how values are found, trimmed, cut
 * and turned into integers, and what a write or a delete may touch. Each test writes a small file
 * into the settings home, calls the functions by file name, and compares either the value or the
 * exact bytes left on disk. Several tests read, change the file and read again, because parsed
 * files are cached and a stale parse must never be served.
 */
#include "private_profile.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Reads in binary, so that CR characters and the exact line ends show up in the comparisons.
std::string homeFileText(const std::string& name)
{
    std::ifstream in(stelvane_test::home() / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The last section ends its lines with CR LF and the others with LF alone, so one file covers both
// kinds.
constexpr const char* kIni =
    "; a comment\n"
    "[UwpSiz]\n"
    "  ShortName =  Size  \n"
    "Empty=\n"
    "Dup=first\n"
    "Dup=second\n"
    "Quoted= \"Ag \" \n"
    "Single='x'\n"
    "Half=\"open\n"
    "[Other]\r\n"
    "Key=crlf value\r\n";

TEST(PrivateProfile, ReadRules)
{
    // Written in lower case and read as "XRG.INI", so the file name too is matched without regard
    // to case.
    stelvane_test::writeHomeFile("xrg.ini", kIni);
    struct Case {
        const char* section;
        const char* key;
        // Keeps a key with an empty value ("") apart from a key that is absent (nullopt).
        std::optional<std::string> expected;
    } cases[] = {
        {"UwpSiz", "ShortName", "Size"},  // blanks trimmed
        {"UWPSIZ", "shortname", "Size"},  // case ignored
        {"UwpSiz", "Empty", ""},          // present though empty
        {"UwpSiz", "Dup", "first"},       // first wins
        {"UwpSiz", "Quoted", "Ag "},      // quotes keep the blanks inside
        {"UwpSiz", "Single", "x"},
        {"UwpSiz", "Half", "\"open"},  // an unmatched quote stays
        {"UwpSiz", "Missing", std::nullopt},
        {"Nowhere", "ShortName", std::nullopt},
        {"Other", "Key", "crlf value"},     // CR dropped
        {"", "; a comment", std::nullopt},  // comments are no keys
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::readProfileString("XRG.INI", c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST(PrivateProfile, ResultIsCutToTheCallersSize)
{
    stelvane_test::writeHomeFile("XRG.INI", "[S]\nK=abcdef\n");
    // Filled with 'x' so that a missing terminator would show in the string comparison.
    char buf[4] = {'x', 'x', 'x', 'x'};
    // The size counts the terminator: four bytes hold "abc" and a null, and the result is the 3
    // characters copied, not the 6 of the full value.
    EXPECT_EQ(platform::getProfileString("S", "K", "dflt", buf, sizeof buf, "XRG.INI"), 3u);
    EXPECT_STREQ(buf, "abc");
    // The default is cut by the same rule as a stored value.
    EXPECT_EQ(platform::getProfileString("S", "None", "dflt", buf, sizeof buf, "XRG.INI"), 3u);
    EXPECT_STREQ(buf, "dfl");
    // With a size of 0 there is no room even for the terminator, so the result is 0.
    EXPECT_EQ(platform::getProfileString("S", "K", "", buf, 0, "XRG.INI"), 0u);
    // A missing file acts like a missing key and gives the default.
    EXPECT_EQ(platform::getProfileString("S", "K", "dflt", buf, sizeof buf, "NOFILE.INI"), 3u);
}

TEST(PrivateProfile, IntegersReadTheLeadingNumber)
{
    struct Case {
        const char* value;
        int expected;
    };
    // Reading stops at the first character that can't continue the number, so "42A9" gives 42 and
    // "- 5" gives 0. Large values wrap to 32 bits: 4294967297 is 2^32 + 1 and gives 1, and
    // 2147483648 becomes INT32_MIN. Quotes are removed before the number is read.
    const Case cases[] = {{" -12", -12},
                          {"+7x", 7},
                          {"x7", 0},
                          {"off", 0},
                          {"", 0},
                          {"42A9", 42},
                          {"+1", 1},
                          {"-1", -1},
                          {"4294967297", 1},
                          {"-4294967297", -1},
                          {"2147483648", INT32_MIN},
                          {"- 5", 0},
                          {"\"8\"", 8},
                          {"007", 7}};
    std::string ini = "[S]\n";
    // Case i is stored under the key "K" plus i, which the loop below uses to read it back.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        ini += "K" + std::to_string(i) + "=" + cases[i].value + "\n";
    stelvane_test::writeHomeFile("p.ini", ini);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(platform::getProfileInt("S", "K" + std::to_string(i), 99, "p.ini"), cases[i].expected)
            << cases[i].value;
    // The default is for an absent key only; the empty and the non-numeric values above gave 0,
    // not 99.
    EXPECT_EQ(platform::getProfileInt("S", "Missing", 99, "p.ini"), 99);
}

TEST(PrivateProfile, SectionsOfOneNameCountAsOne)
{
    // [S] and [s] are one section. A is found in the first block (1), B only in the second, where
    // the first of its two lines wins (3); the [T] between them keeps its own A.
    stelvane_test::writeHomeFile("d.ini", "[S]\nA=1\n[T]\nA=9\n[s]\nA=2\nB=3\nB=4\n");
    EXPECT_EQ(platform::readProfileString("d.ini", "S", "A"), "1");
    EXPECT_EQ(platform::readProfileString("d.ini", "S", "B"), "3");
    EXPECT_EQ(platform::readProfileString("d.ini", "T", "A"), "9");
}

TEST(PrivateProfile, WritesKeepEveryOtherLine)
{
    stelvane_test::writeHomeFile("prog.ini", "; keep me\n[Setting]\nXX=1\nYY=2\n\n[Other]\nZ=3\n");
    ASSERT_TRUE(platform::writeProfileString("setting", "xx", "10", "prog.ini"));
    ASSERT_TRUE(platform::writeProfileString("Setting", "ZZ", "5", "prog.ini"));
    ASSERT_TRUE(platform::writeProfileString("New", "K", "v", "prog.ini"));
    // A changed key stays in its place but takes the caller's spelling, so XX=1 becomes xx=10. A
    // new key goes after the section's last entry, before the blank line that parts it from the
    // next section. A new section is added at the end after a blank line.
    EXPECT_EQ(homeFileText("prog.ini"), "; keep me\n[Setting]\nxx=10\nYY=2\nZZ=5\n\n[Other]\nZ=3\n\n[New]\nK=v\n");
    // The reader sees the new values at once, though the file's size may not change.
    EXPECT_EQ(platform::readProfileString("prog.ini", "Setting", "XX"), "10");
    ASSERT_TRUE(platform::writeProfileString("Setting", "XX", "11", "prog.ini"));
    EXPECT_EQ(platform::readProfileString("prog.ini", "Setting", "XX"), "11");
}

TEST(PrivateProfile, WriteMakesTheFileAndKeepsCrLf)
{
    ASSERT_TRUE(platform::writeProfileString("A", "B", "C", "fresh.ini"));
    // No blank line comes before the first section of a new file.
    EXPECT_EQ(homeFileText("fresh.ini"), "[A]\nB=C\n");
    stelvane_test::writeHomeFile("dos.ini", "[A]\r\nB=C\r\n");
    // The added line has to take the CR LF ending the file already uses.
    ASSERT_TRUE(platform::writeProfileString("A", "D", "E", "dos.ini"));
    EXPECT_EQ(homeFileText("dos.ini"), "[A]\r\nB=C\r\nD=E\r\n");
}

}  // namespace

namespace {

// A file rewritten in place with the same size and time stamp (an editor or a
// copy that keeps stamps, or two writes within one tick of the clock) must not
// be served from the old parse.
TEST(PrivateProfile, RewriteWithSameSizeAndStampIsSeen)
{
    const auto path = stelvane_test::home() / "XRG.INI";
    stelvane_test::writeHomeFile("XRG.INI", "[S]\nK=old\n");
    // Putting this stamp back after each rewrite leaves the text as the only difference, since
    // "old", "new" and "3rd" are equally long. A cache that compared just size and time would
    // still answer "old".
    const auto stamp = std::filesystem::last_write_time(path);
    EXPECT_EQ(platform::readProfileString("XRG.INI", "S", "K"), "old");
    stelvane_test::writeHomeFile("XRG.INI", "[S]\nK=new\n");
    std::filesystem::last_write_time(path, stamp);
    EXPECT_EQ(platform::readProfileString("XRG.INI", "S", "K"), "new");
    // And again, now that the new text is the cached one.
    stelvane_test::writeHomeFile("XRG.INI", "[S]\nK=3rd\n");
    std::filesystem::last_write_time(path, stamp);
    EXPECT_EQ(platform::readProfileString("XRG.INI", "S", "K"), "3rd");
}

TEST(PrivateProfile, DeletesAKeyOrAWholeSectionKeepingTheRest)
{
    // The section appears twice in different case, and each block holds a File2 line, so a delete
    // that stopped at the first match would leave "late.sve" readable.
    const std::string ini =
        "; head\n[Recent File List]\nFile1=a.sve\n; note\nfile2=b.sve\n[Settings]\nPreviewPages=2\n"
        "[recent file list]\nFile2=late.sve\n";
    stelvane_test::writeHomeFile("del.ini", ini);
    ASSERT_TRUE(platform::deleteProfileKey("RECENT FILE LIST", "File2", "del.ini"));
    // Both File2 lines are gone, while the comment between the entries and the now empty second
    // header stay.
    EXPECT_EQ(homeFileText("del.ini"),
              "; head\n[Recent File List]\nFile1=a.sve\n; note\n[Settings]\nPreviewPages=2\n[recent file list]\n");
    EXPECT_FALSE(platform::readProfileString("del.ini", "Recent File List", "File2"));
    EXPECT_EQ(platform::readProfileString("del.ini", "Recent File List", "File1"), "a.sve");

    ASSERT_TRUE(platform::deleteProfileSection("Recent File List", "del.ini"));
    // Both blocks lose their header and keys, but the comment inside the first one is kept.
    EXPECT_EQ(homeFileText("del.ini"), "; head\n; note\n[Settings]\nPreviewPages=2\n");
    EXPECT_FALSE(platform::readProfileString("del.ini", "Recent File List", "File1"));
    EXPECT_EQ(platform::getProfileInt("Settings", "PreviewPages", 0, "del.ini"), 2);

    // Nothing to delete, or no file: nothing is written.
    ASSERT_TRUE(platform::deleteProfileKey("Settings", "Missing", "del.ini"));
    EXPECT_EQ(homeFileText("del.ini"), "; head\n; note\n[Settings]\nPreviewPages=2\n");
    // Deleting from a file that doesn't exist succeeds, since the wanted state already holds, and
    // must not create the file.
    EXPECT_TRUE(platform::deleteProfileSection("Settings", "none.ini"));
    EXPECT_FALSE(std::filesystem::exists(stelvane_test::home() / "none.ini"));
}

}  // namespace
