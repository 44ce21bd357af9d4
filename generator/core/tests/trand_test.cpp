/*
 * Pins TRAND's draws to fixed values and checks the seed arithmetic, the dice range and the
 * process-wide draw count.
 */
#include "core/trand.h"

#include <gtest/gtest.h>

namespace {

TEST(TRAND, KnownDraws)
{
    TRAND fresh;
    EXPECT_EQ(fresh.state, 1u);
    // 1 * 1103515245 + 12345 is 1103527590, whose high 16 bits are 16838.
    EXPECT_EQ(fresh.RAND(), 16838);

    TRAND zero;
    zero.SRAND(0);
    EXPECT_EQ(zero.RAND(), 0);
    EXPECT_EQ(zero.state, 12345u);

    TRAND dice;
    EXPECT_EQ(dice.D(2), 4);  // remainders 2 and 0
}

TEST(TRAND, MagicAddsTheSaltModulo2To32)
{
    TRAND r;
    r.MAGIC(-1, 2);
    EXPECT_EQ(r.state, 1u);
    r.MAGIC(0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_EQ(r.state, 0xFFFFFFFEu);
}

TEST(TRAND, DiceCountEveryDrawAndZeroDiceDrawNothing)
{
    TRAND r;
    // The count is shared by the whole process, so the test compares differences, not totals.
    const int32_t before = TRAND::DICEROLLS();
    EXPECT_EQ(r.D(0), 0);
    EXPECT_EQ(r.state, 1u);
    EXPECT_EQ(TRAND::DICEROLLS(), before);
    const int16_t three = r.D(3);
    EXPECT_GE(three, 3);
    EXPECT_LE(three, 18);
    EXPECT_EQ(TRAND::DICEROLLS(), before + 3);
}

TEST(TRAND, DiceStayInRangeOverManyRolls)
{
    TRAND r;
    // A fixed seed makes the 6000 rolls repeatable; an even spread is 1000 a face.
    r.SRAND(12345);
    int seen[7] = {};
    for (int i = 0; i < 6000; ++i) {
        const int16_t d = r.D(1);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        ++seen[d];
    }
    for (int face = 1; face <= 6; ++face)
        EXPECT_GT(seen[face], 800) << face;
}

}  // namespace
