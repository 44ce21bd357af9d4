// Size, atmosphere and hydrographics.

#include "profile/digit_support.h"
#include "profile/uwpdigits.h"

namespace {

using xrg::digit::clamped;
using xrg::digit::numbered;
using xrg::digit::Span;
using xrg::digit::spanned;
using xrg::digit::toValue;

int zoneShift(char zone, int inner, int outer) { return zone == 'I' ? inner : zone == 'O' ? outer : 0; }

// Atmospheres 0, 1 and 10 upwards cost a world 4 points of hydrographics. The atmosphere must
// therefore have its value before water is rolled.
bool thinOrExotic(const TUWPATM& atmosphere) { return atmosphere.value <= 1 || atmosphere.value >= 10; }

}  // namespace

// Size

void TUWPSIZ::INIT()
{
    // The type numbers follow the order of the profile, from 0 for the port to 7 for the tech
    // level, and are set before the base INIT runs.
    type = 1;
    TDIGIT::INIT();
}

const char* TUWPSIZ::SSHORTNAME()
{
    // The static pointer is shared by all objects of the class, so each text needs a slot of its
    // own.
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPSIZ::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPSIZ::SVALDESC(int16_t v)
{
    static constexpr std::array<Span, 3> small = {{{-2, "DescToid"}, {-1, "DescVSmall"}, {0, "DescBelt"}}};
    static std::array<char*, 3> smallCaches{};
    static std::array<char*, 10> caches{};
    // Sizes up to 0 have named keys; 1 to 10 use numbered ones, which is why the numbering starts
    // at 1 and has ten slots.
    return v <= 0 ? spanned(*this, v, -2, small, smallCaches) : numbered(*this, "DescSiz", v, 1, caches);
}

const char* TUWPSIZ::SVALNAME(int16_t v)
{
    // Each entry gives the last value of its span, so 5 to 7 is NameMed. Keep the bounds ascending
    // and the last one equal to the maximum in VALIDATE.
    static constexpr std::array<Span, 6> spans = {
        {{-2, "NameToid"}, {-1, "NameVSmall"}, {0, "NameBelt"}, {4, "NameSmall"}, {7, "NameMed"}, {10, "NameLarge"}}};
    static std::array<char*, 6> caches{};
    return spanned(*this, v, -2, spans, caches);
}

// Size is the one digit here whose range goes below 0.
void TUWPSIZ::VALIDATE() { value = clamped(value, -2, 10); }

int16_t TUWPSIZ::TECHMOD() const { return value <= 1 ? 2 : value <= 4 ? 1 : 0; }

void TUWPSIZ::GENERATE(TRAND& dice)
{
    value = static_cast<int16_t>(dice.D(2) - 2);
    VALIDATE();
}

void TUWPSIZ::GENERATE(TRAND& dice, double orbit, int16_t spectral)
{
    // Close orbits and a spectral code from 60 on both shrink the world. A roll of 4 at orbit 0.5
    // with code 60 gives 4 - 2 - 4 - 2 = -4, which VALIDATE raises to -2.
    int v = dice.D(2) - 2;
    if (orbit <= 0.0)
        v -= 5;
    else if (orbit <= 1.0)
        v -= 4;
    else if (orbit <= 2.0)
        v -= 2;
    if (spectral >= 60)
        v -= 2;
    value = toValue(v);
    VALIDATE();
}

void TUWPSIZ::GENERATE(TRAND& dice, int16_t s)
{
    // The sign of s selects the formula: s = -1 with a roll of 7 gives 6, while s = 2 with a roll
    // of 5 gives 3.
    value = toValue(s < 0 ? s + dice.D(2) : dice.D(1) - s);
    VALIDATE();
}

// Atmosphere

void TUWPATM::INIT()
{
    type = 2;
    TDIGIT::INIT();
}

const char* TUWPATM::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPATM::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPATM::SVALDESC(int16_t v)
{
    static std::array<char*, 16> caches{};
    return numbered(*this, "DescAtm", v, 0, caches);
}

const char* TUWPATM::SVALNAME(int16_t v)
{
    static constexpr std::array<Span, 5> spans = {
        {{3, "NameVac"}, {5, "NameThin"}, {7, "NameStd"}, {9, "NameDense"}, {15, "NameExo"}}};
    static std::array<char*, 5> caches{};
    return spanned(*this, v, 0, spans, caches);
}

void TUWPATM::VALIDATE() { value = clamped(value, 0, 15); }

int16_t TUWPATM::TECHMOD() const { return value < 4 || value > 9 ? 1 : 0; }

void TUWPATM::GENERATE(TRAND& dice, const TUWPSIZ& size)
{
    // A size of 0 or less takes no roll, so the sequence of later rolls from the same dice depends
    // on the size.
    value = size.value <= 0 ? int16_t{0} : toValue(size.value + dice.D(2) - 7);
    VALIDATE();
}

void TUWPATM::GENERATE(TRAND& dice, const TUWPSIZ& size, char zone)
{
    // Size 5 with a roll of 8 in zone O gives 5 + 8 - 7 - 4 = 2.
    int v = size.value <= 0 ? 0 : size.value + dice.D(2) - 7 - zoneShift(zone, 2, 4);
    // The extra roll is made in zone O only, and a 12 replaces whatever was computed, even the 0
    // of a world without size.
    if (zone == 'O' && dice.D(2) == 12)
        v = 10;
    value = toValue(v);
    VALIDATE();
}

void TUWPATM::GENERATESATELITE(TRAND& dice, const TUWPSIZ& size, char zone)
{
    // Differs from the zone version of GENERATE in the inner shift, which is 4 instead of 2.
    int v = size.value <= 0 ? 0 : size.value + dice.D(2) - 7 - zoneShift(zone, 4, 4);
    if (zone == 'O' && dice.D(2) == 12)
        v = 10;
    value = toValue(v);
    VALIDATE();
}

// Hydrographics

void TUWPHYD::INIT()
{
    type = 3;
    TDIGIT::INIT();
}

const char* TUWPHYD::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPHYD::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPHYD::SVALDESC(int16_t v)
{
    static std::array<char*, 11> caches{};
    return numbered(*this, "DescHyd", v, 0, caches);
}

const char* TUWPHYD::SVALNAME(int16_t v)
{
    static constexpr std::array<Span, 4> spans = {{{0, "NameDes"}, {2, "NameDry"}, {9, "NameWet"}, {10, "NameWater"}}};
    static std::array<char*, 4> caches{};
    return spanned(*this, v, 0, spans, caches);
}

void TUWPHYD::VALIDATE() { value = clamped(value, 0, 10); }

int16_t TUWPHYD::TECHMOD() const { return value >= 10 ? 2 : value == 9 ? 1 : 0; }

void TUWPHYD::GENERATE(TRAND& dice, const TUWPSIZ& size, const TUWPATM& atmosphere)
{
    int v = 0;
    // Sizes up to 1 stay dry without a roll. Size 8, a roll of 7 and atmosphere 1 give 8 + 7 - 7 -
    // 4 = 4.
    if (size.value > 1)
        v = size.value + dice.D(2) - 7 - (thinOrExotic(atmosphere) ? 4 : 0);
    value = toValue(v);
    VALIDATE();
}

void TUWPHYD::GENERATE(TRAND& dice, const TUWPSIZ& size, const TUWPATM& atmosphere, char zone)
{
    int v = 0;
    if (size.value > 1 && zone != 'I')
        v = size.value + dice.D(2) - 7 - (thinOrExotic(atmosphere) ? 4 : 0) - zoneShift(zone, 0, 2);
    value = toValue(v);
    VALIDATE();
}

void TUWPHYD::GENERATESATELITE(TRAND& dice, const TUWPSIZ& size, const TUWPATM& atmosphere, char zone)
{
    int v = 0;
    // Satellites can hold water from size 1 on, but lose 4 instead of 2 in zone O.
    if (size.value > 0 && zone != 'I')
        v = size.value + dice.D(2) - 7 - (thinOrExotic(atmosphere) ? 4 : 0) - zoneShift(zone, 0, 4);
    value = toValue(v);
    VALIDATE();
}
