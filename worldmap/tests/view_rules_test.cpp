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
    EXPECT_EQ(worldmap::pictureLevel(12), 0);
}

TEST(ViewRules, ReadoutShowsTheCellOrTheBigHex)
{
    WorldMap map;
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({0, 4}, 2), 2), "5,7");
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({0, 4}, 4), 4), "5,7");
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({0, 4}, 8), 8), "0,4");
    EXPECT_EQ(worldmap::readout(map, map.HexToPixel({3, 2}, 16), 16), "3,2");
    EXPECT_EQ(worldmap::readout(map, {16 * 400, 16 * 170}, 16), "400,170");
}

TEST(ViewRules, PrintZoomFitsThePage)
{
    WorldMap map;
    map.setOrigin(worldmap::kPrintOrigin);
    EXPECT_EQ(worldmap::printZoom(map, {2400, 3150}), 4);  // at 8 the map is 2,848 wide
    EXPECT_EQ(worldmap::printZoom(map, {3150, 2400}), 8);
    EXPECT_EQ(worldmap::printZoom(map, {2848, 3150}), 4);  // a map exactly as wide does not fit
    EXPECT_EQ(worldmap::printZoom(map, {2849, 1313}), 8);
    EXPECT_EQ(worldmap::printZoom(map, {2849, 1312}), 4);
    EXPECT_EQ(worldmap::printZoom(map, {300, 200}), 4);
    EXPECT_EQ(worldmap::printZoom(map, {10000, 10000}), 28);
}

}  // namespace
