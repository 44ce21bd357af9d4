/*
 * Follows a rename from the mouse to the disk: namedPlace turns a point on a name strip into a
 * kind and a universe place, renamePlace stores a new text for it, and placeName reads it back.
 * Names are kept in files under the Sectors folder, which SetUp empties, so the tests can count
 * files and reopen the universe to see what was really written.
 */
#include "map_flags.h"
#include "sector_names.h"
#include "universe_fixture.h"
#include "universe_map.h"

#include "universe/imperium.h"
#include "universe/sysgen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace viewer {
namespace {

namespace fs = std::filesystem;

class SectorNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        fs::remove_all(sectors);
        fs::create_directories(sectors);
    }

    std::size_t sectorFiles() const
    {
        // The directory iterator throws if the folder is missing, so this needs the one SetUp
        // creates.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(sectors), fs::directory_iterator()));
    }

    const fs::path sectors = stelvane_test::home() / "Sectors";
    stelvane_test::MessageRecorder messages;
};

TEST_F(SectorNamesTest, StripsNameThePlaceOfTheEdgeRowOrColumnUnderThePoint)
{
    TIMPERIUM imperium;
    UniverseMap map;
    map.setUniverse(&imperium);
    map.setFlags(MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES | MAP_SUBSECTOR_NAMES);
    map.SetRadius(10, 5);
    map.Goto(100, 40, 0);
    // Two kinds of strips: margins 60 x 32; the subsector strips are innermost
    // and move the map, the sector strips one step out rename.
    const MapGeometry g = map.geometry();
    // Two strips of 30 pixels; the points below are worked out from this margin.
    ASSERT_EQ(g.marginX(), 60);
    const int right = g.fullExtent().width - 60, bottom = g.fullExtent().height - 32;
    // Radius 10 x 5 around (100, 40) shows columns 90 to 110 and rows 35 to 45. For the second
    // point (155 - 60) / 12 = 7, which is column 97. Top and bottom strips take the row at their
    // own edge, left and right strips the column at theirs.
    const struct {
        int px, py;
        bool named;
        NameKind kind;
        int32_t x, y;
    } table[] = {
        {60, 5, true, NameKind::Sector, 90, 35},  // top sector strip, first column
        {60 + 12 * 7 + 11, 5, true, NameKind::Sector, 97, 35},
        {right - 1, 5, true, NameKind::Sector, 110, 35},        // last column
        {70, bottom + 16 + 3, true, NameKind::Sector, 90, 45},  // bottom sector strip: the bottom row
        {5, 32 + 12 * 3, true, NameKind::Sector, 90, 38},       // left sector strip, fourth row
        {right + 40, 32, true, NameKind::Sector, 110, 35},      // right sector strip, first row
        {70, 20, false, NameKind::Sector, 0, 0},                // top subsector strip: a move
        {5, 5, false, NameKind::Sector, 0, 0},                  // corner
        {100, 100, false, NameKind::Sector, 0, 0},              // grid
    };
    for (const auto& c : table) {
        const auto place = namedPlace(map, c.px, c.py);
        ASSERT_EQ(place.has_value(), c.named) << c.px << "," << c.py;
        // Rows that name nothing stop here, so their kind and coordinates are only fillers.
        if (!place)
            continue;
        EXPECT_EQ(place->kind, c.kind) << c.px << "," << c.py;
        EXPECT_EQ(place->place.x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(place->place.y, c.y) << c.px << "," << c.py;
    }
    // With rulers both kinds of name strips rename: subsectors one step out.
    TSYSGEN sysgen;
    map.setUniverse(&sysgen);
    map.setFlags(MAP_RULERS | MAP_SECTOR_NAMES | MAP_SUBSECTOR_NAMES);
    map.SetRadius(2, 2);
    map.Goto(0, 0, 4);
    // Margins are now 90 x 48 and cells 120 wide: 130 / 120 = 1 gives column -2 + 1 = -1. Height
    // 19 falls in the middle strip, from 16 to 31, and the top row is -2.
    const auto sub = namedPlace(map, 90 + 130, 16 + 3);
    ASSERT_TRUE(sub.has_value());
    EXPECT_EQ(sub->kind, NameKind::Subsector);
    EXPECT_EQ(sub->place.x, -1);
    EXPECT_EQ(sub->place.y, -2);
    EXPECT_EQ(sub->place.z, 4);
    EXPECT_FALSE(namedPlace(map, 90 + 130, 32 + 3).has_value());  // the ruler moves
}

TEST_F(SectorNamesTest, TopAndBottomStripsRenameTheirOwnSectors)
{
    TIMPERIUM imperium;
    // Rows 35 and 45 of one column lie in different sectors, so the lower name is taken first to
    // show that renaming the upper one leaves it alone.
    const std::string below = placeName(imperium, NameKind::Sector, {90, 45, 0});
    EXPECT_TRUE(renamePlace(imperium, NameKind::Sector, "Upper Reach", {90, 35, 0}));
    EXPECT_EQ(placeName(imperium, NameKind::Sector, {90, 35, 0}), "Upper Reach");
    EXPECT_EQ(placeName(imperium, NameKind::Sector, {90, 45, 0}), below);
}

TEST_F(SectorNamesTest, ANameGivenToASectorWithoutAFileIsKeptInANewFile)
{
    {
        TIMPERIUM imperium;
        const std::string sectorName = placeName(imperium, NameKind::Sector, {5, 5, 0});
        EXPECT_FALSE(sectorName.empty());
        // Giving a place the name it already has counts as success.
        EXPECT_TRUE(renamePlace(imperium, NameKind::Sector, sectorName, {5, 5, 0}));
        EXPECT_EQ(sectorFiles(), 0u);  // the same text writes nothing
        EXPECT_TRUE(renamePlace(imperium, NameKind::Subsector, "Dunmere", {5, 5, 0}));
        EXPECT_EQ(sectorFiles(), 1u);
        const std::string longName(60, 'q');
        EXPECT_TRUE(renamePlace(imperium, NameKind::Sector, longName, {5, 5, 0}));
    }
    // The first universe is gone by now, so these names can only come from the file.
    TIMPERIUM again;
    EXPECT_EQ(placeName(again, NameKind::Subsector, {5, 5, 0}), "Dunmere");
    // Any place in the sector answers with the sector's name, here (0, 0) instead of (5, 5), and
    // the 60 letters were cut to NAME_LENGTH.
    EXPECT_EQ(placeName(again, NameKind::Sector, {0, 0, 0}), std::string(NAME_LENGTH, 'q'));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(SectorNamesTest, ANameThatCannotBeStoredIsReported)
{
    // Without the folder the new file cannot be created, and the failure comes back as the return
    // value.
    fs::remove_all(sectors);
    TIMPERIUM imperium;
    EXPECT_FALSE(renamePlace(imperium, NameKind::Sector, "Nowhere", {5, 5, 0}));
}

}  // namespace
}  // namespace viewer
