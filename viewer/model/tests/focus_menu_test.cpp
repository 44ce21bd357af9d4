/*
 * Checks which items the context menus offer for the state of a map or another focus. A menu is
 * flattened into lines of path and command number, so that texts, nesting, order and ids are
 * compared at once. The map tests vary the cell under the cursor, the view flags and the kind of
 * universe; the last test leaves the map out and feeds the shared item builder a focus with fixed
 * answers.
 */
#include "command_ids.h"
#include "focus_target.h"
#include "universe_map.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace viewer {
namespace {

// "Sub-menu/item=id" lines of a menu, depth first.
std::vector<std::string> lines(const MenuSpec& menu, const std::string& prefix = "")
{
    // A sub-menu adds no line of its own, only a longer prefix for its items: Left inside Move
    // inside Edit becomes "&Edit/Move/&Left=4363". An empty sub-menu would therefore leave no
    // trace.
    std::vector<std::string> out;
    for (const MenuEntry& e : menu) {
        if (e.submenu) {
            auto inner = lines(e.items, prefix + e.text + "/");
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(prefix + e.text + "=" + std::to_string(e.id));
        }
    }
    return out;
}

// The items expected on a flat map whatever the cursor is on; Rise and Fall are absent here and
// are looked for in the galaxy test.
const std::vector<std::string> kMapPart2D = {
    "&File/&Import...=4377", "&File/Ex&port...=4378",  "&File/&Clear=4385",   "&File/&Reset=4386",
    "&Edit/Move/&Left=4363", "&Edit/Move/&Right=4364", "&Edit/Move/&Up=4365", "&Edit/Move/&Down=4366",
    "&Edit/&Goto...=4369",   "&Edit/&Paste=4374",
};

class FocusMenuTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    // The first cell of the map that holds a system, and the first that holds none.
    static std::pair<CellOffset, CellOffset> cells(UniverseMap& map)
    {
        // 99 lies outside the radius of 6 that the callers set, so a value still at 99 means that
        // no such cell was found.
        CellOffset full{99, 99}, empty{99, 99};
        // Each match overwrites the one before it, so the cell of either kind that is met last in
        // the scan is the one returned.
        for (int i = -map.radiusX(); i <= map.radiusX(); ++i)
            for (int j = -map.radiusY(); j <= map.radiusY(); ++j)
                (map.CellSystem(i, j) ? full : empty) = CellOffset{i, j};
        return {full, empty};
    }

    stelvane_test::MessageRecorder messages;
};

TEST_F(FocusMenuTest, MapMenuOnAnEmptyCellOffersCreateDeleteAndCopyOfTheCoordinates)
{
    TIMPERIUM universe;
    UniverseMap map;
    map.setUniverse(&universe);
    // Zoomed out, the menu offers Zoom In. Sector names are on and subsector names off, so it
    // offers to hide the first and show the second.
    map.setFlags(MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    map.SetRadius(6, 6);
    auto [full, empty] = cells(map);
    // The cursor must not be sent to the 99 marker, so the test stops here if each cell holds a
    // system.
    ASSERT_NE(empty.i, 99);
    map.MoveCursor(empty.i, empty.j, 0);
    auto expected = kMapPart2D;
    for (std::string item : {"&View/Zoom &In=4375", "&View/Show S&ub Name=4381", "&View/Hide S&ec Name=4384",
                             "&File/Create &System...=4371", "&File/Delete S&ystem...=4372", "&Edit/&Copy...=4373"})
        expected.push_back(item);
    // Items join their sub-menus in the order the sub-menus first appeared.
    std::vector<std::string> ordered;
    // Sorts the expected lines by top-level menu and keeps their order within each. View comes
    // last although Create and Delete are added after its items, because those two join the File
    // menu that already exists.
    for (std::string top : {"&File/", "&Edit/", "&View/"})
        for (const auto& e : expected)
            if (e.rfind(top, 0) == 0)
                ordered.push_back(e);
    EXPECT_EQ(lines(map.ContextMenu()), ordered);
}

TEST_F(FocusMenuTest, MapMenuOnASystemOffersTheSystemPart)
{
    TIMPERIUM universe;
    UniverseMap map;
    map.setUniverse(&universe);
    // The opposite flags of the empty-cell test: not zoomed out, subsector names on and sector
    // names off, so each View item turns into its counterpart.
    map.setFlags(MAP_HEX | MAP_SUBSECTOR_NAMES);
    map.SetRadius(6, 6);
    auto [full, empty] = cells(map);
    ASSERT_NE(full.i, 99);
    map.MoveCursor(full.i, full.j, 0);
    const auto got = lines(map.ContextMenu());
    const std::vector<std::string> tail = {"&System/&Animals...=4358", "&System/&Words...=4359",
                                           "&System/&Edit...=4360", "&System/R&oute...=4361"};
    // Checked first because the next line steps back four items from the end, which a shorter list
    // doesn't have.
    ASSERT_GE(got.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(got.end() - 4, got.end()), tail);
    // On a system, Copy is command 4356; the coordinate copy 4373 of an empty cell has to be gone,
    // not merely joined by it.
    EXPECT_NE(std::find(got.begin(), got.end(), "&Edit/&Copy=4356"), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), "&Edit/&Copy...=4373"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "&View/Zoom &Out=4376"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "&View/Hide S&ub Name=4382"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "&View/Show S&ec Name=4383"), got.end());
}

TEST_F(FocusMenuTest, GalaxyMapMovesAlsoRiseAndFallAndALockedMapHasNoViewItems)
{
    TSYSGEN galaxy;
    UniverseMap map;
    map.setUniverse(&galaxy);
    map.setFlags(MAP_ZOOM_LOCKED);
    map.Goto(0, 0, 0);
    const MenuSpec menu = map.ContextMenu();
    const auto got = lines(menu);
    EXPECT_NE(std::find(got.begin(), got.end(), "&Edit/Move/Ri&se=4367"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "&Edit/Move/&Fall=4368"), got.end());
    // View would be an entry of the top level, so looking through that level is enough.
    for (const MenuEntry& e : menu)
        EXPECT_NE(e.text, "&View");
}

// A focus of a list or diagram: what it answers is set by the test.
class FixedFocus : public CFocusTarget {
public:
    // Plain pointers that the focus doesn't own; the test deletes the system itself.
    TSYSTEM* system = nullptr;
    TBODY* body = nullptr;
    TUNIVERSE* universe = nullptr;
    TSYSTEM* FocusedSystem() override { return system; }
    TBODY* FocusedBody() override { return body; }
    TUNIVERSE* FocusUniverse() override { return universe; }
};

TEST_F(FocusMenuTest, FocusItemsForEachKindOfFocus)
{
    TIMPERIUM universe;
    TSYSTEM* system = universe.GENERATE(1, 1, 0);
    // The pointer doesn't address a real body, so nothing on this path may read through it; that
    // holds only while the item builder just compares it with null.
    TBODY* body = reinterpret_cast<TBODY*>(system);  // only its presence is asked
    struct Case {
        bool system, body, universe;
        std::vector<std::string> items;
    };
    // Create and Delete need both a system and a universe. A body takes Animals and Words into its
    // own menu, so with both present the System menu keeps only Edit and Route, and Copy is left
    // out.
    const std::vector<Case> cases = {
        {false, false, false, {}},
        {false, false, true, {}},  // no coordinates without a system
        {true,
         false,
         false,
         {"&Edit/&Copy=4356", "&System/&Animals...=4358", "&System/&Words...=4359", "&System/&Edit...=4360",
          "&System/R&oute...=4361"}},
        {true,
         false,
         true,
         {"&File/Create &System...=4371", "&File/Delete S&ystem...=4372", "&Edit/&Copy=4356",
          "&System/&Animals...=4358", "&System/&Words...=4359", "&System/&Edit...=4360", "&System/R&oute...=4361"}},
        {true,
         true,
         false,
         {"&System/&Edit...=4360", "&System/R&oute...=4361", "&Body/&Animals...=4353", "&Body/&Words...=4354",
          "&Body/&Travel Times...=4355"}},
        {false, true, false, {"&Body/&Animals...=4353", "&Body/&Words...=4354", "&Body/&Travel Times...=4355"}},
    };
    for (const Case& c : cases) {
        FixedFocus focus;
        focus.system = c.system ? system : nullptr;
        focus.body = c.body ? body : nullptr;
        focus.universe = c.universe ? &universe : nullptr;
        MenuSpec menu;
        AddFocusItems(menu, focus);
        EXPECT_EQ(lines(menu), c.items) << c.system << c.body << c.universe;
    }
    int32_t x = 0, y = 0, z = 0;
    FixedFocus focus;
    focus.system = system;
    // No universe is set on this focus: the coordinates come from the system alone, which was
    // generated at 1, 1.
    ASSERT_TRUE(focus.FocusCoordinates(x, y, z));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    universe.DELETE(system);
}

}  // namespace
}  // namespace viewer
