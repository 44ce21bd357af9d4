/*
 * Shows an OrbitDiagram in a wx child window and feeds it mouse input. Presses, moves and releases
 * go to the diagram, which calls back through DiagramHost to ask for repaints, report a new focus
 * or read the window size. A paint event clears the window to black and, unless the library is
 * busy, has Paint draw the bodies of the diagram's Scene through the shared CDrawKit. A right
 * click on a body opens the focus menu instead of starting a drag, and the chosen command is
 * handled in onMenu.
 */
#include "orbit_diagram_wnd.h"

#include "draw_kit.h"
#include "focus_commands.h"
#include "library_wait.h"
#include "menu_build.h"

#include "popup_menu.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>

namespace viewer {
namespace {

Point pointOf(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }

void polyline(CDrawKit& kit, const std::vector<Point>& points)
{
    for (std::size_t k = 1; k < points.size(); ++k)
        kit.DrawLine(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y);
}

}  // namespace

COrbitDiagramWnd::COrbitDiagramWnd(wxWindow* parent, const wxRect& place)
{
    // wxAutoBufferedPaintDC in onPaint requires this background style, and it is set before Create
    // makes the native window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxWindow::Create(parent, CHILD_ID, place.GetPosition(), place.GetSize(), wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &COrbitDiagramWnd::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COrbitDiagramWnd::onLeftDown, this);
    Bind(wxEVT_LEFT_UP, &COrbitDiagramWnd::onLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &COrbitDiagramWnd::onRightDown, this);
    Bind(wxEVT_RIGHT_UP, &COrbitDiagramWnd::onRightUp, this);
    Bind(wxEVT_MOTION, &COrbitDiagramWnd::onMotion, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        // The point is copied out now, because the event lives only as long as this handler while
        // the callable may run later.
        whenLibraryFreeFor(this, [this, at = pointOf(e)] { diagram_.LeftDoubleClick(at); })();
    });
    Bind(wxEVT_RIGHT_DCLICK,
         [this](wxMouseEvent&) { whenLibraryFreeFor(this, [this] { diagram_.RightDoubleClick(); })(); });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &COrbitDiagramWnd::onCaptureLost, this);
    Bind(wxEVT_MENU, &COrbitDiagramWnd::onMenu, this);
    diagram_.setHost(this);
}

// Detaches the host first, so that the diagram, a member destroyed after this body, keeps no
// pointer to a half-destroyed window.
COrbitDiagramWnd::~COrbitDiagramWnd() { diagram_.setHost(nullptr); }

void COrbitDiagramWnd::invalidateAll() { Refresh(false); }

void COrbitDiagramWnd::invalidate(const Rect& area)
{
    RefreshRect(wxRect(area.left, area.top, area.width(), area.height()), false);
}

void COrbitDiagramWnd::focusChanged()
{
    if (onFocus_)
        onFocus_();
}

Extent COrbitDiagramWnd::windowSize() const
{
    const wxSize size = GetSize();
    return {size.x, size.y};
}

void COrbitDiagramWnd::onPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    // The paint DC is already made by now, so leaving early still validates the update region;
    // otherwise Windows would keep sending paint events.
    if (repaintWhenLibraryFree(*this))
        return;
    const wxRect box = GetUpdateRegion().GetBox();
    // GetRight and GetBottom are inclusive while Rect ends one past: a box at x 10, 20 wide, has
    // GetRight 29 and gives right 30.
    Paint(dc, Rect{box.x, box.y, box.GetRight() + 1, box.GetBottom() + 1});
}

void COrbitDiagramWnd::Paint(wxDC& dc, const Rect& visible)
{
    CDrawKit& kit = CDrawKit::instance();
    kit.SetTarget(&dc);
    for (const DiagramBody& shown : diagram_.Scene(visible)) {
        for (const Rect& icon : shown.ring)
            kit.Blit(icon, PIC_BELT);
        kit.SelectPen(CDrawKit::BLUE);
        polyline(kit, shown.ahead);
        kit.SelectPen(CDrawKit::RED);
        polyline(kit, shown.behind);
        kit.SelectFont(CDrawKit::FIXED_FONT);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.SetTextBackground(*wxBLACK);
        dc.SetTextForeground(*wxWHITE);
        kit.Blit(shown.icon, shown.picture);
        kit.TextPoint(shown.label, shown.icon.right + OrbitDiagram::ICON / 2, shown.icon.top + OrbitDiagram::ICON / 2);
    }
    // The kit is shared, so its pointer to dc is dropped before dc goes away; the focus mark below
    // uses dc directly.
    kit.SetTarget(nullptr);
    if (TBODY* focus = diagram_.focus()) {
        const Rect r = diagram_.iconRect(*focus);
        dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r.left, r.top, r.width(), r.height());
    }
}

void COrbitDiagramWnd::hold()
{
    if (!HasCapture())
        CaptureMouse();
}

void COrbitDiagramWnd::letGo(const wxMouseEvent& event)
{
    // With both buttons pressed, letting go of one keeps the capture for the drag that goes on
    // with the other.
    if (HasCapture() && !event.LeftIsDown() && !event.RightIsDown())
        ReleaseMouse();
}

void COrbitDiagramWnd::onLeftDown(wxMouseEvent& event)
{
    SetFocus();
    hold();
    diagram_.LeftDown(pointOf(event));
}

void COrbitDiagramWnd::onLeftUp(wxMouseEvent& event)
{
    diagram_.LeftMove(pointOf(event));
    letGo(event);
}

void COrbitDiagramWnd::onRightDown(wxMouseEvent& event)
{
    if (TBODY* body = diagram_.RightDown(pointOf(event))) {
        OpenBodyMenu(*body);
        return;
    }
    hold();
}

void COrbitDiagramWnd::onRightUp(wxMouseEvent& event)
{
    diagram_.RightMove(pointOf(event));
    letGo(event);
}

void COrbitDiagramWnd::onMotion(wxMouseEvent& event)
{
    if (event.LeftIsDown())
        diagram_.LeftMove(pointOf(event));
    if (event.RightIsDown())
        diagram_.RightMove(pointOf(event));
}

// Another window took the mouse: the drag simply ends.
void COrbitDiagramWnd::onCaptureLost(wxMouseCaptureLostEvent&) {}

void COrbitDiagramWnd::OpenBodyMenu(TBODY& body)
{
    MenuSpec items;
    AddFocusItems(items, diagram_);
    std::unique_ptr<wxMenu> menu = makeMenu(items);
    const Rect icon = diagram_.iconRect(body);
    platform::ui::trackPopupMenu(*this, *menu, wxPoint(icon.left, icon.top));
}

void COrbitDiagramWnd::onMenu(wxCommandEvent& event)
{
    if (!IsFocusCommand(event.GetId())) {
        // Skipping passes other commands on to the parent window's handlers.
        event.Skip();
        return;
    }
    whenLibraryFreeFor(this, [this, id = event.GetId()] { RunFocusCommand(this, diagram_, id); })();
}

}  // namespace viewer
