#pragma once

#include "core/trand.h"
#include "core/xrgapi.h"

#include <cstdint>

class TMAINWORLD;

// Classes of an encounter row.
enum : int16_t {
    ANIMAL_EVENT = -1,
    ANIMAL_SCAVENGER = 0,
    ANIMAL_HERBIVORE = 1,
    ANIMAL_OMNIVORE = 2,
    ANIMAL_CARNIVORE = 3,
};

// One row of an encounter table: an animal, or an event. The animal
// generator indexes the rows of a TANIMALS itself: the field order and the
// size are interface.
class XRGAPI TANIMAL {
public:
    char* name = nullptr;  // heap text, null until SETUP names the animal
    int16_t animalClass = ANIMAL_EVENT;
    int16_t subtype = 0;   // 0-14
    int16_t quantity = 0;  // dice of the number appearing; 0 shows none
    int16_t movement = 0;  // 0 walker, 1 Swimmer, 2 Flyer, 3 Amphibian, 4 Triphibian
    int32_t weight = 0;    // kg
    int16_t hits = 0;      // dice; 0 is one hit
    int16_t damageDice = 0;
    int16_t damageAdd = 0;
    int16_t damageX = 0;  // the second part is a multiple
    int16_t secondDice = 0;
    int16_t secondAdd = 0;
    int16_t weapon = 0;  // 0-19
    int16_t armour = 0;  // 0-19
    int16_t flee = 0;    // 0-9, or 10-12 for the special texts
    int16_t attack = 0;  // as flee
    int16_t speed = 0;

    TANIMAL() = default;
    TANIMAL(const TANIMAL&) = delete;
    TANIMAL& operator=(const TANIMAL&) = delete;
    ~TANIMAL();

    // Generates the row for terrain `terrain` from the dice and the world; an
    // event row is left as it is and draws nothing.
    void SETUP(TRAND& dice, TMAINWORLD& world, int terrain);

    // Texts in static buffers of the library (the next call of the same
    // member overwrites them) or table texts; an event row gives the empty
    // text everywhere but SNAME.
    const char* SNAME() const;
    const char* SQUAN() const;
    const char* STYPE() const;
    const char* SSUBTYPE() const;
    const char* SMOVEMENTTYPE() const;
    const char* SWEAPON() const;
    const char* SARMOUR() const;
    const char* SFLEE() const;
    const char* SATTACK() const;
    const char* SWEIGHT() const;
    const char* SHITS() const;
    const char* SDAMAGE() const;
    const char* SSPEED() const;

private:
    bool isEvent() const { return animalClass == ANIMAL_EVENT; }
};

// The encounter tables of one world: 22 terrains of eleven rows, one for each
// result 2 to 12 of two dice, terrain-major.
class XRGAPI TANIMALS {
public:
    static constexpr int TERRAINS = 22;
    static constexpr int ROWS = 11;

    TANIMAL animals[TERRAINS][ROWS];

    // Every row of every terrain from the one stream of the dice.
    void SETUP(TRAND& dice, TMAINWORLD& world);
    // The terrain's name; the last terrain has none, the empty text.
    static const char* STERRAIN(int terrain);
};
