/*
 * Plays whole army and marine careers through the menu command and compares the complete history,
 * from enlistment to the cash line. Each test queues dice faces, menu answers and yes/no replies,
 * then runs the command, which uses them up in order. One throw more or less shifts the faces for
 * everything after it, so a change in the number or order of throws breaks a test even when the
 * rules stay the same.
 */
#include "advanced_service.h"
#include "assignment.h"
#include "commands.h"
#include "career_sheet.h"
#include "character_sheet.h"
#include "generation.h"

namespace chargen {
namespace {

using chargen_test::Generation;

class ArmyTest : public Generation {
protected:
    // The random modes take skills and benefits straight from the scripted faces. A test that
    // wants the forms switches an option back, as the marine test does with Interactive.
    ArmyTest()
    {
        s.options.diceRolls = Options::RandomNormal;
        s.options.skillSelection = Options::RandomSkills;
        s.options.benefits = Options::RandomBenefits;
    }
    void runCommand() { CommandTable().run(s, command::ServiceAdvanced); }
};

TEST_F(ArmyTest, AnAcademyCommandoServesATermAsAnOfficerAndMustersOut)
{
    // These flags stand for an academy career that was not played. They bring the automatic
    // enlistment at O1, so the faces start at Commando School with no enlistment throw.
    s.college[MilitaryAcademy].firstYear = true;
    s.college[MilitaryAcademy].honours = true;
    throwFaces({5, 1, 1, 1, 1, 1, 1, 1, 1,                 // Commando School: Brawling
                4, 4, 3, 3, 1, 2, 4, 3, 3, 3, 2, 5,        // Training: command; survived 3; promoted 7; Leader
                5, 6, 6, 3,                                // Special: Mil Aide/Attache, attache status
                1, 1, 1, 1, 1, 1, 1, 1, 6, 4, 6, 6, 1, 1,  // Raid: staff; coward survives; slimed; promoted
                1, 4, 1, 4, 1, 3, 1, 1});                  // Weapon, Weapon as Combat Rifleman, Low Passage
    answer({1, 1, 4, 3, 3, 10, 1, 1});
    // The Yes takes the second weapon as a skill; the Decoration message before it uses up no
    // reply.
    reply({true});
    runCommand();
    const std::vector<std::string> expected = {
        "Automatic enlistment (college qualifications)",
        "Enlisted at rank O1 Second Lieutenant",
        "Entered Commando",
        "18 Basic Training at Commando School",
        "+Gained 1 level(s) of Brawling",
        "19: Term 1, Year2",
        "19 Assigned to Training",
        "Command position",
        "Survived the year",
        "Promoted to O2 First Lieutenant",
        "+Gained 1 level(s) of Leader",
        "20: Term 1, Year3",
        "20 Special assignment to Mil Aide/Attache",
        "+Gained 1 level(s) of Social",
        "Promoted to O3 Captain",
        "21: Term 1, Year4",
        "21 Assigned to Raid",
        "Staff position",
        "Survived the year",
        "Slimed way out of Court-martial",
        "Promoted to O4 Major/Force Cmdr",
        "No Skill learnt this year",
        "Mustering Out Benefits:",
        "Weapon",
        "+Gained 1 level(s) of Combat Rifleman",
        "Low Passage",
        "CR      0",
    };
    EXPECT_EQ(s.history.lines(), expected);
    // Four years from age 18 give 22, and SOC A includes the level gained as attache in year 3.
    EXPECT_EQ(CharacterSheet(s),
              chargen_test::CareerSheet(22, "STR: 7   DEX: 8   END: 9   INT: A   EDU: B   SOC: A   CHR: 6   ",
                                        {"Cbt Ribb: 1"}, expected));
    EXPECT_EQ(items(0), (std::vector<std::string>{"Army/Marines", "Navy", "Scouts", "Merchant", "Quit"}));
    EXPECT_EQ(answers.questions.at(1).title, "You are best qualified for the Army");
    EXPECT_EQ(items(1), (std::vector<std::string>{"Army", "{Marines}", "Other Service"}));
    EXPECT_EQ(answers.questions.at(2).title, "Confirm rank O1 Second Lieutenant at enlistment");
    EXPECT_EQ(items(4),
              (std::vector<std::string>{"Enter Basic Training", "Skip Basic Training", "Enter Commando School"}));
    EXPECT_EQ(answers.questions.at(4).defaultItem, 3);
    EXPECT_EQ(answers.messages.at(0).caption, "Decoration") << "a Training year";
    EXPECT_EQ(answers.messages.at(1).text, "Take benefit as skill in acquired weapon");
    // The roll in year 2 gave O2. The attache's step to O3 lifts the limit of one promotion a
    // term, so the roll of year 4 can give O4 without a question to the player.
    EXPECT_EQ(s.character.rank, "O4 Major/Force Cmdr") << "the attache's promotion leaves the term open";
    EXPECT_EQ(s.character.skill(SkillCode("Combat Rifleman")), 1);
    EXPECT_EQ(s.side.decorations[5], 1);
    expectScriptDone();
}

TEST_F(ArmyTest, MarinesServeInShipsTroopsAndReenlistHarderWhenCrossTrainedInArtillery)
{
    s.options.diceRolls = Options::Interactive;
    s.options.benefits = Options::BenefitTable;
    std::vector<std::vector<std::string>> shown;
    // Called once for each of the four years. Rows count from 0, and selecting row 4 replaces what
    // the year's faces gave, so the career stays in Garrison.
    answers.onAssignment = [&](AssignmentForm& form) {
        shown.push_back(form.rows());
        form.select(4);  // Garrison
        return true;
    };
    throwFaces({4, 4});  // enlistment 8 against 9 - 1
    for (int y = 0; y < 4; ++y)
        throwFaces({1, 1, 1, 1});  // the year's roll, a failed promotion
    // The 6 misses the target of 7, so the career ends after one term with a single benefit.
    throwFaces({3, 3, 1});         // re-enlistment 6 against 7; benefit row 1
    // The fourth answer picks Artillery although it stands in braces, and the one Yes overrules
    // the message that the branch is not available. The fifth skips Basic Training.
    answer({1, 2, 4, 1, 2, 2, 1});
    reply({true});
    runCommand();
    std::vector<std::string> expected = {"18 Enlisting in Marines", "Enlistment successful",
                                         "Enlisted at rank E1 Private", "Entered Artillery", "Skipped Basic Training"};
    // Each year adds three lines. A line that starts with ':' gets the age before it and the year
    // after it, age 19 giving "19: Term 1, Year2"; one that starts with a blank gets just the age.
    for (int age = 18; age <= 21; ++age)
        for (const char* line : {": Term 1, Year", " Assigned to Garrison", "No Skill learnt this year"})
            expected.push_back(line[0] == ':'   ? std::to_string(age) + line + std::to_string(age - 17)
                               : line[0] == ' ' ? std::to_string(age) + line
                                                : line);
    for (const char* line : {"Mustering Out Benefits:", "Low Passage", "CR      0"})
        expected.push_back(line);
    EXPECT_EQ(s.history.lines(), expected);
    EXPECT_EQ(answers.questions.at(1).title, "You may enter either Service");
    EXPECT_EQ(items(3), (std::vector<std::string>{"{Artillery}", "{Cavalry}", "{Commando}", "Infantry", "Support"}));
    EXPECT_EQ(answers.messages.at(0).text, "That Branch would not be available to you");
    // Ends the test here if no form appeared, since shown[0] below would read past the end.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0],
              (std::vector<std::string>{"Raid", "Training", "Ships Troops", "Police Action", "Garrison", "Garrison",
                                        "Training", "Police Action", "Ships Troops", "Special", "Special"}));
    EXPECT_EQ(answers.diceTexts.back(), " 7+ for Re-enlist at Term end");
    EXPECT_EQ(answers.messages.at(1).caption + " " + answers.messages.at(1).text,
              "Survival is automatic this assignment");
    EXPECT_EQ(s.character.browniePoints, 1);
    expectScriptDone();
}

}  // namespace
}  // namespace chargen

namespace chargen {
namespace {

TEST_F(ArmyTest, SpecialAssignmentsTrainTransferAndCommission)
{
    s.options.autoEnlist = true;
    // With autoEnlist there is no enlistment throw, so the first faces belong to year 1. Each year
    // opens with 11 or 12 (5+6, 6+5, 6+6, 5+6), which brings a special assignment.
    throwFaces({5, 6, 1, 1, 6,                       // Specialist School: Schooling, Liaison
                6, 5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // Commando School, every skill failed
                6, 6, 5, 1, 5, 2, 3, 1, 4,           // Officer Cadet School: Leader, Computer, Demolitions
                5, 6, 1, 4, 1, 1, 1, 1,              // Intelligence School: Forgery
                2, 1, 1, 1});                        // Cash row 1, Low Passage
    answer({1, 1, 4, 4, 2, 1, 1, 1});
    reply({true});
    runCommand();
    // The transfer lines carry the next year's age because a transfer waits for the end of the
    // year: the school is at 19, the transfer to the Commandos at 20.
    const std::vector<std::string> expected = {
        "Enlisted at rank E1 Private",
        "Entered Infantry",
        "Skipped Basic Training",
        "18: Term 1, Year1",
        "18 Special assignment to Specialist School",
        "+Gained 1 level(s) of Liaison",
        "19: Term 1, Year2",
        "19 Special assignment to Commando School",
        "20 Transfer to Commandos",
        "20: Term 1, Year3",
        "20 Special assignment to Officer Cadet School",
        "Commissioned to O1 Second Lieutenant",
        "+Gained 1 level(s) of Leader",
        "+Gained 1 level(s) of Computer",
        "+Gained 1 level(s) of Demolitions",
        "21 Transfer to Artillery",
        "21: Term 1, Year4",
        "21 Special assignment to Intelligence School",
        "+Gained 1 level(s) of Forgery",
        "Mustering Out Benefits:",
        "Low Passage",
        "CR   2000",
    };
    EXPECT_EQ(s.history.lines(), expected);
    EXPECT_EQ(answers.messages.at(0).text, "Transfer to commandos at end of year");
    EXPECT_EQ(answers.questions.at(5).title, "As an officer you may transfer Branch");
    EXPECT_EQ(items(6), (std::vector<std::string>{"Artillery", "Cavalry", "Commando", "Infantry", "Support"}));
    // The last of three branches: Infantry at the start, Commando after year 2, Artillery after
    // the commission.
    EXPECT_EQ(s.character.branch, "Artillery");
    EXPECT_EQ(s.character.browniePoints, 4);
    expectScriptDone();
}

}  // namespace
}  // namespace chargen
