/*
 * Runs SelectCollege against scripted dice and menu choices and checks what it leaves behind: the
 * questions asked, the history lines, the characteristics, the age and the per-school records. A
 * test lines up faces and choices first, makes one call that loops through the menu until choice 7
 * (EXIT), then reads the results. Choices are counted from 1, while the recorded questions and
 * their items are counted from 0. Faces are taken in the order of the throws, so a changed roll
 * order shifts the results that follow.
 */
#include "college.h"
#include "commands.h"
#include "generation.h"
#include "skill_roll.h"

namespace chargen {
namespace {

using chargen_test::Generation;

class CollegeTest : public Generation {
protected:
    // With random dice the admission and exam rolls take their faces directly and open no dice
    // dialog, so the scripts need no answer for them.
    CollegeTest() { s.options.diceRolls = Options::RandomNormal; }
    std::vector<std::string> lines() const { return s.history.lines(); }
    // The history puts this line of 58 dashes ahead of an application, so it also marks where one
    // attempt ends and the next begins.
    const std::string rule = std::string(58, '-');
};

TEST_F(CollegeTest, ALowSocietyOrAFailedAdmissionAsksFirst)
{
    // One below the 8 the Naval Academy requires; the fixture starts SOC at 9, which would pass.
    s.character.stat(SOC) = 7;
    throwFaces({1, 1});  // Merchant Academy admission fails 7
    // Choices by question: 3 Naval Academy, 2 Accept Defeat, 4 Merchant Academy (1 + 1 = 2 fails
    // 7), 4 again, 2 to accept, 7 EXIT. The refusals throw no dice, so two faces are enough.
    answer({3, 2, 4, 4, 2, 7});
    SelectCollege(s);
    EXPECT_EQ(items(0), (std::vector<std::string>{"College", "Military Academy", "{Naval Academy}", "Merchant Academy",
                                                  "{Flight School}", "{Medical School}", "EXIT"}));
    EXPECT_EQ(answers.questions.at(0).title, "Select the College");
    EXPECT_EQ(answers.questions.at(1).title, "You have too low a SOC (require 8+) for the Naval Academy");
    EXPECT_EQ(items(1), (std::vector<std::string>{"Force entry", "Accept Defeat"}));
    EXPECT_EQ(answers.questions.at(1).defaultItem, 2);
    EXPECT_EQ(answers.questions.at(4).title, "You have already failed admission for the Merchant Academy");
    EXPECT_EQ(items(4).at(0), "Retry entry");
    // Braces mark a school as closed to the character but do not block it: the Merchant Academy is
    // picked again after its failure and leads to the retry question.
    EXPECT_EQ(items(5).at(3), "{Merchant Academy}");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{rule, "18 Applied to Naval Academy", "Rejected - too low a SOC (require 8+)",
                                        rule, "18 Applied to Merchant Academy", "-Failed Admission", rule,
                                        "18 Applied to Merchant Academy", "Rejected - already failed admission"}));
    EXPECT_EQ(s.college[MerchantAcademy].admission, 2);
    EXPECT_EQ(s.character.actualAge, 18);
    expectScriptDone();
}

TEST_F(CollegeTest, CollegeHonoursRaiseEducationToTenAndOpenMedicalSchool)
{
    // Education goes 7 + 1 from table row 1, then + 2 for honours, which gives 10. The honours
    // gain opens no second skill form, hence the single entry in shown.
    s.character.stat(EDU) = 7;
    std::vector<NamedTables> shown;
    answers.onSkillRoll = [&](SkillRollForm& form) {
        shown.push_back(form.tables());
        form.ok();
    };
    // Admission 9, first year 5 against 7 - 2, education row 1, honours 9.
    throwFaces({5, 4, 3, 2, 1, 1, 6, 3});
    // College, then choice 3 at the officer training question, then EXIT. The history gets no
    // training line, and Flight School stays in braces despite the honours.
    answer({1, 3, 7});
    SelectCollege(s);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][0].rows, (std::array<std::string, 6>{"Education", "Education", "Education +2", "Education +3",
                                                            "Education +4", "Education +5"}));
    EXPECT_EQ(answers.questions.at(1).title, "If you wish you may apply for Officer Training");
    EXPECT_EQ(lines(), (std::vector<std::string>{rule, "18 Applied to College", "-Admitted to College",
                                                 "-Succeeded in first year", "+Gained 1 level(s) of Education",
                                                 "-Graduated with Honours", "+Gained 2 level(s) of Education"}));
    EXPECT_EQ(s.character.stat(EDU), 10);
    EXPECT_EQ(s.character.actualAge, 22);
    EXPECT_EQ(s.character.browniePoints, 2);
    EXPECT_EQ(items(2).at(5), "Medical School");
    EXPECT_EQ(items(2).at(4), "{Flight School}") << "honours without officer training";
    EXPECT_TRUE(s.college[College].honours);
    EXPECT_TRUE(GraduatedWithHonours(s));
    expectScriptDone();
}

TEST_F(CollegeTest, FlightSchoolAdmitsNavalCadetsByRollAndMerchantCadetsAutomatically)
{
    s.college[NavalAcademy].firstYear = true;
    // Admission 12, first year 6; Navigation 4, Pilot 1, Pilot 5, Ships Boat 3.
    throwFaces({6, 6, 3, 3, 4, 1, 5, 3});
    // Choice 5 is Flight School, 7 is EXIT.
    answer({5, 7});
    SelectCollege(s);
    EXPECT_EQ(lines(), (std::vector<std::string>{rule, "18 Applied to Flight School", "-Admitted to Flight School",
                                                 "-Succeeded in first year", "+Gained 1 level(s) of Pilot",
                                                 "+Gained 1 level(s) of Navigation", "+Gained 1 level(s) of Pilot"}));
    // Skills start at -1, not learned. Two gains of one level end at 2, so the first gain counts
    // from 0 and not from -1.
    EXPECT_EQ(s.character.skill(SkillCode("Pilot")), 2);
    EXPECT_EQ(s.college[FlightSchool].qualification, 3);

    s.history.clear();
    // Only the history and the school records are reset. The age carries over from the first
    // attempt, which took one year, so the next line reads 19.
    s.college = CollegeRecords{};
    s.college[MerchantAcademy].firstYear = true;
    // Automatic admission throws nothing, so both faces go to the first year exam. The record
    // notes this admission as 3, where a failed admission is noted as 2.
    throwFaces({1, 1});  // first year fails 6
    answer({5, 7});
    SelectCollege(s);
    EXPECT_EQ(lines(), (std::vector<std::string>{rule, "19 Applied to Flight School", "-Automatic admission to School",
                                                 "-Failed first year exams"}));
    EXPECT_EQ(s.college[FlightSchool].admission, 3);
    expectScriptDone();
}

TEST_F(CollegeTest, TheMenuCommandRunsTheCollege)
{
    answer({7});
    EXPECT_TRUE(CommandTable().run(s, command::College));
    EXPECT_EQ(answers.questions.at(0).title, "Select the College");
}

}  // namespace
}  // namespace chargen
