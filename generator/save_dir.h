#pragma once

#include <string>

namespace xrg {

// The directory part of a sector record file's path from the SaveDir value:
// empty is the current directory; a backslash separates like a slash; a value
// that begins with %SETTINGS% lies inside the settings folder. The result is
// empty or ends with a slash.
std::string saveDirectory(const char* value);

}  // namespace xrg
