/*
 * Checks the physical generation of a world step by step, from size and core to air, water and
 * resources, against figures worked out in the tests. The usual pattern is a StarAndWorld with
 * chosen digits, fields of earlier steps set by hand, one generation method run, and the result
 * compared. Since the throws come in a fixed order from one stream, a test either replays a copy
 * of the stream alongside or asks diceThrowing for a state whose first throws are given. Adding or
 * reordering a throw in the generator can therefore break tests of quite different rules.
 */
#include "bodyworld_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>

namespace {

using bodyworld_test::diceFrom;
using bodyworld_test::diceThrowing;
using bodyworld_test::Digits;
using bodyworld_test::StarAndWorld;
using bodyworld_test::Throw;

// Diameters are held in AU. The factor is 1 / 149,600,000, so 12,800 km becomes about 8.556e-5.
constexpr double kKmToAu = 6.684491978609626e-09;

// The size digit × 1600 km (400 km for size 0) times 1 + (2D - 7) / 10.
TEST(TBODYWORLDPhysical, BaseDiameterFollowsTheSizeDigit)
{
    struct Case {
        int16_t size;
        int throw2D;
        double km;
    };
    // Size 5 with a throw of 9 gives 5 × 1600 × 1.2 = 9600 km, and size 0 with a throw of 12 gives
    // 400 × 1.5 = 600 km. A throw of 7 leaves the base as it is.
    for (const Case& c :
         {Case{8, 7, 12800}, Case{8, 2, 6400}, Case{0, 12, 600}, Case{5, 9, 9600}, Case{10, 4, 11200}}) {
        // Looks for a seed whose first 2D is the wanted one, which works because the diameter
        // throw is the first that GENERATEBASEDETAILS makes. The search uses temporary dice, so
        // the stream is made afresh from the seed found.
        uint32_t seed = 1;
        while (diceFrom(seed).D(2) != c.throw2D)
            ++seed;
        StarAndWorld s(Digits{.size = c.size});
        TRAND dice = diceFrom(seed);
        s.world->GENERATEBASEDETAILS(dice, 'H');
        EXPECT_DOUBLE_EQ(s.world->diameter, c.km * 6.684491978609626e-09) << c.size << " " << c.throw2D;
    }
}

TEST(TBODYWORLDPhysical, ASecondBaseRunDrawsNothingAndChangesNothing)
{
    StarAndWorld s;
    TRAND dice = diceFrom(77);
    s.world->GENERATEBASEDETAILS(dice, 'H');
    const double diameter = s.world->diameter, density = s.world->density, mass = s.world->mass;
    const int16_t core = s.world->core;
    EXPECT_GT(mass, 0.0);
    const uint32_t state = dice.state;
    // The zone is changed on purpose: if the second run worked the core out again, 'O' would add 6
    // to its throw and could give another result. The unchanged dice state shows that it stops
    // before any throw.
    s.world->GENERATEBASEDETAILS(dice, 'O');
    EXPECT_EQ(dice.state, state);
    EXPECT_EQ(s.world->diameter, diameter);
    EXPECT_EQ(s.world->density, density);
    EXPECT_EQ(s.world->mass, mass);
    EXPECT_EQ(s.world->core, core);
}

// Size 5 and atmosphere 5 add nothing to the core throw, so it is the 2D
// itself: never icy in the habitable zone, icy from 2D = 9 on in the outer.
TEST(TBODYWORLDPhysical, TheOuterZoneAddsSixToTheCoreThrow)
{
    int icy = 0;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        StarAndWorld outer(Digits{.size = 5, .atmosphere = 5});
        TRAND dice = diceFrom(seed);
        // A copy follows the same stream without disturbing it. Its first 2D stands for the
        // diameter throw and is discarded; the second is the core throw.
        TRAND probe = dice;
        probe.D(2);
        const int t = probe.D(2) + 6;
        outer.world->GENERATEBASEDETAILS(dice, 'O');
        // A core throw of 4 gives 10 and a molten core, 8 gives 14 and a rocky one, 9 gives 15 and
        // an icy one. Without the added 6 the highest total is 12, which stays short of icy.
        EXPECT_EQ(outer.world->core, t <= 10 ? MOLTENCORE : t <= 14 ? ROCKYBODY : ICYBODY) << seed;
        icy += outer.world->core == ICYBODY;

        StarAndWorld habitable(Digits{.size = 5, .atmosphere = 5});
        dice = diceFrom(seed);
        habitable.world->GENERATEBASEDETAILS(dice, 'H');
        EXPECT_NE(habitable.world->core, ICYBODY);
    }
    EXPECT_GT(icy, 30);
}

TEST(TBODYWORLDPhysical, TheIcyRowKeepsItsThirtyFive)
{
    std::set<double> icyDensities;
    for (uint32_t seed = 1; seed < 3000; ++seed) {
        StarAndWorld s(Digits{.size = 2, .atmosphere = 2});
        TRAND dice = diceFrom(seed);
        s.world->GENERATEBASEDETAILS(dice, 'O');
        // Scaling to hundredths and rounding gives whole numbers, so the set can be searched by
        // exact value in spite of floating-point error.
        if (s.world->core == ICYBODY)
            icyDensities.insert(std::round(s.world->density * 100.0));
    }
    EXPECT_EQ(icyDensities.count(35.0), 1u);
    EXPECT_EQ(icyDensities.count(34.0), 0u);
    // The set is ordered, so its ends are the least and greatest icy densities, 0.18 and 0.48.
    // Both must really turn up, so far fewer seeds could make these checks fail by chance.
    EXPECT_EQ(*icyDensities.begin(), 18.0);
    EXPECT_EQ(*icyDensities.rbegin(), 48.0);
}

// Hydrographics 0: a dry world's bodies come from a = 1D (no oceans, no seas),
// a wet one's from a = 37 - 1D (always one ocean-sized body).
TEST(TBODYWORLDPhysical, HalfWaterTakesTheWetFormula)
{
    for (uint32_t seed = 1; seed < 60; ++seed) {
        StarAndWorld wet(Digits{.hydrographics = 0});
        // The two percentages sit on either side of the limit: 50 is wet and 49 is dry. The digit
        // is 0 in both worlds, which shows that waterPercent decides and not the digit.
        wet.world->waterPercent = 50;
        TRAND dice = diceFrom(seed);
        wet.world->GENERATEMASSES(dice);
        EXPECT_TRUE(wet.world->ISMOSTLYWET());
        EXPECT_EQ(wet.world->waterBodies[0], 1) << seed;

        StarAndWorld dry(Digits{.hydrographics = 0});
        dry.world->waterPercent = 49;
        dice = diceFrom(seed);
        dry.world->GENERATEMASSES(dice);
        EXPECT_FALSE(dry.world->ISMOSTLYWET());
        EXPECT_EQ(dry.world->waterBodies[0], 0) << seed;
        EXPECT_EQ(dry.world->waterBodies[1], 0) << seed;
    }
}

TEST(TBODYWORLDPhysical, ACorrosiveAtmosphereKeepsTheTemperatureOfItsTable)
{
    std::set<double> seen;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        StarAndWorld s(Digits{.atmosphere = 11});
        TRAND dice = diceFrom(seed);
        s.world->GENERATEATMOSDETAILS(dice, 'H');
        EXPECT_EQ(s.world->atmosphereTaint, 10);
        seen.insert(s.world->temperature);
    }
    // The temperature comes from the taint throw and must survive the rest of the atmosphere step.
    // Comparing whole sets catches a stray value as well as a missing one, including 200, which
    // needs a throw of 12.
    EXPECT_EQ(seen, (std::set<double>{-100.0, -25.0, 12.0, 75.0, 200.0}));
}

// One row of expected results: the share absorbed, picked by atmosphere, hydrographics and zone,
// and the greenhouse factor, picked by atmosphere.
struct TemperatureCase {
    int16_t atmosphere;
    int16_t hydrographics;
    char zone;
    double absorption;
    double greenhouse;
};

TEST(TBODYWORLDPhysical, TemperatureFromTheAbsorptionRowAndGreenhouse)
{
    const TemperatureCase cases[] = {
        {0, 0, 'O', 0.800, 1.0},
        {3, 10, 'H', 0.818, 1.0},
        {4, 2, 'I', 0.789, 1.05},
        {7, 5, 'H', 0.780, 1.1},
        {13, 0, 'O', 0.800, 1.15},
        {15, 9, 'H', 0.793, 1.0},
        // Atmosphere 14 takes the two spare rows.
        {14, 0, 'O', 0.680, 1.1},
        {14, 3, 'H', 0.676, 1.1},
        {14, 10, 'I', 0.500, 1.1},
    };
    for (const auto& c : cases) {
        StarAndWorld s(Digits{.atmosphere = c.atmosphere, .hydrographics = c.hydrographics});
        TRAND dice = diceFrom(5);
        s.world->GENERATETEMP(dice, c.zone);
        // The stream starts at state 5, so finding 5 again proves that no throw was made for these
        // atmospheres.
        EXPECT_EQ(dice.state, 5u) << "no greenhouse throw";
        // TEMPERATUREAT takes the share that is left over, not the absorption itself. Atmosphere 7
        // with hydrographics 5 in zone 'H' absorbs 0.780, so it passes 0.220 with a greenhouse
        // factor of 1.1.
        EXPECT_DOUBLE_EQ(s.world->temperature, s.star.TEMPERATUREAT(3.0, 1.0 - c.absorption, c.greenhouse))
            << c.atmosphere << " " << c.hydrographics << " " << c.zone;
    }
}

TEST(TBODYWORLDPhysical, ASatelliteTakesItsPlanetsDistanceFromTheStar)
{
    StarAndWorld s(Digits{.atmosphere = 6, .hydrographics = 5});
    auto* moon = new TBODYWORLD(nullptr);
    s.world->DROPIN(moon, 0.5);
    bodyworld_test::setDigits(moon->world, Digits{.atmosphere = 6, .hydrographics = 5});
    TRAND dice = diceFrom(9);
    moon->GENERATETEMP(dice, 'I');
    // The moon's own orbit, 0.5, is counted from the planet, so the expected value uses the
    // planet's orbit of 3.0. Taking 0.5 here would treat the moon as if it circled the star
    // directly.
    EXPECT_DOUBLE_EQ(moon->temperature, s.star.TEMPERATUREAT(3.0, 1.0 - 0.747, 1.1));
}

TEST(TBODYWORLDPhysical, ASatelliteWithoutAStarIsReportedAndKeepsItsTemperature)
{
    stelvane_test::MessageRecorder recorder;
    // This planet is not dropped into a star, so the moon has a parent but no parent's parent from
    // which to take a distance.
    TBODYWORLD planet(nullptr);
    auto* moon = new TBODYWORLD(nullptr);
    planet.DROPIN(moon, 0.5);
    TRAND dice = diceFrom(9);
    moon->GENERATETEMP(dice, 'I');
    EXPECT_EQ(moon->temperature, 0.0);
    // ASSERT rather than EXPECT, because the next line reads the first text and must not run when
    // nothing was recorded.
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_NE(recorder.texts()[0].find("There is a parent parent."), std::string::npos);
}

TEST(TBODYWORLDPhysical, EachSatelliteAddsItsTideToTheSeismicStress)
{
    const double planetDiameter = 12800.0 * kKmToAu;
    const double moonDiameter = 3200.0 * kKmToAu;
    for (uint32_t seed = 1; seed < 30; ++seed) {
        StarAndWorld alone;
        // GENERATEBASEDETAILS is not run here, so the diameter and core that the size step reads
        // are set by hand, to the same values in both worlds.
        alone.world->diameter = planetDiameter;
        alone.world->core = ROCKYBODY;
        TRAND dice = diceFrom(seed);
        alone.world->GENERATESIZEDETAILS(dice);

        StarAndWorld withMoon;
        withMoon.world->diameter = planetDiameter;
        withMoon.world->core = ROCKYBODY;
        auto* moon = new TBODYWORLD(nullptr);
        withMoon.world->DROPIN(moon, 1.0);
        moon->diameter = moonDiameter;
        // Restarting from the same seed gives both worlds the same throws, which leaves the moon
        // as the only source of a difference.
        dice = diceFrom(seed);
        withMoon.world->GENERATESIZEDETAILS(dice);

        // The factor 149,600,000 turns the moon's diameter back into 3200 km. As 0.015625 is 1/64,
        // the tide is 64 × 3200 × planet diameter / moon radius: it halves when the moon's orbital
        // radius doubles.
        const double tide = moonDiameter * 149600000.0 / (0.015625 * moon->radius / planetDiameter);
        // The stress is cut down to a whole number, so the difference of two stresses can miss the
        // exact tide by almost 1.
        EXPECT_NEAR(withMoon.world->seismicStress - alone.world->seismicStress, tide, 1.0) << seed;
        EXPECT_EQ(withMoon.world->seismicStress, std::floor(withMoon.world->seismicStress));
    }
}

// Orbit -1 is radius 0: neither the world's parent term nor a satellite at
// radius 0 may divide by it.
TEST(TBODYWORLDPhysical, RadiusZeroAddsNoSeismicTerm)
{
    stelvane_test::MessageRecorder recorder;
    for (uint32_t seed = 1; seed < 30; ++seed) {
        StarAndWorld s(Digits{}, -1.0);
        // The test means nothing unless orbit -1 really maps to radius 0, so it stops here if that
        // mapping changes.
        ASSERT_EQ(s.world->radius, 0.0);
        s.world->diameter = 6400.0 * kKmToAu;
        s.world->core = ROCKYBODY;
        auto* moon = new TBODYWORLD(nullptr);
        s.world->DROPIN(moon, -1.0);
        moon->diameter = 1000.0 * kKmToAu;
        TRAND dice = diceFrom(seed);
        s.world->GENERATESIZEDETAILS(dice);
        // Dividing a double by zero does not stop the program but gives infinity or NaN, so the
        // results are checked for being finite. With both radius terms left out, the stress stays
        // between 0 and 3.
        EXPECT_TRUE(std::isfinite(s.world->seismicStress));
        EXPECT_TRUE(std::isfinite(s.world->dayLength));
        EXPECT_GE(s.world->seismicStress, 0.0);
        EXPECT_LE(s.world->seismicStress, 3.0);
    }
}

// Hydrographics 5 always has at least one ocean or continent, so the volcano
// throws are made; a huge stress holds the count at the largest short.
TEST(TBODYWORLDPhysical, VolcanoesAreHeldAtTheLargestShort)
{
    // 1e9 is beyond a short and 1e300 is beyond every standard integer type. The limit therefore
    // has to be applied while the count is still a double, since converting such a value first is
    // undefined.
    for (const double stress : {1e9, 1e300}) {
        StarAndWorld s(Digits{.hydrographics = 5});
        s.world->seismicStress = stress;
        TRAND dice = diceFrom(3);
        s.world->GENERATEHYDRODETAILS(dice);
        EXPECT_GE(s.world->waterBodies[0] + s.world->waterBodies[1], 1);
        EXPECT_EQ(s.world->volcanoes, 32767) << stress;
    }
}

TEST(TBODYWORLDPhysical, PopulationTenReadsTheTenPlusResourceRow)
{
    // The difference between the last two rows of kPopulationRows. Both worlds use the same dice,
    // so the throws cancel out; in the ninth kind, for example, 2 - 1 leaves 1.
    const int difference[XRG_RESOURCE_KINDS] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 1};
    StarAndWorld nine(Digits{.population = 9});
    StarAndWorld ten(Digits{.population = 10});
    nine.world->nativeLife = ten.world->nativeLife = 'N';
    TRAND dice = diceFrom(11);
    nine.world->GENERATERESOURCES(dice);
    dice = diceFrom(11);
    ten.world->GENERATERESOURCES(dice);
    for (int k = 0; k < XRG_RESOURCE_KINDS; ++k)
        EXPECT_EQ(ten.world->resources[k] - nine.world->resources[k], difference[k]) << k;
}

TEST(TBODYWORLDPhysical, DetailsStayInsideTheirTables)
{
    stelvane_test::MessageRecorder recorder;
    for (uint32_t seed = 1; seed < 300; ++seed) {
        const auto digit = [seed](int shift, int range) { return static_cast<int16_t>((seed >> shift) % range); };
        StarAndWorld s(Digits{.size = digit(0, 11),
                              .atmosphere = digit(2, 16),
                              .hydrographics = digit(6, 11),
                              .population = digit(9, 11),
                              .government = digit(12, 16),
                              .law = digit(15, 16),
                              .tech = digit(18, 16)});
        TRAND dice = diceFrom(seed);
        // Indexing the literal picks the zone in turn: seed 1 gives 'H', seed 2 gives 'I' and seed
        // 3 gives 'O'.
        s.world->GENERATEDETAILS(dice, "OHI"[seed % 3]);
        EXPECT_GE(s.world->atmosphereType, 0);
        EXPECT_LE(s.world->atmosphereType, 5);
        EXPECT_STRNE(TBODYWORLD::SATTAINT(s.world->atmosphereTaint), "");
        EXPECT_STRNE(TBODYWORLD::SHYTAINT(s.world->hydroTaint), "");
        EXPECT_STRNE(TBODYWORLD::SCORE(s.world->core), "");
        EXPECT_GT(s.world->pressure, 0.0);
        EXPECT_GE(s.world->waterPercent, 0);
        EXPECT_LE(s.world->waterPercent, 100);
        EXPECT_GE(s.world->plates, 0);
        EXPECT_TRUE(s.world->nativeLife == 'Y' || s.world->nativeLife == 'N');
        EXPECT_TRUE(s.world->weatherControl == 'Y' || s.world->weatherControl == 'N');
        EXPECT_GE(s.world->volcanoes, 0);
    }
    // The table lookups must also stay silent: a single recorded message from any of the 299
    // worlds fails the test.
    EXPECT_TRUE(recorder.messages().empty());
}

// A dry rocky world without air, whose hydrographics draw the water throw
// and a masses throw of 1 (no bodies of land or water) before the throws the
// test names.
struct DryRockyWorld : StarAndWorld {
    // The digit is cleared before the base class builds the world, and the core is set afterwards,
    // once the world exists. withoutWater is static because it runs before the base part of the
    // object has been constructed.
    explicit DryRockyWorld(Digits digits) : StarAndWorld(withoutWater(digits)) { world->core = ROCKYBODY; }
    static Digits withoutWater(Digits digits)
    {
        digits.hydrographics = 0;
        return digits;
    }
};

TEST(TBODYWORLDPhysical, WaterByTheHydrographicsDigitAndItsThrow)
{
    const struct {
        int16_t hydrographics;
        int16_t roll;
        int16_t percent;
    } cases[] = {{0, 2, 0}, {0, 7, 0}, {0, 12, 5}, {3, 9, 32}, {5, 7, 50}, {10, 2, 95}, {10, 8, 100}, {10, 12, 100}};
    // The percentage is ten times the digit plus the throw minus 7, held between 0 and 100. Digit
    // 3 with a throw of 9 gives 30 + 2 = 32; digit 0 with a throw of 2 would give -5 and is held
    // at 0.
    for (const auto& c : cases) {
        StarAndWorld s(Digits{.hydrographics = c.hydrographics});
        TRAND dice = diceThrowing({{2, c.roll}});
        s.world->GENERATEHYDRODETAILS(dice);
        EXPECT_EQ(s.world->waterPercent, c.percent) << c.hydrographics << " " << c.roll;
    }
}

TEST(TBODYWORLDPhysical, HydroTaintByTheAtmosphere)
{
    // Atmospheres 2, 4, 7 and 9 take 1D: up to 4 gives taint 1, and 5 or 6 gives 0. Atmosphere 10
    // takes 2D: up to 9 gives 2, and 10 gives 1. For 11 and 12 the result is 2 without a throw.
    const struct {
        int16_t atmosphere;
        Throw taintThrow;  // dice 0: none is thrown
        int16_t taint;
    } cases[] = {
        {2, {1, 4}, 1},  {4, {1, 5}, 0},  {7, {1, 1}, 1},  {9, {1, 6}, 0}, {10, {2, 9}, 2}, {10, {2, 10}, 1},
        {10, {2, 2}, 2}, {11, {0, 0}, 2}, {12, {0, 0}, 2}, {0, {0, 0}, 0}, {6, {0, 0}, 0},  {13, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        DryRockyWorld s(Digits{.atmosphere = c.atmosphere});
        // The water throw may be anything, but the masses throw must be 1: with bodies of land or
        // water, further throws could come in between and the scripted one would no longer be the
        // taint throw. diceThrowing tries states until one fits, so an impossible script would
        // never return.
        TRAND dice = c.taintThrow.dice ? diceThrowing({{2, 0}, {1, 1}, c.taintThrow}) : diceThrowing({{2, 0}, {1, 1}});
        s.world->GENERATEHYDRODETAILS(dice);
        EXPECT_EQ(s.world->hydroTaint, c.taint) << c.atmosphere << " throw " << c.taintThrow.value;
    }
}

// Weather control: a tech digit above 7 and a 2D below both tech and population.
TEST(TBODYWORLDPhysical, WeatherControlByTechPopulationAndItsThrow)
{
    // The rows test each limit by itself. Tech 8 with population 9 fails at a throw of 8 because
    // of tech, tech 9 with population 8 fails at 8 because of population, and tech 7 fails even at
    // 2. Population 2 can never succeed, as no 2D is below 2.
    const struct {
        int16_t tech;
        int16_t population;
        int16_t roll;
        char control;
    } cases[] = {
        {8, 9, 7, 'Y'},    {8, 9, 8, 'N'},    {9, 8, 8, 'N'},  {9, 8, 7, 'Y'},  {7, 12, 2, 'N'},
        {12, 12, 11, 'Y'}, {12, 12, 12, 'N'}, {15, 3, 2, 'Y'}, {15, 2, 2, 'N'}, {8, 8, 7, 'Y'},
    };
    for (const auto& c : cases) {
        // Atmosphere 0 makes no taint throw, so the third throw in the script is the one for
        // weather control.
        DryRockyWorld s(Digits{.atmosphere = 0, .population = c.population, .tech = c.tech});
        TRAND dice = diceThrowing({{2, 0}, {1, 1}, {2, c.roll}});
        s.world->GENERATEHYDRODETAILS(dice);
        EXPECT_EQ(s.world->weatherControl, c.control) << c.tech << " " << c.population << " " << c.roll;
    }
}

using ResourceRow = std::array<int, XRG_RESOURCE_KINDS>;

// The resource rows: Agr Ore Rad Cry Cmp Agp Met NM Prt Dur Con Wpn Rec Art Sft Doc.
const ResourceRow kCoreRows[4] = {
    {1, 8, 7, 6, 5, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 7, 5, 5, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 3, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-4, 0, 0, 0, -4, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Expected for atmospheres 0, 2, 3, 10, 11 and 15 in the worlds below; kBreathable is expected for
// 4, 6 and 9.
const ResourceRow kThinOrExotic = {-3, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
const ResourceRow kBreathable = {1, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// The worlds below place the steps between population 4 and 5 and between 9 and 10.
const ResourceRow kPopulationRows[3] = {
    {0, 0, 0, 0, 0, 1, -1, 0, -1, -1, -1, -1, 0, 0, 0, -1},
    {0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 0, 2, 1, 1, 2, 3, 4, 1, 2, 3, 4, 1},
};
// By tech digit, the worlds below expect the first row for 2 and 3, the second for 4 and 6, the
// third for 7 to 11 and the last for 12 and 14.
const ResourceRow kTechRows[4] = {
    {1, 1, 1, 1, 1, 1, -1, 0, 0, 0, 0, 0, -3, 2, -9, 0},
    {0, 0, 0, 0, 0, 2, 2, 2, 0, 1, 1, 1, 1, 1, 0, 1},
    {-1, 0, 0, 0, 0, 1, 4, 4, 2, 2, 2, 1, 2, 1, 1, 3},
    {-2, 1, 1, 1, 1, 1, 5, 6, 4, 3, 4, 2, 3, 1, 4, 1},
};
const ResourceRow kLife = {5, 0, 0, 0, 1, 5, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0};
const ResourceRow kNoLife = {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Government 7 has the third row to itself: the worlds below expect the first row for 0 and 1, the
// second for 2 to 6 and the last for 8 and 10.
const ResourceRow kGovernmentRows[4] = {
    {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 3, 1, 2, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 1, 4},
};
// The rows do not simply rise with the law digit. Law 0 and 1 share the middle row with 7 and 9,
// while 3, 4 and 6 take the first and 10 and 12 the last.
const ResourceRow kLawRows[3] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 6},
};

// Each group's row that applies, then 1 - 2D on every kind in kind order.
TEST(TBODYWORLDPhysical, ResourcesAddTheRowsThatApplyAndAThrowEach)
{
    // rows holds one row for each group: core, atmosphere, population, tech, native life,
    // government and law. The order does not affect the sum.
    struct World {
        int16_t core;
        Digits digits;
        char life;
        const ResourceRow* rows[7];
    };
    const World worlds[] = {
        {HEAVYCORE,
         {.atmosphere = 2, .population = 3, .government = 0, .law = 4, .tech = 2},
         'Y',
         {&kCoreRows[0], &kThinOrExotic, &kPopulationRows[0], &kTechRows[0], &kLife, &kGovernmentRows[0],
          &kLawRows[0]}},
        {MOLTENCORE,
         {.atmosphere = 6, .population = 7, .government = 4, .law = 9, .tech = 6},
         'N',
         {&kCoreRows[1], &kBreathable, &kPopulationRows[1], &kTechRows[1], &kNoLife, &kGovernmentRows[1],
          &kLawRows[1]}},
        {ROCKYBODY,
         {.atmosphere = 11, .population = 11, .government = 7, .law = 12, .tech = 9},
         'Y',
         {&kCoreRows[2], &kThinOrExotic, &kPopulationRows[2], &kTechRows[2], &kLife, &kGovernmentRows[2],
          &kLawRows[2]}},
        {ICYBODY,
         {.atmosphere = 10, .population = 0, .government = 10, .law = 1, .tech = 14},
         'N',
         {&kCoreRows[3], &kThinOrExotic, &kPopulationRows[0], &kTechRows[3], &kNoLife, &kGovernmentRows[3],
          &kLawRows[1]}},
        {ROCKYBODY,
         {.atmosphere = 15, .population = 5, .government = 2, .law = 10, .tech = 7},
         'N',
         {&kCoreRows[2], &kThinOrExotic, &kPopulationRows[1], &kTechRows[2], &kNoLife, &kGovernmentRows[1],
          &kLawRows[2]}},
        {MOLTENCORE,
         {.atmosphere = 4, .population = 10, .government = 8, .law = 3, .tech = 12},
         'Y',
         {&kCoreRows[1], &kBreathable, &kPopulationRows[2], &kTechRows[3], &kLife, &kGovernmentRows[3], &kLawRows[0]}},
        {HEAVYCORE,
         {.atmosphere = 9, .population = 9, .government = 6, .law = 7, .tech = 11},
         'N',
         {&kCoreRows[0], &kBreathable, &kPopulationRows[1], &kTechRows[2], &kNoLife, &kGovernmentRows[1],
          &kLawRows[1]}},
        {ICYBODY,
         {.atmosphere = 0, .population = 4, .government = 1, .law = 0, .tech = 3},
         'Y',
         {&kCoreRows[3], &kThinOrExotic, &kPopulationRows[0], &kTechRows[0], &kLife, &kGovernmentRows[0],
          &kLawRows[1]}},
        {ROCKYBODY,
         {.atmosphere = 3, .population = 6, .government = 5, .law = 6, .tech = 4},
         'N',
         {&kCoreRows[2], &kThinOrExotic, &kPopulationRows[1], &kTechRows[1], &kNoLife, &kGovernmentRows[1],
          &kLawRows[0]}},
    };
    for (const World& world : worlds) {
        StarAndWorld s(world.digits);
        s.world->core = world.core;
        s.world->nativeLife = world.life;
        // No two worlds share a tech digit, so each gets its own seed and the digit alone
        // identifies a failing world. probe is copied before the call and replays the same throws.
        TRAND dice = diceFrom(static_cast<uint32_t>(world.digits.tech + 40)), probe = dice;
        s.world->GENERATERESOURCES(dice);
        ResourceRow want{};
        for (const ResourceRow* row : world.rows)
            for (int k = 0; k < XRG_RESOURCE_KINDS; ++k)
                want[static_cast<std::size_t>(k)] += (*row)[static_cast<std::size_t>(k)];
        // The first world's first kind adds up to 1 - 3 + 0 + 1 + 5 + 0 + 0 = 4; a throw of 7 then
        // makes it 4 + 1 - 7 = -2. Negative counts are kept and not raised to 0.
        for (int& count : want)
            count += 1 - probe.D(2);
        ResourceRow got{};
        for (int k = 0; k < XRG_RESOURCE_KINDS; ++k)
            got[static_cast<std::size_t>(k)] = s.world->resources[k];
        EXPECT_EQ(got, want) << "tech " << world.digits.tech;
        // Equal states show that one 2D was drawn for each kind and nothing more.
        EXPECT_EQ(dice.state, probe.state);
    }
}

// The taint tables by the atmosphere digit and a 2D of 2-12: taint alone for
// 2, 4, 7, 9; type and taint for 10 and 12; type and temperature, taint 10, for 11.
TEST(TBODYWORLDPhysical, TaintByItsTables)
{
    // Each table is indexed by the throw minus 2. A throw of 8 reads entry 6: taint 5 here, type 4
    // with taint 8 for exotic, type 3 with 75 degrees for corrosive, and type 4 with taint 13 for
    // insidious.
    const int taint[11] = {1, 2, 3, 4, 5, 4, 5, 4, 6, 2, 1};
    const int exotic[11][2] = {{1, 7}, {1, 8}, {2, 8}, {2, 7}, {3, 8}, {3, 7}, {4, 8}, {4, 7}, {5, 8}, {5, 7}, {3, 9}};
    const int corrosive[11][2] = {{1, -100}, {1, -25},  {2, 12}, {2, 75}, {3, -100}, {3, 12},
                                  {3, 75},   {5, -100}, {5, 12}, {5, 75}, {4, 200}};
    const int insidious[11][2] = {{1, 2},  {1, 2},  {2, 11}, {2, 12}, {3, 13}, {3, 2},
                                  {4, 13}, {4, 12}, {5, 11}, {5, 2},  {3, 2}};
    for (int16_t roll = 2; roll <= 12; ++roll) {
        const std::size_t row = static_cast<std::size_t>(roll - 2);
        for (const int16_t atmosphere : std::initializer_list<int16_t>{2, 4, 7, 9, 10, 11, 12}) {
            StarAndWorld s(Digits{.atmosphere = atmosphere});
            TBODYWORLD& w = *s.world;
            w.atmosphereType = 9;  // a type the tables never give
            TRAND dice = diceThrowing({{2, roll}});
            w.GENERATETAINT(dice);
            switch (atmosphere) {
            case 10:
                EXPECT_EQ(w.atmosphereType, exotic[row][0]) << roll;
                EXPECT_EQ(w.atmosphereTaint, exotic[row][1]) << roll;
                break;
            case 11:
                EXPECT_EQ(w.atmosphereType, corrosive[row][0]) << roll;
                EXPECT_EQ(w.atmosphereTaint, 10);
                EXPECT_EQ(w.temperature, corrosive[row][1]) << roll;
                break;
            case 12:
                EXPECT_EQ(w.atmosphereType, insidious[row][0]) << roll;
                EXPECT_EQ(w.atmosphereTaint, insidious[row][1]) << roll;
                break;
            default:
                // The marker 9 must still be there, which proves that these atmospheres set the
                // taint and leave the type to another step.
                EXPECT_EQ(w.atmosphereType, 9) << atmosphere;
                EXPECT_EQ(w.atmosphereTaint, taint[row]) << atmosphere << " " << roll;
            }
        }
    }
}

// The pressure table by the atmosphere type and a fresh 2D: types 0-4 from
// the digits 0, 2, 4, 6 and 8 (no taint throw for 0 and 6, one for 2, 4, 8
// taken as 7), type 5 from digit 10 with the taint throw 10.
TEST(TBODYWORLDPhysical, PressureByTypeAndThrow)
{
    const double pressure[6][11] = {
        {0.01, 0.05, 0.05, 0.06, 0.06, 0.07, 0.07, 0.07, 0.08, 0.08, 0.09},
        {0.1, 0.12, 0.14, 0.16, 0.18, 0.2, 0.23, 0.25, 0.3, 0.35, 0.4},
        {0.43, 0.45, 0.48, 0.5, 0.5, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75},
        {0.76, 0.8, 0.85, 0.9, 0.95, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4},
        {1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.0, 2.2, 2.2, 2.4, 2.4},
        {2.5, 5.0, 10.0, 25.0, 50.0, 100.0, 150.0, 200.0, 250.0, 500.0, 750.0},
    };
    const struct {
        int16_t atmosphere;
        int16_t taintThrow;  // 0: none
    } byType[6] = {{0, 0}, {2, 7}, {4, 7}, {6, 0}, {8, 0}, {10, 10}};
    for (int type = 0; type < 6; ++type)
        for (int16_t roll = 2; roll <= 12; ++roll) {
            StarAndWorld s(Digits{.atmosphere = byType[type].atmosphere});
            // When a taint throw is made it comes first, so it has to be scripted; otherwise it
            // would use up the throw meant for the pressure. Digit 4 with taint throw 7 and then 8
            // reads type 2, entry 6, which is 0.55.
            TRAND dice = byType[type].taintThrow ? diceThrowing({{2, byType[type].taintThrow}, {2, roll}})
                                                 : diceThrowing({{2, roll}});
            s.world->GENERATEATMOSDETAILS(dice, 'H');
            EXPECT_EQ(s.world->atmosphereType, type);
            // Exact equality works for these doubles because the pressure is taken from the table
            // as it stands, with no arithmetic that could round it.
            EXPECT_EQ(s.world->pressure, pressure[type][roll - 2]) << type << " " << roll;
        }
}

}  // namespace
