/*
 * Plays two scout careers from scripted input and checks the history, the prompts and the
 * character left behind. Each test queues dice faces, menu answers and yes/no replies on the
 * fixture before calling ScoutCareer, which uses them in the order it asks. One throw more or
 * fewer in the career therefore moves the faces after it onto other rolls. The first test runs
 * through to mustering out; the second looks only at enlistment.
 */
#include "career_sheet.h"
#include "character_sheet.h"
#include "generation.h"
#include "scout_career.h"

namespace chargen {
namespace {

using chargen_test::Generation;

class ScoutTest : public Generation {
protected:
    // With skills and benefits random as well as dice, those picks draw on the scripted faces, so
    // the queued answers cover only the remaining choices.
    ScoutTest()
    {
        s.options.diceRolls = Options::RandomNormal;
        s.options.skillSelection = Options::RandomSkills;
        s.options.benefits = Options::RandomBenefits;
    }
};

TEST_F(ScoutTest, AFieldScoutMovesToTheBureauAndEndsInPermanentDetachedDuty)
{
    // Bonuses lower a target, and a throw equal to it succeeds: 3 + 3 = 6 meets 7 - 1, and 6 + 1 =
    // 7 meets 9 - 2.
    throwFaces({3, 3,                          // enlistment 6 against 7 - 1
                1, 1,                          // office: Survey
                6, 6, 1, 1, 4, 3, 2, 5,        // Transfer declined, served as Routine: Survey skill Survey
                5, 5, 2, 2, 3, 3, 3, 2, 1, 6,  // Special Mission: Bribery, then Liaison for the mission
                1, 2, 1, 1, 4, 1, 5,           // Training: Field Training, Navigation
                1, 2,                          // re-enlistment 3
                6, 6, 1, 1, 3, 3,              // Transfer taken; Detached Duty; Routine
                4, 4, 2, 4, 1, 1,              // promotion 8 and Computer; no skill
                1, 1, 1, 2, 4, 3, 2, 5,        // Wartime Mission: survival fails by 4; EDU -2, END -3
                6, 1,                          // permanent Detached Duty 7 against 9 - 2
                1, 6, 2, 1});                  // Scout ship again (declined), Cash row 1
    answer({4, 2, 3, 2});
    // The one yes takes the Transfer at the start of term 2. The last no declines re-rolling the
    // repeated Scout ship, so the history shows a single ship and the cash.
    reply({false, false, false, true, false});
    ScoutCareer(s);
    const std::vector<std::string> expected = {
        "18 Enlisting in Scouts",
        "Enlistment successful",
        "Enlisted at rank IS-1 Recruit",
        "Entered Survey",
        "18 Basic Training",
        "+Gained 1 level(s) of Pilot",
        "19: Term 1, Year2",
        "19 Assigned to Transfer",
        "Survived the year",
        "+Gained 1 level(s) of Survey",
        "20: Term 1, Year3",
        "20 Assigned to Special Mission",
        "Survived the year",
        "+Gained 1 level(s) of Bribery",
        "Additional training for mission:",
        "+Gained 1 level(s) of Liaison",
        "21: Term 1, Year4",
        "21 Assigned to Training",
        "Survived the year",
        "+Gained 1 level(s) of Navigation",
        "22: Term 2, Year1",
        "Re-ranked to IS-3 Journeyman",
        "Transfer to Bureaucracy",
        "22 Assigned to Routine",
        "Promoted to IS-4 Skilled Worker",
        "+Gained 1 level(s) of Computer",
        "No Skill learnt this year",
        "23: Term 2, Year2",
        "23 Assigned to Wartime Mission",
        "! Permanent Wounds Received:",
        "! Lost 2 points of EDU",
        "! Lost 3 points of END",
        "Badly Wounded",
        "Assigned to permanent Detached Duty",
        "Automatic Muster Benefit: Scout Ship",
        "Mustering Out Benefits:",
        "Automatic muster benefit:",
        "Scout ship",
        "CR  20000",
    };
    EXPECT_EQ(s.history.lines(), expected);
    EXPECT_EQ(
        CharacterSheet(s),
        chargen_test::CareerSheet(24, "STR: 7   DEX: 8   END: 6   INT: A   EDU: 9   SOC: 9   CHR: 6   ", {}, expected));
    EXPECT_EQ(answers.messages.at(1).text, "Transfer to the Bureaucracy office");
    EXPECT_EQ(answers.messages.back().text, "You cannot gain that benefit again. Re-roll?");
    EXPECT_EQ(s.character.branch, "Detached Duty");
    EXPECT_EQ(s.character.rank, "IS-4 Skilled Worker");
    EXPECT_EQ(s.character.term, 2);
    // END 9 less the 3 points lost on the Wartime Mission.
    EXPECT_EQ(s.character.stat(END), 6);
    expectScriptDone();
}

TEST_F(ScoutTest, ACollegeFirstYearEnlistsAutomaticallyAndHonoursStartInTheBureau)
{
    s.college[MerchantAcademy].firstYear = true;
    s.college[MerchantAcademy].honours = true;
    throwFaces({6, 6});  // office: Adminstration
    answer({4});
    reply({true});
    // Only the office throw is scripted, since automatic enlistment needs none. The career stops
    // with the exception when the script runs out, and the checks below read what was recorded up
    // to then.
    EXPECT_THROW(ScoutCareer(s), std::logic_error) << "the script ends in the first year";
    EXPECT_EQ(answers.messages.at(0).text, "is automatic this assignment");
    EXPECT_EQ(answers.messages.at(0).caption, "Enlistment");
    EXPECT_EQ(answers.questions.at(0).title, "Confirm rank IS-10 Admin Trainee at enlistment");
    EXPECT_EQ(s.history.lines(),
              (std::vector<std::string>{"Enlisted at rank IS-10 Admin Trainee", "Entered Adminstration",
                                        "Skipped Basic Training", "18: Term 1, Year1"}));
}

}  // namespace
}  // namespace chargen
