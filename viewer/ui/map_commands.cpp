/*
 * Carries out the map commands that first need an answer from the user. Each takes the map from
 * the window, shows a dialog and, when that is cancelled, returns before anything has changed.
 * Goto and radius end in a call on the map, while import, export and renaming work on its universe
 * and do nothing without one. Failures come back as a result code or false and are shown in a
 * message box.
 */
#include "map_commands.h"

#include "goto_point_dlg.h"
#include "sector_name_dlg.h"
#include "sector_store.h"
#include "universe_map_wnd.h"
#include "view_radius_dlg.h"

#include "file_dialog.h"
#include "message_box.h"

#include "universe/universe.h"

#include <wx/utils.h>

#include <filesystem>
#include <optional>
#include <string>

namespace viewer {
namespace {

using platform::ui::MB_OK;
using platform::ui::messageBox;

// All files, the default extension SEC, no name to begin with.
const platform::ui::FileDialogRequest SECTOR_FILE_OPEN{false, "", ".SEC", ""};
const platform::ui::FileDialogRequest SECTOR_FILE_SAVE{true, "", ".SEC", ""};

struct SectorIndexes {
    int32_t x, y, z;
};

// Takes the focus coordinates and has the universe turn them into sector indexes. It uses
// universe() unchecked, so callers must have ruled out null.
SectorIndexes cursorSector(UniverseMap& map)
{
    int32_t x = 0, y = 0, z = 0;
    map.FocusCoordinates(x, y, z);
    SectorIndexes s{};
    map.universe()->GYCTOGSC(x, y, z, s.x, s.y, s.z);
    return s;
}

// Goes to the centre the map already has: the view stays where it is while the map takes up what
// an import changed.
void regenerate(UniverseMap& map)
{
    wxBusyCursor wait;
    map.Goto(map.centreX(), map.centreY(), map.centreZ());
}

}  // namespace

void GotoPoint(CUniverseMapWnd& wnd)
{
    UniverseMap& map = wnd.map();
    // Without a universe the map counts as flat, which hides the Z field and keeps the map's z.
    const int dimensionality = map.universe() ? map.universe()->DIMENSIONALITY() : 2;
    CGotoPointDlg dlg(&wnd, {map.centreX(), map.centreY(), map.centreZ()}, dimensionality);
    if (dlg.ShowModal() != wxID_OK)
        return;
    wxBusyCursor wait;
    const Position p = dlg.place();
    map.Goto(p.x, p.y, p.z);
}

void SetViewRadius(CUniverseMapWnd& wnd)
{
    UniverseMap& map = wnd.map();
    CViewRadiusDlg dlg(&wnd, map.radiusX(), map.radiusY(), map.maxRadiusX(), map.maxRadiusY());
    if (dlg.ShowModal() != wxID_OK)
        return;
    wxBusyCursor wait;
    map.SetRadius(dlg.radiusX(), dlg.radiusY());
}

void ImportSector(CUniverseMapWnd& wnd)
{
    UniverseMap& map = wnd.map();
    if (!map.universe())
        return;
    const std::optional<std::filesystem::path> file = platform::ui::askFileName(&wnd, SECTOR_FILE_OPEN);
    if (!file)
        return;
    // Declared outside the block so that it outlives the busy cursor, which ends at the closing
    // brace and is gone before a message asks for a click.
    int16_t result = 0;
    {
        wxBusyCursor wait;
        const SectorIndexes s = cursorSector(map);
        result = map.universe()->IMPORT(file->c_str(), s.x, s.y, s.z, nullptr);
    }
    // Runs whatever the result, and before the message, so the map behind the message is already
    // up to date.
    regenerate(map);
    if (result != 0)
        messageBox(&wnd, "Cannot import the sector from " + file->string() + ".", MB_OK);
}

void ExportSector(CUniverseMapWnd& wnd)
{
    UniverseMap& map = wnd.map();
    if (!map.universe())
        return;
    const std::optional<std::filesystem::path> file = platform::ui::askFileName(&wnd, SECTOR_FILE_SAVE);
    if (!file)
        return;
    int16_t result = 0;
    {
        wxBusyCursor wait;
        const SectorIndexes s = cursorSector(map);
        result = map.universe()->EXPORT(file->c_str(), s.x, s.y, s.z);
    }
    if (result != 0)
        messageBox(&wnd, "Cannot export the sector to " + file->string() + ".", MB_OK);
}

// True means that the point belonged to a name strip, not that a name changed: cancelling the
// dialog and a failed rename return true as well.
bool RenameAt(CUniverseMapWnd& wnd, const wxPoint& point)
{
    UniverseMap& map = wnd.map();
    const std::optional<NamedPlace> named = namedPlace(map, point.x, point.y);
    if (!named || !map.universe())
        return false;
    TUNIVERSE& universe = *map.universe();
    CSectorNameDlg dlg(&wnd, named->kind, placeName(universe, named->kind, named->place));
    if (dlg.ShowModal() != wxID_OK)
        return true;
    if (!renamePlace(universe, named->kind, dlg.name(), named->place))
        messageBox(
            &wnd,
            notStoredMessage(universe, named->kind == NameKind::Sector ? "The sector name" : "The subsector name",
                             named->place),
            MB_OK | platform::ui::MB_ICONEXCLAMATION);
    // Repaints without erasing the background first.
    wnd.Refresh(false);
    return true;
}

}  // namespace viewer
