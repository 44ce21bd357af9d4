/*
 * Draws a list of systems as rows and offers the focus commands on a right click. list_ holds the
 * items and the selection, while wxVListBox keeps its own count and selection, so Refill copies
 * them to the control and onSelect copies a user's choice back. OnDrawItem passes a row to
 * DrawLine unless a library message is showing. A right click selects the row and opens the menu,
 * and onMenu runs the chosen command on list_.
 */
#include "system_list_box.h"

#include "command_ids.h"
#include "draw_kit.h"
#include "focus_commands.h"
#include "menu_build.h"

#include "message_box.h"
#include "popup_menu.h"

#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/weakref.h>

namespace viewer {
namespace {

constexpr int LINE = 12;

void focusRect(wxDC& dc, const Rect& r)
{
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(r.left, r.top, r.width(), r.height());
}

}  // namespace

CSystemListBox::CSystemListBox(wxWindow* parent, int id, const wxPoint& position, const wxSize& size)
    : wxVListBox(parent, id, position, size, wxVSCROLL | wxBORDER_SIMPLE)
{
    SetBackgroundColour(*wxBLACK);
    Bind(wxEVT_RIGHT_DOWN, &CSystemListBox::onRightDown, this);
    Bind(wxEVT_LISTBOX, &CSystemListBox::onSelect, this);
    Bind(wxEVT_MENU, &CSystemListBox::onMenu, this);
}

void CSystemListBox::Refill()
{
    // The count goes first, so that the selection falls within the new range.
    SetItemCount(list_.items().size());
    SetSelection(list_.selection());
    Refresh();
}

void CSystemListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t) const
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(rect);
}

// Under a library message the lines wait for its answer.
void CSystemListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    if (!platform::ui::libraryMessageShowing())
        return DrawLine(dc, rect, n);
    // Refresh is not const, hence the cast; the weak reference covers a list box destroyed before
    // the callback runs.
    platform::ui::whenLibraryFree([self = wxWeakRef<CSystemListBox>(const_cast<CSystemListBox*>(this))] {
        if (self)
            self->Refresh();
    });
}

void CSystemListBox::DrawLine(wxDC& dc, const wxRect& rect, std::size_t n) const
{
    const SystemListItem& item = list_.items()[n];
    const bool selected = static_cast<int>(n) == list_.selection();
    CDrawKit& kit = CDrawKit::instance();
    kit.SetTarget(&dc);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxWHITE);
    kit.SelectFont(CDrawKit::FIXED_FONT);
    const int top = rect.y, bottom = rect.y + LINE, right = rect.GetRight() + 1;
    const auto box = [&](int left, int width) { return Rect{left, top, left + width, bottom}; };
    if (!item.system) {
        const Rect number = box(rect.x, 6 * static_cast<int>(item.shortNumber.size()));
        kit.TextAt(item.shortNumber, number);
        const Rect picture = box(number.right + 6, 12);
        kit.Blit(picture, PIC_NULL_POINT);
        const Rect text{picture.right + 6, top, right, bottom};
        kit.TextAt("<null point>", text);
        if (selected)
            focusRect(dc, text);
        kit.SetTarget(nullptr);
        return;
    }
    const SystemLine line = systemLine(*item.system);
    // Columns allow 6 pixels to a character, with gaps of 6. From x 0 a four-character number
    // takes 0 to 24, the picture 30 to 42, the name 48 to 96, and the details start at 102.
    const Rect number = box(rect.x, 6 * static_cast<int>(line.shortNumber.size()));
    kit.TextAt(line.shortNumber, number);
    const Rect picture = box(number.right + 6, 12);
    kit.Blit(picture, line.picture);
    const Rect name = box(picture.right + 6, 48);
    kit.TextAt(line.name, name);
    // Marks are 12 pixels wide and flush right: with right at 300 and two marks, they start at 276
    // and 288, and the details end at 276.
    const int marksLeft = right - 12 * static_cast<int>(line.marks.size());
    const Rect details{name.right + 6, top, marksLeft, bottom};
    kit.TextAt(line.details, details);
    for (std::size_t k = 0; k < line.marks.size(); ++k)
        kit.Blit(box(marksLeft + 12 * static_cast<int>(k), 12), line.marks[k]);
    // 72 is the distance from the picture's left edge to the details (12 + 6 + 48 + 6), so the
    // focus mark leaves out the number and the marks.
    if (selected)
        focusRect(dc, Rect{details.left - 72, top, details.right, bottom});
    kit.SetTarget(nullptr);
}

void CSystemListBox::onSelect(wxCommandEvent& event)
{
    list_.select(GetSelection());
    event.Skip();
}

void CSystemListBox::onRightDown(wxMouseEvent& event)
{
    RightClickAt(event.GetPosition());
    event.Skip();
}

void CSystemListBox::RightClickAt(const wxPoint& point)
{
    const int hit = VirtualHitTest(point.y);
    if (hit == wxNOT_FOUND)
        return;
    // Selecting comes before AddFocusItems, which builds the entries from list_.
    list_.select(hit);
    SetSelection(hit);
    MenuSpec items;
    AddFocusItems(items, list_);
    std::unique_ptr<wxMenu> menu = makeMenu(items);
    const wxRect item = GetItemRect(static_cast<std::size_t>(hit));
    platform::ui::trackPopupMenu(*this, *menu, item.GetTopLeft());
}

void CSystemListBox::onMenu(wxCommandEvent& event)
{
    if (!IsFocusCommand(event.GetId())) {
        event.Skip();
        return;
    }
    if (RunFocusCommand(this, list_, event.GetId()))
        Refresh();
}

}  // namespace viewer
