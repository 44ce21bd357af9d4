#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class TUNIVERSE;

namespace xrg {

// The directory part of a sector record file's path from the SaveDir value:
// empty is the current directory; a backslash separates like a slash; a value
// that begins with %SETTINGS% lies inside the settings folder. The result is
// empty or ends with a slash.
std::string saveDirectory(const char* value);

// The path of the sector record file of the sector with these indexes: the
// SaveDir of the first universe that asks (kept for the library's lifetime),
// then "S", the low eight bits of each index in hex, ".SEC".
std::string sectorFilePath(TUNIVERSE& universe, int32_t sx, int32_t sy, int32_t sz);

// The folder's entry of that name, matched without regard to case (the exact
// name preferred); none when the folder holds no such entry. The folder's
// listing is kept and read again only when the folder's time stamps change,
// or while they are too recent to trust; each look costs one stat.
std::optional<std::filesystem::path> findInSaveDir(const std::filesystem::path& path);

}  // namespace xrg
