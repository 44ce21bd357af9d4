#include "figure_text.h"

#include <charconv>

namespace shipdesign {

std::string FigureText(double value)
{
    if (value == 0) {
        value = 0;  // drops the sign of minus zero
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

}  // namespace shipdesign
