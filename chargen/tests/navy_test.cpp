/*
 * Plays scripted navy careers from enlistment to death, or to the point where the script runs out,
 * and checks what they leave behind. Dice, menu answers and replies are queued before
 * NavyCareer(s) is called, and the career takes them in its own order while it changes s in place.
 * The checks then compare the history line by line and look at the recorded menus and messages,
 * where an option that may not be taken shows up. Changing the order of rolls or questions in the
 * career therefore means changing the scripts here as well.
 */
#include "career_sheet.h"
#include "character_sheet.h"
#include "generation.h"
#include "navy_career.h"

namespace chargen {
namespace {

using chargen_test::Generation;

class NavyTest : public Generation {
protected:
    NavyTest()
    {
        // Rolls come from the queued faces, and random skills are then settled by dice as well, so
        // the answers below serve the other menus.
        s.options.diceRolls = Options::RandomNormal;
        s.options.skillSelection = Options::RandomSkills;
        s.options.benefits = Options::RandomBenefits;
    }
};

TEST_F(NavyTest, AMedicalRatingIsCommissionedDecoratedAndKilledInBattle)
{
    // The enlistment total 2 + 3 = 5 just meets 10 - 2 - 1 - 2 = 5. Once commissioned, the
    // character also rolls for command or staff, between assignment and survival. In the first
    // Battle 1, 1 assigns, 6, 5 gives command, 4, 4 survives, 6, 6 earns the MCG, and 1, 1 and 1,
    // 2 fail promotion and skill.
    throwFaces({2, 3,                          // enlistment 5 against 10 - 2 - 1 - 2
                1, 3, 1, 1,                    // basic training: Medical, Electronics
                3, 3, 2, 1, 3, 3, 4, 3, 3, 4,  // Patrol: survived 3, promoted 6, Computer
                3, 3,                          // re-enlistment 6
                5, 6, 5, 1, 6, 2, 6, 1, 2,     // Special: Officer Cadet School; Leader, Ship Tactics, Administration
                1, 1, 6, 5, 4, 4, 6, 6, 1, 1, 1, 2,  // Battle: command, survived, MCG; no promotion, no skill
                1, 2, 1, 1,                          // Frozen Watch: staff
                1, 1, 1, 1, 1, 1});                  // Battle: staff, killed
    // Answers are positions counted from 1: the first takes Navy (Imperial), and the 6 takes
    // Medical, sixth in the branch list checked below.
    answer({1, 6, 4, 1, 10, 2, 13, 19, 4});
    NavyCareer(s);
    // The first term opens at Year3. Basic training takes up that year, so age 19 is already Year4
    // and the second term begins at 20.
    const std::vector<std::string> expected = {
        "Enlisting in Navy (Imperial)",
        "18 Enlisting in Navy (Imperial)",
        "Enlistment successful",
        "Enlisted at rank E1 Spacehand Recruit",
        "Entered Medical",
        "18 Basic Training",
        "+Gained 1 level(s) of Medical",
        "+Gained 1 level(s) of Electronics",
        "19: Term 1, Year4",
        "19 Assigned to Patrol",
        "Survived the year",
        "Promoted to E2 Spacehand Apprentice",
        "+Gained 1 level(s) of Computer",
        "20: Term 2, Year1",
        "20 Special assignment to Officer Cadet School",
        "Commissioned to O1 Ensign",
        "+Gained 1 level(s) of Leader",
        "+Gained 1 level(s) of Ship Tactics",
        "+Gained 1 level(s) of Administration",
        "21: Term 2, Year2",
        "21 Assigned to Battle",
        "Command position",
        "Survived the year",
        "Received MCG decoration",
        "No Skill learnt this year",
        "22: Term 2, Year3",
        "22 Assigned to Frozen Watch",
        "Staff position",
        "No Skill learnt this year",
        "23: Term 2, Year4",
        "23 Assigned to Battle",
        "Staff position",
        "Killed in Action",
        "No Mustering Out Benefits (Dead)",
    };
    EXPECT_EQ(s.history.lines(), expected);
    // The sheet says 24 because the fatal year, entered at 23, still counts. It lists the three
    // decorations with a count above zero and leaves out the other four.
    EXPECT_EQ(CharacterSheet(s),
              chargen_test::CareerSheet(24, "STR: 7   DEX: 8   END: 9   INT: A   EDU: B   SOC: 9   CHR: 6   ",
                                        {"MCG: 1", "Cbt Ribb: 2", "Cmd Clus: 1"}, expected));
    EXPECT_EQ(items(0),
              (std::vector<std::string>{"Navy (Imperial)", "Navy (Reserve)", "{Navy (System)}", "Other Service"}));
    EXPECT_EQ(answers.questions.at(1).title, "You may choose any branch (Social Standing 9+)");
    EXPECT_EQ(items(1), (std::vector<std::string>{"Line", "Crew", "Flight", "Gunnery", "Engineering", "Medical",
                                                  "Technical", "RANDOM"}));
    // The enabled flag and the braces are separate marks: Line has plain text here but cannot be
    // pressed.
    EXPECT_FALSE(answers.questions.at(1).items.at(0).enabled) << "an enlisted entrant cannot press Line";
    EXPECT_TRUE(answers.questions.at(1).items.at(1).enabled);
    std::vector<std::string> frozen;
    for (const auto& m : answers.messages)
        frozen.push_back(m.caption + " " + m.text);
    // The fatal Battle that follows adds no message, so the last four still belong to Frozen
    // Watch. Those four steps roll nothing, which is why that year has just two pairs in the
    // script, for assignment and position.
    EXPECT_EQ(std::vector<std::string>(frozen.end() - 4, frozen.end()),
              (std::vector<std::string>{
                  "Survival is automatic this assignment", "Decoration is not possible this assignment",
                  "Promotion is not possible this assignment", "Skill is not possible this assignment"}));
    // Index 3 is the MCG, index 5 the Cbt Ribb and index 6 the Cmd Clus, as on the sheet. The
    // count of 2 goes with two Battle years, the fatal one included, and the single Cmd Clus with
    // the one Battle in command.
    EXPECT_EQ(s.side.decorations, (std::array<int, 7>{0, 0, 0, 1, 0, 2, 1}));
    EXPECT_EQ(s.character.browniePoints, 4);
    EXPECT_EQ(s.character.rank, "O1 Ensign");
    expectScriptDone();
}

TEST_F(NavyTest, CrossTrainingGunnerySchoolAndATransferAtTheTermsEnd)
{
    // With EDU at 7 instead of 11 the enlistment target is 10 - 2 - 1 = 7, not the 5 of the first
    // test, and 3 + 4 just meets it.
    s.character.stat(EDU) = 7;
    // With this skill already at 4, Gunnery School makes the character an instructor: the gain
    // goes to Instructor and Turret Weapons is not raised.
    s.character.skill(SkillCode("Turret Weapons")) = 4;
    throwFaces({3, 4,          // enlistment 7 against 10 - 2 - 1
                5, 6, 1,       // Special: Cross Training
                1, 2,          // Gunnery: Computer
                5, 6, 4,       // Special: Gunnery School
                3, 3,          // re-enlistment 6
                1, 1, 1, 1});  // Battle; killed
    answer({1, 2, 4, 2, 3, 2, 4, 19, 4});
    // Accepts the transfer offered at the end of the term. Cross Training in Gunnery opened that
    // way, and the new branch is in force before the second term starts.
    reply({true});
    NavyCareer(s);
    EXPECT_EQ(
        s.history.lines(),
        (std::vector<std::string>{
            "Enlisting in Navy (Imperial)", "18 Enlisting in Navy (Imperial)", "Enlistment successful",
            "Enlisted at rank E1 Spacehand Recruit", "Entered Crew", "Skipped Basic Training", "18: Term 1, Year3",
            "18 Special assignment to Cross Training", "Cross-trained in Gunnery", "+Gained 1 level(s) of Computer",
            "19: Term 1, Year4", "19 Special assignment to Gunnery School", "Instructor for Turret Weapons",
            "+Gained 1 level(s) of Instructor", "21 Transfer to Gunnery", "20: Term 2, Year1", "20 Assigned to Battle",
            "Killed in Action", "No Mustering Out Benefits (Dead)"}));
    EXPECT_EQ(answers.questions.at(4).title, "Select branch to cross-train");
    // The current branch, Crew, is left out, which moves the positions: Gunnery is answer 3 here
    // but fourth in the full entry list.
    EXPECT_EQ(items(4), (std::vector<std::string>{"Line", "Flight", "Gunnery", "Engineering", "Medical", "Technical"}));
    EXPECT_EQ(answers.messages.at(0).text, "Transfer to a Cross-Trained Branch");
    EXPECT_EQ(s.character.branch, "Gunnery");
    EXPECT_EQ(s.character.browniePoints, 3);
    expectScriptDone();
}

TEST_F(NavyTest, MedicalSchoolEnlistsAutomaticallyAndStartsAMedicAtO3)
{
    s.college[MedicalSchool].firstYear = true;
    s.college[College].qualification = 3;  // Naval OTC
    // SOC 5 is below the 9 that lets a character choose any branch, so the menu comes under the
    // title "Select entry branch".
    s.character.stat(SOC) = 5;
    answer({1, 2, 6, 4, 2});
    reply({false});
    // No faces are queued, so the first roll of the service year throws. Everything up to that
    // point, enlistment included, has to work without dice. Since s is changed in place, its
    // history can still be checked after the exception.
    EXPECT_THROW(NavyCareer(s), std::logic_error) << "the script ends in the first year";
    EXPECT_EQ(answers.messages.at(0).text, "Your college training is for the Navy (Reserve)");
    // Answer 1 picks this braced service, the reply refuses to go against the college training,
    // and answer 2 then takes the Navy (Reserve).
    EXPECT_EQ(items(0).at(0), "{Navy (Imperial)}");
    EXPECT_EQ(answers.questions.at(2).title, "Select entry branch");
    EXPECT_EQ(items(2).at(0), "{Line}");
    EXPECT_EQ(items(2).at(5), "Medical");
    EXPECT_EQ(s.history.lines(),
              (std::vector<std::string>{"Enlisting in Navy (Reserve)", "Automatic enlistment (college education)",
                                        "Enlisted at rank O3 Lieutenant", "Entered Medical", "Skipped Basic Training",
                                        "18: Term 1, Year3"}));
}

}  // namespace
}  // namespace chargen
