/*
 * Tests that pin how a TSTAR is rolled, described, stored and copied. The draw-order tests run
 * GENERATE on one set of dice and repeat the expected draws by hand on a second set with the same
 * seed; equal end states then show that nothing more and nothing less was drawn. Where one
 * particular roll is needed, a search finds a seed that gives it. The record test compares exact
 * bytes, then feeds back every shortened form of them.
 */
#include "record_file.h"
#include "universe/star.h"
#include "profile/tupp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using stelvane_test::Bytes;
using stelvane_test::RecordFile;

// Dice whose next 2D rolls come out as `totals` (0: any).
TRAND rolling(std::initializer_list<int> totals)
{
    // Seeds are tried upward from 1 until one fits, so the totals must be reachable: a 13, which
    // two dice cannot give, would never be found.
    for (int32_t seed = 1;; ++seed) {
        TRAND probe;
        probe.SRAND(seed);
        bool match = true;
        for (const int total : totals) {
            // A 0 still uses up one 2D roll, so {0, 2} asks for a 2 on the second roll.
            const int roll = probe.D(2);
            match = match && (total == 0 || roll == total);
        }
        if (match) {
            // The probe has already spent its rolls, so fresh dice start again from the seed that
            // fitted.
            TRAND dice;
            dice.SRAND(seed);
            return dice;
        }
    }
}

TUPP profile(int atmosphere, int population)
{
    TUPP upp;
    upp.atm.ASSIGN(static_cast<int16_t>(atmosphere));
    upp.pop.ASSIGN(static_cast<int16_t>(population));
    return upp;
}

TSTAR star(int spectral, TSTARCLASS cls)
{
    TSTAR s;
    s.spectral = static_cast<int16_t>(spectral);
    s.sizeClass = cls;
    return s;
}

TEST(TSTAR, ConstructedAbsent)
{
    TSTAR s;
    EXPECT_EQ(s.type, 10);
    EXPECT_EQ(s.typeRoll, 0);
    EXPECT_EQ(s.sizeRoll, 0);
    EXPECT_EQ(s.spectral, -1);
    EXPECT_EQ(s.sizeClass, STAR_NONE);
    EXPECT_EQ(s.name, nullptr);
    EXPECT_FALSE(s.present());
    // Either half missing makes the star absent: a spectral value without a class, or a class with
    // spectral -1.
    EXPECT_FALSE(star(62, STAR_NONE).present());
    EXPECT_FALSE(star(-1, STAR_V).present());
}

TEST(TSTAR, Texts)
{
    // The tens of spectral pick the letter and the units follow it: 62 is M and 2. Out of range,
    // as at 70 or -7, the type is a question mark, while -1 or STAR_NONE means an absent star and
    // empties both texts.
    struct Case {
        int spectral;
        TSTARCLASS cls;
        const char* type;
        const char* size;
    } cases[] = {
        {40, STAR_IA, "G0", "Ia"},
        {62, STAR_IB, "M2", "Ib"},
        {0, STAR_II, "O0", "II"},
        {19, STAR_III, "B9", "III"},
        {25, STAR_IV, "A5", "IV"},
        {33, STAR_V, "F3", "V"},
        {57, STAR_VI, "K7", "VI"},
        {69, STAR_D, "M9", "D"},
        {70, STAR_V, "?", "V"},
        {-7, STAR_V, "?", "V"},
        {40, static_cast<TSTARCLASS>(9), "G0", "?"},
        {-1, STAR_V, "", ""},
        {40, STAR_NONE, "", ""},
    };
    for (const Case& c : cases) {
        const TSTAR s = star(c.spectral, c.cls);
        EXPECT_STREQ(s.STYPE(), c.type) << c.spectral;
        EXPECT_STREQ(s.SCLASS(), c.size) << c.cls;
        char buf[XRG_STAR_DESC];
        EXPECT_EQ(std::string(s.SDESC(buf)), std::string(c.type) + " " + c.size);
    }
    EXPECT_STREQ(star(62, STAR_III).SDESC(nullptr), "M2 III");
}

TEST(TSTAR, PrimaryRollsAreClamped)
{
    // d = 5 for atmosphere 4-9 or population 8+: 2D 12 stays roll 12, an F
    // star; d = 0 and 2D 2: roll 2, an A star.
    const struct {
        int16_t atmosphere, population;
        int roll;
        int tens;
    } cases[] = {{6, 0, 12, 3}, {0, 8, 12, 3}, {3, 7, 2, 2}};
    // The third case sits just outside both conditions, with atmosphere 3 and population 7.
    for (const auto& c : cases) {
        TRAND dice = rolling({c.roll});
        TSTAR s;
        s.GENERATE(dice, profile(c.atmosphere, c.population));
        EXPECT_EQ(s.typeRoll, c.roll) << c.atmosphere << " " << c.population;
        EXPECT_EQ(s.spectral / 10, c.tens) << c.atmosphere << " " << c.population;
    }
}

TEST(TSTAR, PrimaryDrawOrder)
{
    for (const int d : {0, 5}) {
        for (int32_t seed = 0; seed < 300; ++seed) {
            TRAND dice, hand;
            dice.SRAND(seed);
            hand.SRAND(seed);
            TSTAR s;
            s.GENERATE(dice, d ? profile(5, 3) : profile(3, 3));
            // The hand dice must follow GENERATE's order: type, size, decimal. With d = 5 a roll
            // of 4 makes type 9, so tens is 4, and a decimal of 3 gives spectral 43.
            const int type = std::min(12, d + hand.D(2));
            const int size = std::min(12, d + hand.D(2));
            const int decimal = hand.RAND() % 10;
            const int tens = type == 2 ? 2 : type <= 7 ? 6 : type == 8 ? 5 : type <= 10 ? 4 : 3;
            const TSTARCLASS cls = size == 2 ? STAR_II : size == 3 ? STAR_III : size == 4 ? STAR_IV : STAR_V;
            EXPECT_EQ(s.typeRoll, type);
            EXPECT_EQ(s.sizeRoll, size);
            EXPECT_EQ(s.spectral, tens * 10 + decimal);
            EXPECT_EQ(s.sizeClass, cls);
            EXPECT_EQ(dice.state, hand.state);
        }
    }
}

TEST(TSTAR, Companions)
{
    TSTAR primary = star(22, STAR_II);
    primary.typeRoll = 2;
    // With 10 here even the lowest 2D roll reaches 12, so the companion is STAR_D for every seed.
    primary.sizeRoll = 10;
    bool sawF = false;
    for (int32_t seed = 0; seed < 500; ++seed) {
        TRAND dice, hand;
        dice.SRAND(seed);
        hand.SRAND(seed);
        TSTAR c;
        c.typeRoll = 77;
        c.GENERATE(dice, primary);
        // The primary's type roll of 2 plus at least 2 gives 4 or more, so tens is never below 3.
        const int a = 2 + hand.D(2);
        // This size roll cannot change the result, but it must be drawn to keep the decimal in
        // step.
        hand.D(2);
        const int decimal = hand.RAND() % 10;
        const int tens = a <= 4 ? 3 : a <= 6 ? 4 : a <= 8 ? 5 : 6;
        EXPECT_EQ(c.spectral, tens * 10 + decimal);
        EXPECT_NE(c.spectral / 10, 2) << "a companion is never of type A";
        EXPECT_EQ(c.sizeRoll, 12);
        EXPECT_EQ(c.sizeClass, STAR_D);
        EXPECT_EQ(c.typeRoll, 77) << "the companion's type roll is not written";
        EXPECT_EQ(dice.state, hand.state);
        sawF = sawF || tens == 3;
    }
    // Only a 2D roll of 2 gives tens 3 here, so this makes sure the seeds reached that lowest
    // case.
    EXPECT_TRUE(sawF);

    struct Case {
        int sizeRoll;
        TSTARCLASS cls;
    } classes[] = {{2, STAR_II}, {3, STAR_III}, {4, STAR_IV}, {5, STAR_V}, {11, STAR_V}, {12, STAR_D}};
    for (const Case& c : classes) {
        TSTAR small = star(62, STAR_V);
        // The second roll is forced to 2, so taking 2 off here makes the sum the wanted size roll:
        // 3 + 2 = 5 is STAR_V.
        small.sizeRoll = static_cast<int16_t>(c.sizeRoll - 2);
        TRAND dice = rolling({0, 2});
        TSTAR comp;
        comp.GENERATE(dice, small);
        EXPECT_EQ(comp.sizeClass, c.cls) << c.sizeRoll;
    }
}

TEST(TSTAR, RecordLayout)
{
    TSTAR s = star(62, STAR_VI);
    s.typeRoll = 7;
    s.sizeRoll = -2;
    s.SETNAME("not stored");
    RecordFile f;
    ASSERT_EQ(s.WRITE(f.fd()), 1);
    const auto expected = Bytes().i32(10).i16(7).i16(-2).i16(62).i32(7).get();
    ASSERT_EQ(f.bytes(), expected);

    f.rewind();
    TSTAR back;
    // A name set beforehand shows that READ leaves it alone.
    back.SETNAME("kept");
    ASSERT_EQ(back.READ(f.fd()), 1);
    EXPECT_EQ(back.typeRoll, 7);
    EXPECT_EQ(back.sizeRoll, -2);
    EXPECT_EQ(back.spectral, 62);
    EXPECT_EQ(back.sizeClass, STAR_VI);
    EXPECT_STREQ(back.name, "kept");

    // Each length from 0 to 13 bytes must fail, even a cut that falls exactly between two fields.
    for (std::size_t cut = 0; cut < expected.size(); ++cut) {
        f.assign(std::vector<unsigned char>(expected.begin(), expected.begin() + static_cast<long>(cut)));
        TSTAR partial;
        EXPECT_EQ(partial.READ(f.fd()), 0) << cut;
    }
}

TEST(TSTAR, CopiesOwnTheirNames)
{
    TSTAR a = star(40, STAR_V);
    a.SETNAME("Sol");
    TSTAR b(a);
    TSTAR c;
    c = a;
    a.SETNAME("Other");
    EXPECT_STREQ(b.name, "Sol");
    EXPECT_STREQ(c.name, "Sol");
    EXPECT_NE(b.name, c.name);
    const TSTAR& same = c;
    // Self-assignment: an operator that freed its old name before copying would read freed memory
    // here.
    c = same;
    EXPECT_STREQ(c.name, "Sol");
    EXPECT_EQ(b.spectral, 40);
}

}  // namespace
