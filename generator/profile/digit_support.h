#pragma once

// Helpers of the profile digits (internal to the library): their cached INI
// texts and their arithmetic.

#include "core/tobject.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace xrg::digit {

// A generated sum as a digit's 16-bit value, saturated at the type's ends (the
// digit's VALIDATE then clamps it to its range).
inline int16_t toValue(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// A value brought into the range low-high.
inline int16_t clamped(int16_t v, int16_t low, int16_t high) { return std::clamp(v, low, high); }

// The cached text of key `prefix` followed by v in decimal, for v from `low`
// to low + N - 1; the empty text for any other v.
template <std::size_t N>
const char* numbered(TOBJECT& owner, const char* prefix, int v, int low, std::array<char*, N>& caches)
{
    if (v < low || v - low >= static_cast<int>(N))
        return "";
    char*& cache = caches[static_cast<std::size_t>(v - low)];
    if (!cache) {
        char key[32];
        std::snprintf(key, sizeof key, "%s%d", prefix, v);
        owner.DOCONST(key, cache);
    }
    return cache;
}

// Consecutive spans of values that share a key: each span runs from the end of
// the one before (or `low`) up to and including `high`.
struct Span {
    int high;
    const char* key;
};

// The cached text of the span that holds v; the empty text outside them all.
template <std::size_t N>
const char* spanned(TOBJECT& owner, int v, int low, const std::array<Span, N>& spans, std::array<char*, N>& caches)
{
    if (v < low)
        return "";
    for (std::size_t i = 0; i < N; ++i)
        if (v <= spans[i].high)
            return owner.DOCONST(spans[i].key, caches[i]);
    return "";
}

}  // namespace xrg::digit
