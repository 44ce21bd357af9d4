#pragma once

// The merchant build's two-dimensional seeds: the place's decimal digits read
// back as one number and scrambled once.

#include <cstdint>
#include <cstdio>

namespace xrg::merchant {

// The leading decimal number of `text` as a 32-bit atol reads it: blanks, an
// optional sign, then digits up to the first other character, modulo 2^32.
inline uint32_t decimalSeed(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    uint32_t v = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        v = v * 10u + static_cast<uint32_t>(*text - '0');
    return negative ? 0u - v : v;
}

// The seed of (x, y) for range 0 (cell), 1 (regions 16 cells wide) or 2 (64).
inline int32_t imperiumSeed(int32_t x, int32_t y, int range)
{
    auto xs = static_cast<int32_t>(static_cast<uint32_t>(x) + 10000u);
    auto ys = static_cast<int32_t>(static_cast<uint32_t>(y) + 16u);
    const int shift = range == 1 ? 4 : range == 2 ? 6 : 0;
    xs >>= shift;
    ys >>= shift;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%ld%ld", static_cast<long>(xs), static_cast<long>(ys));
    return static_cast<int32_t>(decimalSeed(digits) * 1103515245u + 12345u);
}

}  // namespace xrg::merchant
