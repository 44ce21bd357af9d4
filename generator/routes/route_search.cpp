// The resumable depth-first route search of a universe.
#include "universe/universe.h"

#include <memory>
#include <utility>

namespace {

// One point of the route being tried, with the neighbours it can continue to, nearest to the
// destination first.
struct Frame {
    TPOINT point;
    // Index of the candidate in use. It moves on only when the search comes back from that
    // candidate.
    std::size_t next = 0;
    std::vector<TPOINT> candidates;
};

// The one search of the process. It remembers the caller's buffer so that a
// step on another buffer never writes into this one's points.
struct Search {
    // Kept for comparison only; points are written through the pointer passed to each call.
    const int32_t* path;
    int16_t size;
    std::vector<Frame> frames;  // frames.back() is the current point
};

// Shared by all universes, so starting a search anywhere ends the one in progress.
std::unique_ptr<Search> current;

void putPoint(int32_t* path, std::size_t index, const TPOINT& p)
{
    path[3 * index] = p.x;
    path[3 * index + 1] = p.y;
    path[3 * index + 2] = p.z;
}

int32_t offset(int32_t v, int32_t d)
{
    // Unsigned addition wraps around at the ends of the coordinate range, where signed addition
    // would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}

}  // namespace

std::vector<TPOINT> TUNIVERSE::FINDPOSSIBLE(int32_t x, int32_t y, int32_t z, int16_t jump, int16_t nullPoints)
{
    std::vector<TPOINT> found;
    // In two dimensions only the plane of z itself is scanned.
    const int16_t depthRange = DIMENSIONALITY() == 2 ? 0 : jump;
    for (int16_t i = static_cast<int16_t>(-jump); i <= jump; ++i) {
        for (int16_t j = static_cast<int16_t>(-jump); j <= jump; ++j) {
            for (int16_t k = static_cast<int16_t>(-depthRange); k <= depthRange; ++k) {
                if (i == 0 && j == 0 && k == 0)
                    continue;
                const TPOINT cell{offset(x, i), offset(y, j), offset(z, k)};
                // The distance test comes first, so systems are looked up only for cells within
                // the jump. The order of the loops, x then y then z, is the order of the result.
                if (DIST(x, y, z, cell.x, cell.y, cell.z) <= jump && (nullPoints || SYSEXISTS(cell.x, cell.y, cell.z)))
                    found.push_back(cell);
            }
        }
    }
    return found;
}

void TUNIVERSE::ELIMINATEDONE(std::vector<TPOINT>& candidates, const int32_t* path, int16_t points)
{
    // Only points on the present route are excluded, which prevents loops. A cell left by stepping
    // back may be entered again by another way.
    std::erase_if(candidates, [&](const TPOINT& c) {
        for (int16_t p = 0; p < points; ++p)
            if (c == TPOINT{path[3 * p], path[3 * p + 1], path[3 * p + 2]})
                return true;
        return false;
    });
}

// Passes that swap a nearer candidate into the place of the last one kept,
// until a pass swaps nothing; this fixes the order of equal distances.
void TUNIVERSE::SORTPOSSIBLE(int32_t x, int32_t y, int32_t z, std::vector<TPOINT>& candidates)
{
    // Distances are computed once and swapped along with their candidates, so both lists must stay
    // parallel.
    std::vector<int32_t> dist;
    dist.reserve(candidates.size());
    for (const TPOINT& c : candidates)
        dist.push_back(DIST(c.x, c.y, c.z, x, y, z));
    for (bool swapped = true; swapped;) {
        swapped = false;
        // After a swap p stays where it is and q moves on. Distances 3, 1, 2 become 1, 3, 2 in the
        // first pass and 1, 2, 3 in the second; the third swaps nothing and ends the loop.
        std::size_t p = 0;
        for (std::size_t q = 1; q < candidates.size(); ++q) {
            if (dist[q] < dist[p]) {
                std::swap(candidates[p], candidates[q]);
                std::swap(dist[p], dist[q]);
                swapped = true;
            } else {
                p = q;
            }
        }
    }
}

int16_t TUNIVERSE::FINDPATH(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2, int32_t* path,
                            int16_t size, int16_t jump, int16_t nullPoints, int16_t& state)
{
    const TPOINT destination{x2, y2, z2};
    // A starting call sets up the search and then also makes the first move; each later call goes
    // one point forward or back. The return value is the number of longs the route holds.
    if (state == ROUTE_START) {
        current.reset();
        if (!path || size < 3) {
            state = ROUTE_DONE;
            return 0;
        }
        current = std::make_unique<Search>(Search{path, size, {}});
        current->frames.reserve(static_cast<std::size_t>(size / 3));
        Frame& start = current->frames.emplace_back(Frame{{x1, y1, z1}, 0, {}});
        putPoint(path, 0, start.point);
        if (start.point == destination) {
            state = ROUTE_DONE;
        } else {
            start.candidates = FINDPOSSIBLE(x1, y1, z1, jump, nullPoints);
            SORTPOSSIBLE(x2, y2, z2, start.candidates);
            state = ROUTE_RUNNING;
        }
    }
    // A call with another buffer or size, or without a search, ends for its caller and leaves an
    // existing search alone.
    if (!current || current->path != path || current->size != size) {
        state = ROUTE_DONE;
        return 0;
    }
    std::vector<Frame>& frames = current->frames;
    if (state == ROUTE_RUNNING) {
        const std::size_t depth = frames.size() - 1;
        Frame& here = frames.back();
        // The next point must fit whole into the buffer.
        if (here.next < here.candidates.size() && (depth + 2) * 3 <= static_cast<std::size_t>(size)) {
            const TPOINT p = here.candidates[here.next];
            Frame& entered = frames.emplace_back(Frame{p, 0, {}});
            putPoint(path, depth + 1, p);
            if (p == destination) {
                state = ROUTE_DONE;
            } else {
                entered.candidates = FINDPOSSIBLE(p.x, p.y, p.z, jump, nullPoints);
                // The count of depth + 2 includes the point just entered and the start.
                ELIMINATEDONE(entered.candidates, path, static_cast<int16_t>(depth + 2));
                SORTPOSSIBLE(x2, y2, z2, entered.candidates);
            }
        } else if (depth == 0) {
            // Back at the start with nothing left to try: the result is 3, the start alone.
            state = ROUTE_DONE;
        } else {
            // Taken when candidates run out and also when the buffer is full, so the size limits
            // the depth of the search. A buffer of 14 longs refuses a fifth point because it needs
            // 15.
            frames.pop_back();
            ++frames.back().next;
        }
    }
    // The frames belong to the search, so they must be counted before it is released.
    const auto held = static_cast<int16_t>(3 * frames.size());
    // This also covers a caller that passes ROUTE_DONE to end a search early.
    if (state != ROUTE_RUNNING)
        current.reset();
    return held;
}

int16_t TUNIVERSE::FINDPATH(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2, int32_t* path,
                            int16_t size, int16_t jump, int16_t nullPoints)
{
    int16_t state = ROUTE_START;
    int16_t held = 0;
    do
        held = FINDPATH(x1, y1, z1, x2, y2, z2, path, size, jump, nullPoints, state);
    while (state == ROUTE_RUNNING);
    // A result above 0 does not prove success; the last point has to equal the destination.
    return held;
}
