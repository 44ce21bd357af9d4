#pragma once

#include "body_list.h"

#include <wx/vlbox.h>

#include <functional>

namespace viewer {

// The bodies of a system as an indented tree, one 12-pixel row each on
// black; a double click expands or collapses a branch, a right click opens
// the body menu.
class CBodyListBox : public wxVListBox {
public:
    CBodyListBox(wxWindow* parent, int id, const wxRect& place);

    BodyList& list() { return list_; }
    // Shows the list's items anew after they changed.
    void Refill();
    void Fill(TBODY* root);
    void Toggle(int index = -1);
    void ExpandAll();
    void SelectBody(const TBODY* body);
    TBODY* SelectedBody() const { return list_.SelectedBody(); }

    // What the owner does when the user selects an item, by click or right click.
    void setOnSelect(std::function<void()> handler) { onSelect_ = std::move(handler); }

    wxRect ItemRect(const TBODY* body) const;
    TBODY* BodyAt(const wxPoint& point) const;
    void DrawRow(wxDC& dc, const wxRect& rect, std::size_t n) const;
    void RightClickAt(const wxPoint& point);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t) const override { return 12; }
    void onSelect(wxCommandEvent& event);
    void onDoubleClick(wxCommandEvent& event);
    void onRightDown(wxMouseEvent& event);
    void onMenu(wxCommandEvent& event);

    BodyList list_;
    std::function<void()> onSelect_;
};

}  // namespace viewer
