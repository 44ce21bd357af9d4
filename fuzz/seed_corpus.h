#pragma once

#include <string>
#include <vector>

namespace stelvane_fuzz {

// The valid files a target's seed program makes with the library's own writers.
std::vector<std::string> validSeeds();

}  // namespace stelvane_fuzz
