/*
 * Maps a pixel to the cell or big hex under it, through the pointedAt lookup that painting and
 * readout share, and picks the print zoom.
 */
#include "view_rules.h"

namespace worldmap {

Point pointedAt(const WorldMap& map, Point pixel, int z)
{
    return bigHexZoom(z) ? map.PixelToBigHex(pixel, z) : map.PixelToHex(pixel, z);
}

std::optional<Rect> paintAt(WorldMap& map, Point pixel, int z, int terrain)
{
    // SetTerrain keeps only the low four bits, which would turn -1 into code 15.
    if (terrain < 0)
        return std::nullopt;
    const Point p = pointedAt(map, pixel, z);
    if (bigHexZoom(z)) {
        if (map.PaintBigHex(p, terrain))
            return map.BigHexOutline(p, z).bounds;
    } else if (map.SetTerrain(p, terrain)) {
        return map.HexOutline(p, z).bounds;
    }
    return std::nullopt;
}

std::string readout(const WorldMap& map, Point pixel, int z)
{
    const Point p = pointedAt(map, pixel, z);
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

int printZoom(const WorldMap& map, Size page)
{
    int z = 4;
    for (;;) {
        // A page of 3000 by 2000 with origin (24,24) gets 8: zoom 8 needs 2848 by 1312, zoom 12 is
        // 4248 wide.
        const Size next = map.MapExtent(z + 4);
        if (next.cx >= page.cx || next.cy >= page.cy)
            return z;
        z += 4;
    }
}

}  // namespace worldmap
