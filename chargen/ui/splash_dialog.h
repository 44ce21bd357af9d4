#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

// The picture shown once before the main window: black, with "START" on it.
class TSplashDialog : public wxDialog {
public:
    TSplashDialog();

private:
    wxBitmap start_;
};
