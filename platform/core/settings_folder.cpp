/*
 * Turns settings file names into paths, taking the folder from the environment and matching bare
 * names without regard to ASCII case. The folder is worked out at each call, so a changed variable
 * takes effect at the next lookup.
 */
#include "settings_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

bool sameNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

std::filesystem::path settingsFolder()
{
    // An empty variable counts as unset. This folder is used as it stands, without the subfolder
    // that the other two branches append.
    if (const char* home = std::getenv("STELVANE_HOME"); home && *home)
        return home;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "stelvane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config" / "stelvane";
}

std::filesystem::path findNoCase(const std::filesystem::path& dir, std::string_view name)
{
    std::filesystem::path exact = dir / name;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec))
        return exact;
    // Errors in opening or advancing land in ec and end the loop, so a missing folder yields the
    // exact path, not an exception.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameNoCase(entry, name))
            return it->path();
    }
    return exact;
}

std::filesystem::path settingsFile(std::string_view fileName)
{
    std::filesystem::path p(fileName);
    if (p.has_parent_path())
        return p;
    return findNoCase(settingsFolder(), fileName);
}

}  // namespace platform
