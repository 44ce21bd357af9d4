/*
 * Drives route searches from start to finish: Update begins one, repeated Step calls carry it on,
 * and the finished route goes into a SystemList along with a jump text. Update takes the first
 * step itself, so a short search can be over when it returns. SearchRunning is asked of the class,
 * not of one calculator, so a search has to be stopped by a new Update, by End or by destruction,
 * or it would still show there afterwards.
 */
#include "route_calculator.h"
#include "system_list.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace viewer {
namespace {

// A cleared sector (0, 0) of the flat model with systems only where a test makes them.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        // The folder is emptied before the universe is built, so that sector files saved by an
        // earlier test cannot put systems on the map.
        std::filesystem::remove_all(stelvane_test::home() / "Sectors");
        std::filesystem::create_directories(stelvane_test::home() / "Sectors");
        imperium = std::make_unique<TIMPERIUM>();
        imperium->CLEARSECTOR(0, 0, 0);
    }

    void system(int32_t x, int32_t y) { imperium->SETSYSEXISTS(1, x, y, 0); }

    // The places the list shows, a system's or a null point's short number each.
    std::vector<std::string> shown(const SystemList& routeList)
    {
        std::vector<std::string> out;
        for (const SystemListItem& item : routeList.items())
            out.push_back(item.system ? std::string("system ") + imperium->SSHORTNUM(item.system->x, item.system->y, 0)
                                      : "null " + item.shortNumber);
        return out;
    }

    stelvane_test::MessageRecorder messages;
    std::unique_ptr<TIMPERIUM> imperium;
    // Declared after the universe, so it is destroyed before it.
    SystemList list;
};

TEST(RouteBuffer, IsTheDistanceByHalfTheJumpPlusNinePointsCutToASixteenBitSize)
{
    // Each point takes three longs: distance 10 at jump 4 gives (10 / 2 + 9) * 3 = 42. Half of
    // jump 1 counts as 1, not 0. The cap 32766 is the largest multiple of three an int16_t holds;
    // distance 10913 reaches it exactly with 10922 * 3, and 10914 would need 32769.
    const struct {
        int32_t distance;
        int16_t jump;
        int16_t longs;
    } table[] = {
        {10, 1, 57}, {10, 2, 57},       {10, 3, 57},       {10, 4, 42},       {10, 5, 42},       {10, 6, 36},
        {0, 6, 27},  {10913, 1, 32766}, {10914, 1, 32766}, {20000, 1, 32766}, {20000, 6, 20025}, {2147483647, 2, 32766},
    };
    for (const auto& c : table)
        EXPECT_EQ(RouteCalculator::BufferSize(c.distance, c.jump), c.longs) << c.distance << " at jump " << c.jump;
}

TEST_F(RouteTest, FromEqualToListsThePlaceAtOnceWithNoJumps)
{
    system(3, 3);
    RouteCalculator route(*imperium);
    route.Update(list, {3, 3, 0}, {3, 3, 0}, 2, false);
    EXPECT_FALSE(route.running());
    // Short numbers count from one, so (3, 3) reads 0404.
    EXPECT_EQ(shown(list), std::vector<std::string>{"system 0404"});
    EXPECT_EQ(route.jumpText(), "0 jumps");
    route.Update(list, {5, 3, 0}, {5, 3, 0}, 2, false);
    EXPECT_EQ(shown(list), std::vector<std::string>{"null 0604"});
}

TEST_F(RouteTest, ARouteIsListedFromTheStartToTheDestinationWhenTheSearchEnds)
{
    system(2, 2);
    system(4, 2);
    system(6, 2);
    RouteCalculator route(*imperium);
    route.Update(list, {2, 2, 0}, {6, 2, 0}, 2, false);
    EXPECT_TRUE(route.running());
    EXPECT_TRUE(RouteCalculator::SearchRunning());
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(route.jumpText(), "");
    // Step answers true for the call that ends the search and false once nothing is running.
    EXPECT_TRUE(route.Step(list));
    EXPECT_FALSE(RouteCalculator::SearchRunning());
    EXPECT_EQ(shown(list), (std::vector<std::string>{"system 0303", "system 0503", "system 0703"}));
    EXPECT_EQ(route.jumpText(), "2 jumps");
    EXPECT_FALSE(route.Step(list));

    // Null points fill the gaps at jump 1.
    route.Update(list, {2, 2, 0}, {4, 2, 0}, 1, true);
    // This loop relies on the search outliving Update; had it ended there, Step would keep
    // answering false and the loop would not stop.
    while (!route.Step(list)) {}
    EXPECT_EQ(shown(list).size(), 3u);
    EXPECT_EQ(shown(list)[1].rfind("null ", 0), 0u);
    EXPECT_EQ(route.jumpText(), "2 jumps");
}

TEST_F(RouteTest, SearchesThatEndWithTheirFirstStepAreListedAtOnce)
{
    system(2, 2);
    system(4, 2);
    RouteCalculator route(*imperium);
    // Out of reach at jump 1 without null points: the start alone.
    route.Update(list, {2, 2, 0}, {4, 2, 0}, 1, false);
    EXPECT_FALSE(route.running());
    EXPECT_EQ(shown(list), std::vector<std::string>{"system 0303"});
    EXPECT_EQ(route.jumpText(), "0 jumps");
    // One jump apart.
    route.Update(list, {2, 2, 0}, {4, 2, 0}, 2, false);
    EXPECT_FALSE(route.running());
    EXPECT_EQ(shown(list), (std::vector<std::string>{"system 0303", "system 0503"}));
    EXPECT_EQ(route.jumpText(), "1 jumps");
}

TEST_F(RouteTest, AFarRouteSearchesWithinTheLargestBufferAndAChangeOrTheEndStopsIt)
{
    RouteCalculator route(*imperium);
    route.Update(list, {0, 0, 0}, {20000, 0, 0}, 1, true);
    // The uncapped size would be (20000 + 9) * 3 = 60027 longs, so this search works in the capped
    // buffer and is still going after 20 steps.
    for (int k = 0; k < 20; ++k)
        EXPECT_FALSE(route.Step(list));
    EXPECT_TRUE(route.running());
    route.Update(list, {7, 7, 0}, {7, 7, 0}, 1, true);
    EXPECT_FALSE(RouteCalculator::SearchRunning());
    EXPECT_EQ(list.items().size(), 1u);

    route.Update(list, {0, 0, 0}, {20000, 0, 0}, 1, true);
    EXPECT_TRUE(route.running());
    route.End();
    EXPECT_FALSE(RouteCalculator::SearchRunning());
    EXPECT_FALSE(route.Step(list));
    // The place listed by the previous Update is gone as well, and End lists no partial route.
    EXPECT_TRUE(list.items().empty());
}

TEST_F(RouteTest, ACalculatorGoneWhileSearchingLeavesNoSearchBehind)
{
    {
        RouteCalculator route(*imperium);
        route.Update(list, {0, 0, 0}, {30, 0, 0}, 1, true);
        EXPECT_TRUE(RouteCalculator::SearchRunning());
    }
    // Leaving the block destroys the calculator in the middle of its search, without a call to
    // End.
    EXPECT_FALSE(RouteCalculator::SearchRunning());
}

}  // namespace
}  // namespace viewer
