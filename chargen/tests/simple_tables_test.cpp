/*
 * Compares samples of the simple-career tables with values written out by hand, from service rows
 * and rank names to skills and mustering-out records. Two helpers turn checks and skill codes into
 * text, so that a whole entry is compared at once and a mismatch is readable. One test instead
 * walks every service to find gaps that samples would miss. The lookups expected to fail throw
 * std::out_of_range, whereas an optional entry that is absent comes back as a null pointer or
 * kNoSkill.
 */
#include "simple_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace chargen {
namespace {

// Keeps the order of the codes, because the row thrown selects the entry: in the career tests
// faces 1, 2 pick Dexterity from the Navy's first table, second row.
std::vector<std::string> names(const std::array<int, 6>& codes)
{
    std::vector<std::string> out;
    for (int code : codes)
        out.emplace_back(SkillName(code));
    return out;
}

// Writes the target, then source, threshold and value of each modifier in use. A target of 8 with
// +1 for INT 8 or more becomes "8; 3 8+: 1". Unused slots are skipped, so a check without
// modifiers is just its target.
std::string text(const Check& c)
{
    std::string t = std::to_string(c.target);
    for (const Modifier& m : c.dms)
        if (m.source != kNoCharacteristic)
            t += "; " + std::to_string(m.source) + " " + std::to_string(m.threshold) + "+: " + std::to_string(m.value);
    return t;
}

// A positive modifier lowers the number to throw: Navy enlistment is 8, so INT 10 and EDU 11 make
// it 8 - 1 - 2 = 5. Where promotion is -2, modifiers are added to the outcome throw instead.
// Source 11 has value 0 because its amount is rolled during the career: a rites bonus of 6 takes
// the target of 8 for Space down to 2.
TEST(SimpleTablesTest, ServiceRowsAsWritten)
{
    struct Case {
        int service;
        std::string enlistment, position;
        int top;
        std::string promotion, survival;
        int special, reenlist, rankSet;
    };
    // Characteristic indexes: STR 0, DEX 1, END 2, INT 3, EDU 4, SOC 5; Psi 10, rites 11,
    // Tolerance 12, term 13. No check -1, automatic 0, outcome table -2.
    const Case cases[] = {
        {7, "8; 3 8+: 1; 4 9+: 2", "10; 5 9+: 1", 6, "8; 4 8+: 1", "5; 3 7+: 2", 5, 6, 1},
        {16, "3; 4 8+: 1; 0 9+: -2", "6; 5 9+: 1", 6, "7; 3 9+: 1", "4; 4 10+: 2", 6, 5, 7},
        {18, "0", "5; 4 9+: 1", 5, "12; 3 10+: 1", "4; 12 0+: 0", 6, 4, 8},
        {20, "8; 1 9+: 1; 3 6+: 2", "-1", 0, "-1", "9; 13 0+: 0", 6, 6, 0},
        {28, "2", "7; 3 7+: 1", 6, "7; 3 8+: 1", "7; 3 10+: 2", 4, 3, 3},
        {32, "14; 0 7+: 1; 5 10+: 3; 10 10+: 2", "10; 10 11+: 1", 6, "10; 5 11+: 1", "6; 2 8+: 2", -1, 5, 3},
        {37, "8; 11 0+: 0", "10; 5 6+: 1", 6, "7; 3 8+: 1", "7; 3 8+: 2", 6, 5, 14},
        {43, "8", "9; 0 10+: 1", 5, "8; 3 8+: 1", "9; 3 8+: 2", 6, 7, 19},
        {52, "9; 11 0+: 0", "-1", 6, "-1", "6; 3 8+: 2", 4, 4, 22},
        {55, "5; 0 10+: 1; 2 6+: 2", "10; 5 6+: 1", 6, "-2; 5 6+: 1; 4 9+: 1", "5; 0 5+: 2", 6, 6, 3},
        {70, "5; 5 9+: -1; 2 7+: 2", "6; 4 9+: 1", 0, "-2; 0 8+: 1; 3 9+: 1", "7; 3 9+: 2", 5, 5, 0},
        {72, "5; 2 9+: 1; 0 10+: 2", "-1", 6, "-2; 5 6+: 1; 3 6+: 1", "6; 0 8+: 2", 7, 6, 11},
    };
    for (const Case& c : cases) {
        const SimpleService& row = SimpleServiceRow(c.service);
        EXPECT_EQ(text(row.enlistment), c.enlistment) << c.service;
        EXPECT_EQ(text(row.position), c.position) << c.service;
        EXPECT_EQ(row.topRank, c.top) << c.service;
        EXPECT_EQ(text(row.promotion), c.promotion) << c.service;
        EXPECT_EQ(text(row.survival), c.survival) << c.service;
        EXPECT_EQ(row.specialDuty, c.special) << c.service;
        EXPECT_EQ(row.reenlist, c.reenlist) << c.service;
        // Rank set 0 goes with top rank 0 in services 20 and 70. RankSetName throws for set 0, so
        // a rank name must not be looked up for them.
        EXPECT_EQ(row.rankSet, c.rankSet) << c.service;
    }
    // Services 7 and 72 are among the cases above, so 6 and 73 pin both ends of the valid range.
    EXPECT_THROW(SimpleServiceRow(6), std::out_of_range);
    EXPECT_THROW(SimpleServiceRow(73), std::out_of_range);
}

// Space position is 10 with +1 from SOC 6 in the shared row, but 11 with +1 from SOC 9 for males.
// A check that keeps the shared value has kSameAsRow as its target, and a service with no male
// entry gives a null pointer, so a caller has to test for both.
TEST(SimpleTablesTest, RhassiMaleValuesReplaceTheRows)
{
    const RhassiMaleService* space = RhassiMaleRow(37);
    // ASSERT ends the test on null, where EXPECT would go on to dereference the pointer.
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(text(space->enlistment), "8; 11 0+: 0");
    EXPECT_EQ(text(space->position), "11; 5 9+: 1");
    EXPECT_EQ(text(space->promotion), "8; 4 8+: 1");
    EXPECT_EQ(text(space->survival), "7; 3 7+: 3");
    const RhassiMaleService* officer = RhassiMaleRow(40);
    ASSERT_NE(officer, nullptr);
    EXPECT_EQ(text(officer->enlistment), "10; 11 0+: 0");
    EXPECT_EQ(officer->position.target, kSameAsRow);
    EXPECT_EQ(text(officer->survival), "8; 4 6+: 3");
    const RhassiMaleService* management = RhassiMaleRow(41);
    ASSERT_NE(management, nullptr);
    EXPECT_EQ(text(management->enlistment), "0; 11 0+: 0") << "male automatic";
    EXPECT_EQ(management->survival.target, kSameAsRow);
    EXPECT_EQ(text(RhassiMaleRow(42)->enlistment), "12; 11 0+: 0");
    // Service 43 has no male checks, yet it does have a male mustering-out record, so neither
    // lookup can stand in for the other.
    EXPECT_EQ(RhassiMaleRow(43), nullptr);
    EXPECT_EQ(RhassiMaleRow(7), nullptr);
}

// List order matters because the career menu is answered by position. The fourth entry of list 2
// is 28, so answer 4 enlists a Heliani in Helsec, and its twenty services put Quit at 21.
TEST(SimpleTablesTest, ServiceListsAndRequirements)
{
    EXPECT_EQ(SimpleServiceList(2),
              (std::vector<int>{25, 26, 27, 28, 29, 30, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24}));
    EXPECT_EQ(SimpleServiceList(4), (std::vector<int>{37, 38, 39, 40, 42, 43, 45, 47, 49, 51, 52, 53, 54}));
    EXPECT_EQ(SimpleServiceList(0).front(), 7);
    EXPECT_EQ(SimpleServiceList(0).back(), 24);
    EXPECT_EQ(SimpleServiceList(1).size(), 18u);
    EXPECT_EQ(SimpleServiceList(5), (std::vector<int>{31, 32, 33, 34, 35, 36}));
    struct Case {
        int service;
        std::string message;
    };
    // The table holds the bare requirement; the career's prompt puts "Homeworld: " or "Character:
    // " in front of it.
    const Case cases[] = {
        {31, ""},
        {52, ""},
        {13, "Too low a Tech Level"},
        {7, "Too low a Tech Level"},
        {10, "Too low a Tech Level"},
        {28, "Need TL 4+ and not already in HelSec"},
        {72, "Too high a Tech Level"},
        {23, "Too little atmosphere"},
        {47, "Need TL 4+, Pop 4+, Atmos 4+"},
        {51, "Too little water"},
        {59, "Need TL4+ and Law 1+"},
        {41, "Need Pop4+ and Law 1+"},
        {64, "Need TL 4+ and Social 10+"},
        {45, "Need TL 4+ and Social 9+"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeedMessage(SimpleServiceRow(c.service).need), c.message) << c.service;
}

// Ranks count from 1. Service 18 uses set 8 and stops at rank 5, yet the set has a sixth name, so
// the length of a set does not give a service's top rank.
TEST(SimpleTablesTest, RankSetsAsWritten)
{
    EXPECT_EQ(RankSetName(1, 1), "Ensign");
    EXPECT_EQ(RankSetName(3, 4), "Lt. Colonel");
    EXPECT_EQ(RankSetName(8, 3), "Marquis");
    EXPECT_EQ(RankSetName(8, 6), "Arch-duke");
    EXPECT_EQ(RankSetName(10, 5), "Leader");
    EXPECT_EQ(RankSetName(10, 6), "Leader");
    EXPECT_EQ(RankSetName(14, 3), "Senior Lieutenant");
    EXPECT_EQ(RankSetName(25, 6), "Director");
    EXPECT_THROW(RankSetName(0, 1), std::out_of_range);
    EXPECT_THROW(RankSetName(8, 7), std::out_of_range);
}

// The pair holds a skill given at level 0 and one given at level 1, with kNoSkill for neither.
// Service 7 thus produces "+Gained 0 level(s) of Vacuum Suit" in the career, and service 16, which
// has no skill in the pair, produces "None".
TEST(SimpleTablesTest, DefaultPositionAndPromotionSkills)
{
    const int vacuum = SkillCode("Vacuum Suit");
    struct Case {
        int service;
        int level0, level1;
    };
    const Case cases[] = {
        {7, vacuum, kNoSkill},
        {8, vacuum, SkillCode("Large Blade")},
        {9, kNoSkill, SkillCode("Combat Rifleman")},
        {16, kNoSkill, kNoSkill},
        {20, kNoSkill, vacuum},
        {30, SkillCode("Academic"), SkillCode("Interpersonal")},
        {72, kNoSkill, SkillCode("Environ")},
    };
    for (const Case& c : cases) {
        const DefaultSkillPair pair = SimpleDefaultSkills(c.service);
        EXPECT_EQ(pair.level0, c.level0) << c.service;
        EXPECT_EQ(pair.level1, c.level1) << c.service;
    }
    const int leader = SkillCode("Leader"), dewClaw = SkillCode("Dew Claw");
    // Rhassi services return a list, which may be empty: service 40 gives two skills or none
    // depending on the other arguments. The comparison also fixes their order.
    EXPECT_EQ(RhassiDefaultSkills(38, true, 8), (std::vector<int>{leader}));
    EXPECT_EQ(RhassiDefaultSkills(40, true, 9), (std::vector<int>{SkillCode("Tactics"), leader}));
    EXPECT_EQ(RhassiDefaultSkills(40, false, 12), std::vector<int>{});
    EXPECT_EQ(RhassiDefaultSkills(51, false, 5), (std::vector<int>{dewClaw}));
    EXPECT_EQ(RhassiDefaultSkills(53, true, 10), (std::vector<int>{leader, SkillCode("Independence")}));

    EXPECT_EQ(SimplePositionSkill(26), SkillCode("Handgun"));
    EXPECT_EQ(SimplePositionSkill(33), SkillCode("SMG"));
    EXPECT_EQ(SimplePositionSkill(69), SkillCode("Ships Boat"));
    EXPECT_EQ(SimplePositionSkill(7), kNoSkill);

    // The exact rank decides the skill. Service 13 is checked at ranks 4 and 3, and service 25 at
    // 6 and 5, which catches a lookup that is one rank out.
    EXPECT_EQ(SimplePromotionSkill(13, 4), SkillCode("Interrogation"));
    EXPECT_EQ(SimplePromotionSkill(58, 6), SkillCode("Liaison"));
    EXPECT_EQ(SimplePromotionSkill(13, 3), kNoSkill);
    EXPECT_EQ(SimplePromotionSkill(18, 2), SkillCode("Social"));
    EXPECT_EQ(SimplePromotionSkill(18, 5), SkillCode("Social"));
    EXPECT_EQ(SimplePromotionSkill(25, 6), SkillCode("Social"));
    EXPECT_EQ(SimplePromotionSkill(25, 5), kNoSkill);
    EXPECT_EQ(SimplePromotionSkill(67, 4), SkillCode("Pilot"));
    EXPECT_EQ(SimplePromotionSkill(64, 4), kNoSkill) << "only the Noble gains Social at any rank";
}

// The index is the throw of two dice plus modifiers, hence 2 to 12 + 2 = 14. With a shift of 2, a
// throw of 2 lands on 4, "Demoted 1 rank" for a commissioned character. The enlisted column has no
// promotions or demotions, only discharges and Social changes.
TEST(SimpleTablesTest, LuparOutcomesAndExtraRolls)
{
    const std::string commissioned[] = {"Discharge -2 Soc",
                                        "Discharge -1 Soc",
                                        "Demoted 1 rank",
                                        "No effect",
                                        "No effect",
                                        "No effect",
                                        "Promoted",
                                        "Promoted",
                                        "Promoted +1 Soc",
                                        "Prom 2 ranks +1 Soc",
                                        "Prom 2 ranks +2 Soc",
                                        "Prom 2 ranks +2 Soc",
                                        "Prom 2 ranks +2 Soc"};
    const std::string enlisted[] = {"Discharge -2 Soc", "Discharge -1 Soc", "No effect", "No effect", "No effect",
                                    "No effect",        "No effect",        "No effect", "+1 Soc",    "+1 Soc",
                                    "+2 Soc",           "+2 Soc",           "+2 Soc"};
    for (int index = 2; index <= 14; ++index) {
        EXPECT_EQ(LuparOutcome(index, true), commissioned[index - 2]) << index;
        EXPECT_EQ(LuparOutcome(index, false), enlisted[index - 2]) << index;
    }
    // The count is (rank + 1) / 2 in whole numbers, so rank 2 gives 3 / 2 = 1 and rank 4 gives 5 /
    // 2 = 2. These come on top of the rolls for terms served: one term at rank 4 gives three in
    // all.
    const int extra[] = {0, 1, 1, 2, 2, 3, 3};
    for (int rank = 0; rank <= 6; ++rank)
        EXPECT_EQ(SimpleExtraBenefitRolls(rank), extra[rank]) << rank;
    EXPECT_EQ(HelsecTypeName(2), "Secret Agent");
    EXPECT_EQ(HelsecCoverVerb(2), "Infiltrate");
    EXPECT_EQ(HelsecCoverVerb(3), "Monitor");
}

// Repeated entries count, since each answers to one face of the die: "Prole" fills three of the
// six places in its second table and comes up on half the throws. Some entries name a group that
// takes a further throw, as Technical leads to Computer in the Navy career.
TEST(SimpleTablesTest, GivenSkillTablesAsWritten)
{
    const auto& navy = ServiceSkillTables(7);
    EXPECT_EQ(navy[kPersonalTable].name, "Personal");
    EXPECT_EQ(navy[kAdvancedTable].name, "Advanced Edu");
    EXPECT_EQ(names(navy[0].codes),
              (std::vector<std::string>{"Physical", "Dexterity", "Endurance", "Vice", "Mental", "Social"}));
    EXPECT_EQ(names(navy[1].codes), (std::vector<std::string>{"Ships Boat", "Vacuum Suit", "Fwd Observer",
                                                              "Space Combat", "Hand Combat", "Gun Combat"}));
    EXPECT_EQ(names(navy[2].codes),
              (std::vector<std::string>{"Vacuum Suit", "Mechanic", "Electronics", "Space", "Space Combat", "Inborn"}));
    EXPECT_EQ(names(navy[3].codes), (std::vector<std::string>{"Medical", "Navigation", "Space Techncal", "Technical",
                                                              "Space", "Interpersonal"}));
    const auto& prole = ServiceSkillTables(36);
    EXPECT_EQ(names(prole[0].codes),
              (std::vector<std::string>{"Strength", "Dexterity", "Endurance", "Brawling", "Education", "Prole"}));
    EXPECT_EQ(names(prole[1].codes),
              (std::vector<std::string>{"Vehicle", "Mechanic", "Brawling", "Prole", "Prole", "Prole"}));
    EXPECT_EQ(names(prole[2].codes),
              (std::vector<std::string>{"Prole", "Prole", "Prole", "Computer", "Brawling", "JOT"}));
    // These entries are empty, so raw codes are compared. A throw on one makes the career write
    // "No skill on this row".
    EXPECT_EQ(prole[3].codes, (std::array<int, 6>{193, 193, 193, 193, 193, 193}));
    const auto& space = ServiceSkillTables(37);
    EXPECT_EQ(names(space[0].codes), (std::vector<std::string>{"Independence", "Strength", "Dexterity", "Physical",
                                                               "Mental", "Administration"}));
    EXPECT_EQ(names(space[1].codes), (std::vector<std::string>{"Space Combat", "Vacuum Suit", "Gun Combat",
                                                               "Mixed Combat", "Gun Combat", "Interpersonal"}));
    EXPECT_EQ(names(space[2].codes),
              (std::vector<std::string>{"Computer", "Mechanic", "Space", "Inborn", "Technical", "Military Medic"}));
    EXPECT_EQ(names(space[3].codes),
              (std::vector<std::string>{"Space Combat", "Vehicle", "Space", "Space", "Inborn", "Interpersonal"}));
    EXPECT_EQ(
        names(HomeGuardSkillTable(27).codes),
        (std::vector<std::string>{"Exploratory", "Environ", "Space Techncal", "Space Combat", "Technical", "Leader"}));
    EXPECT_EQ(names(HomeGuardSkillTable(25).codes),
              (std::vector<std::string>{"Special Combat", "Vehicle", "Gun Combat", "Technical", "Environ", "Leader"}));
}

// Every service has its own tables and record, with no empty entry but the Prole's
// Advanced Edu, and the Rhassi males their own records.
TEST(SimpleTablesTest, EveryServiceHasFullTablesAndARecord)
{
    // A set keeps equal rows only once, so its size would fall if many services shared one record.
    std::set<std::array<int, 7>> benefitRows;
    for (int service = kFirstSimpleService; service <= kLastSimpleService; ++service) {
        const auto& tables = ServiceSkillTables(service);
        for (int t = 0; t < 4; ++t)
            for (int code : tables[static_cast<std::size_t>(t)].codes)
                if (service != 36 || t != kAdvancedTable) {
                    EXPECT_NE(code, kNoSkill) << service << " table " << t;
                }
        const MusterRecord& record = SimpleMusterRecord(service, false);
        // A die reaches six of the seven entries; the last needs a shifted throw, as when SOC 9
        // moves a Rhassi male's 6 to entry 7. A benefit code may be 0, but a cash entry may not.
        for (int i = 0; i < 7; ++i) {
            EXPECT_GE(record.benefits[static_cast<std::size_t>(i)], 0) << service;
            EXPECT_LE(record.benefits[static_cast<std::size_t>(i)], 40) << service;
            EXPECT_GT(record.cash[static_cast<std::size_t>(i)], 0) << service;
        }
        benefitRows.insert(record.benefits);
    }
    EXPECT_GT(benefitRows.size(), 30u);
    // Comparing addresses demands a separate stored record for males, not just different numbers.
    // Service 44 has none, so the flag must yield the same object, which a lookup returning copies
    // could not do.
    for (int service : {37, 38, 39, 40, 41, 42, 43, 54})
        EXPECT_NE(&SimpleMusterRecord(service, true), &SimpleMusterRecord(service, false)) << service;
    EXPECT_EQ(&SimpleMusterRecord(44, true), &SimpleMusterRecord(44, false));
    EXPECT_THROW(ServiceSkillTables(5), std::out_of_range);
}

// Cash is in hundreds: a 6 on the Navy's cash row picks 500 and the career pays CR 50000. For
// Space, male cash is half the shared figure rounded up, so 5 gives 3, and male benefits drop the
// first entry, move the others up and add a new last one.
TEST(SimpleTablesTest, GivenMusterRecordsAsWritten)
{
    struct Case {
        int service;
        bool rhassiMale;
        std::array<int, 7> benefits, cash;
    };
    const Case cases[] = {
        {7, false, {0, 30, 33, 5, 6, 2, 35}, {10, 50, 50, 100, 200, 500, 500}},
        {18, false, {0, 2, 5, 5, 6, 25, 25}, {100, 100, 500, 500, 1000, 1000, 2000}},
        {37, false, {0, 30, 32, 5, 18, 1, 34}, {5, 10, 10, 50, 50, 100, 200}},
        {37, true, {30, 32, 5, 18, 1, 34, 14}, {3, 5, 5, 25, 25, 50, 100}},
    };
    for (const Case& c : cases) {
        const MusterRecord& record = SimpleMusterRecord(c.service, c.rhassiMale);
        // Service 37 appears twice, so the flag is printed too, to tell its two records apart.
        EXPECT_EQ(record.benefits, c.benefits) << c.service << c.rhassiMale;
        EXPECT_EQ(record.cash, c.cash) << c.service << c.rhassiMale;
    }
}

}  // namespace
}  // namespace chargen
