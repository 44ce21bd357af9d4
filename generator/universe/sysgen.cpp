/*
 * Decides from the coordinates alone where systems lie in a three-dimensional grid, keeping no
 * record of filled cells. Each question turns the place into a seed and starts its own dice from
 * it, so asking again gives the same answer. Density falls with distance from the origin, a draw
 * shared by a whole block of cells shifts it, and the resulting growth feeds both EXISTS and
 * MATURITY. GENERATEWITHIN walks a ball of cells and hands each place to a PlaceSearch.
 */
#include "universe/sysgen.h"

#include "universe/place_search.h"
#include "core/trand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

__extension__ typedef unsigned __int128 Wide;

// The least n with n * n >= s.
uint64_t ceilSqrt(Wide s)
{
    // The floating-point root is only a first guess; the loops step it to the exact ceiling. For s
    // = 10 the guess 3 becomes 4.
    auto n = static_cast<uint64_t>(std::sqrt(static_cast<long double>(s)));
    while (Wide(n) * n < s)
        ++n;
    while (n > 0 && Wide(n - 1) * (n - 1) >= s)
        --n;
    return n;
}

Wide square(int32_t a, int32_t b)
{
    // Widened before subtracting, since two int32_t values can lie up to 2^32 - 1 apart.
    const uint64_t d = static_cast<uint64_t>(std::llabs(int64_t(a) - b));
    return Wide(d) * d;
}

}  // namespace

TSYSGEN::TSYSGEN() : TUNIVERSE(10, 10, 10, 5, 5, 5) { INIT(); }

void TSYSGEN::INIT() { type = 13; }

int16_t TSYSGEN::SHAPE() const { return 0; }

int16_t TSYSGEN::DIMENSIONALITY() const { return 3; }

int32_t TSYSGEN::XYZSEED(int32_t x, int32_t y, int32_t z, TRANGE range) const
{
    // The shift drops low bits, so x from 0 to 15 gives one subsector seed; the masks then pack
    // 11, 11 and 10 bits.
    const int shift = range == SUBSECTORRANGE ? 4 : range == SECTORRANGE ? 6 : 0;
    const auto bits = [shift](int32_t v, uint32_t mask) { return static_cast<uint32_t>(v >> shift) & mask; };
    return static_cast<int32_t>(bits(x, 0x7FF) << 21 | bits(y, 0x7FF) << 10 | bits(z, 0x3FF));
}

int16_t TSYSGEN::DENSITY(int32_t x, int32_t y, int32_t z) const
{
    const int64_t sum = std::llabs(x) + std::llabs(y) + std::llabs(z);
    // One point is lost per 1250 of the coordinate sum: the home system's 30008 gives 80 - 24 =
    // 56. The clamp keeps far places within int16_t.
    return static_cast<int16_t>(std::max<int64_t>(80 - sum * 80 / 100000, INT16_MIN));
}

int32_t TSYSGEN::growth(int32_t x, int32_t y, int32_t z) const
{
    TRAND dice;
    dice.MAGIC(XYZSEED(x, y, z, SUBSECTORRANGE), 2);
    return DENSITY(x, y, z) + dice.RAND() % 40 - 20;
}

int16_t TSYSGEN::MATURITY(int32_t x, int32_t y, int32_t z) const
{
    // Division truncates towards zero: growth 65 gives 4, 19 and -19 give 1, and -40 gives -1.
    const int32_t g = growth(x, y, z) / 20;
    return static_cast<int16_t>(g < 4 ? g + 1 : 4);
}

int16_t TSYSGEN::EXISTS(int32_t x, int32_t y, int32_t z) const
{
    const int32_t g = growth(x, y, z);
    TRAND dice;
    dice.MAGIC(XYZSEED(x, y, z, SYSTEMRANGE), 2);
    // The bound is inclusive: growth 56 admits remainders 0 to 56.
    return dice.RAND() % 100 <= g;
}

// The growth's draw and the system's.
int32_t TSYSGEN::existenceDraws(int32_t, int32_t, int32_t) const { return 2; }

int32_t TSYSGEN::DIST(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2) const
{
    // Rounded up, so offsets of 1, 1 and 0 are 2 apart, not 1.
    const uint64_t n = ceilSqrt(square(x1, x2) + square(y1, y2) + square(z1, z2));
    return static_cast<int32_t>(std::min<uint64_t>(n, INT32_MAX));
}

int16_t TSYSGEN::GENERATEWITHIN(int32_t x, int32_t y, int32_t z, int16_t r, TSYSTEM** systems, int16_t count)
{
    xrg::PlaceSearch search(*this, systems, count);
    const int64_t rr = int64_t(r) * r;
    for (int64_t j = -r; j <= r; ++j)
        for (int64_t k = -r; k <= r; ++k) {
            // Skips a whole column outside the ball before its inner loop starts.
            if (j * j + k * k > rr)
                continue;
            for (int64_t l = -r; l <= r; ++l) {
                if (j * j + k * k + l * l > rr)
                    continue;
                const auto px = xrg::offsetPlace(x, static_cast<int32_t>(j));
                const auto py = xrg::offsetPlace(y, static_cast<int32_t>(k));
                const auto pz = xrg::offsetPlace(z, static_cast<int32_t>(l));
                // The coordinates are tested before they are dereferenced; a true result from take
                // ends the walk early.
                if (px && py && pz && search.take(*px, *py, *pz))
                    return search.found();
            }
        }
    return search.found();
}

char* TSYSGEN::SSHORTNUM(int32_t x, int32_t y, int32_t z)
{
    // Shared by all calls, so the next one overwrites the text. The home system gives "030203".
    static char text[40];
    std::snprintf(text, sizeof text, "%02ld%02ld%02ld", long(x % 10), long(y % 10), long(z % 10));
    return text;
}

void TSYSGEN::HOMESYSTEM(int32_t& x, int32_t& y, int32_t& z) const
{
    x = 10003;
    y = 10002;
    z = 10003;
}
