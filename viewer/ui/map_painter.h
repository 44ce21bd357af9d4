#pragma once

#include "map_geometry.h"

class wxDC;

namespace viewer {

class UniverseMap;

// Paints the whole map into dc: frame, rulers, name strips, every held
// system that touches `visible` (device units of dc), and the cursor.
void PaintMap(wxDC& dc, UniverseMap& map, const Rect& visible);

}  // namespace viewer
