#pragma once

#include "viewer_settings.h"

#include <string>
#include <string_view>

class TUNIVERSE;

namespace viewer {

// The sector record file of the sector that holds the place.
std::string sectorFileOf(TUNIVERSE& universe, const Position& place);

// Creates (true) or deletes the system of the place. When the sector record
// file cannot take the change, the sector keeps what its file holds and false
// comes back.
bool setSystemExists(TUNIVERSE& universe, bool exists, const Position& place);

// The message for a change (`what`, as "The new system") that the sector
// record file of the place could not store.
std::string notStoredMessage(TUNIVERSE& universe, std::string_view what, const Position& place);

}  // namespace viewer
