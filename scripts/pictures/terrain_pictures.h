#pragma once

#include <filesystem>

// The world map editor's pictures in <data>/stelmap/: the terrains' cell and
// big-hex pictures on black, their 8 x 8 print patterns and the toolbar strip.
void worldMapPictures(const std::filesystem::path& data);
