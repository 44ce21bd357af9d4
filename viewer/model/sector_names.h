#pragma once

#include "viewer_settings.h"

#include <optional>
#include <string>
#include <string_view>

class TUNIVERSE;

namespace viewer {

class UniverseMap;

enum class NameKind { Sector, Subsector };

// The longest name a sector record keeps.
inline constexpr std::size_t NAME_LENGTH = 47;

struct NamedPlace {
    NameKind kind;
    Position place;
};

// What a double click at a point of the map renames: on a subsector or sector
// strip, the place of the view's edge row or column next to the strip, under
// the point; nothing elsewhere.
std::optional<NamedPlace> namedPlace(const UniverseMap& map, int px, int py);

// The stored name of the place's sector or subsector, else its default name.
std::string placeName(TUNIVERSE& universe, NameKind kind, const Position& place);

// Stores the name (cut to NAME_LENGTH) when it differs from the place's name;
// a sector without a record file gets one, so that the name is kept. False
// when the name cannot be stored.
bool renamePlace(TUNIVERSE& universe, NameKind kind, std::string_view name, const Position& place);

}  // namespace viewer
