#pragma once

#include "core/trand.h"
#include "core/xrgapi.h"

#include <cstdint>

// A cell of a world's icosahedral net: 20 triangular faces of 5 rows, row r
// holding r + 1 cells; the cell of row r, column c has index r(r + 1)/2 + c.
// A cell on a face edge is one point of the surface with its twin on the
// next face; a corner is one point of five faces.
struct XRGAPI MAPCOORD {
    int16_t face = 0;   // 0-19
    int16_t index = 0;  // 0-14

    // An index of -1 means the cell's own.
    void ROWCOL(int16_t& row, int16_t& column, int16_t index = -1) const;
    static void HEX(int16_t row, int16_t column, int16_t& index);
    // The row of an index on the face's left (right) edge, else -1; the
    // position in the bottom row of indexes 10-14, else -1.
    int16_t LEFTEDGEINDEX(int16_t index = -1) const;
    int16_t RIGHTEDGEINDEX(int16_t index = -1) const;
    int16_t BOTTOMEDGEINDEX(int16_t index = -1) const;

    // The point's code: the same for every representation of one point.
    int16_t TYPE() const;
    int16_t operator==(const MAPCOORD& other) const { return TYPE() == other.TYPE(); }
    // Every representation of the point, faces and then indexes ascending
    // (1, 2 or 5 of them); `out` holds at least 5.
    int16_t IDENTS(MAPCOORD* out) const;
    // The point's neighbours (6, or 5 at a corner); `out` holds at least 6.
    int16_t NEXTTO(MAPCOORD* out) const;
    static int16_t TRIHEIGHT() { return 5; }

    // The flat page of the net at a scale, and the cell's place on it.
    static void PAGESIZE(int16_t& width, int16_t& height, int16_t scale);
    void PAGECOORD(int16_t& x, int16_t& y, int16_t scale) const;
};

// One value for each of the net's 300 cells, and regions grown over them.
class XRGAPI TGLOBE {
public:
    static constexpr int FACES = 20;
    static constexpr int CELLS = 15;

    int32_t values[FACES][CELLS] = {};

    virtual ~TGLOBE() = default;
    virtual void INIT() {}

    int32_t& VALUE(const MAPCOORD& cell) { return values[cell.face][cell.index]; }
    void SET(int32_t value);
    // Grows the region listed in the first `count` cells of `list` by the
    // neighbours holding `value`, to at most `n` cells; the new count. The
    // dice are not used.
    int16_t FINDMORE(TRAND& dice, int16_t n, MAPCOORD* list, int16_t count, int32_t value);
    // The largest region of cells holding `value` (at most `n`, `list` holds
    // n) found from a random start; its count.
    int16_t FINDCONTIG(TRAND& dice, int16_t n, MAPCOORD* list, int32_t value);
    // The same, and every listed cell set to `newValue`.
    int16_t FINDCONTIGANDSET(TRAND& dice, int16_t n, int32_t match, int32_t newValue);
};

// A globe painted with regions 1, 2, ... of random sizes.
class XRGAPI TSURFACE {
public:
    TGLOBE globe;

    void INIT(TRAND& dice, int16_t count);
};
