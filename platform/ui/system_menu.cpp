/*
 * Keeps an ordered list that starts with Minimize and Close, and turns it into a new wxMenu the
 * caller owns; toMenuId lowers 0xF060 to 0x7060, so a handler needs fromMenuId to get it back.
 */
#include "system_menu.h"

#include <wx/menu.h>

namespace platform::ui {

SystemMenu::SystemMenu() : items_{{SC_MINIMIZE, "Mi&nimize"}, {SC_CLOSE, "&Close\tAlt+F4"}} {}

void SystemMenu::appendSeparator() { items_.push_back({0, {}}); }

void SystemMenu::append(int id, std::string text) { items_.push_back({id, std::move(text)}); }

std::unique_ptr<wxMenu> SystemMenu::build() const
{
    auto menu = std::make_unique<wxMenu>();
    for (const Item& item : items_) {
        if (item.id == 0)
            menu->AppendSeparator();
        else
            menu->Append(toMenuId(item.id), wxString::FromUTF8(item.text));
    }
    return menu;
}

}  // namespace platform::ui
