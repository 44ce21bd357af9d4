#pragma once

#include <optional>
#include <string>

class TMAINWORLD;
class TSYSTEM;

namespace viewer {

// The path of the sector record file that holds the system's place.
std::string sectorFileOf(TSYSTEM& system);

// Stores the system, its main world edited, in its sector record file. When
// the library refuses, the main world goes back to `stored`, what the file
// still holds, and the answer is the message that says what was not stored where.
std::optional<std::string> StoreEditedSystem(TSYSTEM& system, const TMAINWORLD& stored);

}  // namespace viewer
