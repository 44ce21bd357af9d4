#pragma once

namespace worldmap {

// The view's commands; the terrain commands follow None in the order of kTerrains.
inline constexpr int ID_ZOOM_IN = 32771;
inline constexpr int ID_ZOOM_OUT = 32772;
inline constexpr int ID_TERRAIN_NONE = 32773;
inline constexpr int ID_TERRAIN_FIRST = 32774;

// The toolbar strip and the main frame's title.
inline constexpr int IDR_MAINFRAME = 2;
inline constexpr const char* kMainFrameTitle = "Stelmap Windows Application";

}  // namespace worldmap
