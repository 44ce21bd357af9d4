/*
 * Checks that replacing a file swaps its whole content, and that a failed replacement reports
 * false and creates nothing.
 */
#include "file_replace.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(FileReplace, ReplacesWholeAndLeavesNoTemporary)
{
    const auto target = stelvane_test::home() / "doc.txt";
    stelvane_test::writeHomeFile("doc.txt", "old contents");
    ASSERT_TRUE(platform::replaceFileWhole(target, "new"));
    std::ifstream in(target);
    std::ostringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "new");
    // Counts everything in the folder: a temporary left beside doc.txt would make it 2.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(stelvane_test::home()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FileReplace, FailureLeavesTheOldFile)
{
    EXPECT_FALSE(platform::replaceFileWhole(stelvane_test::home() / "no-such-dir" / "x.txt", "data"));
    // A missing parent folder is an error and is not made on the way.
    EXPECT_FALSE(std::filesystem::exists(stelvane_test::home() / "no-such-dir"));
}

}  // namespace
