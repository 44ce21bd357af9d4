#pragma once

#include <wx/gdicmn.h>

#include <string_view>

class wxCheckBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace viewer {

// Controls that the viewer's dialogs add to their templates, placed in dialog
// units: edit fields, check boxes and aligned texts.
wxRect dialogRect(int x, int y, int cx, int cy);
wxTextCtrl* addEdit(wxWindow& dialog, int id, int x, int y, int cx, int cy);
wxCheckBox* addCheckBox(wxWindow& dialog, int id, std::string_view text, int x, int y, int cx, int cy);
// A static text aligned by wxALIGN_LEFT, wxALIGN_RIGHT or wxALIGN_CENTRE_HORIZONTAL.
wxStaticText* addText(wxWindow& dialog, int id, std::string_view text, int x, int y, int cx, int cy, long align);

}  // namespace viewer
