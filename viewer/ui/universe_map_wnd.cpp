/*
 * Ties a UniverseMap to a wx window: input events become calls on the map, and the map answers
 * through the MapHost overrides, which repaint, resize or notify the parent. Menu commands go
 * through RunCommand, which offers them to the map first, then to the window's own dialogs and
 * operations, then to the focus commands. While a library message is up, deferWhileLibraryBusy
 * puts off painting and fitting, and catchUp makes up for them once afterwards.
 */
#include "universe_map_wnd.h"

#include "command_ids.h"
#include "expanded_system_dlg.h"
#include "focus_commands.h"
#include "map_commands.h"
#include "map_painter.h"
#include "menu_build.h"

#include "message_box.h"
#include "popup_menu.h"

#include "universe/universe.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace viewer {

using platform::ui::messageBox;

CUniverseMapWnd::CUniverseMapWnd(UniverseMap& map, wxWindow* parent, const wxPoint& position, const wxSize& size)
    : map_(map)
{
    // wxAutoBufferedPaintDC in onPaint requires this style, under which the paint handler draws
    // the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS lets the arrow keys reach onKeyDown where a dialog would use them to move the
    // focus.
    wxWindow::Create(parent, CHILD_ID, position, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, "2D Universe View");
    SetLabel("2D Universe View");
    Bind(wxEVT_PAINT, &CUniverseMapWnd::onPaint, this);
    Bind(wxEVT_KEY_DOWN, &CUniverseMapWnd::onKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &CUniverseMapWnd::onLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CUniverseMapWnd::onLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CUniverseMapWnd::onRightDown, this);
    Bind(wxEVT_SIZE, &CUniverseMapWnd::onSize, this);
    Bind(wxEVT_MENU, &CUniverseMapWnd::onMenu, this);
    // Comes last, so that a call from the map finds a window that is already created.
    map_.setHost(this);
}

// The map outlives the window and must not keep a pointer to it.
CUniverseMapWnd::~CUniverseMapWnd() { map_.setHost(nullptr); }

void CUniverseMapWnd::invalidateAll() { Refresh(false); }

void CUniverseMapWnd::invalidate(const Rect& area)
{
    const wxRect r(area.left, area.top, area.width(), area.height());
    RefreshRect(r, false);
}

void CUniverseMapWnd::notifyParent(int notification)
{
    if (wxWindow* parent = GetParent()) {
        // wxQueueEvent takes ownership of the event, so it is not deleted here. The parent handles
        // it later from the event loop, after the current map call has returned.
        auto* event = new wxCommandEvent(wxEVT_MENU, notification);
        event->SetEventObject(this);
        wxQueueEvent(parent, event);
    }
}

Extent CUniverseMapWnd::clientSize() const
{
    const wxSize size = GetClientSize();
    return {size.x, size.y};
}

void CUniverseMapWnd::resizeTo(const Extent& extent) { SetClientSize(extent.width, extent.height); }

bool CUniverseMapWnd::deferWhileLibraryBusy()
{
    if (!platform::ui::libraryMessageShowing())
        return false;
    // Several paint and size events can arrive while the message is up; the flag makes them share
    // one catch-up. The weak reference turns null if the window is destroyed in the meantime.
    if (!catchUpPending_) {
        catchUpPending_ = true;
        platform::ui::whenLibraryFree([self = wxWeakRef<CUniverseMapWnd>(this)] {
            if (self)
                self->catchUp();
        });
    }
    return true;
}

void CUniverseMapWnd::catchUp()
{
    // Cleared first, so that a later message can ask for a catch-up of its own.
    catchUpPending_ = false;
    wxBusyCursor wait;
    const wxSize size = GetClientSize();
    map_.FitRadius(size.x, size.y);
    notifyParent(ID_MAP_MOVED);
}

void CUniverseMapWnd::onPaint(wxPaintEvent&)
{
    // The DC is made even when drawing is put off, since wx needs one in a paint handler; the
    // window then stays plain black until the catch-up.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    if (deferWhileLibraryBusy())
        return;
    const wxRect box = GetUpdateRegion().GetBox();
    // GetRight and GetBottom give the last pixel inside the box, while Rect ends one past it: a
    // box at x 10 that is 5 wide becomes 10 to 15.
    PaintMap(dc, map_, Rect{box.x, box.y, box.GetRight() + 1, box.GetBottom() + 1});
}

void CUniverseMapWnd::onKeyDown(wxKeyEvent& event)
{
    wxBusyCursor wait;
    switch (event.GetKeyCode()) {
    case WXK_PAGEUP: map_.MoveCursor(0, 0, -1); break;
    case WXK_PAGEDOWN: map_.MoveCursor(0, 0, 1); break;
    case WXK_LEFT: map_.MoveCursor(-1, 0, 0); break;
    case WXK_UP: map_.MoveCursor(0, -1, 0); break;
    case WXK_RIGHT: map_.MoveCursor(1, 0, 0); break;
    case WXK_DOWN: map_.MoveCursor(0, 1, 0); break;
    default: event.Skip(); break;
    }
}

void CUniverseMapWnd::onLeftDown(wxMouseEvent& event)
{
    SetFocus();
    map_.ClickAt(event.GetX(), event.GetY());
    event.Skip();
}

void CUniverseMapWnd::onRightDown(wxMouseEvent& event)
{
    // The click goes to the map before the menu is built, so that ContextMenu answers for the
    // clicked place.
    map_.ClickAt(event.GetX(), event.GetY());
    OpenContextMenu(wxPoint(event.GetX() - 1, event.GetY()));
}

void CUniverseMapWnd::OpenContextMenu(const wxPoint& clientPoint)
{
    std::unique_ptr<wxMenu> menu = makeMenu(map_.ContextMenu());
    platform::ui::trackPopupMenu(*this, *menu, clientPoint);
}

void CUniverseMapWnd::onLeftDoubleClick(wxMouseEvent& event) { DoubleClickAt(event.GetPosition()); }

void CUniverseMapWnd::DoubleClickAt(const wxPoint& point)
{
    const MapGeometry g = map_.geometry();
    const int code = g.hitTest(point.x, point.y);
    // Read once, before any Goto, so that the targets below count from the original centre.
    const int64_t x = map_.centreX(), y = map_.centreY(), z = map_.centreZ();
    // The high four bits of the code name the zone, the low four the side within the inner strip.
    switch (code & 0xF0) {
    case HIT_GRID: {
        const CellOffset cell = g.pointToCell(point.x, point.y);
        if (TSYSTEM* system = map_.CellSystem(cell.i, cell.j)) {
            CExpandedSystemDlg expanded(*system, this);
            expanded.ShowModal();
        } else {
            OpenContextMenu(point);
        }
        return;
    }
    case HIT_INNER_STRIP: {
        wxBusyCursor wait;
        const int side = code & 0x0F;
        if (side == SIDE_TOP)
            map_.Goto(x, y - 1, z);
        if (side == SIDE_BOTTOM)
            map_.Goto(x, y + 1, z);
        if (side == SIDE_LEFT)
            map_.Goto(x - 1, y, z);
        if (side == SIDE_RIGHT)
            map_.Goto(x + 1, y, z);
        return;
    }
    case HIT_SUBSECTOR_STRIP:
    case HIT_SECTOR_STRIP: RenameAt(*this, point); return;
    default: {
        wxBusyCursor wait;
        const int64_t dx = (code == HIT_TOP_LEFT || code == HIT_BOTTOM_LEFT) ? -1 : 1;
        const int64_t dy = (code == HIT_TOP_LEFT || code == HIT_TOP_RIGHT) ? -1 : 1;
        // A corner moves across first and then down or up: from centre (10, 20), the top left goes
        // to (9, 20) and then to (9, 19).
        map_.Goto(x + dx, y, z);
        map_.Goto(x + dx, y + dy, z);
        return;
    }
    }
}

void CUniverseMapWnd::onSize(wxSizeEvent& event)
{
    // Skipped before the early return, so that wx's own size handling runs even when the fit is
    // put off.
    event.Skip();
    if (deferWhileLibraryBusy())
        return;
    const wxSize size = event.GetSize();
    wxBusyCursor wait;
    map_.FitRadius(size.x, size.y);
}

void CUniverseMapWnd::onMenu(wxCommandEvent& event)
{
    if (!RunCommand(event.GetId()))
        event.Skip();
}

void CUniverseMapWnd::askAndRun(const char* question, int16_t (TUNIVERSE::*operation)(int32_t, int32_t, int32_t))
{
    if (messageBox(this, question, platform::ui::MB_YESNO) != platform::ui::IDYES || !map_.universe())
        return;
    wxBusyCursor wait;
    int32_t x = 0, y = 0, z = 0;
    map_.FocusCoordinates(x, y, z);
    (map_.universe()->*operation)(x, y, z);
    // The centre stays the same; going there again lets the map take up the changed sector.
    map_.Goto(map_.centreX(), map_.centreY(), map_.centreZ());
}

void CUniverseMapWnd::paste()
{
    int32_t x = 0, y = 0, z = 0;
    if (PasteCoordinates(x, y, z)) {
        wxBusyCursor wait;
        map_.Goto(x, y, z);
    } else {
        messageBox(this, "Cannot paste from Clipboard.", platform::ui::MB_OK);
    }
}

bool CUniverseMapWnd::RunCommand(int id)
{
    {
        // The busy cursor ends with this block, before the commands below open their dialogs and
        // questions.
        wxBusyCursor wait;
        if (map_.Command(id))
            return true;
    }
    switch (id) {
    case CMD_MAP_GOTO:
    case CMD_VIEW_GOTO: GotoPoint(*this); return true;
    case CMD_MAP_RADIUS:
    case CMD_VIEW_RADIUS: SetViewRadius(*this); return true;
    case CMD_IMPORT: ImportSector(*this); return true;
    case CMD_EXPORT: ExportSector(*this); return true;
    case CMD_PASTE: paste(); return true;
    case CMD_CLEAR_SECTOR:
        askAndRun("Clear all systems from sector: are you sure?", &TUNIVERSE::CLEARSECTOR);
        return true;
    case CMD_RESET_SECTOR:
        askAndRun("Reset all systems in sector to generated: are you sure?", &TUNIVERSE::RESETSECTOR);
        return true;
    default: break;
    }
    if (!IsFocusCommand(id))
        return false;
    if (RunFocusCommand(this, map_, id))
        map_.RepaintCell(map_.cursorX(), map_.cursorY());
    // These two go to the centre again whatever RunFocusCommand answered, beyond the repaint of
    // the single cell above.
    if (id == CMD_CREATE_SYSTEM || id == CMD_DELETE_SYSTEM) {
        wxBusyCursor wait;
        map_.Goto(map_.centreX(), map_.centreY(), map_.centreZ());
    }
    return true;
}

}  // namespace viewer
