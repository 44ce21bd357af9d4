/*
 * Checks which grid cells of a blank map carry terrain and how SetTerrain changes them. The net is
 * pinned by exact columns in the outer rows, by row counts that mirror from top to bottom, and by
 * the total. SetTerrain must refuse cells off the net and leave the rows alone when nothing
 * changes.
 */
#include "map_bytes.h"
#include "world_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using worldmap::kOutside;
using worldmap::Point;
using worldmap::WorldMap;

std::vector<int> terrainColumns(const WorldMap& map, int y)
{
    std::vector<int> xs;
    for (int x = 0; x < worldmap::kColumns; ++x)
        if (map.IsValid({x, y}))
            xs.push_back(x);
    return xs;
}

TEST(BlankMap, LiesOnTheNetOfTwentyTriangles)
{
    WorldMap map;
    map.NewMap();
    EXPECT_EQ(terrainColumns(map, 0), (std::vector<int>{0, 70, 140, 210, 280}));
    EXPECT_EQ(terrainColumns(map, 157), (std::vector<int>{35, 105, 175, 245, 315}));
    EXPECT_EQ(terrainColumns(map, 1), (std::vector<int>{0, 1, 70, 71, 140, 141, 210, 211, 280, 281}));
    // The triangle with its tip at column 0 wraps round the edge: its three cells in row 2 are
    // 349, 0 and 1.
    EXPECT_EQ(terrainColumns(map, 2).back(), 349);
    EXPECT_EQ(terrainColumns(map, 2).front(), 0);
    EXPECT_EQ(terrainColumns(map, 156).front(), 35);
    EXPECT_EQ(terrainColumns(map, 156)[1], 36);

    const int expectedTop[] = {5, 10, 15, 20, 30, 35, 40, 50};
    int total = 0;
    for (int y = 0; y < worldmap::kRows; ++y) {
        const auto n = static_cast<int>(terrainColumns(map, y).size());
        total += n;
        SCOPED_TRACE(y);
        EXPECT_EQ(n, static_cast<int>(terrainColumns(map, 157 - y).size()));
        if (y < 8) {
            EXPECT_EQ(n, expectedTop[y]);
        }
        if (y >= 52 && y <= 105) {
            EXPECT_EQ(n, 350);
        }
        for (int x : terrainColumns(map, y))
            EXPECT_EQ(map.cell(x, y), worldmap::kOpen);
    }
    EXPECT_EQ(terrainColumns(map, 51).size(), 340u);
    EXPECT_EQ(total, 36760);
}

// Counts the calls of the change hook, so the test can tell one notification per real change from
// one per call.
class CountingMap : public WorldMap {
public:
    int changes = 0;

protected:
    void cellsChanged() override { ++changes; }
};

TEST(SetTerrain, ChangesOnlyTerrainCellsOfAnotherCode)
{
    CountingMap map;
    // The cases share one map and their order matters: the second 13 on (10, 60) is refused only
    // because the first one took.
    const struct {
        Point cell;
        int code;
        bool changed;
    } cases[] = {
        {{1, 0}, 7, false},    // outside the net
        {{-1, 60}, 7, false},  // outside the grid on each side
        {{350, 60}, 7, false}, {{10, -1}, 7, false},  {{10, 158}, 7, false},  {{10, 60}, 5, false},  // already Open
        {{10, 60}, 13, true},  {{10, 60}, 13, false}, {{349, 157}, 0, false}, {{315, 157}, 0, true},
    };
    int changes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y << " to " << c.code);
        const auto before = map.rows();
        EXPECT_EQ(map.SetTerrain(c.cell, c.code), c.changed);
        changes += c.changed;
        EXPECT_EQ(map.changes, changes);
        if (!c.changed) {
            EXPECT_EQ(map.rows(), before);
        }
    }
    EXPECT_EQ(map.cell(10, 60), 13);
    EXPECT_EQ(map.cell(315, 157), 0);
    EXPECT_EQ(map.cell(1, 0), kOutside);
}

TEST(SetTerrain, KeepsTheHighFourBits)
{
    WorldMap map = worldmap_test::fullMap(0x35);
    // 0x35 already has 5 in its low four bits, so setting 5 changes nothing. Setting 7 replaces
    // those bits and keeps the 0x30, which gives 0x37.
    EXPECT_FALSE(map.SetTerrain({4, 4}, 5));  // the terrain code is the low four bits
    EXPECT_TRUE(map.SetTerrain({4, 4}, 7));
    EXPECT_EQ(map.cell(4, 4), 0x37);
}

}  // namespace
