#pragma once

#include "session.h"

namespace chargen {

// A fresh character (the name stays): plain 2d6 characteristics, no skills,
// a random homeworld and its background skills, an empty history.
void ResetCharacter(Session& s);

// Adds the signed `n` to the brownie points.
void AddBrowniePoints(Session& s, int n);

}  // namespace chargen
