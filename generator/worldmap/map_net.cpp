/*
 * Maps the cells of a twenty-face net to points of a closed surface, finds their neighbours and
 * grows regions over them. codeOf gives cells that are one point an equal code, which is tabulated
 * once and read through TYPE; equality and IDENTS rest on it. NEXTTO passes from any twin to one
 * chosen cell, so it answers alike for all of them. FINDMORE spreads through NEXTTO and rejects
 * points already listed, FINDCONTIG tries starting cells with it, and TSURFACE paints the results
 * in sequence.
 */
#include "worldmap/map_net.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int16_t tri(int n) { return static_cast<int16_t>(n * (n + 1) / 2); }

// Finds the last row whose first index is not above `index`: 12 lies in row 4, as tri(4) = 10 and
// tri(5) = 15.
int16_t rowOf(int index)
{
    int r = 0;
    while (tri(r + 1) <= index)
        ++r;
    return static_cast<int16_t>(r);
}

int groupOf(int face) { return face / 5; }
int16_t prevFace(int face) { return static_cast<int16_t>((face + 4) % 5 + 5 * groupOf(face)); }
int16_t nextFace(int face) { return static_cast<int16_t>((face + 1) % 5 + 5 * groupOf(face)); }

MAPCOORD cell(int face, int index) { return {static_cast<int16_t>(face), static_cast<int16_t>(index)}; }

// `k` tells corners and edges (1 to 42) from face interiors (43 and up); `p` is the position
// within, below 256 so that codes cannot collide.
int16_t code(int k, int p) { return static_cast<int16_t>(k * 256 + p); }

// Corners must be tested before the bottom row, or 10 and 14 would pass as edge cells. On an edge
// both faces must arrive at the same `k` and count in the same direction, hence 4 - r on the sides
// of faces 5 to 9: face 5, index 1 gives code(17, 3), and so does face 14, index 9.
int16_t codeOf(int f, int i)
{
    const int r = rowOf(i), c = i - tri(r), n = (f + 1) % 5, bottom = i - 10;
    const bool left = c == 0 && r >= 1 && r <= 3, right = c == r && r >= 1 && r <= 3, inner = !left && !right;
    const int g = groupOf(f);
    if (i == 0)
        return g == 0 ? code(1, 0) : g == 1 ? code(f + 22, 0) : g == 2 ? code(n + 7, 0) : code(42, 0);
    if (i == 10)
        return g == 0 ? code(f + 7, 0) : g == 1 ? code(f + 2, 0) : g == 2 ? code(f + 17, 0) : code(f + 12, 0);
    if (i == 14)
        return g <= 1 ? code(n + 7, 0) : code(n + 27, 0);
    if (left)
        return g == 0 ? code(f + 2, r) : g == 1 ? code(2 * f + 7, 4 - r) : g == 2 ? code(2 * f - 2, r) : code(f + 22, r);
    if (right)
        return g == 0   ? code(n + 2, r)
               : g == 1 ? code(2 * (f % 5) + 18, 4 - r)
               : g == 2 ? code(2 * n + 17, r)
                        : code(n + 37, r);
    if (r == 4 && inner)
        return g == 0 ? code(f + 12, bottom) : g == 1 ? code(f + 7, bottom) : g == 2 ? code(f + 22, bottom) : code(f + 17, bottom);
    // Only indexes 4, 7 and 8 get here; they belong to one face alone.
    return code(f + 43, i);
}

// The codes of all 300 cells, made once.
const std::array<std::array<int16_t, 15>, 20>& codes()
{
    static const auto table = [] {
        std::array<std::array<int16_t, 15>, 20> t{};
        for (int f = 0; f < 20; ++f)
            for (int i = 0; i < 15; ++i)
                t[std::size_t(f)][std::size_t(i)] = codeOf(f, i);
        return t;
    }();
    return table;
}

int16_t put(MAPCOORD* out, std::initializer_list<MAPCOORD> cells)
{
    int16_t n = 0;
    for (const MAPCOORD& c : cells)
        out[n++] = c;
    return n;
}

}  // namespace

void MAPCOORD::ROWCOL(int16_t& row, int16_t& column, int16_t i) const
{
    const int16_t at = i < 0 ? index : i;
    row = rowOf(at);
    column = static_cast<int16_t>(at - tri(row));
}

void MAPCOORD::HEX(int16_t row, int16_t column, int16_t& i) { i = static_cast<int16_t>(tri(row) + column); }

int16_t MAPCOORD::LEFTEDGEINDEX(int16_t i) const
{
    int16_t row, column;
    ROWCOL(row, column, i);
    return column == 0 ? row : int16_t(-1);
}

int16_t MAPCOORD::RIGHTEDGEINDEX(int16_t i) const
{
    int16_t row, column;
    ROWCOL(row, column, i);
    return column == row ? row : int16_t(-1);
}

int16_t MAPCOORD::BOTTOMEDGEINDEX(int16_t i) const
{
    const int16_t at = i < 0 ? index : i;
    const int16_t first = static_cast<int16_t>(15 - rowOf(15));  // 10
    return at >= first && at <= 14 ? static_cast<int16_t>(at - first) : int16_t(-1);
}

int16_t MAPCOORD::TYPE() const { return codes()[std::size_t(face)][std::size_t(index)]; }

int16_t MAPCOORD::IDENTS(MAPCOORD* out) const
{
    const int16_t mine = TYPE();
    // Codes from 43 * 256 on are interior points, which have no twin, so the table search can be
    // skipped.
    if (mine >= 43 * 256) {
        out[0] = *this;
        return 1;
    }
    int16_t n = 0;
    for (int f = 0; f < 20; ++f)
        for (int i = 0; i < 15; ++i)
            if (codes()[std::size_t(f)][std::size_t(i)] == mine)
                out[n++] = cell(f, i);
    return n;
}

// Twins hand over to each other until one is reached whose list is written out, so the result and
// its order do not depend on the twin asked. Face 14, index 0 goes to (4, 14), then to (0, 10). A
// handover must lead toward such a cell; two that pointed at each other would recurse forever.
int16_t MAPCOORD::NEXTTO(MAPCOORD* out) const
{
    const int f = face, i = index, g = groupOf(f);
    const int r = rowOf(i), c = i - tri(r);
    if (i == 0) {
        if (g == 0 || g == 3)
            return put(out, {cell(5 * g, 1), cell(5 * g + 1, 1), cell(5 * g + 2, 1), cell(5 * g + 3, 1),
                             cell(5 * g + 4, 1)});
        return (g == 1 ? cell(f + 5, 10) : cell(f - 10, 14)).NEXTTO(out);
    }
    if (c == r) {
        if (g == 0 || g == 3)
            return cell(nextFace(f), i - r).NEXTTO(out);
        if (g == 1)
            return cell(f + 5, tri(4 - r)).NEXTTO(out);
        return cell((f + 1) % 5 + 5, tri(4 - r)).NEXTTO(out);
    }
    // On a left edge four neighbours are on this face and two lie across it: for (1, 1) these are
    // (0, 1) and (0, 4).
    if (c == 0 && r >= 1 && r <= 3) {
        MAPCOORD across[2];
        if (g == 0 || g == 3) {
            across[0] = cell(prevFace(f), i + r - 1);
            across[1] = cell(prevFace(f), i + 2 * r + 1);
        } else {
            const int other = g == 1 ? (f + 4) % 5 + 10 : f - 5;
            across[0] = cell(other, tri(4 - r) + 3 - r);
            across[1] = cell(other, tri(5 - r) + 4 - r);
        }
        return put(out, {cell(f, i - r), cell(f, i + 1), cell(f, i + r + 1), cell(f, i + r + 2), across[0], across[1]});
    }
    if (r < 4)
        return put(out, {cell(f, i - r - 1), cell(f, i - r), cell(f, i - 1), cell(f, i + 1), cell(f, i + r + 1),
                         cell(f, i + r + 2)});
    if (g == 1 || g == 3)
        return cell(f - 5, i).NEXTTO(out);
    if (i == 10)
        return put(out, {cell(f, 6), cell(f, 11), cell(prevFace(f), 13), g == 0 ? cell(f + 5, 6) : cell(f - 5, 1),
                         cell((f + 4) % 5 + 5 * (g + 1), 9)});
    return put(out,
               {cell(f, i - 5), cell(f, i - 4), cell(f, i - 1), cell(f, i + 1), cell(f + 5, i - 5), cell(f + 5, i - 4)});
}

void MAPCOORD::PAGESIZE(int16_t& width, int16_t& height, int16_t scale)
{
    const int h = TRIHEIGHT();
    width = static_cast<int16_t>(scale * (5 * h - 4) + scale * (h - 1) / 2);
    height = static_cast<int16_t>(3 * h - 2);
}

void MAPCOORD::PAGECOORD(int16_t& x, int16_t& y, int16_t scale) const
{
    const int h = TRIHEIGHT(), s = scale, half = s * (h - 1) / 2, g = groupOf(face);
    int16_t row, column;
    ROWCOL(row, column);
    int px = half + s * (h - 1) * (face % 5) + (g >= 2 ? half : 0);
    int py = g == 0 ? 0 : g == 1 ? 2 * (h - 1) : g == 2 ? h - 1 : 3 * (h - 1);
    // Each row starts half a cell further left than the row before it. Faces 5 to 9 and 15 to 19
    // stand upside down, so their rows count upward on the page.
    px += s * column - s * row / 2;
    py += g == 0 || g == 2 ? row : -row;
    x = static_cast<int16_t>(px);
    y = static_cast<int16_t>(py);
}

void TGLOBE::SET(int32_t value)
{
    for (auto& face : values)
        std::fill(std::begin(face), std::end(face), value);
}

// The list is also the queue: cells appended here are expanded later by the outer loop. Comparison
// is by point, so a twin of a listed cell is not added again.
int16_t TGLOBE::FINDMORE(TRAND&, int16_t n, MAPCOORD* list, int16_t count, int32_t value)
{
    MAPCOORD around[6];
    for (int16_t k = 0; k < count && count < n; ++k) {
        const int16_t m = list[k].NEXTTO(around);
        for (int16_t j = 0; j < m && count < n; ++j) {
            if (VALUE(around[j]) != value)
                continue;
            if (std::none_of(list, list + count, [&](const MAPCOORD& listed) { return listed == around[j]; }))
                list[count++] = around[j];
        }
    }
    return count;
}

int16_t TGLOBE::FINDCONTIG(TRAND& dice, int16_t n, MAPCOORD* list, int32_t value)
{
    if (n <= 0)
        return 0;
    MAPCOORD start;
    start.face = static_cast<int16_t>(dice.RAND() % 20);
    start.index = static_cast<int16_t>(dice.RAND() % 15);
    MAPCOORD at = start, best;
    int16_t bestCount = 0;
    do {
        if (VALUE(at) == value) {
            list[0] = at;
            const int16_t found = FINDMORE(dice, n, list, 1, value);
            if (found == n)
                return n;
            if (found > bestCount) {
                bestCount = found;
                best = at;
            }
        }
        if (++at.index == CELLS) {
            at.index = 0;
            at.face = static_cast<int16_t>((at.face + 1) % FACES);
        }
    } while (!(at == start));
    if (bestCount == 0)
        return 0;
    // Later attempts overwrote the list, so the best start is grown again; FINDMORE ignores the
    // dice and thus repeats its result.
    list[0] = best;
    return FINDMORE(dice, n, list, 1, value);
}

int16_t TGLOBE::FINDCONTIGANDSET(TRAND& dice, int16_t n, int32_t match, int32_t newValue)
{
    // At least one entry is kept, because a negative n would convert to a huge size.
    std::vector<MAPCOORD> list(static_cast<std::size_t>(std::max<int16_t>(n, 1)));
    const int16_t count = FINDCONTIG(dice, n, list.data(), match);
    for (int16_t k = 0; k < count; ++k)
        VALUE(list[std::size_t(k)]) = newValue;
    return count;
}

void TSURFACE::INIT(TRAND& dice, int16_t count)
{
    globe.SET(0);
    for (int16_t i = 1; i <= count; ++i) {
        // The first roll is named because C++ leaves the order of evaluation within a product
        // open, and swapped rolls could change the size.
        const int16_t one = dice.D(1);
        const int16_t n = static_cast<int16_t>(one * dice.D(2) * 5);
        // Only cells still 0 are matched, so a later region never overwrites an earlier one.
        globe.FINDCONTIGANDSET(dice, n, 0, i);
    }
}
