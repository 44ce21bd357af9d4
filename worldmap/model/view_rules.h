#pragma once

#include "world_map.h"

#include <optional>
#include <string>

namespace worldmap {

// The view's screen zooms.
inline constexpr int kMinZoom = 2;
inline constexpr int kMaxZoom = 16;
// The margin around a printed map.
inline constexpr Point kPrintOrigin = {24, 24};

constexpr int zoomedIn(int z) { return z < kMaxZoom ? z * 2 : z; }
constexpr int zoomedOut(int z) { return z > kMinZoom ? z / 2 : z; }
// Below zoom 8 the view draws, paints and reads out big hexes, from 8 up cells.
constexpr bool bigHexZoom(int z) { return z < 8; }
// The picture set that shows the map at a zoom.
constexpr int pictureLevel(int z) { return z == 8 ? 1 : z == 2 ? 2 : z == 4 ? 3 : 0; }

// The cell, or at the big-hex zooms the big-hex centre, under a pixel of the map.
Point pointedAt(const WorldMap& map, Point pixel, int z);
// Paints with `terrain` (none when negative) what lies under the map pixel:
// the big hex at the big-hex zooms, else the cell. The box to repaint, in map
// pixels, when anything changed.
std::optional<Rect> paintAt(WorldMap& map, Point pixel, int z, int terrain);

// The status bar's "x,y" of what lies under the pixel (also outside the grid).
std::string readout(const WorldMap& map, Point pixel, int z);

// The largest multiple of 4 at which the map with the map's origin as margin
// fits a page of `page` device pixels; 4 when not even 8 fits.
int printZoom(const WorldMap& map, Size page);

}  // namespace worldmap
