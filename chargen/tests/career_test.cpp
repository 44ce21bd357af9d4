/*
 * Calls the career steps directly, from promotion, survival, court-martial and decorations to
 * school training and mustering out, and checks their results, side effects and history lines. The
 * steps read and change the shared session s, and several change the rank passed to them, so tests
 * that call a step more than once build on what the call before left behind. Faces, answers and
 * replies must be queued before the call that takes them, in the order of use. A target is met
 * when the total equals it: 10 against 10 passes.
 */
#include "career.h"
#include "generation.h"
#include "muster.h"
#include "skill_roll.h"

namespace chargen {
namespace {

using chargen_test::Generation;

class CareerTest : public Generation {
protected:
    CareerTest()
    {
        s.options.diceRolls = Options::RandomNormal;
        s.character.service = 2;
    }
    std::vector<std::string> lines() const { return s.history.lines(); }
    std::vector<bool> enabled(std::size_t question) const
    {
        std::vector<bool> flags;
        // at() throws when the question was never asked, so a wrong number fails with an exception
        // instead of reading past the end.
        for (const auto& item : answers.questions.at(question).items)
            flags.push_back(item.enabled);
        return flags;
    }
};

TEST_F(CareerTest, AnOfficerIsPromotedOnceATermByRollButAlwaysOutsideTheRules)
{
    const RankScale navy = ServiceRanks(2);
    int rank = 10;
    // As if a roll had already promoted the officer this term. The first call is answered No and
    // leaves rank 10; the second, answered Yes, goes to 11.
    s.termFlags.promoted = true;
    reply({false});
    Promote(s, 0, navy, rank);
    EXPECT_EQ(rank, 10);
    reply({true});
    Promote(s, 0, navy, rank);
    EXPECT_EQ(rank, 11);
    EXPECT_TRUE(s.termFlags.promoted);
    // A second argument of 1 asks nothing and clears the mark, so a later roll in the same term is
    // open again.
    Promote(s, 1, navy, rank);
    EXPECT_EQ(rank, 12);
    EXPECT_FALSE(s.termFlags.promoted);
    EXPECT_EQ(answers.messages.at(0).text, "You cannot be promoted again this term");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Promoted to O3 Lieutenant", "Promoted to O4 Lieutenant Commander"}));
    EXPECT_EQ(s.character.rank, "O4 Lieutenant Commander");
    expectScriptDone();
}

TEST_F(CareerTest, RanksStopAtE9AndAtOrAboveTheServicesHighest)
{
    struct Case {
        int service, rank;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> top = {"You cannot be promoted further in this service.",
                                          "(Try running for Governor instead)"};
    // Ranks count from 0, so 8 is E9, from which a promotion needs OCS. The last two rows start
    // one below the highest rank of their service, 16 and 17, and still go up.
    const Case cases[] = {
        {4, 15, top},
        {4, 16, top},
        {3, 16, top},
        {5, 17, top},
        {0, 18, top},
        {0, 8, {"You cannot be promoted without attending OCS"}},
        {3, 15, {"Promoted to O8 Fleet Admiral"}},
        {5, 16, {"Promoted to IS-18 Sector Scout Leader"}},
    };
    for (const Case& c : cases) {
        s.history.clear();
        int rank = c.rank;
        Promote(s, 1, ServiceRanks(c.service), rank);
        EXPECT_EQ(lines(), c.lines) << c.service << " " << c.rank;
        // A line that starts with "Promoted" goes with one step up; a refusal must leave the rank
        // as it was.
        EXPECT_EQ(rank, c.rank + (c.lines.front().rfind("Promoted", 0) == 0 ? 1 : 0));
    }
}

TEST_F(CareerTest, PromotionRollAddsThePenaltyOnceAndOfficersMayBeBlocked)
{
    int rank = 3;
    s.termFlags.promotionPenalty = 3;
    throwFaces({5, 5});  // 10 against 7 + 3
    PromotionRoll(s, 0, rank, true, 7);
    EXPECT_EQ(rank, 4);
    EXPECT_EQ(s.termFlags.promotionPenalty, 0);
    // Rank 9 is an officer, whom this call blocks. No faces are queued, so a throw would raise an
    // exception, and the penalty is used up all the same.
    rank = 9;
    s.termFlags.promotionPenalty = 1;
    PromotionRoll(s, 0, rank, true, 2);
    EXPECT_EQ(rank, 9);
    EXPECT_EQ(s.termFlags.promotionPenalty, 0);
    EXPECT_EQ(answers.messages.at(0).text, "is not possible this assignment");
    EXPECT_EQ(answers.messages.at(0).caption, "Promotion");
    expectScriptDone();
}

TEST_F(CareerTest, ASurvivalFailureByOneOffersOnlyALightWound)
{
    s.character.service = 5;
    // The wound of 3 would bring CHR 3 to 0, but the loss stops at 1, so the history tells of 2
    // lost points.
    s.character.stat(CHR) = 3;
    int rank = 0;
    throwFaces({3, 4, 5, 6});  // 7 against 8; wound CHR by 3
    answer({2, 2});
    EXPECT_EQ(Survival(s, position::Staff, 5, rank, AssignmentKind::Combat, 8), career::LightlyWounded);
    // Failing by one leaves just the second result open. The other answer 2 is Muster Out, which
    // makes the outcome LightlyWounded rather than Serving.
    EXPECT_EQ(enabled(0), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(items(1), (std::vector<std::string>{"Continue", "Muster Out"}));
    EXPECT_EQ(s.character.stat(CHR), 1);
    EXPECT_EQ(s.side.decorations[1], 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"! Permanent Wounds Received:", "! Lost 2 points of CHR",
                                                 "Received Purple Heart decoration", "Lightly Wounded"}));
    expectScriptDone();
}

TEST_F(CareerTest, BrowniePointsTurnABadWoundLightAndTheCharacterServesOn)
{
    s.character.service = 5;
    s.character.browniePoints = 1;
    s.side.anagathics = true;
    int rank = 0;
    throwFaces({3, 4, 1, 3});  // 7 against 8 + 1 for anagathics; wound DEX by 2
    // Answer 6 spends the brownie point. The result is then asked again with just the light wound
    // open, and the last answer, Continue, keeps the character serving.
    answer({6, 2, 1});
    EXPECT_EQ(Survival(s, position::Staff, 5, rank, AssignmentKind::NonCombat, 8), career::Serving);
    EXPECT_EQ(enabled(0), (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(enabled(1), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(s.character.browniePoints, 0);
    EXPECT_EQ(s.character.stat(DEX), 6);
    // No Purple Heart here: the wound came in a NonCombat assignment, where the test before had
    // Combat.
    EXPECT_EQ(s.side.decorations[1], 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"! Permanent Wounds Received:", "! Lost 2 points of DEX",
                                                 "Declared Fit for Duty"}));
    expectScriptDone();
}

TEST_F(CareerTest, ACowardIsCourtMartialledJailedAndEscapes)
{
    s.character.service = 0;
    int rank = 6;
    // Coward -1: 6 against 7; court-martial D6 4 + 1 for rank; 2D6 years 3.
    throwFaces({3, 3, 4, 1, 2});
    // Items count from 1 and the list starts at -9, so item 10 is Normal and item 9 is -1. The
    // other answers pick the court-martial, its result and an escape in year 2, which makes the
    // age 18 + 2.
    answer({9, 5, 7, 3});
    EXPECT_EQ(Survival(s, position::Enlisted, 0, rank, AssignmentKind::NonCombat, 8), career::Escaped);
    EXPECT_EQ(answers.questions.at(0).items.size(), 19u);
    EXPECT_EQ(answers.questions.at(0).items.at(0).text, "-9");
    EXPECT_EQ(answers.questions.at(0).items.at(9).text, "Normal");
    EXPECT_EQ(answers.questions.at(0).items.at(18).text, "+9");
    EXPECT_EQ(answers.questions.at(0).defaultItem, 10);
    EXPECT_EQ(s.termFlags.heroCoward, -1);
    EXPECT_EQ(enabled(1), (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(answers.questions.at(2).title, "Confirm Court-martial result roll:  5");
    EXPECT_EQ(items(3), (std::vector<std::string>{"No Escape", "Year  1", "Year  2", "Year  3"}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"Court-Martial:", "Jailed for  3 years with Dishonourable Discharge",
                                                 "Escaped after  2 years.", "Bounty on head:  10,000 CR"}));
    EXPECT_EQ(s.character.actualAge, 20);
    expectScriptDone();
}

TEST_F(CareerTest, OfficersMaySlimeOutOrFaceDeath)
{
    // Rank 15 is an officer, who first throws two dice to slime out; the enlisted coward above
    // went straight to the court-martial throw.
    int rank = 15;
    s.character.skill(SkillCode("Administration")) = 2;
    throwFaces({4, 4});  // 8 against 10 - 2
    EXPECT_EQ(CourtMartial(s, position::Staff, AssignmentKind::Combat, 2, rank), career::Serving);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Slimed way out of Court-martial"}));

    s.history.clear();
    s.character.skill(SkillCode("Administration")) = -1;
    throwFaces({1, 1, 6});  // fails 10; D6 6 + 2 command - 1 for rank 15 + 2 combat
    answer({9, 1});
    EXPECT_EQ(CourtMartial(s, position::Command, AssignmentKind::Combat, 2, rank), career::Dead);
    EXPECT_EQ(answers.questions.at(0).title, "Confirm Court-martial result roll:  9");
    // A death sentence offers a single year for an escape, and answer 1 declines it.
    EXPECT_EQ(items(1), (std::vector<std::string>{"No Escape", "Year  1"}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"Court-Martial:", "Sentenced to Death", "* Executed *"}));

    s.history.clear();
    throwFaces({1, 1, 3, 2, 3});  // D6 3 + 2 - 1 = 4: jail, then two ranks down
    // The 2 + 3 = 5 months in jail offer no escape, so one answer is enough.
    answer({6});
    EXPECT_EQ(CourtMartial(s, position::Command, AssignmentKind::NonCombat, 2, rank), career::Serving);
    EXPECT_EQ(rank, 13);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Court-Martial:", "Jailed  5 months then returned to Service",
                                                 "Demoted to O5 Commander"}));
    expectScriptDone();
}

TEST_F(CareerTest, DecorationsByMarginAndACourtMartialBelowSeven)
{
    struct Case {
        int total, decoration;
    };
    // Against 6 these totals have margins of 2, 5 and 6. Halving splits a total into two faces, 11
    // into 5 and 6, so neither exceeds a D6.
    for (const Case& c : {Case{8, 2}, Case{11, 3}, Case{12, 4}}) {
        s.side.decorations = {};
        int rank = 9;
        throwFaces({c.total / 2, c.total - c.total / 2});
        EXPECT_EQ(DecorationRoll(s, AssignmentKind::Combat, position::Staff, 2, rank, 6), career::Serving);
        EXPECT_EQ(s.side.decorations[static_cast<std::size_t>(c.decoration)], 1) << c.total;
    }
    // The points add up over the three cases because the loop clears just the decorations.
    EXPECT_EQ(s.character.browniePoints, 1 + 2 + 3);
    s.history.clear();
    int rank = 3;
    s.termFlags.heroCoward = 2;  // target 12 - 2: a 2 fails by 8
    // Two faces for the decoration throw, then one for the court-martial; the enlisted rank 3 gets
    // no throw to slime out.
    throwFaces({1, 1, 1});
    answer({1});
    EXPECT_EQ(DecorationRoll(s, AssignmentKind::Training, position::Enlisted, 2, rank, 12), career::Serving);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Court-Martial:", "Case Dismissed"}));
    expectScriptDone();
}

TEST_F(CareerTest, SchoolTrainingStopsAtTheFirstInstructorSkill)
{
    const int pilot = SkillCode("Pilot"), navigation = SkillCode("Navigation");
    const School school{5, {pilot, navigation}};
    throwFaces({5, 4});
    SchoolTraining(s, school);
    EXPECT_EQ(s.character.skill(pilot), 1);
    EXPECT_EQ(s.character.skill(navigation), -1);
    // Level 4 makes the character an instructor in Navigation. No faces are queued, so the second
    // call must give Instructor without a single throw.
    s.character.skill(navigation) = 4;
    SchoolTraining(s, school);
    EXPECT_EQ(s.character.skill(SkillCode("Instructor")), 1);
    EXPECT_EQ(s.history.lines().back(), "+Gained 1 level(s) of Instructor");
    EXPECT_EQ(s.history.lines().at(s.history.size() - 2), "Instructor for Navigation");
    expectScriptDone();
}

TEST_F(CareerTest, ConfirmRankStaysWithinTheTable)
{
    int rank = 17;
    // Answer 1 raises, 2 lowers and 4 accepts: 17 goes to 18, stays at 18 as the end of the table,
    // falls to 17, is still 17 after the 3, and rises to 18 again.
    answer({1, 1, 2, 3, 1, 4});
    ConfirmRank(s, rank, ServiceRanks(5));
    EXPECT_EQ(rank, 18);
    EXPECT_EQ(answers.questions.at(2).title, "Confirm rank IS-19 INVALID! at enlistment");
    EXPECT_EQ(answers.questions.at(3).title, "Confirm rank IS-18 Sector Scout Leader at enlistment");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Enlisted at rank IS-19 INVALID!"}));
}

// Benefits Land, Corporation, Scout ship, Trader ship, Soc 6, Weapon, Low Passage.
const MusterRecord kTestRecord = {{14, 15, 20, 21, 37, 5, 0}, {10, 20, 30, 40, 50, 60, 70}, false};

TEST_F(CareerTest, NoRollsAfterADishonourableDischarge)
{
    s.character.term = 3;
    EXPECT_EQ(MusterOut(s, career::Jailed, 0, 0, kTestRecord), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"No Mustering Out Benefits (Dishonourable Discharge)"}));
    s.history.clear();
    s.options.benefits = Options::RandomBenefits;
    // Face 2 takes the Cash table, where row 6 holds 60, counted in hundreds: CR 6000.
    throwFaces({2, 6});  // term 3 + 1 - 3: one roll, on Cash
    EXPECT_EQ(MusterOut(s, career::Jailed, 0, 1, kTestRecord), 6000);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Mustering Out Benefits:", "CR   6000"}));
    s.history.clear();
    // Death and escape forfeit even the three extra rolls passed in, so no faces are queued.
    MusterOut(s, career::Dead, 0, 3, kTestRecord);
    MusterOut(s, career::Escaped, 0, 3, kTestRecord);
    EXPECT_EQ(lines(), (std::vector<std::string>{"No Mustering Out Benefits (Dead)",
                                                 "No Mustering Out Benefits (Jail escapee)"}));
    expectScriptDone();
}

TEST_F(CareerTest, BenefitsTakenAgainGrowOrAskToReroll)
{
    s.options.benefits = Options::RandomBenefits;
    s.character.term = 4;
    s.character.stat(SOC) = 11;
    // Six benefits are due, 4 for the terms and 2 extra. The second Scout ship does not count: the
    // Yes throws it again, and the history has it once.
    throwFaces({1, 1, 3, 1, 1, 1, 3, 1, 3, 1, 4, 1, 4, 1, 2, 1, 2, 3, 4});
    reply({true});
    EXPECT_EQ(MusterOut(s, career::MusteredOut, 5, 2, kTestRecord), 0);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"Mustering Out Benefits:", "Land", "100 sq. km of land available in 7 ftahea",
                                        "Land", "Your land is now available in 6 ftahea", "Scout ship", "Trader ship",
                                        "Trader ship", "25% (10 years) of ship mortgage paid", "Corporation",
                                        "Ownership of corporation (MCR7 assets)", "CR      0"}));
    EXPECT_EQ(answers.messages.at(0).text, "You cannot gain that benefit again. Re-roll?");
    expectScriptDone();
}

TEST_F(CareerTest, AQuessarNobleCountsCashDoubleUpToTheLimitIn32Bits)
{
    s.options.diceRolls = Options::Interactive;
    s.character.race = Quessar;
    s.character.stat(SOC) = 11;
    s.character.term = 5;
    // The cash column is used from its second entry on: 50 hundred doubled is 10000, and 300
    // hundred doubled is 60000. Three picks of that last row give 180000, more than 16 bits hold.
    const MusterRecord army = {{0, 30, 33, 5, 2, 1, 34}, {20, 50, 100, 100, 100, 200, 300}, false};
    // Table and row (from 0) of each of the 7 rolls.
    std::vector<std::pair<int, int>> picks = {{1, 5}, {1, 5}, {1, 5}, {0, 0}, {0, 0}, {0, 1}, {0, 3}};
    std::vector<NamedTables> shown;
    answers.onSkillRoll = [&](SkillRollForm& form) {
        shown.push_back(form.tables());
        const auto [table, row] = picks.at(shown.size() - 1);
        form.selectTable(table);
        form.selectRow(row);
        form.ok();
    };
    answer({1});
    throwFaces({1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(MusterOut(s, career::MusteredOut, 0, 0, army), 180000);
    EXPECT_EQ(answers.questions.at(0).title, "You have 7 benefits (Maximum of 3 rolls for cash)");
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(shown[0][1].rows, (std::array<std::string, 6>{"10000", "20000", "20000", "20000", "40000", "60000"}));
    EXPECT_EQ(shown[0][0].rows[1], "+1 Int");
    // Three cash rolls reach the limit, so the Cash table is no longer offered and the picks from
    // the fourth on use table 0.
    EXPECT_EQ(shown[3].size(), 1u);
    EXPECT_EQ(s.character.stat(INT), 11);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Mustering Out Benefits:", "Low Passage", "Low Passage", "+1 Int",
                                                 "+Gained 1 level(s) of Intelligence", "Weapon", "CR 180000",
                                                 "Retired; pension CR8000 per year"}));
    expectScriptDone();
}

TEST_F(CareerTest, ARhassiShiftsBySocietyAndTakesCashUpToTheIndependenceLevel)
{
    s.options.benefits = Options::RandomBenefits;
    s.character.race = Rhassi;
    s.character.term = 2;
    // One level of Independence allows one cash roll out of the two that the terms bring.
    s.character.skill(SkillCode("Independence")) = 1;
    throwFaces({2, 1, 1, 6});  // Cash row 1; then the Benefit table alone, row 6 shifted to Low Passage
    EXPECT_EQ(MusterOut(s, career::MusteredOut, 0, 0, kTestRecord), 1000);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Mustering Out Benefits:", "Low Passage", "CR   1000"}));
    expectScriptDone();
}

TEST_F(CareerTest, EndCareerPromotesAnSehHolderAndCountsRankRolls)
{
    s.options.benefits = Options::RandomBenefits;
    s.character.term = 1;
    // Decoration 4 is the SEH. Its promotion comes before the rolls are counted, so they are those
    // of rank 14: 1 for the term and 3 for the rank.
    s.side.decorations[4] = 1;
    int rank = 13;
    // Promoted to 14: three extra rolls and the benefit column shifted.
    throwFaces({1, 6, 1, 6, 1, 6, 1, 6});
    EndCareer(s, kTestRecord, rank, 0, career::MusteredOut, ServiceRanks(0));
    EXPECT_EQ(rank, 14);
    EXPECT_EQ(lines().at(0), "In honour of your bravery during service (SEH)...");
    EXPECT_EQ(lines().at(1), "Promoted to O6 Colonel");
    EXPECT_EQ(lines().at(3), "Low Passage") << "row 6 of the shifted column";
    // The honour line, the promotion and the heading, then four benefits and the cash total.
    EXPECT_EQ(lines().size(), 3u + 4 + 1);
    expectScriptDone();
}

}  // namespace
}  // namespace chargen
