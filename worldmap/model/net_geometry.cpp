// Cell positions, hit testing and outlines at a zoom; divisions truncate
// toward zero, as the pixel arithmetic of the map always has.
#include "world_map.h"

namespace worldmap {

namespace {

bool odd(int x) { return x % 2 != 0; }

Outline closed(const std::array<Point, 6>& corners, Rect bounds)
{
    Outline o{bounds, {}};
    for (std::size_t i = 0; i < 6; ++i)
        o.points[i] = corners[i];
    o.points[6] = corners[0];
    return o;
}

}  // namespace

Point WorldMap::HexToPixel(Point c, int z) const
{
    return {z * c.x + origin_.x, z * c.y + origin_.y + (odd(c.x) ? z / 2 : 0)};
}

Point WorldMap::PixelToHex(Point p, int z) const
{
    const int h = z / 2;
    // The column comes first because its parity decides the half step taken off the row. At zoom
    // 16 with origin 0, pixel (48,40) gives column (48 + 8) / 16 = 3 and, 3 being odd, row (40 + 8
    // - 8) / 16 = 2.
    const int x = (p.x - origin_.x + h) / z;
    const int y = (p.y - origin_.y + h - (odd(x) ? h : 0)) / z;
    return {x, y};
}

Size WorldMap::MapExtent(int z) const
{
    const Point corner = HexToPixel({kColumns, kRows}, z);
    // HexToPixel has added the origin once as the near margin; adding it again makes the far one.
    return {corner.x + origin_.x, corner.y + origin_.y};
}

Outline WorldMap::HexOutline(Point c, int z) const
{
    const Point m = HexToPixel(c, z);
    const int q = z / 4, h = z / 2;
    return closed({{{m.x + q, m.y - h},
                    {m.x + q + h, m.y},
                    {m.x + q, m.y + h},
                    {m.x - q, m.y + h},
                    {m.x - h - q, m.y},
                    {m.x - q, m.y - h}}},
                  {m.x - h - q, m.y - h, m.x + h + q, m.y + h});
}

Outline WorldMap::BigHexOutline(Point c, int z) const
{
    // Columns c.x + 5 and c.x - 5 have the other parity from c.x, so e moves their corners down a
    // row when the centre's column is odd. That keeps them 2.5 steps above and below the centre's
    // pixel, 20 pixels at zoom 8.
    const int e = c.x % 2;
    const std::array<Point, 6> corners = {{HexToPixel({c.x + 5, c.y + e - 3}, z), HexToPixel({c.x + 5, c.y + e + 2}, z),
                                           HexToPixel({c.x, c.y + 5}, z), HexToPixel({c.x - 5, c.y + e + 2}, z),
                                           HexToPixel({c.x - 5, c.y + e - 3}, z), HexToPixel({c.x, c.y - 5}, z)}};
    return closed(corners, {corners[3].x, corners[5].y, corners[1].x, corners[2].y});
}

}  // namespace worldmap
