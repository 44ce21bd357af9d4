#pragma once

#include "answers.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;

// The choice strip: one push button per answer under the panel and the
// history; it closes only through its buttons. Longer questions come in pages.
class TChoiceDialog : public wxDialog {
public:
    static constexpr int kFirstButton = 400;

    TChoiceDialog(wxWindow* mainWindow, std::string title, std::vector<chargen::ChoiceItem> items, int defaultItem);

    // The answer, 1 to the number of items.
    int ask();

    int page() const { return page_; }
    // The button of position i (from 1) on the page shown.
    wxButton* button(int i) const;

private:
    void showPage(int page);
    void onButton(wxCommandEvent& e);
    void onPaint(wxPaintEvent&);

    std::string title_;
    std::vector<chargen::ChoiceItem> items_;
    int defaultItem_;
    int page_ = 0;
    std::vector<wxButton*> buttons_;
};
