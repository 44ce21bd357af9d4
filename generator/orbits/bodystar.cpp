/*
 * Looks up a star's mass, luminosity and radius by spectral code and size class, and derives the
 * temperatures and orbit zones around it. SETDETAILS needs the code and class set beforehand; it
 * fills in the physical values and the zone limits that ZONE then reads. TEMPERATUREAT and
 * DISTANCEFOR are the same formula solved for temperature and for orbit. Both end the chain of
 * calls by which satellites ask for their temperature or limits in terms of the star's luminosity.
 */
#include "orbits/bodystar.h"

#include "core/text_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Rows Ia, Ib, II, III, IV, V, VI, D; columns B0 B5 A0 A5 F0 F5 G0 G5 K0 K5 M0 M5 M9.
using StarTable = double[8][13];

constexpr StarTable kMass = {
    {60, 30, 18, 15, 13, 12, 12, 13, 14, 18, 20, 25, 30},
    {50, 25, 16, 13, 12, 10, 10, 12, 13, 16, 16, 20, 25},
    {30, 20, 14, 11, 10, 8.1, 8.1, 10, 11, 14, 14, 16, 18},
    {25, 15, 12, 9, 8, 5, 2.5, 3.2, 4, 5, 6.3, 7.4, 9.2},
    {20, 10, 6, 4, 2.5, 2, 1.75, 2, 2.3, 2.3, 2.3, 2.3, 2.3},
    {18, 6.5, 3.2, 2.1, 1.7, 1.3, 1.04, 0.94, 0.825, 0.57, 0.489, 0.331, 0.215},
    {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.528, 0.43, 0.33, 0.154, 0.104, 0.058},
    {0.26, 0.26, 0.36, 0.36, 0.42, 0.42, 0.63, 0.63, 0.83, 0.83, 1.11, 1.11, 1.11},
};

constexpr StarTable kLuminosity = {
    {560000, 204000, 107000, 81000, 61000, 51000, 67000, 89000, 97000, 107000, 117000, 129000, 141000},
    {270000, 46700, 15000, 11700, 7400, 5100, 6100, 8100, 11700, 20400, 46000, 89000, 117000},
    {170000, 18600, 2200, 850, 600, 510, 560, 740, 890, 2450, 4600, 14900, 16200},
    {107000, 6700, 280, 90, 53, 43, 50, 75, 95, 320, 470, 2280, 2690},
    {81000, 2000, 156, 37, 19, 12, 6.5, 4.9, 4.67, 4.67, 4.67, 4.67, 4.67},
    {56000, 1400, 90, 16, 8.1, 3.5, 1.21, 0.67, 0.42, 0.08, 0.04, 0.007, 0.001},
    {0.977, 0.977, 0.977, 0.977, 0.977, 0.977, 0.322, 0.186, 0.117, 0.025, 0.011, 0.002, 0.00006},
    {0.046, 0.046, 0.005, 0.005, 0.0003, 0.0003, 0.00006, 0.00006, 0.00004, 0.00004, 0.00003, 0.00003, 0},
};

constexpr StarTable kRadius = {
    {52, 75, 135, 149, 174, 204, 298, 454, 654, 1010, 1467, 3020, 3499},
    {30, 35, 50, 55, 59, 60, 84, 128, 216, 392, 857, 2073, 2876},
    {22, 20, 18, 14, 16, 18, 25, 37, 54, 124, 237, 712, 931},
    {16, 10, 6.2, 4.6, 4.7, 5.2, 7.1, 11, 16, 42, 63, 228, 360},
    {13, 5.3, 4.5, 2.7, 2.7, 2.6, 2.5, 2.8, 3.3, 3.3, 3.3, 3.3, 3.3},
    {10, 4.4, 3.2, 1.8, 1.7, 1.4, 1.03, 0.91, 0.908, 0.566, 0.549, 0.358, 0.201},
    {1.14, 1.14, 1.14, 1.14, 1.14, 1.14, 1.02, 0.55, 0.4, 0.308, 0.256, 0.104, 0.053},
    {0.018, 0.018, 0.017, 0.017, 0.013, 0.013, 0.012, 0.012, 0.009, 0.009, 0.006, 0.006, 0.006},
};

// Codes held to 0-69 and classes to 1-8 before the table is read; codes 0-9
// read like 10-19.
double lookup(const StarTable& table, int16_t code, int16_t sizeClass)
{
    TOBJECT::ASSERT(TBODYSTAR::VALIDTYPE(code), "Type", __FILE__, __LINE__);
    TOBJECT::ASSERT(TBODYSTAR::VALIDCLASS(sizeClass), "Class", __FILE__, __LINE__);
    const int c = std::clamp<int>(code, 0, 69);
    const double* row = table[std::clamp<int>(sizeClass, 1, 8) - 1];
    // Code 69 is the last column itself; interpolating would stop four fifths of the way to it.
    if (c >= 69)
        return row[12];
    // Columns lie five codes apart and start at code 10, hence the shift by two. Code 42 in class
    // 5 reads column 6 and goes two fifths of the way to column 7: a mass of 1.04 + (0.94 - 1.04)
    // * 0.4 = 1.0.
    int k = c / 5;
    if (k > 1)
        k -= 2;
    return row[k] + (row[k + 1] - row[k]) * (c % 5) * 0.2;
}

// The temperature in kelvin at 1 AU from a star of luminosity 1, with albedo 0 and greenhouse 1.
constexpr double kStarConstant = 374.025;

}  // namespace

TBODYSTAR::TBODYSTAR(TSYSTEM* owner) : TBODY(owner) { kind = BODY_STAR; }

void TBODYSTAR::INIT() {}

double TBODYSTAR::MASSFROMTYPEANDCLASS(int16_t code, int16_t sizeClassValue)
{
    return lookup(kMass, code, sizeClassValue);
}

double TBODYSTAR::LUMINOSITYFROMTYPEANDCLASS(int16_t code, int16_t sizeClassValue)
{
    return lookup(kLuminosity, code, sizeClassValue);
}

double TBODYSTAR::RADIUSFROMTYPEANDCLASS(int16_t code, int16_t sizeClassValue)
{
    return lookup(kRadius, code, sizeClassValue);
}

int16_t TBODYSTAR::CLASSFROMTYPEANDMASS(int16_t code, double solarMasses)
{
    ASSERT(VALIDTYPE(code), "Type", __FILE__, __LINE__);
    ASSERT(VALIDMASS(solarMasses), "Mass", __FILE__, __LINE__);
    if (code == 60)
        return STAR_D;
    // Tries every class and keeps the one whose table mass is nearest; on a tie the lower class
    // number stays. Code 40 with a mass of 1.0 gives class 5, whose 1.04 is closest.
    int16_t best = 1;
    double bestGap = std::fabs(MASSFROMTYPEANDCLASS(code, 1) - solarMasses);
    for (int16_t c = 2; c <= 8; ++c) {
        const double gap = std::fabs(MASSFROMTYPEANDCLASS(code, c) - solarMasses);
        if (gap < bestGap) {
            best = c;
            bestGap = gap;
        }
    }
    return best;
}

int16_t TBODYSTAR::TYPEFROMSTRING(const char* text)
{
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p == 'd' || *p == 'D' || *p == '*')
        ++p;
    int code;
    switch (*p) {
    case 'B':
    case 'b': code = 0; break;
    case 'A':
    case 'a': code = 10; break;
    case 'F':
    case 'f': code = 20; break;
    case 'G':
    case 'g': code = 30; break;
    case 'K':
    case 'k': code = 40; break;
    case 'M':
    case 'm': code = 50; break;
    default: code = 60; break;
    }
    if (*p)
        ++p;
    // Clamped so that the sum with the letter's code fits 16 bits; text without digits counts as
    // 0.
    const long value = std::clamp(std::strtol(p, nullptr, 10), -30000L, 30000L);
    const auto result = static_cast<int16_t>(code + value);
    ASSERT(VALIDTYPE(result), "Type", __FILE__, __LINE__);
    return result;
}

// Falls by a constant ratio, about 1.38 per orbit, and is 1 near orbit 20.98.
double TBODYSTAR::ORBITFACTOR(double orbitNumber)
{
    return std::pow(10.0, (orbitNumber - 20.977937695521) * -0.1393075671823264);
}

// Inverse of ORBITFACTOR; the factor must be above 0 for the logarithm.
double TBODYSTAR::ORBITFROMFACTOR(double factor) { return -(std::log10(factor) * 7.1783609478385 - 20.977937695521); }

double TBODYSTAR::TEMPERATUREAT(double orbitNumber, double albedo, double greenhouse)
{
    const double d = ORBITTORADIUS(orbitNumber);
    // Keeps the square root below away from zero and from the negative radii of orbits under -1.
    if (d < 1e-05)
        return 4000.0;
    const double luminosity = LUMINOSITYFROMTYPEANDCLASS(spectral, sizeClass);
    // For code 42, class 5, at orbit 3 (1 AU), an albedo of 0.3 and a greenhouse of 1.1 give about
    // 288 K.
    return kStarConstant * greenhouse * (1.0 - albedo) * std::pow(luminosity, 0.25) / std::sqrt(d);
}

double TBODYSTAR::DISTANCEFOR(double kelvin, double albedo, double greenhouse) const
{
    const double luminosity = LUMINOSITYFROMTYPEANDCLASS(spectral, sizeClass);
    // Solving for distance yields its square root, which is squared before the conversion to an
    // orbit number; `kelvin` must not be 0.
    const double root = kStarConstant * greenhouse * (1.0 - albedo) * std::pow(luminosity, 0.25) / kelvin;
    return RADIUSTOORBIT(root * root);
}

void TBODYSTAR::SETDETAILS(TRAND& dice)
{
    mass = MASSFROMTYPEANDCLASS(spectral, sizeClass);
    diameter = 2.0 * RADIUSFROMTYPEANDCLASS(spectral, sizeClass);
    density = CALCULATEDENSITYFROMMASSANDDIAMETER(mass, diameter);
    // Eccentricity is thrown before tilt, the reverse of the gas giant's order; swapping them
    // would change both for the same dice.
    eccentricity = GENERATEECCN(dice);
    tilt = GENERATETILT(dice);
    hotLimit = DISTANCEFOR(4000.0, 0.2, 1.0);
    unavailableLimit = DISTANCEFOR(2731.0, 0.2, 1.0);
    innerLimit = DISTANCEFOR(303.0, 0.2, 1.0);
    outerLimit = DISTANCEFOR(273.0, 0.2, 1.0);
    // The zone between the limits is widened evenly to one whole orbit. For code 42, class 5,
    // limits of about 2.95 and 3.32 become 2.63 and 3.63.
    if (outerLimit - innerLimit < 1.0) {
        const double widen = (1.0 - (outerLimit - innerLimit)) * 0.5;
        outerLimit += widen;
        innerLimit -= widen;
        // Widening must not push the inner limit below the unavailable one, as ZONE tests them in
        // ascending order. With a luminosity of 0 all limits start at -1, widening gives -1.5 and
        // -0.5, and this brings the inner one back to -1.
        if (unavailableLimit > innerLimit)
            innerLimit = unavailableLimit;
    }
    // Orbit -1 is 0 AU, so no limit may lie below it.
    ASSERT(unavailableLimit >= -1.0, "Illegal Unavailable", __FILE__, __LINE__);
    ASSERT(innerLimit >= -1.0, "Illegal Inner", __FILE__, __LINE__);
    ASSERT(outerLimit >= -1.0, "Illegal Outer", __FILE__, __LINE__);
}

// A limit itself belongs to the zone outside it: an orbit equal to innerLimit is already 'H'.
char TBODYSTAR::ZONE(double orbitNumber) const
{
    if (orbitNumber < unavailableLimit)
        return '-';
    if (orbitNumber < innerLimit)
        return 'I';
    if (orbitNumber < outerLimit)
        return 'H';
    return 'O';
}

char TBODYSTAR::CTYPE() const
{
    static constexpr char kLetters[] = "OBAFGKM";
    const int tens = spectral / 10;
    // Code 42 gives G; codes of 70 and more give X.
    return tens >= 0 && tens <= 6 ? kLetters[tens] : 'X';
}

char* TBODYSTAR::SCLASS(char* buffer) const
{
    static constexpr const char* kClasses[] = {"Ia", "Ib", "II", "III", "IV", "V", "VI"};
    static char own[4];
    char* out = buffer ? buffer : own;
    // Bounded by the size of the static buffer even for a caller's own, so four characters are
    // enough: III and its terminator.
    std::snprintf(out, sizeof own, "%s", sizeClass >= 1 && sizeClass <= 7 ? kClasses[sizeClass - 1] : "D");
    return out;
}

char* TBODYSTAR::SONELINE(char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    char sizeText[4];
    // Code 42 in class 5 ends the line with "G2 V".
    xrg::TextLine(out, XRG_BODY_TEXT)
        .left(SNAME(), 14)
        .ch(' ')
        .ch(CTYPE())
        .number(spectral % 10)
        .ch(' ')
        .text(SCLASS(sizeText));
    return out;
}
