/*
 * Checks how gas giants and planetoid belts are generated beneath a star. The figure tests copy
 * the dice before GENERATE and repeat its throws on the copy, so the order of D calls here must
 * match the generator's; one throw too many or too few upsets every later figure. The composition
 * tests instead search for a dice state that gives chosen throws. The fixture loads the INI
 * settings before a test builds its Place, which supplies the main world and the star.
 */
#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "universe/mainworld.h"
#include "shipped_ini.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

constexpr double kAuPerKm = 6.684491978609626e-09;

// The surroundings a body needs for generation: a main world varied by s and a fixed star that
// belongs to no system.
struct Place {
    TMAINWORLD mainWorld;
    TBODYSTAR star{nullptr};

    explicit Place(int32_t s)
    {
        mainWorld.GENERATE(3, s, s + 1, s + 2);
        star.spectral = 42;
        star.sizeClass = STAR_V;
        TRAND dice;
        // Comes after the type and class are set, since the star's figures are worked out from
        // them.
        star.SETDETAILS(dice);
    }
};

class BodyToids : public ::testing::Test {
protected:
    void SetUp() override { useShippedIni(); }
};
using BodyGiant = BodyToids;

// The tilt and eccentricity tables, read from the probe's throws.
int16_t tiltByTable(TRAND& probe)
{
    const int roll = probe.D(2);
    int base = roll <= 3 ? 0 : roll <= 5 ? 10 : roll <= 7 ? 20 : roll <= 9 ? 30 : roll <= 11 ? 40 : -1;
    if (base < 0) {
        const int high = probe.D(1);
        base = high <= 2 ? 50 : high == 3 ? 60 : high == 4 ? 70 : high == 5 ? 80 : 90;
    }
    // A base of 90 is final and takes no further throw; throwing anyway would put the probe out of
    // step. Otherwise 2D - 2 adds 0 to 10: a first roll of 8 gives 30, and a 9 then makes 37.
    return static_cast<int16_t>(base == 90 ? 90 : base + probe.D(2) - 2);
}

double eccentricityByTable(TRAND& probe)
{
    static constexpr double kByRoll[] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.005, 0.01, 0.015, 0.02};
    static constexpr double kByHigh[] = {0.025, 0.05, 0.1, 0.2, 0.25, 0.3};
    // The 1D is thrown only after a 12. A roll of 8 reads entry 6, 0.005; a 12 followed by a 4
    // gives 0.2.
    const int roll = probe.D(2);
    return roll < 12 ? kByRoll[roll - 2] : kByHigh[probe.D(1) - 1];
}

int countSatellites(const TBODY& body)
{
    int n = 0;
    for (const TBODY* s = body.satellites; s; s = s->next)
        ++n;
    return n;
}

TEST_F(BodyGiant, FiguresFollowTheThrowsInOrder)
{
    for (int32_t s = 0; s < 300; ++s) {
        Place place(s);
        auto* giant = new TBODYGIANT(nullptr);
        place.star.DROPIN(giant, 5.0);
        TRAND dice, copy;
        dice.SRAND(s * 7919);
        // Copied before GENERATE, so the copy starts from the same state and can repeat its
        // throws.
        copy = dice;
        giant->GENERATE(dice, 'O', place.mainWorld);

        // The seed is the dice state before the first throw, so it must be compared before the
        // copy is used.
        EXPECT_EQ(giant->seed, static_cast<int32_t>(copy.state));
        const bool large = copy.D(1) >= 4;
        // The result is not checked here, but the throw has to be taken to keep the copy in step.
        copy.D(2);
        int size;
        if (large) {
            size = copy.D(3);
            // 3D gives 3 to 18: up to 7 becomes 11 to 15, and 8 or more becomes 15 to 25, so 7 and
            // 8 both end at 15.
            size += size <= 7 ? 8 : 7;
            EXPECT_GE(size, 11);
            EXPECT_LE(size, 25);
        } else {
            size = copy.D(2);
            // Rolls of 7 to 12 move down to 6 to 11, so 6 and 7 give the same size.
            if (size > 6)
                --size;
            EXPECT_LE(size, 11);
        }
        EXPECT_EQ(giant->isLarge, large);
        // The second throw shifts the size by up to 5000 either way. Size 11 with a 7 gives 110000
        // * 1.6 = 176000 km, then converted to AU.
        EXPECT_DOUBLE_EQ(giant->diameter, (size * 10000 + (copy.D(2) - 7) * 1000) * 1.6 * kAuPerKm);
        static constexpr int kDensity[] = {10, 11, 12, 13, 14, 16, 18, 20, 22, 23, 24, 26, 27, 28, 29, 30};
        EXPECT_DOUBLE_EQ(giant->density, kDensity[copy.D(3) - 3] * 0.01);
        EXPECT_EQ(giant->tilt, tiltByTable(copy));
        EXPECT_EQ(giant->eccentricity, eccentricityByTable(copy));
        // A small giant's 2D - 4 can reach -2, hence the floor of 0 in the comparison.
        const int moons = large ? copy.D(2) : copy.D(2) - 4;
        EXPECT_EQ(countSatellites(*giant), std::max(moons, 0));
        EXPECT_GT(giant->mass, 0.0);
        for (const TBODY* m = giant->satellites; m; m = m->next) {
            EXPECT_EQ(m->kind, BODY_WORLD);
            EXPECT_EQ(m->DEPTH(), 2);
        }
    }
}

// The satellites made by GENERATE must stay unmarked, so exactly one mark is left after the main
// world is added.
TEST_F(BodyGiant, MainWorldBecomesOneMoreSatellite)
{
    Place place(11);
    auto* giant = new TBODYGIANT(nullptr);
    place.star.DROPIN(giant, 5.0);
    TRAND dice;
    giant->GENERATE(dice, 'H', place.mainWorld);
    const int before = countSatellites(*giant);
    giant->GENERATEMAINWORLD(dice, place.mainWorld);
    EXPECT_EQ(countSatellites(*giant), before + 1);
    int marked = 0;
    for (const TBODY* m = giant->satellites; m; m = m->next)
        marked += m->isMainWorld;
    EXPECT_EQ(marked, 1);
}

TEST_F(BodyToids, PhysicalFiguresFollowTheThrowsAndSharesSumToOne)
{
    for (int32_t s = 0; s < 400; ++s) {
        Place place(s);
        auto* belt = new TBODYTOIDS(nullptr);
        // Orbits 0 to 13 reach all four width corrections below.
        place.star.DROPIN(belt, s % 14);
        TRAND dice, copy;
        dice.SRAND(s * 104729);
        copy = dice;
        belt->GENERATE(dice);

        EXPECT_EQ(belt->seed, static_cast<int32_t>(copy.state));
        static constexpr double kKm[] = {0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.3, 1.0, 5.0, 50.0, 500.0};
        EXPECT_DOUBLE_EQ(belt->diameter, kKm[copy.D(2) - 2] * kAuPerKm);
        static constexpr double kLargestKm[] = {0.0, 0.0, 1.0, 10.0, 100.0, 10000.0};
        // The largest body is never smaller than the predominant one: a throw of 1 reads 0 and is
        // raised to the belt's diameter.
        EXPECT_DOUBLE_EQ(belt->maxDiameter, std::max(kLargestKm[copy.D(1) - 1] * kAuPerKm, belt->diameter));
        // These are the five throws of the composition: table, row and one for each share.
        for (int i = 0; i < 5; ++i)
            copy.D(2);
        const int o = s % 14;
        // The orbit corrects the throw, which is then held to 2 to 12. At orbit 3 a throw of 4
        // becomes 1, is raised to 2 and gives 0.01; at orbit 13 a 12 becomes 14, is cut to 12 and
        // gives 10.
        const int w = std::max(copy.D(2) + (o <= 4 ? -3 : o <= 8 ? -1 : o <= 12 ? 1 : 2), 2);
        static constexpr double kWidth[] = {0.01, 0.05, 0.1, 0.1, 0.5, 0.5, 1.0, 1.5, 2.0, 5.0, 10.0};
        EXPECT_EQ(belt->width, kWidth[std::min(w, 12) - 2]) << s;
        static constexpr int kDensity[] = {50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80};
        EXPECT_DOUBLE_EQ(belt->density, kDensity[copy.D(3) - 3] * 0.05517);
        copy.D(2);  // the body whose mass is given
        // Belts throw eccentricity before tilt, the reverse of giants.
        EXPECT_EQ(belt->eccentricity, eccentricityByTable(copy));
        EXPECT_EQ(belt->tilt, tiltByTable(copy));
        // Equal end states prove that the replay took as many throws as the generator.
        EXPECT_EQ(dice.state, copy.state);

        EXPECT_NEAR(belt->shareN + belt->shareM + belt->shareC, 1.0, 1e-9) << s;
        EXPECT_GE(belt->shareN, 0.0);
        EXPECT_GE(belt->shareM, 0.0);
        EXPECT_GE(belt->shareC, 0.0);
    }
}

// Dice whose next 2D throws are `rolls`.
TRAND diceRolling(std::initializer_list<int> rolls)
{
    // Tries states upward from 1 until one gives the whole sequence. Five rolls with three at 2 or
    // 12 may take millions of tries. Each roll must lie within 2 to 12, or no state can match and
    // the search does not end.
    for (uint32_t state = 1;; ++state) {
        TRAND probe;
        probe.state = state;
        bool all = true;
        // The && stops throwing at the first miss, which keeps the long search cheap.
        for (const int roll : rolls)
            all = all && probe.D(2) == roll;
        if (all) {
            TRAND dice;
            // The probe has already used up its throws, so a new TRAND gets the starting state.
            dice.state = state;
            return dice;
        }
    }
}

// The composition rows of the three tables (z up to 4, 5-8, 9 and more) by the
// row throw 2-12, n m c in hundredths.
constexpr int kComposition[3][11][3] = {
    {{40, 30, 30},
     {40, 40, 20},
     {40, 40, 20},
     {40, 40, 20},
     {40, 40, 20},
     {50, 40, 10},
     {50, 40, 10},
     {50, 40, 10},
     {50, 30, 20},
     {60, 30, 10},
     {60, 40, 0}},
    {{20, 50, 30},
     {30, 50, 20},
     {20, 60, 20},
     {20, 60, 20},
     {30, 60, 10},
     {20, 70, 10},
     {10, 70, 20},
     {10, 80, 10},
     {10, 80, 10},
     {0, 80, 20},
     {0, 90, 10}},
    {{20, 30, 50},
     {20, 30, 50},
     {20, 30, 50},
     {10, 30, 60},
     {10, 30, 60},
     {10, 20, 70},
     {10, 20, 70},
     {10, 10, 80},
     {0, 10, 90},
     {0, 10, 90},
     {0, 20, 80}},
};

// A G2 V star: orbit 3 is temperate (no correction), orbit 0 hot (z - 4),
// orbit 6 cold (z + 2).
TEST_F(BodyToids, CompositionFromEveryCellOfTheTables)
{
    Place place(1);
    for (int table = 0; table < 3; ++table) {
        // The remainder row % 4 takes the rows through the table's z throws, both ends included;
        // the first table has only three, so 4 stands twice.
        const int zThrows[3][4] = {{2, 3, 4, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
        for (int row = 2; row <= 12; ++row) {
            auto* belt = new TBODYTOIDS(nullptr);
            place.star.DROPIN(belt, 3.0);
            // Share throws of 7 change nothing, and each row adds up to 100, so the cell comes out
            // as it stands.
            TRAND dice = diceRolling({zThrows[table][row % 4], row, 7, 7, 7});
            double n, m, c;
            belt->GENERATEZONES(dice, n, m, c);
            const int* cell = kComposition[table][row - 2];
            EXPECT_NEAR(n, cell[0] * 0.01, 1e-9) << table << " " << row;
            EXPECT_NEAR(m, cell[1] * 0.01, 1e-9) << table << " " << row;
            EXPECT_NEAR(c, cell[2] * 0.01, 1e-9) << table << " " << row;
        }
    }
    // The corrected throw picks the table: cold 3 + 2 and hot 12 - 4 read the
    // middle one, row 2 (20 50 30); hot 8 - 4 the first, row 2 (40 30 30).
    const struct {
        double orbit;
        int zThrow;
        int n, m, c;
    } corrected[] = {{6.0, 3, 20, 50, 30}, {0.0, 12, 20, 50, 30}, {0.0, 8, 40, 30, 30}, {6.0, 7, 20, 30, 50}};
    // The last case, cold 7 + 2 = 9, only just reaches the third table, whose row 2 is 20 30 50.
    for (const auto& k : corrected) {
        auto* belt = new TBODYTOIDS(nullptr);
        place.star.DROPIN(belt, k.orbit);
        TRAND dice = diceRolling({k.zThrow, 2, 7, 7, 7});
        double n, m, c;
        belt->GENERATEZONES(dice, n, m, c);
        EXPECT_NEAR(n, k.n * 0.01, 1e-9) << k.orbit << " " << k.zThrow;
        EXPECT_NEAR(m, k.m * 0.01, 1e-9) << k.orbit << " " << k.zThrow;
        EXPECT_NEAR(c, k.c * 0.01, 1e-9) << k.orbit << " " << k.zThrow;
    }
}

// The shares' throws then the excess taken off each share, and a negative
// share moved into the next: worked by hand from the cells.
TEST_F(BodyToids, CompositionSharesBroughtToOne)
{
    Place place(1);
    const struct {
        std::initializer_list<int> rolls;
        double n, m, c;
    } cases[] = {
        // 20 50 30 with 12 2 7: 0.25 0.45 0.30, excess 0 each.
        {{7, 2, 12, 2, 7}, 0.25, 0.45, 0.30},
        // 60 40 0 with 7 7 2: 0.60 0.40 -0.05, + 0.05 / 3 each; c's -0.1 / 3 into n.
        {{2, 12, 7, 7, 2}, 0.6 - 0.05 / 3, 0.4 + 0.05 / 3, 0.0},
        // 0 80 20 with 2 12 12: -0.05 0.85 0.25, excess 0.05 / 3; n into m.
        {{7, 11, 2, 12, 12}, 0.0, 0.85 - 0.05 / 3 - 0.05 - 0.05 / 3, 0.25 - 0.05 / 3},
    };
    // The rolls are table, row, then n, m and c, each share moving by (roll - 7) / 100. The second
    // case ends at about 0.583 0.417 0, the third at 0 0.767 0.233.
    for (const auto& k : cases) {
        auto* belt = new TBODYTOIDS(nullptr);
        place.star.DROPIN(belt, 3.0);
        TRAND dice = diceRolling(k.rolls);
        double n, m, c;
        belt->GENERATEZONES(dice, n, m, c);
        EXPECT_NEAR(n, k.n, 1e-9);
        EXPECT_NEAR(m, k.m, 1e-9);
        EXPECT_NEAR(c, k.c, 1e-9);
        EXPECT_NEAR(n + m + c, 1.0, 1e-9);
    }
}

TEST_F(BodyToids, OrdinaryBeltHasSizeAtmosphereAndWaterZeroAndFreshTradeCodes)
{
    for (int32_t s = 0; s < 50; ++s) {
        Place place(s * 31);
        auto* belt = new TBODYTOIDS(nullptr);
        place.star.DROPIN(belt, 4.0);
        TRAND dice;
        dice.SRAND(s);
        belt->GENERATE(dice, 'O', place.mainWorld);
        EXPECT_EQ(belt->world.upp.siz.value, 0);
        EXPECT_EQ(belt->world.upp.atm.value, 0);
        EXPECT_EQ(belt->world.upp.hyd.value, 0);
        // The first world seed is the dice state left at the end of GENERATE, so a throw added
        // after it is stored would break this.
        EXPECT_EQ(belt->world.s0, static_cast<int32_t>(dice.state));
        EXPECT_EQ(belt->world.s1, 8691080);
        EXPECT_EQ(belt->world.s2, 8252215);
        TUPP fresh = belt->world.upp;
        // Working the codes out again on a copy must change nothing, which shows that they match
        // the final profile with its zeros.
        fresh.SETTRADE();
        EXPECT_EQ(fresh.trade, belt->world.upp.trade);
        // This form of GENERATE leaves the belt's physical figures at zero, unlike the one taking
        // only dice.
        EXPECT_EQ(belt->diameter, 0.0);
        EXPECT_EQ(belt->width, 0.0);

        const std::string line = belt->SONELINE(nullptr);
        // The profile starts at column 15, after the padded name. Its first character is followed
        // by the three zeros for size, atmosphere and water.
        EXPECT_EQ(line.substr(15, 3), std::string(belt->world.upp.SUPP()).substr(0, 3));
        EXPECT_EQ(line.substr(16, 3), "000");
        const std::string counts = std::string("00") + static_cast<char>('0' + belt->world.popMultiplier);
        EXPECT_EQ(line.substr(line.size() - 3), counts);
        // The name must not exceed 15 characters, or the unsigned subtraction wraps and append
        // throws.
        EXPECT_EQ(line.substr(0, 15), std::string(belt->SNAME()).append(15 - std::string(belt->SNAME()).size(), ' '));
    }
}

TEST_F(BodyToids, MainWorldBeltKeepsTheMainWorldsProfileAndName)
{
    Place place(77);
    auto* belt = new TBODYTOIDS(nullptr);
    place.star.DROPIN(belt, 3.0);
    TRAND dice;
    belt->GENERATE(dice, place.mainWorld);
    EXPECT_STREQ(belt->SNAME(), place.mainWorld.SNAME());
    EXPECT_STREQ(belt->world.upp.SUPP(), std::string(place.mainWorld.upp.SUPP()).c_str());
    // The form taking a main world also fills in the physical figures.
    EXPECT_GT(belt->diameter, 0.0);
}

TEST_F(BodyToids, DetailsLeaveOutThePredominantDiameterWhenItIsTheLargest)
{
    Place place(5);
    auto* belt = new TBODYTOIDS(nullptr);
    place.star.DROPIN(belt, 3.0);
    // The fields are set by hand, without GENERATE, so the expected text depends on no dice.
    belt->diameter = belt->maxDiameter = 1.0 * kAuPerKm;
    belt->shareN = 0.5;
    belt->shareM = 0.3;
    belt->shareC = 0.2;
    belt->width = 0.5;
    const std::string name = belt->SNAME();
    const std::string pad(14 - name.size(), ' ');
    EXPECT_EQ(std::string(belt->SDETAILS(nullptr)), name + pad + " 1Km, n-0.5 m-0.3 c-0.2, 0.5AU");
    belt->maxDiameter = 100.0 * kAuPerKm;
    EXPECT_EQ(std::string(belt->SDETAILS(nullptr)), name + pad + " 1Km/100Km, n-0.5 m-0.3 c-0.2, 0.5AU");
}

}  // namespace
