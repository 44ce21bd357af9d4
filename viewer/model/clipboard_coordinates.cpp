/*
 * Writes a place as text and reads such text back. parseCoordinates hands one string_view by
 * reference to readNumber and readLiteral, which cut what they consume off its front, so the calls
 * must follow the order of the text.
 */
#include "clipboard_coordinates.h"

#include <cctype>
#include <cstdint>

namespace viewer {

namespace {

constexpr std::size_t PASTE_LIMIT = 47;

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// One "%ld": leading white space, an optional sign, at least one digit.
std::optional<int32_t> readNumber(std::string_view& text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const std::size_t digits = at;
    uint64_t magnitude = 0;
    bool tooLarge = false;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        if (!tooLarge) {
            // Adding stops once the value passes 2^31, too large for either sign, so a long run of
            // digits cannot wrap round; the rest is just skipped.
            magnitude = magnitude * 10 + static_cast<uint64_t>(text[at] - '0');
            tooLarge = magnitude > (uint64_t{1} << 31);
        }
        ++at;
    }
    if (at == digits)
        return std::nullopt;
    text.remove_prefix(at);
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const uint64_t limit = negative ? (uint64_t{1} << 31) : (uint64_t{1} << 31) - 1;
    if (tooLarge || magnitude > limit)
        return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return static_cast<int32_t>(value);
}

bool readLiteral(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::string formatCoordinates(const Position& place)
{
    return std::to_string(place.x) + "," + std::to_string(place.y) + "," + std::to_string(place.z) + "/";
}

std::optional<Position> parseCoordinates(std::string_view text)
{
    // A third number that crosses the limit is read from the digits that remain.
    text = text.substr(0, PASTE_LIMIT);
    auto x = readNumber(text);
    if (!x || !readLiteral(text, ','))
        return std::nullopt;
    auto y = readNumber(text);
    if (!y || !readLiteral(text, ','))
        return std::nullopt;
    auto z = readNumber(text);
    if (!z)
        return std::nullopt;
    return Position{*x, *y, *z};
}

}  // namespace viewer
