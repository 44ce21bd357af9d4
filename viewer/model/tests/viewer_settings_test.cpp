/*
 * Checks how the viewer's settings and last position are read from and written to an ini file in
 * the test home. Reading must always yield usable values, whether the file is missing, has odd
 * entries or was written by the viewer itself, and a failed write is reported on the error stream.
 */
#include "map_flags.h"
#include "viewer_settings.h"

#include "private_profile.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace viewer {
namespace {

constexpr const char* INI = "stelview.ini";

TEST(ViewerSettings, NoFileGivesTheHexModelZoomedOutWithSectorNames)
{
    ViewerSettings s = readViewerSettings(INI);
    EXPECT_FALSE(s.sysgen);
    EXPECT_EQ(s.flags, MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    Position p = readPosition(INI);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
}

TEST(ViewerSettings, GalaxyMustBeSysgenInItsExactCase)
{
    stelvane_test::writeHomeFile(INI, "[Setting]\nGalaxy=Sysgen\nSector=0\nSecName=0\nSubName=1\n");
    ViewerSettings s = readViewerSettings(INI);
    EXPECT_TRUE(s.sysgen);
    EXPECT_EQ(s.flags, MAP_RULERS | MAP_SUBSECTOR_NAMES);
    // A lower-case first letter is enough to fall back to the hex model.
    stelvane_test::writeHomeFile(INI, "[Setting]\nGalaxy=sysgen\n");
    EXPECT_FALSE(readViewerSettings(INI).sysgen);
}

TEST(ViewerSettings, FlagsAndFullCoordinatesSurviveARestart)
{
    writeViewerFlags(INI, MAP_RULERS | MAP_SUBSECTOR_NAMES);
    // The lowest 32-bit value is written as a subtraction because 2147483648 alone does not fit an
    // int.
    writePosition(INI, {40000, -2147483647 - 1, 2147483647});
    EXPECT_EQ(platform::readProfileString(INI, "Setting", "Sector").value_or("?"), "0");
    EXPECT_EQ(platform::readProfileString(INI, "Setting", "SubName").value_or("?"), "1");
    // MAP_RULERS went in but MAP_HEX comes out: the cell model follows the Galaxy entry, which
    // writing the flags does not set to Sysgen.
    EXPECT_EQ(readViewerSettings(INI).flags, MAP_HEX | MAP_SUBSECTOR_NAMES);
    Position p = readPosition(INI);
    EXPECT_EQ(p.x, 40000);
    EXPECT_EQ(p.y, -2147483647 - 1);
    EXPECT_EQ(p.z, 2147483647);
}

TEST(ViewerSettings, CoordinatesThatDoNotFitGiveZero)
{
    // 4294967296 is 2 to the power 32 and abc is no number. Each coordinate is read by itself, so
    // ZZ still gives -12.
    stelvane_test::writeHomeFile(INI, "[Setting]\nXX=4294967296\nYY=abc\nZZ=-12\n");
    Position p = readPosition(INI);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, -12);
}

TEST(ViewerSettings, ASettingsFileThatCannotBeWrittenIsSaidOnce)
{
    const std::filesystem::path blocked = stelvane_test::home() / "blocked.ini";
    // A directory takes the file's name, and the entry inside keeps it from being empty, so it
    // cannot simply be replaced by a file.
    std::filesystem::create_directories(blocked / "in the way");
    testing::internal::CaptureStderr();
    writeViewerFlags("blocked.ini", MAP_HEX);
    writePosition("blocked.ini", {1, 2, 3});
    const std::string said = testing::internal::GetCapturedStderr();
    // Both writes fail inside the capture and the whole text is compared, so a second message
    // would break the test.
    EXPECT_EQ(said, "stelview: cannot write the settings file " + blocked.string() + "\n");
}

}  // namespace
}  // namespace viewer
