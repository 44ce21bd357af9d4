/*
 * Keeps the viewer's state in one section of an INI file: the galaxy model, the map's flags and
 * its last centre. The model is read first because it picks the base flag, to which three switches
 * are then added. Writing the flags puts back just those three switches, so the Galaxy key stays
 * as the file has it. Coordinates go through their own parser, which turns unusable text into 0.
 */
#include "viewer_settings.h"

#include "map_flags.h"

#include "private_profile.h"
#include "settings_folder.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <utility>

namespace viewer {

namespace {

constexpr std::string_view SECTION = "Setting";

// A full 32-bit coordinate; what does not parse, or lies outside, gives 0.
int32_t readCoordinate(std::string_view iniFile, std::string_view key)
{
    auto text = platform::readProfileString(iniFile, SECTION, key);
    if (!text)
        return 0;
    int64_t value = 0;
    const char* begin = text->data();
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over first.
    if (!text->empty() && *begin == '+')
        ++begin;
    auto [end, ec] = std::from_chars(begin, text->data() + text->size(), value);
    // Parsing into 64 bits lets 3000000000 be read and then refused by its range. Text after the
    // digits is ignored, so "12 west" gives 12.
    if (ec != std::errc{} || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(value);
}

// A settings file that cannot be written is said once a run.
void writeSetting(std::string_view iniFile, std::string_view key, std::string_view value)
{
    static bool said = false;
    // The exchange runs only after a failed write, so a successful one leaves the message still to
    // be given.
    if (!platform::writeProfileString(SECTION, key, value, iniFile) && !std::exchange(said, true))
        std::fprintf(stderr, "stelview: cannot write the settings file %s\n",
                     platform::settingsFile(iniFile).string().c_str());
}

}  // namespace

ViewerSettings readViewerSettings(std::string_view iniFile)
{
    ViewerSettings settings;
    settings.sysgen = platform::readProfileString(iniFile, SECTION, "Galaxy").value_or("") == "Sysgen";
    settings.flags = settings.sysgen ? MAP_RULERS : MAP_HEX;
    // With none of the three keys present, the flat model ends up with MAP_HEX, MAP_ZOOMED_OUT and
    // MAP_SECTOR_NAMES.
    if (platform::getProfileInt(SECTION, "Sector", 1, iniFile) != 0)
        settings.flags |= MAP_ZOOMED_OUT;
    if (platform::getProfileInt(SECTION, "SecName", 1, iniFile) != 0)
        settings.flags |= MAP_SECTOR_NAMES;
    if (platform::getProfileInt(SECTION, "SubName", 0, iniFile) != 0)
        settings.flags |= MAP_SUBSECTOR_NAMES;
    return settings;
}

void writeViewerFlags(std::string_view iniFile, uint8_t flags)
{
    writeSetting(iniFile, "Sector", (flags & MAP_ZOOMED_OUT) ? "1" : "0");
    writeSetting(iniFile, "SecName", (flags & MAP_SECTOR_NAMES) ? "1" : "0");
    writeSetting(iniFile, "SubName", (flags & MAP_SUBSECTOR_NAMES) ? "1" : "0");
}

Position readPosition(std::string_view iniFile)
{
    return {readCoordinate(iniFile, "XX"), readCoordinate(iniFile, "YY"), readCoordinate(iniFile, "ZZ")};
}

void writePosition(std::string_view iniFile, const Position& position)
{
    writeSetting(iniFile, "XX", std::to_string(position.x));
    writeSetting(iniFile, "YY", std::to_string(position.y));
    writeSetting(iniFile, "ZZ", std::to_string(position.z));
}

}  // namespace viewer
