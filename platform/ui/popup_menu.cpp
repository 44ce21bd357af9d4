/*
 * Opens a pop-up menu, or asks an installed hook for the choice and sends the owner the menu event
 * itself.
 */
#include "popup_menu.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <utility>

namespace platform::ui {
namespace {

PopupMenuHook& currentHook()
{
    static PopupMenuHook hook;
    return hook;
}

}  // namespace

PopupMenuHook setPopupMenuHook(PopupMenuHook hook) { return std::exchange(currentHook(), std::move(hook)); }

bool trackPopupMenu(wxWindow& owner, wxMenu& menu, const wxPoint& clientPoint)
{
    if (menu.GetMenuItemCount() == 0)
        return false;
    // An answer of 0 sends nothing, yet the result is still true, just as when a user dismisses a
    // real menu.
    if (const PopupMenuHook& hook = currentHook()) {
        if (const int id = hook(menu); id != 0) {
            wxCommandEvent command(wxEVT_MENU, id);
            command.SetEventObject(&owner);
            owner.ProcessWindowEvent(command);
        }
        return true;
    }
    owner.PopupMenu(&menu, clientPoint);
    return true;
}

}  // namespace platform::ui
