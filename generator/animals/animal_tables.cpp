/*
 * Holds the constant tables that TANIMAL::SETUP and the text members of TANIMAL index. Terrain,
 * world and class give modifiers, a throw of two dice plus modifiers gives an index, and the entry
 * found there is copied into the row or leads on to a further table. The position of an entry is
 * therefore its meaning, and moving one changes what the other tables point to. The clamping of
 * the indexes is left to SETUP.
 */
#include "animals/animal_tables.h"

namespace xrg::animals {

// The numbers modify the subtype throw and the weight throw. A throw of 7 gives subtype column 7 +
// 3 = 10 on Prairie, but 7 - 4 = 3 in Jungle.
const Terrain kTerrains[22] = {
    {"Prairie", 3, 0, Land},   {"Rough", 4, 0, Land},     {"Broken", 0, 0, Land},  {"Mountain", -3, -3, Land},
    {"Forest", 0, 0, Land},    {"Jungle", -4, -4, Land},  {"River", -3, -2, Land}, {"Swamp", 1, 1, Swamp},
    {"Marsh", -2, 4, Marsh},   {"Desert", 0, -1, Desert}, {"Beach", 3, -3, Land},  {"Surface", 3, 2, Surface},
    {"Shallows", 2, 3, Sea},   {"Depths", 2, 2, Sea},     {"Bottom", -4, 0, Sea},  {"Sea cave", -2, 0, Sea},
    {"Sargasso", -2, 0, Land}, {"Ruins", -4, -2, Sea},    {"Cave", -3, 0, Land},   {"Chasm", -4, 1, Land},
    {"Crater", -1, -3, Land},  {"", 0, -1, Land},
};

// The index is the dice result less 2, so the -1, an event, stands at result 10.
const int16_t kRowClasses[11] = {0, 2, 0, 2, 1, 1, 1, 3, -1, 3, 3};

// The values index both kBehaviours and kSubtypeTexts, so they must stay within 0 to 14.
const int16_t kSubtypes[4][14] = {
    {11, 11, 12, 13, 11, 14, 12, 11, 12, 13, 14, 12, 13, 14},
    {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0},
    {3, 3, 4, 3, 4, 3, 5, 5, 5, 3, 4, 5, 3, 3},
    {6, 7, 6, 7, 8, 9, 7, 10, 10, 10, 8, 10, 6, 10},
};

// Read at the same column as kSubtypes, so that one throw fixes both: a herbivore at column 10 has
// subtype 2 and one die of animals.
const int16_t kQuantities[4][14] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 2, 4, 5},
    {0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 1, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 2, 0, 1},
    {1, 2, 1, 1, 2, 1, 0, 1, 0, 0, 0, 1, 0, 1},
};

namespace {
// The first number of a cell indexes kMovementTexts, 0 being a walker. The second is added to the
// terrain's weight modifier.
constexpr MovementCell none{0, 0};
constexpr MovementCell swim(int g) { return {1, g}; }
constexpr MovementCell fly(int g) { return {2, g}; }
constexpr MovementCell amph(int g) { return {3, g}; }
constexpr MovementCell triph(int g) { return {4, g}; }
}  // namespace

// Columns: land, swamp, marsh, desert, surface, sea.
const MovementCell kMovement[11][6] = {
    {none, swim(1), swim(-3), swim(-6), swim(1), swim(2)},   // 2
    {none, amph(1), amph(1), amph(2), amph(2), swim(2)},     // 3
    {none, none, amph(1), amph(1), amph(2), swim(2)},        // 4
    {none, none, none, none, none, amph(2)},                 // 5
    {none, none, none, none, none, amph(0)},                 // 6
    {none, none, none, none, none, swim(1)},                 // 7
    {none, none, none, none, none, swim(-1)},                // 8
    {none, none, none, none, none, triph(-7)},               // 9
    {fly(-6), none, none, none, none, triph(-6)},            // 10
    {fly(-6), fly(-6), fly(-6), fly(-6), fly(-6), fly(-6)},  // 11
    {fly(-3), fly(-5), fly(-5), fly(-5), fly(-5), fly(-5)},  // 12
};

// One weight result fixes the kilograms, the hits and both damage parts together. The 6000 kg row
// has x set, so its damage reads "2D+0 x1D+0".
const WeightRow kWeights[20] = {
    {1, 0, 0, 0, 0, -1, -3},   {3, 0, 0, 1, 0, -1, -3},   {6, 1, 0, 1, 0, 0, -1},    {12, 1, 0, 2, 0, 0, 0},
    {25, 1, 0, 3, 0, 0, 0},    {50, 1, 1, 0, 0, 0, 0},    {100, 1, 1, 1, 0, 0, 0},   {200, 2, 1, 1, 0, 0, 1},
    {400, 2, 1, 1, 0, 1, -3},  {800, 2, 1, 3, 0, 1, 0},   {1600, 3, 1, 3, 0, 2, 0},  {3200, 3, 1, 4, 0, 3, 0},
    {0, 0, 0, 0, 0, 0, 0},     {6000, 3, 2, 0, 1, 1, 0},  {12000, 3, 2, 2, 1, 1, 0}, {24000, 4, 3, 0, 1, 1, 1},
    {30000, 5, 3, 0, 1, 2, 0}, {36000, 5, 3, 3, 1, 2, 0}, {40000, 5, 3, 6, 1, 2, 2}, {44000, 6, 3, 6, 1, 3, 0},
};

// SETUP adds one die to a flee or attack below 10. None of those exceeds 3, so the sum ends at 9
// and cannot be taken for the codes 10 to 12.
const Behaviour kBehaviours[15] = {
    {2, 10, -5, 0}, {3, 3, -4, 1},  {-1, 2, -2, 2},  {3, 2, -3, 1}, {0, 3, -4, 1},
    {0, 2, -3, 1},  {11, 3, -4, 0}, {11, 11, -4, 1}, {0, 3, -3, 1}, {11, 2, -5, 0},
    {12, 3, -2, 2}, {3, 2, -3, 1},  {3, 2, -4, 1},   {1, 2, -4, 1}, {2, 1, -4, 1},
};

// In the order of the ANIMAL_ values; an event, -1, has no entry.
const char* const kClassTexts[4] = {"Scavenger", "Herbivore", "Omnivore", "Carnivore"};
const char* const kMovementTexts[5] = {"", "Swimmer", "Flyer", "Amphibian", "Triphibian"};
// In the same order as kBehaviours, since the subtype indexes both.
const char* const kSubtypeTexts[15] = {"Filter", "Intermittent",  "Grazer",  "Gatherer", "Eater",
                                       "Hunter", "Siren",         "Pouncer", "Killer",   "Trapper",
                                       "Chaser", "Carrion Eater", "Reducer", "Hijacker", "Intimidator"};
const char* const kWeaponTexts[20] = {"horns and hooves",
                                      "horns",
                                      "hooves and teeth",
                                      "hooves",
                                      "horns and teeth",
                                      "thrasher",
                                      "claws and teeth",
                                      "teeth",
                                      "claws",
                                      "claws",
                                      "thrasher",
                                      "claws and teeth",
                                      "claws + 1",
                                      "stinger",
                                      "claws + 1 and teeth + 1",
                                      "teeth + 1",
                                      "as blade",
                                      "as pike",
                                      "as broadsword",
                                      "as body pistol"};
// Index 11 belongs to armour result 12, which SETUP throws again, so no generated row lands there.
const char* const kArmourTexts[20] = {"",     "",      "",           "jack",   "",      "",         "",
                                      "",     "",      "jack",       "",       "",      "mesh + 1", "cloth + 1",
                                      "mesh", "cloth", "combat + 4", "reflec", "ablat", "battle"};

}  // namespace xrg::animals
