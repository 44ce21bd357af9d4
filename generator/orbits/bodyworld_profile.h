#pragma once

#include <cstdint>

class TMAINWORLD;

namespace xrg::world {

// The digit values of a world's profile; `port` is the starport's letter.
struct Profile {
    int16_t port;
    int16_t size;
    int16_t atmosphere;
    int16_t hydrographics;
    int16_t population;
    int16_t government;
    int16_t law;
    int16_t tech;
};

Profile profileOf(const TMAINWORLD& world);

}  // namespace xrg::world
