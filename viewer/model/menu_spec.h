#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// A menu built at run time, before it becomes a window's pop-up menu: items
// with a command id, or sub-menus with their items.
struct MenuEntry {
    std::string text;
    int id = 0;
    bool submenu = false;
    std::vector<MenuEntry> items;
};

using MenuSpec = std::vector<MenuEntry>;

// Appends the item to the top-level sub-menu of that text (texts compared on
// their first 48 characters), made and appended when there is none.
void addMenuItem(MenuSpec& menu, std::string_view itemText, std::string_view submenuText, int id);
// The same for a whole sub-menu.
void addSubmenu(MenuSpec& menu, std::string_view itemText, std::string_view submenuText, MenuSpec items);

}  // namespace viewer
