/*
 * Builds the blank net and guards changes to single cells. NewMap fills the rows with Open, then
 * cuts the gaps between the triangles out as kOutside. SetTerrain refuses those cells through
 * IsValid, so it never fills a gap, and calls cellsChanged only after a real change.
 */
#include "world_map.h"

namespace worldmap {

WorldMap::WorldMap() : rows_(kRows) { NewMap(); }

void WorldMap::NewMap()
{
    for (Row& r : rows_)
        r.fill(static_cast<std::uint8_t>(kOpen));
    const auto outside = [this](int y, int from, int count) {
        for (int x = from; x < from + count; ++x)
            rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = kOutside;
    };
    // Row r and row 157 - r narrow alike towards the apexes of the five upward
    // and the five downward triangles.
    for (int r = 0; r <= 52; ++r) {
        // In row 0 p is 1 and q is 70, so columns 1 to 69 are outside; in row 52 both are 36 and
        // the gap is gone.
        const int p = (2 * r + 1) / 3 + 1;
        const int q = (1 - 2 * r) / 3 + 70;
        const int w = q - p;
        for (int k = 0; k < 5; ++k)
            outside(r, p + 70 * k, w);
        const int bottom = kRows - 1 - r;
        for (int k = 0; k < 4; ++k)
            outside(bottom, p + 35 + 70 * k, w);
        // At r = 52 the left gap would come out as q - 35 = 1 and cut column 0 from row 105, a
        // full row.
        if (r < 52) {
            outside(bottom, 0, q - 35);
            outside(bottom, p + 315, kColumns - (p + 315));
        }
    }
}

bool WorldMap::IsValid(Point c) const
{
    return c.x >= 0 && c.x < kColumns && c.y >= 0 && c.y < kRows && cell(c.x, c.y) != kOutside;
}

bool WorldMap::SetTerrain(Point c, int code)
{
    if (!IsValid(c))
        return false;
    std::uint8_t& v = rows_[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)];
    if (terrainCode(v) == (code & 0x0F))
        return false;
    // The high four bits survive: 0x25 painted with 7 becomes 0x27.
    v = static_cast<std::uint8_t>((v & 0xF0) | (code & 0x0F));
    cellsChanged();
    return true;
}

}  // namespace worldmap
