#pragma once

#include <wx/bitmap.h>
#include <wx/vlbox.h>

#include <string>
#include <vector>

class wxCheckBox;
class wxListBox;
class wxStaticBox;
class wxTextCtrl;

// Controls that the dialog templates do not make, placed in dialog units.
wxTextCtrl* addEdit(wxWindow* dialog, int id, int x, int y, int cx, int cy);
wxCheckBox* addCheckBox(wxWindow* dialog, int id, int x, int y, int cx, int cy, const std::string& text);
wxListBox* addListBox(wxWindow* dialog, int id, int x, int y, int cx, int cy);
wxStaticBox* addGroupBox(wxWindow* dialog, int id, int x, int y, int cx, int cy, const std::string& text);

// A list of rows, each a die face (or a number) beside its text.
class FaceList : public wxVListBox {
public:
    FaceList(wxWindow* dialog, int id, int x, int y, int cx, int cy);

    // Rows with faces, or with labels when `faces` is empty.
    void setRows(std::vector<std::string> rows, std::vector<wxBitmap> faces, std::vector<std::string> labels);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

    std::vector<std::string> rows_;
    std::vector<wxBitmap> faces_;
    std::vector<std::string> labels_;
};
