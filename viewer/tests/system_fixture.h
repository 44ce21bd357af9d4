#pragma once

// A system of the two-dimensional universe whose tree has what a test needs:
// the first in sector 0 that passes the test given.
#include "universe_fixture.h"

#include "orbits/bodystar.h"
#include "universe/imperium.h"
#include "universe/system.h"

#include <functional>

namespace viewer_test {

inline int bodiesOf(TSYSTEM& system)
{
    int n = 0;
    for (TBODY* b = system.SYSTEMROOT(); b; b = b->NEXT(system.root))
        ++n;
    return n;
}

inline TSYSTEM* findSystem(TUNIVERSE& universe, const std::function<bool(TSYSTEM&)>& wanted)
{
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 32; ++x) {
            if (!universe.SYSEXISTS(x, y, 0))
                continue;
            TSYSTEM* s = universe.GENERATE(x, y, 0);
            if (wanted(*s))
                return s;
            universe.DELETE(s);
        }
    return nullptr;
}

// The first satellite of `parent` of that kind with satellites of its own when asked.
inline TBODY* satelliteOf(TBODY& parent, int16_t kind, bool withSatellites = false)
{
    for (TBODY* s = parent.satellites; s; s = s->next)
        if (s->kind == kind && (!withSatellites || s->satellites))
            return s;
    return nullptr;
}

}  // namespace viewer_test
