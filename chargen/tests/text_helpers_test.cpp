/*
 * Pins how numbers turn into text: one hexadecimal digit per value, and decimal numbers padded
 * with blanks on the left.
 */
#include "text_helpers.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

TEST(TextHelpers, HexDigitShowsZeroToFifteenAndXForTheRest)
{
    // 256 passes as 0 while 16 and -1 do not: the value counts modulo 256.
    const std::pair<int, char> cases[] = {{0, '0'}, {9, '9'}, {10, 'A'}, {15, 'F'}, {16, 'X'}, {-1, 'X'}, {256, '0'}};
    for (const auto& [value, digit] : cases)
        EXPECT_EQ(HexDigit(value), digit) << value;
}

TEST(TextHelpers, NumbersAreRightAlignedAndSignedOnesCarryTheirPlus)
{
    EXPECT_EQ(NumberText(18, 3), " 18");
    EXPECT_EQ(NumberText(1234, 2), "1234");
    EXPECT_EQ(NumberText(7, 0), "7");
    // Padding stops at 18 characters here, although the width asks for 40.
    EXPECT_EQ(NumberText(5, 40), std::string(17, ' ') + "5");
    EXPECT_EQ(SignedNumberText(3, 2), "+3");
    EXPECT_EQ(SignedNumberText(0, 2), " 0");
    EXPECT_EQ(SignedNumberText(-2, 2), "-2");
    EXPECT_EQ(SignedNumberText(12, 2), "+12");
    EXPECT_EQ(SignedNumberText(3, 4), "  +3");
}

}  // namespace
}  // namespace chargen
