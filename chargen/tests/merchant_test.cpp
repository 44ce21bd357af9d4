/*
 * Runs whole merchant careers from a prepared script of dice faces, menu answers and yes/no
 * replies, then compares the history, questions, messages and character that come out. A fixture
 * test queues its script first, calls MerchantCareer(s) once, and reads the results from s and
 * from the recorded answers. The career takes the script in order, so a face means whatever roll
 * happens to be next, and a roll added to or dropped from the rules shifts all that follows it.
 * The rank titles are checked apart from this, by a plain table test that needs no career.
 */
#include "career_sheet.h"
#include "character_sheet.h"
#include "generation.h"
#include "merchant_career.h"

namespace chargen {
namespace {

using chargen_test::Generation;

class MerchantTest : public Generation {
protected:
    MerchantTest()
    {
        // Random dice make the career roll for itself, and those rolls draw on the faces queued
        // with throwFaces. The random skill setting depends on this one: with interactive dice a
        // skill cascade would still open a menu and use up an answer.
        s.options.diceRolls = Options::RandomNormal;
        s.options.skillSelection = Options::RandomSkills;
        s.options.benefits = Options::RandomBenefits;
        // The first letter is the starport and the last figure the tech level. Starport C matters
        // here, because it is too small for the megacorporation line.
        s.homeworld.profile = "C 867 768 9";
    }
    std::vector<std::string> lines() const { return s.history.lines(); }
};

TEST_F(MerchantTest, ADeckHandStudiesBusinessIsWoundedAndMustersOut)
{
    // Faces are mostly summed in pairs: 2 + 2 is the enlistment total of 4, which just meets the
    // target 7 - 1 - 2 = 4. The department takes a single die, so the lone 6 moves the pairs after
    // it by one place.
    throwFaces({2, 2,                    // enlistment 4 against 7 - 1 - 2
                6,                       // department: Deck
                2, 2, 3, 3, 4, 3,        // Route; exam 6; skill 7
                2, 6,                    // Deck: Leader
                6, 6, 5, 5, 1, 6, 2,     // Special; Business School; Administration 5, Legal 6
                1, 1, 3, 4, 1, 1, 1, 2,  // Transfer Down; Charter; no position; no skill
                4, 4, 6, 6, 1, 1, 3, 1,  // Speculative Trade; position; survival fails by 1; INT -1
                2, 4, 1, 2});            // Cash row 4, Benefit row 2
    // Answers count menu lines from 1, while items(0).at() counts from 0, so the first answer, 3,
    // is the Subsector-wide line found at index 2.
    answer({3, 4, 2, 2});
    reply({false});
    MerchantCareer(s);
    // The list is compared with the history and used again to build the career sheet, so a changed
    // wording in the career fails both checks.
    const std::vector<std::string> expected = {
        "18 Enlisting in Merchants",
        "Enlistment successful",
        "Subsector-wide merchant line",
        "Re-ranked to E1 Deck Hand",
        "Enlisted at rank E1 Deck Hand",
        "Entered Deck",
        "18: Term 1, Year1",
        "18 Assigned to Route",
        "Promoted to O0 Apprentice",
        "+Gained 1 level(s) of Leader",
        "19: Term 1, Year2",
        "19 Special assignment to Business School",
        "+Gained 1 level(s) of Administration",
        "+Gained 1 level(s) of Legal",
        "Re-ranked to O0 Apprentice",
        "Automatic transfer to Sales",
        "20: Term 1, Year3",
        "Recruited by a Interface merchant line",
        "20 Assigned to Charter",
        "No available position: serving as E9 Deck Hand",
        "No Skill learnt this year",
        "21: Term 1, Year4",
        "21 Assigned to Speculative Trade",
        "! Permanent Wounds Received:",
        "! Lost 1 points of INT",
        "Lightly Wounded",
        "Mustering Out Benefits:",
        "+1 Int",
        "+Gained 1 level(s) of Intelligence",
        "CR  10000",
        "Reduced passage on company ships",
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(CharacterSheet(s),
              chargen_test::CareerSheet(22, "STR: 7   DEX: 8   END: 9   INT: A   EDU: B   SOC: 9   CHR: 6   ", {},
                                        expected, "C 867 768 9"));
    // Braces in the item text mark a line the character does not qualify for. It can still be
    // picked, which leads to the question about bending the rules tried in the next test.
    EXPECT_EQ(items(0).at(0), "{Megacorporation}");
    EXPECT_EQ(items(0).at(2), "Subsector-wide");
    EXPECT_EQ(answers.questions.at(1).title, "Confirm rank E1 Deck Hand at enlistment");
    EXPECT_EQ(answers.messages.at(0).text, "is automatic this assignment");
    EXPECT_EQ(answers.messages.at(0).caption, "Survival");
    EXPECT_EQ(answers.messages.at(1).caption, "Bonus");
    EXPECT_EQ(answers.messages.back().text, "You cannot be examined when serving at a lower rank");
    EXPECT_EQ(s.character.service, 6);
    // The hand entered Deck, but Business School ended in an automatic transfer, so the branch has
    // to follow that move and not the entry roll.
    EXPECT_EQ(s.character.branch, "Sales");
    EXPECT_EQ(s.character.rank, "O0 Apprentice");
    // INT starts at 10, drops to 9 with the wound and is back at 10 after the +1 Int benefit. The
    // value alone would also fit if neither had happened; the history lines above prove both.
    EXPECT_EQ(s.character.stat(INT), 10);
    // Service starts at 18, and the year of the wound, at 21, still counts in full, which gives
    // 22.
    EXPECT_EQ(s.character.apparentAge, 22);
    expectScriptDone();
}

TEST_F(MerchantTest, ASmallStarportMustBendTheRules)
{
    // Answer 1 picks the braced Megacorporation line and this reply refuses to bend the rules, so
    // the same menu is asked again. Answer 7 then leaves without enlisting. Nothing is rolled on
    // this path, so no faces are queued.
    reply({false});
    answer({1, 7});
    MerchantCareer(s);
    EXPECT_EQ(answers.messages.at(0).text, "Your homeworld starport is too small for that line");
    EXPECT_EQ(answers.questions.size(), 2u) << "the line menu comes back";
    EXPECT_TRUE(lines().empty());
    expectScriptDone();
}

TEST_F(MerchantTest, AnHonoursOfficerRecruitedByAFreeTraderTakesItsDepartment)
{
    // With honours, enlistment is automatic, so the script opens with the department die instead
    // of the enlistment pair used in the first test.
    s.college[College].honours = true;
    // Survival misses by 4 here and two wounds follow, where the tests that miss by 1 take one. A
    // wound uses two faces: 2, 4 costs two points of END and 6, 1 costs one point of CHR.
    throwFaces({4,                   // Engineering
                1, 1, 6, 6,          // Transfer Down to the Free Trader line; Smuggling
                4, 3, 1, 1,          // position 7; survival 2 against 6
                2, 4, 6, 1,          // END -2, CHR -1
                1, 1, 1, 1, 2, 1});  // Low Passage twice, Cash row 1
    answer({5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 3, 2});
    MerchantCareer(s);
    EXPECT_EQ(answers.messages.at(0).text, "is automatic this assignment");
    EXPECT_EQ(answers.messages.at(0).caption, "Enlistment");
    const std::vector<std::string> expected = {"Fledgling merchant line",
                                               "Re-ranked to E1 Deck Hand",
                                               "Enlisted at rank O0 Asst Drive Hand",
                                               "Entered Engineering",
                                               "18: Term 1, Year1",
                                               "Recruited by a Free Trader merchant line",
                                               "Re-ranked to O1 4th Officer",
                                               "18 Assigned to Smuggling",
                                               "! Permanent Wounds Received:",
                                               "! Lost 2 points of END",
                                               "! Lost 1 points of CHR",
                                               "Badly Wounded",
                                               "Mustering Out Benefits:",
                                               "Low Passage",
                                               "Low Passage",
                                               "CR   1000"};
    EXPECT_EQ(lines(), expected);
    // Recruitment replaces the Engineering department with the line's own name and lifts the rank
    // from O0 to O1. The rank table at the end of these tests agrees: department 5 has no O0
    // title, and its first officer title is 4th Officer.
    EXPECT_EQ(s.character.branch, "Free Trader");
    EXPECT_EQ(s.character.stat(END), 7);
    expectScriptDone();
}

TEST_F(MerchantTest, ATermEndPromotesAnEnlistedHandAndOffersTheDepartmentsWorkedIn)
{
    s.college[College].honours = true;
    throwFaces({1,                      // Purser
                6, 6, 2, 1, 1, 1, 1});  // Special: Helm Training, every skill failed
    // throwFaces adds to the queue, so repeated years can be scripted in a loop before the career
    // runs. An enlisted hand rolls for no position, which leaves six faces a year: assignment,
    // exam and skill.
    for (int y = 0; y < 3; ++y)
        throwFaces({2, 2, 1, 1, 1, 1});  // Route; exam and skill failed
    throwFaces({2, 2,                    // re-enlistment 4
                5, 5, 1, 1, 1, 1,        // Exploratory Trade: survival fails by 1; DEX -1
                1, 1, 1, 1});            // Low Passage twice
    // The line, the honours and the department die are the same as in the next test, but the
    // second answer is 4 instead of 1. That is why this character starts as E1 Deck Hand and the
    // other as O1 Junior Purser.
    answer({4, 4, 2, 1, 2, 2, 2});
    MerchantCareer(s);
    std::vector<std::string> expected = {"Interface merchant line",
                                         "Re-ranked to E1 Deck Hand",
                                         "Enlisted at rank E1 Deck Hand",
                                         "Entered Purser",
                                         "18: Term 1, Year1",
                                         "18 Special assignment to Helm Training",
                                         "Re-ranked to E1 Deck Hand",
                                         "Automatic transfer to Deck"};
    // The term starts at 18, so age - 17 is the year within it: 19 gives Year2 and 21 gives Year4.
    for (int age = 19; age <= 21; ++age)
        for (const std::string& line :
             {std::to_string(age) + ": Term 1, Year" + std::to_string(age - 17),
              std::to_string(age) + " Assigned to Route", std::string("No Skill learnt this year")})
            expected.push_back(line);
    for (const char* line : {"Term-end Promotion to E2 Deck Hand", "Re-ranked to E2 Deck Hand", "23 Transfer to Purser",
                             "22: Term 2, Year1", "22 Assigned to Exploratory Trade", "! Permanent Wounds Received:",
                             "! Lost 1 points of DEX", "Lightly Wounded", "Mustering Out Benefits:", "Low Passage",
                             "Low Passage", "CR      0", "Reduced passage on company ships"})
        expected.push_back(line);
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(answers.questions.at(3).title, "You may transfer to a cross-trained Branch");
    EXPECT_EQ(answers.questions.at(4).title, "Select new department (or same to continue)");
    // Helm Training moved the hand from Purser to Deck, so both departments are on offer at the
    // end of the term. The fifth answer, 2, goes back to Purser.
    EXPECT_EQ(items(4), (std::vector<std::string>{"Deck", "Purser"}));
    EXPECT_EQ(s.character.branch, "Purser");
    expectScriptDone();
}

TEST_F(MerchantTest, APurserTakingMedicalWorkIsPromotedToAssistantMedic)
{
    s.college[College].honours = true;
    // An officer rolls for a position before survival, so the Exploratory Trade year is one pair
    // longer than in the test above: 5, 5 assigns, 6, 6 wins the position, 1, 1 fails survival and
    // 1, 1 sets the wound.
    throwFaces({1,                       // Purser
                2, 2, 2, 2, 3, 3, 1, 1,  // Route: position 4; exam 6 against 5; no skill
                5, 5, 6, 6, 1, 1, 1, 1,  // Exploratory Trade: survival fails by 1; DEX -1
                1, 1, 1, 1, 1, 1});      // three Low Passages: rank 11 counts two extra rolls
    answer({4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 2});
    // The first reply applies for medical work and the second lets the exam go ahead without
    // Medical-1. The exam total of 6 against 5 then promotes to O2 Asst Medic, a title from the
    // medical side of the Purser ranks.
    reply({true, true});
    MerchantCareer(s);
    // Messages are indexed over the whole career, so a notice added earlier in the run moves these
    // two positions.
    EXPECT_EQ(answers.messages.at(3).text, "Apply for medical work? Need Medic-1");
    EXPECT_EQ(answers.messages.at(4).text, "The promotion exam requires you to have Medical-1");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Interface merchant line", "Re-ranked to E1 Deck Hand", "Enlisted at rank O1 Junior Purser",
                           "Entered Purser", "18: Term 1, Year1", "18 Assigned to Route", "Promoted to O2 Asst Medic",
                           "No Skill learnt this year", "19: Term 1, Year2", "19 Assigned to Exploratory Trade",
                           "! Permanent Wounds Received:", "! Lost 1 points of DEX", "Lightly Wounded",
                           "Mustering Out Benefits:", "Low Passage", "Low Passage", "Low Passage", "CR      0",
                           "Reduced passage on company ships"}));
    expectScriptDone();
}

// Ranks 0 to 8 are E1 to E9, rank 9 is O0 and rank 10 is O1, so rank 16 is O7. The medic flag
// changes the titles of ranks 11 and 12 in department 3, but rank 13 is Chief Purser even with the
// flag set. Department 5 has no O0 and answers rank 9 with the E9 title.
TEST(MerchantRankNames, ByDepartmentWithTheMedicsApart)
{
    struct Case {
        int department, rank;
        bool medic;
        const char* name;
    };
    const Case cases[] = {
        {1, 0, false, "E1 Deck Hand"},       {2, 8, false, "E9 Deck Hand"},      {1, 16, false, "O7 Line Commodore"},
        {3, 11, true, "O2 Asst Medic"},      {3, 12, true, "O3 Medic"},          {3, 11, false, "O2 Asst Purser"},
        {3, 13, true, "O4 Chief Purser"},    {5, 9, false, "E9 Deck Hand"},      {5, 10, false, "O1 4th Officer"},
        {2, 9, false, "O0 Asst Drive Hand"}, {4, 13, false, "O4 Senior Broker"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MerchantRankName(c.department, c.rank, c.medic), c.name) << c.department << " " << c.rank;
}

}  // namespace
}  // namespace chargen
