/*
 * Checks a world profile end to end: construction, trade classification, text forms, dice
 * generation, file records and the trade price factors. Tests mostly build a TUPP from its
 * nine-character text with profile(), or set digit values and trade bits directly when one formula
 * must be isolated. Tests that look up trade texts first write an XRG.INI into the test home and
 * may record the messages the lookup raises. Generation tests seed their own dice and compare the
 * final generator state as well as the digits.
 */
#include "record_file.h"
#include "test_support.h"
#include "xrgobj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stelvane_test::RecordFile;

// Each text is its own code plus a space, so the joined output of STRADECODES reads as a list of
// codes. All fifteen keys are present, so no lookup with this file has to fall back.
constexpr const char* kTradeIni =
    "[UPP]\nAg=\"Ag \"\nAs=\"As \"\nBa=\"Ba \"\nDe=\"De \"\nFl=\"Fl \"\nHi=\"Hi \"\nIc=\"Ic \"\nIn=\"In \"\n"
    "Lo=\"Lo \"\nNa=\"Na \"\nNi=\"Ni \"\nPo=\"Po \"\nRi=\"Ri \"\nVa=\"Va \"\nWa=\"Wa \"\n";

// A fresh generator for each table row keeps the draws of one row from shifting the results of the
// next.
TRAND seeded(int32_t seed)
{
    TRAND r;
    r.SRAND(seed);
    return r;
}

// A profile from its text form: starport letter, six digits, tech digit.
TUPP profile(const char* upp)
{
    // The cast picks the int16_t form of ASSIGN, which stores the starport as a character code.
    // The other digits go through the char form, which turns a text digit into its number, so 'C'
    // gives 12.
    TUPP p;
    p.por.ASSIGN(static_cast<int16_t>(upp[0]));
    TDIGIT* digits[] = {&p.siz, &p.atm, &p.hyd, &p.pop, &p.gov, &p.law};
    for (int i = 0; i < 6; ++i)
        digits[i]->ASSIGN(upp[i + 1]);
    // Index 7 is the dash, so the tech digit is at index 8.
    p.tec.ASSIGN(upp[8]);
    // Assigning digits does not touch the trade bits; they have to be derived once all six digits
    // from size to law are in place.
    p.SETTRADE();
    return p;
}

// Builds the expected trade mask with the same bit numbering as TUPP::trade. A class listed twice
// changes nothing, since the bits are combined with OR.
uint32_t bits(std::initializer_list<TTRADECLASS> classes)
{
    uint32_t b = 0;
    for (TTRADECLASS c : classes)
        b |= 1u << static_cast<int>(c);
    return b;
}

TEST(TUPP, ConstructionInitialisesEveryDigit)
{
    TUPP p;
    EXPECT_EQ(p.type, 8);
    EXPECT_EQ(p.tag, 0u);
    EXPECT_EQ(p.trade, 0u);
    // Listed in type-code order, starport 0 to tech level 7, so the loop index doubles as the
    // expected code.
    const TDIGIT* digits[] = {&p.por, &p.siz, &p.atm, &p.hyd, &p.pop, &p.gov, &p.law, &p.tec};
    for (int16_t code = 0; code < 8; ++code) {
        EXPECT_EQ(digits[code]->type, code);
        EXPECT_EQ(digits[code]->value, 0);
    }
    // A second INIT must leave the trade bits alone; only construction starts them at 0.
    p.trade = 5;
    p.INIT();
    EXPECT_EQ(p.trade, 5u);
}

// Rows sit on both sides of the rule bounds. The C8x8900 group steps the atmosphere from 0 to 9
// with the rest fixed, so In appears for 2, 4, 7 and 9 alone.
TEST(TUPP, TradeClassifications)
{
    stelvane_test::writeHomeFile("XRG.INI", kTradeIni);
    stelvane_test::MessageRecorder recorder;
    const struct {
        const char* upp;
        const char* codes;
    } cases[] = {
        {"X000000-0", "As Ba Lo Ni "},  // no Va beside As, no Ic without water
        {"X500700-0", "Na Va "},        // population 7 is not Ni
        {"C000100-7", "As Lo Ni "},
        {"C100111-7", "Lo Ni Va "},
        {"A222900-9", "Hi In Na "},
        {"C808900-7", "Hi Ic Va "},
        {"C818900-7", "Hi Ic "},
        {"C838900-7", "Hi "},
        {"C848900-7", "Hi In "},
        {"C858900-7", "Hi "},
        {"C868900-7", "Hi "},
        {"C878900-7", "Hi In "},
        {"C888900-7", "Hi "},
        {"C898900-7", "Hi In "},
        {"A546555-9", "Ag Ni "},
        {"A598755-9", "Ag "},
        {"A599755-9", ""},  // hydrographics 9 is too wet for Ag
        {"A786655-9", "Ag Ni Ri "},
        {"A786635-9", "Ag Ni "},  // government 3 is not Ri
        {"C660755-7", "De Ri "},
        {"C640700-7", "De Po "},
        {"B9A8888-9", "Fl "},
        {"B9A0888-9", "De "},
        {"C913300-7", "Ic Lo Ni "},
        {"C86A900-7", "Hi Wa "},
        {"E4F0000-0", "Ba De Lo Ni "},
        {"E4F0010-0", "De Lo Ni "},
        {"E4F0001-0", "De Lo Ni "},
    };
    for (const auto& c : cases) {
        TUPP p = profile(c.upp);
        EXPECT_STREQ(p.STRADECODES(), c.codes) << c.upp;
    }
    // Every class has a key in this INI text, so a message here would mean a lookup under a wrong
    // key or section.
    EXPECT_TRUE(recorder.messages().empty());
}

// Covers the three outcomes of a lookup: a text from the INI file, the bare code when the key is
// missing, and an empty string when the world lacks the class.
TEST(TUPP, TradeCodeTexts)
{
    stelvane_test::writeHomeFile("XRG.INI", "[UPP]\nAg=Agricultural\nLo=Low population\n");
    stelvane_test::MessageRecorder recorder;
    TUPP p = profile("A000000-0");
    EXPECT_STREQ(p.STRADECODE(TTRADECLASS::As), "As");
    EXPECT_STREQ(p.STRADECODE(TTRADECLASS::Lo), "Low population");
    EXPECT_STREQ(p.STRADECODE(TTRADECLASS::Ag), "");  // not an Ag world
    // With all bits set, the empty results for 15 and -1 can come only from the range check, not
    // from a clear bit.
    p.trade = 0xFFFFFFFF;
    EXPECT_STREQ(p.STRADECODE(static_cast<TTRADECLASS>(15)), "");
    EXPECT_STREQ(p.STRADECODE(static_cast<TTRADECLASS>(-1)), "");
    EXPECT_STREQ(p.STRADECODE(TTRADECLASS::Ag), "Agricultural");
    const std::vector<std::string> once = recorder.texts();
    // One message for As, although Ag was also asked for while its bit was clear: an absent class
    // returns before any lookup.
    EXPECT_EQ(once, std::vector<std::string>{"Failed to read INI parameter: [8->UPP], As= in XRG.INI"});
    // A different object reuses the text already held for As, so that key raises no second
    // message. Only Ba and Ni are new, bringing the total from 1 to 3.
    EXPECT_STREQ(profile("X000000-0").STRADECODES(), "AsBaLow populationNi");
    EXPECT_EQ(recorder.messages().size(), 3u);  // Ba and Ni, each once
}

// Worst case for the static buffer: all fifteen classes set, each with a 300-character value. Each
// text arrives cut to 255 characters, giving 3825 in all, and the final 'W' shows that the last
// class was not squeezed out.
TEST(TUPP, TradeCodesAlwaysFitTheirBuffer)
{
    std::string ini = "[UPP]\n";
    for (const char* code : {"Ag", "As", "Ba", "De", "Fl", "Hi", "Ic", "In", "Lo", "Na", "Ni", "Po", "Ri", "Va", "Wa"})
        ini += std::string(code) + "=" + std::string(300, code[0]) + "\n";
    stelvane_test::writeHomeFile("XRG.INI", ini);
    TUPP p;
    p.trade = 0x7FFF;
    const std::string all = p.STRADECODES();
    EXPECT_EQ(all.size(), 15u * 255u);
    EXPECT_EQ(all.back(), 'W');
}

TEST(TUPP, TextForm)
{
    TUPP p = profile("A788899-C");
    EXPECT_STREQ(p.SUPP(), "A788899-C");
    // Values are written directly so that they bypass ASSIGN and can lie outside the normal
    // digits. Size -1 prints as R.
    p.por.value = 'X';
    p.siz.value = -1;
    p.tec.value = 0;
    EXPECT_STREQ(p.SUPP(), "XR88899-0");
    // Negative and oversized values still take one character each: -3 gives a dash, 34 a question
    // mark and -2 an S, so the text keeps its nine-character form.
    p.atm.value = -3;
    p.hyd.value = 34;
    p.pop.value = -2;
    EXPECT_STREQ(p.SUPP(), "XR-?S99-0");
}

// The final dice state pins down the number of draws: an extra or missing draw shows up there even
// when the digits happen to agree. The maturities include -3, 0 and 7, outside the 1-4 range of
// the starport table.
TEST(TUPP, MainWorldGeneration)
{
    stelvane_test::writeHomeFile("XRG.INI", kTradeIni);
    // Worked out by hand from the dice.
    const struct {
        int32_t seed;
        int16_t maturity;
        const char* upp;
        uint32_t state;
        const char* codes;
    } cases[] = {
        {1, 1, "B658230-B", 0x7de14518, "Lo Ni "},         {2, 0, "E9C1122-4", 0xa96353bd, "Fl Lo Ni "},
        {12345, 2, "A3259BB-E", 0x65136930, "Hi In "},     {0x12345678, 3, "C75A644-6", 0xfbc581cb, "Ni Wa "},
        {0x7654321, 4, "B435111-D", 0x421148b8, "Lo Ni "}, {99, 7, "B452741-6", 0x25aae042, "Po "},
        {2024, -3, "C758200-5", 0x4ea2fefb, "Lo Ni "},
    };
    for (const auto& c : cases) {
        TRAND dice = seeded(c.seed);
        TUPP p;
        p.GENERATE(dice, c.maturity);
        EXPECT_STREQ(p.SUPP(), c.upp) << c.seed;
        EXPECT_EQ(dice.state, c.state) << c.seed;
        EXPECT_STREQ(p.STRADECODES(), c.codes) << c.seed;
    }
}

TEST(TUPP, OtherWorldAndSatelliteGeneration)
{
    // In the main worlds only the government and law digits vary, because those are the two that
    // generation reads from the main world.
    const struct {
        int32_t seed;
        double orbit;
        int16_t spectral;
        char zone;
        const char* main;
        const char* digits;  // size to law level
        uint32_t state;
    } worlds[] = {
        {1, 0.0, 10, 'I', "A000063-0", "S00162", 2516284547u},
        {7, 1.0, 60, 'O', "A000075-0", "S00300", 2099423262u},
        {33, 1.5, 20, 'H', "A000069-0", "54466B", 4085425919u},
        {4242, 3.0, 65, 'O', "A000022-0", "510363", 3386986678u},
        {55, 2.5, 5, 'I', "A0000AC-0", "64021C", 1976090415u},
    };
    for (const auto& w : worlds) {
        const TUPP main = profile(w.main);
        TRAND dice = seeded(w.seed);
        TUPP p;
        // Marker values for the fields this overload must leave alone; they are checked again
        // after generation.
        p.por.ASSIGN(int16_t{'C'});
        p.tec.ASSIGN(int16_t{5});
        p.trade = 0x1234;
        p.GENERATE(dice, w.orbit, w.spectral, w.zone, main);
        // Skips the starport letter and compares the six generated digits, size to law level.
        EXPECT_EQ(std::string(p.SUPP()).substr(1, 6), w.digits) << w.seed;
        EXPECT_EQ(dice.state, w.state) << w.seed;
        EXPECT_EQ(p.por.value, 'C');
        EXPECT_EQ(p.tec.value, 5);
        EXPECT_EQ(p.trade, 0x1234u);
    }
    // The rows take s below, at and above zero, since its sign chooses how the satellite's size is
    // rolled.
    const struct {
        int32_t seed;
        char zone;
        const char* main;
        int16_t s;
        const char* digits;
        uint32_t state;
    } satellites[] = {
        {1, 'I', "A000063-0", -3, "100000", 2516284547u}, {7, 'O', "A000075-0", 2, "R00000", 712265938u},
        {33, 'H', "A000069-0", 0, "34116B", 3197541918u}, {4242, 'O', "A000022-0", -1, "845000", 1156641144u},
        {55, 'H', "A0000AC-0", 1, "52921B", 504621372u},
    };
    for (const auto& s : satellites) {
        const TUPP main = profile(s.main);
        TRAND dice = seeded(s.seed);
        TUPP p;
        p.por.ASSIGN(int16_t{'Y'});
        p.trade = 0x1234;
        p.GENERATE(dice, s.zone, main, s.s);
        EXPECT_EQ(std::string(p.SUPP()).substr(1, 6), s.digits) << s.seed;
        EXPECT_EQ(dice.state, s.state) << s.seed;
        EXPECT_EQ(p.trade, 0x1234u);
    }
}

TEST(TUPP, RecordLayoutAndReadRecomputesTheTradeBits)
{
    RecordFile f;
    TUPP p = profile("A788899-C");
    p.tag = 0x55;
    // Fills the size digit's cached text before writing, so the expected record has '7' beside the
    // value 7 while the other digits have zero bytes there.
    p.siz.SVAL();
    // These bits do not match the digits, and bit 16 belongs to no class, so the test can tell
    // stored bits from recomputed ones.
    p.trade = 0x00012345;  // stored as it stands
    ASSERT_TRUE(p.WRITE(f.fd()));
    // Type code and trade bits take four bytes each, low byte first, then come eight records of
    // eight bytes: type code, value and cached text. The tag 0x55 does not appear.
    const std::vector<unsigned char> expected = {
        8, 0, 0, 0, 0x45, 0x23, 0x01, 0x00, 0, 0, 0, 0, 'A', 0, 0, 0, 1, 0, 0, 0, 7,  0, '7', 0,
        2, 0, 0, 0, 8,    0,    0,    0,    3, 0, 0, 0, 8,   0, 0, 0, 4, 0, 0, 0, 8,  0, 0,   0,
        5, 0, 0, 0, 9,    0,    0,    0,    6, 0, 0, 0, 9,   0, 0, 0, 7, 0, 0, 0, 12, 0, 0,   0,
    };
    EXPECT_EQ(f.bytes(), expected);

    f.rewind();
    TUPP back;
    back.tag = 0x99;
    ASSERT_TRUE(back.READ(f.fd()));
    EXPECT_STREQ(back.SUPP(), "A788899-C");
    // Atmosphere 8, population 8 and government 9 meet the Ri rule, and no other class fits: Ag
    // stops at population 7 and Hi starts at 9.
    EXPECT_EQ(back.trade, bits({TTRADECLASS::Ri}));
    EXPECT_EQ(back.tag, 0x99u);
    EXPECT_STREQ(back.siz.cached, "7");

    // One byte short of the 72-byte record, so the tech digit fails. The law digit ends at byte 64
    // and has already been read, which shows that a failed READ leaves the earlier digits changed.
    f.truncate(71);
    f.rewind();
    TUPP cut;
    cut.trade = 0;
    EXPECT_FALSE(cut.READ(f.fd()));
    EXPECT_EQ(cut.law.value, 9);
}

// The hydrographics text is cached before the copy to check that assignment carries the inner
// state of a digit too, not just its value.
TEST(TUPP, AssignmentCopiesEveryField)
{
    TUPP from = profile("C86A900-7");
    from.tag = 0xABCD;
    from.hyd.SVAL();
    TUPP to;
    to = from;
    EXPECT_EQ(to.tag, 0xABCDu);
    EXPECT_EQ(to.trade, from.trade);
    EXPECT_STREQ(to.SUPP(), "C86A900-7");
    EXPECT_STREQ(to.hyd.cached, "A");
    EXPECT_EQ(to.hyd.type, 3);
}

// Covers the shared letter pairs C/F, D/G and E/H, the fallback for other letters, and the tech
// levels where a formula changes. The unlisted letter Q must behave as X does.
TEST(TUPP, ExchangeFactor)
{
    const struct {
        char port;
        int tech;
        double rate;
    } cases[] = {
        {'A', 0, 0.25}, {'A', 10, 0.75}, {'B', 0, 0.2},  {'B', 12, 0.8},  {'C', 0, 0.0},  {'C', 1, 0.0},
        {'C', 2, 0.1},  {'C', 4, 0.3},   {'C', 5, 0.4},  {'F', 0, 0.0},   {'F', 9, 0.6},  {'D', 0, 0.0},
        {'D', 1, 0.01}, {'D', 2, 0.05},  {'D', 3, 0.15}, {'D', 4, 0.25},  {'D', 5, 0.35}, {'G', 4, 0.25},
        {'E', 2, 0.0},  {'E', 3, 0.05},  {'E', 4, 0.2},  {'E', 5, 0.3},   {'H', 3, 0.05}, {'X', 4, 0.0},
        {'X', 5, 0.1},  {'X', 6, 0.2},   {'X', 7, 0.3},  {'Y', 10, 0.45}, {'Q', 6, 0.2},
    };
    for (const auto& c : cases) {
        TUPP p;
        p.por.value = c.port;
        p.tec.value = static_cast<int16_t>(c.tech);
        EXPECT_NEAR(p.XRATE(), c.rate, 1e-12) << c.port << c.tech;
        EXPECT_GE(p.XRATE(), 0.0);
    }
}

// Trade bits are set directly, so the rows may combine classes that no set of digits could give
// together, such as As with In.
TEST(TUPP, CostFactor)
{
    using enum TTRADECLASS;
    const struct {
        uint32_t trade;
        double factor;
    } cases[] = {
        {0, 1.0},
        {bits({Ag}), 0.75},
        {bits({Ic, Wa}), 1.0},
        {bits({As, Hi, In, Po}), 0.0},
        {bits({Ba, De, Fl, Lo, Na, Ni, Ri, Va}), 3.0},
        {bits({Ag, Ni, Lo}), 1.25},
        {bits({Hi, In}), 0.5},
    };
    for (const auto& c : cases) {
        TUPP p;
        p.trade = c.trade;
        EXPECT_DOUBLE_EQ(p.TRADECOSTMOD(), c.factor) << c.trade;
    }
}

// The first row shows Ba overriding everything: without it, the Ag destination would count three
// origin classes and give 1.75.
TEST(TUPP, PriceFactor)
{
    using enum TTRADECLASS;
    const struct {
        uint32_t origin;
        uint32_t destination;
        double factor;
    } cases[] = {
        {bits({Ag, In, Ri}), bits({Ba, Ag}), 1.0},
        {0, bits({Ba}), 1.0},
        {bits({In}), bits({Ni}), 1.25},
        {bits({Ni}), bits({Ni}), 0.75},
        {bits({In, Ni}), bits({Ni}), 1.0},
        {bits({Po}), bits({Po}), 0.75},
        {bits({Ag, As, Ba, Fl, Ic, In, Lo, Ni, Ri, Va, Wa}), bits({In}), 3.75},
        {0x7FFF, bits({Ic}), 1.0},
        {bits({Ag}), bits({Ag, Hi, Lo}), 1.75},
        {bits({In}), bits({Ag, As, De, Fl, Hi, In, Va, Wa}), 3.0},
        {bits({Hi}), bits({Lo, Ri}), 1.5},
        {bits({De}), bits({Na}), 1.25},
    };
    // A default profile is enough as the caller, because the result depends on the two arguments
    // alone.
    const TUPP caller;
    for (const auto& c : cases) {
        TUPP origin, destination;
        origin.trade = c.origin;
        destination.trade = c.destination;
        EXPECT_DOUBLE_EQ(caller.TRADEPRICEMOD(origin, destination), c.factor) << c.origin << " " << c.destination;
    }
}

TEST(TUPP, TradeFactor)
{
    using enum TTRADECLASS;
    // Starport X at tech 4 has exchange factor 0, which would make the divisor zero; the result
    // must then be 0.
    TUPP origin, destination;
    origin.por.value = 'X';
    origin.tec.value = 4;
    destination.por.value = 'A';
    destination.tec.value = 10;
    EXPECT_EQ(origin.TRADEMOD(destination), 0.0);

    origin.trade = bits({As, Hi, In, Po});  // cost factor 0
    origin.por.value = 'A';
    EXPECT_EQ(origin.TRADEMOD(destination), 0.0);

    origin.trade = bits({In});  // cost 0.75, exchange 0.75
    origin.tec.value = 10;
    destination.por.value = 'B';
    destination.trade = bits({Ni});  // price 1.25, exchange 0.7
    // Works out to 0.875 / 0.5625, about 1.56.
    EXPECT_DOUBLE_EQ(origin.TRADEMOD(destination), 1.25 * 0.7 / (0.75 * 0.75));
}

}  // namespace
