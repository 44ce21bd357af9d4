#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "universe/mainworld.h"
#include "shipped_ini.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kAuPerKm = 6.684491978609626e-09;

struct Place {
    TMAINWORLD mainWorld;
    TBODYSTAR star{nullptr};

    explicit Place(int32_t s)
    {
        mainWorld.GENERATE(3, s, s + 1, s + 2);
        star.spectral = 42;
        star.sizeClass = STAR_V;
        TRAND dice;
        star.SETDETAILS(dice);
    }
};

class BodyToids : public ::testing::Test {
protected:
    void SetUp() override { useShippedIni(); }
};
using BodyGiant = BodyToids;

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
        copy = dice;
        giant->GENERATE(dice, 'O', place.mainWorld);

        EXPECT_EQ(giant->seed, static_cast<int32_t>(copy.state));
        const bool large = copy.D(1) >= 4;
        copy.D(2);
        int size;
        if (large) {
            size = copy.D(3);
            size += size <= 7 ? 8 : 7;
            EXPECT_GE(size, 11);
            EXPECT_LE(size, 25);
        } else {
            size = copy.D(2);
            if (size > 6)
                --size;
            EXPECT_LE(size, 11);
        }
        EXPECT_EQ(giant->isLarge, large);
        EXPECT_DOUBLE_EQ(giant->diameter, (size * 10000 + (copy.D(2) - 7) * 1000) * 1.6 * kAuPerKm);
        copy.D(3);
        EXPECT_EQ(giant->tilt, TBODY::GENERATETILT(copy));
        EXPECT_EQ(giant->eccentricity, TBODY::GENERATEECCN(copy));
        const int moons = large ? copy.D(2) : copy.D(2) - 4;
        EXPECT_EQ(countSatellites(*giant), std::max(moons, 0));
        EXPECT_GE(giant->density, 0.10);
        EXPECT_LE(giant->density, 0.30);
        EXPECT_GT(giant->mass, 0.0);
        for (const TBODY* m = giant->satellites; m; m = m->next) {
            EXPECT_EQ(m->kind, BODY_WORLD);
            EXPECT_EQ(m->DEPTH(), 2);
        }
    }
}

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
        place.star.DROPIN(belt, s % 14);
        TRAND dice, copy;
        dice.SRAND(s * 104729);
        copy = dice;
        belt->GENERATE(dice);

        EXPECT_EQ(belt->seed, static_cast<int32_t>(copy.state));
        static constexpr double kKm[] = {0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.3, 1.0, 5.0, 50.0, 500.0};
        EXPECT_DOUBLE_EQ(belt->diameter, kKm[copy.D(2) - 2] * kAuPerKm);
        copy.D(1);
        EXPECT_GE(belt->maxDiameter, belt->diameter);
        for (int i = 0; i < 5; ++i)
            copy.D(2);
        copy.D(2);  // width
        copy.D(3);  // density
        copy.D(2);  // the body whose mass is given
        EXPECT_EQ(belt->eccentricity, TBODY::GENERATEECCN(copy));
        EXPECT_EQ(belt->tilt, TBODY::GENERATETILT(copy));
        EXPECT_EQ(dice.state, copy.state);

        EXPECT_NEAR(belt->shareN + belt->shareM + belt->shareC, 1.0, 1e-9) << s;
        EXPECT_GE(belt->shareN, 0.0);
        EXPECT_GE(belt->shareM, 0.0);
        EXPECT_GE(belt->shareC, 0.0);
        EXPECT_GE(belt->width, 0.01);
        EXPECT_LE(belt->width, 10.0);
    }
}

TEST_F(BodyToids, CompositionComesFromTheTableOfTheCorrectedZoneThrow)
{
    // A cold star: every belt gets z + 2. Throws of z = 2D and the row are
    // replayed, then the three shares' throws.
    TMAINWORLD mainWorld;
    mainWorld.GENERATE(3, 1, 2, 3);
    TBODYSTAR star(nullptr);
    star.spectral = 69;
    star.sizeClass = STAR_D;
    for (int32_t s = 0; s < 200; ++s) {
        auto* belt = new TBODYTOIDS(nullptr);
        star.DROPIN(belt, 2.0);
        ASSERT_LT(belt->TEMPERATUREAT(2.0, 0.3, 1.1), 258.0);
        TRAND dice, copy;
        dice.SRAND(s);
        copy = dice;
        double n, m, c;
        belt->GENERATEZONES(dice, n, m, c);
        const int z = copy.D(2) + 2;
        const int row = copy.D(2);
        const int dn = copy.D(2), dm = copy.D(2), dc = copy.D(2);
        if (z >= 5 && z <= 8 && row == 2) {
            // 20 50 30, all shares above 0 whatever the throws.
            const double h = ((dn + 20 - 7) + (dm + 50 - 7) + (dc + 30 - 7)) * 0.01 - 1.0;
            EXPECT_NEAR(n, (dn + 20 - 7) * 0.01 - h / 3, 1e-12);
            EXPECT_NEAR(m, (dm + 50 - 7) * 0.01 - h / 3, 1e-12);
            EXPECT_NEAR(c, (dc + 30 - 7) * 0.01 - h / 3, 1e-12);
        }
        EXPECT_EQ(dice.state, copy.state);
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
        EXPECT_EQ(belt->world.s0, static_cast<int32_t>(dice.state));
        EXPECT_EQ(belt->world.s1, 8691080);
        EXPECT_EQ(belt->world.s2, 8252215);
        TUPP fresh = belt->world.upp;
        fresh.SETTRADE();
        EXPECT_EQ(fresh.trade, belt->world.upp.trade);
        EXPECT_EQ(belt->diameter, 0.0);
        EXPECT_EQ(belt->width, 0.0);

        const std::string line = belt->SONELINE(nullptr);
        EXPECT_EQ(line.substr(15, 3), std::string(belt->world.upp.SUPP()).substr(0, 3));
        EXPECT_EQ(line.substr(16, 3), "000");
        const std::string counts = std::string("00") + static_cast<char>('0' + belt->world.popMultiplier);
        EXPECT_EQ(line.substr(line.size() - 3), counts);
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
    EXPECT_GT(belt->diameter, 0.0);
}

TEST_F(BodyToids, DetailsLeaveOutThePredominantDiameterWhenItIsTheLargest)
{
    Place place(5);
    auto* belt = new TBODYTOIDS(nullptr);
    place.star.DROPIN(belt, 3.0);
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
