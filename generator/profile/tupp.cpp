/*
 * Holds a world's eight digits together: it generates them in dependency order, stores and reloads
 * them, and derives fifteen trade classes as bits. Two tables built at compile time, one for size,
 * atmosphere and hydrographics and one for population, government and law, are combined with AND
 * to give those bits. The trade texts and the cost and price factors then work from the bits
 * alone, so they are only as current as the last SETTRADE or READ. Text results live in static
 * buffers shared by all profiles.
 */
#include "profile/tupp.h"

#include "core/build_variant.h"
#include "core/record_io.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

using enum TTRADECLASS;

// Keys for the texts in [UPP], indexed by class number. The order must match TTRADECLASS, as must
// the rows of both rule arrays below.
constexpr const char* kCodes[] = {"Ag", "As", "Ba", "De", "Fl", "Hi", "Ic", "In",
                                  "Lo", "Na", "Ni", "Po", "Ri", "Va", "Wa"};
constexpr int kClasses = 15;

constexpr uint32_t bit(TTRADECLASS c) { return 1u << static_cast<int>(c); }

// Shifts by the class number without checking it, so a caller with an unverified class must test
// its range first, as STRADECODE does.
bool has(const TUPP& upp, TTRADECLASS c) { return (upp.trade & bit(c)) != 0; }

// Both ends are included.
constexpr bool within(int v, int low, int high) { return v >= low && v <= high; }

// Each classification holds when a condition on the size, atmosphere and
// hydrographics and one on the population, government and law level both
// hold; a classification without one of them holds it as true. The bits of
// the classes whose condition on those three digits holds:
constexpr uint32_t physicalClasses(int s, int a, int h)
{
    // Needed twice: As requires it and Va excludes it, so an airless world is one or the other,
    // never both.
    const bool asteroid = s == 0 && a == 0 && h == 0;
    const bool rules[kClasses] = {
        within(a, 4, 9) && within(h, 4, 8),    // Ag
        asteroid,                              // As
        true,                                  // Ba
        a >= 2 && h == 0,                      // De
        a >= 10 && h >= 1,                     // Fl
        true,                                  // Hi
        within(a, 0, 1) && h >= 1,             // Ic
        a == 2 || a == 4 || a == 7 || a == 9,  // In
        true,                                  // Lo
        a <= 3 && h <= 3,                      // Na
        true,                                  // Ni
        within(a, 3, 5) && h <= 3,             // Po
        a == 6 || a == 8,                      // Ri
        a == 0 && !asteroid,                   // Va
        h >= 10,                               // Wa
    };
    uint32_t bits = 0;
    for (int c = 0; c < kClasses; ++c)
        bits |= static_cast<uint32_t>(rules[c]) << c;
    return bits;
}

// The other half of each rule. For A788899-C, the digits 7, 8, 8 allow Ag, Ba, Hi, Lo, Ni and Ri,
// while 8, 9, 9 allow Ri but none of the other five, so Ri is the result.
constexpr uint32_t socialClasses(int p, int g, int l)
{
    const bool rules[kClasses] = {
        within(p, 5, 7),                     // Ag
        true,                                // As
        p == 0 && g == 0 && l == 0,          // Ba
        true,                                // De
        true,                                // Fl
        p >= 9,                              // Hi
        true,                                // Ic
        p >= 9,                              // In
        p <= 4,                              // Lo
        p >= 6,                              // Na
        p <= 6,                              // Ni
        true,                                // Po
        within(p, 6, 8) && within(g, 4, 9),  // Ri
        true,                                // Va
        true,                                // Wa
    };
    uint32_t bits = 0;
    for (int c = 0; c < kClasses; ++c)
        bits |= static_cast<uint32_t>(rules[c]) << c;
    return bits;
}

// Every bound above lies in 0-10: a digit below 0 classifies as -1 does,
// one above 11 as 11 does, so three digits have 13 x 13 x 13 cases.
constexpr int kLowest = -1, kHighest = 11, kCases = kHighest - kLowest + 1;

// Shifts the clamped digit to 0-12: -2 and -1 both give 0, and 15 gives 12. Values below 0 need a
// case of their own because several rules test for exactly 0.
constexpr int tradeCase(int v) { return std::clamp(v, kLowest, kHighest) - kLowest; }

// Reads the three cases as a base-13 number. Digits 7, 8, 8 become 8, 9, 9 and give (8 * 13 + 9) *
// 13 + 9 = 1478; the largest index is 2196, the last entry.
constexpr std::size_t tradeIndex(int a, int b, int c)
{
    return static_cast<std::size_t>((tradeCase(a) * kCases + tradeCase(b)) * kCases + tradeCase(c));
}

// Runs the given rule function for every clamped combination at compile time. Fifteen class bits
// fit in the uint16_t entries; a seventeenth class would be cut off.
template <uint32_t (*Classes)(int, int, int)>
constexpr std::array<uint16_t, kCases * kCases * kCases> classTable()
{
    std::array<uint16_t, kCases * kCases * kCases> table{};
    for (int a = kLowest; a <= kHighest; ++a)
        for (int b = kLowest; b <= kHighest; ++b)
            for (int c = kLowest; c <= kHighest; ++c)
                table[tradeIndex(a, b, c)] = static_cast<uint16_t>(Classes(a, b, c));
    return table;
}

// The index order is size, atmosphere, hydrographics here and population, government, law below;
// SETTRADE must pass the digits in the same order.
constexpr auto kPhysicalClasses = classTable<physicalClasses>();
constexpr auto kSocialClasses = classTable<socialClasses>();

// The classifications of `origin` that count towards the price at a world of
// classification `destination`: +1 each, -1 for those in `minus`.
struct PriceRule {
    TTRADECLASS destination;
    uint32_t plus;
    uint32_t minus;
};

// Ba and Ic have no row: TRADEPRICEMOD handles Ba before the loop, and an Ic destination adds
// nothing. Only Ni and Po lower the price, and only for goods from a world of the same class.
constexpr PriceRule kPriceRules[] = {
    {Ag, bit(Ag) | bit(Ba) | bit(In) | bit(Ri), 0},
    {As, bit(Ag) | bit(As) | bit(In) | bit(Na) | bit(Va), 0},
    {De, bit(Ag) | bit(De) | bit(In) | bit(Na) | bit(Ri), 0},
    {Fl, bit(Fl) | bit(In), 0},
    {Hi, bit(Ag) | bit(Hi) | bit(In) | bit(Ri), 0},
    {In, bit(Ag) | bit(As) | bit(Ba) | bit(Fl) | bit(Ic) | bit(In) | bit(Lo) | bit(Ni) | bit(Ri) | bit(Va) | bit(Wa),
     0},
    {Lo, bit(Ag) | bit(Hi), 0},
    {Na, bit(Ag) | bit(As) | bit(De), 0},
    {Ni, bit(In), bit(Ni)},
    {Po, bit(In), bit(Po)},
    {Ri, bit(Ag) | bit(As) | bit(Hi) | bit(In) | bit(Lo) | bit(Ri) | bit(Wa), 0},
    {Va, bit(As) | bit(In) | bit(Na) | bit(Va), 0},
    {Wa, bit(In) | bit(Wa), 0},
};

}  // namespace

// Also run by the constructor. It leaves the trade bits untouched, so calling it on a profile in
// use resets the digits but not the classes.
void TUPP::INIT()
{
    type = 8;
    por.INIT();
    siz.INIT();
    atm.INIT();
    hyd.INIT();
    pop.INIT();
    gov.INIT();
    law.INIT();
    tec.INIT();
}

int16_t TUPP::WRITE(int file)
{
    // The order is the file layout and must match READ. The chain stops at the first failed write,
    // which can leave a partial record in the file.
    return TOBJECT::WRITE(file) && xrg::record::writeLong(file, static_cast<int32_t>(trade)) && por.WRITE(file) &&
           siz.WRITE(file) && atm.WRITE(file) && hyd.WRITE(file) && pop.WRITE(file) && gov.WRITE(file) &&
           law.WRITE(file) && tec.WRITE(file);
}

int16_t TUPP::READ(int file)
{
    int32_t bits = 0;
    if (!TOBJECT::READ(file) || !xrg::record::readLong(file, bits))
        return 0;
    trade = static_cast<uint32_t>(bits);
    // Digits are read straight into the members, so a failure part way returns 0 with the earlier
    // digits and the stored trade bits already replaced.
    if (!por.READ(file) || !siz.READ(file) || !atm.READ(file) || !hyd.READ(file) || !pop.READ(file) ||
        !gov.READ(file) || !law.READ(file) || !tec.READ(file))
        return 0;
    // A build-time choice: with it on, the stored bits give way to those derived from the digits;
    // with it off, they stay as read.
    if constexpr (xrg::build::tradeFromDigitsOnRead)
        SETTRADE();
    return 1;
}

// Every step draws from the same dice and may use digits set before it, so reordering the calls
// would change both the inputs and the rolls of a given seed.
void TUPP::GENERATE(TRAND& dice, int16_t maturity)
{
    por.GENERATE(dice, maturity);
    siz.GENERATE(dice);
    atm.GENERATE(dice, siz);
    hyd.GENERATE(dice, siz, atm);
    pop.GENERATE(dice);
    gov.GENERATE(dice, pop);
    law.GENERATE(dice, gov);
    tec.GENERATE(dice, por, siz, atm, hyd, pop, gov);
    SETTRADE();
}

// Government and law also depend on the main world's own digits, so that world must be generated
// first.
void TUPP::GENERATE(TRAND& dice, double orbit, int16_t spectral, char zone, const TUPP& mainWorld)
{
    siz.GENERATE(dice, orbit, spectral);
    atm.GENERATE(dice, siz, zone);
    hyd.GENERATE(dice, siz, atm, zone);
    pop.GENERATE(dice, zone);
    gov.GENERATE(dice, pop, mainWorld.gov);
    law.GENERATE(dice, gov, mainWorld.law);
}

// Population here also looks at the new size and atmosphere, so both must be set before it.
void TUPP::GENERATE(TRAND& dice, char zone, const TUPP& mainWorld, int16_t s)
{
    siz.GENERATE(dice, s);
    atm.GENERATESATELITE(dice, siz, zone);
    hyd.GENERATESATELITE(dice, siz, atm, zone);
    pop.GENERATE(dice, zone, siz, atm);
    gov.GENERATE(dice, pop, mainWorld.gov);
    law.GENERATE(dice, gov, mainWorld.law);
}

// Must be called again after any digit from size to law changes; starport and tech level play no
// part.
void TUPP::SETTRADE()
{
    trade = kPhysicalClasses[tradeIndex(siz.value, atm.value, hyd.value)] &
            kSocialClasses[tradeIndex(pop.value, gov.value, law.value)];
}

const char* TUPP::SUPP() const
{
    // Nine characters and the terminator. Two SUPP results used in one expression both point here
    // and show the later text.
    static char text[10];
    text[0] = por.CVAL();
    text[1] = siz.CVAL();
    text[2] = atm.CVAL();
    text[3] = hyd.CVAL();
    text[4] = pop.CVAL();
    text[5] = gov.CVAL();
    text[6] = law.CVAL();
    text[7] = '-';
    text[8] = tec.CVAL();
    text[9] = '\0';
    return text;
}

const char* TUPP::STRADECODE(TTRADECLASS c)
{
    // One slot per class, shared by all profiles, so a text found for one world serves the next.
    static char* caches[kClasses] = {};
    const int n = static_cast<int>(c);
    // The range test comes before has(), which would otherwise shift by an invalid amount.
    if (n < 0 || n >= kClasses || !has(*this, c))
        return "";
    return DOCONST(kCodes[n], caches[n]);
}

const char* TUPP::STRADECODES()
{
    static char text[TRADECODES_SIZE];
    std::size_t used = 0;
    for (int n = 0; n < kClasses; ++n) {
        const char* code = STRADECODE(static_cast<TTRADECLASS>(n));
        if (!*code)
            continue;
        // Cuts a text to the space left, keeping one byte for the terminator, so the copy cannot
        // run past the buffer.
        const std::size_t len = std::min(std::strlen(code), sizeof text - 1 - used);
        std::memcpy(text + used, code, len);
        used += len;
    }
    text[used] = '\0';
    return text;
}

double TUPP::XRATE() const
{
    const double t = tec.value;
    switch (por.CVAL()) {
    case 'A': return 0.05 * t + 0.25;
    case 'B': return 0.05 * t + 0.2;
    case 'C':
    case 'F':
        if (t >= 5)
            return 0.05 * t + 0.15;
        // Below tech 1 the formula would go negative, giving -0.1 at tech 0, so the factor is held
        // at 0.
        return t >= 1 ? 0.1 * t - 0.1 : 0.0;
    case 'D':
    case 'G':
        if (t >= 5)
            return 0.05 * t + 0.1;
        return t == 4 ? 0.25 : t == 3 ? 0.15 : t == 2 ? 0.05 : t == 1 ? 0.01 : 0.0;
    case 'E':
    case 'H':
        if (t >= 5)
            return 0.05 * t + 0.05;
        return t == 4 ? 0.2 : t == 3 ? 0.05 : 0.0;
    default:
        if (t >= 7)
            return 0.05 * t - 0.05;
        return t == 6 ? 0.2 : t == 5 ? 0.1 : 0.0;
    }
}

double TUPP::TRADECOSTMOD() const
{
    // Counts in whole steps of 1000, each worth 0.25 after scaling, which keeps the sum exact. Ag
    // with Ni and Lo gives 3000 + 2000 = 5000, or 1.25.
    int sum = has(*this, Ag) ? 3000 : 4000;
    for (TTRADECLASS c : {As, Hi, In, Po})
        if (has(*this, c))
            sum -= 1000;
    for (TTRADECLASS c : {Ba, De, Fl, Lo, Na, Ni, Ri, Va})
        if (has(*this, c))
            sum += 1000;
    return sum * 0.00025;
}

double TUPP::TRADEPRICEMOD(const TUPP& origin, const TUPP& destination) const
{
    if (has(destination, Ba))
        return 1.0;
    // Starts at four quarters, a factor of 1. Each matching origin class moves it by one quarter,
    // and a class counts once for every destination rule that names it: Ag goods sold to an Ag, Hi
    // and Lo world reach 7, or 1.75.
    int n = 4;
    for (const PriceRule& rule : kPriceRules) {
        if (!has(destination, rule.destination))
            continue;
        n += std::popcount(origin.trade & rule.plus);
        n -= std::popcount(origin.trade & rule.minus);
    }
    return n * 0.25;
}

double TUPP::TRADEMOD(const TUPP& destination) const
{
    const double d = TRADECOSTMOD() * XRATE();
    // Either factor can be 0, for instance starport X at tech 4; returning 0 here avoids the
    // division.
    if (d == 0.0)
        return 0.0;
    return TRADEPRICEMOD(*this, destination) * destination.XRATE() / d;
}
