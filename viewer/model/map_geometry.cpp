/*
 * Turns a map's radius, flags and centre column into pixel rectangles, and pixels back into cells.
 * Margins come from the number of strip kinds switched on, the cell size from the mode, and the
 * grid fills the space between the margins. cellRect and pointToCell undo each other inside the
 * grid, so a change to cell sizes, margins or the odd-column shift must reach both, along with the
 * constants in fullWidth and fullHeight.
 */
#include "map_geometry.h"

#include "map_flags.h"

namespace viewer {

namespace {

int kinds(uint8_t flags)
{
    return ((flags & MAP_RULERS) ? 1 : 0) + ((flags & MAP_SUBSECTOR_NAMES) ? 1 : 0) +
           ((flags & MAP_SECTOR_NAMES) ? 1 : 0);
}

constexpr int STRIP_HEIGHT = 16;
constexpr int STRIP_WIDTH = 30;

}  // namespace

bool MapGeometry::zoomedOut() const { return (flags_ & MAP_ZOOMED_OUT) != 0; }
bool MapGeometry::hex() const { return (flags_ & MAP_HEX) != 0; }
int MapGeometry::stripKinds() const { return kinds(flags_); }

int MapGeometry::cellWidth() const { return zoomedOut() ? 12 : hex() ? 90 : 120; }
int MapGeometry::cellHeight() const { return zoomedOut() ? 12 : 64; }

// The map spans 2 * rx + 1 columns: 120 * (2 * rx + 1) gives 240 * rx + 120. Zoomed-in hexes add
// 31 pixels for the part reaching past the last column, the same 31 as in cellUpdateRect.
int MapGeometry::fullWidth(int rx, uint8_t flags)
{
    int mx = 30 * kinds(flags);
    if (flags & MAP_ZOOMED_OUT)
        return 2 * mx + 24 * rx + 12;
    if (flags & MAP_HEX)
        return 2 * mx + 180 * rx + 121;
    return 2 * mx + 240 * rx + 120;
}

// Hex maps need room below for the lowered odd columns: half a 12-pixel cell, or 32 pixels plus
// one when zoomed in. With ry = 2 and no strips that is 5 * 64 + 33 = 353.
int MapGeometry::fullHeight(int ry, uint8_t flags)
{
    int my = 16 * kinds(flags);
    if (flags & MAP_ZOOMED_OUT)
        return 2 * my + 24 * ry + 12 + ((flags & MAP_HEX) ? 6 : 0);
    if (flags & MAP_HEX)
        return 2 * my + 128 * ry + 97;
    return 2 * my + 128 * ry + 64;
}

Extent MapGeometry::fullExtent() const { return {fullWidth(rx_, flags_), fullHeight(ry_, flags_)}; }

Rect MapGeometry::gridRect() const
{
    Extent e = fullExtent();
    return {marginX(), marginY(), e.width - marginX(), e.height - marginY()};
}

Rect MapGeometry::cellRect(int64_t i, int64_t j) const
{
    const int c = static_cast<int>(i + rx_);
    const int r = static_cast<int>(j + ry_);
    const int cw = cellWidth();
    const int ch = cellHeight();
    Rect rect{marginX() + cw * c, marginY() + ch * r, 0, 0};
    rect.right = rect.left + cw;
    rect.bottom = rect.top + ch;
    if (hex()) {
        if (oddColumn(i))
            rect = rect.shifted(0, ch / 2);
        return rect;
    }
    if (zoomedOut())
        return rect;
    // Cells outside the radius shrink to strip size and keep the edge that faces the grid. Column
    // -1 with marginX 90 spans -30 to 90 and becomes 60 to 90, the innermost left strip.
    if (c < 0)
        rect.left = rect.right - STRIP_WIDTH;
    if (c > 2 * rx_)
        rect.right = rect.left + STRIP_WIDTH;
    if (r < 0)
        rect.top = rect.bottom - STRIP_HEIGHT;
    if (r > 2 * ry_)
        rect.bottom = rect.top + STRIP_HEIGHT;
    return rect;
}

Rect MapGeometry::cellUpdateRect(int64_t i, int64_t j) const
{
    Rect rect = cellRect(i, j);
    return (!zoomedOut() && hex()) ? rect.widened(31, 1) : rect;
}

Rect MapGeometry::stripRect(int side, int steps) const
{
    const Extent e = fullExtent();
    const int mx = marginX();
    const int my = marginY();
    switch (side) {
    case SIDE_TOP: return Rect{mx, my - STRIP_HEIGHT, e.width - mx, my}.shifted(0, -STRIP_HEIGHT * steps);
    case SIDE_BOTTOM:
        return Rect{mx, e.height - my, e.width - mx, e.height - my + STRIP_HEIGHT}.shifted(0, STRIP_HEIGHT * steps);
    case SIDE_LEFT: return Rect{mx - STRIP_WIDTH, my, mx, e.height - my}.shifted(-STRIP_WIDTH * steps, 0);
    default: return Rect{e.width - mx, my, e.width - mx + STRIP_WIDTH, e.height - my}.shifted(STRIP_WIDTH * steps, 0);
    }
}

Rect MapGeometry::subsectorStrip(int side) const { return stripRect(side, (flags_ & MAP_RULERS) ? 1 : 0); }

Rect MapGeometry::sectorStrip(int side) const
{
    // With all three kinds shown the top margin is 48, and two steps put the top sector strip at 0
    // to 16.
    return stripRect(side, ((flags_ & MAP_RULERS) ? 1 : 0) + ((flags_ & MAP_SUBSECTOR_NAMES) ? 1 : 0));
}

CellOffset MapGeometry::pointToCell(int px, int py) const
{
    const int64_t mx = marginX();
    const int64_t my = marginY();
    CellOffset cell;
    if (zoomedOut()) {
        cell.i = floorDiv(px - mx - 12 * rx_, 12);
        int64_t y = py;
        if (hex() && oddColumn(cell.i))
            y -= 6;
        cell.j = floorDiv(y - my - 12 * ry_, 12);
    } else if (hex()) {
        // The column comes first, as its parity decides whether the row is measured 32 pixels
        // lower. Left of the centre cell an offset of -1 must give column -1, where plain division
        // would give 0.
        cell.i = floorDiv(px - mx - 90 * rx_, 90);
        cell.j = floorDiv(py - my - 64 * ry_ - (oddColumn(cell.i) ? 32 : 0), 64);
    } else {
        cell.i = floorDiv(px - mx - 120 * rx_, 120);
        cell.j = floorDiv(py - my - 64 * ry_, 64);
    }
    return cell;
}

int MapGeometry::hitTest(int px, int py) const
{
    if (gridRect().contains(px, py))
        return HIT_GRID;
    for (int side = 0; side < 4; ++side) {
        if (stripRect(side, 0).contains(px, py))
            return HIT_INNER_STRIP + side;
        if ((flags_ & MAP_SUBSECTOR_NAMES) && subsectorStrip(side).contains(px, py))
            return HIT_SUBSECTOR_STRIP + side;
        if ((flags_ & MAP_SECTOR_NAMES) && sectorStrip(side).contains(px, py))
            return HIT_SECTOR_STRIP + side;
    }
    const bool above = py < marginY();
    const bool leftOf = px < marginX();
    if (above)
        return leftOf ? HIT_TOP_LEFT : HIT_TOP_RIGHT;
    return leftOf ? HIT_BOTTOM_LEFT : HIT_BOTTOM_RIGHT;
}

}  // namespace viewer
