#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace worldmap {

// The grid of the world's surface: rows top to bottom, cells left to right.
inline constexpr int kRows = 158;
inline constexpr int kColumns = 350;

// A cell outside the net: not part of the world.
inline constexpr std::uint8_t kOutside = 0xFF;

// The terrain a new map is made of.
inline constexpr int kOpen = 5;

// A cell's terrain code: its low four bits.
constexpr int terrainCode(std::uint8_t cell) { return cell & 0x0F; }

struct Terrain {
    int code;
    std::string_view name;
};

// The terrains the editor paints, in the order of the Terrain menu. Codes 1,
// 14 and 15 are never painted and have no pictures.
inline constexpr std::array<Terrain, 13> kTerrains = {{
    {0, "Water"},
    {2, "Tundra"},
    {3, "Mountains"},
    {4, "Rough"},
    {5, "Open"},
    {6, "Desert"},
    {7, "Forest"},
    {8, "Jungle"},
    {9, "Deep Water"},
    {10, "Ice cap"},
    {11, "Ice pack"},
    {12, "Volcano"},
    {13, "City"},
}};

}  // namespace worldmap
