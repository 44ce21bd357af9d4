/*
 * Checks the star tables, temperature and zones, type and class texts, and the planning of orbits.
 * Stars are given a type code and a class by hand; in the tables the tens of the code stand for
 * the letter and the units for the digit, so 42 is G2. Diameter, mass and zone limits need
 * SETDETAILS first. Tests with dice run a second generator from the same seed and work out the
 * expected result from its throws.
 */
#include "orbits/bodystar.h"
#include "universe/mainworld.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Sets only code and class, with no system behind the star; a test that reads derived figures has
// to call SETDETAILS itself.
std::unique_ptr<TBODYSTAR> starOf(int code, TSTARCLASS sizeClass)
{
    auto star = std::make_unique<TBODYSTAR>(nullptr);
    star->spectral = static_cast<int16_t>(code);
    star->sizeClass = sizeClass;
    return star;
}

TEST(BodyStarTables, SunLikeStarInterpolatesBetweenColumns)
{
    EXPECT_NEAR(TBODYSTAR::MASSFROMTYPEANDCLASS(42, STAR_V), 1.0, 1e-12);
    EXPECT_NEAR(TBODYSTAR::LUMINOSITYFROMTYPEANDCLASS(42, STAR_V), 0.994, 1e-12);
    EXPECT_NEAR(TBODYSTAR::RADIUSFROMTYPEANDCLASS(42, STAR_V), 0.982, 1e-12);
    TRAND dice;
    auto star = starOf(42, STAR_V);
    star->SETDETAILS(dice);
    // The diameter is twice the table radius: 2 * 0.982.
    EXPECT_NEAR(star->diameter, 1.964, 1e-12);
    EXPECT_NEAR(star->mass, 1.0, 1e-12);
}

TEST(BodyStarTables, LowCodesReadLikeTheNextDecadeAndHighOnesTheLastColumn)
{
    for (int16_t code = 0; code < 10; ++code)
        EXPECT_DOUBLE_EQ(TBODYSTAR::MASSFROMTYPEANDCLASS(code, STAR_III),
                         TBODYSTAR::MASSFROMTYPEANDCLASS(static_cast<int16_t>(code + 10), STAR_III));
    EXPECT_DOUBLE_EQ(TBODYSTAR::RADIUSFROMTYPEANDCLASS(69, STAR_IA), 3499);
    // Code 68 lies three codes past the column of 65, at a fifth of the step each: 0.007 - 0.006 *
    // 0.6 = 0.0034.
    EXPECT_DOUBLE_EQ(TBODYSTAR::LUMINOSITYFROMTYPEANDCLASS(68, STAR_V), 0.007 + (0.001 - 0.007) * 3 * 0.2);
}

TEST(BodyStarTables, CodesAndClassesOutsideTheTablesAreReportedAndHeldInside)
{
    stelvane_test::MessageRecorder recorder;
    EXPECT_DOUBLE_EQ(TBODYSTAR::MASSFROMTYPEANDCLASS(75, STAR_V), 0.215);
    EXPECT_DOUBLE_EQ(TBODYSTAR::MASSFROMTYPEANDCLASS(-1, STAR_V), 18);
    // Class 0 is held to the first row and 12 to the last; the valid lookups on the right report
    // nothing.
    EXPECT_DOUBLE_EQ(TBODYSTAR::MASSFROMTYPEANDCLASS(42, 0), TBODYSTAR::MASSFROMTYPEANDCLASS(42, STAR_IA));
    EXPECT_DOUBLE_EQ(TBODYSTAR::MASSFROMTYPEANDCLASS(42, 12), TBODYSTAR::MASSFROMTYPEANDCLASS(42, STAR_D));
    // Four bad arguments give four messages in call order, types first. ASSERT stops the test here
    // if some are missing, before the list is indexed.
    ASSERT_EQ(recorder.texts().size(), 4u);
    EXPECT_NE(recorder.texts()[0].find("Type"), std::string::npos);
    EXPECT_NE(recorder.texts()[2].find("Class"), std::string::npos);
}

TEST(BodyStarPhysics, TemperatureFallsWithTheSquareRootOfDistance)
{
    auto star = starOf(42, STAR_V);
    const double l4 = std::pow(0.994, 0.25);
    // Orbit 3 lies at 1 AU, so the distance drops out, leaving 1 - 0.3 and the fourth root of the
    // luminosity.
    EXPECT_NEAR(star->TEMPERATUREAT(3.0, 0.3, 1.0), 374.025 * 0.7 * l4, 1e-9);
    EXPECT_NEAR(star->TEMPERATUREAT(6.0, 0.3, 1.0), 374.025 * 0.7 * l4 / std::sqrt(6.6), 1e-9);
    // Close to the star the formula would grow without limit; the result is cut at 4000.
    EXPECT_EQ(star->TEMPERATUREAT(-0.99999, 0.3, 1.0), 4000.0);
    // DISTANCEFOR returns an orbit number, not a radius, so its result can go straight back into
    // TEMPERATUREAT.
    EXPECT_NEAR(star->TEMPERATUREAT(star->DISTANCEFOR(288.0, 0.2, 1.0), 0.2, 1.0), 288.0, 1e-9);
}

TEST(BodyStarPhysics, ZonesAreOrderedAndTheHabitableZoneIsAtLeastOneOrbitWide)
{
    TRAND dice;
    for (int code : {12, 27, 42, 55, 63, 69}) {
        for (TSTARCLASS c : {STAR_IA, STAR_III, STAR_V, STAR_VI, STAR_D}) {
            auto star = starOf(code, c);
            star->SETDETAILS(dice);
            EXPECT_LE(star->unavailableLimit, star->innerLimit) << code << " " << c;
            EXPECT_LE(star->innerLimit, star->outerLimit);
            // The habitable zone may be narrower than one orbit only where its inner edge has been
            // stopped by the unavailable limit. The 1e-12 allows for rounding.
            EXPECT_TRUE(star->outerLimit - star->innerLimit >= 1.0 - 1e-12 ||
                        star->innerLimit == star->unavailableLimit);
            EXPECT_EQ(star->ZONE(star->unavailableLimit - 0.01), '-');
            // The outer limit itself already counts as the outer zone.
            EXPECT_EQ(star->ZONE(star->outerLimit), 'O');
        }
    }
    auto sun = starOf(42, STAR_V);
    sun->SETDETAILS(dice);
    EXPECT_EQ(sun->ZONE(3.0), 'H');
    EXPECT_EQ(sun->ZONE(1.0), 'I');
}

TEST(BodyStarTexts, LettersAndClasses)
{
    EXPECT_EQ(starOf(70, STAR_V)->CTYPE(), 'X');
    EXPECT_EQ(starOf(5, STAR_V)->CTYPE(), 'O');
    EXPECT_EQ(starOf(62, STAR_V)->CTYPE(), 'M');
    // A star without a class is written like class D.
    EXPECT_STREQ(starOf(42, STAR_NONE)->SCLASS(nullptr), "D");
    EXPECT_STREQ(starOf(42, STAR_III)->SCLASS(nullptr), "III");
    EXPECT_STREQ(starOf(42, STAR_VI)->SCLASS(nullptr), "VI");
}

TEST(BodyStarTexts, TypeFromString)
{
    struct Case {
        const char* text;
        int16_t code;
    };
    // Leading blanks, a star sign and a small d before the letter are skipped, lower case is
    // accepted, and a missing digit counts as 0.
    for (const Case& c : {Case{"G2", 32}, Case{"  dM5", 55}, Case{"*B0", 0}, Case{"a7", 17}, Case{"K", 40}}) {
        EXPECT_EQ(TBODYSTAR::TYPEFROMSTRING(c.text), c.code) << c.text;
    }
    stelvane_test::MessageRecorder recorder;
    EXPECT_EQ(TBODYSTAR::TYPEFROMSTRING(""), 60);
    EXPECT_EQ(TBODYSTAR::TYPEFROMSTRING("X12"), 72);
    EXPECT_EQ(recorder.texts().size(), 1u);
}

// The class whose table mass lies nearest is taken: for code 40, mass 7.0 is 1.1 away from II's
// 8.1 but 3 from Ib's 10.
TEST(BodyStarTables, ClassFromTypeAndMass)
{
    EXPECT_EQ(TBODYSTAR::CLASSFROMTYPEANDMASS(60, 0.5), STAR_D);
    EXPECT_EQ(TBODYSTAR::CLASSFROMTYPEANDMASS(42, 1.0), STAR_V);
    EXPECT_EQ(TBODYSTAR::CLASSFROMTYPEANDMASS(42, 100.0), STAR_IA);
    // G0: class II 8.1, III 2.5; Ia 12 and Ib 10.
    EXPECT_EQ(TBODYSTAR::CLASSFROMTYPEANDMASS(40, 7.0), STAR_II);
    EXPECT_EQ(TBODYSTAR::CLASSFROMTYPEANDMASS(40, 11.0), STAR_IA);  // a tie of Ia and Ib: the smaller class
}

TEST(BodyStarTables, OrbitFactorRoundTrips)
{
    for (double orbit : {0.0, 3.0, 11.5})
        EXPECT_NEAR(TBODYSTAR::ORBITFROMFACTOR(TBODYSTAR::ORBITFACTOR(orbit)), orbit, 1e-9);
}

TEST(BodyStarPlan, MaximumOrbitsDropOnlyForM0AndK0)
{
    struct Case {
        int code;
        TSTARCLASS c;
        int offset;
    };
    for (const Case& c : {Case{60, STAR_V, -4}, Case{65, STAR_V, 0}, Case{50, STAR_V, -2}, Case{52, STAR_V, 0},
                          Case{60, STAR_III, 4}, Case{42, STAR_IB, 8}}) {
        for (int32_t s = 0; s < 40; ++s) {
            TRAND dice, copy;
            dice.SRAND(s);
            copy.SRAND(s);
            // The count is 2D plus the offset, but at least 1: for code 60 in class V a throw of 4
            // gives 0, raised to 1.
            EXPECT_EQ(starOf(c.code, c.c)->GENERATEMAXORBITS(dice), std::max(1, copy.D(2) + c.offset));
        }
    }
}

TEST(BodyStarPlan, CompanionOrbitsEmptyTheSlotsAroundThem)
{
    struct Case {
        double orbit;
        int first, last;
    };
    // A companion at orbit 5 empties slots 3 to 6, from just beyond half its orbit to one past it.
    // One far out, at 20, still empties only 7 to 13.
    for (const Case& c : {Case{0.0, 0, 1}, Case{1.0, 1, 2}, Case{5.0, 3, 6}, Case{11.0, 6, 12}, Case{20.0, 7, 13}}) {
        TORBITSLOTS slots{};
        TBODYSTAR::SETEMPTYORBITS(slots, c.orbit);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(slots[i], i >= c.first && i <= c.last ? BODY_EMPTY : BODY_FREE) << c.orbit << " " << i;
    }
}

TEST(BodyStarPlan, FreeSlotsCountOnlyOrbitsOfTheTable)
{
    TORBITSLOTS slots{};
    slots[3] = BODY_GIANT;
    // Both ends count, and bounds outside the 24 slots are cut: -3 to 7 covers slots 0 to 7, less
    // the giant; 20 to 30 covers 20 to 23.
    EXPECT_EQ(TBODYSTAR::UNSETWITHIN(slots, -3, 7), 7);
    EXPECT_EQ(TBODYSTAR::UNSETWITHIN(slots, 20, 30), 4);
    EXPECT_EQ(TBODYSTAR::UNSETWITHIN(slots, 0, 23), 23);
}

TEST(BodyStarPlan, CompanionOrbitsByThrow)
{
    // The primary sits at orbit 0: the first companion throws 2D, the second 2D + 4.
    auto primary = starOf(42, STAR_V);
    for (int32_t s = 0; s < 200; ++s) {
        for (int16_t k = 1; k <= 2; ++k) {
            TRAND dice, copy;
            dice.SRAND(s);
            copy.SRAND(s);
            // The second companion's roll runs from 6 to 16, so it cannot fall into the closest
            // branch, below 4.
            const int roll = copy.D(2) + (k == 2 ? 4 : 0);
            double want;
            // From 12 up the 1D counts thousands of AU and is turned into an orbit number. Rolls 4
            // to 6 give orbits 1 to 3 without a further throw; a 9 with a 1D of 3 gives 3 + 9 - 3
            // = 9.
            if (roll >= 12)
                want = TBODY::RADIUSTOORBIT(copy.D(1) * 1000.0);
            else if (roll < 4)
                want = 0.0;
            else if (roll <= 6)
                want = roll - 3;
            else
                want = copy.D(1) + roll - 3;
            EXPECT_DOUBLE_EQ(primary->GENERATEORBIT(dice, k), want);
            // The extra 1D is thrown only in the two outer branches, so equal states also confirm
            // which kind of branch was taken.
            EXPECT_EQ(dice.state, copy.state);
        }
    }
}

}  // namespace
