#include "trand.h"

namespace {
uint32_t drawCount = 0;
}

uint16_t TRAND::RAND()
{
    ++drawCount;
    state = state * 1103515245u + 12345u;
    return static_cast<uint16_t>(state >> 16);
}

int16_t TRAND::D(int16_t n)
{
    int sum = n;
    for (int i = 0; i < n; ++i)
        sum += RAND() % 6;
    return static_cast<int16_t>(sum);
}

int32_t TRAND::DICEROLLS() { return static_cast<int32_t>(drawCount); }
