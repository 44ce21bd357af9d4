/*
 * Runs the universe's stepped route search and turns its path into a list of places. Update sets
 * up the ends, buffer and state and takes the first step; Step is then called until it returns
 * true, or End abandons the search. state_ and path_ carry the search from call to call, so
 * neither may be touched in between.
 */
#include "route_calculator.h"

#include "system_list.h"

#include "universe/universe.h"

#include <algorithm>
#include <limits>

namespace viewer {

namespace {

// The most longs a 16-bit buffer size can give, whole points only.
constexpr int64_t MOST_LONGS = std::numeric_limits<int16_t>::max() / 3 * 3;

}  // namespace

RouteCalculator*& RouteCalculator::runningSearch()
{
    static RouteCalculator* running = nullptr;
    return running;
}

int16_t RouteCalculator::BufferSize(int32_t distance, int16_t jump)
{
    // Distance 40 with jump 4 gives 40 / 2 + 9 = 29 points, or 87 longs. A jump of 1 skips the
    // division, as its half would be 0.
    int64_t d = std::max<int32_t>(distance, 0);
    if (jump > 1)
        d /= jump / 2;
    return static_cast<int16_t>(std::min((d + 9) * 3, MOST_LONGS));
}

int16_t RouteCalculator::findPath()
{
    return universe_.FINDPATH(from_.x, from_.y, from_.z, to_.x, to_.y, to_.z, path_.data(),
                              static_cast<int16_t>(path_.size()), jump_, nullPoints_ ? 1 : 0, state_);
}

void RouteCalculator::Update(SystemList& list, const Position& from, const Position& to, int16_t jump, bool nullPoints)
{
    End();
    list.Clear();
    if (from.x == to.x && from.y == to.y && from.z == to.z) {
        listPlace(list, from.x, from.y, from.z);
        jumpText_ = "0 jumps";
        return;
    }
    from_ = from;
    to_ = to;
    jump_ = jump;
    nullPoints_ = nullPoints;
    path_.assign(static_cast<std::size_t>(BufferSize(universe_.DIST(from.x, from.y, from.z, to.x, to.y, to.z), jump)),
                 0);
    state_ = ROUTE_START;
    runningSearch() = this;
    const int16_t longs = findPath();
    // A route of one jump, or none at all, ends with the first step.
    if (state_ == ROUTE_DONE)
        listRoute(list, longs);
}

bool RouteCalculator::Step(SystemList& list)
{
    if (!running())
        return false;
    const int16_t longs = findPath();
    if (state_ != ROUTE_DONE)
        return false;
    listRoute(list, longs);
    return true;
}

void RouteCalculator::End()
{
    if (!running())
        return;
    // The closing call passes ROUTE_DONE with the buffer still in place, so path_ is released
    // after it.
    state_ = ROUTE_DONE;
    findPath();
    path_ = {};
    runningSearch() = nullptr;
}

void RouteCalculator::listPlace(SystemList& list, int32_t x, int32_t y, int32_t z)
{
    if (universe_.SYSEXISTS(x, y, z))
        list.AddSystem(universe_.GENERATE(x, y, z));
    else
        list.AddNullPoint(universe_, x, y, z);
}

void RouteCalculator::listRoute(SystemList& list, int16_t longs)
{
    for (int k = 0; 3 * k + 2 < longs; ++k)
        listPlace(list, path_[3 * k], path_[3 * k + 1], path_[3 * k + 2]);
    path_ = {};
    runningSearch() = nullptr;
    // Jumps are one fewer than the places listed, so the count depends on Update having cleared
    // the list: 9 longs are 3 places, 2 jumps.
    jumpText_ = std::to_string(static_cast<int>(list.items().size()) - 1) + " jumps";
}

}  // namespace viewer
