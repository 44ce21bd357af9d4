/*
 * Paints the whole map in one pass: frame, rulers, name strips, cells and, on top, the cursor. A
 * short-lived Painter takes radius, centre and geometry from the map at the start and keeps them
 * for the pass. Cells come in three forms, a bare picture when zoomed out and otherwise a square
 * or a hexagon with texts and marks. Drawing goes through a shared kit that must be pointed at the
 * device context first and released at the end, and the steps lean on the pen and transparent
 * brush set at the start.
 */
#include "map_painter.h"

#include "cell_content.h"
#include "draw_kit.h"
#include "map_flags.h"
#include "universe_map.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <wx/dc.h>

#include <string>
#include <vector>

namespace viewer {
namespace {

// Takes 64 bits so that callers can add a radius to a centre near the 32-bit limits without
// overflow.
std::string number(int64_t v) { return std::to_string(v); }

class Painter {
public:
    Painter(wxDC& dc, UniverseMap& map, const Rect& visible)
        : dc_(dc),
          map_(map),
          g_(map.geometry()),
          kit_(CDrawKit::instance()),
          visible_(visible),
          rx_(map.radiusX()),
          ry_(map.radiusY()),
          cx_(map.centreX()),
          cy_(map.centreY()),
          cz_(map.centreZ())
    {
    }

    void paint()
    {
        // The kit is one shared instance, so it is given this context for the length of the paint;
        // the null target at the end keeps it from pointing at a context that has gone.
        kit_.SetTarget(&dc_);
        dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc_.SetTextBackground(*wxBLACK);
        dc_.SetTextForeground(*wxWHITE);
        kit_.SelectPen(CDrawKit::WHITE);
        dc_.SetBrush(*wxTRANSPARENT_BRUSH);
        const Rect grid = g_.gridRect();
        // One pixel larger on each side, so the frame lies around the cells and not on them.
        dc_.DrawRectangle(grid.left - 1, grid.top - 1, grid.width() + 2, grid.height() + 2);
        const uint8_t flags = map_.flags();
        if (flags & MAP_RULERS)
            rulers();
        // nameStrips uses the universe unchecked, so this test has to stay in front of it.
        if (map_.universe()) {
            if (flags & MAP_SECTOR_NAMES)
                nameStrips(true);
            if (flags & MAP_SUBSECTOR_NAMES)
                nameStrips(false);
        }
        cells();
        // Comes after the cells, which would otherwise paint over the dotted box.
        cursor();
        kit_.SetTarget(nullptr);
    }

private:
    bool zoomedOut() const { return g_.zoomedOut(); }

    void rulers()
    {
        const int cw = g_.cellWidth(), ch = g_.cellHeight();
        const Rect top = g_.stripRect(SIDE_TOP, 0), bottom = g_.stripRect(SIDE_BOTTOM, 0);
        const Rect left = g_.stripRect(SIDE_LEFT, 0), right = g_.stripRect(SIDE_RIGHT, 0);
        kit_.DrawLine(top.left, top.bottom - 1, top.right, top.bottom - 1);
        kit_.DrawLine(bottom.left, bottom.top, bottom.right, bottom.top);
        kit_.DrawLine(left.right - 1, left.top, left.right - 1, left.bottom);
        kit_.DrawLine(right.left, right.top, right.right, right.top);
        kit_.DrawLine(right.left, right.top, right.left, right.bottom);
        // Zoomed out, only the ends of each ruler are numbered: centre 10 with radius 20 gives -10
        // and 30. No lines between cells are drawn either.
        if (zoomedOut()) {
            for (const Rect& s : {top, bottom}) {
                kit_.TextCentred(number(int64_t{cx_} - rx_), Rect{s.left, s.top, s.left + 90, s.bottom});
                kit_.TextCentred(number(int64_t{cx_} + rx_), Rect{s.right - 90, s.top, s.right, s.bottom});
            }
            for (const Rect& s : {left, right}) {
                kit_.TextUp(number(int64_t{cy_} - ry_), Rect{s.left, s.top, s.right, s.top + 48});
                kit_.TextUp(number(int64_t{cy_} + ry_), Rect{s.left, s.bottom - 48, s.right, s.bottom});
            }
            return;
        }
        // i is the offset from the centre column, so adding the radius counts boxes from the left
        // edge. With centre 100, radius 3 and cells 40 wide, i = 2 puts the number 102 at 200
        // pixels from the left.
        for (int i = -rx_; i <= rx_; ++i) {
            const int boxLeft = top.left + (i + rx_) * cw;
            const Rect box{boxLeft, top.top, boxLeft + cw, top.bottom};
            kit_.TextCentred(number(int64_t{cx_} + i), box);
            kit_.TextCentred(number(int64_t{cx_} + i), Rect{box.left, bottom.top, box.right, bottom.bottom});
            // Runs from the top ruler to the bottom one across the map, on the last pixel column
            // of the cell. The lines between cells therefore appear only together with the rulers.
            kit_.DrawLine(box.right - 1, top.bottom, box.right - 1, bottom.top);
        }
        for (int j = -ry_; j <= ry_; ++j) {
            const int boxTop = left.top + (j + ry_) * ch;
            const Rect box{left.left, boxTop, left.right, boxTop + ch};
            kit_.TextUp(number(int64_t{cy_} + j), box);
            kit_.TextUp(number(int64_t{cy_} + j), Rect{right.left, box.top, right.right, box.bottom});
            kit_.DrawLine(left.right, box.bottom - 1, right.left, box.bottom - 1);
        }
    }

    // The sectors (or subsectors) that the view's edge rows and columns pass through.
    void nameStrips(bool sectors)
    {
        TUNIVERSE& u = *map_.universe();
        const int64_t width = sectors ? u.sectorW : u.subsectorW;
        const int64_t height = sectors ? u.sectorH : u.subsectorH;
        // The loops count in 64 bits, so that stepping past the last column cannot overflow, and
        // narrow to 32 only for the lookup.
        const auto name = [&](int64_t x, int64_t y) -> std::string {
            const auto px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
            return sectors ? u.SSECNAME(px, py, cz_) : u.SSUBNAME(px, py, cz_);
        };
        const auto strip = [&](int side) { return sectors ? g_.sectorStrip(side) : g_.subsectorStrip(side); };
        const int cw = g_.cellWidth(), ch = g_.cellHeight();
        const int64_t firstX = int64_t{cx_} - rx_, lastX = int64_t{cx_} + rx_;
        const int64_t firstY = int64_t{cy_} - ry_, lastY = int64_t{cy_} + ry_;
        const Rect top = strip(SIDE_TOP), bottom = strip(SIDE_BOTTOM);
        // Starts at the sector edge at or before the first column, which needs division that
        // rounds down. With width 8 and columns -5 to 5 the steps are -8 and 0; rounding towards
        // zero would start at 0 and leave out the names for -5 to -1.
        for (int64_t sx = floorDiv(firstX, width) * width; sx <= lastX; sx += width) {
            const int from = static_cast<int>(top.left + (sx - firstX) * cw);
            // The extra pixel makes neighbouring boxes share a border. With cells 40 wide, the
            // step at -8 covers -120 to 201 from the strip's left and the step at 0 begins at 200;
            // clipping then cuts the first to 0.
            const int to = static_cast<int>(from + width * cw + 1);
            const int l = std::max(from, top.left), r = std::min(to, top.right);
            if (l >= r)
                continue;
            // The top strip names what the first row passes through and the bottom strip the last
            // row, so the two can differ. sx may lie left of the view but is still in the same
            // sector.
            box(Rect{l, top.top, r, top.bottom}, name(sx, firstY), false);
            box(Rect{l, bottom.top, r, bottom.bottom}, name(sx, lastY), false);
        }
        const Rect left = strip(SIDE_LEFT), right = strip(SIDE_RIGHT);
        for (int64_t sy = floorDiv(firstY, height) * height; sy <= lastY; sy += height) {
            const int from = static_cast<int>(left.top + (sy - firstY) * ch);
            const int to = static_cast<int>(from + height * ch + 1);
            const int t = std::max(from, left.top), b = std::min(to, left.bottom);
            if (t >= b)
                continue;
            box(Rect{left.left, t, left.right, b}, name(firstX, sy), true);
            box(Rect{right.left, t, right.right, b}, name(lastX, sy), true);
        }
    }

    void box(const Rect& r, const std::string& text, bool upwards)
    {
        if (upwards)
            kit_.TextUp(text, r);
        else
            kit_.TextCentred(text, r);
        // Outlines the text just drawn; with a filled brush it would cover it.
        dc_.DrawRectangle(r.left, r.top, r.width(), r.height());
    }

    void cells()
    {
        pictured_.clear();
        const bool hexIn = !zoomedOut() && g_.hex();
        for (int j = -ry_; j <= ry_; ++j)
            for (int i = -rx_; i <= rx_; ++i) {
                const Rect r = g_.cellRect(i, j);
                // A hexagon's outline reaches 12 pixels past the cell's right edge and touches its
                // bottom edge, so the test is widened. Otherwise a repaint beside the cell would
                // leave part of the outline out.
                if (!(hexIn ? r.widened(13, 1) : r).intersects(visible_))
                    continue;
                TSYSTEM* system = map_.CellSystem(i, j);
                // A cell without a system stays empty.
                if (!system)
                    continue;
                if (zoomedOut())
                    pictured_.push_back({r, worldPicture(system->mainWorld)});
                else if (g_.hex())
                    hexCell(r, cellContent(*system));
                else
                    squareCell(r, cellContent(*system));
            }
        // Draws the gathered pictures together; the list is empty unless the map is zoomed out.
        kit_.BlitEach(pictured_);
    }

    void squareCell(const Rect& r, const CellContent& c)
    {
        kit_.SetTarget(&dc_);  // the texts in the context's own font
        // Three bands: name, profile with base marks, trade codes with world marks. The last runs
        // down to the cell's bottom and takes up the remainder of the division.
        const int third = r.height() / 3;
        kit_.TextAt(c.name, Rect{r.left + 1, r.top + 1, r.right - 1, r.top + 1 + third});
        // Leaves 37 pixels on the right for three marks of 12 and a margin of 1. Each mark has its
        // own place, so a missing one leaves a gap and the others do not shift.
        const Rect band{r.left + 1, r.top + 1 + third, r.right - 37, r.top + 1 + 2 * third};
        kit_.TextAt(c.profile, band);
        // Centres the marks in the band: at height 20 they start 4 pixels down. A band under 13
        // pixels has no room to spare, and they start at its top.
        const int markTop = band.height() >= 13 ? band.top + (band.height() - 12) / 2 : band.top;
        if (c.naval)
            kit_.Blit(Rect{r.right - 37, markTop, r.right - 25, markTop + 12}, PIC_NAVAL_BASE);
        if (c.scout)
            kit_.Blit(Rect{r.right - 25, markTop, r.right - 13, markTop + 12}, PIC_SCOUT_BASE);
        if (c.local)
            kit_.Blit(Rect{r.right - 13, markTop, r.right - 1, markTop + 12}, PIC_LOCAL_BASE);
        const Rect bottom{r.left + 1, r.top + 1 + 2 * third, r.right - 25, r.bottom};
        kit_.TextAt(c.tradeCodes, bottom);
        const int lowTop = bottom.top + (bottom.height() - 12) / 2;
        if (c.water)
            kit_.Blit(Rect{r.right - 25, lowTop, r.right - 13, lowTop + 12}, PIC_WET_WORLD);
        if (c.gasGiants)
            kit_.Blit(Rect{r.right - 13, lowTop, r.right - 1, lowTop + 12}, PIC_GAS_GIANT);
    }

    void hexCell(const Rect& r, const CellContent& c)
    {
        const int q = r.height() / 4;
        const int mid = (r.top + r.bottom) / 2;
        // The middle of the hexagon, which spans r.left to r.right + 12. For 100 to 220 that is
        // 166. The marks are placed around it, from 48 pixels left for the naval base to a gas
        // giant that ends 48 pixels right.
        const int m = (r.left + r.right + 12) / 2;
        kit_.TextCentred(c.shortNumber, Rect{r.left + 12, r.top + 1, r.right, r.top + q});
        kit_.TextCentred(c.name, Rect{r.left + 1, r.top + q, r.right + 11, mid});
        const auto mark = [&](int x, int picture) { kit_.Blit(Rect{x, mid, x + 12, mid + 12}, picture); };
        if (c.naval)
            mark(m - 48, PIC_NAVAL_BASE);
        if (c.scout)
            mark(m - 36, PIC_SCOUT_BASE);
        if (c.local)
            mark(m - 24, PIC_LOCAL_BASE);
        mark(m - 6, c.picture);
        if (c.gasGiants)
            mark(m + 36, PIC_GAS_GIANT);
        kit_.TextCentred(c.profile, Rect{r.left + 12, r.bottom - q, r.right, r.bottom - 1});
        kit_.SelectPen(CDrawKit::WHITE);
        // Seven points for six corners, because DrawLines does not close the figure by itself.
        const wxPoint outline[] = {{r.left, mid},       {r.left + 12, r.top},    {r.right, r.top}, {r.right + 12, mid},
                                   {r.right, r.bottom}, {r.left + 12, r.bottom}, {r.left, mid}};
        dc_.DrawLines(7, outline);
    }

    void cursor()
    {
        // The cursor is an offset from the centre cell, like i and j in cells().
        Rect r = g_.cellRect(map_.cursorX(), map_.cursorY());
        if (!zoomedOut()) {
            if (g_.hex())
                r.left += 12;
            r = Rect{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
        }
        dc_.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
        dc_.SetBrush(*wxTRANSPARENT_BRUSH);
        dc_.DrawRectangle(r.left, r.top, r.width(), r.height());
        // The dotted pen was set on the context directly, so the kit's white pen is put back.
        kit_.SelectPen(CDrawKit::WHITE);
    }

    wxDC& dc_;
    UniverseMap& map_;
    MapGeometry g_;
    CDrawKit& kit_;
    // Limits the cells only; frame, rulers, strips and cursor are drawn in full each time.
    Rect visible_;
    int rx_, ry_;
    int32_t cx_, cy_, cz_;
    // The zoomed-out cells and the pictures they show.
    std::vector<CDrawKit::Pictured> pictured_;
};

}  // namespace

void PaintMap(wxDC& dc, UniverseMap& map, const Rect& visible) { Painter(dc, map, visible).paint(); }

}  // namespace viewer
