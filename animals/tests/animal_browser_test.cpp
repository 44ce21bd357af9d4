/*
 * Checks the browser's order of draws, the form of its lines, the spread of its random rows and
 * that equal seeds give equal worlds. The first test runs a second set of the same objects from
 * the same seed and compares both sides before and after a change. An extra draw on one side would
 * put the two out of step.
 */
#include "animal_browser.h"
#include "shipped_ini.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// The same objects driven by hand in the order the program drives them.
struct ByHand {
    TRAND dice;
    TMAINWORLD world;
    std::unique_ptr<TANIMALS> tables = std::make_unique<TANIMALS>();
    explicit ByHand(int32_t seed)
    {
        dice.SRAND(seed);
        make();
    }
    void make()
    {
        world.GENERATE(dice, -1);
        // Called for its effect on the world's language, which the tables' animal names need.
        world.SNAME();
        tables->SETUP(dice, world);
    }
};

TEST(AnimalBrowser, DrivesTheWorldAndTablesFromOneStreamOfDice)
{
    useShippedIni();
    auto browser = std::make_unique<animals::AnimalBrowser>(1700000000);
    ByHand hand(1700000000);
    // The second round compares worlds made after a random row and a change, so it also catches a
    // row that drew too many dice.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(browser->profile(), hand.world.upp.SUPP());
        for (int t = 0; t < TANIMALS::TERRAINS; ++t)
            for (int r = 0; r < TANIMALS::ROWS; ++r) {
                const TANIMAL& a = hand.tables->animals[t][r];
                const animals::AnimalTexts texts = browser->texts(t, r);
                EXPECT_EQ(texts.name, a.SNAME());
                EXPECT_EQ(texts.damage, a.SDAMAGE());
                EXPECT_EQ(texts.speed, a.SSPEED());
            }
        // Both sides roll here, which keeps their streams level for the next world.
        EXPECT_EQ(browser->randomRow(), hand.dice.D(2) - 2);
        browser->change();
        hand.make();
    }
}

TEST(AnimalBrowser, LinesOfTerrainsAndRows)
{
    useShippedIni();
    const auto terrains = animals::AnimalBrowser::terrainLines();
    ASSERT_EQ(terrains.size(), 22u);
    EXPECT_EQ(terrains.front(), "Prairie");
    EXPECT_EQ(terrains[20], "Crater");
    // The last terrain has no name but still has its eleven rows, as the loop below checks.
    EXPECT_EQ(terrains[21], "");

    auto browser = std::make_unique<animals::AnimalBrowser>(42);
    for (const int terrain : {0, 21}) {
        const auto lines = browser->animalLines(terrain);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0].substr(0, 4), " 2: ");
        EXPECT_EQ(lines[8], "10: Event");
        EXPECT_EQ(lines[10].substr(0, 4), "12: ");
    }
}

TEST(AnimalBrowser, RandomRowsFollowTwoDice)
{
    useShippedIni();
    auto browser = std::make_unique<animals::AnimalBrowser>(7);
    std::array<int, 11> counts{};
    for (int i = 0; i < 3600; ++i) {
        const int r = browser->randomRow();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 10);
        ++counts[std::size_t(r)];
    }
    // Six of the 36 outcomes of two dice make 7, so row 5 expects about 600 of the 3600 rolls and
    // its neighbours about 500.
    for (std::size_t r = 0; r < counts.size(); ++r) {
        if (r != 5) {
            EXPECT_LT(counts[r], counts[5]) << r;
        }
    }
}

TEST(AnimalBrowser, StartsOfTheSameSecondMakeTheSameWorld)
{
    useShippedIni();
    auto first = std::make_unique<animals::AnimalBrowser>(1234);
    auto second = std::make_unique<animals::AnimalBrowser>(1234);
    EXPECT_EQ(first->profile(), second->profile());
    EXPECT_EQ(first->animalLines(4), second->animalLines(4));
    EXPECT_EQ(first->texts(4, 3).weight, second->texts(4, 3).weight);
}

}  // namespace
