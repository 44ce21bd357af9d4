/*
 * Draws one clipped area of a map by one of two routes, chosen in DrawMap. For the screen, the map
 * is first composed into a pixel raster from the shared terrain pictures, and the finished raster
 * is copied to the device context. For paper, the hexes are drawn as polygons filled with pattern
 * brushes, so the output goes through wx drawing calls. Both routes take positions in map pixels
 * at the given zoom.
 */
#include "map_painter.h"

#include "map_picture.h"
#include "terrain_graphics.h"
#include "view_rules.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <cairo.h>

#include <array>
#include <optional>

namespace worldmap {

namespace {

using worldmap::Point;
using worldmap::Rect;

wxImage toImage(const worldmap::Picture& p)
{
    // The false skips clearing the new image, since the loop overwrites each byte. That needs
    // p.pixels to hold exactly width * height words.
    wxImage image(p.width, p.height, false);
    unsigned char* rgb = image.GetData();
    for (const std::uint32_t px : p.pixels) {
        *rgb++ = static_cast<unsigned char>(px >> 16);
        *rgb++ = static_cast<unsigned char>(px >> 8);
        *rgb++ = static_cast<unsigned char>(px);
    }
    return image;
}

// The picture straight onto the context's cairo surface (0x00RRGGBB words are
// cairo's own 24-bit layout), else through a bitmap.
void drawPicture(wxDC& dc, worldmap::Picture& picture, Point at)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr) {
        dc.DrawBitmap(wxBitmap(toImage(picture)), at.x, at.y);
        return;
    }
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it. A row is width * 4 bytes with no padding.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_RGB24,
                                            picture.width, picture.height, picture.width * 4);
    cairo_save(cr);
    cairo_set_source_surface(cr, surface, at.x, at.y);
    // SOURCE replaces what lies beneath instead of blending with it; save and restore keep this
    // setting and the source from leaking into later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, at.x, at.y, picture.width, picture.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void drawScreen(wxDC& dc, const worldmap::WorldMap& map, int z, Rect clip)
{
    // The raster covers just the clip, so its top left pixel belongs at the clip's corner, not at
    // the map's origin.
    worldmap::Raster raster = worldmap::paintScreen(map, CTerrainGraphics::instance().pictures(), z, clip);
    drawPicture(dc, raster.picture(), {clip.left, clip.top});
}

// The print patterns as brushes, black where the pattern is dark.
class PatternBrushes {
public:
    const wxBrush& of(int code)
    {
        // Each brush is built on first use and kept for the rest of the drawing pass. The mask
        // keeps the index within the 16 slots, and a code with an empty pattern gets plain grey.
        std::optional<wxBrush>& b = brushes_[std::size_t(code & 0x0F)];
        if (!b) {
            const worldmap::Picture& p = CTerrainGraphics::instance().pattern(code);
            b = p.empty() ? wxBrush(wxColour(128, 128, 128)) : wxBrush(wxBitmap(toImage(p)));
        }
        return *b;
    }

private:
    std::array<std::optional<wxBrush>, 16> brushes_;
};

std::array<wxPoint, 7> toPoints(const worldmap::Outline& o)
{
    std::array<wxPoint, 7> points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = wxPoint(o.points[i].x, o.points[i].y);
    return points;
}

void drawPaper(wxDC& dc, const worldmap::WorldMap& map, int z, Rect clip)
{
    PatternBrushes brushes;
    // Where the zoom does not call for big hexes, the cells are filled first without a pen, so
    // that the big hex outlines drawn afterwards stay on top.
    if (!worldmap::bigHexZoom(z)) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (const Point c : worldmap::cellsIn(map, z, clip))
            if (map.IsValid(c)) {
                dc.SetBrush(brushes.of(map.cell(c.x, c.y)));
                auto points = toPoints(map.HexOutline(c, z));
                dc.DrawPolygon(7, points.data(), 0, 0, wxWINDING_RULE);
            }
    }
    dc.SetPen(*wxBLACK_PEN);
    for (const Point c : worldmap::bigHexesIn(map, z, clip)) {
        const int majority = map.BigHexMajority(c);
        // A negative majority means there is no terrain to index a brush with, so that big hex
        // gets neither fill nor outline.
        if (majority < 0)
            continue;
        auto points = toPoints(map.BigHexOutline(c, z));
        if (worldmap::bigHexZoom(z)) {
            dc.SetBrush(brushes.of(majority));
            dc.DrawPolygon(7, points.data(), 0, 0, wxWINDING_RULE);
        } else {
            dc.DrawLines(7, points.data());
        }
    }
    const Point a = map.HexToPixel({0, 0}, z), b = map.HexToPixel({worldmap::kColumns, worldmap::kRows}, z);
    // The frame comes last and needs the transparent brush; with a pattern brush still set, it
    // would cover the finished map.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(a.x, a.y, b.x - a.x, b.y - a.y);
}

}  // namespace

void DrawMap(wxDC& dc, const worldmap::WorldMap& map, int z, Rect clip, bool printing)
{
    if (clip.empty())
        return;
    if (printing)
        drawPaper(dc, map, z, clip);
    else
        drawScreen(dc, map, z, clip);
}

}  // namespace worldmap
