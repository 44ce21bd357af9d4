#pragma once

#include "world_map.h"

#include <array>
#include <cstdint>
#include <vector>

namespace worldmap {

// Pixels as 0x00RRGGBB, rows top to bottom.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The terrain pictures by code and level (0 and 1 cell hexagons at zoom 16
// and 8, 2 and 3 big hexes at zoom 2 and 4), each on a black ground.
struct TerrainPictures {
    std::array<std::array<Picture, 4>, 16> byCode;

    // Gives every code without pictures a plain grey one in the shape of Open's.
    void addFallbacks();
    const Picture& of(int code, int level) const { return byCode[std::size_t(code & 0x0F)][std::size_t(level)]; }
};

inline constexpr std::uint32_t kBlack = 0x000000;

// A picture being drawn: the area `area` of the map's pixel plane.
class Raster {
public:
    explicit Raster(Rect area);

    const Rect& area() const { return area_; }
    const Picture& picture() const { return picture_; }
    Picture& picture() { return picture_; }

    // Combines `p` with what lies under it by OR, its top left corner at map pixel `at`.
    void orPicture(const Picture& p, Point at);
    // A one-pixel line from `a` up to, not including, `b`.
    void line(Point a, Point b, std::uint32_t colour);

private:
    void plot(int x, int y, std::uint32_t colour);

    Rect area_;
    Picture picture_;
};

// The screen picture of the area `clip` of the map at zoom z, on black: the
// cells' pictures from zoom 8 up, the big hexes' majority pictures below it or
// their edges from 8 up, and the map's frame.
Raster paintScreen(const WorldMap& map, const TerrainPictures& pictures, int z, Rect clip);

// The big-hex centres of the view's lattice whose outlines meet `clip`.
std::vector<Point> bigHexesIn(const WorldMap& map, int z, Rect clip);
// The cells that may show in `clip` (valid or not), row by row.
std::vector<Point> cellsIn(const WorldMap& map, int z, Rect clip);

}  // namespace worldmap
