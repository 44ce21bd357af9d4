/*
 * Fills a menu by sub-menu title: both calls look up the top-level sub-menu, creating it when
 * absent, and append one entry to it.
 */
#include "menu_spec.h"

#include <utility>

namespace viewer {

namespace {

constexpr std::size_t MENU_TEXT_COMPARED = 48;

MenuEntry& submenuOf(MenuSpec& menu, std::string_view text)
{
    const std::string_view key = text.substr(0, MENU_TEXT_COMPARED);
    for (MenuEntry& entry : menu)
        if (entry.submenu && std::string_view(entry.text).substr(0, MENU_TEXT_COMPARED) == key)
            return entry;
    // The new sub-menu keeps its full text; the cut to 48 is for comparison only. The reference
    // returned lasts until the menu next grows, so callers use it at once.
    menu.push_back(MenuEntry{std::string(text), 0, true, {}});
    return menu.back();
}

}  // namespace

void addMenuItem(MenuSpec& menu, std::string_view itemText, std::string_view submenuText, int id)
{
    submenuOf(menu, submenuText).items.push_back(MenuEntry{std::string(itemText), id, false, {}});
}

void addSubmenu(MenuSpec& menu, std::string_view itemText, std::string_view submenuText, MenuSpec items)
{
    submenuOf(menu, submenuText).items.push_back(MenuEntry{std::string(itemText), 0, true, std::move(items)});
}

}  // namespace viewer
