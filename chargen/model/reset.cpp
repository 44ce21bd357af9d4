/*
 * Puts the session back to a new character aged 18 with fresh rolls and a new homeworld, and keeps
 * the brownie point balance.
 */
#include "reset.h"

#include "homeworld_wizard.h"

namespace chargen {

void ResetCharacter(Session& s)
{
    ClearHistory(s);
    Character& c = s.character;
    const std::string none = "-";
    c.rank = c.branch = c.skin = c.eyes = c.hair = c.note1 = c.note2 = none;
    c.race = MixedHuman;
    c.sex = 0;
    c.service = kNoService;
    c.browniePoints = 0;
    c.apparentAge = 18;
    c.actualAge = 18;
    c.term = 0;
    c.year = 0;
    for (int& value : c.characteristics) {
        const int first = D6(s);
        value = first + D6(s);
    }
    // Clears old skills to -1 before the homeworld wizard runs; clearing them afterwards would
    // wipe the background skills it gives.
    c.skills.fill(-1);
    InitHomeworld(s.homeworld);
    HomeworldWizard(s, true);
    s.side = SideValues{};
    s.college = CollegeRecords{};
    s.termFlags = TermFlags{};
    for (Region r : {Region::Service, Region::Identity, Region::Characteristics, Region::Skills, Region::Decorations})
        s.redraw(r);
}

void AddBrowniePoints(Session& s, int n)
{
    s.character.browniePoints += n;
    s.redraw(Region::Service);
}

}  // namespace chargen
