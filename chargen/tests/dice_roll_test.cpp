/*
 * Checks Roll and the DiceForm behind its dialog. Roll returns the margin over the target, so 0 is
 * a bare success, and -1 for a failure. Random options throw straight from the script, while the
 * interactive option shows a form that can be forced, re-rolled or eased with brownie points
 * before it is accepted.
 */
#include "generation.h"
#include "roll.h"

namespace chargen {
namespace {

using chargen_test::Generation;
using DiceRollTest = Generation;

TEST_F(DiceRollTest, RandomDiceThrowByTheOption)
{
    s.options.diceRolls = Options::RandomNormal;
    // 3 + 4 = 7 misses 8, which gives -1; the 5 beats 4 by 1.
    throwFaces({3, 4, 5});
    EXPECT_EQ(Roll(s, "Survival", 2, 8), -1);
    EXPECT_EQ(Roll(s, "Skill", 1, 4), 1);
    s.options.diceRolls = Options::RandomHigh;
    // The lowest faces still reach 7 on two dice and 4 on one.
    throwFaces({1, 1});
    EXPECT_EQ(Roll(s, "Survival", 2, 7), 0);
    EXPECT_EQ(Roll(s, "Skill", 1, 4), 0);
    // High dice take one face per roll here: two dice count 6 + 6 = 12 against 10, one die counts
    // 3 + 3 = 6 against 4. Both margins are 2.
    throwFaces({6, 3});
    EXPECT_EQ(Roll(s, "Survival", 2, 10), 2);
    EXPECT_EQ(Roll(s, "Skill", 1, 4), 2);
    expectScriptDone();
    EXPECT_TRUE(answers.diceTexts.empty());
}

TEST_F(DiceRollTest, InteractiveRollsShowTheDialogAndClosingItIsAFailure)
{
    throwFaces({5, 6, 2, 2});
    EXPECT_EQ(Roll(s, "Survival", 2, 10), 1);
    // 2 + 2 = 4 would meet the target of 2, but closing the dialog counts as a failure.
    answers.onDice = [](DiceForm&) { return false; };
    EXPECT_EQ(Roll(s, "Promotion", 2, 2), -1);
    EXPECT_EQ(answers.diceTexts, (std::vector<std::string>{"10+ for Survival", " 2+ for Promotion"}));
    expectScriptDone();
}

TEST_F(DiceRollTest, SuccessAndFailureSetTheTotalAndReRollThenDoesNothing)
{
    throwFaces({2, 3});
    DiceForm form(s, "Survival", 2, 10);
    EXPECT_EQ(form.total(), 5);
    EXPECT_FALSE(form.succeeds());
    // A forced success sets the margin to exactly 0, a forced failure to -1. Re-rolling takes no
    // face in either state, so the two scripted faces suffice, and normal() brings back the thrown
    // 5.
    form.success();
    EXPECT_EQ(form.margin(), 0);
    form.reroll();
    EXPECT_EQ(form.margin(), 0);
    form.failure();
    form.reroll();
    EXPECT_EQ(form.margin(), -1);
    form.normal();
    EXPECT_EQ(form.total(), 5);
    expectScriptDone();
}

TEST_F(DiceRollTest, HighThrowsAndReRolls)
{
    throwFaces({2, 3, 4});
    DiceForm two(s, "Survival", 2, 10);
    // High sets die 1 to 6 and keeps the 3 of die 2, for 9. The re-roll throws die 2 alone: 6 + 4
    // = 10.
    two.high();
    EXPECT_EQ(two.total(), 9);
    EXPECT_EQ(two.shownFace(1), 6);
    EXPECT_EQ(two.shownFace(2), 3);
    two.reroll();
    EXPECT_EQ(two.total(), 10);
    two.normal();
    EXPECT_EQ(two.total(), 10) << "die 1 stays at the 6 of the high re-roll";

    throwFaces({5, 1, 1});
    DiceForm one(s, "Skill", 1, 4);
    EXPECT_EQ(one.normalLabel(), "Normal (d6)");
    EXPECT_EQ(one.highLabel(), "High (d3+3)");
    EXPECT_EQ(one.total(), 5);
    one.high();
    EXPECT_EQ(one.total(), 6);
    EXPECT_EQ(one.shownFace(1), 6);
    one.reroll();
    EXPECT_EQ(one.total(), 4);
    expectScriptDone();
}

TEST_F(DiceRollTest, BrowniePointsLowerTheTargetDownToTheDiceCount)
{
    throwFaces({1, 1, 1, 1});
    DiceForm none(s, "Survival", 2, 5);
    none.useBrowniePoint();
    EXPECT_EQ(none.target(), 5);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "No Brownie Points Left");
    EXPECT_EQ(answers.messages[0].caption, "SORRY");

    s.character.browniePoints = 2;
    // The target can go no lower than the number of dice. The first point takes it from 3 to 2, so
    // the thrown 1 + 1 now succeeds; the second use is refused and costs nothing.
    DiceForm form(s, "Survival", 2, 3);
    form.useBrowniePoint();
    EXPECT_EQ(form.target(), 2);
    EXPECT_EQ(form.text(), " 2+ for Survival");
    EXPECT_EQ(form.total(), 2) << "the total keeps its value";
    EXPECT_TRUE(form.succeeds());
    form.useBrowniePoint();
    EXPECT_EQ(form.target(), 2);
    EXPECT_EQ(s.character.browniePoints, 1);
    EXPECT_EQ(answers.messages.back().text, "Cannot reduce roll further");
    EXPECT_EQ(answers.messages.back().caption, "OOOPS");
}

TEST_F(DiceRollTest, CharacteristicModifierNeedsTheThreshold)
{
    // INT is 10 in the fixture, so a threshold of 10 is met and 11 is not.
    EXPECT_EQ(CharacteristicDM(s, INT, 10, 2), 2);
    EXPECT_EQ(CharacteristicDM(s, INT, 11, 2), 0);
    EXPECT_EQ(CharacteristicDM(s, kNoCharacteristic, 0, 2), 0);
}

}  // namespace
}  // namespace chargen
