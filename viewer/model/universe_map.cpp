/*
 * Holds a window of generated systems around a centre place, with a cursor stored as an offset
 * from that centre. Moves, radius changes and zooms end in Goto, which settles the centre, keeps
 * the cursor on its place where it can, gives back the old systems and generates new ones. Two
 * radii are kept: the wanted one, and the one the present cells were laid out with, which lookups
 * use. The host is optional; without it the map generates but repaints and notifies nothing.
 */
#include "universe_map.h"

#include "command_ids.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <algorithm>
#include <limits>

namespace viewer {

namespace {

constexpr int64_t INT32_LOW = std::numeric_limits<int32_t>::min();
constexpr int64_t INT32_HIGH = std::numeric_limits<int32_t>::max();

// A centre coordinate kept so that the centre +- radius is a 32-bit place.
int32_t keepInside(int64_t v, int radius)
{
    // The sums are made in 64 bits, so neither a far target nor the limits themselves can overflow
    // before the cut.
    return static_cast<int32_t>(std::clamp(v, INT32_LOW + radius, INT32_HIGH - radius));
}

int16_t clampOffset(int64_t d, int radius) { return static_cast<int16_t>(std::clamp<int64_t>(d, -radius, radius)); }

}  // namespace

// The systems go back to the universe here, so the universe must still exist when a map that holds
// some is destroyed.
UniverseMap::~UniverseMap() { Release(); }

void UniverseMap::Goto(int64_t x, int64_t y, int64_t z)
{
    const int32_t nx = keepInside(x, rx_);
    const int32_t ny = keepInside(y, ry_);
    const int32_t nz = keepInside(z, 0);
    // The new offset is worked out from the old centre, so this has to come before the centre is
    // replaced. From centre 10 with cursor 2, going to 13 gives 10 + 2 - 13 = -1, still the same
    // place.
    if (placed_) {
        dx_ = clampOffset(int64_t{cx_} + dx_ - nx, rx_);
        dy_ = clampOffset(int64_t{cy_} + dy_ - ny, ry_);
    } else {
        dx_ = dy_ = 0;
        placed_ = true;
    }
    cx_ = nx;
    cy_ = ny;
    cz_ = nz;
    // Release must come first: generate overwrites the cell pointers, and the old systems could
    // then no longer be given back.
    Release();
    generate();
    if (host_) {
        host_->invalidateAll();
        host_->notifyParent(ID_MAP_MOVED);
    }
}

void UniverseMap::generate()
{
    if (!universe_)
        return;
    const int columns = 2 * rx_ + 1;
    const int rows = 2 * ry_ + 1;
    cells_.assign(static_cast<std::size_t>(columns) * rows, nullptr);
    // Records the radius of this layout. FitRadius and SetRadius change rx_ and ry_ before the
    // cells are made anew, and until then lookups must go by the old layout.
    hx_ = rx_;
    hy_ = ry_;
    std::size_t at = 0;
    // Column by column, the rows running fastest. CellSystem computes its index from this order,
    // so the two must change together. A place without a system keeps its null.
    for (int i = -rx_; i <= rx_; ++i) {
        for (int j = -ry_; j <= ry_; ++j, ++at) {
            const int32_t x = cx_ + i;
            const int32_t y = cy_ + j;
            if (universe_->SYSEXISTS(x, y, cz_))
                cells_[at] = universe_->GENERATE(x, y, cz_);
        }
    }
}

// A second call does nothing, as the list is empty by then. Cells are filled only by way of
// universe_, so it is not null where a system is held.
void UniverseMap::Release()
{
    for (TSYSTEM* system : cells_)
        if (system)
            universe_->DELETE(system);
    cells_.clear();
    hx_ = hy_ = 0;
}

TSYSTEM* UniverseMap::CellSystem(int64_t i, int64_t j) const
{
    if (cells_.empty() || i < -hx_ || i > hx_ || j < -hy_ || j > hy_)
        return nullptr;
    // With radii of 2, cell (1, 0) is at (1 + 2) * 5 + (0 + 2) = 17.
    return cells_[static_cast<std::size_t>((i + hx_) * (2 * hy_ + 1) + (j + hy_))];
}

void UniverseMap::MoveBy(int64_t dx, int64_t dy, int64_t dz)
{
    Goto(int64_t{cx_} + dx, int64_t{cy_} + dy, int64_t{cz_} + dz);
}

void UniverseMap::RepaintCell(int64_t i, int64_t j)
{
    if (host_)
        host_->invalidate(geometry().cellUpdateRect(i, j));
}

void UniverseMap::MoveCursor(int64_t dx, int64_t dy, int64_t dz)
{
    // The old cell is marked before the offsets change; the new one is marked at the end.
    RepaintCell(dx_, dy_);
    const int64_t nx = int64_t{dx_} + dx;
    const int64_t ny = int64_t{dy_} + dy;
    // A level step makes the target cell the new centre and puts the cursor on it.
    if (dz != 0) {
        Goto(int64_t{cx_} + nx, int64_t{cy_} + ny, int64_t{cz_} + dz);
        dx_ = dy_ = 0;
        return;
    }
    dx_ = clampOffset(nx, rx_);
    dy_ = clampOffset(ny, ry_);
    // Past an edge the map scrolls by as many cells and the cursor stays on the edge.
    if (nx < -rx_ || nx > rx_) {
        // Goto shifts the offset to keep the cursor on its place, so the edge has to be set again
        // afterwards. With radius 2 and a wanted offset of 3 the centre moves by 1, Goto turns the
        // offset into 1, and the next line puts it back to 2.
        Goto(int64_t{cx_} + nx - dx_, cy_, cz_);
        dx_ = clampOffset(nx, rx_);
    }
    if (ny < -ry_ || ny > ry_) {
        Goto(cx_, int64_t{cy_} + ny - dy_, cz_);
        dy_ = clampOffset(ny, ry_);
    }
    RepaintCell(dx_, dy_);
    if (host_)
        host_->notifyParent(ID_MAP_MOVED);
}

// The limit depends on the flags, because zoom and name strips change the full width. Zoomed out
// in hexes without names, 170 gives 4092 pixels and 171 would give 4116, so the answer is 170.
int UniverseMap::maxRadiusX() const
{
    int rx = 0;
    while (MapGeometry::fullWidth(rx + 1, flags_) <= MAX_SIDE)
        ++rx;
    return rx;
}

int UniverseMap::maxRadiusY() const
{
    int ry = 0;
    while (MapGeometry::fullHeight(ry + 1, flags_) <= MAX_SIDE)
        ++ry;
    return ry;
}

void UniverseMap::clampRadius()
{
    rx_ = static_cast<int16_t>(std::clamp<int>(rx_, 0, maxRadiusX()));
    ry_ = static_cast<int16_t>(std::clamp<int>(ry_, 0, maxRadiusY()));
}

void UniverseMap::FitRadius(int width, int height)
{
    // One negative side is enough to take both from the host's window.
    if (width < 0 || height < 0) {
        const Extent client = host_ ? host_->clientSize() : Extent{};
        width = client.width;
        height = client.height;
    }
    const int maxX = maxRadiusX();
    int rx = 0;
    // Stops at the first radius that reaches the width, then steps back if it went past. For 200
    // pixels at 24 * rx + 12, radius 8 gives 204, so 7 is kept; an exact fit stays.
    while (rx < maxX && MapGeometry::fullWidth(rx, flags_) < width)
        ++rx;
    if (MapGeometry::fullWidth(rx, flags_) > width && rx > 0)
        --rx;
    const int maxY = maxRadiusY();
    int ry = 0;
    while (ry < maxY && MapGeometry::fullHeight(ry, flags_) < height)
        ++ry;
    if (MapGeometry::fullHeight(ry, flags_) > height && ry > 0)
        --ry;
    rx_ = static_cast<int16_t>(rx);
    ry_ = static_cast<int16_t>(ry);
    ApplyRadius();
}

void UniverseMap::SetRadius(int rx, int ry)
{
    // Cut before the cast, since a large int would wrap in 16 bits. ApplyRadius then applies the
    // exact limit for the flags.
    rx_ = static_cast<int16_t>(std::clamp(rx, 0, MAX_SIDE));
    ry_ = static_cast<int16_t>(std::clamp(ry, 0, MAX_SIDE));
    ApplyRadius();
}

void UniverseMap::ApplyRadius()
{
    clampRadius();
    // The centre is unchanged, but Goto cuts it and the cursor to the new radius and makes the
    // cells again.
    Goto(cx_, cy_, cz_);
    if (!host_)
        return;
    host_->notifyParent(ID_MAP_RESIZED);
    const Extent full = fullExtent();
    const Extent client = host_->clientSize();
    // The window only grows: one larger than the full extent is left as it is.
    if (client.width < full.width || client.height < full.height)
        host_->resizeTo(full);
    host_->invalidateAll();
}

void UniverseMap::ZoomOut()
{
    if (flags_ & (MAP_ZOOM_LOCKED | MAP_ZOOMED_OUT))
        return;
    flags_ |= MAP_ZOOMED_OUT;
    // The name kind follows the zoom only if just the subsector names were on; with both on, both
    // stay.
    if ((flags_ & MAP_SUBSECTOR_NAMES) && !(flags_ & MAP_SECTOR_NAMES))
        flags_ = static_cast<uint8_t>((flags_ & ~MAP_SUBSECTOR_NAMES) | MAP_SECTOR_NAMES);
    Goto(int64_t{cx_} + dx_, int64_t{cy_} + dy_, cz_);
    FitRadius(-1, -1);
}

void UniverseMap::ZoomIn()
{
    if ((flags_ & MAP_ZOOM_LOCKED) || !(flags_ & MAP_ZOOMED_OUT))
        return;
    flags_ = static_cast<uint8_t>(flags_ & ~MAP_ZOOMED_OUT);
    if ((flags_ & MAP_SECTOR_NAMES) && !(flags_ & MAP_SUBSECTOR_NAMES))
        flags_ = static_cast<uint8_t>((flags_ & ~MAP_SECTOR_NAMES) | MAP_SUBSECTOR_NAMES);
    // Centring on the cursor's cell first brings its offset to 0, so the smaller radius that
    // follows cannot push it out of view.
    Goto(int64_t{cx_} + dx_, int64_t{cy_} + dy_, cz_);
    FitRadius(-1, -1);
}

void UniverseMap::setNames(uint8_t flag, bool show)
{
    flags_ = static_cast<uint8_t>(show ? (flags_ | flag) : (flags_ & ~flag));
    // Name strips take room in the window, so the radius is fitted anew.
    FitRadius(-1, -1);
}

void UniverseMap::ShowSubsectorNames(bool show) { setNames(MAP_SUBSECTOR_NAMES, show); }
void UniverseMap::ShowSectorNames(bool show) { setNames(MAP_SECTOR_NAMES, show); }

bool UniverseMap::Command(int id)
{
    // Zoomed out, a step is one radius, so about half of the old view stays visible.
    const int64_t s = (flags_ & MAP_ZOOMED_OUT) ? rx_ : 1;
    const int64_t t = (flags_ & MAP_ZOOMED_OUT) ? ry_ : 1;
    switch (id) {
    case CMD_MAP_LEFT:
    case CMD_VIEW_LEFT: MoveBy(-s, 0, 0); return true;
    case CMD_MAP_RIGHT:
    case CMD_VIEW_RIGHT: MoveBy(s, 0, 0); return true;
    case CMD_MAP_UP:
    case CMD_VIEW_UP: MoveBy(0, -t, 0); return true;
    case CMD_MAP_DOWN:
    case CMD_VIEW_DOWN: MoveBy(0, t, 0); return true;
    case CMD_MAP_RISE:
    case CMD_VIEW_RISE: MoveBy(0, 0, -1); return true;
    case CMD_MAP_FALL:
    case CMD_VIEW_FALL: MoveBy(0, 0, 1); return true;
    case CMD_ZOOM_IN: ZoomIn(); return true;
    case CMD_ZOOM_OUT: ZoomOut(); return true;
    case CMD_SHOW_SUBNAME: ShowSubsectorNames(true); return true;
    case CMD_HIDE_SUBNAME: ShowSubsectorNames(false); return true;
    case CMD_SHOW_SECNAME: ShowSectorNames(true); return true;
    case CMD_HIDE_SECNAME: ShowSectorNames(false); return true;
    default: return false;
    }
}

bool UniverseMap::ClickAt(int px, int py)
{
    const CellOffset cell = geometry().pointToCell(px, py);
    // Checked against the held layout, so an accepted click falls on a held cell.
    if (cells_.empty() || cell.i < -hx_ || cell.i > hx_ || cell.j < -hy_ || cell.j > hy_)
        return false;
    // MoveCursor takes a difference: from (-1, 0) a click on (1, 2) passes (2, 2).
    MoveCursor(cell.i - dx_, cell.j - dy_, 0);
    return true;
}

bool UniverseMap::FocusCoordinates(int32_t& x, int32_t& y, int32_t& z)
{
    // These sums fit 32 bits because Goto keeps the centre a full radius away from both limits.
    x = cx_ + dx_;
    y = cy_ + dy_;
    z = cz_;
    return true;
}

MenuSpec UniverseMap::ContextMenu()
{
    MenuSpec menu;
    addMenuItem(menu, "&Import...", "&File", CMD_IMPORT);
    addMenuItem(menu, "Ex&port...", "&File", CMD_EXPORT);
    addMenuItem(menu, "&Clear", "&File", CMD_CLEAR_SECTOR);
    addMenuItem(menu, "&Reset", "&File", CMD_RESET_SECTOR);
    MenuSpec move{{"&Left", CMD_MAP_LEFT, false, {}},
                  {"&Right", CMD_MAP_RIGHT, false, {}},
                  {"&Up", CMD_MAP_UP, false, {}},
                  {"&Down", CMD_MAP_DOWN, false, {}}};
    // Rise and Fall are offered only where the universe has a third dimension, though Command
    // accepts them in any case.
    if (universe_ && universe_->DIMENSIONALITY() == 3) {
        move.push_back({"Ri&se", CMD_MAP_RISE, false, {}});
        move.push_back({"&Fall", CMD_MAP_FALL, false, {}});
    }
    addSubmenu(menu, "Move", "&Edit", std::move(move));
    addMenuItem(menu, "&Goto...", "&Edit", CMD_MAP_GOTO);
    addMenuItem(menu, "&Paste", "&Edit", CMD_PASTE);
    // With the zoom locked the name switches are left out of the menu too. Otherwise each pair
    // shows only the entry that would change the present state.
    if (!(flags_ & MAP_ZOOM_LOCKED)) {
        if (flags_ & MAP_ZOOMED_OUT)
            addMenuItem(menu, "Zoom &In", "&View", CMD_ZOOM_IN);
        else
            addMenuItem(menu, "Zoom &Out", "&View", CMD_ZOOM_OUT);
        if (flags_ & MAP_SUBSECTOR_NAMES)
            addMenuItem(menu, "Hide S&ub Name", "&View", CMD_HIDE_SUBNAME);
        else
            addMenuItem(menu, "Show S&ub Name", "&View", CMD_SHOW_SUBNAME);
        if (flags_ & MAP_SECTOR_NAMES)
            addMenuItem(menu, "Hide S&ec Name", "&View", CMD_HIDE_SECNAME);
        else
            addMenuItem(menu, "Show S&ec Name", "&View", CMD_SHOW_SECNAME);
    }
    AddFocusItems(menu, *this);
    return menu;
}

}  // namespace viewer
