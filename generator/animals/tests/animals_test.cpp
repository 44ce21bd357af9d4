/*
 * Tests the generation of single rows, their texts and the whole set of tables. Exact rows are
 * checked by searching for a dice state that yields the wanted throws, then running SETUP from
 * that state on a world of known size and atmosphere. The text tests fill the fields by hand and
 * need no dice.
 */
#include "animals/animals.h"
#include "shipped_ini.h"
#include "universe/mainworld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A world of the given size and atmosphere with its language seeded.
TMAINWORLD worldOf(int16_t size, int16_t atmosphere)
{
    TMAINWORLD world;
    TRAND dice;
    dice.SRAND(77);
    world.GENERATE(dice, -1);
    // Set after GENERATE, so that the wanted digits replace the generated ones.
    world.upp.siz.value = size;
    world.upp.atm.value = atmosphere;
    world.SNAME();
    return world;
}

// The first dice state from which, after the row's name is drawn, the next
// throws of two dice show `throws`.
uint32_t stateThrowing(const TMAINWORLD& world, std::initializer_list<int> throws)
{
    // The loop has no upper limit and ends only when a state fits. Five given sevens come up about
    // once in 7776 tries.
    for (uint32_t s = 1;; ++s) {
        // Drawing a name changes the language's dice, so each try works on a copy and the caller's
        // world stays as it was.
        TMAINWORLD copy = world;
        copy.language.dice.state = s;
        copy.language.GETNAME();
        TRAND dice;
        dice.state = copy.language.dice.state;
        bool all = true;
        // After the first mismatch the && skips the remaining throws of this try.
        for (const int t : throws)
            all = all && dice.D(2) == t;
        if (all)
            return s;
    }
}

TEST(TANIMAL, APrairieHerbivoreThrowingSevensEverywhere)
{
    useShippedIni();
    TMAINWORLD world = worldOf(6, 6);
    TANIMAL row;
    row.animalClass = ANIMAL_HERBIVORE;
    TRAND dice;
    // The five sevens are, in order, the throws for subtype, movement, weight, weapon and armour.
    dice.state = stateThrowing(world, {7, 7, 7, 7, 7});
    row.SETUP(dice, world, 0);
    EXPECT_NE(row.name, nullptr);
    EXPECT_STREQ(row.SSUBTYPE(), "Grazer");  // b = 7 + 3 = 10
    EXPECT_STREQ(row.SQUAN(), "(1D)");
    EXPECT_EQ(row.movement, 0);  // m = 7 + 1 = 8
    EXPECT_STREQ(row.SMOVEMENTTYPE(), "");
    EXPECT_EQ(row.weight, 200);  // row 7
    EXPECT_STREQ(row.SWEIGHT(), "  200kg  ");
    EXPECT_STREQ(row.SHITS(), "2D hits");
    EXPECT_STREQ(row.SDAMAGE(), "1D+1");
    EXPECT_STREQ(row.SWEAPON(), "hooves");  // 7 - 3 = 4
    EXPECT_STREQ(row.SARMOUR(), "");        // 2 + 7 = 9
    EXPECT_STREQ(row.STYPE(), "Herbivore");
    // Grazer: flee -1 + 1D, attack 2 + 1D, speed 1D - 2 but at least 2.
    EXPECT_GE(row.flee, 0);
    // Flee, attack and speed come from single dice after the five fixed throws, so only their
    // ranges can be checked.
    EXPECT_LE(row.flee, 5);
    EXPECT_GE(row.attack, 3);
    EXPECT_LE(row.attack, 8);
    EXPECT_GE(row.speed, 2);
    EXPECT_LE(row.speed, 4);
}

TEST(TANIMAL, ASeaRowThrowingNineForMovementIsATriphibian)
{
    useShippedIni();
    // Size 6 adds 1, atmosphere 5 nothing: a throw of 8 makes m = 9.
    TMAINWORLD world = worldOf(6, 5);
    TANIMAL row;
    row.animalClass = ANIMAL_HERBIVORE;
    TRAND dice;
    // The subtype's 7 is not checked below but must be listed, because the throws are matched in
    // sequence.
    dice.state = stateThrowing(world, {7, 8, 7});
    row.SETUP(dice, world, 12);  // Shallows: weight DM +3
    // Result 9 is a triphibian only in the sea column, which Shallows uses.
    EXPECT_STREQ(row.SMOVEMENTTYPE(), "Triphibian");
    EXPECT_EQ(row.weight, 12);  // 3 - 7 + 7 = row 3
}

TEST(TANIMAL, AnEventRowDrawsNothingAndShowsOnlyItsName)
{
    useShippedIni();
    TMAINWORLD world = worldOf(6, 6);
    // A new row is an event by default, so no class is set.
    TANIMAL row;
    TRAND dice;
    dice.state = 1234;
    // The state shows that these dice were not used; the count of rolls is compared as well.
    const int32_t draws = TRAND::DICEROLLS();
    row.SETUP(dice, world, 3);
    EXPECT_EQ(dice.state, 1234u);
    EXPECT_EQ(TRAND::DICEROLLS(), draws);
    EXPECT_STREQ(row.SNAME(), "Event");
    for (const char* text :
         {row.SQUAN(), row.STYPE(), row.SSUBTYPE(), row.SMOVEMENTTYPE(), row.SWEAPON(), row.SARMOUR(), row.SFLEE(),
          row.SATTACK(), row.SWEIGHT(), row.SHITS(), row.SDAMAGE(), row.SSPEED()})
        EXPECT_STREQ(text, "");
}

TEST(TANIMAL, Texts)
{
    struct Damage {
        int16_t dice, add, x, secondDice, secondAdd;
        const char* text;
    };
    // The cases cover a second part added, multiplied and left out. In the third, -1 dice without
    // x count as no dice, so only "0   " remains; in the last two, x stands before an addition
    // that has no dice.
    for (const Damage& d :
         {Damage{1, 1, 0, 1, -3, "1D+1 +1D-3"}, Damage{2, 0, 1, 1, 0, "2D+0 x1D+0"}, Damage{0, 0, 0, -1, -3, "0   "},
          Damage{1, 1, 0, 0, 1, "1D+1"}, Damage{3, 6, 1, 2, 2, "3D+6 x2D+2"}, Damage{0, 3, 0, 0, 0, "3   "},
          Damage{2, 2, 1, 0, 3, "2D+2 x+3  "}, Damage{2, 2, 1, 0, -2, "2D+2 x-2   "}}) {
        TANIMAL row;
        row.animalClass = ANIMAL_CARNIVORE;
        row.damageDice = d.dice;
        row.damageAdd = d.add;
        row.damageX = d.x;
        row.secondDice = d.secondDice;
        row.secondAdd = d.secondAdd;
        EXPECT_STREQ(row.SDAMAGE(), d.text);
    }
    TANIMAL row;
    row.animalClass = ANIMAL_OMNIVORE;
    row.hits = 0;
    EXPECT_STREQ(row.SHITS(), "1 hit");
    EXPECT_STREQ(row.SQUAN(), "");
    // Five digits fill the width, so no space stands in front.
    row.weight = 44000;
    EXPECT_STREQ(row.SWEIGHT(), "44000kg  ");
    // 9 is the last value shown as a number; the special texts begin at 10.
    for (const auto& [value, text] : {std::pair{9, "9"}, {10, "if possible"}, {11, "if surprised"}, {12, "if more"}}) {
        row.flee = static_cast<int16_t>(value);
        row.attack = static_cast<int16_t>(value);
        EXPECT_STREQ(row.SFLEE(), text);
        EXPECT_STREQ(row.SATTACK(), text);
    }
    row.armour = 12;
    EXPECT_STREQ(row.SARMOUR(), "mesh + 1");
    row.weapon = 19;
    EXPECT_STREQ(row.SWEAPON(), "as body pistol");
}

TEST(TANIMALS, TerrainsAndTheirRows)
{
    useShippedIni();
    EXPECT_STREQ(TANIMALS::STERRAIN(0), "Prairie");
    EXPECT_STREQ(TANIMALS::STERRAIN(15), "Sea cave");
    EXPECT_STREQ(TANIMALS::STERRAIN(20), "Crater");
    EXPECT_STREQ(TANIMALS::STERRAIN(21), "");

    TMAINWORLD world = worldOf(4, 8);
    auto tables = std::make_unique<TANIMALS>();
    TRAND dice;
    dice.SRAND(5);
    tables->SETUP(dice, world);
    // The classes for dice results 2 to 12; the empty text at index 8 is the event at result 10.
    const char* classes[11] = {"Scavenger", "Omnivore",  "Scavenger", "Omnivore",  "Herbivore", "Herbivore",
                               "Herbivore", "Carnivore", "",          "Carnivore", "Carnivore"};
    for (int t = 0; t < TANIMALS::TERRAINS; ++t)
        for (int r = 0; r < TANIMALS::ROWS; ++r) {
            EXPECT_STREQ(tables->animals[t][r].STYPE(), classes[r]) << t << " " << r;
            // SETUP names each row except the event, whose name stays null.
            EXPECT_EQ(tables->animals[t][r].name == nullptr, r == 8);
        }
    // The terrain without a name still has its eleven rows.
    EXPECT_STREQ(tables->animals[21][8].SNAME(), "Event");

    // The same dice and world give the same tables; the names follow one stream.
    TMAINWORLD again = worldOf(4, 8);
    auto second = std::make_unique<TANIMALS>();
    TRAND same;
    same.SRAND(5);
    second->SETUP(same, again);
    // Equal end states show that both runs left the stream at the same point.
    EXPECT_EQ(same.state, dice.state);
    for (int t = 0; t < TANIMALS::TERRAINS; ++t)
        for (int r = 0; r < TANIMALS::ROWS; ++r) {
            // SNAME returns one static buffer for all rows. Without the copy the second call would
            // overwrite the first text, and the buffer would be compared with itself.
            EXPECT_STREQ(second->animals[t][r].SNAME(), std::string(tables->animals[t][r].SNAME()).c_str());
            EXPECT_EQ(second->animals[t][r].weight, tables->animals[t][r].weight);
        }
}

}  // namespace
