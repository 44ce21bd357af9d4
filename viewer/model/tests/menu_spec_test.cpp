/*
 * Checks how a menu description grows: each add call appends to the top-level submenu whose text
 * matches, or opens a new one at the end.
 */
#include "menu_spec.h"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

TEST(MenuSpec, ItemsJoinTheSubmenuOfTheirTextOrANewOne)
{
    MenuSpec menu;
    addMenuItem(menu, "&Import...", "&File", 1);
    addSubmenu(menu, "Move", "&Edit", {{"&Left", 3, false, {}}});
    addMenuItem(menu, "&Clear", "&File", 2);
    addMenuItem(menu, "&Goto...", "&Edit", 4);
    // Four additions name two parents, and the order of first use decides the order of the menus.
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].text, "&File");
    ASSERT_EQ(menu[0].items.size(), 2u);
    EXPECT_EQ(menu[0].items[1].id, 2);
    ASSERT_EQ(menu[1].items.size(), 2u);
    EXPECT_TRUE(menu[1].items[0].submenu);
    EXPECT_EQ(menu[1].items[0].items[0].text, "&Left");
    EXPECT_EQ(menu[1].items[1].id, 4);
}

TEST(MenuSpec, TextsMatchOnTheirFirst48Characters)
{
    const std::string longText(48, 'a');
    MenuSpec menu;
    addMenuItem(menu, "one", longText + "x", 1);
    addMenuItem(menu, "two", longText + "y", 2);
    // A text of 47 characters is not equal to the 48 compared in the others, so it opens a second
    // menu.
    addMenuItem(menu, "three", std::string(47, 'a'), 3);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].items.size(), 2u);
}

}  // namespace
}  // namespace viewer
