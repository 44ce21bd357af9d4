/*
 * Builds a wxMenu from a list of entries, recursing for submenus; release() hands each submenu to
 * its parent menu, which then owns it.
 */
#include "menu_build.h"

#include <wx/menu.h>

namespace viewer {

std::unique_ptr<wxMenu> makeMenu(const MenuSpec& entries)
{
    auto menu = std::make_unique<wxMenu>();
    for (const MenuEntry& e : entries) {
        const wxString text = wxString::FromUTF8(e.text);
        if (e.submenu)
            menu->AppendSubMenu(makeMenu(e.items).release(), text);
        else
            menu->Append(e.id, text);
    }
    return menu;
}

}  // namespace viewer
