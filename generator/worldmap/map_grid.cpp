/*
 * Searches a wrapping grid of cells and uses those searches to divide a world into plates. With
 * several plates, GENERATEPLATES drops one seed per plate on cells holding 0, lets FINDADJACENT
 * and FINDADJACENTVALUE spread the plate numbers until no 0 is left, then packs a relation above
 * each number. The order matters: BORDER compares finished plates, so relations can only be added
 * once growth has ended.
 */
#include "worldmap/map_grid.h"

#include "orbits/bodyworld.h"

#include <algorithm>

namespace {

constexpr int kSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The second modulo handles a negative remainder: -1 of 36 columns becomes -1 + 36 = 35.
int16_t wrap(int v, int size) { return static_cast<int16_t>((v % size + size) % size); }

TCOORD after(TCOORD c)
{
    c.x = wrap(c.x + 1, TMAPGRID::COLUMNS);
    if (c.x == 0)
        c.y = wrap(c.y + 1, TMAPGRID::ROWS);
    return c;
}

}  // namespace

TCOORD TMAPGRID::NEIGHBOUR(TCOORD c, int k)
{
    return {wrap(c.x + kSteps[k][0], COLUMNS), wrap(c.y + kSteps[k][1], ROWS)};
}

TCOORD TMAPGRID::FINDNEXT(TCOORD from, char value)
{
    TCOORD c = from;
    for (int n = 0; n < ROWS * COLUMNS; ++n) {
        c = after(c);
        if (CELL(c) == static_cast<int8_t>(value))
            return c;
    }
    return {};
}

TCOORD TMAPGRID::FIND(TRAND& dice, char value)
{
    TCOORD start;
    start.x = static_cast<int16_t>(dice.RAND() % COLUMNS);
    start.y = static_cast<int16_t>(dice.RAND() % ROWS);
    return CELL(start) == static_cast<int8_t>(value) ? start : FINDNEXT(start, value);
}

TCOORD TMAPGRID::FINDADJACENT(TRAND& dice, char value)
{
    const TCOORD first = FIND(dice, value);
    if (first.x < 0)
        return {};
    TCOORD c = first;
    // FINDNEXT tests its start last, so a lone matching cell leads back to itself and the loop
    // ends.
    do {
        for (int k = 0; k < 8; ++k)
            if (CELL(NEIGHBOUR(c, k)) != static_cast<int8_t>(value))
                return c;
        c = FINDNEXT(c, value);
    } while (!(c == first));
    return {};
}

char TMAPGRID::FINDADJACENTVALUE(TRAND& dice, TCOORD cell, char value)
{
    const int k0 = dice.RAND() % 8;
    for (int j = 0; j < 8; ++j) {
        const int8_t v = CELL(NEIGHBOUR(cell, (k0 + j) % 8));
        if (v != static_cast<int8_t>(value))
            return static_cast<char>(v);
    }
    return value;
}

char TMAPGRID::BORDER(TCOORD cell, unsigned char mask)
{
    const auto masked = [&](TCOORD c) { return static_cast<unsigned char>(CELL(c) & mask); };
    const unsigned char v = masked(cell);
    bool differs = false;
    unsigned char other = v;
    for (int k = 0; k < 8; ++k) {
        const unsigned char n = masked(NEIGHBOUR(cell, k));
        if (n == v)
            continue;
        // A second differing neighbour settles it, even one with the same value as the first.
        if (differs)
            return static_cast<char>(v);
        differs = true;
        other = n;
    }
    return static_cast<char>(other);
}

void TWORLDMAP::GENERATEPLATES(TRAND& dice)
{
    const int plates = std::clamp<int>(world ? world->plates : 1, 0, 63);
    // The fill leaves no 0, so the seeding and growth below find nothing to change.
    if (plates <= 1)
        for (auto& row : grid.cells)
            std::fill(std::begin(row), std::end(row), int8_t{1});
    for (int p = 1; p <= plates; ++p) {
        const TCOORD seed = grid.FIND(dice, 0);
        if (seed.x >= 0)
            grid.CELL(seed) = static_cast<int8_t>(p);
    }
    // Each pass turns one 0 beside a plate into that plate's number, so the empty area shrinks
    // until FINDADJACENT reports none.
    for (TCOORD c = grid.FINDADJACENT(dice, 0); c.x >= 0; c = grid.FINDADJACENT(dice, 0))
        grid.CELL(c) = static_cast<int8_t>(grid.FINDADJACENTVALUE(dice, c, 0));

    int relation[64][64] = {};
    for (int p = 1; p <= plates; ++p)
        for (int q = p + 1; q <= plates; ++q) {
            const int t = dice.D(2);
            relation[p][q] = relation[q][p] = t <= 5 ? 1 : t <= 8 ? 2 : 3;
        }
    for (int16_t y = 0; y < TMAPGRID::ROWS; ++y)
        for (int16_t x = 0; x < TMAPGRID::COLUMNS; ++x) {
            const TCOORD c{x, y};
            const int v = grid.CELL(c) & 63, b = static_cast<unsigned char>(grid.BORDER(c, 63));
            // Cells already visited carry relation bits, hence the masks of 63 above. Plate 5 with
            // relation 2 is stored as the byte 5 + 128 = 133.
            grid.CELL(c) = static_cast<int8_t>(static_cast<uint8_t>(v | relation[v][b] << 6));
        }
}
