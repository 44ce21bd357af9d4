/*
 * Tests DiceRoller without any window by scripting its draws. The cases cover the dice of each
 * difficulty, the totals, icons and messages that come from given faces, the clearing of old slots
 * and the texts before a first roll. Each test builds its own roller, so neither the queue nor the
 * dice carry over from one test to another.
 */
#include "dice_roller.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

using dice::DiceRoller;

// Draws that give the rolled faces (1-6) in order.
DiceRoller::Draw faces(std::vector<int> rolled)
{
    // The queue has no fallback for running out, so a test must supply at least one face for each
    // die it rolls. An empty list is fine where RollDice is not called.
    auto queue = std::make_shared<std::deque<int>>(rolled.begin(), rolled.end());
    return [queue] {
        const int f = queue->front();
        queue->pop_front();
        // A face of 4 gives 6003, and 6003 % 6 = 3, the index of face 4.
        return 6 * 1000 + f - 1;  // large draws: only the remainder counts
    };
}

TEST(DiceRoller, DifficultiesSetTheirDice)
{
    const struct {
        int id;
        int count, half;
    } table[] = {{1002, 1, 1}, {1003, 2, 0}, {1004, 2, 1}, {1005, 3, 0}, {1006, 3, 1}, {1007, 4, 0}};
    DiceRoller r(faces({}));
    EXPECT_EQ(r.count(), 2);
    EXPECT_EQ(r.half(), 0);
    for (const auto& d : table) {
        ASSERT_TRUE(r.setDifficulty(d.id));
        EXPECT_EQ(r.count(), d.count) << d.id;
        EXPECT_EQ(r.half(), d.half) << d.id;
    }
    // 1012 is the dialog's Roll button and no difficulty, so the 4 dice left by the last row must
    // remain.
    EXPECT_FALSE(r.setDifficulty(1012));
    EXPECT_EQ(r.count(), 4);
}

TEST(DiceRoller, FacesGiveTotalsIconsAndMessages)
{
    const int blank = dice::kBlankDieIcon;
    // Faces are listed whole dice first, then the half die, the order in which RollDice draws. For
    // 1006 with 2, 3, 4, 5 the half die's 5 counts 3, so the total is 2 + 3 + 4 + 3 = 12, and its
    // icon is 135 + 4 = 139.
    const struct {
        int difficulty;
        std::vector<int> rolled;
        const char* total;
        const char* message;
        std::array<int, dice::kSlots> icons;
    } table[] = {
        // Easy: one whole die and a half die, 2 to 9.
        {1002, {1, 1}, "2", "Spectacular Success!", {129, 135, blank, blank, blank, blank, blank}},
        {1002, {6, 6}, "9", "", {134, 140, blank, blank, blank, blank, blank}},
        {1002, {1, 6}, "4", "Spectacular Success!", {129, 140, blank, blank, blank, blank, blank}},
        // The half die reads 1-2 as 1, 3-4 as 2, 5-6 as 3 and counts no six.
        {1002, {3, 4}, "5", "", {131, 138, blank, blank, blank, blank, blank}},
        {1004, {6, 2, 6}, "11", "", {134, 130, 140, blank, blank, blank, blank}},
        // Average.
        {1003, {1, 1}, "2", "Spectacular Success!", {129, 129, blank, blank, blank, blank, blank}},
        {1003, {1, 6}, "7", "", {129, 134, blank, blank, blank, blank, blank}},
        {1003, {6, 6}, "12", "Spectacular Failure!", {134, 134, blank, blank, blank, blank, blank}},
        // Impossible: two sixes beat the ones.
        {1007, {6, 1, 6, 1}, "14", "Spectacular Failure!", {134, 129, 134, 129, blank, blank, blank}},
        {1007, {1, 1, 1, 1}, "4", "Spectacular Success!", {129, 129, 129, 129, blank, blank, blank}},
        {1006, {2, 3, 4, 5}, "12", "", {130, 131, 132, 139, blank, blank, blank}},
    };
    for (const auto& c : table) {
        DiceRoller r(faces(c.rolled));
        r.setDifficulty(c.difficulty);
        r.RollDice();
        EXPECT_EQ(r.total(), c.total) << c.difficulty;
        EXPECT_EQ(r.message(), c.message) << c.difficulty << " " << c.total;
        EXPECT_EQ(r.icons(), c.icons) << c.difficulty << " " << c.total;
    }
}

TEST(DiceRoller, ARollClearsTheSlotsOfTheLastOne)
{
    // Four sixes fill slots 0 to 3, and the second roll uses only two dice. Slots 2 and 3 must go
    // back to -1, and the failure message must be cleared as well.
    DiceRoller r(faces({6, 6, 6, 6, 2, 3}));
    r.setDifficulty(1007);
    r.RollDice();
    r.setDifficulty(1003);
    r.RollDice();
    EXPECT_EQ(r.faces(), (std::array<int16_t, dice::kSlots>{1, 2, -1, -1, -1, -1, -1}));
    EXPECT_EQ(r.total(), "5");
    EXPECT_EQ(r.message(), "");
}

TEST(DiceRoller, StartsWithTheTemplateTexts)
{
    DiceRoller r(faces({}));
    EXPECT_EQ(r.total(), "Total");
    EXPECT_EQ(r.message(), "...");
}

}  // namespace
