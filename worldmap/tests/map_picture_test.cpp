#include "map_bytes.h"
#include "map_picture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using worldmap::Picture;
using worldmap::Point;
using worldmap::Raster;
using worldmap::Rect;
using worldmap::TerrainPictures;
using worldmap::WorldMap;

std::uint32_t colourOf(int code) { return 0x400000u | std::uint32_t(code) << 8 | 0x11u; }

// Every terrain's picture is black but for a 3 x 3 block of its colour at the
// centre of the box that its level fills, or (filled) all of its colour.
TerrainPictures markedCentres(bool filled = false)
{
    TerrainPictures pictures;
    const int sizes[4][2] = {{24, 16}, {12, 8}, {20, 20}, {40, 40}};
    for (const auto& t : worldmap::kTerrains)
        for (int level = 0; level < 4; ++level) {
            Picture& p = pictures.byCode[std::size_t(t.code)][std::size_t(level)];
            p.width = sizes[level][0];
            p.height = sizes[level][1];
            p.pixels.assign(std::size_t(p.width * p.height), filled ? colourOf(t.code) : worldmap::kBlack);
            const int cx = p.width / 2, cy = p.height / 2;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    p.pixels[std::size_t((cy + dy) * p.width + cx + dx)] = colourOf(t.code);
        }
    pictures.addFallbacks();
    return pictures;
}

// What a cell's centre shows: its terrain's mark, grey for codes without pictures.
std::uint32_t shownColour(const WorldMap& map, Point c)
{
    if (!map.IsValid(c))
        return worldmap::kBlack;
    const int code = worldmap::terrainCode(map.cell(c.x, c.y));
    return code == 1 || code >= 14 ? 0x808080u : colourOf(code);
}

std::uint32_t pixelAt(const Raster& r, Point p) { return r.picture().at(p.x - r.area().left, p.y - r.area().top); }

TEST(MapPicture, LinesLeaveOutTheirEndAndPicturesCombineByOr)
{
    Raster r(Rect{10, 10, 20, 16});
    r.line({10, 10}, {16, 12}, 0xFFFFFF);
    r.line({19, 15}, {19, 30}, 0x0000FF);  // clipped at the bottom
    const char* expected[] = {"##........", "..###.....", ".....#....", "..........", "..........", ".........#"};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(pixelAt(r, {10 + x, 10 + y}) != 0, expected[y][x] == '#') << x << "," << y;

    Picture p{3, 2, {0x010000, 0x020000, 0x000000, 0x000100, 0x000200, 0x000003}};
    r.orPicture(p, {9, 10});  // its left column lies outside
    EXPECT_EQ(pixelAt(r, {10, 10}), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(r, {11, 10}), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(r, {10, 11}), 0x000200u);
    EXPECT_EQ(pixelAt(r, {11, 11}), 0x000003u);
    r.orPicture(p, {10, 10});
    EXPECT_EQ(pixelAt(r, {10, 11}), 0x000300u);
    EXPECT_EQ(pixelAt(r, {11, 11}), 0x000203u);
    EXPECT_EQ(pixelAt(r, {12, 11}), 0xFFFFFFu);
}

// At the cell zooms each valid cell shows its own picture (a black big-hex
// edge may cross its centre); cells outside the net stay black.
TEST(MapPicture, CellsShowTheirTerrain)
{
    const TerrainPictures pictures = markedCentres();
    WorldMap map;
    std::mt19937 random(5);
    for (int i = 0; i < 3000; ++i)
        map.SetTerrain({int(random() % 60), int(random() % 40)}, int(random() % 16));
    for (int z : {8, 16}) {
        const Raster r = worldmap::paintScreen(map, pictures, z, {0, 0, 60 * z, 40 * z});
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x < 59; ++x) {
                const Point centre = map.HexToPixel({x, y}, z);
                const std::uint32_t want = shownColour(map, {x, y});
                int own = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const std::uint32_t px = pixelAt(r, {centre.x + dx, centre.y + dy});
                        ASSERT_TRUE(px == want || px == worldmap::kBlack) << z << ": " << x << "," << y;
                        own += px == want;
                    }
                ASSERT_GE(own, 5) << z << ": " << x << "," << y;
            }
    }
}

TEST(MapPicture, BigHexesShowTheirMajority)
{
    const TerrainPictures pictures = markedCentres();
    WorldMap map;
    map.NewMap();
    map.PaintBigHex({20, 45}, 9);
    for (int z : {2, 4}) {
        const Raster r = worldmap::paintScreen(map, pictures, z, {0, 0, 350 * z, 158 * z});
        EXPECT_EQ(pixelAt(r, map.HexToPixel({20, 45}, z)), colourOf(9));
        EXPECT_EQ(pixelAt(r, map.HexToPixel({25, 52}, z)), colourOf(worldmap::kOpen));
        EXPECT_EQ(pixelAt(r, map.HexToPixel({0, 0}, z)), worldmap::kBlack);   // under the frame
        EXPECT_EQ(pixelAt(r, map.HexToPixel({10, 0}, z)), worldmap::kBlack);  // no valid cell
    }
    // From zoom 8 up the big hexes' right and lower edges are drawn.
    const Raster r = worldmap::paintScreen(map, pictures, 8, {0, 0, 2800, 1264});
    const Point c = map.HexToPixel({20, 45}, 8);
    for (int dy = -20; dy < 20; ++dy)
        EXPECT_EQ(pixelAt(r, {c.x + 40, c.y + dy}), worldmap::kBlack);
    EXPECT_EQ(pixelAt(r, {c.x + 20, c.y + 30}), worldmap::kBlack);  // halfway along the lower right edge
}

// Any part of the map painted alone looks as it does in the whole picture.
TEST(MapPicture, PartsMatchTheWhole)
{
    const TerrainPictures pictures = markedCentres(true);
    WorldMap map;
    std::mt19937 random(9);
    for (int i = 0; i < 4000; ++i)
        map.SetTerrain({int(random() % 350), int(random() % 158)}, int(random() % 14));
    for (int z : {2, 4, 8, 16}) {
        const Raster whole = worldmap::paintScreen(map, pictures, z, {0, 0, 120 * z, 60 * z});
        for (int i = 0; i < 20; ++i) {
            const int left = int(random() % unsigned(100 * z)), top = int(random() % unsigned(50 * z));
            const Rect part{left, top, left + 1 + int(random() % unsigned(20 * z)),
                            top + 1 + int(random() % unsigned(10 * z))};
            const Raster r = worldmap::paintScreen(map, pictures, z, part);
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x)
                    ASSERT_EQ(pixelAt(r, {x, y}), pixelAt(whole, {x, y}))
                        << "zoom " << z << " pixel " << x << "," << y << " of part " << part.left << "," << part.top;
        }
    }
    EXPECT_TRUE(worldmap::paintScreen(map, pictures, 8, {5, 5, 5, 9}).picture().empty());
}

}  // namespace
