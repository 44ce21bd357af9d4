/*
 * Checks the rules that careers share, one call at a time: changing race, gaining skills and
 * resolving cascades, aging, implied skills, and asking to bend a rule. The tests set up a
 * character in s, queue the faces, answers and replies that the call should need, and compare the
 * changed values, the history and the questions asked. Scripts and recorded questions build up
 * within a test, so an index such as items(2) means the third menu since the test began. Schedules
 * and tables that depend on no character are tested without a fixture.
 */
#include "aging.h"
#include "generation.h"
#include "race_rules.h"
#include "skills.h"

namespace chargen {
namespace {

using chargen_test::Generation;
using RulesTest = Generation;

TEST_F(RulesTest, RaceChangesShiftCharacteristicsAndBackExactly)
{
    struct Case {
        int race;
        std::array<int, 4> shift;
    };
    // The shifts apply to the first four characteristics, STR, DEX, END and INT, in that order.
    const Case cases[] = {
        {Rhassi, {2, -1, 2, 0}}, {Lupar, {-1, 2, -1, 0}}, {Gharrok, {2, -1, 2, -1}}, {Heliani, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const auto before = s.character.characteristics;
        ChangeRace(s, c.race);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(s.character.characteristics[i], before[i] + c.shift[i]) << RaceName(c.race) << " " << i;
        // Choosing the same race again must not add its shift a second time. If it did, a Rhassi
        // would keep 2 extra STR after the return to MixedHuman, and the comparison with before
        // would fail.
        ChangeRace(s, c.race);
        ChangeRace(s, MixedHuman);
        EXPECT_EQ(s.character.characteristics, before) << RaceName(c.race);
    }
    // Going straight from one race to another has to take off the old shift before adding the new
    // one. From STR 7, Lupar gives 6 and Gharrok then gives 7 + 2 = 9, not 8.
    ChangeRace(s, Lupar);
    ChangeRace(s, Gharrok);
    EXPECT_EQ(s.character.characteristics, (std::array<int, 7>{9, 7, 11, 9, 11, 9, 6}));
    EXPECT_TRUE(answers.questions.empty());
}

TEST_F(RulesTest, DurakiAsksForPurityAndOtherRacesClearIt)
{
    answers.purity = {{true, false, false, false}};
    answer({1});
    ChangeRace(s, Duraki);
    EXPECT_EQ(s.side.purity, 0);
    EXPECT_EQ(answers.questions.at(0).title, "Determine racial purity:");
    // Purity is stored from 0 while answers count from 1, so answer 2 stores 1. Choosing Duraki
    // again asks the question again.
    answer({2});
    ChangeRace(s, Duraki);
    EXPECT_EQ(s.side.purity, 1);
    ChangeRace(s, Hyumian);
    EXPECT_EQ(s.side.purity, 0);
    expectScriptDone();
}

TEST_F(RulesTest, QuessarRollPsiAttemptTalentsAndFollowTheSocialRules)
{
    s.options.diceRolls = Options::RandomNormal;
    s.character.stat(EDU) = 5;
    throwFaces({4, 5});  // Psi 9
    // Telepathy, Awareness, Clairvoyance, Telekinesis, Teleport.
    answer({5, 1, 2, 4, 6});
    // The target rises with the attempts already made, whether they succeeded or not. Telepathy
    // needs 5 and rolls 6, Awareness needs 7 + 1 and rolls 8, Clairvoyance rolls 2 and fails,
    // Telekinesis needs 6 + 3 and rolls 10, and Teleport needs 8 + 4 and rolls exactly 12.
    throwFaces({3, 3, 6, 2, 1, 1, 5, 5, 6, 6});
    ChangeRace(s, Quessar);
    ASSERT_EQ(answers.questions.size(), 5u);
    EXPECT_EQ(answers.questions[0].title, "Select Psionic Talent to be attempted");
    EXPECT_EQ(items(0), (std::vector<std::string>{"Awareness (7+)", "Clairvoyance (6+)", "Special (10+)",
                                                  "Telekinesis (6+)", "Telepathy (5+)", "Teleport (8+)"}));
    EXPECT_EQ(items(3)[2], "Special");
    EXPECT_FALSE(answers.questions[3].items[2].enabled) << "Special not tried in three attempts";
    // Index 4 is Telepathy, the first talent tried; a talent cannot be attempted twice.
    EXPECT_FALSE(answers.questions[3].items[4].enabled);
    EXPECT_EQ(items(4)[5], "Teleport (12+)");
    // A reference, not a copy, so the checks after the second ChangeRace see the current values.
    const Character& c = s.character;
    EXPECT_EQ(c.skill(kPsi), 9);
    EXPECT_EQ(c.skill(180), 0);
    EXPECT_EQ(c.skill(176), 0);
    // A failed talent stays at -1, the level of a skill not held, while an acquired one starts at
    // 0.
    EXPECT_EQ(c.skill(177), -1);
    EXPECT_EQ(c.skill(179), 0);
    EXPECT_EQ(c.skill(181), 0);
    EXPECT_EQ(c.stat(SOC), 10);
    EXPECT_EQ(c.stat(EDU), 8);
    const std::vector<std::string> history = s.history.lines();
    EXPECT_EQ(history.front(), "+Gained 9 level(s) of Psi");
    EXPECT_EQ(history[3], "Failed to acquire Clairvoyance");
    // The order matters: high Psi first lifts SOC from 9 to 10, and the education rule then works
    // from the new SOC and raises EDU from 5 to 8.
    EXPECT_EQ(history[history.size() - 2], "Raised to Intendant (high psi)");
    EXPECT_EQ(history.back(), "Education increased (high Social Standing)");
    EXPECT_EQ(c.note1, "Intendant");

    // Again: no new Psi and no talents, but the education rule still holds.
    s.character.stat(EDU) = 12;
    ChangeRace(s, Quessar);
    // EDU is cut from 12 to the SOC of 10.
    EXPECT_EQ(c.stat(EDU), 10);
    EXPECT_EQ(s.history.lines().back(), "Education reduced (cannot exceed Social Standing)");
    expectScriptDone();
}

TEST_F(RulesTest, GainSkillRaisesLevelsAndLogsTheGain)
{
    struct Case {
        int code, before, amount, after;
        const char* line;
    };
    // An amount of 65 acts as a floor of 1: level 2 stays at 2 and -1 becomes 1. An amount of 0
    // likewise lifts -1 to 0 and leaves 2 alone. The log names the gain offered, even where the
    // level does not move.
    const Case cases[] = {
        {130, 2, 65, 2, "+Gained 1 level(s) of Pilot"}, {130, -1, 65, 1, "+Gained 1 level(s) of Pilot"},
        {130, 1, 2, 3, "+Gained 2 level(s) of Pilot"},  {130, -1, 0, 0, "+Gained 0 level(s) of Pilot"},
        {130, 2, 0, 2, "+Gained 0 level(s) of Pilot"},  {kPsiPlus2, 3, 1, 5, "+Gained 2 level(s) of Psi"},
    };
    for (const Case& c : cases) {
        // kPsiPlus2 is a code for a gain and not a skill slot of its own: its levels land on kPsi,
        // so that is where the starting level is set and the result read.
        const int code = c.code == kPsiPlus2 ? kPsi : c.code;
        s.character.skill(code) = c.before;
        GainSkill(s, c.code, c.amount);
        EXPECT_EQ(s.character.skill(code), c.after) << c.line;
        EXPECT_EQ(s.history.lines().back(), c.line);
    }
    // Some codes stand for characteristics. This one raises DEX from 8 to 10 and logs the gain in
    // the same form as a skill.
    GainSkill(s, 183, 2);
    EXPECT_EQ(s.character.stat(DEX), 10);
    EXPECT_EQ(s.history.lines().back(), "+Gained 2 level(s) of Dexterity");
    EXPECT_TRUE(answers.questions.empty());
}

TEST_F(RulesTest, AQuessarProleRaisedAboveSocialNineMustBendTheRules)
{
    s.character.race = Quessar;
    // The first gain is refused and SOC stays at 9; the second is allowed and makes it 10. The
    // third, under strict rules, has no reply because none may be asked for.
    reply({false, true});
    GainSkill(s, 187, 1);
    EXPECT_EQ(s.character.stat(SOC), 9);
    EXPECT_EQ(answers.messages.at(0).text, "Prole Social Standing should not exceed 9");
    EXPECT_EQ(answers.messages.at(0).caption, "Do you want to bend the rules?");
    EXPECT_EQ(answers.messages.at(0).kind, MessageKind::YesNoDefaultNo);
    GainSkill(s, 187, 1);
    EXPECT_EQ(s.character.stat(SOC), 10);
    s.character.stat(SOC) = 9;
    s.options.rules = Options::Strict;
    GainSkill(s, 187, 1);
    EXPECT_EQ(s.character.stat(SOC), 9);
    EXPECT_EQ(answers.messages.size(), 2u) << "Strict rules answer without asking";
    expectScriptDone();
}

TEST_F(RulesTest, CascadesAreAskedInTurnByRaceGroup)
{
    // Answer 2 picks Blade Combat, which is itself a cascade, so a second menu opens and its
    // answer 4 ends at a real skill, Large Blade. One gain can therefore take several answers.
    answer({2, 4});
    GainSkill(s, 17, 1);
    EXPECT_EQ(items(0), (std::vector<std::string>{"Brawling", "Blade Combat", "Gun Combat", "Strength", "Endurance"}));
    EXPECT_EQ(answers.questions[0].title, "Select Mixed Combat Cascade skill");
    EXPECT_EQ(answers.questions[1].title, "Select Blade Combat Cascade skill");
    EXPECT_EQ(s.character.skill(105), 1);
    EXPECT_EQ(s.history.lines().back(), "+Gained 1 level(s) of Large Blade");

    // The same cascade offers a Lupar Infighting in place of Brawling, because the race group
    // decides which members are shown.
    s.character.race = Lupar;
    answer({1});
    GainSkill(s, 17, 1);
    EXPECT_EQ(items(2),
              (std::vector<std::string>{"Infighting", "Blade Combat", "Gun Combat", "Strength", "Endurance"}));
    EXPECT_EQ(s.character.skill(98), 1);

    s.character.race = Quessar;  // group 5 takes group 0's ranges
    answer({1});
    GainSkill(s, 6, 1);
    EXPECT_EQ(items(3).front(), "Administration");
    expectScriptDone();
}

TEST_F(RulesTest, RandomSkillSelectionResolvesCascadesOnlyWithRandomDice)
{
    s.options.skillSelection = Options::RandomSkills;
    // Although random skills are set, the dice are still interactive, so the cascade needs this
    // answer. Its third line raises STR from 7 to 8.
    answer({3});
    GainSkill(s, 18, 1);
    EXPECT_EQ(s.character.stat(STR), 8) << "asked under interactive dice";
    s.options.diceRolls = Options::RandomNormal;
    // With random dice as well, a single face picks the member and no menu appears: face 1 raises
    // DEX from 8 to 9.
    throwFaces({1});
    GainSkill(s, 18, 1);
    EXPECT_EQ(s.character.stat(DEX), 9);
    EXPECT_EQ(answers.questions.size(), 1u);
    expectScriptDone();
}

TEST_F(RulesTest, DurakiSpecialistsRaiseTheOtherSkillsFirst)
{
    s.character.race = Duraki;
    s.side.specialistSkill = 161;  // Survey
    s.character.skill(130) = 0;    // Pilot
    s.character.skill(144) = 1;    // Ship Sensors
    s.character.skill(162) = 1;    // Survival
    s.character.skill(161) = 3;
    // Ship Sensors at 1 is the highest level among the other members, so it is braced, as is
    // Survival. Picking it raises the specialist question, the refusal brings the menu back, and
    // answer 5 takes Vacuum Suit instead.
    answer({2, 5});
    reply({false});
    GainSkill(s, 8, 1);
    EXPECT_EQ(items(0),
              (std::vector<std::string>{"Pilot", "{Ship Sensors}", "Survey", "{Survival}", "Vacuum Suit", "Vehicle"}));
    EXPECT_EQ(answers.messages.at(0).text, "Raise other non-specialist skills to the same level");
    EXPECT_EQ(s.character.skill(170), 1);
    EXPECT_EQ(s.character.skill(144), 1);

    // The first member at the highest level marks nothing.
    s.character.skill(130) = 2;
    // Pilot, the first member, now holds the highest level, so Ship Sensors at position 2 is taken
    // without a question and no reply is queued.
    answer({2});
    GainSkill(s, 8, 1);
    EXPECT_EQ(items(2)[1], "Ship Sensors");
    expectScriptDone();
}

TEST(AgingSchedule, PhasesFollowRaceGroupAndAge)
{
    struct Case {
        int group, age, phase;
    };
    // Phase 0 means that no aging check falls at that age. For group 0 the checks start at 34 and
    // come every four years, so 34 gives phase 1 but 35 gives 0. The phase rises at 50 and 66, and
    // the schedule has ended by 110. Group 3 starts at 56 and has a fourth phase.
    const Case cases[] = {{0, 33, 0}, {0, 34, 1},  {0, 35, 0},  {0, 46, 1}, {0, 50, 2}, {0, 62, 2}, {0, 66, 3},
                          {0, 70, 3}, {0, 106, 3}, {0, 110, 0}, {1, 38, 1}, {5, 34, 1}, {3, 34, 0}, {3, 55, 0},
                          {3, 56, 1}, {3, 63, 2},  {3, 76, 3},  {3, 84, 4}, {3, 97, 4}, {3, 98, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AgingPhase(c.group, c.age), c.phase) << c.group << " at " << c.age;
    EXPECT_EQ(AgingClass(3), 3);
    EXPECT_EQ(AgingClass(1), 2);
    EXPECT_EQ(AgingClass(2), 2);
    EXPECT_EQ(AgingClass(0), 1);
    EXPECT_EQ(AgingClass(5), 1);
}

// Starts at 33, one year short of the first human check, so aging by a single year reaches it.
// Starport A and tech level 9 in the profile set the target for the anagathics search.
class AgingTest : public Generation {
protected:
    AgingTest()
    {
        s.options.diceRolls = Options::RandomNormal;
        s.homeworld.profile = "A 665 603 9";
        s.character.actualAge = 33;
        s.character.apparentAge = 33;
    }
};

TEST_F(AgingTest, AHumanAtThirtyFourChecksStrengthDexterityAndEndurance)
{
    reply({false});
    // After the refused search the pairs go to STR, DEX and END in turn: 7 fails, 8 passes and 2
    // fails. The second year, at 35, has no check and needs no faces.
    throwFaces({3, 4, 4, 4, 1, 1});
    AgeCharacter(s, 2);
    EXPECT_EQ(s.character.actualAge, 35);
    EXPECT_EQ(s.character.apparentAge, 35);
    EXPECT_EQ(s.character.characteristics, (std::array<int, 7>{6, 8, 8, 10, 11, 9, 6}));
    EXPECT_EQ(s.history.lines(), (std::vector<std::string>{"! Aging: -1 STR", "! Aging: -1 END"}));
    EXPECT_EQ(answers.messages.at(0).text, "Try to find anagathics to reduce aging?");
    EXPECT_EQ(answers.messages.at(0).caption, "You have the option of:");
    expectScriptDone();
}

TEST_F(AgingTest, RhassiAgeLater)
{
    s.character.race = Rhassi;
    // Twenty years would take a human through the checks at 34, 38, 42, 46 and 50. No face or
    // reply is queued, so reaching even one of them would break the test.
    AgeCharacter(s, 20);
    EXPECT_EQ(s.character.actualAge, 53);
    EXPECT_TRUE(s.history.lines().empty());
}

TEST_F(AgingTest, AnagathicsHoldTheApparentAgeAndLosingThemDoublesTheRolls)
{
    // 34: the search (8+ from starport A and TL 9) succeeds; STR spared on
    // offer, DEX rolled, END spared by the supply.
    reply({true, true, false});
    // The first pair, 8, meets the search target and the second is the DEX roll. STR and END use
    // no faces because the supply covers them.
    throwFaces({4, 4, 6, 6});
    AgeCharacter(s, 1);
    EXPECT_TRUE(s.side.anagathics);
    EXPECT_EQ(s.character.apparentAge, 33);
    EXPECT_EQ(s.history.lines(), (std::vector<std::string>{"Found an anagathics supply for the term"}));
    EXPECT_EQ(answers.messages.at(1).text, "Avoid aging on STR");
    EXPECT_EQ(answers.messages.at(2).text, "Avoid aging on DEX");

    // 35 to 37 need no search; at 38 it is made without asking and fails.
    s.history.clear();
    // The first pair fails the search. Losing the supply then gives two rolls per characteristic:
    // 4 and 12 for STR, 2 and 12 for DEX, 12 and 3 for END. One of each two fails, so each of the
    // three loses one point.
    throwFaces({1, 1, 2, 2, 6, 6, 1, 1, 6, 6, 6, 6, 1, 2});
    AgeCharacter(s, 4);
    EXPECT_FALSE(s.side.anagathics);
    // The supply covers 35 to 37 and is lost at 38, so only that one year is added to 33.
    EXPECT_EQ(s.character.apparentAge, 34);
    EXPECT_EQ(s.history.lines(), (std::vector<std::string>{"Could not find anagathics this term", "! Aging: -1 STR",
                                                           "! Aging: -1 DEX", "! Aging: -1 END"}));
    EXPECT_EQ(s.character.characteristics, (std::array<int, 7>{6, 7, 8, 10, 11, 9, 6}));
    expectScriptDone();
}

TEST_F(AgingTest, ALossToZeroResetsTheCharacteristicToOne)
{
    s.character.stat(STR) = 1;
    // The next year is 66, where the third phase begins: it checks INT as well and takes 2 points
    // per failure instead of 1.
    s.character.actualAge = 65;
    // Holding Psi adds one more roll after the characteristics, which costs 1 level here and
    // leaves 2.
    s.character.skill(kPsi) = 3;
    reply({false});
    // STR, DEX, END, INT all fail their 9+; then the Psi check fails too.
    throwFaces({1, 1, 6, 2, 6, 2, 6, 2, 1, 2});
    AgeCharacter(s, 1);
    // The loss would take STR from 1 to -1. It is logged in full first, and the reset then brings
    // the value up to 1.
    EXPECT_EQ(s.character.stat(STR), 1);
    EXPECT_EQ(s.character.stat(INT), 8);
    EXPECT_EQ(s.character.skill(kPsi), 2);
    EXPECT_EQ(s.history.lines(),
              (std::vector<std::string>{"! Aging: -2 STR", "This would kill character! Characteristic reset to 1",
                                        "! Aging: -2 DEX", "! Aging: -2 END", "! Aging: -2 INT", "! Aging: -1 Psi"}));
    expectScriptDone();
}

TEST_F(AgingTest, PurityLowersTheTargets)
{
    s.side.purity = 3;
    reply({false});
    // The totals equal the lowered targets exactly, so meeting a target is enough to avoid the
    // loss.
    throwFaces({2, 3, 2, 2, 2, 3});  // 5, 4 and 5 against 5, 4 and 5
    AgeCharacter(s, 1);
    EXPECT_TRUE(s.history.lines().empty());
    expectScriptDone();
}

TEST_F(RulesTest, ShowAllSkillsFillsInImpliedSkillsAndListsThem)
{
    s.character.skill(90) = 2;   // Helicopter
    s.character.skill(130) = 0;  // Pilot
    s.character.skill(104) = 1;  // Jet Aircraft
    ShowAllSkills(s);
    EXPECT_EQ(s.character.skill(104), 1);
    EXPECT_EQ(s.character.skill(114), 1);
    EXPECT_EQ(s.character.skill(134), 1);
    // An implied level can lie one below its source, so a source at 0 gives -1, which still means
    // not held, and the skill is left out of the list.
    EXPECT_EQ(s.character.skill(148), -1) << "Pilot-0 implies Ships Boat at -1";
    // Lines run in code order. A star marks a skill the character held before the call and two
    // spaces one filled in by it; the name is padded with dots to 18 characters.
    EXPECT_EQ(s.history.lines(),
              (std::vector<std::string>{"* Helicopter........ 2", "* Jet Aircraft...... 1", "  L-T-A Aircraft.... 1",
                                        "* Pilot............. 0", "  Prop Aircraft..... 1"}));
}

TEST_F(RulesTest, ImpliedLevelsPropagate)
{
    // The implied level depends on the pair of skills: ATV passes on its full level, while Tactics
    // and Meson Gun pass on one less.
    s.character.skill(164) = 2;  // Tactics gives Ship Tactics 1
    s.character.skill(34) = 2;   // ATV gives Wheeld and Trackd Vehicle 2
    s.character.skill(121) = 3;  // Meson Gun gives Hi-Energy, Mass Driver, Mortar 2
    ShowAllSkills(s);
    EXPECT_EQ(s.character.skill(147), 1);
    EXPECT_EQ(s.character.skill(172), 2);
    EXPECT_EQ(s.character.skill(167), 2);
    EXPECT_EQ(s.character.skill(92), 2);
    EXPECT_EQ(s.character.skill(117), 2);
}

TEST(CascadeTable, EveryMemberIsASkillAndEveryRangeFits)
{
    // Codes below kFirstSkill are cascades and not skills, so the loop covers the whole table.
    for (int code = 0; code < kFirstSkill; ++code) {
        const CascadeRow& row = Cascade(code);
        for (int member : row.members)
            EXPECT_NE(member, kNoSkill) << SkillName(code);
        // Ranges count members from 1 and include the last one, so a range may end at the size of
        // the list but may not start at 0.
        for (const auto& [first, last] : row.ranges) {
            EXPECT_GE(first, 1) << SkillName(code);
            EXPECT_LE(last, static_cast<int>(row.members.size())) << SkillName(code);
        }
    }
}

TEST_F(RulesTest, BendRulesAsksOnlyUnderRelaxedRulesAndOfferOptionAlways)
{
    // Two replies serve three calls: under strict rules BendRules returns false without asking,
    // while OfferOption still asks. The count of two messages below confirms it.
    reply({true, true});
    EXPECT_TRUE(BendRules(s, "Your homeworld starport is too small for that line"));
    s.options.rules = Options::Strict;
    EXPECT_FALSE(BendRules(s, "Your homeworld starport is too small for that line"));
    EXPECT_TRUE(OfferOption(s, "Transfer to the Bureaucracy office"));
    EXPECT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].kind, MessageKind::YesNoDefaultNo);
    expectScriptDone();
}

}  // namespace
}  // namespace chargen
