#pragma once

class wxPoint;

namespace viewer {

class CUniverseMapWnd;

// The map's commands that ask for a place, a radius, a file or a name first.
void GotoPoint(CUniverseMapWnd& wnd);
void SetViewRadius(CUniverseMapWnd& wnd);
// Import into and export from the sector of the cursor's cell.
void ImportSector(CUniverseMapWnd& wnd);
void ExportSector(CUniverseMapWnd& wnd);
// Renames the sector or subsector of a name strip under the point; false
// when the point lies on no strip that renames.
bool RenameAt(CUniverseMapWnd& wnd, const wxPoint& point);

}  // namespace viewer
