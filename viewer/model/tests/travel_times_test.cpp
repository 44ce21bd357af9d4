/*
 * Checks the journey times, the gravity steps and the sampled names. The times run on a small
 * hand-built body tree, while the names need a generated system, because sampling carries on from
 * the dice state that naming the root body leaves in the system's language.
 */
#include "body_tree.h"
#include "travel_times.h"
#include "universe_fixture.h"

#include "language/tlanguage.h"
#include "orbits/bodystar.h"
#include "universe/imperium.h"
#include "universe/system.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

class TravelTimesTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    stelvane_test::MessageRecorder messages;
    viewer_test::BodyTree tree;
};

TEST_F(TravelTimesTest, TimesBetweenTwoBodiesAndOutToTheFromBodysDiameters)
{
    // The planet lies 1 AU from its star at time 0; its diameter is 8.5e-5 AU.
    tree.planet->diameter = 8.5e-5;
    // The expected times grow with the square root of distance over gravity: ten diameters take
    // 38.0 m times 3.16, about 2.0 h, and four times the gravity halves 38.0 m to 19.0 m.
    const TravelTimes at1g = travelTimes(*tree.planet, *tree.root, 1.0);
    EXPECT_EQ(at1g.time, " 2.9 d");
    EXPECT_EQ(at1g.toOrbit, "38.0 m");
    EXPECT_EQ(at1g.to10Diameters, " 2.0 h");
    EXPECT_EQ(at1g.to100Diameters, " 6.3 h");
    const TravelTimes at4g = travelTimes(*tree.planet, *tree.root, 4.0);
    EXPECT_EQ(at4g.time, " 1.4 d");
    EXPECT_EQ(at4g.toOrbit, "19.0 m");
    // The same body both ways: no distance.
    EXPECT_EQ(travelTimes(*tree.root, *tree.root, 1.0).time, " 0.0 m");
}

TEST_F(TravelTimesTest, NoGravityGivesNoTimes)
{
    for (const double g : {0.0, -1.0}) {
        const TravelTimes t = travelTimes(*tree.planet, *tree.root, g);
        EXPECT_EQ(t.time, "");
        EXPECT_EQ(t.toOrbit, "");
        EXPECT_EQ(t.to10Diameters, "");
        EXPECT_EQ(t.to100Diameters, "");
    }
}

TEST_F(TravelTimesTest, GravityStepsDownByOneThenHalves)
{
    double g = 3.0;
    std::vector<double> seen;
    // Each result feeds the next step. At exactly 1.0 the step halves instead of subtracting, so 3
    // runs through 2 and 1 to 0.5 and 0.25 and does not land on 0.
    for (int k = 0; k < 4; ++k)
        seen.push_back(g = gravityDown(g));
    EXPECT_EQ(seen, (std::vector<double>{2.0, 1.0, 0.5, 0.25}));
    EXPECT_EQ(gravityUp(0.25), 1.25);
    EXPECT_EQ(gravityDown(1.5), 0.5);
    EXPECT_EQ(gravityUp(100.0), 101.0);
    EXPECT_EQ(rootOf(*tree.giantMoons[1]), tree.root);
}

TEST_F(TravelTimesTest, SampleWordsContinueFromTheBodyNamedLast)
{
    TIMPERIUM universe;
    int32_t x = 0;
    while (!universe.SYSEXISTS(x, 0, 0))
        ++x;
    TSYSTEM* system = universe.GENERATE(x, 0, 0);
    TBODY* root = system->SYSTEMROOT();
    ASSERT_EQ(root->name, nullptr);
    // The copy is taken before SNAME, so the replay below draws nothing from the system's own
    // language.
    TLANGUAGE expected = system->mainWorld.language;
    root->SNAME();
    expected.SEEDLANG(root->seed, 8691080, 8252215);
    expected.GETNAME();  // the root's own name
    std::vector<std::string> next;
    for (int k = 0; k < 200; ++k)
        next.push_back(expected.GETNAME());
    // Two calls in a row must give names 0 to 99 and then 100 to 199 of the replay: sampling moves
    // the language on and does not restart it.
    const std::vector<std::string> first = sampleWords(system->mainWorld.language);
    const std::vector<std::string> more = sampleWords(system->mainWorld.language);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(first, std::vector<std::string>(next.begin(), next.begin() + 100));
    EXPECT_EQ(more, std::vector<std::string>(next.begin() + 100, next.end()));
    universe.DELETE(system);
}

}  // namespace
}  // namespace viewer
