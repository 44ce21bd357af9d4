#pragma once

#include "core/trand.h"
#include "core/xrgapi.h"

#include <cstdint>

class TBODYWORLD;

// A cell of a map grid; (-1, -1) is none.
struct XRGAPI TCOORD {
    int16_t x = -1;  // column 0-35
    int16_t y = -1;  // row 0-19

    friend bool operator==(const TCOORD&, const TCOORD&) = default;
};

// 36 columns by 20 rows of signed bytes that wrap at every edge.
class XRGAPI TMAPGRID {
public:
    static constexpr int COLUMNS = 36;
    static constexpr int ROWS = 20;

    int8_t cells[ROWS][COLUMNS] = {};

    TMAPGRID() = default;
    virtual ~TMAPGRID() = default;

    int8_t& CELL(TCOORD c) { return cells[c.y][c.x]; }
    // The neighbour `k` (0-7) of a cell, wrapped: (-1, -1), (0, -1), (1, -1),
    // (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1).
    static TCOORD NEIGHBOUR(TCOORD c, int k);

    // The first cell after `from` (x first, then y, wrapping) holding
    // `value`, `from` itself last; (-1, -1) when none does.
    TCOORD FINDNEXT(TCOORD from, char value);
    // From a random cell: it, when it holds the value, else FINDNEXT.
    TCOORD FIND(TRAND& dice, char value);
    // The first cell from FIND's holding `value` with a neighbour of another value.
    TCOORD FINDADJACENT(TRAND& dice, char value);
    // A neighbour's value other than `value`, from a random neighbour on;
    // `value` when every neighbour holds it.
    char FINDADJACENTVALUE(TRAND& dice, TCOORD cell, char value);
    // The value (masked) of the cell's one differing neighbour, or the cell's
    // own when none or more than one differs.
    char BORDER(TCOORD cell, unsigned char mask);
};

// A world's grid divided into plates: each cell holds its plate (1-63) in its
// low six bits and the relation (0-3) to the plate that BORDER names in bits 6-7.
class XRGAPI TWORLDMAP {
public:
    TBODYWORLD* world;
    TMAPGRID grid;

    explicit TWORLDMAP(TBODYWORLD* w) : world(w) {}

    void GENERATE(TRAND& dice) { GENERATEPLATES(dice); }
    void GENERATEPLATES(TRAND& dice);
};
