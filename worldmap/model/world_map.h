#pragma once

#include "map_types.h"
#include "terrain.h"

#include <array>
#include <cstdint>
#include <vector>

namespace worldmap {

using Row = std::array<std::uint8_t, kColumns>;

// The cells of a big hex that lie on the map.
inline constexpr int kBigHexSize = 75;
using BigHexList = std::array<Point, kBigHexSize>;

// The big-hex centres the view visits: 22 rows of 36.
inline constexpr int kLatticeRows = 22;
inline constexpr int kLatticeColumns = 36;
constexpr int latticeRow(int k) { return 7 * k + k / 2; }
constexpr Point latticeCentre(int k, int i) { return {10 * i + (k % 2) * 5, latticeRow(k)}; }

// One world's surface map: 158 rows of 350 cells on an icosahedral net, the
// drawing origin that every cell-to-pixel conversion adds, and the geometry of
// cells and big hexes at a zoom (the pixel step between neighbouring cells).
class WorldMap {
public:
    // Starts as a blank map.
    WorldMap();
    virtual ~WorldMap() = default;
    WorldMap(const WorldMap&) = default;
    WorldMap& operator=(const WorldMap&) = default;

    // Every cell of the net Open, every other cell outside.
    void NewMap();

    bool IsValid(Point cell) const;
    // Changes the cell's low four bits to the code's; true only when the cell changed.
    bool SetTerrain(Point cell, int code);

    std::uint8_t cell(int x, int y) const { return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    const Row& row(int y) const { return rows_[static_cast<std::size_t>(y)]; }
    const std::vector<Row>& rows() const { return rows_; }
    void setRows(std::vector<Row> rows) { rows_ = std::move(rows); }

    Point origin() const { return origin_; }
    void setOrigin(Point origin) { origin_ = origin; }

    Point HexToPixel(Point cell, int z) const;
    // The cell whose centre lies less than half a step away in each direction;
    // it may lie outside the grid.
    Point PixelToHex(Point pixel, int z) const;
    // The whole map in pixels, with the origin as a margin on both sides.
    Size MapExtent(int z) const;
    Outline HexOutline(Point cell, int z) const;
    Outline BigHexOutline(Point centre, int z) const;

    // The valid cells of the big hex, in no particular order; returns their number.
    int BigHexCells(Point centre, BigHexList& list) const;
    // The commonest terrain of the big hex's valid cells, the lowest code on a
    // tie; -1 when it has none.
    int BigHexMajority(Point centre, BigHexList* list = nullptr, int* count = nullptr) const;
    // Paints every valid cell of the big hex unless its majority already is
    // the code; true when it did.
    bool PaintBigHex(Point centre, int code);
    Point PixelToBigHex(Point pixel, int z) const;

protected:
    // Called whenever a cell's terrain changed.
    virtual void cellsChanged() {}

private:
    std::vector<Row> rows_;
    Point origin_;
};

}  // namespace worldmap
