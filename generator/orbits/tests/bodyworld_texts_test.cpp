/*
 * Checks the texts shown for a world's numeric fields. Tables of formatter pointers run the
 * single-value lookups through the same two tests: the exact wording of chosen entries, and the
 * reported failure for values just outside each table. The remaining tests cover texts put
 * together from several values, and how such text is returned: in the caller's buffer, or in one
 * kept by the formatter when it is given nullptr.
 */
#include "orbits/bodyworld.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Formatter = const char* (*)(int16_t);

// A formatter pointer says nothing in a failure message, so each row carries a label to print
// beside the value.
struct TextCase {
    const char* what;
    Formatter formatter;
    int16_t value;
    const char* text;
};

// First and last entries of every table, and the misspellings the texts keep.
const TextCase kTexts[] = {
    {"core", TBODYWORLD::SCORE, 0, "Heavy Core"},
    {"core", TBODYWORLD::SCORE, 3, "Icy Body"},
    {"atmosphere type", TBODYWORLD::SATTYPE, 5, "Very Dense"},
    {"atmosphere taint", TBODYWORLD::SATTAINT, 5, "Sulpher Compounds"},
    {"atmosphere taint", TBODYWORLD::SATTAINT, 13, "Pressure"},
    {"hydro taint", TBODYWORLD::SHYTAINT, 2, "Atmosphere Related Chemical Mix"},
    {"resources", TBODYWORLD::SRESOURCES, 7, "Non-Metals"},
    {"resources", TBODYWORLD::SRESOURCES, 15, "Documents"},
    {"progressiveness", TBODYWORLD::SPROGATT, 4, "Reactionary"},
    {"progress action", TBODYWORLD::SPROGACT, 1, "Enterprising"},
    {"aggressiveness", TBODYWORLD::SAGGRATT, 1, "Expansionistic"},
    {"aggression action", TBODYWORLD::SAGGRACT, 4, "Conciliatory"},
    {"global extent", TBODYWORLD::SGLOBEXT, 4, "Fragmented"},
    {"interstellar extent", TBODYWORLD::SINTREXT, 4, "Xenophobic"},
    {"organisation", TBODYWORLD::SGOVORG, 4, "Several Councils"},
    {"god view", TBODYWORLD::SGODVIEW, 15, "Philosophical Atheism"},
    {"spiritual aim", TBODYWORLD::SSPIRITUALAIM, 4,
     "Reincarnation is accomplished via personal choice for the next vessell."},
    {"spiritual aim", TBODYWORLD::SSPIRITUALAIM, 13,
     "Believers seek to improve their own lives by by self-discipline."},
    {"spiritual aim", TBODYWORLD::SSPIRITUALAIM, 15,
     "There is no purpose in life and nothing is to be gained by living."},
    {"devotion", TBODYWORLD::SDEVOTIONREQUIRED, 15, "None"},
    {"religious organisation", TBODYWORLD::SRELIGIOUSORGANISATION, 5, "Loose hierarchy with centrailzed authority"},
    {"liturgy", TBODYWORLD::SLITURGICALFORMALITY, 2, "Holy writings accessibly by clergy"},
    {"liturgy", TBODYWORLD::SLITURGICALFORMALITY, 15, "Religion not discussed"},
    {"missionary fervour", TBODYWORLD::SMISSIONARYFERVOUR, 10, "Highly infrequent"},
};

TEST(TBODYWORLDTexts, EveryTableGivesItsTextsAsWritten)
{
    for (const auto& c : kTexts)
        EXPECT_STREQ(c.formatter(c.value), c.text) << c.what << " " << c.value;
}

// Valid values lie below firstWithout, so the last entry with a text is firstWithout - 1. The
// failure string is only the end of the reported message.
struct RangeCase {
    Formatter formatter;
    int16_t firstWithout;
    const char* failure;
};

const RangeCase kRanges[] = {
    {TBODYWORLD::SCORE, 4, "Bad TWorldCore value!"},
    {TBODYWORLD::SATTYPE, 6, "Bad TAtmosType value!"},
    {TBODYWORLD::SATTAINT, 14, "Bad TAtmosTaint value!"},
    {TBODYWORLD::SHYTAINT, 3, "Bad THydroTaint value!"},
    {TBODYWORLD::SRESOURCES, 16, "Bad TResources value!"},
    {TBODYWORLD::SPROGATT, 5, "Bad TProgAtt value!"},
    {TBODYWORLD::SPROGACT, 5, "Bad TProgAct value!"},
    {TBODYWORLD::SAGGRATT, 5, "Bad TAggrAtt value!"},
    {TBODYWORLD::SAGGRACT, 5, "Bad TAggrAct value!"},
    {TBODYWORLD::SGLOBEXT, 5, "Bad TGlobExt value!"},
    {TBODYWORLD::SINTREXT, 5, "Bad TIntrExt value!"},
    {TBODYWORLD::SGOVORG, 5, "Bad TGovOrg value!"},
    {TBODYWORLD::SGODVIEW, 16, "Bad TGodView value!"},
    {TBODYWORLD::SSPIRITUALAIM, 16, "Bad TSpiritualAim value!"},
    {TBODYWORLD::SDEVOTIONREQUIRED, 16, "Bad TDevotionRequired value!"},
    {TBODYWORLD::SRELIGIOUSORGANISATION, 16, "Bad TReligiousOrganisation value!"},
    {TBODYWORLD::SLITURGICALFORMALITY, 16, "Bad TLiturgicalFormality value!"},
    {TBODYWORLD::SMISSIONARYFERVOUR, 11, "Bad TMissionaryFervour value!"},
};

bool endsWith(const std::string& text, const std::string& end)
{
    // The size check has to come first: for a text shorter than the ending, the unsigned
    // subtraction would wrap and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Tries the neighbours on both sides of each table. A bad value must be reported once and still
// give an empty string, never a null pointer, so callers can print the result as it is.
TEST(TBODYWORLDTexts, AValueWithoutTextFailsItsCheckAndGivesTheEmptyText)
{
    stelvane_test::MessageRecorder recorder;
    for (const auto& c : kRanges) {
        for (const int16_t value : {int16_t(-1), c.firstWithout}) {
            // Drops the messages of the round before, so the count of 1 below belongs to this call
            // alone.
            recorder.clear();
            const char* text = c.formatter(value);
            ASSERT_NE(text, nullptr) << c.failure;
            EXPECT_STREQ(text, "") << c.failure;
            // Stops the test here when nothing was recorded, because the next line reads the first
            // text.
            ASSERT_EQ(recorder.messages().size(), 1u) << c.failure;
            const std::string shown = recorder.texts()[0];
            EXPECT_TRUE(shown.starts_with("Assertion failed: bodyworld_")) << shown;
            EXPECT_TRUE(endsWith(shown, c.failure)) << shown;
        }
        // The last valid value must give a text and stay silent, which pins the limit from the
        // inside as well.
        recorder.clear();
        EXPECT_STRNE(c.formatter(static_cast<int16_t>(c.firstWithout - 1)), "");
        EXPECT_TRUE(recorder.messages().empty()) << c.failure;
    }
}

TEST(TBODYWORLDTexts, PairsBranchesAndCities)
{
    EXPECT_STREQ(TBODYWORLD::SPROGRESSIVENESS(3, 4, nullptr), "Conservative/Stagnant");
    EXPECT_STREQ(TBODYWORLD::SAGGRESSIVENESS(0, 2, nullptr), "None/Neutral");
    EXPECT_STREQ(TBODYWORLD::SEXTENSIVENESS(1, 2, nullptr), "Monolithic/Friendly");

    // The value is a set of bits, 1 executive, 2 legislative and 4 judicial, listed in that order:
    // 5 = 1 + 4 names the first and the last.
    EXPECT_STREQ(TBODYWORLD::SGOVBRANCH(5, nullptr), "Executive, Judicial");
    EXPECT_STREQ(TBODYWORLD::SGOVBRANCH(0, nullptr), "");
    EXPECT_STREQ(TBODYWORLD::SGOVBRANCH(2, nullptr), "Legislative");
    EXPECT_STREQ(TBODYWORLD::SGOVBRANCH(7, nullptr), "Executive, Legislative, Judicial");
    // The organisation comes first and the branch bits second: 6 = 2 + 4. With no bits set the
    // list is empty and the text begins with the space that follows it.
    EXPECT_STREQ(TBODYWORLD::SGOVERNMENTBRANCH(3, 6, nullptr), "Legislative, Judicial power by Ruler");
    EXPECT_STREQ(TBODYWORLD::SGOVERNMENTBRANCH(0, 0, nullptr), " power by None");

    // The figure is 5 * 10^(n-1): 2 gives 50 and 0 gives 0.5. At 7 it reaches 5,000,000 and
    // changes to exponent form, as %g writes numbers from a million up.
    EXPECT_STREQ(TBODYWORLD::SCITY(2, nullptr), "~pop 50");
    EXPECT_STREQ(TBODYWORLD::SCITY(0, nullptr), "~pop 0.5");
    EXPECT_STREQ(TBODYWORLD::SCITY(7, nullptr), "~pop 5e+06");
    EXPECT_STREQ(TBODYWORLD::SWATERPC(45, nullptr), "45%");
}

TEST(TBODYWORLDTexts, FormattersWriteIntoTheCallersBufferOrTheirOwn)
{
    char buffer[XRG_BODY_TEXT];
    EXPECT_EQ(TBODYWORLD::SGOVBRANCH(1, buffer), buffer);
    EXPECT_STREQ(buffer, "Executive");
    char* own = TBODYWORLD::SCITY(3, nullptr);
    EXPECT_NE(own, buffer);
    // With nullptr a formatter reuses its own buffer, so this call overwrites the text for 3 and
    // the earlier pointer now reads as 5000. A caller must use or copy the text before calling the
    // same formatter again.
    EXPECT_EQ(TBODYWORLD::SCITY(4, nullptr), own);
    EXPECT_STREQ(own, "~pop 5000");
    // SWATERPC has a buffer apart from SCITY's, so one result of each can be held at the same
    // time.
    EXPECT_NE(TBODYWORLD::SWATERPC(1, nullptr), own);
}

TEST(TBODYWORLDTexts, CustomsFillTheirSubjects)
{
    TBODYWORLD world(nullptr);
    world.customs[0] = {41, 7, 16};
    // This format names no subject, so the 3 and 4 stored with it must leave no trace in the text.
    world.customs[1] = {0, 3, 4};
    world.customs[2] = {55, 18, 2};
    world.customs[3] = {167, 12, 0};
    world.customs[4] = {-1, -1, -1};
    // One past the end for the format (0 to 167) and for both subjects (0 to 18). It must give an
    // empty text, as the unused entry before it does.
    world.customs[5] = {168, 19, 19};
    EXPECT_STREQ(world.SCUSTOMS(0, nullptr), "Certain races eats Low social class leftovers");
    EXPECT_STREQ(world.SCUSTOMS(1, nullptr), "Same clothes for all sexes");
    EXPECT_STREQ(world.SCUSTOMS(2, nullptr), "Convicted criminals quarters are taboo for Certain sex");
    EXPECT_STREQ(world.SCUSTOMS(3, nullptr), "Daytime siesta prohibited for Medical figures");
    EXPECT_STREQ(world.SCUSTOMS(4, nullptr), "");
    EXPECT_STREQ(world.SCUSTOMS(5, nullptr), "");
    // There are six entries, 0 to 5; an index on either side gives an empty text too.
    EXPECT_STREQ(world.SCUSTOMS(6, nullptr), "");
    EXPECT_STREQ(world.SCUSTOMS(-1, nullptr), "");
    char buffer[XRG_BODY_TEXT];
    EXPECT_EQ(world.SCUSTOMS(0, buffer), buffer);
}

TEST(TBODYWORLDTexts, TemperaturesKeepTheirUnitTexts)
{
    TBODYWORLD world(nullptr);
    // The unit texts begin with a 0 in place of a degree sign: 300 K is 300 - 273 = 27 followed by
    // 0C, and 12 K is 12 followed by 0K. The pairs around the limits show 173 and 773 still in
    // kelvin, 174 already in Celsius.
    const struct {
        double kelvin;
        const char* text;
    } cases[] = {{300.0, "270C"},  {1000.0, "10000K"}, {12.0, "120K"},
                 {173.0, "1730K"}, {174.0, "-990C"},   {773.0, "7730K"}};
    for (const auto& c : cases) {
        world.temperature = c.kelvin;
        EXPECT_STREQ(world.STEMP(nullptr), c.text) << c.kelvin;
    }
}

TEST(TBODYWORLDTexts, AResourceIsPresentWhenItsCountIsAboveZero)
{
    TBODYWORLD world(nullptr);
    world.resources[0] = 1;
    world.resources[1] = 0;
    // Resources are counts, not flags, and a count below zero still means absent.
    world.resources[2] = -3;
    world.resources[15] = 2;
    EXPECT_EQ(world.CRESOURCE(0), 'Y');
    EXPECT_EQ(world.CRESOURCE(1), 'N');
    EXPECT_EQ(world.CRESOURCE(2), 'N');
    EXPECT_EQ(world.CRESOURCE(15), 'Y');
    // An index outside the 16 resources answers N like an absent one.
    EXPECT_EQ(world.CRESOURCE(16), 'N');
    EXPECT_EQ(world.CRESOURCE(-1), 'N');
}

}  // namespace
