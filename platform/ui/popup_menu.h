#pragma once

#include <functional>

class wxMenu;
class wxPoint;
class wxWindow;

namespace platform::ui {

// A hook chooses from every pop-up menu in place of the user (tests install
// one): it returns the chosen command id, or 0 for none. An empty hook
// restores the real menus. Returns the previous hook.
using PopupMenuHook = std::function<int(const wxMenu&)>;
PopupMenuHook setPopupMenuHook(PopupMenuHook hook);

// Opens the menu at a point of the owner's client area and sends the chosen
// command to the owner. An empty menu is not opened. Returns whether it opened.
bool trackPopupMenu(wxWindow& owner, wxMenu& menu, const wxPoint& clientPoint);

}  // namespace platform::ui
