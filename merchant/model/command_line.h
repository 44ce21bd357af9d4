#pragma once

#include <string>
#include <string_view>

namespace merchant {

// The document a start opens: the whole command line, unless it is empty or
// begins with "-e" or "-E" (then none: an empty text).
std::string StartupFile(std::string_view commandLine);

}  // namespace merchant
