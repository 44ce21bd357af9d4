#pragma once

#include "viewer_settings.h"

#include <cstdint>
#include <string>
#include <vector>

class TUNIVERSE;

namespace viewer {

class SystemList;

// The route calculator's search between two places within a jump range: the
// library's stepped route search with its path buffer, and the route it
// lists. The library keeps one search for the whole program, so at most one
// calculator searches at a time.
class RouteCalculator {
public:
    explicit RouteCalculator(TUNIVERSE& universe) : universe_(universe) {}
    RouteCalculator(const RouteCalculator&) = delete;
    RouteCalculator& operator=(const RouteCalculator&) = delete;
    ~RouteCalculator() { End(); }

    // Ends a running search and clears the list. The same place at both ends
    // is listed at once; any other pair starts a search, listed when it ends.
    void Update(SystemList& list, const Position& from, const Position& to, int16_t jump, bool nullPoints);
    // One step of the running search; true when the search ended with it.
    bool Step(SystemList& list);
    // Ends a running search without listing it.
    void End();

    bool running() const { return runningSearch() == this; }
    // "n jumps" of the route listed last; empty before the first.
    const std::string& jumpText() const { return jumpText_; }

    // Whether a calculator of the program is searching.
    static bool SearchRunning() { return runningSearch() != nullptr; }
    // The path buffer in longs for places `distance` apart: distance /
    // (jump div 2) + 9 points, cut to what the library's 16-bit size holds.
    static int16_t BufferSize(int32_t distance, int16_t jump);

private:
    static RouteCalculator*& runningSearch();
    int16_t findPath();
    void listPlace(SystemList& list, int32_t x, int32_t y, int32_t z);
    void listRoute(SystemList& list, int16_t longs);

    TUNIVERSE& universe_;
    Position from_, to_;
    int16_t jump_ = 2;
    bool nullPoints_ = false;
    int16_t state_ = 0;
    std::vector<int32_t> path_;
    std::string jumpText_;
};

}  // namespace viewer
