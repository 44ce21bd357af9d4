#pragma once

#include "map_picture.h"

#include <array>

namespace worldmap {

// The drawing kit that every view shares for the program's run: the terrain
// pictures by code and level and the 8 x 8 print patterns, loaded from
// data/stelmap on first use.
class CTerrainGraphics {
public:
    static const CTerrainGraphics& instance();

    const worldmap::TerrainPictures& pictures() const { return pictures_; }
    // The pattern of a terrain; empty for codes without one.
    const worldmap::Picture& pattern(int code) const { return patterns_[std::size_t(code & 0x0F)]; }

    // The picture ids of a terrain code, by level and then the pattern; 0 for
    // codes without pictures.
    static std::array<int, 5> pictureIds(int code);

private:
    CTerrainGraphics();

    worldmap::TerrainPictures pictures_;
    std::array<worldmap::Picture, 16> patterns_;
};

}  // namespace worldmap
