#pragma once

#include "map_file.h"

#include <string>

namespace worldmap_test {

// The map file's bytes for `map`.
std::string save(worldmap::WorldMap& map);
// Loads `bytes` into `map`; raises the archive's error as opening a file does.
void load(worldmap::WorldMap& map, const std::string& bytes);

// Little-endian 32-bit count followed by the bytes.
std::string record(std::initializer_list<int> bytes);

// A map whose every cell is part of the world and holds `code`.
worldmap::WorldMap fullMap(int code);

}  // namespace worldmap_test
