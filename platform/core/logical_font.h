#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A font described the platform's way. Height in pixels: negative for the
// height of the characters, positive for the height of the cell (characters
// and internal leading), 0 for a default size. Escapement and orientation in
// tenths of a degree; weight 100 to 900 (400 normal, 700 bold); pitch and
// family: the pitch in the low two bits (1 fixed, 2 variable), the family in
// the high four (0x10 roman, 0x20 swiss, 0x30 modern, 0x40 script, 0x50
// decorative).
struct LogicalFont {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;

    bool operator==(const LogicalFont&) const = default;
};

}  // namespace platform
