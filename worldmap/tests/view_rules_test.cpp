/*
 * Checks the rules that turn a zoom, a pointer position or a page size into what the view shows or
 * paints. Zooms 2 and 4 work on big hexes, 8 and 16 on single cells, and both the readout and
 * painting follow that split. A successful paint returns the box to redraw, and an empty result
 * means the map is unchanged.
 */
#include "view_rules.h"

#include <gtest/gtest.h>

namespace {

using worldmap::Point;
using worldmap::Size;
using worldmap::WorldMap;

TEST(ViewRules, Zooms)
{
    const struct {
        int zoom, in, out, level;
        bool bigHexes;
    } cases[] = {
        {2, 4, 2, 2, true},
        {4, 8, 2, 3, true},
        {8, 16, 4, 1, false},
        {16, 16, 8, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(worldmap::zoomedIn(c.zoom), c.in);
        EXPECT_EQ(worldmap::zoomedOut(c.zoom), c.out);
        EXPECT_EQ(worldmap::pictureLevel(c.zoom), c.level);
        EXPECT_EQ(worldmap::bigHexZoom(c.zoom), c.bigHexes);
    }
    // A zoom outside the four steps gets the same level as 16.
    EXPECT_EQ(worldmap::pictureLevel(12), 0);
}

TEST(ViewRules, ReadoutShowsTheCellOrTheBigHex)
{
    WorldMap map;
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({0, 4}, 2), 2), "5,7");
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({0, 4}, 4), 4), "5,7");
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({0, 4}, 8), 8), "0,4");
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({3, 2}, 16), 16), "3,2");
    // The position is beyond the 350 by 158 grid, and the readout still gives its numbers.
    EXPECT_EQ(worldmap::readout(map, {16 * 400, 16 * 170}, 16), "400,170");
}

TEST(ViewRules, PaintingUnderThePointer)
{
    using worldmap::Rect;
    // The paints below build on each other on this one map. Pixel (801, 483) is near the centre
    // (800, 480) of cell (100, 60), whose box reaches 6 pixels sideways and 4 up and down.
    WorldMap map;
    const auto before = map.rows();
    EXPECT_FALSE(worldmap::paintAt(map, map.HexToPixel({100, 60}, 8), 8, -1));  // None paints nothing
    EXPECT_FALSE(worldmap::paintAt(map, map.HexToPixel({100, 60}, 2), 2, -1));
    EXPECT_FALSE(worldmap::paintAt(map, map.HexToPixel({100, 60}, 8), 8, worldmap::kOpen));  // already Open
    EXPECT_FALSE(worldmap::paintAt(map, map.HexToPixel({1, 0}, 16), 16, 7));                 // outside the net
    EXPECT_EQ(map.rows(), before);

    // One cell at the cell zooms, its hexagon's box to repaint.
    EXPECT_EQ(worldmap::paintAt(map, {801, 483}, 8, 7), (Rect{794, 476, 806, 484}));
    EXPECT_EQ(map.cell(100, 60), 7);
    EXPECT_EQ(map.cell(101, 60), worldmap::kOpen);

    // A whole big hex below: cell (100, 60) lies in the big hex centred (100, 60).
    const auto box = worldmap::paintAt(map, map.HexToPixel({103, 58}, 2), 2, 9);
    EXPECT_EQ(box, (Rect{190, 110, 210, 130}));
    worldmap::BigHexList cells;
    const int n = map.BigHexCells({100, 60}, cells);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(map.cell(cells[std::size_t(i)].x, cells[std::size_t(i)].y), 9);
    EXPECT_FALSE(worldmap::paintAt(map, map.HexToPixel({100, 60}, 4), 4, 9));  // its majority already
}

TEST(ViewRules, PrintZoomFitsThePage)
{
    WorldMap map;
    map.setOrigin(worldmap::kPrintOrigin);
    // The size at zoom z is 350 * z + 48 by 158 * z + 48, so zoom 8 needs more than 2848 by 1312.
    // Zoom 4 is the floor even on a page too small for it.
    EXPECT_EQ(worldmap::printZoom(map, {2400, 3150}), 4);  // at 8 the map is 2,848 wide
    EXPECT_EQ(worldmap::printZoom(map, {3150, 2400}), 8);
    EXPECT_EQ(worldmap::printZoom(map, {2848, 3150}), 4);  // a map exactly as wide does not fit
    EXPECT_EQ(worldmap::printZoom(map, {2849, 1313}), 8);
    EXPECT_EQ(worldmap::printZoom(map, {2849, 1312}), 4);
    EXPECT_EQ(worldmap::printZoom(map, {300, 200}), 4);
    EXPECT_EQ(worldmap::printZoom(map, {10000, 10000}), 28);
}

}  // namespace
