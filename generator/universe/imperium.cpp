#include "universe/imperium.h"

#include "core/build_variant.h"
#include "universe/merchant_seeds.h"
#include "universe/place_search.h"

#include "core/trand.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Bit i of the low 16 bits of v becomes bit 2i.
uint32_t spreadBits(int32_t v)
{
    uint32_t b = static_cast<uint32_t>(v) & 0xFFFFu;
    b = (b | b << 8) & 0x00FF00FFu;
    b = (b | b << 4) & 0x0F0F0F0Fu;
    b = (b | b << 2) & 0x33333333u;
    b = (b | b << 1) & 0x55555555u;
    return b;
}

// The row of a hex along the grid's rising diagonal: with it, hex distance is
// the largest of the column, row and combined differences.
int64_t diagonalRow(int64_t x, int64_t y) { return y - (x - (x & 1)) / 2; }

}  // namespace

TIMPERIUM::TIMPERIUM() : TUNIVERSE(32, 40, 1, 8, 10, 1) { INIT(); }

void TIMPERIUM::INIT() { type = 14; }

int16_t TIMPERIUM::SHAPE() const { return 1; }

int16_t TIMPERIUM::DIMENSIONALITY() const { return 2; }

int32_t TIMPERIUM::XYZSEED(int32_t x, int32_t y, int32_t z, TRANGE range) const
{
    if constexpr (xrg::build::decimalImperiumSeeds)
        return xrg::merchant::imperiumSeed(x, y, range);
    if (range == SUBSECTORRANGE)
        GYCTOGUC(x, y, z, x, y, z);
    else if (range == SECTORRANGE)
        GYCTOGSC(x, y, z, x, y, z);
    return static_cast<int32_t>(spreadBits(x) | spreadBits(y) << 1);
}

int16_t TIMPERIUM::MATURITY(int32_t x, int32_t y, int32_t) const
{
    const int32_t m = std::max(std::abs(x / sectorW / 2), std::abs(y / sectorH / 2));
    return static_cast<int16_t>(m <= 4 ? 4 - m : 4);
}

int16_t TIMPERIUM::DENSITY(int32_t x, int32_t y, int32_t z) const
{
    if (z != 0)
        return 0;
    TRAND dice;
    dice.MAGIC(XYZSEED(x, y, z, SECTORRANGE), 2);
    const int a = dice.RAND();
    dice.MAGIC(XYZSEED(x, y, z, SUBSECTORRANGE), 2);
    const int b = dice.RAND();
    return static_cast<int16_t>(a % 3 + b % 3);
}

int16_t TIMPERIUM::EXISTS(int32_t x, int32_t y, int32_t z) const
{
    if (z != 0)
        return 0;
    const int16_t k = DENSITY(x, y, z);
    TRAND dice;
    dice.MAGIC(XYZSEED(xrg::build::existenceByRow ? 0 : x, y, z, SYSTEMRANGE), 2);
    if (k == 0)
        return dice.D(2) >= 12;
    return dice.D(1) >= 7 - k;
}

// The density's two draws, then one die, or two where the density is 0.
int32_t TIMPERIUM::existenceDraws(int32_t x, int32_t y, int32_t z) const
{
    if (z != 0)
        return 0;
    return DENSITY(x, y, z) == 0 ? 4 : 3;
}

int32_t TIMPERIUM::DIST(int32_t x1, int32_t y1, int32_t, int32_t x2, int32_t y2, int32_t) const
{
    const int64_t dx = int64_t(x1) - x2;
    const int64_t dr = diagonalRow(x1, y1) - diagonalRow(x2, y2);
    const int64_t steps = std::max({std::abs(dx), std::abs(dr), std::abs(dx + dr)});
    return static_cast<int32_t>(std::min<int64_t>(steps, INT32_MAX));
}

int16_t TIMPERIUM::GENERATEWITHIN(int32_t x, int32_t y, int32_t, int16_t r, TSYSTEM** systems, int16_t count)
{
    xrg::PlaceSearch search(*this, systems, count);
    for (int32_t j = -r; j <= r; ++j)
        for (int32_t k = -r; k <= r; ++k) {
            const auto px = xrg::offsetPlace(x, j);
            const auto py = xrg::offsetPlace(y, k);
            if (px && py && DIST(*px, *py, 0, x, y, 0) <= r && search.take(*px, *py, 0))
                return search.found();
        }
    return search.found();
}

void TIMPERIUM::HOMESYSTEM(int32_t& x, int32_t& y, int32_t& z) const
{
    x = 0;
    y = 39;
    z = 0;
}
