/*
 * Turns numbers into the digits and padded fields of text output and reads such digits back.
 */
#include "text_helpers.h"

#include <algorithm>

namespace chargen {

char HexDigit(int value)
{
    // The mask makes a negative value large: -1 becomes 255 and gives X, while 256 wraps to 0.
    const int low = value & 0xFF;
    if (low < 10)
        return static_cast<char>('0' + low);
    if (low < 16)
        return static_cast<char>('A' + low - 10);
    return 'X';
}

int DigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return 0;
}

std::string NumberText(long value, int width)
{
    std::string text = std::to_string(value);
    const auto fill = static_cast<std::size_t>(std::clamp(width, 0, 18));
    if (text.size() < fill)
        text.insert(0, fill - text.size(), ' ');
    return text;
}

std::string SignedNumberText(long value, int width)
{
    std::string text = NumberText(value, width);
    if (value > 0) {
        const auto first = text.find_first_not_of(' ');
        // A leading blank gives way to the sign, so 7 in width 2 is "+7"; with no blank, 12 grows
        // to "+12".
        if (first > 0)
            text[first - 1] = '+';
        else
            text.insert(0, 1, '+');
    }
    return text;
}

}  // namespace chargen
