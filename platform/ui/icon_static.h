#pragma once

#include <wx/statbmp.h>

namespace platform::ui {

// A static picture control that shows an icon set at run time and remembers
// which resource it shows.
class IconStatic : public wxStaticBitmap {
public:
    // The side of an icon in pixels.
    static constexpr int kIconSize = 32;

    IconStatic(wxWindow* parent, int id, wxPoint pos);

    void setIcon(int resourceId, const wxBitmap& picture);
    // The resource id last set, or 0 when none is.
    int iconId() const { return iconId_; }

private:
    int iconId_ = 0;
};

}  // namespace platform::ui
