#pragma once

#include <string>

namespace viewer {

// A text of the library as a string; a formatter that gives none gives the empty text.
inline std::string libraryText(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace viewer
