#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "viewer_settings.h"

namespace viewer {

// "x,y,z/": the coordinates as the viewer puts them on the clipboard.
std::string formatCoordinates(const Position& place);

// Three signed decimal numbers separated by commas from the first 47
// characters of the text, as "%ld,%ld,%ld" reads them; anything after the
// third number is ignored. Numbers outside the 32-bit range do not count.
std::optional<Position> parseCoordinates(std::string_view text);

}  // namespace viewer
