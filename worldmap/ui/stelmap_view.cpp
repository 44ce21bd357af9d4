/*
 * Shows a map in a scrolling window, paints terrain with the mouse and prints the map. MapCanvas
 * receives the wx events and forwards them to the view, which converts client points to map pixels
 * before calling the map functions. Zoom and terrain belong to the view, while the cells belong to
 * the document. Printing uses a zoom and page size stored by onBeginPrinting, so that call must
 * come before OnDraw.
 */
#include "stelmap_view.h"

#include "map_painter.h"
#include "mdi_frame.h"
#include "stelmap_doc.h"
#include "stelmap_ids.h"
#include "view_rules.h"

#include <wx/dcclient.h>
#include <wx/scrolwin.h>

namespace worldmap {

namespace {

// The view's window: draws the area of the map that needs it and passes the
// mouse on to the view.
class MapCanvas : public wxScrolledCanvas {
public:
    MapCanvas(wxWindow* parent, CStelMapView& view) : wxScrolledCanvas(parent, wxID_ANY), view_(view)
    {
        // Every paint covers its area: the map's pictures lie on black.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetBackgroundColour(*wxBLACK);
        Bind(wxEVT_PAINT, &MapCanvas::onPaint, this);
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            view_.leftButtonDown(e.GetPosition());
            // Skipping the event lets wx go on with its default handling of the click.
            e.Skip();
        });
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            view_.mouseMove(e.GetPosition(), e.LeftIsDown());
            e.Skip();
        });
    }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        // This shifts the context by the scroll position, so drawing is done in map pixels. The
        // update box is still in client pixels and is converted to match: scrolled down by 200, a
        // box at 10 to 60 becomes 210 to 260.
        DoPrepareDC(dc);
        const wxRect box = GetUpdateRegion().GetBox();
        const wxPoint at = CalcUnscrolledPosition(box.GetTopLeft());
        view_.drawScreen(dc, {at.x, at.y, at.x + box.width, at.y + box.height});
    }

    CStelMapView& view_;
};

}  // namespace

CStelMapView::CStelMapView()
{
    commands().on(ID_ZOOM_IN, [this] { setZoom(zoomedIn(zoom_)); });
    commands().on(ID_ZOOM_OUT, [this] { setZoom(zoomedOut(zoom_)); });
    commands().on(ID_TERRAIN_NONE, [this] { terrain_ = -1; });
    for (std::size_t i = 0; i < kTerrains.size(); ++i)
        commands().on(ID_TERRAIN_FIRST + int(i), [this, i] { terrain_ = std::int16_t(kTerrains[i].code); });
}

// The cast relies on the view being paired with a CStelMapDoc, and the dereference on a document
// being attached.
CStelMapDoc& CStelMapView::map() const { return *static_cast<CStelMapDoc*>(document()); }

wxScrolledCanvas* CStelMapView::canvas() const { return static_cast<wxScrolledCanvas*>(window()); }

wxWindow* CStelMapView::createWindow(wxWindow* parent) { return new MapCanvas(parent, *this); }

void CStelMapView::onInitialUpdate() { onUpdate(nullptr, 0, {}); }

// Ignores who sent the update and why: the scroll range is recomputed from the current zoom and
// the whole canvas redrawn. It does nothing while there is no window.
void CStelMapView::onUpdate(platform::ui::MdiView*, long, const std::any&)
{
    wxScrolledCanvas* c = canvas();
    if (!c)
        return;
    const Size extent = map().MapExtent(zoom_);
    // A line is a hundredth of the map, a page a tenth.
    c->SetVirtualSize(extent.cx, extent.cy);
    // An extent of 2000 scrolls in steps of 20. Below 100 the division gives 0, which would turn
    // scrolling off in that direction, so the step is at least 1.
    c->SetScrollRate(std::max(1, extent.cx / 100), std::max(1, extent.cy / 100));
    c->Refresh(true);
}

void CStelMapView::setZoom(int zoom)
{
    if (zoom == zoom_)
        return;
    zoom_ = std::int16_t(zoom);
    onUpdate(nullptr, 0, {});
}

void CStelMapView::drawScreen(wxDC& dc, Rect clip) { DrawMap(dc, map(), zoom_, clip, false); }

// The printed map has a margin of its own, so the document's other views keep
// drawing at theirs.
void CStelMapView::onBeginPrinting(wxDC&, wxSize pagePixels)
{
    page_ = pagePixels;
    // Copies only the WorldMap part of the document, so moving the origin leaves the open map
    // untouched.
    WorldMap printed = map();
    printed.setOrigin(kPrintOrigin);
    printZoom_ = worldmap::printZoom(printed, {page_.x, page_.y});
}

void CStelMapView::OnDraw(wxDC* dc)
{
    // Handles printing only; the screen is drawn from the canvas's paint event through drawScreen.
    if (!dc || !printing())
        return;
    WorldMap printed = map();
    printed.setOrigin(kPrintOrigin);
    DrawMap(*dc, printed, printZoom_, {0, 0, page_.x, page_.y}, true);
}

Point CStelMapView::mapPixel(wxPoint client) const
{
    const wxPoint p = canvas()->CalcUnscrolledPosition(client);
    return {p.x, p.y};
}

void CStelMapView::paintAt(wxPoint client)
{
    // An empty result means there is nothing to redraw. Otherwise the box is in map pixels and
    // must be turned back into client pixels, which RefreshRect expects.
    const auto box = worldmap::paintAt(map(), mapPixel(client), zoom_, terrain_);
    if (!box)
        return;
    const wxPoint at = canvas()->CalcScrolledPosition(wxPoint(box->left, box->top));
    canvas()->RefreshRect(wxRect(at.x, at.y, box->width(), box->height()), true);
}

void CStelMapView::leftButtonDown(wxPoint client) { paintAt(client); }

void CStelMapView::mouseMove(wxPoint client, bool leftButton)
{
    // With no terrain chosen (-1), a drag only updates the readout, whereas a click still goes to
    // paintAt with -1.
    if (leftButton && terrain_ >= 0) {
        paintAt(client);
        return;
    }
    if (platform::ui::MdiFrame* frame = map().mainFrame())
        frame->setMessageText(readout(map(), mapPixel(client), zoom_));
}

}  // namespace worldmap
