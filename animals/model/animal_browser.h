#pragma once

#include "animals/animals.h"
#include "core/trand.h"
#include "universe/mainworld.h"

#include <cstdint>
#include <string>
#include <vector>

namespace animals {

// What one encounter row shows.
struct AnimalTexts {
    std::string name, quantity, type, subtype, movement, weight, hits, damage, weapon, flee, attack, speed;
};

// A random world with its encounter tables, and the dice the user's
// commands draw from.
class AnimalBrowser {
public:
    // The dice start at state 1 and are seeded with `clockSeconds`; then the
    // first world and its tables are made.
    explicit AnimalBrowser(int32_t clockSeconds);

    // A new world and new tables from the same dice.
    void change();
    // An encounter row by the two-dice roll: 0 to 10.
    int randomRow();

    static std::vector<std::string> terrainLines();
    // Eleven lines, numbered 2 to 12.
    std::vector<std::string> animalLines(int terrain) const;
    AnimalTexts texts(int terrain, int row) const;
    std::string profile();

private:
    void makeWorld();

    TMAINWORLD world_;
    TANIMALS animals_;
    TRAND dice_;
};

}  // namespace animals
