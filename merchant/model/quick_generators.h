#pragma once

#include "core/trand.h"
#include "universe/mainworld.h"

#include <string>

namespace merchant {

// Fifty words of the world's language, seven to a line.
std::string QuickWords(TMAINWORLD& world);

struct QuickNpc {
    std::string upp, age, skills;
};
// One NPC from the dice as they stand.
QuickNpc DrawNpc(TRAND& dice);

std::string PatronText(TRAND& dice);
std::string RumourText(TRAND& dice);
std::string GroupText(TRAND& dice, const TMAINWORLD& world);
std::string UrbanEncounter(TRAND& dice, const TMAINWORLD& world);
std::string WildernessEncounter(TRAND& dice, const TMAINWORLD& world);
std::string SpaceEncounter(TRAND& dice, const TMAINWORLD& world);

}  // namespace merchant
