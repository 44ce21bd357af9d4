/*
 * Checks the geometry that links grid cells, big hexes and map pixels, all through WorldMap's own
 * calls. The first tests pin the cell arithmetic, because later ones rely on HexToPixel to build
 * the outlines and points they expect. Cell lists are compared as sets, so their order does not
 * matter. The last tests move on to terrain codes: they fill a big hex with chosen counts, ask for
 * its majority and repaint it. Maps are built inside each test, so nothing carries over.
 */
#include "map_bytes.h"
#include "world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using worldmap::BigHexList;
using worldmap::Outline;
using worldmap::Point;
using worldmap::Rect;
using worldmap::Size;
using worldmap::WorldMap;

// Only the first n list entries count. A set drops duplicates, so comparing its size with n
// catches a cell listed twice.
std::set<std::pair<int, int>> cellsOf(const WorldMap& map, Point centre)
{
    BigHexList list;
    const int n = map.BigHexCells(centre, list);
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < n; ++i)
        cells.insert({list[std::size_t(i)].x, list[std::size_t(i)].y});
    EXPECT_EQ(cells.size(), std::size_t(n));
    return cells;
}

// Counts the corners of a that b also has, by exact integer match. The seventh point repeats the
// first to close the outline, so only six are used; otherwise a shared first corner would count
// twice. Hexagons that meet on one edge give 2.
int shared(const Outline& a, const Outline& b)
{
    int n = 0;
    for (int i = 0; i < 6; ++i)
        n += std::count(b.points.begin(), b.points.begin() + 6, a.points[std::size_t(i)]) > 0;
    return n;
}

TEST(NetGeometry, CellsAndPixels)
{
    // Columns and rows are zoom pixels apart and odd columns sit half a step lower: cell (3, 2) at
    // zoom 8 has x 3 * 8 = 24 and y 2 * 8 + 4 = 20.
    WorldMap map;
    EXPECT_EQ(map.HexToPixel({3, 2}, 8), (Point{24, 20}));
    EXPECT_EQ(map.PixelToHex({24, 20}, 8), (Point{3, 2}));
    EXPECT_EQ(map.PixelToHex({4, 3}, 8), (Point{1, 0}));
    EXPECT_EQ(map.PixelToHex({4, 12}, 8), (Point{1, 1}));
    EXPECT_EQ(map.MapExtent(2), (Size{700, 316}));
    map.setOrigin({24, 24});
    EXPECT_EQ(map.MapExtent(2), (Size{748, 364}));
    EXPECT_EQ(map.HexToPixel({3, 2}, 8), (Point{48, 44}));
}

// Every pixel less than half a step from a cell's centre finds that cell.
TEST(NetGeometry, PointLookupAtEachZoom)
{
    for (const Point origin : {Point{0, 0}, Point{24, 24}}) {
        WorldMap map;
        map.setOrigin(origin);
        for (int z : {2, 4, 8, 16}) {
            // Offsets run from -h to h - 1, as a pixel h to the right or below already belongs to
            // the next cell. With origin (0, 0), column 0 is also probed at negative pixels.
            const int h = z / 2;
            for (int x : {0, 1, 2, 3, 174, 175, 348, 349})
                for (int y : {0, 1, 77, 156, 157}) {
                    const Point centre = map.HexToPixel({x, y}, z);
                    for (int dx = -h; dx < h; ++dx)
                        for (int dy = -h; dy < h; ++dy)
                            ASSERT_EQ(map.PixelToHex({centre.x + dx, centre.y + dy}, z), (Point{x, y}))
                                << "zoom " << z << " cell " << x << "," << y << " offset " << dx << "," << dy;
                }
        }
    }
}

TEST(NetGeometry, CellHexagonsTileTheMap)
{
    WorldMap map;
    const Outline a = map.HexOutline({2, 2}, 16);
    EXPECT_EQ(a.bounds, (Rect{20, 24, 44, 40}));
    EXPECT_EQ(a.points, (std::array<Point, 7>{{{36, 24}, {44, 32}, {36, 40}, {28, 40}, {20, 32}, {28, 24}, {36, 24}}}));
    const Rect box8 = map.HexOutline({5, 7}, 8).bounds;
    EXPECT_EQ(box8.width(), 12);
    EXPECT_EQ(box8.height(), 8);
    for (int z : {8, 16}) {
        SCOPED_TRACE(z);
        // Column 2 is even, so row 2 of column 3 lies half a step lower and row 1 half a step
        // higher. Seen from an odd column, the two would be rows y + 1 and y.
        const Outline even = map.HexOutline({2, 2}, z);
        EXPECT_EQ(shared(even, map.HexOutline({3, 2}, z)), 2);  // lower right
        EXPECT_EQ(shared(even, map.HexOutline({3, 1}, z)), 2);  // upper right
        EXPECT_EQ(shared(even, map.HexOutline({2, 3}, z)), 2);  // below
        EXPECT_EQ(shared(even, map.HexOutline({4, 2}, z)), 0);
    }
}

TEST(NetGeometry, BigHexOutlines)
{
    WorldMap map;
    const Point c = map.HexToPixel({10, 15}, 4);
    const Outline even = map.BigHexOutline({10, 15}, 4);
    EXPECT_EQ(even.points, (std::array<Point, 7>{{{c.x + 20, c.y - 10},
                                                  {c.x + 20, c.y + 10},
                                                  {c.x, c.y + 20},
                                                  {c.x - 20, c.y + 10},
                                                  {c.x - 20, c.y - 10},
                                                  {c.x, c.y - 20},
                                                  {c.x + 20, c.y - 10}}}));
    EXPECT_EQ(even.bounds, (Rect{c.x - 20, c.y - 20, c.x + 20, c.y + 20}));
    const Point o = map.HexToPixel({5, 7}, 2);
    EXPECT_EQ(map.BigHexOutline({5, 7}, 2).bounds, (Rect{o.x - 10, o.y - 10, o.x + 10, o.y + 10}));
    // The lattices share edges: each big hex meets its neighbours on one edge each.
    for (int z : {2, 4}) {
        const Outline a = map.BigHexOutline({20, 15}, z);
        for (Point n : {Point{15, 7}, Point{25, 7}, Point{30, 15}, Point{25, 22}, Point{15, 22}, Point{10, 15}})
            EXPECT_EQ(shared(a, map.BigHexOutline(n, z)), 2) << n.x << "," << n.y;
    }
}

// A big hex takes 10 columns by 7.5 rows, which makes 75 cells. As 7.5 is not whole, lattice B
// rounds its centre row down, 52.5 to 52, and its pattern is lattice A's turned upside down.
TEST(BigHex, PatternsTileTheGrid)
{
    const WorldMap full = worldmap_test::fullMap(5);
    // Lattice A at (100, 45): rows y-5 to y+4; lattice B at (105, 52): rows y-4 to y+5.
    const struct {
        Point centre;
        std::vector<std::array<int, 3>> rows;  // dy, first dx, last dx
    } patterns[] = {
        {{100, 45},
         {{-5, -1, -1},
          {-4, -3, 1},
          {-3, -5, 3},
          {-2, -5, 4},
          {-1, -5, 4},
          {0, -5, 4},
          {1, -5, 4},
          {2, -5, 4},
          {3, -4, 2},
          {4, -2, 0}}},
        {{105, 52},
         {{-4, -2, 0},
          {-3, -4, 2},
          {-2, -5, 4},
          {-1, -5, 4},
          {0, -5, 4},
          {1, -5, 4},
          {2, -5, 4},
          {3, -5, 3},
          {4, -3, 1},
          {5, -1, -1}}},
    };
    for (const auto& p : patterns) {
        std::set<std::pair<int, int>> expected;
        for (const auto& [dy, from, to] : p.rows)
            for (int dx = from; dx <= to; ++dx)
                expected.insert({p.centre.x + dx, p.centre.y + dy});
        EXPECT_EQ(expected.size(), 75u);
        EXPECT_EQ(cellsOf(full, p.centre), expected);
    }

    // Centres just off the grid, such as (350, 0), still own cells at its border, so the walk
    // covers the whole lattice. An owner count of 0 would be a gap, and 2 an overlap.
    std::vector<int> owners(worldmap::kRows * worldmap::kColumns);
    for (int k = 0; k < worldmap::kLatticeRows; ++k)
        for (int i = 0; i < worldmap::kLatticeColumns; ++i)
            for (const auto& [x, y] : cellsOf(full, worldmap::latticeCentre(k, i)))
                ++owners[std::size_t(y * worldmap::kColumns + x)];
    EXPECT_EQ(std::count(owners.begin(), owners.end(), 1), long(owners.size()));
    EXPECT_EQ(worldmap::latticeCentre(21, 35), (Point{355, 157}));
    EXPECT_EQ(worldmap::latticeCentre(4, 0), (Point{0, 30}));
}

TEST(BigHex, ValidCellsOnANewMap)
{
    WorldMap map;
    map.NewMap();
    EXPECT_EQ(cellsOf(map, {0, 0}),
              (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 4}}));
    EXPECT_EQ(cellsOf(map, {350, 0}), (std::set<std::pair<int, int>>{{349, 2}, {349, 3}, {348, 4}, {349, 4}}));
    EXPECT_TRUE(cellsOf(map, {355, 7}).empty());
    int count = 99;
    EXPECT_EQ(map.BigHexMajority({355, 7}, nullptr, &count), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(map.BigHexMajority({0, 0}, nullptr, &count), worldmap::kOpen);
    EXPECT_EQ(count, 9);
}

// The pixel lookup has borders of its own, which are not those of the cell lists. Cell (0, 4) is
// in the list of big hex (0, 0), yet its pixels lead to (5, 7). Likewise (14, 12) leads to (10,
// 15), though that pattern's row -3 ends at column offset 3.
TEST(BigHex, PixelsFindTheirCentre)
{
    WorldMap map;
    for (int z : {2, 4, 8, 16}) {
        const Point c = map.HexToPixel({0, 4}, z);
        for (int d = -z / 2; d < z / 2; ++d)
            EXPECT_EQ(map.PixelToBigHex({c.x + d, c.y - d - 1}, z), (Point{5, 7})) << z;
    }
    const struct {
        Point cell, centre;
    } cases[] = {
        {{0, 3}, {0, 0}},  {{4, 0}, {0, 0}}, {{5, 0}, {10, 0}},  {{14, 12}, {10, 15}},     {{15, 18}, {20, 15}},
        {{0, 11}, {5, 7}}, {{9, 4}, {5, 7}}, {{10, 5}, {15, 7}}, {{349, 157}, {345, 157}}, {{348, 150}, {350, 150}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.PixelToBigHex(map.HexToPixel(c.cell, 4), 4), c.centre) << c.cell.x << "," << c.cell.y;
}

// Fills the big hex centred `centre` with codes in the given numbers, in list order.
WorldMap mixed(Point centre, std::vector<std::pair<int, int>> counts)
{
    WorldMap map = worldmap_test::fullMap(0);
    BigHexList list;
    EXPECT_EQ(map.BigHexCells(centre, list), 75);
    // The index runs on across the codes: {0, 40}, {5, 35} puts 0 in entries 0 to 39 and 5 in
    // entries 40 to 74. The counts must not add up to more than 75, or the loop reads past the
    // filled entries.
    std::size_t i = 0;
    for (const auto& [code, n] : counts)
        for (int k = 0; k < n; ++k)
            map.SetTerrain(list[i++], code);
    return map;
}

// The majority is the largest count, even below half: 25 cells each of 12, 3 and 8 give 3. In the
// ties the lowest code is not the first one written, so taking the first code met would fail.
TEST(BigHex, MajorityTakesTheLowestCodeOnATie)
{
    const Point c{50, 30};
    const struct {
        std::vector<std::pair<int, int>> counts;
        int majority;
    } cases[] = {
        {{{0, 40}, {5, 35}}, 0},   {{{5, 40}, {0, 35}}, 5},           {{{7, 37}, {0, 37}, {5, 1}}, 0},
        {{{13, 38}, {9, 37}}, 13}, {{{12, 25}, {3, 25}, {8, 25}}, 3},
    };
    for (const auto& k : cases)
        EXPECT_EQ(mixed(c, k.counts).BigHexMajority(c), k.majority);
}

TEST(BigHex, PaintingAWholeBigHex)
{
    const Point c{55, 37};
    WorldMap map = mixed(c, {{0, 40}, {5, 35}});
    const auto before = map.rows();
    EXPECT_FALSE(map.PaintBigHex(c, 0));
    EXPECT_EQ(map.rows(), before);  // the Open minority stays

    EXPECT_TRUE(map.PaintBigHex(c, 7));
    BigHexList list;
    // The loop condition fills the list before the body reads it.
    for (int i = 0; i < map.BigHexCells(c, list); ++i)
        EXPECT_EQ(map.cell(list[std::size_t(i)].x, list[std::size_t(i)].y), 7);
    int changed = 0;
    for (int y = 0; y < worldmap::kRows; ++y)
        for (int x = 0; x < worldmap::kColumns; ++x)
            changed += map.cell(x, y) != before[std::size_t(y)][std::size_t(x)];
    EXPECT_EQ(changed, 75);

    WorldMap blank;
    const auto blankRows = blank.rows();
    // The result tells whether the majority differed from the code, not whether a cell changed.
    // With no valid cell the majority is -1, so painting 3 returns true.
    EXPECT_TRUE(blank.PaintBigHex({355, 7}, 3));  // no valid cell: nothing to change
    EXPECT_EQ(blank.rows(), blankRows);
    EXPECT_TRUE(blank.PaintBigHex({0, 0}, 3));
    EXPECT_EQ(blank.BigHexMajority({0, 0}), 3);
    EXPECT_EQ(blank.cell(1, 0), worldmap::kOutside);
}

}  // namespace
