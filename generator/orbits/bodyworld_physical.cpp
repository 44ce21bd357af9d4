/*
 * Rolls a world's physical side from its profile digits: bulk, day length and seismic stress,
 * atmosphere and temperature, water and volcanoes, and finally the resource counts. Results pass
 * between the methods through the object's fields, so base, size, atmosphere and hydro details run
 * in that order: core feeds the stress, the plates and the resources, seismicStress feeds the
 * volcanoes, and nativeLife feeds the resources. The tables at the top are indexed by profile
 * digits, by core or by a two-dice roll shifted to 0-10. Rolls come from the generator passed in,
 * so adding, dropping or moving one changes what later steps draw.
 */
#include "orbits/bodyworld.h"

#include "orbits/bodystar.h"
#include "orbits/bodyworld_profile.h"
#include "orbits/bodyworld_text.h"
#include "core/trand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

using xrg::world::check;
using xrg::world::profileOf;

namespace {

// The reciprocal of kKmPerAu: diameters are stored in AU, so kilometres are multiplied by this
// going in and by kKmPerAu coming back.
constexpr double kKmToAu = 6.684491978609626e-09;
constexpr double kKmPerAu = 149600000.0;

// Density in hundredths by core and 3D - 3.
constexpr int16_t kDensity[4][16] = {
    {110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 170, 180, 190, 200, 225},
    {82, 84, 86, 88, 90, 92, 94, 96, 98, 100, 102, 104, 106, 108, 110, 112},
    {50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80},
    {18, 20, 22, 24, 26, 28, 30, 32, 35, 36, 38, 40, 42, 44, 46, 48},
};

// Surface pressure by atmosphere type and 2D.
constexpr double kPressure[6][11] = {
    {0.01, 0.05, 0.05, 0.06, 0.06, 0.07, 0.07, 0.07, 0.08, 0.08, 0.09},
    {0.1, 0.12, 0.14, 0.16, 0.18, 0.2, 0.23, 0.25, 0.3, 0.35, 0.4},
    {0.43, 0.45, 0.48, 0.5, 0.5, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75},
    {0.76, 0.8, 0.85, 0.9, 0.95, 1.0, 1.0, 1.1, 1.2, 1.3, 1.4},
    {1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.0, 2.2, 2.2, 2.4, 2.4},
    {2.5, 5.0, 10.0, 25.0, 50.0, 100.0, 150.0, 200.0, 250.0, 500.0, 750.0},
};

// Absorption in thousandths by atmosphere group (0-3, 4-10, 11-13 and 15,
// 14), each outside and inside the habitable zone, and hydrographics.
constexpr int16_t kAbsorption[8][11] = {
    {800, 744, 736, 752, 738, 753, 767, 782, 796, 810, 818}, {900, 829, 803, 811, 782, 789, 795, 802, 808, 814, 818},
    {800, 811, 789, 799, 774, 747, 718, 687, 654, 619, 619}, {900, 900, 860, 860, 820, 780, 740, 700, 660, 620, 619},
    {800, 811, 807, 817, 813, 809, 805, 800, 794, 787, 773}, {900, 900, 882, 883, 866, 850, 836, 821, 807, 793, 773},
    {680, 646, 635, 644, 625, 599, 570, 537, 500, 500, 500}, {740, 697, 672, 676, 648, 613, 577, 539, 500, 500, 500},
};

// Taints of atmospheres 2, 4, 7 and 9 by 2D.
constexpr int16_t kTaint[11] = {1, 2, 3, 4, 5, 4, 5, 4, 6, 2, 1};

// The type replaces atmosphereType, which is also the row of kPressure, so it must stay within
// 0-5.
struct TypeAndTaint {
    int16_t type;
    int16_t taint;
};
// Atmosphere 10 by 2D.
constexpr TypeAndTaint kExotic[11] = {
    {1, 7}, {1, 8}, {2, 8}, {2, 7}, {3, 8}, {3, 7}, {4, 8}, {4, 7}, {5, 8}, {5, 7}, {3, 9},
};
// Atmosphere 12 by 2D.
constexpr TypeAndTaint kInsidious[11] = {
    {1, 2}, {1, 2}, {2, 11}, {2, 12}, {3, 13}, {3, 2}, {4, 13}, {4, 12}, {5, 11}, {5, 2}, {3, 2},
};

// No temperature listed below may be 0, because GENERATEATMOSDETAILS reads 0 as "not fixed yet"
// and would then compute one.
struct TypeAndTemperature {
    int16_t type;
    double temperature;
};
// Atmosphere 11 by 2D: the corrosive atmosphere fixes the temperature figure.
constexpr TypeAndTemperature kCorrosive[11] = {
    {1, -100}, {1, -25}, {2, 12}, {2, 75}, {3, -100}, {3, 12}, {3, 75}, {5, -100}, {5, 12}, {5, 75}, {4, 200},
};

// Resource rows in kind order: Agr Ore Rad Cry Cmp Agp Met NM Prt Dur Con Wpn Rec Art Sft Doc.
using ResourceRow = int16_t[XRG_RESOURCE_KINDS];
// One row per core value, in the same order as kDensity.
constexpr ResourceRow kCoreResources[4] = {
    {1, 8, 7, 6, 5, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 7, 5, 5, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 3, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {-4, 0, 0, 0, -4, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Serves atmospheres 0-3 and 10-15, so airless worlds use it too.
constexpr ResourceRow kThinOrExoticAir = {-3, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
constexpr ResourceRow kBreathableAir = {1, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// Rows for population 0-4, 5-9 and 10 upwards.
constexpr ResourceRow kPopulationResources[3] = {
    {0, 0, 0, 0, 0, 1, -1, 0, -1, -1, -1, -1, 0, 0, 0, -1},
    {0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 0, 2, 1, 1, 2, 3, 4, 1, 2, 3, 4, 1},
};
// Rows for tech 0-3, 4-6, 7-11 and 12 upwards.
constexpr ResourceRow kTechResources[4] = {
    {1, 1, 1, 1, 1, 1, -1, 0, 0, 0, 0, 0, -3, 2, -9, 0},
    {0, 0, 0, 0, 0, 2, 2, 2, 0, 1, 1, 1, 1, 1, 0, 1},
    {-1, 0, 0, 0, 0, 1, 4, 4, 2, 2, 2, 1, 2, 1, 1, 3},
    {-2, 1, 1, 1, 1, 1, 5, 6, 4, 3, 4, 2, 3, 1, 4, 1},
};
constexpr ResourceRow kNativeLife = {5, 0, 0, 0, 1, 5, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0};
constexpr ResourceRow kNoNativeLife = {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Rows for government 0-1, 2-6, 7 and 8 upwards.
constexpr ResourceRow kGovernmentResources[4] = {
    {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 3, 1, 2, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 1, 4},
};
constexpr ResourceRow kLawResources[3] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 6},
};

// A 2D result as the index of an eleven-column table.
std::size_t twoDiceColumn(int16_t roll) { return static_cast<std::size_t>(std::clamp<int16_t>(roll, 2, 12) - 2); }

// Rows come in pairs, outside then inside the zone. Atmosphere 6 in zone 'H' is group 1, so row 1
// * 2 + 1 = 3; another zone letter gives row 2.
std::size_t absorptionRow(int16_t atmosphere, char zone)
{
    const int16_t a = std::clamp<int16_t>(atmosphere, 0, 15);
    const std::size_t group = a <= 3 ? 0 : a <= 10 ? 1 : a == 14 ? 3 : 2;
    return group * 2 + (zone == 'H' ? 1 : 0);
}

double greenhouseFactor(TRAND& dice, int16_t atmosphere)
{
    switch (atmosphere) {
    case 4:
    case 5: return 1.05;
    case 6:
    case 7: return 1.1;
    case 8:
    case 9: return 1.15;
    // Integer division drops the half: a roll of 7 gives 5 / 2 = 2, then 14 * 0.1 = 1.4. The range
    // is 1.2 to 1.7.
    case 10: return ((dice.D(2) - 2) / 2 + 12) * 0.1;
    case 11:
    case 12: return (dice.D(2) + 10) * 0.1;
    case 13: return 1.15;
    case 14: return 1.1;
    default: return 1.0;
    }
}

void addRow(int16_t (&counts)[XRG_RESOURCE_KINDS], const ResourceRow& row)
{
    for (std::size_t k = 0; k < std::size(counts); ++k)
        counts[k] = static_cast<int16_t>(counts[k] + row[k]);
}

int16_t atLeastZero(int v) { return static_cast<int16_t>(std::max(v, 0)); }

}  // namespace

// Values that are already non-zero are kept, so a preset diameter, density or mass survives. The
// core is chosen only along with the density: a preset density leaves core as it was.
void TBODYWORLD::GENERATEBASEDETAILS(TRAND& dice, char zone)
{
    const auto p = profileOf(world);
    if (diameter == 0.0) {
        // The roll moves the diameter by up to half either way: size 8 with a roll of 9 gives 1.2
        // * 12800 = 15360 km. Size 0 starts from 400 km instead.
        const double km = p.size > 0 ? p.size * 1600.0 : 400.0;
        diameter = ((dice.D(2) - 7) * 0.1 + 1.0) * km * kKmToAu;
    }
    if (density == 0.0) {
        // Low totals give the denser cores: size 8, atmosphere 6 and a roll of 7 make 7 - 2 - 2 =
        // 3, a molten core. Outside zone 'O' the total cannot pass 12 + 1 + 1 = 14, so icy bodies
        // come only from that zone.
        int t = dice.D(2);
        if (p.size <= 4)
            t += 1;
        else if (p.size >= 6)
            t -= 2;
        if (p.atmosphere <= 3)
            t += 1;
        else if (p.atmosphere >= 6)
            t -= 2;
        if (zone == 'O')
            t += 6;
        const int k = std::clamp(dice.D(3) - 3, 0, 15);
        core = t <= 1 ? HEAVYCORE : t <= 10 ? MOLTENCORE : t <= 14 ? ROCKYBODY : ICYBODY;
        // core doubles as the row number, so its constants must keep the values 0-3 in table
        // order.
        density = kDensity[core][k] * 0.01;
    }
    if (mass == 0.0)
        mass = CALCULATEMASSFROMDENSITYANDDIAMETER(density, diameter);
}

// Needs core and diameter from GENERATEBASEDETAILS, and the parent, radius and satellites already
// in place.
void TBODYWORLD::GENERATESIZEDETAILS(TRAND& dice)
{
    const double parentMass = parent ? parent->mass : 0.0;
    dayLength = dice.D(2) * 4.0 + 5.0 + parentMass * radius;
    // Without a parent term a roll of 8 gives 37 and stands, while 9 gives 41 and is decided again
    // here. Second rolls of 5 and 9 keep the long value, and 2 and 12 store a negative length.
    if (dayLength > 40.0) {
        switch (dice.D(2)) {
        case 2: dayLength = -(dice.D(1) * 10); break;
        case 3: dayLength = dice.D(1) * 20; break;
        case 4: dayLength = dice.D(1) * 10; break;
        case 6:
        case 7:
        case 8: dayLength = ORBITALPERIOD(); break;
        case 10: dayLength = dice.D(1) * 10; break;
        case 11: dayLength = dice.D(1) * 50; break;
        case 12: dayLength = -(dice.D(1) * 50); break;
        default: break;
        }
    }

    eccentricity = GENERATEECCN(dice);
    tilt = GENERATETILT(dice);

    double stress = dice.D(1) - 3;
    if (core == HEAVYCORE)
        stress += dice.D(1) - 2;
    else if (core == MOLTENCORE)
        stress += dice.D(1) - 3;
    // Dividing by 0.015625 is multiplying by 64: a moon adds 64 times its diameter in kilometres,
    // divided by the ratio of its radius to this world's diameter. The tests for zero keep that
    // divisor above 0.
    for (const TBODY* s = satellites; s; s = s->next) {
        if (s->radius > 0.0 && diameter > 0.0)
            stress += s->diameter * kKmPerAu / (0.015625 * s->radius / diameter);
    }
    check(parent != nullptr, "Check parent");
    if (parent && radius > 0.0)
        stress += parent->mass / radius;
    // Rounds to the nearest whole number and lifts negative totals to 0.
    seismicStress = std::max(std::floor(stress + 0.5), 0.0);
}

// Sets a default type from the digit, lets GENERATETAINT override it, and only then reads the
// pressure. Temperature starts at 0 as a marker: atmosphere 11 gets its figure from kCorrosive,
// and the rest go through GENERATETEMP.
void TBODYWORLD::GENERATEATMOSDETAILS(TRAND& dice, char zone)
{
    const auto p = profileOf(world);
    temperature = 0.0;
    switch (p.atmosphere) {
    case 0:
    case 1: atmosphereType = 0; break;
    case 2:
    case 3: atmosphereType = 1; break;
    case 6:
    case 7: atmosphereType = 3; break;
    case 8:
    case 9: atmosphereType = 4; break;
    default: atmosphereType = 2; break;
    }
    GENERATETAINT(dice);
    // Atmosphere 6 has type 3, and a roll of 7 reads column 5, giving 1.0.
    pressure = kPressure[std::clamp<int16_t>(atmosphereType, 0, 5)][twoDiceColumn(dice.D(2))];
    if (temperature == 0.0)
        GENERATETEMP(dice, zone);

    // Life needs a total of 10. Atmosphere 6, hydrographics 5, a temperature of 288 and a star
    // with spectral 45 add 4 + 1 + 1 = 6, so a roll of 4 is enough.
    int t = dice.D(2);
    if (p.atmosphere == 0)
        t -= 3;
    else if (p.atmosphere >= 4 && p.atmosphere <= 9)
        t += 4;
    if (p.hydrographics == 0)
        t -= 2;
    else if (p.hydrographics >= 2 && p.hydrographics <= 8)
        t += 1;
    if (temperature < 253.0 || temperature > 303.0)
        t -= 1;
    // The cast is unchecked, so orbitedStar() must yield a TBODYSTAR or null; with null the total
    // is left alone.
    if (const auto* star = static_cast<const TBODYSTAR*>(orbitedStar())) {
        if (star->spectral >= 40 && star->spectral <= 59)
            t += 1;
        else if (star->spectral < 40)
            t -= 1;
    }
    nativeLife = t >= 10 ? 'Y' : 'N';
    check(atmosphereType >= 0 && atmosphereType <= 5, "Bad atmosphere! Bummer.");
}

// Atmospheres 10 to 12 also overwrite atmosphereType, so the caller's default must be set
// beforehand. Untainted atmospheres take no roll.
void TBODYWORLD::GENERATETAINT(TRAND& dice)
{
    switch (const int16_t atmosphere = profileOf(world).atmosphere) {
    case 2:
    case 4:
    case 7:
    case 9: atmosphereTaint = kTaint[twoDiceColumn(dice.D(2))]; break;
    case 10:
    case 12: {
        const TypeAndTaint& row = (atmosphere == 10 ? kExotic : kInsidious)[twoDiceColumn(dice.D(2))];
        atmosphereType = row.type;
        atmosphereTaint = row.taint;
        break;
    }
    case 11: {
        atmosphereTaint = 10;
        const TypeAndTemperature& row = kCorrosive[twoDiceColumn(dice.D(2))];
        atmosphereType = row.type;
        temperature = row.temperature;
        break;
    }
    default: atmosphereTaint = 0; break;
    }
}

// Atmosphere 6 in zone 'H' with hydrographics 7 absorbs 0.7, so TEMPERATUREAT gets 0.3 and a
// greenhouse factor of 1.1.
void TBODYWORLD::GENERATETEMP(TRAND& dice, char zone)
{
    const auto p = profileOf(world);
    const std::size_t hydro = static_cast<std::size_t>(std::clamp<int16_t>(p.hydrographics, 0, 10));
    const double absorption = kAbsorption[absorptionRow(p.atmosphere, zone)][hydro] * 0.001;
    const double greenhouse = greenhouseFactor(dice, p.atmosphere);
    if (parent && parent->kind == BODY_STAR) {
        temperature = parent->TEMPERATUREAT(orbit, 1.0 - absorption, greenhouse);
        return;
    }
    // A moon is as far from the star as its planet, so the planet's orbit is used rather than its
    // own. If no star is found, temperature keeps its earlier value.
    TBODY* planet = parent;
    TBODY* star = planet ? planet->parent : nullptr;
    check(star != nullptr, "There is a parent parent.");
    if (!star)
        return;
    check(star->kind == BODY_STAR, "It's a star.");
    temperature = star->TEMPERATUREAT(planet->orbit, 1.0 - absorption, greenhouse);
}

void TBODYWORLD::GENERATEHYDRODETAILS(TRAND& dice)
{
    const auto p = profileOf(world);
    // The roll shifts the digit's percentage by at most 5: hydrographics 7 and a roll of 9 give
    // 72.
    waterPercent = static_cast<int16_t>(std::clamp(p.hydrographics * 10 + dice.D(2) - 7, 0, 100));

    if (core == ROCKYBODY || core == ICYBODY) {
        plates = 1;
    } else {
        const int n = p.size + p.hydrographics - dice.D(2);
        plates = static_cast<int16_t>(n < 0 ? 1 : n);
    }

    // Must come before the volcano loop, which runs once for each unit in the first two
    // waterBodies slots.
    GENERATEMASSES(dice);

    switch (p.atmosphere) {
    case 2:
    case 4:
    case 7:
    case 9: hydroTaint = dice.D(1) < 5 ? 1 : 0; break;
    case 10: hydroTaint = dice.D(2) < 10 ? 2 : 1; break;
    case 11:
    case 12: hydroTaint = 2; break;
    default: hydroTaint = 0; break;
    }

    // Far beyond the cap already; keeps the stress a small whole number.
    const auto stress = static_cast<int64_t>(std::min(seismicStress, 1e12));
    // Each pass adds the excess over 7: stress 4 and a roll of 7 give 2 + 7 = 9, so 2 volcanoes.
    // Capping at each pass keeps the sum within int16_t.
    int64_t count = 0;
    for (int i = 0; i < waterBodies[0] + waterBodies[1]; ++i) {
        const int64_t v = stress / 2 + dice.D(2);
        if (v >= 8)
            count = std::min<int64_t>(count + v - 7, INT16_MAX);
    }
    volcanoes = static_cast<int16_t>(count);

    // One roll must be below both digits: tech 10 and population 9 succeed on 8 or less.
    const int16_t t = dice.D(2);
    weatherControl = p.tech > 7 && t < p.tech && t < p.population ? 'Y' : 'N';

    // Runs last because it reads core and nativeLife.
    GENERATERESOURCES(dice);
}

void TBODYWORLD::GENERATEMASSES(TRAND& dice)
{
    const int16_t hydro = profileOf(world).hydrographics;
    // Wet worlds use a mirrored scale: hydrographics 7 with a die of 4 gives 37 - 21 - 4 = 12,
    // while a dry world with hydrographics 3 and the same die gives 13. Below 6 the four slots
    // filled here stay 0.
    const int a = ISMOSTLYWET() ? 37 - hydro * 3 - dice.D(1) : hydro * 3 + dice.D(1);
    std::fill(std::begin(waterBodies), std::end(waterBodies), 0);

    if (a >= 6) {
        const int16_t n = a >= 8 ? 3 : a == 7 ? 2 : 1;
        waterBodies[2] = atLeastZero(dice.D(n) - 3);
        waterBodies[3] = dice.D(2);
    }

    int first = 0;
    if (a >= 19)
        first = 1;
    else if (a >= 16)
        first = dice.D(1);
    else if (a >= 13)
        first = dice.D(1) - 1;
    else if (a >= 11)
        first = dice.D(1) - 2;
    else if (a >= 9)
        first = dice.D(1) - 3;
    else if (a >= 7)
        first = dice.D(1) - 4;
    waterBodies[0] = atLeastZero(first);

    int second = 0;
    if (a >= 13) {
        // The remainder picks one to three dice, and each counts from 0 to 5: a = 15 gives b = 2,
        // so three dice less 3, or 0 to 15.
        const int b = (a - 1) % 3;
        second = dice.D(static_cast<int16_t>(b + 1)) - b - 1;
    } else if (a == 12) {
        second = dice.D(2) - 2;
    } else if (a >= 9) {
        second = dice.D(1) - 1;
    } else if (a == 8) {
        second = dice.D(1) - 2;
    } else if (a == 7) {
        second = dice.D(1) - 3;
    }
    waterBodies[1] = atLeastZero(second);
}

// Sums one modifier row for each trait, then applies a roll to every kind. A negative digit adds
// no row.
void TBODYWORLD::GENERATERESOURCES(TRAND& dice)
{
    const auto p = profileOf(world);
    std::fill(std::begin(resources), std::end(resources), 0);

    addRow(resources, kCoreResources[std::clamp<int16_t>(core, 0, 3)]);
    if (p.atmosphere >= 4 && p.atmosphere <= 9)
        addRow(resources, kBreathableAir);
    else if (p.atmosphere >= 0 && p.atmosphere <= 15)
        addRow(resources, kThinOrExoticAir);
    if (p.population >= 0)
        addRow(resources, kPopulationResources[p.population <= 4 ? 0 : p.population <= 9 ? 1 : 2]);
    if (p.tech >= 0)
        addRow(resources, kTechResources[p.tech <= 3 ? 0 : p.tech <= 6 ? 1 : p.tech <= 11 ? 2 : 3]);
    if (nativeLife == 'Y')
        addRow(resources, kNativeLife);
    else if (nativeLife == 'N')
        addRow(resources, kNoNativeLife);
    if (p.government >= 0)
        addRow(resources, kGovernmentResources[p.government <= 1   ? 0
                                               : p.government <= 6 ? 1
                                               : p.government == 7 ? 2
                                                                   : 3]);
    // The second test catches 0-2 and 7-9, since 3-6 has already been taken; swapping the two
    // would make the first row unreachable.
    if (p.law >= 3 && p.law <= 6)
        addRow(resources, kLawResources[0]);
    else if (p.law >= 0 && p.law <= 9)
        addRow(resources, kLawResources[1]);
    else if (p.law >= 10)
        addRow(resources, kLawResources[2]);

    // The roll takes away 1 to 11, and CRESOURCE reports a kind only above 0. A sum of 9 with a
    // roll of 7 leaves 3, while a sum of 1 can never succeed.
    for (int16_t& count : resources)
        count = static_cast<int16_t>(count + 1 - dice.D(2));
}
