/*
 * Converts homeworld profile digits to and from numbers and resets a world to the blank profile "X
 * 000 000 0".
 */
#include "homeworld.h"

#include "text_helpers.h"

namespace chargen {

int Homeworld::value(WorldDigit d) const { return DigitValue(digit(d)); }

void Homeworld::setValue(WorldDigit d, int v) { setDigit(d, HexDigit(v)); }

void InitHomeworld(Homeworld& world)
{
    world.name = "-";
    world.profile = "X 000 000 0";
    world.spare = " ";
}

}  // namespace chargen
