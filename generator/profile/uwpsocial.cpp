// Population, government, law level and tech level.

#include "profile/digit_support.h"
#include "profile/uwpdigits.h"

namespace {

using xrg::digit::clamped;
using xrg::digit::numbered;
using xrg::digit::Span;
using xrg::digit::spanned;
using xrg::digit::toValue;

}  // namespace

// Population

void TUWPPOP::INIT()
{
    type = 4;
    TDIGIT::INIT();
}

const char* TUWPPOP::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPPOP::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPPOP::SVALDESC(int16_t v)
{
    static std::array<char*, 11> caches{};
    return numbered(*this, "DescPop", v, 0, caches);
}

const char* TUWPPOP::SVALNAME(int16_t v)
{
    // The bounds are the last values of the spans: 0 to 3 is low, 4 to 7 medium and 8 to 10 high.
    static constexpr std::array<Span, 3> spans = {{{3, "NameLow"}, {7, "NameMed"}, {10, "NameHigh"}}};
    static std::array<char*, 3> caches{};
    return spanned(*this, v, 0, spans, caches);
}

void TUWPPOP::VALIDATE() { value = clamped(value, 0, 10); }

// The -99 outweighs all other parts of the tech level sum, so a world without people ends at tech
// level 0 after clamping.
int16_t TUWPPOP::TECHMOD() const { return value == 0 ? -99 : value <= 5 ? 1 : value <= 8 ? 0 : value == 9 ? 2 : 4; }

void TUWPPOP::GENERATE(TRAND& dice)
{
    // A roll of 7 gives 5; the subtraction makes the lowest roll of two dice an empty world.
    value = static_cast<int16_t>(dice.D(2) - 2);
    VALIDATE();
}

void TUWPPOP::GENERATE(TRAND& dice, char zone)
{
    value = static_cast<int16_t>(dice.D(2) - 2 - (zone == 'I' ? 5 : zone == 'O' ? 3 : 0));
    VALIDATE();
}

void TUWPPOP::GENERATE(TRAND& dice, char zone, const TUWPSIZ& size, const TUWPATM& atmosphere)
{
    int v = 0;
    // A size below 0 leaves the population at 0 and uses no roll.
    if (size.value >= 0) {
        // The deduction in zone O is 4 here, against 3 in the version that knows only the zone.
        v = dice.D(2) - 2 - (zone == 'I' ? 5 : zone == 'O' ? 4 : 0);
        if (size.value <= 4)
            v -= 2;
        // Only atmospheres 5, 6 and 8 escape this deduction. A roll of 9 in zone O with size 3 and
        // atmosphere 4 gives 9 - 2 - 4 - 2 - 2 = -1, clamped to 0.
        if (atmosphere.value != 5 && atmosphere.value != 6 && atmosphere.value != 8)
            v -= 2;
    }
    value = toValue(v);
    VALIDATE();
}

// Government

void TUWPGOV::INIT()
{
    type = 5;
    TDIGIT::INIT();
}

const char* TUWPGOV::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPGOV::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPGOV::SVALDESC(int16_t v)
{
    static std::array<char*, 16> caches{};
    return numbered(*this, "DescGov", v, 0, caches);
}

const char* TUWPGOV::SVALNAME(int16_t v)
{
    static std::array<char*, 16> caches{};
    return numbered(*this, "NameGov", v, 0, caches);
}

void TUWPGOV::VALIDATE() { value = clamped(value, 0, 20); }

int16_t TUWPGOV::TECHMOD() const { return value == 0 || value == 5 ? 1 : value == 13 ? -2 : 0; }

void TUWPGOV::GENERATE(TRAND& dice, const TUWPPOP& population)
{
    // Population 8 with a roll of 6 gives government 7, so the population has to be settled first.
    value = toValue(population.value + dice.D(2) - 7);
    VALIDATE();
}

void TUWPGOV::GENERATE(TRAND& dice, const TUWPPOP& population, const TUWPGOV& mainGovernment)
{
    // Without population the government stays 0 and no die is rolled.
    value = 0;
    if (population.value != 0) {
        int d = dice.D(1);
        // A main government of 6 makes higher results likelier as the population grows, while 7
        // and above pulls the roll down by one.
        if (mainGovernment.value == 6)
            d += population.value;
        else if (mainGovernment.value >= 7)
            d -= 1;
        // The result can only be 0, 1, 2, 4 or 6. Main government 6, population 3 and a roll of 1
        // give d = 4 and government 4; main government 8 and a roll of 3 give d = 2 and government
        // 1.
        value = d <= 1 ? 0 : d == 2 ? 1 : d == 3 ? 2 : d == 4 ? 4 : 6;
    }
    VALIDATE();
}

// Law level

void TUWPLAW::INIT()
{
    type = 6;
    TDIGIT::INIT();
}

const char* TUWPLAW::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPLAW::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPLAW::SVALDESC(int16_t v)
{
    // One slot for each value that VALIDATE allows, 0 to 20.
    static std::array<char*, 21> caches{};
    return numbered(*this, "DescLaw", v, 0, caches);
}

const char* TUWPLAW::SVALNAME(int16_t v)
{
    // Law 0 has a name of its own, 1 and 2 are low, 3 to 7 moderate, 8 and 9 high, and the rest up
    // to 20 share the last name.
    static constexpr std::array<Span, 5> spans = {
        {{0, "NameNo"}, {2, "NameLow"}, {7, "NameMod"}, {9, "NameHigh"}, {20, "NameExt"}}};
    static std::array<char*, 5> caches{};
    return spanned(*this, v, 0, spans, caches);
}

void TUWPLAW::VALIDATE() { value = clamped(value, 0, 20); }

void TUWPLAW::GENERATE(TRAND& dice, const TUWPGOV& government)
{
    value = toValue(government.value + dice.D(2) - 7);
    VALIDATE();
}

void TUWPLAW::GENERATE(TRAND& dice, const TUWPGOV& government, const TUWPLAW& mainLaw)
{
    // Without a government there is no law and no roll. Otherwise the law stays near the main one:
    // main law 5 and a roll of 1 give 3.
    value = government.value == 0 ? int16_t{0} : toValue(mainLaw.value + dice.D(1) - 3);
    VALIDATE();
}

// Tech level

void TUWPTEC::INIT()
{
    type = 7;
    TDIGIT::INIT();
}

const char* TUWPTEC::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPTEC::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPTEC::SVALDESC(int16_t v)
{
    static std::array<char*, 21> caches{};
    return numbered(*this, "DescTec", v, 0, caches);
}

const char* TUWPTEC::SVALNAME(int16_t v)
{
    // The last bound matches the maximum of VALIDATE; a new span must keep the order ascending.
    static constexpr std::array<Span, 7> spans = {{{3, "NamePreInd"},
                                                   {5, "NameInd"},
                                                   {8, "NamePreSte"},
                                                   {10, "NameEarSte"},
                                                   {13, "NameAveSte"},
                                                   {15, "NameHigSte"},
                                                   {20, "NameExtSte"}}};
    static std::array<char*, 7> caches{};
    return spanned(*this, v, 0, spans, caches);
}

void TUWPTEC::VALIDATE() { value = clamped(value, 0, 20); }

void TUWPTEC::GENERATE(TRAND& dice, const TUWPPOR& starport, const TUWPSIZ& size, const TUWPATM& atmosphere,
                       const TUWPHYD& hydrographics, const TUWPPOP& population, const TUWPGOV& government)
{
    // All digits named here must be final before the call; law level has no part in the sum. A
    // roll of 3, port A, size 4, atmosphere 6, hydrographics 9, population 9 and government 5 give
    // 3 + 6 + 1 + 0 + 1 + 2 + 1 = 14.
    value = static_cast<int16_t>(dice.D(1) + starport.TECHMOD() + size.TECHMOD() + atmosphere.TECHMOD() +
                                 hydrographics.TECHMOD() + population.TECHMOD() + government.TECHMOD());
    VALIDATE();
}

void TUWPTEC::GENERATE(const TUWPTEC& mainTech, int32_t facilities)
{
    // Any one of the three flags is enough to keep the main tech level. Otherwise it is one lower,
    // and VALIDATE holds a main level of 0 at 0.
    value = toValue((facilities & (1 | 4 | 128)) ? mainTech.value : mainTech.value - 1);
    VALIDATE();
}
