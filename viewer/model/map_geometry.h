#pragma once

#include <cstdint>

namespace viewer {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool intersects(const Rect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    Rect widened(int toRight, int down) const { return {left, top, right + toRight, bottom + down}; }
    Rect shifted(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Rect&) const = default;
};

struct Extent {
    int width = 0, height = 0;
};

struct CellOffset {
    int64_t i = 0, j = 0;
};

// Sides of the grid, in the order strips are numbered.
inline constexpr int SIDE_TOP = 0, SIDE_BOTTOM = 1, SIDE_LEFT = 2, SIDE_RIGHT = 3;

// Hit-test codes of a point of the map.
inline constexpr int HIT_GRID = 0;
inline constexpr int HIT_INNER_STRIP = 0x10;  // plus the side
inline constexpr int HIT_SUBSECTOR_STRIP = 0x20;
inline constexpr int HIT_SECTOR_STRIP = 0x30;
inline constexpr int HIT_TOP_LEFT = 0x40;
inline constexpr int HIT_TOP_RIGHT = 0x50;
inline constexpr int HIT_BOTTOM_LEFT = 0x60;
inline constexpr int HIT_BOTTOM_RIGHT = 0x70;

// Pixel layout of a map with radius (rx, ry) and the given flags; centreX is
// the universe column of the centre, which decides the hex shift of a column.
class MapGeometry {
public:
    MapGeometry(int rx, int ry, uint8_t flags, int64_t centreX = 0) : rx_(rx), ry_(ry), flags_(flags), centreX_(centreX)
    {
    }

    bool zoomedOut() const;
    bool hex() const;
    int stripKinds() const;
    int marginX() const { return 30 * stripKinds(); }
    int marginY() const { return 16 * stripKinds(); }
    int cellWidth() const;
    int cellHeight() const;

    // The whole map, which the owning view scrolls over.
    Extent fullExtent() const;
    static int fullWidth(int rx, uint8_t flags);
    static int fullHeight(int ry, uint8_t flags);

    Rect gridRect() const;
    Rect cellRect(int64_t i, int64_t j) const;
    // What repaints when one cell changes (zoomed-in hexes reach into the next column).
    Rect cellUpdateRect(int64_t i, int64_t j) const;
    // The innermost strip of a side moved `steps` outwards.
    Rect stripRect(int side, int steps) const;
    Rect subsectorStrip(int side) const;
    Rect sectorStrip(int side) const;

    CellOffset pointToCell(int px, int py) const;
    int hitTest(int px, int py) const;

    bool oddColumn(int64_t i) const { return ((centreX_ + i) & 1) != 0; }

private:
    int rx_, ry_;
    uint8_t flags_;
    int64_t centreX_;
};

// Rounds towards minus infinity.
inline int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace viewer
