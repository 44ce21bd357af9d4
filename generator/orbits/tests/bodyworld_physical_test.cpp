#include "bodyworld_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using bodyworld_test::diceFrom;
using bodyworld_test::Digits;
using bodyworld_test::StarAndWorld;

constexpr double kKmToAu = 6.684491978609626e-09;

TEST(TBODYWORLDPhysical, BaseDiameterFollowsTheSizeDigit)
{
    for (uint32_t seed = 1; seed < 40; ++seed) {
        StarAndWorld small(Digits{.size = 0});
        TRAND dice = diceFrom(seed);
        TRAND probe = dice;
        small.world->GENERATEBASEDETAILS(dice, 'H');
        EXPECT_DOUBLE_EQ(small.world->diameter, ((probe.D(2) - 7) * 0.1 + 1.0) * 400.0 * kKmToAu);

        StarAndWorld eight(Digits{.size = 8});
        dice = diceFrom(seed);
        eight.world->GENERATEBASEDETAILS(dice, 'H');
        EXPECT_GE(eight.world->diameter, 0.5 * 12800.0 * kKmToAu * (1 - 1e-12));
        EXPECT_LE(eight.world->diameter, 1.5 * 12800.0 * kKmToAu * (1 + 1e-12));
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
        TRAND probe = dice;
        probe.D(2);
        const int t = probe.D(2) + 6;
        outer.world->GENERATEBASEDETAILS(dice, 'O');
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
        if (s.world->core == ICYBODY)
            icyDensities.insert(std::round(s.world->density * 100.0));
    }
    EXPECT_EQ(icyDensities.count(35.0), 1u);
    EXPECT_EQ(icyDensities.count(34.0), 0u);
    EXPECT_EQ(*icyDensities.begin(), 18.0);
    EXPECT_EQ(*icyDensities.rbegin(), 48.0);
}

// Hydrographics 0: a dry world's bodies come from a = 1D (no oceans, no seas),
// a wet one's from a = 37 - 1D (always one ocean-sized body).
TEST(TBODYWORLDPhysical, HalfWaterTakesTheWetFormula)
{
    for (uint32_t seed = 1; seed < 60; ++seed) {
        StarAndWorld wet(Digits{.hydrographics = 0});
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
    EXPECT_EQ(seen, (std::set<double>{-100.0, -25.0, 12.0, 75.0, 200.0}));
}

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
        EXPECT_EQ(dice.state, 5u) << "no greenhouse throw";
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
    EXPECT_DOUBLE_EQ(moon->temperature, s.star.TEMPERATUREAT(3.0, 1.0 - 0.747, 1.1));
}

TEST(TBODYWORLDPhysical, ASatelliteWithoutAStarIsReportedAndKeepsItsTemperature)
{
    stelvane_test::MessageRecorder recorder;
    TBODYWORLD planet(nullptr);
    auto* moon = new TBODYWORLD(nullptr);
    planet.DROPIN(moon, 0.5);
    TRAND dice = diceFrom(9);
    moon->GENERATETEMP(dice, 'I');
    EXPECT_EQ(moon->temperature, 0.0);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_NE(recorder.texts()[0].find("There is a parent parent."), std::string::npos);
}

TEST(TBODYWORLDPhysical, EachSatelliteAddsItsTideToTheSeismicStress)
{
    const double planetDiameter = 12800.0 * kKmToAu;
    const double moonDiameter = 3200.0 * kKmToAu;
    for (uint32_t seed = 1; seed < 30; ++seed) {
        StarAndWorld alone;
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
        dice = diceFrom(seed);
        withMoon.world->GENERATESIZEDETAILS(dice);

        const double tide = moonDiameter * 149600000.0 / (0.015625 * moon->radius / planetDiameter);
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
        ASSERT_EQ(s.world->radius, 0.0);
        s.world->diameter = 6400.0 * kKmToAu;
        s.world->core = ROCKYBODY;
        auto* moon = new TBODYWORLD(nullptr);
        s.world->DROPIN(moon, -1.0);
        moon->diameter = 1000.0 * kKmToAu;
        TRAND dice = diceFrom(seed);
        s.world->GENERATESIZEDETAILS(dice);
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
    EXPECT_TRUE(recorder.messages().empty());
}

}  // namespace
