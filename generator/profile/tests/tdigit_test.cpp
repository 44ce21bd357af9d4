/*
 * Pins down the profile digits: characters, ranges, generation rules, INI texts and record bytes.
 * The generation tests copy a seeded TRAND, let the digit roll with one copy and repeat the rule
 * by hand with the other. Comparing the two states afterwards catches a roll too many or too few,
 * even where the value happens to agree. Digits used as input are mostly set directly through
 * withValue, without any clamping.
 */
#include "record_file.h"
#include "test_support.h"
#include "xrgobj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using stelvane_test::RecordFile;

// The root alone, to reach its constructors.
class Plain final : public TDIGIT {
public:
    using TDIGIT::TDIGIT;
    // TDIGIT leaves this pure virtual. Doing nothing here keeps values unclamped, so the tests see
    // the bare character mapping.
    void VALIDATE() override {}
};

constexpr int32_t kSeeds[] = {0, 1, 2, 7, 99, 12345, 0x12345678, -1};

TRAND seeded(int32_t seed)
{
    TRAND r;
    r.SRAND(seed);
    return r;
}

// Writes the field itself, so nothing is clamped and out-of-range inputs such as 32767 reach the
// rule under test.
template <class Digit>
Digit withValue(int v)
{
    Digit d;
    d.value = static_cast<int16_t>(v);
    return d;
}

TEST(TDIGIT, CharactersOfValues)
{
    // The pairs sit on both sides of each change: 17 to 18 jumps from H to J because there is no
    // I, 22 to 23 from N to P because there is no O, and 34 is the first value past the alphabet.
    const std::pair<int, char> cases[] = {{-32768, '-'}, {-3, '-'}, {-2, 'S'}, {-1, 'R'},   {0, '0'},
                                          {9, '9'},      {10, 'A'}, {17, 'H'}, {18, 'J'},   {22, 'N'},
                                          {23, 'P'},     {33, 'Z'}, {34, '?'}, {32767, '?'}};
    for (const auto& [v, c] : cases)
        EXPECT_EQ(Plain(static_cast<int16_t>(v)).CVAL(), c) << v;
}

TEST(TDIGIT, ValuesOfCharacters)
{
    // The NUL must give -1: the search covers the 34 characters and must not match the terminator
    // of the table. 'R' gives 25, although -1 is shown as 'R' too.
    const std::pair<char, int> cases[] = {{'0', 0},  {'a', 10}, {'A', 10}, {'j', 18}, {'J', 18}, {'z', 33}, {'R', 25},
                                          {'I', -1}, {'i', -1}, {'O', -1}, {'-', -1}, {'?', -1}, {'\0', -1}};
    for (const auto& [c, v] : cases) {
        EXPECT_EQ(Plain(c).IVAL(), v) << c;
        Plain d;
        d.ASSIGN(c);
        EXPECT_EQ(d.IVAL(), v) << c;
    }
    // Only the low 16 bits count: 0x10005 leaves 5, and -65536 + 7 leaves 7.
    EXPECT_EQ(Plain(int32_t{0x10005}).IVAL(), 5);
    Plain d;
    d.ASSIGN(int32_t{-65536 + 7});
    EXPECT_EQ(d.IVAL(), 7);
}

TEST(TDIGIT, ShownCharacterStaysUntilAssignOrInit)
{
    TUWPSIZ size;
    size.ASSIGN(int16_t{12});
    EXPECT_STREQ(size.SVAL(), "C");
    // Clamping changes the value from 12 to 10 but does not touch the cached character, so C still
    // shows. GENERATE below behaves the same way.
    size.VALIDATE();
    EXPECT_EQ(size.IVAL(), 10);
    EXPECT_STREQ(size.SVAL(), "C");
    TRAND dice;
    size.GENERATE(dice);
    EXPECT_STREQ(size.SVAL(), "C");
    size.ASSIGN(int16_t{3});
    EXPECT_STREQ(size.SVAL(), "3");
    size.value = 5;
    EXPECT_STREQ(size.SVAL(), "3");
    size.INIT();
    EXPECT_STREQ(size.SVAL(), "0");

    TUWPPOR port;
    // A starport digit holds the character code of its letter, not an index into the alphabet.
    port.ASSIGN(int16_t{'B'});
    EXPECT_STREQ(port.SVAL(), "B");
    port.value = 'C';
    EXPECT_STREQ(port.SVAL(), "B");
}

TEST(TDIGIT, InitSetsTheTypeCodeAndClearsTheValue)
{
    TUWPPOR por;
    TUWPSIZ siz;
    TUWPATM atm;
    TUWPHYD hyd;
    TUWPPOP pop;
    TUWPGOV gov;
    TUWPLAW law;
    TUWPTEC tec;
    // The position in this array is the expected type code, so the order of the entries matters.
    TDIGIT* digits[] = {&por, &siz, &atm, &hyd, &pop, &gov, &law, &tec};
    for (int16_t code = 0; code < 8; ++code) {
        TDIGIT& d = *digits[code];
        EXPECT_EQ(d.type, code);
        EXPECT_EQ(d.tag, 0u);
        // Gives the digit a value and a cached character first, so that INIT has something to
        // clear.
        d.ASSIGN(int16_t{4});
        d.SVAL();
        d.INIT();
        EXPECT_EQ(d.type, code);
        EXPECT_EQ(d.value, 0);
        EXPECT_EQ(d.cached[0], 0);
    }
}

TEST(TDIGIT, ValidateClampsToEachRange)
{
    TUWPPOR por;
    TUWPSIZ siz;
    TUWPATM atm;
    TUWPHYD hyd;
    TUWPPOP pop;
    TUWPGOV gov;
    TUWPLAW law;
    TUWPTEC tec;
    struct Case {
        TDIGIT& digit;
        int in;
        int out;
    } cases[] = {
        {por, 'A', 'A'}, {por, 'H', 'H'}, {por, 'X', 'X'}, {por, 'Y', 'Y'}, {por, 'I', 'X'}, {por, 'Z', 'X'},
        {por, 0, 'X'},   {por, 'a', 'X'}, {siz, -3, -2},   {siz, -2, -2},   {siz, -1, -1},   {siz, 11, 10},
        {atm, -3, 0},    {atm, 15, 15},   {atm, 16, 15},   {hyd, -1, 0},    {hyd, 11, 10},   {pop, -1, 0},
        {pop, 11, 10},   {gov, 16, 16},   {gov, 21, 20},   {law, -5, 0},    {law, 21, 20},   {tec, -99, 0},
        {tec, 20, 20},   {tec, 21, 20},
    };
    for (const Case& c : cases) {
        c.digit.value = static_cast<int16_t>(c.in);
        c.digit.VALIDATE();
        EXPECT_EQ(c.digit.value, c.out) << "type " << c.digit.type << " value " << c.in;
    }
}

TEST(TUWPPOR, LettersAndTheirNumbers)
{
    // A to H count from 1 to 8, while X and Y are both 0. The port is used by its own type here:
    // IVAL is not virtual in TDIGIT, where it would return the raw character code.
    const std::pair<char, int> cases[] = {{'A', 1}, {'C', 3}, {'H', 8}, {'X', 0}, {'Y', 0}};
    for (const auto& [letter, n] : cases) {
        const TUWPPOR port = withValue<TUWPPOR>(letter);
        EXPECT_EQ(port.CVAL(), letter);
        EXPECT_EQ(port.IVAL(), n) << letter;
    }
    // 'A' + 256 is 321, whose low byte is 65 again; only that byte makes the character.
    EXPECT_EQ(withValue<TUWPPOR>('A' + 256).CVAL(), 'A');
}

TEST(TUWPPOR, StarportTablesByMaturity)
{
    // Each string lists the letters for 2D totals 2 to 12. A total of 5 is the fourth letter: B at
    // maturity 1, but A at maturity 4. Maturities below 1 and above 4 use the table of the nearest
    // end.
    const std::pair<int, std::string> cases[] = {
        {-5, "AABBCCCDEEX"}, {0, "AABBCCCDEEX"}, {1, "AABBCCCDEEX"}, {2, "AAABBCCDEEX"},
        {3, "AAABBCCDEEE"},  {4, "AAAABBCCDEX"}, {5, "AAAABBCCDEX"}, {7, "AAAABBCCDEX"},
    };
    for (const auto& [maturity, letters] : cases) {
        // A total that no seed rolls would leave its dot and fail the final comparison, so the 400
        // seeds have to reach the rare 2 and 12 as well.
        std::string seen(11, '.');
        for (int32_t seed = 0; seed < 400; ++seed) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPPOR port;
            port.GENERATE(dice, static_cast<int16_t>(maturity));
            const int roll = hand.D(2);
            EXPECT_EQ(port.CVAL(), letters[roll - 2]) << maturity << " " << roll;
            EXPECT_EQ(dice.state, hand.state);
            seen[roll - 2] = port.CVAL();
        }
        EXPECT_EQ(seen, letters) << maturity;
    }
}

TEST(TUWPPOR, SpaceportFromPopulation)
{
    for (int pop : {0, 1, 2, 5, 6, 10}) {
        for (int32_t seed : kSeeds) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPPOR port;
            port.GENERATE(dice, withValue<TUWPPOP>(pop));
            // Population shifts a single die: 6 or more adds 2, 1 takes off 1 and 0 takes off 3. A
            // die of 4 thus gives 6 and F at population 6, 3 and H at population 1, and 1 and Y at
            // population 0.
            const int r = hand.D(1) + (pop >= 6 ? 2 : pop == 1 ? -1 : pop == 0 ? -3 : 0);
            EXPECT_EQ(port.CVAL(), r <= 2 ? 'Y' : r == 3 ? 'H' : r <= 5 ? 'G' : 'F') << pop << " " << seed;
            EXPECT_EQ(dice.state, hand.state);
        }
    }
}

TEST(TUWPPOR, CostFactorAndTechModifierByLetter)
{
    // Q is not a starport letter and shows the fallback: factor 1.0 and no modifier. X and Y cost
    // the same, but only X lowers the tech level.
    const struct {
        int letter;
        double cost;
        int tech;
    } cases[] = {{'A', 0.75, 6}, {'B', 1.25, 4}, {'C', 1.25, 2},  {'D', 1.5, 0},  {'E', 1.75, 0}, {'F', 1.25, 0},
                 {'G', 1.5, 0},  {'H', 1.75, 0}, {'X', 2.25, -4}, {'Y', 2.25, 0}, {'Q', 1.0, 0}};
    for (const auto& c : cases) {
        const TUWPPOR port = withValue<TUWPPOR>(c.letter);
        EXPECT_DOUBLE_EQ(port.TRADECOSTMOD(), c.cost) << char(c.letter);
        EXPECT_EQ(port.TECHMOD(), c.tech) << char(c.letter);
    }
}

TEST(TDIGIT, TechModifiers)
{
    // Most entries sit in pairs around a step, such as sizes 1 and 2 or 4 and 5, so moving a limit
    // by one breaks a check.
    const std::pair<int, int> size[] = {{-2, 2}, {1, 2}, {2, 1}, {4, 1}, {5, 0}, {10, 0}};
    const std::pair<int, int> atm[] = {{0, 1}, {3, 1}, {4, 0}, {9, 0}, {10, 1}, {15, 1}};
    const std::pair<int, int> hyd[] = {{0, 0}, {8, 0}, {9, 1}, {10, 2}};
    const std::pair<int, int> pop[] = {{0, -99}, {1, 1}, {5, 1}, {6, 0}, {8, 0}, {9, 2}, {10, 4}};
    const std::pair<int, int> gov[] = {{0, 1}, {1, 0}, {5, 1}, {12, 0}, {13, -2}, {14, 0}};
    for (const auto& [v, m] : size)
        EXPECT_EQ(withValue<TUWPSIZ>(v).TECHMOD(), m) << "size " << v;
    for (const auto& [v, m] : atm)
        EXPECT_EQ(withValue<TUWPATM>(v).TECHMOD(), m) << "atmosphere " << v;
    for (const auto& [v, m] : hyd)
        EXPECT_EQ(withValue<TUWPHYD>(v).TECHMOD(), m) << "hydrographics " << v;
    for (const auto& [v, m] : pop)
        EXPECT_EQ(withValue<TUWPPOP>(v).TECHMOD(), m) << "population " << v;
    for (const auto& [v, m] : gov)
        EXPECT_EQ(withValue<TUWPGOV>(v).TECHMOD(), m) << "government " << v;
}

TEST(TUWPTEC, EmptyWorldHasTechLevelZero)
{
    TUWPTEC tec;
    for (int32_t seed : kSeeds) {
        TRAND dice = seeded(seed), hand = dice;
        // The modifiers other than population add up to 6 + 2 + 1 + 2 + 1 = 12, and the -99 for
        // population 0 outweighs them together with any die, so the sum clamps to 0. The die is
        // still rolled, as the state check shows.
        tec.GENERATE(dice, withValue<TUWPPOR>('A'), withValue<TUWPSIZ>(0), withValue<TUWPATM>(0),
                     withValue<TUWPHYD>(10), withValue<TUWPPOP>(0), withValue<TUWPGOV>(0));
        EXPECT_EQ(tec.value, 0);
        hand.D(1);
        EXPECT_EQ(dice.state, hand.state);
    }
    TRAND dice = seeded(3), hand = dice;
    tec.GENERATE(dice, withValue<TUWPPOR>('X'), withValue<TUWPSIZ>(3), withValue<TUWPATM>(2), withValue<TUWPHYD>(9),
                 withValue<TUWPPOP>(10), withValue<TUWPGOV>(13));
    // The terms follow the order port, size, atmosphere, hydrographics, population, government.
    // They net to +1, so a die of 5 gives tech level 6.
    EXPECT_EQ(tec.value, std::clamp(hand.D(1) - 4 + 1 + 1 + 1 + 4 - 2, 0, 20));
}

TEST(TUWPTEC, FromTheMainWorldAndFacilities)
{
    // Any of the bits 1, 4 and 128 keeps the main world's level; otherwise it drops by one, but
    // not below 0. Other bits neither help nor cancel: 2 | 128 still gives 9. No dice are
    // involved.
    const struct {
        int main;
        int32_t flags;
        int expected;
    } cases[] = {{9, 1, 9},       {9, 4, 9}, {9, 128, 9}, {9, 0, 8}, {9, 2, 8}, {9, 8 | 16 | 32 | 64, 8},
                 {9, 2 | 128, 9}, {0, 0, 0}, {20, 1, 20}};
    for (const auto& c : cases) {
        TUWPTEC tec;
        tec.GENERATE(withValue<TUWPTEC>(c.main), c.flags);
        EXPECT_EQ(tec.value, c.expected) << c.main << " " << c.flags;
    }
}

TEST(TUWPSIZ, Generation)
{
    for (int32_t seed : kSeeds) {
        TRAND dice = seeded(seed), hand = dice;
        TUWPSIZ size;
        size.GENERATE(dice);
        // No clamp is needed here: 2D less 2 already spans 0 to 10.
        EXPECT_EQ(size.value, hand.D(2) - 2);
        EXPECT_EQ(dice.state, hand.state);
    }
    // The shift joins two effects. These orbits give -5 up to 0, -4 up to 1, -2 up to 2 and
    // nothing beyond; a spectral value of 60 or more takes off another 2, while 59 does not. So
    // orbit 0.5 with 60 gives -4 - 2 = -6.
    const struct {
        double orbit;
        int spectral;
        int shift;
    } orbits[] = {{-1.0, 0, -5}, {0.0, 59, -5}, {0.5, 60, -6}, {1.0, 0, -4},
                  {1.5, 0, -2},  {2.0, 65, -4}, {2.01, 0, 0},  {5.0, 60, -2}};
    for (const auto& o : orbits) {
        for (int32_t seed : kSeeds) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPSIZ size;
            size.GENERATE(dice, o.orbit, static_cast<int16_t>(o.spectral));
            EXPECT_EQ(size.value, std::clamp(hand.D(2) - 2 + o.shift, -2, 10)) << o.orbit << " " << o.spectral;
            EXPECT_EQ(dice.state, hand.state);
        }
    }
    // The sign picks the formula. A negative s is added to 2D: -6 with a roll of 2 is -4, clamped
    // to -2. Zero and above is taken from 1D: 2 with a roll of 5 gives 3.
    for (int s : {-6, -3, -1, 0, 2, 7}) {
        for (int32_t seed : kSeeds) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPSIZ size;
            size.GENERATE(dice, static_cast<int16_t>(s));
            EXPECT_EQ(size.value, std::clamp(s < 0 ? s + hand.D(2) : hand.D(1) - s, -2, 10)) << s;
            EXPECT_EQ(dice.state, hand.state);
        }
    }
}

// Zone shifts: the value subtracted in zone 'I', in zone 'O', and elsewhere none.
int shift(char zone, int inner, int outer) { return zone == 'I' ? inner : zone == 'O' ? outer : 0; }

TEST(TUWPATM, Generation)
{
    for (int size : {-2, 0, 1, 5, 10}) {
        for (int32_t seed : kSeeds) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPATM atm;
            atm.GENERATE(dice, withValue<TUWPSIZ>(size));
            // For size 0 and below, the conditional skips the hand roll as well, so the state
            // check demands that GENERATE rolls nothing either.
            EXPECT_EQ(atm.value, size <= 0 ? 0 : std::clamp(size + hand.D(2) - 7, 0, 15)) << size;
            EXPECT_EQ(dice.state, hand.state) << size;
        }
    }
    for (bool satellite : {false, true}) {
        for (int size : {-1, 0, 1, 6, 10}) {
            // The lower-case 'i' must behave like 'H' and shift nothing: zone letters are
            // case-sensitive.
            for (char zone : {'I', 'O', 'H', 'i'}) {
                for (int32_t seed : kSeeds) {
                    TRAND dice = seeded(seed), hand = dice;
                    TUWPATM atm;
                    if (satellite)
                        atm.GENERATESATELITE(dice, withValue<TUWPSIZ>(size), zone);
                    else
                        atm.GENERATE(dice, withValue<TUWPSIZ>(size), zone);
                    // Planets lose 2 in the inner zone and satellites 4; both lose 4 in the outer
                    // zone. Size 6 with a roll of 9 gives 8, hence 4 in zone O.
                    int v = size <= 0 ? 0 : size + hand.D(2) - 7 - shift(zone, satellite ? 4 : 2, 4);
                    // The outer zone rolls a second 2D after the first, even for a size of 0 or
                    // below that skipped the first. The test of the zone must come first, or the
                    // hand copy would roll in the other zones too.
                    if (zone == 'O' && hand.D(2) == 12)
                        v = 10;
                    EXPECT_EQ(atm.value, std::clamp(v, 0, 15)) << satellite << size << zone << seed;
                    EXPECT_EQ(dice.state, hand.state) << satellite << size << zone << seed;
                }
            }
        }
    }
}

TEST(TUWPATM, OuterZoneTwelveMakesTheAtmosphereExotic)
{
    // Seed 62 rolls 12 on its first 2D: the outer zone's extra roll of a size-0 world.
    TRAND probe = seeded(62);
    // Checks the premise about the seed before relying on it. The roll also leaves probe one 2D
    // further on, which is the state both variants must reach.
    ASSERT_EQ(probe.D(2), 12);
    for (bool satellite : {false, true}) {
        TRAND dice = seeded(62);
        TUWPATM atm;
        if (satellite)
            atm.GENERATESATELITE(dice, withValue<TUWPSIZ>(0), 'O');
        else
            atm.GENERATE(dice, withValue<TUWPSIZ>(0), 'O');
        EXPECT_EQ(atm.value, 10);
        EXPECT_EQ(dice.state, probe.state);
    }
}

TEST(TUWPHYD, Generation)
{
    const int atmospheres[] = {0, 1, 2, 9, 10, 15};
    for (int size : {-1, 0, 1, 2, 8}) {
        for (int a : atmospheres) {
            // Atmospheres up to 1 and from 10 up take off 4. Size 8 with atmosphere 10 and a roll
            // of 9 gives 8 + 9 - 7 - 4 = 6.
            const int thin = a <= 1 || a >= 10 ? 4 : 0;
            for (int32_t seed : kSeeds) {
                TRAND dice = seeded(seed), hand = dice;
                TUWPHYD hyd;
                hyd.GENERATE(dice, withValue<TUWPSIZ>(size), withValue<TUWPATM>(a));
                EXPECT_EQ(hyd.value, size <= 1 ? 0 : std::clamp(size + hand.D(2) - 7 - thin, 0, 10));
                EXPECT_EQ(dice.state, hand.state) << size << " " << a;

                for (char zone : {'I', 'O', 'H'}) {
                    TRAND d2 = seeded(seed), h2 = d2;
                    hyd.GENERATE(d2, withValue<TUWPSIZ>(size), withValue<TUWPATM>(a), zone);
                    // Both conditions make the world dry without a roll, so the inner zone needs
                    // no shift of its own below and passes 0.
                    const bool dry = size <= 1 || zone == 'I';
                    EXPECT_EQ(hyd.value, dry ? 0 : std::clamp(size + h2.D(2) - 7 - thin - shift(zone, 0, 2), 0, 10));
                    EXPECT_EQ(d2.state, h2.state) << size << " " << a << zone;

                    TRAND d3 = seeded(seed), h3 = d3;
                    hyd.GENERATESATELITE(d3, withValue<TUWPSIZ>(size), withValue<TUWPATM>(a), zone);
                    // A satellite of size 1 can have water where a planet of that size cannot. Its
                    // outer-zone shift is 4 instead of 2.
                    const bool none = size <= 0 || zone == 'I';
                    EXPECT_EQ(hyd.value, none ? 0 : std::clamp(size + h3.D(2) - 7 - thin - shift(zone, 0, 4), 0, 10));
                    EXPECT_EQ(d3.state, h3.state) << size << " " << a << zone << " satellite";
                }
            }
        }
    }
}

TEST(TUWPPOP, Generation)
{
    for (int32_t seed : kSeeds) {
        for (char zone : {'I', 'O', 'H'}) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPPOP pop;
            pop.GENERATE(dice, zone);
            // The inner zone takes off 5 and the outer 3: a roll of 7 gives 0 in zone I, 2 in zone
            // O and 5 in zone H.
            EXPECT_EQ(pop.value, std::clamp(hand.D(2) - 2 - shift(zone, 5, 3), 0, 10));
            EXPECT_EQ(dice.state, hand.state);

            for (int size : {-2, -1, 0, 4, 5}) {
                for (int a : {4, 5, 6, 7, 8}) {
                    TRAND d2 = seeded(seed), h2 = d2;
                    pop.GENERATE(d2, zone, withValue<TUWPSIZ>(size), withValue<TUWPATM>(a));
                    int v = 0;
                    // With size and atmosphere given, the outer shift is 4, not 3. Sizes 0 to 4
                    // lose 2, and so do atmospheres other than 5, 6 and 8: in zone H, size 4 with
                    // atmosphere 7 and a roll of 12 gives 12 - 2 - 2 - 2 = 6. A negative size
                    // rolls nothing, while size 0 does.
                    if (size >= 0)
                        v = h2.D(2) - 2 - shift(zone, 5, 4) - (size <= 4 ? 2 : 0) -
                            (a == 5 || a == 6 || a == 8 ? 0 : 2);
                    EXPECT_EQ(pop.value, std::clamp(v, 0, 10)) << zone << size << " " << a;
                    EXPECT_EQ(d2.state, h2.state);
                }
            }
        }
        TRAND dice = seeded(seed), hand = dice;
        TUWPPOP pop;
        pop.GENERATE(dice);
        EXPECT_EQ(pop.value, hand.D(2) - 2);
        EXPECT_EQ(dice.state, hand.state);
    }
}

TEST(TUWPGOV, Generation)
{
    for (int32_t seed : kSeeds) {
        for (int p : {0, 1, 6, 10}) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPGOV gov;
            gov.GENERATE(dice, withValue<TUWPPOP>(p));
            EXPECT_EQ(gov.value, std::clamp(p + hand.D(2) - 7, 0, 20));
            EXPECT_EQ(dice.state, hand.state);

            // The values 5, 6 and 7 straddle the one main-world government that adds the
            // population to the die.
            for (int main : {0, 5, 6, 7, 13}) {
                TRAND d2 = seeded(seed), h2 = d2;
                gov.GENERATE(d2, withValue<TUWPPOP>(p), withValue<TUWPGOV>(main));
                int expected = 0;
                if (p != 0) {
                    // A main government of 6 adds the population p, 7 and above takes off 1. The
                    // total then maps to 0, 1, 2, 4 or 6, never 3 or 5: p = 1 under government 6
                    // with a die of 3 makes 4, which gives 4. Population 0 skips the die
                    // altogether.
                    const int d = h2.D(1) + (main == 6 ? p : main >= 7 ? -1 : 0);
                    expected = d <= 1 ? 0 : d == 2 ? 1 : d == 3 ? 2 : d == 4 ? 4 : 6;
                }
                EXPECT_EQ(gov.value, expected) << p << " " << main;
                EXPECT_EQ(d2.state, h2.state) << p << " " << main;
            }
        }
    }
}

TEST(TUWPLAW, Generation)
{
    for (int32_t seed : kSeeds) {
        for (int g : {0, 1, 7, 20}) {
            TRAND dice = seeded(seed), hand = dice;
            TUWPLAW law;
            law.GENERATE(dice, withValue<TUWPGOV>(g));
            EXPECT_EQ(law.value, std::clamp(g + hand.D(2) - 7, 0, 20));
            EXPECT_EQ(dice.state, hand.state);

            for (int main : {0, 3, 19}) {
                TRAND d2 = seeded(seed), h2 = d2;
                law.GENERATE(d2, withValue<TUWPGOV>(g), withValue<TUWPLAW>(main));
                // Government 0 gives law 0 without a roll. Otherwise the main world's law shifts
                // by -2 to +3: 19 with a die of 6 is 22, clamped to 20.
                EXPECT_EQ(law.value, g == 0 ? 0 : std::clamp(main + h2.D(1) - 3, 0, 20)) << g << " " << main;
                EXPECT_EQ(d2.state, h2.state);
            }
        }
    }
}

TEST(TDIGIT, GeneratedSumsBeyondSixteenBitsClampToTheRange)
{
    // Digits set directly may hold any 16-bit value; a sum past its ends must
    // not wrap round to the other end of the range. Seed 62 rolls 12 on 2D.
    TRAND dice = seeded(62);
    TUWPLAW law;
    // 32767 + 12 - 7 is 32772; cut to 16 bits it would be -32764 and clamp to 0 instead of 20.
    law.GENERATE(dice, withValue<TUWPGOV>(32767));
    EXPECT_EQ(law.value, 20);
    dice = seeded(62);
    TUWPATM atm;
    atm.GENERATE(dice, withValue<TUWPSIZ>(32767));
    EXPECT_EQ(atm.value, 15);
    TUWPTEC tec;
    // The opposite end: -32768 less 1 would wrap to 32767 and clamp to 20.
    tec.GENERATE(withValue<TUWPTEC>(-32768), 0);
    EXPECT_EQ(tec.value, 0);
}

// Has no NameThin and no LongName for UwpAtm, and no UwpPop section; the test of missing texts
// depends on these gaps.
constexpr const char* kDigitIni =
    "[UwpPor]\nShortName=Port\nLongName=Starport\nDescPorA=Excellent port\nDescPorY=No spaceport\n"
    "NameGood=Good\nNameNone=None\n"
    "[UwpSiz]\nShortName=Size\nDescToid=Planetoids\nDescBelt=Belt\nDescSiz1=Tiny world\nDescSiz10=Big world\n"
    "NameToid=Toids\nNameBelt=Belt\nNameSmall=Small\nNameLarge=Large\n"
    "[UwpAtm]\nDescAtm6=Standard atmosphere\nDescAtm15=Unusual\nNameStd=Standard\nNameExo=Exotic\n"
    "[UwpGov]\nDescGov15=Totalitarian\nNameGov0=None\nNameGov15=Party\n"
    "[UwpTec]\nNamePreInd=Primitive\nNameExtSte=Extreme\n";

TEST(TDIGIT, TextsComeFromEachDigitsSection)
{
    stelvane_test::writeHomeFile("XRG.INI", kDigitIni);
    stelvane_test::MessageRecorder recorder;
    TUWPPOR por;
    TUWPSIZ siz;
    TUWPATM atm;
    TUWPGOV gov;
    TUWPTEC tec;
    // The texts are collected before the first comparison, so each pointer must stay valid while
    // later texts are fetched.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {por.SSHORTNAME(), "Port"},
        {por.SLONGNAME(), "Starport"},
        {por.SVALDESC('A'), "Excellent port"},
        {por.SVALDESC('Y'), "No spaceport"},
        {por.SVALDESC('Z'), ""},
        {por.SVALDESC(0), ""},
        {por.SVALNAME('B'), "Good"},
        {por.SVALNAME('F'), "Good"},
        {por.SVALNAME('X'), "None"},
        {por.SVALNAME('Y'), "None"},
        {por.SVALNAME('I'), ""},
        {siz.SSHORTNAME(), "Size"},
        {siz.SVALDESC(-3), ""},
        {siz.SVALDESC(-2), "Planetoids"},
        {siz.SVALDESC(0), "Belt"},
        {siz.SVALDESC(1), "Tiny world"},
        {siz.SVALDESC(10), "Big world"},
        {siz.SVALDESC(11), ""},
        {siz.SVALNAME(-2), "Toids"},
        {siz.SVALNAME(0), "Belt"},
        {siz.SVALNAME(1), "Small"},
        {siz.SVALNAME(4), "Small"},
        {siz.SVALNAME(8), "Large"},
        {siz.SVALNAME(10), "Large"},
        {siz.SVALNAME(11), ""},
        {atm.SVALDESC(6), "Standard atmosphere"},
        {atm.SVALDESC(15), "Unusual"},
        {atm.SVALDESC(16), ""},
        {atm.SVALDESC(-1), ""},
        {atm.SVALNAME(7), "Standard"},
        {atm.SVALNAME(10), "Exotic"},
        {atm.SVALNAME(15), "Exotic"},
        {gov.SVALDESC(15), "Totalitarian"},
        {gov.SVALDESC(16), ""},
        {gov.SVALNAME(0), "None"},
        {gov.SVALNAME(15), "Party"},
        {gov.SVALNAME(16), ""},
        {gov.SVALNAME(20), ""},
        {tec.SVALNAME(0), "Primitive"},
        {tec.SVALNAME(3), "Primitive"},
        {tec.SVALNAME(16), "Extreme"},
        {tec.SVALNAME(20), "Extreme"},
        {tec.SVALNAME(21), ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, c.expected);
    // Values without a text, such as size 11, must return the empty text without looking up a key,
    // since a failed lookup would be recorded here. The first message is only fetched when the
    // check fails, so an empty list is never indexed.
    EXPECT_TRUE(recorder.messages().empty()) << recorder.texts()[0];
}

TEST(TDIGIT, MissingTextIsReportedOnceAndKeepsItsKeyName)
{
    stelvane_test::writeHomeFile("XRG.INI", kDigitIni);
    stelvane_test::MessageRecorder recorder;
    TUWPATM first, second;
    // Values 4 and 5 share the key NameThin. The key name stands in for the missing text and is
    // cached for the class, so the second digit gets it without a new message.
    EXPECT_STREQ(first.SVALNAME(4), "NameThin");
    EXPECT_STREQ(second.SVALNAME(5), "NameThin");
    EXPECT_STREQ(first.SLONGNAME(), "LongName");
    EXPECT_STREQ(second.SLONGNAME(), "LongName");
    EXPECT_EQ(recorder.texts(), (std::vector<std::string>{
                                    "Failed to read INI parameter: [2->UwpAtm], NameThin= in XRG.INI",
                                    "Failed to read INI parameter: [2->UwpAtm], LongName= in XRG.INI",
                                }));
    // Another class keeps caches of its own.
    TUWPPOP pop;
    EXPECT_STREQ(pop.SLONGNAME(), "LongName");
    // The two messages above plus one for the population digit, which had to look up LongName in
    // its own section.
    EXPECT_EQ(recorder.messages().size(), 3u);
}

TEST(TDIGIT, TextsAreReadOnce)
{
    stelvane_test::writeHomeFile("XRG.INI", kDigitIni);
    TUWPATM atm;
    EXPECT_STREQ(atm.SVALDESC(6), "Standard atmosphere");
    // Value 6 was fetched before this rewrite and keeps its old text. Value 7 was not, so it comes
    // from the new file: caching goes key by key, not by section or file.
    stelvane_test::writeHomeFile("XRG.INI", "[UwpAtm]\nDescAtm6=Changed\nDescAtm7=Tainted\n");
    TUWPATM other;
    EXPECT_STREQ(other.SVALDESC(6), "Standard atmosphere");
    EXPECT_STREQ(other.SVALDESC(7), "Tainted");
}

TEST(TDIGIT, RecordLayout)
{
    RecordFile f;
    TUWPATM atm;
    atm.ASSIGN(int16_t{-2});
    atm.SVAL();
    TUWPPOR port;
    port.ASSIGN(int16_t{'B'});
    ASSERT_TRUE(atm.WRITE(f.fd()));
    ASSERT_TRUE(port.WRITE(f.fd()));
    // Eight bytes a digit: four that begin with the type code, the value with its low byte first
    // (-2 is FE FF), then the cached character and its NUL. The port never called SVAL, so its
    // character is 0.
    EXPECT_EQ(f.bytes(), (std::vector<unsigned char>{2, 0, 0, 0, 0xFE, 0xFF, 'S', 0, 0, 0, 0, 0, 'B', 0, 0, 0}));

    // The cached character comes back as stored, its NUL forced.
    f.assign({3, 0, 0, 0, 0x0A, 0x00, 'A', 'x'});
    TUWPGOV read;
    // The tag is not part of the record, so reading must leave this value alone.
    read.tag = 77;
    ASSERT_TRUE(read.READ(f.fd()));
    // A government digit starts with type 5; the 3 shows that the type is taken from the record.
    EXPECT_EQ(read.type, 3);
    EXPECT_EQ(read.tag, 77u);
    EXPECT_EQ(read.value, 10);
    EXPECT_STREQ(read.SVAL(), "A");

    // One byte short of a full record: the read fails at the cached character, after the value 5
    // is already stored.
    f.assign({4, 0, 0, 0, 5, 0, '5'});
    TUWPPOP shortRead;
    EXPECT_FALSE(shortRead.READ(f.fd()));
    EXPECT_EQ(shortRead.value, 5);
}

TEST(TDIGIT, AssignmentCopiesEveryField)
{
    TUWPHYD from;
    from.tag = 0xDEADBEEF;
    from.ASSIGN(int16_t{7});
    from.SVAL();
    // Set after SVAL so that the value and the cached character disagree. The copy must carry over
    // both, 8 and "7", rather than derive one from the other.
    from.value = 8;
    TUWPHYD to;
    to = from;
    EXPECT_EQ(to.type, 3);
    EXPECT_EQ(to.tag, 0xDEADBEEFu);
    EXPECT_EQ(to.value, 8);
    EXPECT_STREQ(to.SVAL(), "7");
}

}  // namespace
