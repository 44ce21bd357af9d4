#pragma once

#include <cstdint>

// The three conversions of one axis of a place, without overflow near the
// ends of the 32-bit range (for negative v, ~v is -v - 1). Inline, since the
// first touch of a sector converts every one of its cells several times.
namespace xrg::axis {

inline int32_t sectorIndex(int32_t v, int32_t size) { return v >= 0 ? v / size : ~(~v / size); }

inline int32_t subsectorIndex(int32_t v, int32_t size)
{
    if (v >= 0)
        return v / size;
    return static_cast<int32_t>((int64_t{v} - 1) / size - 1);
}

inline int32_t positionInSector(int32_t v, int32_t size)
{
    if (v >= 0)
        return v % size;
    return static_cast<int32_t>((int64_t{v} - 1) % size + size - 1);
}

// The place of a sector whose position in it is `position`: the inverse of
// positionInSector, which for negative places is (v - 2) modulo the size.
inline int64_t placeInSector(int32_t sector, int32_t position, int32_t size)
{
    const int64_t first = int64_t{sector} * size;
    return sector >= 0 ? first + position : first + (position + 2) % size;
}

}  // namespace xrg::axis
