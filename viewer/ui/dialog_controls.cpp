/*
 * Creates edit fields, check boxes and static texts at places given in dialog units. The add
 * functions convert the place to pixels, create the control as a child of the dialog, which then
 * owns it, and let atLeastBestHeight enlarge it where the toolkit needs more room. The returned
 * pointers are therefore not to be deleted by the caller.
 */
#include "dialog_controls.h"

#include "dialog_units.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace viewer {
namespace {

wxString text(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

// GTK draws some controls no lower than their least height: such a control
// grows, centred on its place.
void atLeastBestHeight(wxWindow& w, const wxRect& place)
{
    const int least = w.GetBestSize().y;
    // A place at y 40 with height 20 and a least height of 34 becomes y 40 - 14 / 2 = 33 with
    // height 34.
    if (least > place.height)
        w.SetSize(place.x, place.y - (least - place.height) / 2, place.width, least);
}

}  // namespace

wxRect dialogRect(int x, int y, int cx, int cy) { return platform::ui::unitsToPixels(x, y, cx, cy); }

wxTextCtrl* addEdit(wxWindow& dialog, int id, int x, int y, int cx, int cy)
{
    const wxRect place = dialogRect(x, y, cx, cy);
    auto* edit = new wxTextCtrl(&dialog, id, wxString(), place.GetPosition(), place.GetSize());
    atLeastBestHeight(*edit, place);
    return edit;
}

wxCheckBox* addCheckBox(wxWindow& dialog, int id, std::string_view label, int x, int y, int cx, int cy)
{
    const wxRect place = dialogRect(x, y, cx, cy);
    auto* box = new wxCheckBox(&dialog, id, text(label), place.GetPosition(), place.GetSize());
    // Narrower than its text and box, GTK cannot lay it out.
    const wxRect wide(place.GetPosition(), wxSize(std::max(place.width, box->GetBestSize().x), place.height));
    box->SetSize(wide);
    // Takes the widened rectangle, as the original place would set the width back.
    atLeastBestHeight(*box, wide);
    return box;
}

wxStaticText* addText(wxWindow& dialog, int id, std::string_view label, int x, int y, int cx, int cy, long align)
{
    const wxRect place = dialogRect(x, y, cx, cy);
    // Without wxST_NO_AUTORESIZE a new label would resize the control to its text and lose the
    // given width that the alignment works in.
    auto* t =
        new wxStaticText(&dialog, id, text(label), place.GetPosition(), place.GetSize(), align | wxST_NO_AUTORESIZE);
    atLeastBestHeight(*t, place);
    return t;
}

}  // namespace viewer
