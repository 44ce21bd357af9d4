/*
 * Checks the route search on small maps, both one step at a time and run to the end. The fixture
 * clears a sector, lets each test place its systems, and gives the search a buffer whose contents
 * are compared with the expected points. Return values count longs, three to a point, so 6 means
 * two points and 3 means the start alone. Further tests cover the buffer limits, the change from
 * one search to another, and the order of candidates on which the routes depend.
 */
#include "universe/imperium.h"
#include "sector_files.h"
#include "universe/sysgen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

namespace sf = sector_files;

// A two-dimensional universe whose sector (0, 0) holds systems only at `cells`.
class Route : public ::testing::Test {
protected:
    void SetUp() override
    {
        sf::useSaveDir();
        // Starting from an empty sector ensures that only the cells a test lists can be stepped
        // on.
        ASSERT_EQ(u.CLEARSECTOR(0, 0, 0), 0);
    }
    void systems(std::initializer_list<std::array<int32_t, 2>> cells)
    {
        for (const auto& [x, y] : cells)
            ASSERT_EQ(u.SETSYSEXISTS(1, x, y, 0), 0);
    }
    std::vector<std::array<int32_t, 3>> points(int16_t longs) const
    {
        std::vector<std::array<int32_t, 3>> p;
        // The bound drops an incomplete point at the end, so 14 longs give four points.
        for (int16_t i = 0; i + 2 < longs; i += 3)
            p.push_back({path[i], path[i + 1], path[i + 2]});
        return p;
    }
    int16_t step(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t size, int16_t jump, int16_t& state,
                 int16_t nullPoints = 0)
    {
        return u.FINDPATH(x1, y1, 0, x2, y2, 0, path.data(), size, jump, nullPoints, state);
    }

    TIMPERIUM u;
    std::array<int32_t, 64> path{};
};

using P = std::vector<std::array<int32_t, 3>>;

TEST_F(Route, OneJumpApartEndsAtTheFirstRunningStep)
{
    systems({{5, 5}, {6, 5}, {4, 5}});
    int16_t state = ROUTE_START;
    // One call is enough because the starting call also makes the first move.
    EXPECT_EQ(step(5, 5, 6, 5, 30, 1, state), 6);
    EXPECT_EQ(state, ROUTE_DONE);
    EXPECT_EQ(points(6), (P{{5, 5, 0}, {6, 5, 0}}));
}

TEST_F(Route, NoSystemInRangeEndsWithoutARoute)
{
    systems({{5, 5}, {9, 5}});
    int16_t state = ROUTE_START;
    // The systems lie four cells apart and the jump is 2, so the start has no candidates.
    EXPECT_EQ(step(5, 5, 9, 5, 30, 2, state), 3);
    EXPECT_EQ(state, ROUTE_DONE);
    EXPECT_EQ(points(3), (P{{5, 5, 0}}));
}

TEST_F(Route, StepsForwardAndBackOneAtATime)
{
    // (5, 4) lies nearest the goal but leads nowhere.
    systems({{4, 3}, {4, 4}, {5, 2}, {5, 4}, {6, 3}, {7, 2}, {8, 3}, {9, 3}, {10, 4}});
    int16_t state = ROUTE_START;
    std::vector<int16_t> lengths;
    // The cap on the number of steps lets the test fail instead of running forever if the search
    // never ends.
    while (state != ROUTE_DONE && lengths.size() < 40)
        lengths.push_back(step(4, 4, 10, 4, 60, 1, state));
    // The 6 enters (5, 4), the 3 steps back from it, and the second 6 enters (4, 3). From there
    // each step adds one point up to eight.
    EXPECT_EQ(lengths, (std::vector<int16_t>{6, 3, 6, 9, 12, 15, 18, 21, 24}));
    EXPECT_EQ(points(24), (P{{4, 4, 0}, {4, 3, 0}, {5, 2, 0}, {6, 3, 0}, {7, 2, 0}, {8, 3, 0}, {9, 3, 0}, {10, 4, 0}}));
    EXPECT_EQ(u.FINDPATH(4, 4, 0, 10, 4, 0, path.data(), 60, 1, 0), 24);
}

TEST_F(Route, ShortBufferOrMissingDestinationEndsWithoutARoute)
{
    systems({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    // Five points need exactly 15 longs.
    EXPECT_EQ(u.FINDPATH(1, 1, 0, 5, 1, 0, path.data(), 15, 1, 0), 15);
    // 14 longs hold four points, not five.
    EXPECT_EQ(u.FINDPATH(1, 1, 0, 5, 1, 0, path.data(), 14, 1, 0), 3);
    // The destination holds no system, so every way is tried before the search gives up at the
    // start.
    EXPECT_EQ(u.FINDPATH(1, 1, 0, 6, 1, 0, path.data(), 60, 1, 0), 3);
    // Empty cells may be stepped on when allowed.
    EXPECT_EQ(u.FINDPATH(1, 1, 0, 7, 1, 0, path.data(), 60, 1, 1), 21);
}

TEST_F(Route, DegenerateCallsStayInsideTheBuffer)
{
    systems({{1, 1}, {2, 1}, {3, 1}});
    // The fill value shows whether the search wrote anything.
    path.fill(-9);
    int16_t state = ROUTE_START;
    // Two longs cannot hold even the start point.
    EXPECT_EQ(step(1, 1, 3, 1, 2, 1, state), 0);
    EXPECT_EQ(state, ROUTE_DONE);
    EXPECT_EQ(path[0], -9);

    state = ROUTE_RUNNING;  // no search exists
    EXPECT_EQ(step(1, 1, 3, 1, 30, 1, state), 0);
    EXPECT_EQ(state, ROUTE_DONE);

    state = ROUTE_START;
    // Start and destination are the same, which is a complete route of one point.
    EXPECT_EQ(step(2, 1, 2, 1, 30, 1, state), 3);
    EXPECT_EQ(state, ROUTE_DONE);
    EXPECT_EQ(points(3), (P{{2, 1, 0}}));
}

TEST_F(Route, ANewSearchDiscardsTheOldOne)
{
    systems({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    std::array<int32_t, 30> other{};
    other.fill(-9);
    int16_t first = ROUTE_START;
    EXPECT_EQ(u.FINDPATH(1, 1, 0, 5, 1, 0, other.data(), 30, 1, 0, first), 6);
    int16_t second = ROUTE_START;
    // The new start replaces the search that was running on the other buffer.
    EXPECT_EQ(step(5, 1, 1, 1, 30, 1, second), 6);
    // The first caller's buffer is not the search's: it is told the search is over.
    EXPECT_EQ(u.FINDPATH(1, 1, 0, 5, 1, 0, other.data(), 30, 1, 0, first), 0);
    EXPECT_EQ(first, ROUTE_DONE);
    // The third point of the first route would begin at index 6, so the refused call wrote nothing
    // there.
    EXPECT_EQ(other[6], -9);
    // The second goes on; asked to end, it gives what it holds.
    EXPECT_EQ(step(5, 1, 1, 1, 30, 1, second), 9);
    second = ROUTE_DONE;
    // The held length comes back without another move, and the search is released; that is why the
    // next call returns 0.
    EXPECT_EQ(step(5, 1, 1, 1, 30, 1, second), 9);
    second = ROUTE_RUNNING;
    EXPECT_EQ(step(5, 1, 1, 1, 30, 1, second), 0);
}

TEST_F(Route, CandidatesInTheirOrder)
{
    systems({{5, 5}, {6, 5}, {4, 4}, {5, 7}, {4, 6}});
    // The results come in scan order, by x and then y, not in the order the systems were placed.
    EXPECT_EQ(u.FINDPOSSIBLE(5, 5, 0, 1, 0), (std::vector<TPOINT>{{4, 6, 0}, {6, 5, 0}}));
    auto all = u.FINDPOSSIBLE(5, 5, 0, 1, 1);
    EXPECT_EQ(all, (std::vector<TPOINT>{{4, 5, 0}, {4, 6, 0}, {5, 4, 0}, {5, 6, 0}, {6, 5, 0}, {6, 6, 0}}));
    u.SORTPOSSIBLE(8, 5, 0, all);
    // Candidates at equal distance have a fixed order too, so replacing the sorting method could
    // change routes and fail here.
    EXPECT_EQ(all, (std::vector<TPOINT>{{6, 5, 0}, {6, 6, 0}, {5, 4, 0}, {5, 6, 0}, {4, 5, 0}, {4, 6, 0}}));
    const int32_t done[] = {6, 6, 0, 4, 5, 0};
    TUNIVERSE::ELIMINATEDONE(all, done, 2);
    // Removal keeps the order of the remaining candidates.
    EXPECT_EQ(all, (std::vector<TPOINT>{{6, 5, 0}, {5, 4, 0}, {5, 6, 0}, {4, 6, 0}}));

    TSYSGEN g;
    // This universe also scans z, which adds the cells above and below.
    EXPECT_EQ(g.FINDPOSSIBLE(0, 0, 0, 1, 1),
              (std::vector<TPOINT>{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
}

}  // namespace
