#pragma once

#include "core/xrgapi.h"

#include <cstdint>

// The dice every generation draws from: a 32-bit linear congruential state.
// Inline, since generation draws millions of times; the draw count is one
// variable for the whole process.
class XRGAPI TRAND {
public:
    uint32_t state = 1;

    void SRAND(int32_t seed) { state = static_cast<uint32_t>(seed); }
    void MAGIC(int32_t seed, int32_t salt) { state = static_cast<uint32_t>(seed) + static_cast<uint32_t>(salt); }

    // One draw: the high 16 bits of the next state.
    uint16_t RAND()
    {
        ++drawCount;
        state = state * 1103515245u + 12345u;
        return static_cast<uint16_t>(state >> 16);
    }

    // n six-sided dice: n plus each draw's remainder modulo 6.
    int16_t D(int16_t n)
    {
        int sum = n;
        for (int i = 0; i < n; ++i)
            sum += RAND() % 6;
        return static_cast<int16_t>(sum);
    }

    // Draws made by every TRAND of this process.
    static int32_t DICEROLLS() { return static_cast<int32_t>(drawCount); }

private:
    friend class TLANGUAGE;   // adds the draws of a drift it kept
    friend class TSECRECORD;  // counts a sector's existence when its fill would ask it
    friend class TUNIVERSE;   // adds the draws of a default name it kept
    // Wider than the state, so that the compiler knows a draw's count is never
    // a TRAND's state and keeps the state in a register across draws; read as
    // its low 32 bits.
    static inline uint64_t drawCount = 0;
};

static_assert(sizeof(TRAND) == 4, "TRAND is held by value across the library boundary");
