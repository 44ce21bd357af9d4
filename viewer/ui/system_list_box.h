#pragma once

#include "system_list.h"

#include <wx/vlbox.h>

namespace viewer {

// The route's list of systems and null points: one 12-pixel line each, on
// black, with a context menu of the focus items.
class CSystemListBox : public wxVListBox {
public:
    CSystemListBox(wxWindow* parent, int id, const wxPoint& position, const wxSize& size);

    SystemList& list() { return list_; }
    // Shows the list's items anew after they changed.
    void Refill();

    void DrawLine(wxDC& dc, const wxRect& rect, std::size_t n) const;
    // The right button at a point of the client area.
    void RightClickAt(const wxPoint& point);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t) const override { return 12; }
    void onRightDown(wxMouseEvent& event);
    void onSelect(wxCommandEvent& event);
    void onMenu(wxCommandEvent& event);

    SystemList list_;
};

}  // namespace viewer
