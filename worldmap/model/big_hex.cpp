// Big hexes: 75 cells around a centre on one of two lattices, painted and
// drawn as one at the two smallest zooms.
#include "world_map.h"

namespace worldmap {

namespace {

struct Span {
    int dy, from, count;
};

// Row by row from the top: the first column relative to the centre and the
// number of cells. Centres on rows = 7 (mod 15) take the second pattern.
constexpr std::array<Span, 10> kPatternA = {{
    {-5, -1, 1},
    {-4, -3, 5},
    {-3, -5, 9},
    {-2, -5, 10},
    {-1, -5, 10},
    {0, -5, 10},
    {1, -5, 10},
    {2, -5, 10},
    {3, -4, 7},
    {4, -2, 3},
}};
constexpr std::array<Span, 10> kPatternB = {{
    {-4, -2, 3},
    {-3, -4, 7},
    {-2, -5, 10},
    {-1, -5, 10},
    {0, -5, 10},
    {1, -5, 10},
    {2, -5, 10},
    {3, -5, 9},
    {4, -3, 5},
    {5, -1, 1},
}};

}  // namespace

int WorldMap::BigHexCells(Point c, BigHexList& list) const
{
    const auto& pattern = c.y % 15 == 7 ? kPatternB : kPatternA;
    int n = 0;
    for (const Span& s : pattern)
        for (int i = 0; i < s.count; ++i)
            list[static_cast<std::size_t>(n++)] = {c.x + s.from + i, c.y + s.dy};
    for (int i = 0; i < n;) {
        if (IsValid(list[static_cast<std::size_t>(i)]))
            ++i;
        else
            list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(--n)];
    }
    return n;
}

int WorldMap::BigHexMajority(Point c, BigHexList* list, int* count) const
{
    BigHexList own;
    BigHexList& cells = list ? *list : own;
    const int n = BigHexCells(c, cells);
    if (count)
        *count = n;
    if (n == 0)
        return -1;
    std::array<int, 16> counts{};
    for (int i = 0; i < n; ++i) {
        const Point p = cells[static_cast<std::size_t>(i)];
        ++counts[static_cast<std::size_t>(terrainCode(cell(p.x, p.y)))];
    }
    int best = 0;
    for (int code = 1; code < 16; ++code)
        if (counts[static_cast<std::size_t>(code)] > counts[static_cast<std::size_t>(best)])
            best = code;
    return best;
}

bool WorldMap::PaintBigHex(Point c, int code)
{
    BigHexList cells;
    int n = 0;
    if (BigHexMajority(c, &cells, &n) == code)
        return false;
    for (int i = 0; i < n; ++i)
        SetTerrain(cells[static_cast<std::size_t>(i)], code);
    return true;
}

Point WorldMap::PixelToBigHex(Point pixel, int z) const
{
    Point c = PixelToHex(pixel, z);
    const int r = c.y % 15;
    if (r <= 3)
        c.y -= r;
    else if (r <= 11)
        c.y += 7 - r;
    else
        c.y += 15 - r;
    if (c.y % 15 == 0)
        c.x = c.x - (c.x + 5) % 10 + 5;
    else
        c.x = c.x - c.x % 10 + 5;
    return c;
}

}  // namespace worldmap
