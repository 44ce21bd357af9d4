#pragma once

#include "session.h"

namespace chargen {

// The aging phase (0 none, 1 to 4) of a year that ends at `age` for a race group.
int AgingPhase(int raceGroup, int age);
// The row of the aging table: 3 for Rhassi, 2 for Lupar and Heliani, else 1.
int AgingClass(int raceGroup);

// Ages the character year by year: aging checks by race group and age, with
// the search for anagathics.
void AgeCharacter(Session& s, int years);

}  // namespace chargen
