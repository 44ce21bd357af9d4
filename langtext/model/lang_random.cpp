/*
 * Steps one 32-bit state and returns its bits 16 to 30 as the draw.
 */
#include "lang_random.h"

namespace langtext {
namespace {

uint32_t state = 0;

}  // namespace

void SeedRandom(uint16_t seed) { state = seed; }

int16_t Random()
{
    state = state * 214013u + 2531011u;
    return static_cast<int16_t>((state >> 16) & 0x7fff);
}

}  // namespace langtext
