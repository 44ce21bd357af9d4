#include "assignment.h"
#include "generation.h"
#include "simple_career.h"
#include "skills.h"

#include <algorithm>

namespace chargen {
namespace {

// Random dice, skills and benefits: every throw of a career is a scripted face;
// a skill or benefit roll is the table's number and then its row.
class SimpleCareerTest : public chargen_test::Generation {
protected:
    SimpleCareerTest()
    {
        s.options.diceRolls = Options::RandomNormal;
        s.options.skillSelection = Options::RandomSkills;
        s.options.benefits = Options::RandomBenefits;
        s.homeworld.profile = "A 777 777 A";
    }

    void setRace(int race, int sex)
    {
        s.character.race = race;
        s.character.sex = sex;
    }

    std::vector<std::string> lines() const { return s.history.lines(); }
    bool hasLine(const std::string& line) const
    {
        const auto all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    std::vector<std::string> firstLines(std::size_t n) const
    {
        auto all = lines();
        all.resize(std::min(n, all.size()));
        return all;
    }
    int skill(const char* name) const { return s.character.skill(SkillCode(name)); }
};

TEST_F(SimpleCareerTest, QuitOrARejectedApplicationChangesOnlyTheHistory)
{
    s.homeworld.profile = "X 000 000 0";
    const Character before = s.character;
    answer({19});
    SimpleCareer(s);
    ASSERT_EQ(answers.questions.size(), 1u);
    EXPECT_EQ(answers.questions[0].title, "Select Service");
    const auto shown = items(0);
    ASSERT_EQ(shown.size(), 19u);
    EXPECT_EQ(shown[0], "{Navy}") << "too low a tech level";
    EXPECT_EQ(shown[17], "Barbarian") << "a tech level of 3 or less";
    EXPECT_EQ(shown[18], "Quit");
    EXPECT_TRUE(lines().empty());

    // Barbarian: 5 less END 9+: +1, so 4; a 3 fails.
    answer({18});
    throwFaces({1, 2});
    SimpleCareer(s);
    EXPECT_EQ(lines(), (std::vector<std::string>{"18 Enlisting in Barbarian", "Application rejected"}));
    EXPECT_EQ(s.character.service, before.service);
    EXPECT_EQ(s.character.term, before.term);
    EXPECT_EQ(s.character.skills, before.skills);
    EXPECT_EQ(s.character.characteristics, before.characteristics);
    EXPECT_EQ(s.character.rank, before.rank);
    expectScriptDone();
}

TEST_F(SimpleCareerTest, UnmetRequirementsAreBentOrAskedAgain)
{
    s.homeworld.profile = "X 000 000 0";
    answer({1});
    reply({true});
    EXPECT_EQ(SelectSimpleService(s, 0), 7);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Homeworld: Too low a Tech Level");
    EXPECT_EQ(answers.messages[0].caption, "Do you want to bend the rules?");

    s.character.stat(SOC) = 9;
    answer({12});
    reply({false});
    answer({19});
    EXPECT_EQ(SelectSimpleService(s, 0), 0);
    EXPECT_EQ(answers.messages.back().text, "Character: Need TL 4+ and Social 10+");

    s.options.rules = Options::Strict;
    answers.questions.clear();
    answer({1, 19});
    EXPECT_EQ(SelectSimpleService(s, 0), 0);
    EXPECT_EQ(answers.questions.size(), 2u) << "the list is shown again";
    EXPECT_EQ(answers.messages.size(), 2u) << "strict rules ask nothing";
    expectScriptDone();
}

// Navy: enlisted, commissioned and promoted in the first term, out on a failed re-enlistment.
TEST_F(SimpleCareerTest, AWholeNavyCareer)
{
    answer({1, 2});      // Navy; continue at the term end
    throwFaces({3, 3});  // enlistment 8 - INT 1 - EDU 2 = 5
    throwFaces({4, 4});  // survival 5 - INT 2 = 3
    throwFaces({5, 5});  // position 10 - SOC 1 = 9, margin 1
    throwFaces({6, 5});  // promotion 8 - EDU 1 = 7, margin 4
    throwFaces({1, 2});  // special duty 5 fails
    // Five skill rolls: Dexterity, Vacuum Suit, Electronics, Navigation, Technical (Computer).
    throwFaces({1, 2, 2, 2, 3, 3, 4, 2, 4, 4, 2});
    throwFaces({2, 1});        // re-enlistment 6 fails
    throwFaces({2, 6, 1, 3});  // cash 500 and +2 Edu
    SimpleCareer(s);
    EXPECT_EQ(firstLines(15), (std::vector<std::string>{
                                  "18 Enlisting in Navy",
                                  "Enlistment successful",
                                  "Default Skills:",
                                  "+Gained 0 level(s) of Vacuum Suit",
                                  "18:Term 1, Year 1",
                                  "Commissioned to Ensign",
                                  "(1 bonus skills)",
                                  "Promoted to Lieutenant",
                                  "(2 bonus skills)",
                                  "+Gained 1 level(s) of Dexterity",
                                  "+Gained 1 level(s) of Vacuum Suit",
                                  "+Gained 1 level(s) of Electronics",
                                  "+Gained 1 level(s) of Navigation",
                                  "+Gained 1 level(s) of Computer",
                                  "Failed re-enlistment",
                              }));
    EXPECT_TRUE(hasLine("Mustering Out Benefits:"));
    EXPECT_EQ(lines().back(), "CR  50000");
    const Character& c = s.character;
    EXPECT_EQ(c.service, 7);
    EXPECT_EQ(c.rank, "Lieutenant");
    EXPECT_EQ(c.term, 1) << "a failed re-enlistment serves no further term";
    EXPECT_EQ(c.actualAge, 22);
    EXPECT_EQ(c.stat(DEX), 9);
    EXPECT_EQ(c.stat(EDU), 13);
    EXPECT_EQ(skill("Vacuum Suit"), 1);
    EXPECT_EQ(answers.questions.at(1).title, "At the end of the term you may:");
    expectScriptDone();
}

// Lupar Navy: the outcome table's discharge ends the career after the term.
TEST_F(SimpleCareerTest, ALuparDischargeEndsTheCareerWithMusteringOut)
{
    setRace(Lupar, 0);
    s.character.stat(SOC) = 5;
    answer({3});                     // Navy (57)
    throwFaces({1, 1});              // enlistment 5 - DEX 1 - END 2 = 2
    throwFaces({2, 2});              // survival 5 - EDU 2 = 3
    throwFaces({1, 2});              // position 5 - END 1 = 4 fails
    throwFaces({1, 1});              // outcome 2 + EDU 1 = 3
    throwFaces({3, 3});              // special duty 6
    throwFaces({1, 2, 2, 1, 3, 2});  // Dexterity, Ships Boat, Mechanic
    throwFaces({1, 1});              // Low Passage
    SimpleCareer(s);
    EXPECT_TRUE(hasLine("Success: Discharge -1 Soc"));
    EXPECT_TRUE(hasLine("+Gained -1 level(s) of Social"));
    EXPECT_TRUE(hasLine("Assigned to Special Duties"));
    EXPECT_FALSE(hasLine("Failed re-enlistment"));
    EXPECT_EQ(answers.questions.size(), 1u) << "no term end is offered";
    EXPECT_EQ(s.character.stat(SOC), 4);
    EXPECT_EQ(s.character.actualAge, 22);
    EXPECT_EQ(skill("Ships Boat"), 1);
    EXPECT_TRUE(hasLine("Low Passage"));
    expectScriptDone();
}

TEST_F(SimpleCareerTest, LuparOutcomesAreShiftedAndPromoteTwoRanks)
{
    s.options.diceRolls = Options::Interactive;
    setRace(Lupar, 0);
    s.character.service = 57;
    std::vector<std::string> rows;
    answers.onAssignment = [&rows](AssignmentForm& form) {
        rows = form.rows();
        form.select(10);  // a roll of 12
        return true;
    };
    throwFaces({3, 4});
    int rank = 1;
    EXPECT_EQ(SimplePromotion(s, 1, 57, rank, false), 3);
    // SOC 6+ and EDU 7+ shift every roll by 2.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], "Demoted 1 rank");
    EXPECT_EQ(rows[6], "Promoted +1 Soc");
    EXPECT_EQ(rows[10], "Prom 2 ranks +2 Soc");
    EXPECT_EQ(rank, 3);
    EXPECT_EQ(s.character.rank, "Lt. Cmdr");
    EXPECT_EQ(s.character.stat(SOC), 11);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Success: Prom 2 ranks +2 Soc", "+Gained 2 level(s) of Social",
                                                 "Promoted to Lt. Cmdr", "(2 bonus skills)"}));
    expectScriptDone();
}

// A Heliani Secret Agent infiltrates the Navy and is found out at rank 2.
TEST_F(SimpleCareerTest, AHelianiSecretAgentWhoseCoverIsBlown)
{
    setRace(Heliani, 0);
    answer({4, 1, 1, 1});                     // Helsec; the Navy as cover; " 0"; muster out at the term end
    throwFaces({1, 1});                       // enlistment 2
    throwFaces({3});                          // Secret Agent
    throwFaces({2, 2});                       // survival 5 - END 2 = 3
    throwFaces({4, 4});                       // position 9 - SOC 1 = 8, margin 0
    throwFaces({4, 3});                       // promotion 8 - EDU 1 = 7, margin 0
    throwFaces({1, 1});                       // special duty fails
    throwFaces({1, 1, 3, 2, 2, 3, 2, 4, 6});  // Physical (Strength), Vacuum Suit, Mechanic, Leader
    throwFaces({1, 2});                       // avoid blowing cover 5 fails
    throwFaces({2, 1, 2, 2, 2, 3});           // cash 20, 50, 100
    SimpleCareer(s);
    EXPECT_EQ(firstLines(8), (std::vector<std::string>{
                                 "18 Enlisting in Helsec",
                                 "Enlistment successful",
                                 "Assigned as a Secret Agent",
                                 "Infiltrate the Navy",
                                 "Career roll bonus set at 0",
                                 "Default Skills:",
                                 "+Gained 0 level(s) of Vacuum Suit",
                                 "18:Term 1, Year 1",
                             }));
    EXPECT_EQ(answers.questions[1].items[3].text, "{Helsec}") << "already in Helsec";
    EXPECT_TRUE(hasLine("Commissioned to Ensign"));
    EXPECT_TRUE(hasLine("Promoted to Lieutenant"));
    EXPECT_TRUE(hasLine("Cover blown: transferred to Helsec Admin"));
    EXPECT_FALSE(hasLine("Assume Helsec rank: Lt. Colonel")) << "an Agent now";
    EXPECT_EQ(s.character.service, 28);
    EXPECT_EQ(s.character.rank, "Lt. Colonel");
    EXPECT_EQ(s.character.stat(STR), 8);
    EXPECT_EQ(lines().back(), "CR  17000") << "two extra rolls at rank 4";
    EXPECT_TRUE(answers.messages.empty()) << "the Navy is not offered the Home Guard";
    expectScriptDone();
}

TEST_F(SimpleCareerTest, HelsecCoverQuitOrHelsecItselfStaysInHelsec)
{
    setRace(Heliani, 0);
    answer({21, 1});  // Quit the cover choice; " 0"
    throwFaces({5});  // Monitor
    EXPECT_EQ(HelsecAssignment(s), 28);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Assigned as a Monitor", "Career roll bonus set at 0"}));

    ClearHistory(s);
    answer({4, 5});  // Helsec again; Random
    reply({true});
    throwFaces({4, 3, 6});  // Secret Agent, the Secret Agent section, D6 - 3
    EXPECT_EQ(HelsecAssignment(s), 28);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Assigned as a Secret Agent", "Infiltrate the Secret Agent section",
                                                 "Career roll bonus set at +3"}));
    EXPECT_EQ(s.simple.careerBonus, 3);
    EXPECT_EQ(answers.messages.at(0).text, "Homeworld: Need TL 4+ and not already in HelSec");
    expectScriptDone();
}

TEST_F(SimpleCareerTest, AMonitorReturnsToHelsecToMusterOut)
{
    setRace(Heliani, 0);
    s.character.service = 10;
    s.character.term = 1;
    s.simple.helsecType = 3;
    throwFaces({2, 1, 2, 1, 2, 1});  // three cash rolls of 20: two extra rolls at rank 4
    EndSimpleCareer(s, 7);
    EXPECT_EQ(lines().front(), "Assume Helsec rank: Lt. Colonel");
    EXPECT_EQ(lines().back(), "CR   6000");
    EXPECT_EQ(s.character.service, 28);
    EXPECT_EQ(s.simple.helsecType, 1);
    expectScriptDone();
}

TEST_F(SimpleCareerTest, HelianiHomeGuardEntryAndTerm)
{
    setRace(Heliani, 0);
    s.character.service = 16;
    s.character.skill(SkillCode("Leader")) = 1;
    reply({true, false});      // enter; do not bend the rule on a known skill
    answer({2});               // Navy
    throwFaces({1, 6, 1, 4});  // Leader again, then Technical
    throwFaces({2});           // Technical: Computer
    HomeGuard(s);
    EXPECT_EQ(s.simple.homeGuardService, 25);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Entered the Navy Home Guard", "at rank of (Enlisted)",
                                                 "+Gained 1 level(s) of Computer"}));
    EXPECT_EQ(answers.messages.at(0).text, "Enter the Home Guard");
    EXPECT_EQ(answers.messages.at(1).text, "Acquired skill should be one you do not already have");

    ClearHistory(s);
    reply({false});
    throwFaces({4, 4, 3, 3});  // position 9 - SOC 1 = 8; promotion 7 fails
    HomeGuard(s);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Commissioned to Ensign (Home Guard)"}));
    EXPECT_EQ(s.simple.homeGuardRank, 1);
    EXPECT_EQ(s.simple.bonusCount, 0) << "no bonus skills in the Home Guard";
    EXPECT_EQ(answers.messages.back().text, "Continue in the Home Guard?");
    EXPECT_EQ(s.simple.homeGuardService, kNoService);
    expectScriptDone();
}

// A Rhassi female Space career of two seven-year terms.
TEST_F(SimpleCareerTest, AWholeRhassiFemaleCareer)
{
    setRace(Rhassi, 1);
    answer({1, 2, 1});   // Space; continue; muster out
    throwFaces({3, 3});  // rites roll 6: INT, EDU and SOC above it, +6
    throwFaces({1, 1});  // enlistment 8 - 6
    throwFaces({2, 2});  // survival 7 - 3
    throwFaces({5, 4});  // position 10 - SOC 1, margin 0
    throwFaces({1, 1});  // promotion fails
    throwFaces({1, 1});  // special duty fails
    // Females roll Personal, Service and Education, entries 2 to 6 and 6 again on the first two.
    throwFaces({1, 1, 1, 6, 2, 1, 3, 1});  // Strength, Administration, Vacuum Suit, Computer
    throwFaces({3, 3});                    // re-enlistment 5
    throwFaces({2, 2});                    // survival
    throwFaces({3, 3});                    // promotion 7 - INT 1, margin 0
    throwFaces({1, 1});                    // special duty fails
    throwFaces({3, 2, 3, 3, 2, 3, 5, 1});  // Mechanic, Space (Navigation), Technical (Communications)
    throwFaces({1, 1, 2, 1, 2, 6});        // +1 Int (shifted by SOC 9), cash 5 and 100
    SimpleCareer(s);
    EXPECT_EQ(firstLines(6),
              (std::vector<std::string>{"18 Enlisting in Space", "Rites of Passage bonus = +6", "Enlistment successful",
                                        "Default Skills:", "+Gained 0 level(s) of Vacuum Suit", "18:Term 1, Year 1"}));
    EXPECT_TRUE(hasLine("Commissioned to Intendent"));
    EXPECT_TRUE(hasLine("25:Term 2, Year 1"));
    EXPECT_TRUE(hasLine("Promoted to Lieutenant"));
    const Character& c = s.character;
    EXPECT_EQ(c.actualAge, 32) << "two terms of 7 years";
    EXPECT_EQ(c.term, 2);
    EXPECT_EQ(c.stat(STR), 8);
    EXPECT_EQ(c.stat(INT), 11);
    EXPECT_EQ(skill("Administration"), 1);
    EXPECT_EQ(skill("Navigation"), 1);
    EXPECT_EQ(skill("Communications"), 1);
    EXPECT_EQ(lines().back(), "CR  10500");
    EXPECT_FALSE(hasLine("None")) << "no None line for Rhassi";
    expectScriptDone();
}

// A Rhassi male Military career: male targets, skills and muster record, and a
// term of 5 years after a failed survival roll.
TEST_F(SimpleCareerTest, ARhassiMaleCareerEndsWounded)
{
    setRace(Rhassi, 0);
    answer({3});         // Military (39) in list 4
    throwFaces({2, 4});  // rites roll 6: STR to SOC above it, +6
    throwFaces({1, 1});  // male enlistment 7 - 6
    throwFaces({1, 2});  // male survival 7 - END 3 = 4 fails by 1
    answer({2});         // Lightly Wounded
    throwFaces({1, 1});  // DEX loses 1
    answer({2});         // Muster Out
    throwFaces({1, 1});  // special duty fails
    // Males roll Personal, Service and Advanced Edu, entry 1 twice on the first two.
    throwFaces({1, 2, 2, 3, 3, 3, 1});  // Dew Claw, Gun Combat (Rifleman), Tactics
    throwFaces({1, 6, 2});              // the last row of the male record, shifted by SOC 9: Land
    SimpleCareer(s);
    EXPECT_EQ(firstLines(8), (std::vector<std::string>{
                                 "18 Enlisting in Military", "Rites of Passage bonus = +6", "Enlistment successful",
                                 "Default Skills:", "+Gained 1 level(s) of Dew Claw", "+Gained 1 level(s) of Leader",
                                 "+Gained 1 level(s) of Rifleman", "18:Term 1, Year 1"}));
    EXPECT_TRUE(hasLine("! Lost 1 points of DEX"));
    EXPECT_TRUE(hasLine("Lightly Wounded"));
    EXPECT_TRUE(hasLine("1 sq. km of land available in 6 ftahea"));
    const Character& c = s.character;
    EXPECT_EQ(c.actualAge, 23) << "2 + 3 years";
    EXPECT_EQ(skill("Dew Claw"), 2);
    EXPECT_EQ(skill("Rifleman"), 2);
    EXPECT_EQ(skill("Tactics"), 1);
    EXPECT_EQ(lines().back(), "CR      0");
    expectScriptDone();
}

TEST_F(SimpleCareerTest, AQuessarNobleNavyCareer)
{
    setRace(Quessar, 0);
    s.character.stat(SOC) = 12;
    s.character.skill(kPsi) = 6;
    answer({1, 2});      // Navy (31); continue
    throwFaces({3, 2});  // enlistment 8 - INT 1 - EDU 2 = 5
    throwFaces({2, 2});  // survival 5 - INT 2
    throwFaces({4, 4});  // position 12 - INT 1 - SOC 3 = 8, margin 0
    throwFaces({6, 6});  // promotion 9 - SOC 1 = 8, margin 4
    // No special duty; five rolls on four tables (SOC 10+).
    throwFaces({2, 1, 2, 2, 3, 2, 4, 2, 1, 6});  // Ships Boat, Vacuum Suit, Mechanic, Navigation, Social
    throwFaces({1, 1});                          // re-enlistment 5 fails
    throwFaces({2, 1, 2, 2, 2, 3, 1, 5});        // cash 10, 50, 50 doubled; +1 Psi
    SimpleCareer(s);
    EXPECT_EQ(firstLines(12),
              (std::vector<std::string>{"18 Enlisting in Navy", "Enlistment successful", "+Gained 1 level(s) of Psi",
                                        "Default Skills:", "None", "18:Term 1, Year 1", "Commissioned to Ensign",
                                        "(1 bonus skills)", "Promoted to Lieutenant", "(2 bonus skills)",
                                        "+Gained 1 level(s) of Leader", "+Gained 1 level(s) of Ships Boat"}));
    EXPECT_EQ(s.character.stat(SOC), 13);
    EXPECT_EQ(s.character.skill(kPsi), 8);
    EXPECT_EQ(lines().back(), "CR  22000");
    expectScriptDone();
}

TEST_F(SimpleCareerTest, DefaultSkillsSayNoneExceptForRhassi)
{
    s.character.service = 16;
    DefaultSkills(s);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Default Skills:", "None"}));
    ClearHistory(s);
    setRace(Rhassi, 1);
    s.character.service = 54;
    DefaultSkills(s);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Default Skills:"}));
    EXPECT_EQ(s.character.term, 1);
    EXPECT_EQ(s.character.year, 1);
}

TEST_F(SimpleCareerTest, NobleAndAristocratRanksFollowSocialStanding)
{
    struct Case {
        int service, soc, rank;
        std::string name;
        int socAfter;
    };
    const Case cases[] = {
        {18, 12, 3, "Marquis", 12}, {18, 8, 1, "Knight", 10}, {18, 16, 5, "Duke", 16}, {64, 17, 6, "Arch-duke", 17}};
    for (const Case& c : cases) {
        s.character.stat(SOC) = c.soc;
        throwFaces({3, 3});
        int rank = 0;
        SimpleCommission(s, c.service, rank, false);
        EXPECT_EQ(rank, c.rank) << c.soc;
        EXPECT_EQ(s.character.rank, c.name) << c.soc;
        EXPECT_EQ(s.character.stat(SOC), c.socAfter) << c.soc;
    }
    expectScriptDone();
}

TEST_F(SimpleCareerTest, RitesOfPassageUnderRandomHighRollTwoToSeven)
{
    setRace(Rhassi, 0);
    s.options.diceRolls = Options::RandomHigh;
    throwFaces({6});
    EXPECT_EQ(RitesOfPassage(s), 5) << "7: DEX, END, INT, EDU and SOC above it";
    throwFaces({1});
    EXPECT_EQ(RitesOfPassage(s), 6) << "2: all six above it";
    s.character.sex = 1;
    throwFaces({6});
    EXPECT_EQ(RitesOfPassage(s), 6) << "7: INT, EDU and SOC count 2 each";
    expectScriptDone();
}

TEST_F(SimpleCareerTest, DurakiSpecialistSkillIsChosenThenTradedFor)
{
    setRace(Duraki, 0);
    s.character.service = 9;
    TermSkills(s, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"No specialist skill: no skill known yet"}));
    EXPECT_TRUE(answers.questions.empty());

    ClearHistory(s);
    s.simple.bonusCount = 2;
    throwFaces({1, 6, 3, 2});  // Brawling, Mechanic
    answer({2});
    TermSkills(s, 0);
    ASSERT_EQ(answers.questions.size(), 1u);
    EXPECT_EQ(answers.questions[0].title, "Select specialist skill");
    EXPECT_EQ(items(0), (std::vector<std::string>{"Brawling", "Mechanic"}));
    EXPECT_EQ(s.side.specialistSkill, SkillCode("Mechanic"));
    EXPECT_EQ(s.character.note2, "Specialist skill: Mechanic");

    s.simple.bonusCount = 3;
    answer({2});
    throwFaces({3, 2});  // the roll left: Mechanic
    TermSkills(s, 0);
    EXPECT_EQ(answers.questions.at(1).title, "Select # levels to raise specialise skill");
    EXPECT_EQ(items(1), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(skill("Mechanic"), 3);
    EXPECT_EQ(answers.questions.size(), 2u);
    expectScriptDone();
}

TEST_F(SimpleCareerTest, ARollOnAnEmptyEntryGivesNoSkill)
{
    setRace(Quessar, 0);
    s.character.stat(SOC) = 10;
    s.character.service = 36;
    s.simple.bonusCount = 1;
    throwFaces({4, 3});
    const auto skills = s.character.skills;
    TermSkills(s, 5);
    EXPECT_EQ(lines(), (std::vector<std::string>{"No skill on this row"}));
    EXPECT_EQ(s.character.skills, skills);
    expectScriptDone();
}

}  // namespace
}  // namespace chargen
