#pragma once

#include <cmath>
#include <cstdint>

namespace merchant {

// Money, dates and counts are worked out in 64 bits and kept as the 32-bit
// value the document holds (wrapping as that value does).
inline int32_t keep32(int64_t value) { return static_cast<int32_t>(value); }

// A price in whole credits: truncated toward zero, held within 32 bits.
inline int64_t wholeCredits(double price)
{
    if (std::isnan(price))
        return 0;
    if (price <= -2147483648.0)
        return INT32_MIN;
    if (price >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int64_t>(price);
}

}  // namespace merchant
