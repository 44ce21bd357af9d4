/*
 * Fills a star's 24 integer orbit slots and adds the resulting bodies to the tree. GENERATE first
 * marks each slot free or empty and lets companions clear theirs; the placement steps then claim
 * free slots, and SETWORLDS turns what is left into worlds. Captured worlds bypass the slots, as
 * they lie at fractional orbits. Each body goes through DROPIN before its own GENERATE. All steps
 * share one dice stream, so reordering them changes the system that a given state produces.
 */
#include "orbits/bodystar.h"

#include "orbits/bodygiant.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "universe/mainworld.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSlots = 24;

// The range test comes first, so callers may pass a negative or too large orbit without indexing
// outside the array.
bool isFree(const TORBITSLOTS& slots, int orbitNumber)
{
    return orbitNumber >= 0 && orbitNumber < kSlots && slots[orbitNumber] == BODY_FREE;
}

// Throws `offset` + 2D - 2 until the slot is free; the caller has made sure one is.
int drawFreeSlot(TRAND& dice, const TORBITSLOTS& slots, int offset)
{
    // The slot falls between offset and offset + 10. The loop ends only if a free slot lies in
    // that window, so callers must count with UNSETWITHIN over the same window before each call.
    int slot;
    do
        slot = offset + dice.D(2) - 2;
    while (!isFree(slots, slot));
    return slot;
}

}  // namespace

void TBODYSTAR::GENERATE(TRAND& dice, TMAINWORLD& mainWorld, int16_t index)
{
    // Taken before the first throw, so the seed holds the state this star started from.
    seed = static_cast<int32_t>(dice.state);
    if (index < 0 || index > 2)
        index = 0;
    const TSTAR& star = mainWorld.stars[index];
    spectral = star.spectral;
    sizeClass = star.sizeClass;
    const bool primary = index == 0;
    SETDETAILS(dice);
    if (primary && !star.present())
        return;  // a root with no satellites

    TORBITSLOTS slots;
    if (primary || orbit > 14.0) {
        const int16_t maxOrbits = GENERATEMAXORBITS(dice);
        // Orbit maxOrbits itself stays usable. With maxOrbits 5 and unavailableLimit 1.5, orbits 0
        // and 1 are empty, 2 to 5 free, and 6 to 23 empty.
        for (int i = 0; i < kSlots; ++i)
            slots[i] = i > maxOrbits || unavailableLimit > i ? BODY_EMPTY : BODY_FREE;
    } else {
        if (orbit < 1.0)
            return;
        // A close companion keeps only the orbits below this limit: at orbit 5.0 the limit is 3,
        // leaving 0, 1 and 2 free.
        const int limit = orbit < 2.0    ? 1
                          : orbit < 4.0  ? 2
                          : orbit < 6.0  ? 3
                          : orbit < 8.0  ? 4
                          : orbit < 10.0 ? 5
                          : orbit < 12.0 ? 6
                                         : 7;
        for (int i = 0; i < kSlots; ++i)
            slots[i] = i >= limit ? BODY_EMPTY : BODY_FREE;
    }
    // Companions come before the other steps, so the slots they clear are no longer free when
    // giants, belts and worlds are drawn. Only the primary does this, which ends the recursion
    // after one level.
    if (primary)
        SETCOMPANIONS(dice, slots, mainWorld);

    // Both counts are thrown before SETEMPTY uses the dice, although they are applied later;
    // moving these calls would shift the throws that follow.
    const int16_t giants = GENERATENUMGAS(dice, mainWorld);
    const int16_t belts = GENERATENUMTOID(dice, mainWorld);
    SETEMPTY(dice, slots, GENERATENUMEMPTY(dice));
    SETCAPTURE(dice, GENERATENUMCAPTURE(dice), mainWorld);
    SETGAS(dice, slots, giants, mainWorld);
    SETTOID(dice, slots, belts, mainWorld);
    // This needs the giants already in the tree, since the main world may become a satellite of
    // one, and must precede SETWORLDS, which uses up the free slots.
    if (primary)
        SETMAINWORLD(dice, slots, mainWorld);
    SETWORLDS(dice, slots, mainWorld);
}

int16_t TBODYSTAR::GENERATEMAXORBITS(TRAND& dice) const
{
    int n = dice.D(2);
    if (sizeClass >= STAR_IA && sizeClass <= STAR_II)
        n += 8;
    else if (sizeClass == STAR_III)
        n += 4;
    else if (spectral == 60)
        n -= 4;
    else if (spectral == 50)
        n -= 2;
    // The floor matters for small throws: a 3 with spectral 60 gives -1 and is raised to 1.
    return static_cast<int16_t>(std::max(n, 1));
}

// The primary takes its counts from the main world; other stars throw them.
int16_t TBODYSTAR::GENERATENUMGAS(TRAND& dice, const TMAINWORLD& mainWorld) const
{
    if (!parent)
        return mainWorld.gasGiants;
    if (dice.D(2) < 5)
        return 0;
    // Indexed directly by 2D, so entries 0 and 1 are never reached; a throw of 7 gives 3 giants.
    static constexpr int16_t kGiants[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5};
    return kGiants[dice.D(2)];
}

int16_t TBODYSTAR::GENERATENUMTOID(TRAND& dice, const TMAINWORLD& mainWorld) const
{
    // A main world of size 0 is itself a belt and is placed by SETMAINWORLD, so it is taken off
    // here. A result of -1 is harmless, as SETTOID places nothing unless the count is above 0.
    if (!parent)
        return static_cast<int16_t>(mainWorld.belts - (mainWorld.upp.siz.value == 0 ? 1 : 0));
    if (dice.D(2) <= 7)
        return 0;
    const int16_t roll = dice.D(2);
    return roll <= 6 ? 1 : roll <= 11 ? 2 : 3;
}

int16_t TBODYSTAR::GENERATENUMEMPTY(TRAND& dice)
{
    if (dice.D(1) <= 4)
        return 0;
    static constexpr int16_t kEmpty[] = {0, 1, 1, 2, 3, 3, 3};
    return kEmpty[dice.D(1)];
}

int16_t TBODYSTAR::GENERATENUMCAPTURE(TRAND& dice)
{
    if (dice.D(1) <= 4)
        return 0;
    static constexpr int16_t kCaptured[] = {0, 1, 1, 1, 2, 2, 3};
    return kCaptured[dice.D(1)];
}

int16_t TBODYSTAR::UNSETWITHIN(const TORBITSLOTS& slots, int first, int last)
{
    int16_t count = 0;
    for (int i = std::max(first, 0); i <= std::min(last, kSlots - 1); ++i)
        count = static_cast<int16_t>(count + (slots[i] == BODY_FREE));
    return count;
}

void TBODYSTAR::SETEMPTY(TRAND& dice, TORBITSLOTS& slots, int16_t count)
{
    // Capping the count at the free slots in 0-10 guarantees that each draw below can finish.
    count = std::min(count, UNSETWITHIN(slots, 0, 10));
    for (int16_t i = 0; i < count; ++i)
        slots[drawFreeSlot(dice, slots, 0)] = BODY_EMPTY;
}

void TBODYSTAR::SETGAS(TRAND& dice, TORBITSLOTS& slots, int16_t count, TMAINWORLD& mainWorld)
{
    int c = static_cast<int>(std::floor(std::clamp(innerLimit, -100.0, 100.0)));
    // Keeps the 11-slot window inside the array: a start of 13 or more becomes 12, which covers 12
    // to 22.
    if (c + 11 > 23)
        c = 12;
    for (; UNSETWITHIN(slots, c, c + 10) > 0 && count > 0; --count)
        slots[drawFreeSlot(dice, slots, c)] = BODY_GIANT;
    // Giants that found no room in the first window fall back to orbits 0-10; any still left over
    // are dropped.
    for (; UNSETWITHIN(slots, 0, 10) > 0 && count > 0; --count)
        slots[drawFreeSlot(dice, slots, 0)] = BODY_GIANT;
    // Creation is a separate pass, so giants are generated from the innermost outwards, whatever
    // order their slots were drawn in.
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] != BODY_GIANT)
            continue;
        auto* giant = new TBODYGIANT(system);
        DROPIN(giant, i);
        giant->GENERATE(dice, ZONE(i), mainWorld);
    }
}

void TBODYSTAR::SETTOID(TRAND& dice, TORBITSLOTS& slots, int16_t count, TMAINWORLD& mainWorld)
{
    for (; UNSETWITHIN(slots, 0, 10) > 0 && count > 0; --count)
        slots[drawFreeSlot(dice, slots, 0)] = BODY_TOIDS;
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] != BODY_TOIDS)
            continue;
        auto* belt = new TBODYTOIDS(system);
        DROPIN(belt, i);
        belt->GENERATE(dice, ZONE(i), mainWorld);
    }
}

void TBODYSTAR::SETCAPTURE(TRAND& dice, int16_t count, TMAINWORLD& mainWorld)
{
    for (int16_t i = 0; i <= count; ++i) {
        const int16_t a = dice.D(2);
        int16_t b;
        do
            b = dice.D(2);
        while (b == 6);
        // Since 6 is thrown again, the offset runs from -0.4 to 0.6 but is never 0, which keeps
        // the world off integer orbits. Throws of 7 and 9 give orbit 7.3.
        const double at = a + (b - 6) * 0.1;
        auto* world = new TBODYWORLD(system);
        DROPIN(world, at);
        world->GENERATEASWORLD(dice, at, spectral, ZONE(at), mainWorld);
    }
}

void TBODYSTAR::SETMAINWORLD(TRAND& dice, TORBITSLOTS& slots, TMAINWORLD& mainWorld)
{
    // Truncated after halving: limits 2.0 and 4.0 give 3.5, so orbit 3. The result can exceed 23,
    // hence the range checks below.
    const int o = std::max(0, static_cast<int>(std::clamp((innerLimit + outerLimit + 1.0) * 0.5, -100.0, 100.0)));
    const bool isBelt = mainWorld.upp.siz.value == 0;
    double at = o;
    if (isFree(slots, o)) {
        slots[o] = BODY_WORLD;
    } else {
        if (o < kSlots && slots[o] == BODY_GIANT && !isBelt) {
            TBODY* near = FINDBODY(o);
            if (near && near->kind == BODY_GIANT) {
                static_cast<TBODYGIANT*>(near)->GENERATEMAINWORLD(dice, mainWorld);
                return;
            }
        }
        // With the slot taken and no giant to host it, the main world goes where a body reaches
        // 288 K, which may be a fractional orbit, and no slot is marked.
        at = DISTANCEFOR(288.0, 0.2, 1.0);
    }
    if (isBelt) {
        auto* belt = new TBODYTOIDS(system);
        DROPIN(belt, at);
        belt->GENERATE(dice, mainWorld);
    } else {
        auto* world = new TBODYWORLD(system);
        DROPIN(world, at);
        world->GENERATE(dice, mainWorld);
    }
}

void TBODYSTAR::SETWORLDS(TRAND& dice, TORBITSLOTS& slots, TMAINWORLD& mainWorld)
{
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] != BODY_FREE)
            continue;
        slots[i] = BODY_WORLD;
        auto* world = new TBODYWORLD(system);
        DROPIN(world, i);
        world->GENERATEASWORLD(dice, i, spectral, ZONE(i), mainWorld);
    }
}

void TBODYSTAR::SETCOMPANIONS(TRAND& dice, TORBITSLOTS& slots, TMAINWORLD& mainWorld)
{
    // Stops at the first absent star, so a third star is ignored when the second is missing.
    for (int16_t k = 1; k <= 2 && mainWorld.stars[k].present(); ++k) {
        const double at = GENERATEORBIT(dice, k);
        auto* companion = new TBODYSTAR(system);
        // Must precede the companion's GENERATE, which reads its orbit to size its plan and its
        // parent to choose how giants and belts are counted.
        DROPIN(companion, at);
        companion->GENERATE(dice, mainWorld, k);
        SETEMPTYORBITS(slots, at);
    }
}

void TBODYSTAR::SETEMPTYORBITS(TORBITSLOTS& slots, double companionOrbit)
{
    // Holds the outermost inner orbit that survives, or -1 for none. A companion at 6 keeps 0 to 3
    // and clears 4 to 7.
    static constexpr int kFirstKept[] = {-1, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    const int o = static_cast<int>(std::clamp(companionOrbit, 0.0, 12.0));
    for (int i = kFirstKept[o] + 1; i <= o + 1; ++i)
        slots[i] = BODY_EMPTY;
}

double TBODYSTAR::GENERATEORBIT(TRAND& dice, int16_t index) const
{
    int roll = dice.D(2);
    if (index == 2)
        roll += 4;
    if (index == 1 && orbit > 14.0)
        roll -= 4;
    if (roll >= 12)
        return RADIUSTOORBIT(dice.D(1) * 1000.0);
    if (roll < 4)
        return 0.0;
    if (roll <= 6)
        return roll - 3;
    // Reached for 7 to 11 only. A second companion throwing 5 has 9 after its +4, and a die of 4
    // then puts it at orbit 10.
    return dice.D(1) + roll - 3;
}
