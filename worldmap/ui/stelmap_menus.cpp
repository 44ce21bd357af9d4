/*
 * Builds the two menu bars and the toolbar list. Terrain commands are numbered by position in
 * kTerrains, ID_TERRAIN_FIRST + i, and the view registers its handlers with the same sum, so menu,
 * toolbar and view must all keep to it. Each bar takes ownership of the menus appended to it,
 * which is why every call builds fresh ones.
 */
#include "stelmap_menus.h"

#include "stelmap_ids.h"
#include "standard_menus.h"
#include "terrain.h"

#include <wx/menu.h>

#include <string>

namespace worldmap {

namespace {

wxMenu* helpMenu()
{
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About Stelmap...", "Display program information, version number and copyright");
    return help;
}

// Turns a terrain code into its command by finding the code's position in kTerrains. If the code
// sits at index 2, the result is 32774 + 2 = 32776. A code that is not in the table gives 0, which
// is no terrain command.
int terrainCommand(int code)
{
    for (std::size_t i = 0; i < kTerrains.size(); ++i)
        if (kTerrains[i].code == code)
            return ID_TERRAIN_FIRST + int(i);
    return 0;
}

}  // namespace

wxMenuBar* makeMapMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(true, true), "&File");
    bar->Append(platform::ui::makeEditMenu(), "&Edit");
    auto* terrain = new wxMenu;
    platform::ui::appendCommand(*terrain, ID_TERRAIN_NONE, "None", "Clear terrain type");
    terrain->AppendSeparator();
    // The temporary string lives until the call ends, so the pointer from c_str() is valid only
    // during appendCommand.
    for (std::size_t i = 0; i < kTerrains.size(); ++i)
        platform::ui::appendCommand(*terrain, ID_TERRAIN_FIRST + int(i), std::string(kTerrains[i].name).c_str());
    bar->Append(terrain, "&Terrain");
    auto* view = new wxMenu;
    platform::ui::appendCommand(*view, ID_ZOOM_IN, "Zoom &In", "Zoom into view");
    platform::ui::appendCommand(*view, ID_ZOOM_OUT, "Zoom &Out", "Zoom out of view");
    view->AppendSeparator();
    platform::ui::appendBarItems(*view);
    bar->Append(view, "&View");
    bar->Append(platform::ui::makeWindowMenu(), "&Window");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

wxMenuBar* makeNoMapMenu()
{
    auto* bar = new wxMenuBar;
    bar->Append(platform::ui::makeFileMenu(false, true), "&File");
    auto* view = new wxMenu;
    platform::ui::appendBarItems(*view);
    bar->Append(view, "&View");
    bar->Append(helpMenu(), "&Help");
    return bar;
}

std::vector<platform::ui::ToolButton> toolButtons()
{
    // The terrain buttons are looked up by code, not by index, so reordering kTerrains leaves each
    // button on its own terrain.
    return {
        {wxID_NEW, "Create a new document"},
        {wxID_OPEN, "Open an existing document"},
        {wxID_SAVE, "Save the active document"},
        {},
        {wxID_PRINT, "Print the active document"},
        {wxID_ABOUT, "Display program information, version number and copyright"},
        {},
        {terrainCommand(5), "Open"},
        {terrainCommand(7), "Forest"},
        {terrainCommand(4), "Rough"},
        {terrainCommand(3), "Mountains"},
        {terrainCommand(0), "Water"},
    };
}

}  // namespace worldmap
