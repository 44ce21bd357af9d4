/*
 * Draws uniform die throws from a Mersenne Twister that is seeded once, from the system clock, at
 * construction.
 */
#include "dice.h"

#include <chrono>

namespace chargen {

RandomDice::RandomDice()
    : engine_(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

int RandomDice::draw(int sides) { return std::uniform_int_distribution<int>(1, sides)(engine_); }

}  // namespace chargen
