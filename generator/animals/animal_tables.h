#pragma once

// The tables the encounter rows are drawn from.
#include <cstdint>

namespace xrg::animals {

enum Column { Land, Swamp, Marsh, Desert, Surface, Sea };

struct Terrain {
    const char* name;
    int subtypeDm;
    int weightDm;
    Column movement;
};
extern const Terrain kTerrains[22];

// Class of each row, dice results 2 to 12.
extern const int16_t kRowClasses[11];

// By class (scavenger, herbivore, omnivore, carnivore) and subtype roll 0-13.
extern const int16_t kSubtypes[4][14];
extern const int16_t kQuantities[4][14];

struct MovementCell {
    int16_t movement;
    int weightChange;
};
// By movement roll 2-12 and column.
extern const MovementCell kMovement[11][6];

struct WeightRow {
    int32_t kg;
    int16_t hits, dice, add, x, secondDice, secondAdd;
};
extern const WeightRow kWeights[20];

struct Behaviour {
    int16_t flee, attack, speed, leastSpeed;
};
extern const Behaviour kBehaviours[15];

extern const char* const kClassTexts[4];
extern const char* const kMovementTexts[5];
extern const char* const kSubtypeTexts[15];
extern const char* const kWeaponTexts[20];
extern const char* const kArmourTexts[20];

}  // namespace xrg::animals
