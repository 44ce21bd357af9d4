/*
 * Tests how a good is parsed from its text, how a goods list is loaded from XRG.INI, and how one
 * good is picked by weight. Tests that need goods write the INI file before they build the list.
 * The picking tests also compare the generator's state, which proves how many draws were used.
 */
#include "trade/tgoods.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct ParseCase {
    // Fields separated by semicolons: weight, name, phylum, six hazard thresholds, then an
    // optional price and extra.
    const char* value;
    int16_t weight;
    const char* name;  // null: no name
    int16_t phylum;
    std::array<int16_t, XRG_HAZARDS> threshold;
    // 4000 when the field is missing, 0 when it is present but empty, and INT32_MAX when the
    // number is too large.
    int32_t price;
    int16_t extra;
};

// Thresholds are listed COR FLA EXP RAD PER FRA.
const ParseCase kParseCases[] = {
    {"5;Grain;O;0;0;0;0;8;0", 5, "Grain", PHYLUM_O, {0, 0, 0, 0, 8, 0}, 4000, 0},
    {"5;Ore;i;1;2;3;4;5;6;900;7", 5, "Ore", PHYLUM_I, {1, 2, 3, 4, 5, 6}, 900, 7},
    {"2;Mixed;X;0;0;0;0;0;0;1234", 2, "Mixed", PHYLUM_ANY, {}, 1234, 0},
    {" +3;Blanks; o ;0;0;0;0;0;0", 3, "Blanks", PHYLUM_ANY, {}, 4000, 0},
    {"7;Lower;o;0;0;0;0;0;0;;", 7, "Lower", PHYLUM_O, {}, 0, 0},
    {"1;;O;0;0;0;0;0;0", 1, "", PHYLUM_O, {}, 4000, 0},
    {"-4;Negative;O;0;0;0;0;0;0", -4, "Negative", PHYLUM_O, {}, 4000, 0},
    {"1;Huge price;O;0;0;0;0;0;0;99999999999", 1, "Huge price", PHYLUM_O, {}, INT32_MAX, 0},
    // Unusable values keep what was read before the missing field, with weight 0.
    {"x;Word;O;0;0;0;0;0;0", 0, "Word", PHYLUM_O, {}, 4000, 0},
    {"5;Short;O;1;2;3;4;5", 0, "Short", PHYLUM_O, {1, 2, 3, 4, 5, 0}, 4000, 0},
    {"5;Short;O;1;2;3;4;5;", 0, "Short", PHYLUM_O, {1, 2, 3, 4, 5, 0}, 4000, 0},
    {"5;Name only;", 0, "Name only", PHYLUM_ANY, {}, 4000, 0},
    {"5;Unended", 0, nullptr, PHYLUM_ANY, {}, 4000, 0},
    {"5;", 0, nullptr, PHYLUM_ANY, {}, 4000, 0},
    {"5", 0, nullptr, PHYLUM_ANY, {}, 4000, 0},
    {"", 0, nullptr, PHYLUM_ANY, {}, 4000, 0},
};

// A text that breaks off early still gives a usable object: fields read so far are kept, the rest
// have defaults, and weight 0 keeps it from being picked by weight.
TEST(Good, ParsesItsValue)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.value);
        const TGOOD good(c.value);
        EXPECT_EQ(good.weight, c.weight);
        // An empty name field gives "", while a name with no closing semicolon gives null.
        if (c.name)
            EXPECT_STREQ(good.name.get(), c.name);
        else
            EXPECT_EQ(good.name, nullptr);
        EXPECT_EQ(good.phylum, c.phylum);
        EXPECT_EQ(good.threshold, c.threshold);
        EXPECT_EQ(good.basePrice, c.price);
        EXPECT_EQ(good.extra, c.extra);
    }
}

// Request 2 accepts all three goods, 0 and 4 accept O, 1 and 3 accept I, and 5 accepts none. The X
// good answers to request 2 alone.
TEST(Good, PhylumMatchesRequests)
{
    const TGOOD o("1;a;O;0;0;0;0;0;0"), i("1;b;I;0;0;0;0;0;0"), x("1;c;X;0;0;0;0;0;0");
    const struct {
        int16_t request;
        int16_t o, i, x;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 0}, {2, 1, 1, 1}, {3, 0, 1, 0}, {4, 1, 0, 0}, {5, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(o.ISPHYLUM(c.request), c.o) << c.request;
        EXPECT_EQ(i.ISPHYLUM(c.request), c.i) << c.request;
        EXPECT_EQ(x.ISPHYLUM(c.request), c.x) << c.request;
    }
}

// Loading stops at the first missing number: NATRES6 is absent, so NATRES7 is not read. The
// malformed NATRES4 is no gap and keeps its place with weight 0.
TEST(Goods, ReadsNumberedKeysUpToTheFirstGap)
{
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Goods]\n"
                                 "NATRES=Raw\n"
                                 "NATRES1=5;Grain;O;0;0;0;0;8;0\n"
                                 "NATRES2=3;Ore;I;0;0;0;0;0;0;800\n"
                                 "NATRES3=2;Furs;X;0;0;0;0;0;0\n"
                                 "NATRES4=bad\n"
                                 "NATRES5=9;Skipped;O;0;0;0;0;0;0\n"
                                 "NATRES7=9;Beyond;O;0;0;0;0;0;0\n");
    stelvane_test::MessageRecorder recorder;
    TGOODS goods(GOODS_NATRES);
    EXPECT_EQ(goods.type, 21);
    ASSERT_EQ(goods.list.size(), 5u);
    EXPECT_STREQ(goods.list[4]->name.get(), "Skipped");
    // All weights: 5 + 3 + 2 + 0 + 9 = 19. The two O goods give 5 + 9 = 14.
    EXPECT_EQ(goods.PHYLUMCOUNT(2), 19);
    EXPECT_EQ(goods.PHYLUMCOUNT(0), 14);
    EXPECT_EQ(goods.PHYLUMCOUNT(1), 3);
    EXPECT_EQ(goods.PHYLUMCOUNT(3), 5);
    EXPECT_EQ(goods.PHYLUMCOUNT(4), 16);
    EXPECT_EQ(goods.PHYLUMCOUNT(-1), 19);
    EXPECT_STREQ(goods.STYPENAMEINTERNAL(), "NATRES");
    EXPECT_STREQ(goods.STYPENAME(), "Raw");
    EXPECT_TRUE(recorder.texts().empty());
}

// The internal name is the key stem used in the INI file; the display name is the value of the key
// without a number.
TEST(Goods, NamesOfEveryType)
{
    stelvane_test::MessageRecorder recorder;
    const char* stems[] = {"NATRES", "PROCRES", "MANRES", "INFO", "NOVEL"};
    for (int t = 0; t < XRG_GOODTYPES; ++t) {
        TGOODS goods(static_cast<TGOODTYPE>(t));
        EXPECT_STREQ(goods.STYPENAMEINTERNAL(), stems[t]);
        EXPECT_TRUE(goods.list.empty());
    }
    // A type past the last one has empty names and adds no message to the recorder.
    TGOODS other(static_cast<TGOODTYPE>(5));
    EXPECT_STREQ(other.STYPENAMEINTERNAL(), "");
    EXPECT_STREQ(other.STYPENAME(), "");
    // Without XRG.INI the display name is reported once and is its key.
    TGOODS info(GOODS_INFO);
    // Asked twice on purpose: the failed lookup must be reported the first time only.
    EXPECT_STREQ(info.STYPENAME(), "INFO");
    EXPECT_STREQ(info.STYPENAME(), "INFO");
    EXPECT_EQ(recorder.texts(),
              std::vector<std::string>{"Failed to read INI parameter: [21->Goods], INFO= in XRG.INI"});
}

// Picks subtract nothing random of their own: the good follows from one draw taken modulo
// PHYLUMCOUNT, so each case names the remainder it needs and the good that must result.
TEST(Goods, WeightedPickFollowsTheDraw)
{
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Goods]\n"
                                 "INFO1=2;a;O;0;0;0;0;0;0\n"
                                 "INFO2=0;never;I;0;0;0;0;0;0\n"
                                 "INFO3=3;b;I;0;0;0;0;0;0\n"
                                 "INFO4=1;c;X;0;0;0;0;0;0\n");
    TGOODS goods(GOODS_INFO);
    // Draws whose remainders pick each good in turn.
    const struct {
        // For request 2 the total is 2 + 0 + 3 + 1 = 6: remainders 0 and 1 fall to a, 2 to 4 to b,
        // and 5 to c. The good of weight 0 covers no remainder.
        int16_t request;
        uint32_t remainder;
        const char* name;
    } cases[] = {{2, 0, "a"}, {2, 1, "a"}, {2, 2, "b"}, {2, 4, "b"}, {2, 5, "c"},
                 {0, 1, "a"}, {1, 0, "b"}, {1, 2, "b"}, {3, 3, "a"},  // request 3 counts phylum 2 but matches only 1
                 {4, 2, "a"}};
    for (const auto& c : cases) {
        const auto total = static_cast<uint32_t>(goods.PHYLUMCOUNT(c.request));
        // Tries seeds until the first draw leaves the wanted remainder, then gives a fresh
        // generator the same seed, so GENERATE sees exactly that draw. For request 3 the total is
        // 3 + 1 = 4; remainder 3 lies past b's share, and the first good of the list is expected.
        for (int32_t seed = 0;; ++seed) {
            TRAND probe;
            probe.SRAND(seed);
            if (probe.RAND() % total != c.remainder)
                continue;
            TRAND dice;
            dice.SRAND(seed);
            const TGOOD* good = goods.GENERATE(dice, c.request);
            EXPECT_STREQ(good->name.get(), c.name) << c.request << " " << c.remainder;
            // Equal states show that GENERATE drew exactly once.
            EXPECT_EQ(dice.state, probe.state);
            break;
        }
    }
}

// Covers a list with no goods at all and a list whose only good does not match the request. Both
// must return a placeholder with an empty name, not null.
TEST(Goods, EmptyListStillDrawsAndYieldsAPlaceholder)
{
    stelvane_test::writeHomeFile("XRG.INI", "[Goods]\nNOVEL1=4;x;X;0;0;0;0;0;0\n");
    TGOODS empty(GOODS_NATRES), unmatched(GOODS_NOVEL);
    for (const auto& [goods, request] : {std::pair{&empty, int16_t{2}}, std::pair{&unmatched, int16_t{0}}}) {
        TRAND dice;
        const TGOOD* good = goods->GENERATE(dice, request);
        ASSERT_NE(good, nullptr);
        EXPECT_STREQ(good->name.get(), "");
        EXPECT_EQ(good->weight, 0);
        EXPECT_EQ(good->basePrice, 4000);
        // One step of the generator from state 1, so a draw is used even when there is nothing to
        // choose; later throws stay in step.
        EXPECT_EQ(dice.state, 1103515245u + 12345u);
    }
}

// The three weights add up to 90000, which a 16-bit total would cut to 24464.
TEST(Goods, TotalsPastSixteenBits)
{
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Goods]\n"
                                 "MANRES1=30000;a;O;0;0;0;0;0;0\n"
                                 "MANRES2=30000;b;O;0;0;0;0;0;0\n"
                                 "MANRES3=30000;c;O;0;0;0;0;0;0\n");
    TGOODS goods(GOODS_MANRES);
    EXPECT_EQ(goods.PHYLUMCOUNT(2), 90000);
    TRAND dice;
    // With a draw of 0 the remainder is 0 for any total, so the first good must come out.
    dice.SRAND(0);  // first draw 0
    EXPECT_STREQ(goods.GENERATE(dice, 2)->name.get(), "a");
}

}  // namespace
