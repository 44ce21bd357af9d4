/*
 * Tests the quick generators with seeded dice in two ways. Fixed seeds pin exact texts, so a
 * change in the number or order of throws breaks them even when the rules stay the same. Sweeps
 * over hundreds of seeds collect the results in a set, which shows what can occur and what a
 * modifier rules out.
 */
#include "quick_generators.h"
#include "shipped_ini.h"

#include <gtest/gtest.h>

#include <set>

namespace merchant {
namespace {

TRAND seeded(int32_t seed)
{
    TRAND dice;
    dice.SRAND(seed);
    return dice;
}

TMAINWORLD world(char port, int16_t pop, int16_t law, int16_t tech, int32_t bases = 0)
{
    TMAINWORLD w;
    w.upp.por.value = port;
    w.upp.pop.value = pop;
    w.upp.law.value = law;
    w.upp.tec.value = tech;
    w.bases = bases;
    return w;
}

}  // namespace

TEST(QuickGenerators, NpcPatronAndGroupsForFixedSeeds)
{
    TRAND dice = seeded(1);
    const QuickNpc npc = DrawNpc(dice);
    EXPECT_EQ(npc.upp, "744996");
    EXPECT_EQ(npc.age, "44");
    EXPECT_EQ(npc.skills, "8");

    dice = seeded(7);
    EXPECT_EQ(PatronText(dice), "Patron: Terrorist\r\nMission: Transport Cargo");

    struct Case {
        int32_t seed;
        int16_t tech;
        const char* text;
    };
    for (const Case& c : {Case{35, 1, "4 Peasants, Equiped to TL0"}, Case{16, 8, "Event: Witness Accident"},
                          Case{13, 5, "3 Soldiers, Equiped to TL6, Leader, Guns"}}) {
        // Reseeding for each case keeps its text independent of how many throws the earlier ones
        // used.
        dice = seeded(c.seed);
        EXPECT_EQ(GroupText(dice, world('A', 5, 5, c.tech)), c.text) << c.seed;
    }
}

TEST(QuickGenerators, TheSixthCharacterIsAHexDigitFromTwoToC)
{
    std::set<char> sixth;
    for (int32_t seed = 1; seed < 400; ++seed) {
        TRAND dice = seeded(seed);
        // Index 5 is the sixth character. The sweep has to meet all eleven values from 2 to 12,
        // written in hex, and nothing outside them.
        sixth.insert(DrawNpc(dice).upp[5]);
    }
    EXPECT_EQ(sixth, (std::set<char>{'2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C'}));
}

TEST(QuickGenerators, EncounterModifiersBoundTheThrows)
{
    // Law 1 adds 1 (throws 3 to 13), law 0 adds 4: no animal at 4 any more.
    std::set<std::string> lawOne, lawZero;
    for (int32_t seed = 1; seed < 600; ++seed) {
        TRAND dice = seeded(seed);
        lawOne.insert(UrbanEncounter(dice, world('A', 5, 1, 8)));
        // Both worlds get the same seed, so the law level alone makes the difference. With law 0
        // the lowest throw is 2 + 4 = 6, which is past the animal at 4.
        dice = seeded(seed);
        lawZero.insert(UrbanEncounter(dice, world('A', 5, 0, 8)));
    }
    EXPECT_TRUE(lawOne.count("Animal") && lawOne.count("Legal"));
    EXPECT_FALSE(lawZero.count("Animal"));
    EXPECT_TRUE(lawZero.count("Legal"));

    TRAND dice = seeded(62);
    EXPECT_EQ(SpaceEncounter(dice, world('X', 2, 0, 8)), "Nonstandard\r\nDistress\r\nLeaving");
    std::set<std::string> space;
    for (int32_t seed = 1; seed < 600; ++seed) {
        dice = seeded(seed);
        space.insert(SpaceEncounter(dice, world('X', 2, 0, 8)).substr(0, 12));
    }
    EXPECT_TRUE(space.count("No encounter")) << "a class X port holds the throw at 2";
    for (const char* never : {"Liner (1000+", "Yacht\r\n", "Fuel Shuttle", "Bulk Transpo"})
        EXPECT_FALSE(space.count(never)) << never;

    std::set<std::string> wild;
    for (int32_t seed = 1; seed < 600; ++seed) {
        dice = seeded(seed);
        // Seven characters cut a patron's text down to "Patron:", whoever was drawn, while "Legal"
        // is short enough to stay whole.
        wild.insert(WildernessEncounter(dice, world('A', 9, 0, 8)).substr(0, 7));
    }
    EXPECT_TRUE(wild.count("Legal"));
    EXPECT_TRUE(wild.count("Patron:"));
}

TEST(QuickGenerators, WordsComeSevenToALine)
{
    // This suite does not use the ShipTest fixture, which loads the ini for its own tests, so it
    // is loaded here.
    useShippedIni();
    TMAINWORLD w;
    w.GENERATE(3, 11, 22, 33);
    const std::string text = QuickWords(w);
    std::size_t lines = 0;
    // The search resumes three characters on, past the separator just found. Seven separators
    // after seven words each account for 49 words, and the single word on the eighth line makes
    // 50.
    for (std::size_t at = text.find("\r\n\n"); at != std::string::npos; at = text.find("\r\n\n", at + 3))
        ++lines;
    EXPECT_EQ(lines, 7u);
    const std::string last = text.substr(text.rfind("\r\n\n") + 3);
    EXPECT_EQ(last.back(), ' ');
    // Each word is followed by a space, so a first space at the very end means the line holds one
    // word.
    EXPECT_EQ(last.find(' '), last.size() - 1) << "one word on the eighth line";
}

}  // namespace merchant
