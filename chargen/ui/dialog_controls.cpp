/*
 * Makes native controls at positions given in dialog units, which place turns into pixels for each
 * add function. Passing the dialog as parent hands it ownership, so the returned pointers are not
 * to be deleted. FaceList holds its rows itself and draws each one when the list asks for it.
 */
#include "dialog_controls.h"

#include "dialog_units.h"

#include <wx/checkbox.h>
#include <wx/dc.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

wxRect place(int x, int y, int cx, int cy) { return platform::ui::unitsToPixels(x, y, cx, cy); }

}  // namespace

// The converted height may be less than the platform's edit needs. The control then grows to that
// height around its middle: 18 pixels asked and 24 needed move the top up by 3, so it stays level
// with its neighbours.
wxTextCtrl* addEdit(wxWindow* dialog, int id, int x, int y, int cx, int cy)
{
    const wxRect r = place(x, y, cx, cy);
    auto* edit = new wxTextCtrl(dialog, id, {}, r.GetPosition(), r.GetSize());
    const int least = edit->GetBestSize().y;
    if (least > r.height)
        edit->SetSize(r.x, r.y - (least - r.height) / 2, r.width, least);
    return edit;
}

wxCheckBox* addCheckBox(wxWindow* dialog, int id, int x, int y, int cx, int cy, const std::string& text)
{
    const wxRect r = place(x, y, cx, cy);
    auto* box = new wxCheckBox(dialog, id, wxString::FromUTF8(text), r.GetPosition(), r.GetSize());
    const int least = box->GetBestSize().y;
    if (least > r.height)
        box->SetSize(r.x, r.y - (least - r.height) / 2, r.width, least);
    return box;
}

wxListBox* addListBox(wxWindow* dialog, int id, int x, int y, int cx, int cy)
{
    const wxRect r = place(x, y, cx, cy);
    return new wxListBox(dialog, id, r.GetPosition(), r.GetSize(), 0, nullptr, wxLB_SINGLE);
}

wxStaticBox* addGroupBox(wxWindow* dialog, int id, int x, int y, int cx, int cy, const std::string& text)
{
    const wxRect r = place(x, y, cx, cy);
    auto* box = new wxStaticBox(dialog, id, wxString::FromUTF8(text), r.GetPosition(), r.GetSize());
    // Controls made earlier could otherwise end up under the box; lowering it keeps them visible
    // and clickable.
    box->Lower();
    return box;
}

FaceList::FaceList(wxWindow* dialog, int id, int x, int y, int cx, int cy)
    : wxVListBox(dialog, id, place(x, y, cx, cy).GetPosition(), place(x, y, cx, cy).GetSize(), wxBORDER_SUNKEN)
{
}

void FaceList::setRows(std::vector<std::string> rows, std::vector<wxBitmap> faces, std::vector<std::string> labels)
{
    rows_ = std::move(rows);
    faces_ = std::move(faces);
    labels_ = std::move(labels);
    // The rows must be in place before the count, because OnDrawItem reads rows_[n] with no bounds
    // check.
    SetItemCount(rows_.size());
    Refresh();
}

wxCoord FaceList::OnMeasureItem(size_t) const { return faces_.empty() ? GetCharHeight() + 4 : 20; }

void FaceList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                       : GetForegroundColour());
    int x = rect.x + 2;
    if (n < faces_.size() && faces_[n].IsOk()) {
        dc.DrawBitmap(faces_[n], x, rect.y + (rect.height - faces_[n].GetHeight()) / 2, true);
        x += faces_[n].GetWidth() + 6;
    } else if (n < labels_.size()) {
        // A labelled row is the character height plus 4, so 2 pixels down matches the centred text
        // below.
        dc.DrawText(wxString::FromUTF8(labels_[n]), x, rect.y + 2);
        x += dc.GetTextExtent("00").x + 8;
    }
    dc.DrawText(wxString::FromUTF8(rows_[n]), x, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}
