#pragma once

#include <cstdint>
#include <string>

namespace langtext {

// A font asked for by description, in the fields of the platform's logical
// font: negative heights are character heights in pixels.
struct LogicalFont {
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::string faceName;

    bool operator==(const LogicalFont&) const = default;
};

}  // namespace langtext
