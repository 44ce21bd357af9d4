/*
 * Builds a fixed-size black dialog with a picture, a title line and a default Start button. The
 * button carries wxID_OK, so wxDialog's own handling closes the dialog without a handler here.
 */
#include "splash_dialog.h"

#include "program_name.h"
#include "resources.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

TSplashDialog::TSplashDialog()
    : wxDialog(nullptr, wxID_ANY, "Archstelvane Character Generator", wxDefaultPosition, {290, 190}, wxBORDER_SIMPLE),
      start_(platform::ui::programResources(platform::ui::programName()).bitmap("START"))
{
    SetBackgroundColour(*wxBLACK);
    auto* notice = new wxStaticText(this, wxID_ANY, "Archstelvane Character Generator", {20, 124}, {250, 18},
                                    wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    notice->SetForegroundColour(*wxWHITE);
    auto* start = new wxButton(this, wxID_OK, "Start", {110, 150}, {70, 28});
    start->SetDefault();
    start->SetFocus();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        // The rectangle is larger than the 290 by 190 dialog, so it covers the whole client area.
        dc.DrawRectangle(0, 0, 500, 500);
        // Without a valid bitmap the background stays plain black.
        if (start_.IsOk())
            dc.DrawBitmap(start_, 45, 20, false);
    });
    Centre();
}
