/*
 * Checks the text form of a map position in both directions: what copying writes, and which pasted
 * texts are read back as three signed 32-bit numbers. Parsing is looser than writing, since the
 * slash may be missing and other text may follow.
 */
#include "clipboard_coordinates.h"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

TEST(ClipboardCoordinates, CopyWritesThreeNumbersAndASlash)
{
    EXPECT_EQ(formatCoordinates({12, -40, 0}), "12,-40,0/");
    // The smallest 32-bit value is written as a difference because 2147483648 alone doesn't fit an
    // int.
    EXPECT_EQ(formatCoordinates({-2147483647 - 1, 2147483647, 5}), "-2147483648,2147483647,5/");
}

TEST(ClipboardCoordinates, ParsesWhatScanningThreeLongsReads)
{
    struct Case {
        std::string text;
        bool parses;
        Position place;
    };
    // In the last two cases, 43 blanks put the 3 at character 48, past the limit, while 42 put it
    // at 47 and cut off only the 45.
    const Case cases[] = {
        {"12,-40,0/", true, {12, -40, 0}},
        {"  1, +2, 3 and more", true, {1, 2, 3}},
        {"1,2,3", true, {1, 2, 3}},
        {"-2147483648,2147483647,0/", true, {-2147483647 - 1, 2147483647, 0}},
        {"1 ,2,3", false, {}},  // no blank before a literal comma
        {"1,2", false, {}},
        {"x,1,2", false, {}},
        {"", false, {}},
        {"2147483648,0,0", false, {}},
        {"0,-2147483649,0", false, {}},
        {"99999999999999999999999,0,0", false, {}},
        {std::string(43, ' ') + "1,2,3", false, {}},  // the third number lies past 47 characters
        {std::string(42, ' ') + "1,2,345", true, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto place = parseCoordinates(c.text);
        ASSERT_EQ(place.has_value(), c.parses) << '"' << c.text << '"';
        if (!place)
            continue;
        EXPECT_EQ(place->x, c.place.x) << c.text;
        EXPECT_EQ(place->y, c.place.y) << c.text;
        EXPECT_EQ(place->z, c.place.z) << c.text;
    }
}

}  // namespace
}  // namespace viewer
