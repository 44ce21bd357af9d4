/*
 * Draws the session's history straight from its lines and keeps no copy. Whoever changes the
 * history must call lineAdded or cleared afterwards, so that the scroll range and the position
 * follow.
 */
#include "history_window.h"

#include "panel_colours.h"

#include <wx/dcbuffer.h>

#include <algorithm>

THistoryWindow::THistoryWindow(wxWindow* parent, const chargen::Session& session, int height, int lineHeight)
    : wxScrolledWindow(parent, wxID_ANY, {371, 0}, {268, height}, wxBORDER_SIMPLE | wxVSCROLL),
      s_(session),
      lineHeight_(lineHeight),
      linesPerPage_(height / lineHeight)
{
    SetName("Character History");
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(TextFont());
    SetScrollRate(8, lineHeight_);
    Bind(wxEVT_PAINT, &THistoryWindow::onPaint, this);
    updateRange();
}

// Like the scroller's range of line count - 1: the last line may be scrolled
// up to the top.
void THistoryWindow::updateRange()
{
    const int lines = std::max(static_cast<int>(s_.history.size()) - 1, 0);
    SetVirtualSize(40 * 8, lines * lineHeight_ + GetClientSize().y);
}

void THistoryWindow::lineAdded()
{
    const int added = static_cast<int>(s_.history.size()) - 1;
    updateRange();
    if (GetViewStart().y < added)
        Scroll(0, std::max(added - linesPerPage_ + 2, 0));
    Refresh();
}

void THistoryWindow::cleared()
{
    updateRange();
    Scroll(0, 0);
    Refresh();
}

void THistoryWindow::onPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(PanelColour(1)));
    dc.Clear();
    // Shifts the origin by the scroll position, so line i is drawn at lineHeight_ * i whatever is
    // in view.
    DoPrepareDC(dc);
    dc.SetFont(TextFont());
    SetColours(dc, 6, 1);
    const int first = GetViewStart().y;
    const int count = static_cast<int>(s_.history.size());
    // The 2 extra lines cover those cut off at the edges.
    const int last = std::min(count, first + GetClientSize().y / lineHeight_ + 2);
    for (int i = std::max(first, 0); i < last; ++i)
        dc.DrawText(wxString::FromUTF8(s_.history.line(static_cast<std::size_t>(i))), 0, lineHeight_ * i);
}
