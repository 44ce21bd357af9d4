#pragma once

#include "session.h"

#include <string>
#include <string_view>

namespace chargen {

// A rule that may be broken: no without asking under Strict rules.
bool BendRules(Session& s, const std::string& message);
// An option the player may take, asked under any rules.
bool OfferOption(Session& s, const std::string& message);

// The racial modifier of a characteristic when it is rolled; kOneDieMarker
// means it is rolled as one die.
inline constexpr int kOneDieMarker = 91;
int CreationModifier(int race, int index);

// Makes the character of `race`, with the characteristic shifts and the
// Duraki and Quessar rules.
void ChangeRace(Session& s, int race);

// 0 not Quessar, 1 Prole, 2 Intendant, 3 Noble.
int QuessarClass(const Session& s);
std::string_view QuessarClassName(int quessarClass);

// The Quessar talent attempts.
void SelectPsionicTalent(Session& s);

}  // namespace chargen
