#pragma once

#include "session.h"

namespace chargen {

// Sets the homeworld's profile step by step (or every step at random), then
// the background skills of its tech level. Cancel restores the profile.
void HomeworldWizard(Session& s, bool random);

// Gives and removes the background skills of the homeworld's tech level.
void ApplyBackgroundSkills(Session& s);

}  // namespace chargen
