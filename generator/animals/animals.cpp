/*
 * Generates encounter tables for a world and turns the stored rows into text. TANIMALS::SETUP
 * gives each row its class and then has the row generate itself; all rows draw from one dice
 * stream, so a row depends on the throws made before it. TANIMAL::SETUP keeps mostly numbers and
 * table indexes, and the text members look these up or format them later. An event row has class
 * -1, which is no valid index, so each member tests for it first.
 */
#include "animals/animals.h"

#include "animals/animal_tables.h"
#include "core/record_io.h"
#include "universe/mainworld.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace xrg::animals;

namespace {

int bounded(int v, int low, int high) { return std::clamp(v, low, high); }

// The dice of the world's language draw the name from the row's stream.
char* drawName(TRAND& dice, TMAINWORLD& world)
{
    // The state goes into the language's dice and comes back afterwards, so the row's next throw
    // follows the draws made for the name.
    world.language.dice.state = dice.state;
    char* name = xrg::record::heapCopy(world.language.GETNAME());
    dice.state = world.language.dice.state;
    return name;
}

// A value of 0-9, or the text of 10, 11 and 12.
const char* behaviourText(int16_t value, char* buffer, std::size_t size)
{
    switch (value) {
    case 10: return "if possible";
    case 11: return "if surprised";
    case 12: return "if more";
    default: std::snprintf(buffer, size, "%d", value); return buffer;
    }
}

// A second damage part with dice: a negative addition keeps only its own sign.
void appendDice(std::string& text, int dice, int add)
{
    char part[32];
    // The minus sign comes from the number itself: 1 and -3 give "1D-3", 1 and 0 give "1D+0".
    std::snprintf(part, sizeof part, add < 0 ? "%dD%d" : "%dD+%d", dice, add);
    text += part;
}

}  // namespace

TANIMAL::~TANIMAL() { xrg::record::heapFree(name); }

// The order of throws is fixed: name, subtype, movement, weight, weapon, armour, flee, attack,
// speed. Moving one changes the rest of this row and the rows after it.
void TANIMAL::SETUP(TRAND& dice, TMAINWORLD& world, int terrain)
{
    if (isEvent())
        return;
    // A terrain out of range is clamped, not refused: -1 counts as 0 and 30 as 21.
    const Terrain& land = kTerrains[bounded(terrain, 0, TANIMALS::TERRAINS - 1)];
    // The new name is drawn before the old one is released, so a row can be set up again without
    // losing memory.
    char* drawn = drawName(dice, world);
    xrg::record::heapFree(name);
    name = drawn;

    // The modifiers can lead past both ends: a 2 in Jungle gives -2 and becomes 0, a 12 on Rough
    // gives 16 and becomes 13.
    const int b = bounded(dice.D(2) + land.subtypeDm, 0, 13);
    subtype = kSubtypes[animalClass][b];
    quantity = kQuantities[animalClass][b];

    // Size 4 and atmosphere 8 add 2 each, so a throw of 7 becomes 11, the row in which each
    // terrain column holds a flyer.
    const int size = world.upp.siz.IVAL(), atmosphere = world.upp.atm.IVAL();
    int m = dice.D(2);
    if (size >= 0 && size <= 4)
        m += 2;
    else if (size >= 5 && size <= 7)
        m += 1;
    else if (size >= 8)
        m -= 1;
    if (atmosphere < 4)
        m -= 1;
    else if (atmosphere > 6)
        m += 2;
    const MovementCell& cell = kMovement[bounded(m, 2, 12) - 2][land.movement];
    movement = cell.movement;
    // The kind of movement shifts the weight too: a flyer on Prairie at result 11 has 0 - 6 = -6,
    // and a world of size 4 makes that -5.
    int g = land.weightDm + cell.weightChange;
    if (size > 7)
        g -= 1;
    else if (size < 5)
        g += 1;

    int r = g + dice.D(2);
    if (r == 13) {
        r = g + dice.D(2) + 6;
        if (r == 13)
            r = dice.D(2);
    }
    const WeightRow& w = kWeights[bounded(r, 0, 19)];
    weight = w.kg;
    hits = w.hits;
    damageDice = w.dice;
    damageAdd = w.add;
    damageX = w.x;
    secondDice = w.secondDice;
    secondAdd = w.secondAdd;

    // Indexed by class. A carnivore's 12 + 8 = 20 reaches the last weapon, while a herbivore's 2 -
    // 3 = -1 is raised to 1, the first.
    static constexpr int kWeaponDm[4] = {0, -3, 4, 8};
    weapon = static_cast<int16_t>(bounded(dice.D(2) + kWeaponDm[animalClass], 1, 20) - 1);

    // The last branch is the omnivore, whose armour modifier is the weight modifier g.
    const int armourDm = animalClass == ANIMAL_CARNIVORE   ? -1
                         : animalClass == ANIMAL_SCAVENGER ? 1
                         : animalClass == ANIMAL_HERBIVORE ? 2
                                                           : g;
    int a = armourDm + dice.D(2);
    // A scavenger's 11 + 1 = 12 is thrown again with 6 added. If a 5 then gives 12 once more,
    // plain throws follow until one is not 12.
    if (a == 12) {
        a = armourDm + dice.D(2) + 6;
        while (a == 12)
            a = dice.D(2);
    }
    armour = static_cast<int16_t>(bounded(a, 1, 20) - 1);

    const Behaviour& behaviour = kBehaviours[subtype];
    // The codes 10 to 12 are kept without a throw, so the number of dice drawn depends on the
    // subtype.
    flee = behaviour.flee < 10 ? static_cast<int16_t>(behaviour.flee + dice.D(1)) : behaviour.flee;
    attack = behaviour.attack < 10 ? static_cast<int16_t>(behaviour.attack + dice.D(1)) : behaviour.attack;
    speed = std::max<int16_t>(static_cast<int16_t>(dice.D(1) + behaviour.speed), behaviour.leastSpeed);
}

const char* TANIMAL::SNAME() const
{
    static char text[48];
    if (isEvent())
        return "Event";
    std::snprintf(text, sizeof text, "%s", name ? name : "");
    return text;
}

const char* TANIMAL::SQUAN() const
{
    // Static, so the text outlives the call; the next call overwrites it.
    static char text[16];
    if (isEvent() || quantity == 0)
        return "";
    std::snprintf(text, sizeof text, "(%dD)", quantity);
    return text;
}

const char* TANIMAL::STYPE() const { return isEvent() ? "" : kClassTexts[animalClass]; }
const char* TANIMAL::SSUBTYPE() const { return isEvent() ? "" : kSubtypeTexts[subtype]; }
const char* TANIMAL::SMOVEMENTTYPE() const { return isEvent() ? "" : kMovementTexts[movement]; }
const char* TANIMAL::SWEAPON() const { return isEvent() ? "" : kWeaponTexts[weapon]; }
const char* TANIMAL::SARMOUR() const { return isEvent() ? "" : kArmourTexts[armour]; }

const char* TANIMAL::SFLEE() const
{
    static char text[16];
    return isEvent() ? "" : behaviourText(flee, text, sizeof text);
}

const char* TANIMAL::SATTACK() const
{
    static char text[16];
    return isEvent() ? "" : behaviourText(attack, text, sizeof text);
}

const char* TANIMAL::SWEIGHT() const
{
    static char text[24];
    if (isEvent())
        return "";
    // The number is padded to five places: 12 gives three spaces before "12kg".
    std::snprintf(text, sizeof text, "%5ldkg  ", static_cast<long>(weight));
    return text;
}

const char* TANIMAL::SHITS() const
{
    static char text[16];
    if (isEvent())
        return "";
    if (hits == 0)
        return "1 hit";
    std::snprintf(text, sizeof text, "%dD hits", hits);
    return text;
}

const char* TANIMAL::SDAMAGE() const
{
    static std::string text;
    if (isEvent())
        return "";
    text.clear();
    char part[32];
    if (damageDice != 0) {
        std::snprintf(part, sizeof part, "%dD+%d", damageDice, damageAdd);
        text = part;
    } else {
        std::snprintf(part, sizeof part, "%d   ", damageAdd);
        text = part;
    }
    if (secondDice == 0 && secondAdd == 0)
        return text.c_str();
    // Without x a second part needs dice to be shown: the 200 kg row has a second addition of 1
    // but no dice, and reads "1D+1".
    if (damageX != 0)
        text += " x";
    else if (secondDice > 0)
        text += " +";
    else
        return text.c_str();
    if (secondDice != 0)
        appendDice(text, secondDice, secondAdd);
    else {
        // Reached only with x set, since the "+" form requires dice.
        std::snprintf(part, sizeof part, secondAdd < 0 ? "%d   " : "+%d  ", secondAdd);
        text += part;
    }
    return text.c_str();
}

const char* TANIMAL::SSPEED() const
{
    static char text[16];
    if (isEvent())
        return "";
    std::snprintf(text, sizeof text, "%d", speed);
    return text;
}

void TANIMALS::SETUP(TRAND& dice, TMAINWORLD& world)
{
    world.language.dice.state = dice.state;
    for (int t = 0; t < TERRAINS; ++t) {
        // The class must stand before the row's SETUP, which picks its tables by it and leaves an
        // event untouched.
        for (int r = 0; r < ROWS; ++r)
            animals[t][r].animalClass = kRowClasses[r];
        for (int r = 0; r < ROWS; ++r)
            animals[t][r].SETUP(dice, world, t);
    }
}

const char* TANIMALS::STERRAIN(int terrain)
{
    // Unlike SETUP, an index out of range is not clamped here but gives the empty text.
    return terrain >= 0 && terrain < TERRAINS ? kTerrains[terrain].name : "";
}
