/*
 * Shows an icon in a control of fixed size and records its resource id.
 */
#include "icon_static.h"

namespace platform::ui {

IconStatic::IconStatic(wxWindow* parent, int id, wxPoint pos)
    : wxStaticBitmap(parent, id, wxNullBitmap, pos, wxSize(kIconSize, kIconSize))
{
}

void IconStatic::setIcon(int resourceId, const wxBitmap& picture)
{
    iconId_ = resourceId;
    SetBitmap(picture);
    // SetBitmap() may resize the control to the picture.
    SetSize(wxSize(kIconSize, kIconSize));
}

}  // namespace platform::ui
