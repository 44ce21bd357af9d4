#include "universe/save_dir.h"

#include "universe/universe.h"

#include <settings_folder.h>

#include <algorithm>
#include <string_view>

namespace xrg {

namespace {

constexpr std::string_view kSettingsMarker = "%SETTINGS%";

}  // namespace

std::string saveDirectory(const char* value)
{
    std::string dir = value ? value : "";
    std::ranges::replace(dir, '\\', '/');
    if (dir.starts_with(kSettingsMarker)) {
        std::string rest = dir.substr(kSettingsMarker.size());
        dir = platform::settingsFolder().string();
        if (!rest.empty() && rest.front() != '/')
            dir += '/';
        dir += rest;
    }
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::string sectorFilePath(TUNIVERSE& universe, int32_t sx, int32_t sy, int32_t sz)
{
    static char* saveDir = nullptr;
    return saveDirectory(universe.DOCONST("SaveDir", saveDir)) + "S" + TUNIVERSE::SDISKNAME(sx, sy, sz) + ".SEC";
}

}  // namespace xrg
