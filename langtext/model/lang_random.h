#pragma once

#include <cstdint>

namespace langtext {

// The program's one random generator: a 32-bit linear congruential state.
// Every generation and translation draws from it, so its order of draws is
// part of what a seed gives.
void SeedRandom(uint16_t seed);
// The next draw, 0 to 32767.
int16_t Random();

}  // namespace langtext
