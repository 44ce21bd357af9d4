/*
 * Builds a scrolling panel from a dialog template and moves data between its controls and the
 * view's members. Both directions run through doDataExchange(); the flag given to updateData()
 * selects which.
 */
#include "form_view.h"

#include "data_exchange.h"
#include "dialog.h"
#include "dialog_units.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

namespace platform::ui {

FormView::FormView(DialogTemplate form) : form_(std::move(form)) {}

wxWindow* FormView::createWindow(wxWindow* parent)
{
    auto* body = new wxScrolled<wxPanel>(parent, wxID_ANY);
    body->SetFont(templateFont(form_));
    if (const auto background = dialogBackground())
        body->SetBackgroundColour(*background);
    // The panel must be attached first, as createControls() is given no parent.
    attach(*body);
    createControls(form_, dialogTextColour());
    // The template's full size is the scrolled area; one scroll step is one base unit.
    body->SetVirtualSize(unitsToPixelsX(form_.cx), unitsToPixelsY(form_.cy));
    body->SetScrollRate(kBaseUnitX, kBaseUnitY);
    return body;
}

bool FormView::updateData(bool saveAndValidate)
{
    DataExchange exchange(*this, saveAndValidate);
    doDataExchange(exchange);
    return !exchange.failed();
}

void FormView::onInitialUpdate() { updateData(false); }

}  // namespace platform::ui
