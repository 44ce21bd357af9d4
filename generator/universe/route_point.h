#pragma once

#include <cstdint>

// One cell of a route: galaxy coordinates.
struct TPOINT {
    int32_t x;
    int32_t y;
    int32_t z;

    friend bool operator==(const TPOINT&, const TPOINT&) = default;
};

// The caller's state word of a stepped route search.
enum : int16_t {
    ROUTE_START = 0,  // asks to start
    ROUTE_RUNNING = 1,
    ROUTE_DONE = -1,  // ended, or asks to end
};
