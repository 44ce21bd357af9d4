// Seeds of character_sheet_check: sheets that the generator writes (a fresh
// character, one with history and decorations) and a file of other text.
#include "seed_corpus.h"

#include <character_sheet.h>
#include <reset.h>
#include <scripted.h>

namespace stelvane_fuzz {

std::vector<std::string> validSeeds()
{
    chargen_test::ScriptedDice dice{3, 4, 5, 3, 2, 2, 6, 6, 1, 1, 4, 5, 6, 4, 3, 3, 4, 4, 3, 4, 5, 2, 4, 3, 2, 3, 4, 2};
    chargen_test::ScriptedAnswers answers;
    chargen::Session s(dice, answers);
    chargen::ResetCharacter(s);
    std::vector<std::string> seeds{chargen::CharacterSheet(s)};
    s.character.name = "Ayla Verrin";
    s.character.skin = "";
    s.side.decorations[3] = 2;
    chargen::AddHistoryLine(s, "18 Enlisting in Navy");
    chargen::AddHistoryLine(s, "+Gained 1 level(s) of Pilot");
    seeds.push_back(chargen::CharacterSheet(s));
    seeds.push_back("Name: a list of names\nRace: to the finish\n");
    return seeds;
}

}  // namespace stelvane_fuzz
