#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

// The Setting section of the viewer's INI file.
struct ViewerSettings {
    bool sysgen = false;  // Galaxy is exactly "Sysgen": the three-dimensional model
    uint8_t flags = 0;    // the map's flags that the settings give
};

struct Position {
    int32_t x = 0, y = 0, z = 0;
};

// Galaxy, Sector, SecName and SubName; read when the view is made.
ViewerSettings readViewerSettings(std::string_view iniFile);
// Sector, SecName and SubName as 0 or 1 from the map's flags.
void writeViewerFlags(std::string_view iniFile, uint8_t flags);

// XX, YY and ZZ: the map's centre at the end of the last run.
Position readPosition(std::string_view iniFile);
void writePosition(std::string_view iniFile, const Position& position);

}  // namespace viewer
