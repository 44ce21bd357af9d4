/*
 * Checks the list of recently used files together with the INI section that stores it. A list
 * loads its entries when it is built, and each change is written back at once as File1, File2 and
 * so on. The tests compare the list in memory with the file's text, and use the file's absence to
 * show that nothing was written.
 */
#include "private_profile.h"
#include "recent_file_list.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string iniText()
{
    std::ifstream in(stelvane_test::home() / "prog.ini", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

using Files = std::vector<std::string>;

TEST(RecentFileList, NewestFirstMovedWhenListedAndCutToItsCapacity)
{
    stelvane_test::writeHomeFile("prog.ini", "[Settings]\nPreviewPages=1\n[Recent File List]\nFile1=/a.sve\n");
    platform::RecentFileList list("prog.ini", 3);
    EXPECT_EQ(list.files(), Files{"/a.sve"});
    list.add("/b.sve");
    list.add("/c.sve");
    list.add("/d.sve");
    // The fourth file exceeds the capacity of 3, so the oldest, /a.sve, drops out.
    EXPECT_EQ(list.files(), (Files{"/d.sve", "/c.sve", "/b.sve"}));
    list.add("/b.sve");
    EXPECT_EQ(list.files(), (Files{"/b.sve", "/d.sve", "/c.sve"}));
    EXPECT_EQ(iniText(), "[Settings]\nPreviewPages=1\n[Recent File List]\nFile1=/b.sve\nFile2=/d.sve\nFile3=/c.sve\n");

    list.remove(0);
    // The entries move up and are renumbered; a File3 line left behind would bring /c.sve back
    // twice on the next load.
    EXPECT_EQ(iniText(), "[Settings]\nPreviewPages=1\n[Recent File List]\nFile1=/d.sve\nFile2=/c.sve\n");
    EXPECT_EQ(platform::RecentFileList("prog.ini", 3).files(), (Files{"/d.sve", "/c.sve"}));
    // A smaller count reads only as many.
    EXPECT_EQ(platform::RecentFileList("prog.ini", 1).files(), Files{"/d.sve"});
}

TEST(RecentFileList, UnchangedListIsNotWritten)
{
    platform::RecentFileList list("fresh.ini", 4);
    EXPECT_TRUE(list.files().empty());
    // The list is empty, so index 0 is out of range and must be ignored.
    list.remove(0);
    EXPECT_FALSE(std::filesystem::exists(stelvane_test::home() / "fresh.ini"));
    list.add("/x.map");
    ASSERT_TRUE(std::filesystem::exists(stelvane_test::home() / "fresh.ini"));
    // With the file gone, a needless write would show by creating it again. Adding /x.map, already
    // first in the list, must change nothing.
    std::filesystem::remove(stelvane_test::home() / "fresh.ini");
    list.add("/x.map");
    EXPECT_FALSE(std::filesystem::exists(stelvane_test::home() / "fresh.ini"));
}

}  // namespace
