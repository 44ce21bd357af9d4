#pragma once

#include <cstdint>

namespace viewer {

// Flags of a universe map.
enum : uint8_t {
    MAP_ZOOM_LOCKED = 0x01,      // zoom in and out refused, no View items in the menu
    MAP_HEX = 0x08,              // hex grid: odd columns shifted down by half a cell
    MAP_ZOOMED_OUT = 0x10,       // 12-pixel cells with an icon only; moves by the radius
    MAP_SUBSECTOR_NAMES = 0x20,  // subsector name strips shown
    MAP_SECTOR_NAMES = 0x40,     // sector name strips shown
    MAP_RULERS = 0x80,           // coordinate rulers shown
};

// Notifications the map posts to its parent window.
inline constexpr int ID_MAP_MOVED = 1536;
inline constexpr int ID_MAP_RESIZED = 1537;

}  // namespace viewer
