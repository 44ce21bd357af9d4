/*
 * Rolls a world's social side: population and cities, attitudes and customs, government, religion,
 * law sublevels and tech levels by field. GENERATEPOPDETAILS has to run first, because the law
 * grade reads globalExtent and the tech levels read both extents and the aggression values. Most
 * values are a two-dice roll plus modifiers, cut into bands 1-4 or clamped to a range. Attitudes,
 * government bodies, religion and law grade are 0 for populations of 0 or 1.
 */
#include "orbits/bodyworld.h"

#include "orbits/bodyworld_profile.h"
#include "core/trand.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using xrg::world::profileOf;

namespace {

// 1 up to `a`, 2 up to `b`, 3 up to `c`, else 4.
int16_t band(int value, int a, int b, int c)
{
    return static_cast<int16_t>(value <= a ? 1 : value <= b ? 2 : value <= c ? 3 : 4);
}

// lo below lo, else at most hi (lo wins when the bounds cross).
int16_t bound(int value, int lo, int hi) { return static_cast<int16_t>(value < lo ? lo : std::min(value, hi)); }

// Keeps results usable as indexes into the sixteen-entry text tables.
int16_t clamp15(int value) { return static_cast<int16_t>(std::clamp(value, 0, 15)); }

}  // namespace

void TBODYWORLD::GENERATEPOPDETAILS(TRAND& dice, char)
{
    GENERATECITIES(dice);
    GENERATEATTITUDES(dice);

    // The first one to six slots get a custom; the others are set to -1, which no draw can
    // produce.
    const int16_t n = dice.D(1);
    for (int16_t i = 0; i < static_cast<int16_t>(std::size(customs)); ++i) {
        TCUSTOM& custom = customs[i];
        if (i < n) {
            custom.format = static_cast<int16_t>(dice.RAND() % 168);
            custom.subject1 = static_cast<int16_t>(dice.RAND() % 19);
            custom.subject2 = static_cast<int16_t>(dice.RAND() % 19);
        } else {
            custom = {-1, -1, -1};
        }
    }
}

// Draws the exact population, decides how much of it lives in cities, then shares that part over
// the size classes. Here w is the city population still to be placed.
void TBODYWORLD::GENERATECITIES(TRAND& dice)
{
    const int16_t P = profileOf(world).population;
    const double m = std::pow(10.0, P);
    // The draw of 100-999 supplies three leading digits: 345 with P = 6 gives 3,450,000.
    population = std::floor((dice.RAND() % 900 + 100) * m * 0.01);
    std::fill(std::begin(cities), std::end(cities), 0);
    double w = population;

    // Digits up to 3 have no cities. Digit 4 loses them on a die of 5 or 6, digit 5 on a 6.
    if (P < 6) {
        const int16_t roll = dice.D(1);
        if (P <= 3 || (P < roll && w >= 10.0))
            w = 0.0;
    }
    if (w > 0.0 && std::floor(std::log10(w)) >= P)
        dice.D(3);
    if (w > 0.0 && std::floor(std::log10(w)) >= P - 1 && P > dice.D(2)) {
        // Takes random chunks of 10% to 90% of m out of the cities until at least half of w is
        // gone, stopping early if a chunk would exceed w, so w cannot turn negative.
        double s = 0.0;
        while (2.0 * s < w) {
            const double chunk = (dice.RAND() % 9 + 1) * m * 0.1;
            if (s + chunk > w)
                break;
            s += chunk;
        }
        w -= s;
    }

    const double scale[4] = {1.0, 10.0, 100.0, 1000.0};
    const double share[3] = {0.05, 0.005, 0.0005};
    // With m = 1,000,000, w = 1,725,000 and r = 12, the first count is trunc(20.7) = 20, and 0.05
    // * 20 * m = 1,000,000 leaves 725,000. As r is at most 15, a class removes no more than 75% of
    // what is left.
    for (std::size_t k = 0; k < std::size(cities); ++k) {
        const int r = dice.D(1) + 9;
        cities[k] = static_cast<int32_t>(std::trunc(r / m * w * scale[k]));
        if (k < std::size(share))
            w -= share[k] * cities[k] * m;
    }
}

void TBODYWORLD::GENERATEATTITUDES(TRAND& dice)
{
    const auto p = profileOf(world);
    if (p.population <= 1) {
        progAttitude = progAction = aggrAttitude = aggrAction = globalExtent = interstellarExtent = 0;
        return;
    }
    const int lawy = p.law >= 10 ? 1 : 0;

    // Order matters from here on: each action builds on its attitude, globalExtent on aggrAttitude
    // and interstellarExtent on progAttitude. A progAttitude of 3 turns an action roll of 7 into
    // 13, band 4.
    progAttitude = band(dice.D(2) + (p.population >= 6) + (p.population >= 9) + lawy, 3, 7, 11);
    progAction = band(dice.D(2) + (progAttitude == 2 ? 3 : progAttitude == 3 ? 6 : 0) + lawy, 5, 9, 12);
    aggrAttitude = band(dice.D(2) + lawy, 3, 6, 10);
    aggrAction = band(dice.D(2) + (aggrAttitude == 1 ? -1 : aggrAttitude == 3 ? 2 : 0) + lawy, 4, 8, 11);

    int g = dice.D(2) + (aggrAttitude == 3 ? 2 : 0);
    if (p.government <= 2)
        g += 1;
    else if (p.government == 7)
        g += 4;
    else if (p.government == 15)
        g -= 1;
    // Law up to 4 adds 1, 5-9 nothing, and 10 or more subtracts 1.
    g += p.law <= 4 ? 1 : -lawy;
    globalExtent = band(g, 3, 7, 11);

    int i = dice.D(2);
    switch (p.port) {
    case 'A': i -= 2; break;
    case 'B': i -= 1; break;
    case 'D': i += 1; break;
    case 'E': i += 2; break;
    case 'X': i += 3; break;
    default: break;
    }
    i += (progAttitude == 2 ? 2 : progAttitude == 3 ? 4 : 0) + lawy;
    interstellarExtent = band(i, 3, 7, 11);
}

void TBODYWORLD::GENERATEGOVDETAILS(TRAND& dice, char)
{
    GENERATEREPRESENTATION(dice);
    GENERATERELIGION(dice);
}

// Of the 36 dice combinations, 2 give organisation 1, 9 give 2, 11 give 3 and 14 give 4.
int16_t TBODYWORLD::GENERATEGOVORG(TRAND& dice)
{
    const int16_t roll = dice.D(2);
    return roll == 2 || roll == 12 ? 1 : roll <= 5 ? 2 : roll <= 7 ? 3 : 4;
}

// Picks the main body in slot 0, then splits the powers. The branch values are bit masks: 1
// executive, 2 legislative, 4 judicial. Governments without a case, such as 0 and 7, stop with
// everything at 0.
void TBODYWORLD::GENERATEREPRESENTATION(TRAND& dice)
{
    const auto p = profileOf(world);
    std::fill(std::begin(govOrgs), std::end(govOrgs), 0);
    std::fill(std::begin(govBranches), std::end(govBranches), 0);
    if (p.population < 2)
        return;

    int16_t first = 0;
    switch (p.government) {
    case 2: first = 1; break;
    case 3:
    case 12:
    case 15: first = dice.D(1) <= 4 ? 2 : 4; break;
    case 8:
    case 9: first = 4; break;
    case 10:
    case 11: first = dice.D(1) > 5 ? 2 : 3; break;
    case 13:
    case 14:
        // Rolls again until the result is something other than 1.
        do
            first = GENERATEGOVORG(dice);
        while (first == 1);
        break;
    case 1:
    case 4:
    case 5:
    case 6: first = GENERATEGOVORG(dice); break;
    default: break;
    }
    govOrgs[0] = first;
    if (first == 0)
        return;

    switch (dice.D(1)) {
    case 1:
    case 2: {
        const int16_t roll = dice.D(1);
        const int16_t masks[3][3] = {{1, 2, 4}, {2, 1, 4}, {4, 1, 2}};
        // Three separate bodies: a die of 5 picks row (5 - 1) / 2 = 2, giving the main body 4 and
        // the others 1 and 2.
        std::copy(std::begin(masks[(roll - 1) / 2]), std::end(masks[(roll - 1) / 2]), govBranches);
        govOrgs[1] = GENERATEGOVORG(dice);
        govOrgs[2] = GENERATEGOVORG(dice);
        break;
    }
    case 3:
    case 4: {
        const int16_t roll = dice.D(1);
        // Two bodies share the powers as 5 + 2, 6 + 1 or 3 + 4, so the masks add up to 7 with no
        // overlap.
        govBranches[0] = roll <= 2 ? 5 : roll == 6 ? 6 : 3;
        govBranches[1] = roll <= 2 ? 2 : roll == 6 ? 1 : 4;
        govOrgs[1] = GENERATEGOVORG(dice);
        break;
    }
    default: govBranches[0] = 7; break;
    }
}

void TBODYWORLD::GENERATERELIGION(TRAND& dice)
{
    const auto p = profileOf(world);
    if (p.population <= 1) {
        godView = spiritualAim = devotionRequired = religiousOrganisation = liturgicalFormality = missionaryFervour = 0;
        return;
    }
    // Each value up to liturgicalFormality leans on the one before, so the order is fixed. Tech 10
    // and rolls of 7 give godView 10, then 7 + 10 / 3 - 2 = 8.
    godView = clamp15(p.tech + dice.D(2) - 7);
    spiritualAim = clamp15(dice.D(2) + godView / 3 - 2);
    devotionRequired = clamp15(dice.D(2) + spiritualAim - 7);
    religiousOrganisation = clamp15(dice.D(2) + devotionRequired - 7);
    liturgicalFormality = clamp15(dice.D(2) + religiousOrganisation - 7);
    missionaryFervour = clamp15(dice.D(2) - 2);
}

void TBODYWORLD::GENERATELAWDETAILS(TRAND& dice, char)
{
    const auto p = profileOf(world);
    int16_t* const sublevels[] = {&lawWeapons, &lawTrade, &lawCriminal, &lawCivil, &lawFreedom};
    if (p.population <= 1) {
        for (int16_t* level : sublevels)
            *level = p.law;
        lawGrade = 0;
        return;
    }
    // Each sublevel lies within 5 of the law digit, before clamping.
    for (int16_t* level : sublevels)
        *level = clamp15(p.law + dice.D(2) - 7);
    const int grade = dice.D(2) + (globalExtent == 1 ? 2 : 0) - (p.law >= 10 ? 1 : 0);
    lawGrade = static_cast<int16_t>(grade <= 5 ? 1 : grade <= 7 ? 2 : 3);
}

// Two rolls in three give 0; the extremes 2 and 12 roll another die for -1 to -6 or 1 to 6.
int16_t TBODYWORLD::TECHLEVELMODIFIER(TRAND& dice)
{
    switch (dice.D(2)) {
    case 2: return static_cast<int16_t>(-dice.D(1));
    case 3: return -2;
    case 4: return -1;
    case 10: return 1;
    case 11: return 2;
    case 12: return dice.D(1);
    default: return 0;
    }
}

// Fields are limited by earlier ones, so the order is fixed: energy caps computers, and land caps
// water. Each M() is a fresh roll.
void TBODYWORLD::GENERATETECHDETAILS(TRAND& dice, char)
{
    const auto p = profileOf(world);
    const int T = p.tech;
    const int popMod = p.population <= 5 ? 1 : p.population >= 9 ? -1 : 0;
    const auto M = [&dice] { return TECHLEVELMODIFIER(dice); };

    techLowCommon = bound(M() + T + popMod + 1 - globalExtent, T / 2, T);
    // Integer arithmetic: T = 11 allows 5 to 13.
    const int E = techEnergy = bound(M() + T, T / 2, T * 6 / 5);
    const int K = techComputers = bound(M() + T + popMod, E / 3, E);
    techCommunications = bound(M() + K, E / 3, E);
    techMedical = bound(M() + K + (interstellarExtent == 0 ? 1 : 0), 0, E);
    const int environment = (p.atmosphere == 5 || p.atmosphere == 6 || p.atmosphere == 8 ? 0 : 1) +
                            (p.hydrographics == 0 || p.hydrographics == 10 ? 1 : 0);
    techEnvironment = bound(M() + T + environment, E - 5, std::max(E, 0));
    const int N = techLand = bound(M() + E - (p.hydrographics == 10 ? 1 : 0), E - 5, std::max(E, 0));
    techWater = bound(M() + N - (p.hydrographics == 0 ? 1 : 0), N - 5, std::max(N, 0));
    // Air has a ceiling of at least 9 even where land is lower: N = 6 gives the range 4 to 9.
    const int S = std::max(N, 9);
    techAir = bound(M() + E, S - 5, S);
    const int port = p.port == 'A' || p.port == 'B' ? 1 : 0;
    const int reach = interstellarExtent == 0 ? 1 : interstellarExtent == 3 ? -1 : 0;
    techSpace = bound(M() + std::min(E, K) + port + reach, E - 3, std::max(E, 0));
    const int a = (aggrAttitude == 0   ? 1
                   : aggrAttitude == 3 ? -2
                                       : 0) +
                  (aggrAction == 0   ? 1
                   : aggrAction == 3 ? -1
                                     : 0);
    techPersonalMilitary = bound(M() + E + a, 0, std::max(E, 0));
    techHeavyMilitary = bound(M() + N + a, 0, std::max(E, 0));
    // The positive part of a modifier alone, 0 to 6, not a level relative to T.
    techNovelty = static_cast<int16_t>(std::max<int>(M(), 0));
}
