#pragma once

#include "world_map.h"

class wxDC;

namespace worldmap {

// Draws the area `clip` (map pixels, as the device context sees them) of the
// map at zoom z: on the screen the terrain pictures, on paper the terrain
// patterns with the big hexes outlined. An empty clip draws nothing.
void DrawMap(wxDC& dc, const worldmap::WorldMap& map, int z, worldmap::Rect clip, bool printing);

}  // namespace worldmap
