/*
 * Asks a question through a strip of buttons and returns the number of the chosen item, counted
 * from 1 across all pages. The constructor opens the page holding the default item, ask runs the
 * modal loop, and onButton either turns the page or ends the loop with the answer.
 */
#include "choice_dialog.h"

#include "choice.h"
#include "panel_colours.h"

#include <wx/button.h>
#include <wx/dcclient.h>

TChoiceDialog::TChoiceDialog(wxWindow* mainWindow, std::string title, std::vector<chargen::ChoiceItem> items,
                             int defaultItem)
    : wxDialog(mainWindow, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, {640, 100}, wxBORDER_SIMPLE),
      title_(std::move(title)),
      items_(std::move(items)),
      defaultItem_(defaultItem)
{
    SetBackgroundColour(PanelColour(1));
    if (mainWindow)
        Move(mainWindow->GetScreenPosition() + wxPoint(0, 380));
    Bind(wxEVT_BUTTON, &TChoiceDialog::onButton, this);
    Bind(wxEVT_PAINT, &TChoiceDialog::onPaint, this);
    // Without Skip the key goes no further, so Escape cannot cancel the dialog as it would by
    // default.
    Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& e) {
        if (e.GetKeyCode() != WXK_ESCAPE)
            e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& e) {
        // A close that cannot be vetoed has to go through.
        if (!e.CanVeto())
            e.Skip();
        else
            e.Veto();
    });
    // With 24 items to a page, item 24 gives page 0 and item 25 page 1.
    if (defaultItem_ > 0)
        page_ = (defaultItem_ - 1) / chargen::kChoicePage;
    showPage(page_);
}

int TChoiceDialog::ask() { return ShowModal(); }

wxButton* TChoiceDialog::button(int i) const
{
    return i >= 1 && static_cast<std::size_t>(i) <= buttons_.size() ? buttons_[static_cast<std::size_t>(i - 1)]
                                                                    : nullptr;
}

void TChoiceDialog::showPage(int page)
{
    page_ = page;
    for (wxButton* b : buttons_)
        b->Destroy();
    buttons_.clear();
    const std::vector<chargen::ChoiceItem> shown = chargen::ChoicePageItems(items_, page);
    const std::vector<chargen::ChoiceButton> places = chargen::LayoutChoice(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const chargen::ChoiceButton& p = places[i];
        auto* b = new wxButton(this, kFirstButton + static_cast<int>(i) + 1, wxString::FromUTF8(shown[i].text),
                               {p.x, p.y}, {p.width, p.height});
        b->Enable(shown[i].enabled);
        buttons_.push_back(b);
    }
    const int onPage = defaultItem_ - page * chargen::kChoicePage;
    // Only the page that holds the default gets a default button: item 27 is button 3 on page 1.
    if (defaultItem_ > 0 && onPage >= 1 && onPage <= chargen::kChoicePage && button(onPage)) {
        button(onPage)->SetDefault();
        button(onPage)->SetFocus();
    }
    Refresh();
}

void TChoiceDialog::onButton(wxCommandEvent& e)
{
    const int position = e.GetId() - kFirstButton;
    const int count = static_cast<int>(items_.size());
    if (count > chargen::kChoicePage && position == static_cast<int>(buttons_.size())) {
        // Put off until this event is done, because showPage destroys the very button that sent
        // it. The remainder leads from the last page back to page 0.
        CallAfter([this] { showPage((page_ + 1) % chargen::ChoicePageCount(static_cast<int>(items_.size()))); });
        return;
    }
    EndModal(page_ * chargen::kChoicePage + position);
}

void TChoiceDialog::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(TextFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    SetColours(dc, 0, 4);
    dc.DrawText(wxString::FromUTF8(title_), 0, 0);
}
