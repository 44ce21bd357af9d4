/*
 * Pins down the pixel layout of the map by building a MapGeometry from radii, flags and sometimes
 * a centre column, then comparing its numbers with worked values. The same layout is read in three
 * directions: total size, cell to rectangle, and point back to cell or hit code. A change to a
 * cell size or strip width therefore breaks several tests together.
 */
#include "map_flags.h"
#include "map_geometry.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

struct ExtentCase {
    int rx, ry;
    uint8_t flags;
    int width, height;
};

TEST(MapGeometry, FullExtentOfEveryZoomGridAndMargin)
{
    // The grid has 2rx + 1 by 2ry + 1 cells, 12 x 12 zoomed out and 120 x 64 for squares; each
    // strip adds 30 pixels left and right and 16 above and below. Zoomed-in hex columns are 90
    // apart but 120 wide, so five take 4 * 90 + 120 + 1 = 481, and the half-row shift makes the
    // height 5 * 64 + 32 + 1 = 353.
    const ExtentCase cases[] = {
        {2, 2, MAP_ZOOMED_OUT, 60, 60},
        {2, 2, MAP_ZOOMED_OUT | MAP_HEX, 60, 66},
        {0, 0, MAP_ZOOMED_OUT | MAP_HEX | MAP_SECTOR_NAMES, 72, 50},
        {2, 2, MAP_HEX, 481, 353},
        {0, 0, 0, 120, 64},
        {1, 1, MAP_RULERS | MAP_SUBSECTOR_NAMES | MAP_SECTOR_NAMES, 180 + 360, 96 + 192},
    };
    for (const auto& c : cases) {
        Extent e = MapGeometry(c.rx, c.ry, c.flags).fullExtent();
        // The cast prints the flags as a number; a uint8_t would reach the stream as a character.
        EXPECT_EQ(e.width, c.width) << int(c.flags);
        EXPECT_EQ(e.height, c.height) << int(c.flags);
    }
}

TEST(MapGeometry, HexColumnsShiftWithTheUniverseNotTheWindow)
{
    const uint8_t flags = MAP_ZOOMED_OUT | MAP_HEX;
    MapGeometry atZero(2, 2, flags, 0);
    EXPECT_EQ(atZero.cellRect(0, 0).top, 24);
    EXPECT_EQ(atZero.cellRect(1, 0).top, 30);  // universe column 1
    EXPECT_EQ(atZero.cellRect(2, 0).top, 24);
    MapGeometry atOne(2, 2, flags, 1);
    EXPECT_EQ(atOne.cellRect(0, 0).top, 30);
    EXPECT_EQ(atOne.cellRect(-1, 0).top, 24);
    // Column -3 is odd and must shift too, although -3 % 2 is -1 in C++, not 1.
    MapGeometry negative(2, 2, flags, -3);
    EXPECT_EQ(negative.cellRect(0, 0).top, 30);
    // Left is one column of 90; top is one row of 64 plus the 32 of an odd column.
    EXPECT_EQ(MapGeometry(1, 1, MAP_HEX, 7).cellRect(0, 0), (Rect{90, 96, 180, 160}));
}

TEST(MapGeometry, SquareCellsOutsideTheGridAreTheRulerBoxes)
{
    MapGeometry g(1, 1, MAP_RULERS);
    EXPECT_EQ(g.cellRect(-2, 0), (Rect{0, 80, 30, 144}));
    EXPECT_EQ(g.cellRect(2, 0), (Rect{390, 80, 420, 144}));
    EXPECT_EQ(g.cellRect(0, -2), (Rect{150, 0, 270, 16}));
    EXPECT_EQ(g.cellRect(0, 2), (Rect{150, 208, 270, 224}));
}

TEST(MapGeometry, PointToCellInvertsCellRectInEveryMode)
{
    const uint8_t modes[] = {MAP_ZOOMED_OUT,
                             MAP_ZOOMED_OUT | MAP_HEX,
                             MAP_HEX,
                             0,
                             MAP_HEX | MAP_SECTOR_NAMES | MAP_SUBSECTOR_NAMES,
                             MAP_RULERS | MAP_ZOOMED_OUT};
    for (uint8_t flags : modes) {
        for (int64_t centre : {int64_t{0}, int64_t{1}, int64_t{-7}}) {
            MapGeometry g(3, 2, flags, centre);
            for (int i = -3; i <= 3; ++i) {
                for (int j = -2; j <= 2; ++j) {
                    Rect r = g.cellRect(i, j);
                    // Right and bottom are exclusive, so the last pixel inside is one less.
                    for (auto [px, py] : {std::pair{r.left, r.top}, std::pair{r.right - 1, r.bottom - 1}}) {
                        CellOffset c = g.pointToCell(px, py);
                        EXPECT_EQ(c.i, i) << int(flags) << " centre " << centre;
                        EXPECT_EQ(c.j, j) << int(flags) << " centre " << centre;
                    }
                }
            }
        }
    }
}

TEST(MapGeometry, PointsLeftOfAndAboveTheGridRoundDown)
{
    MapGeometry g(2, 2, MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    // The margin is 30 x 16, so this point lies at (-1, -1) from the grid. Floored by 12 that is
    // -1, less the radius 2 gives -3; truncation would give -2.
    CellOffset c = g.pointToCell(29, 15);
    EXPECT_EQ(c.i, -3);
    EXPECT_EQ(c.j, -3);
}

struct HitCase {
    uint8_t flags;
    int x, y;
    int code;
};

TEST(MapGeometry, HitTestCodes)
{
    // Zoomed out, rx = ry = 2: grid 60 x 60 inside the margins.
    const uint8_t all = MAP_ZOOMED_OUT | MAP_RULERS | MAP_SUBSECTOR_NAMES | MAP_SECTOR_NAMES;
    const uint8_t names = MAP_ZOOMED_OUT | MAP_SUBSECTOR_NAMES | MAP_SECTOR_NAMES;
    const uint8_t sectors = MAP_ZOOMED_OUT | MAP_SECTOR_NAMES;
    // With all three strips the margins are 90 x 48, so x = 215 lies 65 past the grid's right edge
    // at 150, in the third strip.
    const HitCase cases[] = {
        {all, 90, 48, HIT_GRID},
        {all, 100, 40, HIT_INNER_STRIP + SIDE_TOP},
        {all, 100, 24, HIT_SUBSECTOR_STRIP + SIDE_TOP},
        {all, 100, 8, HIT_SECTOR_STRIP + SIDE_TOP},
        {all, 100, 108, HIT_INNER_STRIP + SIDE_BOTTOM},
        {all, 100, 140, HIT_SECTOR_STRIP + SIDE_BOTTOM},
        {all, 60, 60, HIT_INNER_STRIP + SIDE_LEFT},
        {all, 35, 60, HIT_SUBSECTOR_STRIP + SIDE_LEFT},
        {all, 5, 60, HIT_SECTOR_STRIP + SIDE_LEFT},
        {all, 215, 60, HIT_SECTOR_STRIP + SIDE_RIGHT},
        {all, 10, 10, HIT_TOP_LEFT},
        {all, 160, 10, HIT_TOP_RIGHT},
        {all, 10, 140, HIT_BOTTOM_LEFT},
        {all, 160, 140, HIT_BOTTOM_RIGHT},
        // Without rulers the innermost strip answers for the first name strip.
        {names, 100, 24, HIT_INNER_STRIP + SIDE_TOP},
        {names, 100, 8, HIT_SECTOR_STRIP + SIDE_TOP},
        {sectors, 50, 8, HIT_INNER_STRIP + SIDE_TOP},
        {sectors, 5, 8, HIT_TOP_LEFT},
        {sectors, 95, 8, HIT_TOP_RIGHT},
    };
    for (const auto& c : cases) {
        MapGeometry g(2, 2, c.flags);
        EXPECT_EQ(g.hitTest(c.x, c.y), c.code) << int(c.flags) << " at " << c.x << "," << c.y;
    }
}

TEST(MapGeometry, FloorDivision)
{
    EXPECT_EQ(floorDiv(-1, 12), -1);
    EXPECT_EQ(floorDiv(-12, 12), -1);
    // Plain C++ division truncates and would give -1 here.
    EXPECT_EQ(floorDiv(-13, 12), -2);
    EXPECT_EQ(floorDiv(11, 12), 0);
}

}  // namespace
}  // namespace viewer
