/*
 * Shows a BodyList as a virtual list box and turns mouse input into selection, branch toggling and
 * menu commands. The list_ member holds the items and the selection, and the control mirrors both:
 * changes to the items go through Refill, and a user's click is copied back in onSelect. Painting
 * and several handlers go through the library_wait helpers, and rows are drawn with the shared
 * CDrawKit.
 */
#include "body_list_box.h"

#include "draw_kit.h"
#include "focus_commands.h"
#include "library_wait.h"
#include "menu_build.h"

#include "popup_menu.h"

#include <wx/dc.h>
#include <wx/menu.h>

namespace viewer {
namespace {

void focusRect(wxDC& dc, const Rect& r)
{
    // The transparent brush leaves the icon under the dotted frame visible.
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(r.left, r.top, r.width(), r.height());
}

}  // namespace

CBodyListBox::CBodyListBox(wxWindow* parent, int id, const wxRect& place)
    : wxVListBox(parent, id, place.GetPosition(), place.GetSize(), wxVSCROLL | wxBORDER_SIMPLE)
{
    SetBackgroundColour(*wxBLACK);
    Bind(wxEVT_LISTBOX, &CBodyListBox::onSelect, this);
    Bind(wxEVT_LISTBOX_DCLICK, &CBodyListBox::onDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CBodyListBox::onRightDown, this);
    Bind(wxEVT_MENU, &CBodyListBox::onMenu, this);
}

void CBodyListBox::Refill()
{
    // The count goes first because SetSelection needs an index within the current item count.
    SetItemCount(static_cast<std::size_t>(list_.count()));
    SetSelection(list_.selection());
    Refresh();
}

void CBodyListBox::Fill(TBODY* root)
{
    list_.Fill(root);
    Refill();
}

void CBodyListBox::Toggle(int index)
{
    list_.Toggle(index);
    Refill();
}

void CBodyListBox::ExpandAll()
{
    list_.ExpandAll();
    Refill();
}

void CBodyListBox::SelectBody(const TBODY* body)
{
    list_.SelectBody(body);
    // Setting the selection from code sends no wxEVT_LISTBOX, so onSelect_ does not run here;
    // RightClickAt calls it itself.
    SetSelection(list_.selection());
}

wxRect CBodyListBox::ItemRect(const TBODY* body) const
{
    const int index = list_.IndexOf(body);
    return index < 0 ? wxRect() : GetItemRect(static_cast<std::size_t>(index));
}

TBODY* CBodyListBox::BodyAt(const wxPoint& point) const
{
    const int hit = VirtualHitTest(point.y);
    // A point below the last row hits nothing and gives null.
    return hit == wxNOT_FOUND ? nullptr : list_.items()[static_cast<std::size_t>(hit)];
}

void CBodyListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t) const
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(rect);
}

void CBodyListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // A true result means the row is not drawn in this pass. The const_cast is needed because
    // wxVListBox declares this override const.
    if (!repaintWhenLibraryFree(*const_cast<CBodyListBox*>(this)))
        DrawRow(dc, rect, n);
}

void CBodyListBox::DrawRow(wxDC& dc, const wxRect& rect, std::size_t n) const
{
    TBODY& body = *list_.items()[n];
    const BodyRow row = bodyRow(body, list_.expanded(body), rect.width);
    CDrawKit& kit = CDrawKit::instance();
    kit.SetTarget(&dc);
    kit.SelectFont(CDrawKit::FIXED_FONT);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxWHITE);
    // bodyRow lays a row out from its own origin, so a picture at top 0 in a row starting at y 36
    // is drawn at y 36.
    const auto at = [&](const Rect& r) { return r.shifted(rect.x, rect.y); };
    for (const RowPicture& p : row.pictures)
        kit.Blit(at(p.rect), p.picture);
    kit.TextAt(row.name, at(row.nameBox));
    kit.TextAt(row.rest, at(row.restBox));
    kit.TextAt(row.orbit, at(row.orbitBox));
    if (static_cast<int>(n) == list_.selection())
        focusRect(dc, at(row.icon));
    // Puts the replaced font back and drops the pointer to a device context that belongs to the
    // paint call.
    kit.SetTarget(nullptr);
}

void CBodyListBox::onSelect(wxCommandEvent& event)
{
    // Updated before the handler runs, since owners read SelectedBody() in it.
    list_.select(GetSelection());
    if (onSelect_)
        whenLibraryFreeFor(this, [this] { onSelect_(); })();
    event.Skip();
}

void CBodyListBox::onDoubleClick(wxCommandEvent&)
{
    whenLibraryFreeFor(this, [this] { Toggle(); })();
}

void CBodyListBox::onRightDown(wxMouseEvent& event)
{
    RightClickAt(event.GetPosition());
    event.Skip();
}

void CBodyListBox::RightClickAt(const wxPoint& point)
{
    TBODY* body = BodyAt(point);
    if (!body)
        return;
    SelectBody(body);
    if (onSelect_)
        onSelect_();
    MenuSpec items;
    AddFocusItems(items, list_);
    std::unique_ptr<wxMenu> menu = makeMenu(items);
    // The row's place is asked for after SelectBody, because selecting a row can scroll it into
    // view and move it. The chosen command arrives in onMenu.
    platform::ui::trackPopupMenu(*this, *menu, ItemRect(body).GetTopLeft());
}

void CBodyListBox::onMenu(wxCommandEvent& event)
{
    if (!IsFocusCommand(event.GetId())) {
        event.Skip();
        return;
    }
    // The id is copied into the lambda, which must not rely on the event once this handler has
    // returned.
    whenLibraryFreeFor(this, [this, id = event.GetId()] { RunFocusCommand(this, list_, id); })();
}

}  // namespace viewer
