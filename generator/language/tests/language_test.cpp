/*
 * Checks how language sections are found and parsed, how seeds drift their weights, and which
 * names the dice then draw. Tests that need their own sections write XRG.INI first, then go
 * through FINDLANGUAGE or SETUPLANG, with a MessageRecorder to show what was reported. Slots and
 * resolved names last as long as the process, so a section must be written before it is first
 * asked for, and tests that fill slots need enough of them free. Pinned names depend on the exact
 * order of draws as well as on the tables.
 */
#include "language/language_cache.h"
#include "test_support.h"
#include "language/tlanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The order matters as much as the content: a piece is picked by the index of its weight.
const char* const kDefaultAfcon[] = {"b", "br", "c",  "ch", "d", "f",  "fr", "g", "gr", "h",  "j", "k", "l",  "m", "n",
                                     "p", "pl", "pr", "r",  "s", "sh", "st", "t", "th", "tr", "v", "w", "wh", "y"};

// Copies each name at once, since GETNAME returns one static buffer that the next call overwrites.
// The dice of `lang` move on with each name.
std::vector<std::string> names(TLANGUAGE& lang, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(lang.GETNAME());
    return out;
}

// Stops at the first null or at the table's capacity, because a full table has no null to end it.
std::vector<std::string> pieces(const char* const* table)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < XRG_LANG_STRINGS && table[i]; ++i)
        out.emplace_back(table[i]);
    return out;
}

// Weights are compared by value but string tables by address, so a match also means that both
// languages use the same cached slot. The name and the dice are left out.
bool sameTables(const TLANGUAGE& a, const TLANGUAGE& b)
{
    return a.Len == b.Len && a.Initial == b.Initial && a.Final == b.Final && a.ofcon == b.ofcon &&
           a.ovowel == b.ovowel && a.olcon == b.olcon && a.afcon == b.afcon && a.avowel == b.avowel &&
           a.alcon == b.alcon;
}

template <std::size_t N>
int sum(const std::array<int16_t, N>& weights)
{
    int s = 0;
    for (const int16_t w : weights)
        s += w;
    return s;
}

// The pinned names below were derived once from an independent model of the
// draw order (one draw for the syllable count, then per syllable the shape, an
// initial cluster for odd shapes, the vowel, a final cluster for shapes 2 and
// 3); any change of order or table changes them.
TEST(TLANGUAGE, DefaultLanguageDrawsItsFirstNamesFromDiceStateOne)
{
    stelvane_test::MessageRecorder recorder;
    TLANGUAGE lang;
    lang.SETUPLANG(nullptr);
    // Setting up the tables draws nothing, so the dice still hold their starting state.
    EXPECT_EQ(lang.dice.state, 1u);
    EXPECT_EQ(names(lang, 5), (std::vector<std::string>{"Thothedor", "Paosce", "Titred", "Ihox", "Cesplam"}));
    // Pinning the state also catches an extra draw that happens to leave the five names unchanged.
    EXPECT_EQ(lang.dice.state, 456633834u);
    EXPECT_EQ(pieces(lang.afcon), std::vector<std::string>(std::begin(kDefaultAfcon), std::end(kDefaultAfcon)));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TLANGUAGE, SeededNamesArePinned)
{
    struct Case {
        int32_t s0, s1, s2;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, 0, 0, {"Wenathirina", "Hillplihorofar", "Dandiandput"}},
        {12345, -7, 0x7fffffff, {"Whoueyelye", "Thetaiend", "Votfetoll"}},
        {1, 2, 3, {"Miatgos", "Adiifror", "Larawiht"}},
    };
    for (const Case& c : cases) {
        TLANGUAGE lang;
        lang.SEEDLANG(c.s0, c.s1, c.s2);
        EXPECT_EQ(names(lang, 3), c.expected) << c.s0 << "," << c.s1 << "," << c.s2;
    }

    TLANGUAGE drifted;
    drifted.SEEDLANG(12345, -7, 0x7fffffff);
    // The undrifted Len is 19,11,5,1,0,0. Its last two entries have gained weight because the
    // shape lists scatter over all their entries, zero ones included; the total is still 15 + 13 +
    // 4 + 1 + 2 + 1 = 36.
    EXPECT_EQ(drifted.Len, (std::array<int16_t, 6>{15, 13, 4, 1, 2, 1}));
    EXPECT_EQ(drifted.Initial, (std::array<int16_t, 4>{5, 13, 6, 12}));
    EXPECT_EQ(drifted.Final, (std::array<int16_t, 4>{18, 5, 6, 7}));
}

TEST(TLANGUAGE, DriftKeepsTheSumsAndEachSeedingStartsFromTheUndriftedTables)
{
    TLANGUAGE first, undrifted;
    undrifted.SETUPLANG(nullptr);
    first.SEEDLANG(1, 2, 3);
    EXPECT_FALSE(sameTables(first, undrifted));
    // Draws are taken modulo 36 for the shape lists and 216 for the piece lists, so a changed
    // total would leave draws without an entry or weight out of reach.
    EXPECT_EQ(sum(first.Len), 36);
    EXPECT_EQ(sum(first.Initial), 36);
    EXPECT_EQ(sum(first.Final), 36);
    EXPECT_EQ(sum(first.ofcon), 216);
    EXPECT_EQ(sum(first.ovowel), 216);
    EXPECT_EQ(sum(first.olcon), 216);
    const std::vector<std::string> firstNames = names(first, 4);

    // The copy starts out drifted and is drifted again by other seeds, yet must end where a new
    // object does: SEEDLANG replaces the weights before it scatters them.
    TLANGUAGE again = first;
    again.SEEDLANG(9, 9, 9);
    again.SEEDLANG(1, 2, 3);
    TLANGUAGE reference;
    reference.SEEDLANG(1, 2, 3);
    EXPECT_TRUE(sameTables(again, reference));
    EXPECT_EQ(names(again, 4), firstNames);
}

TEST(TLANGUAGE, AKeptSubsectorDriftGivesTheTablesAndDrawCountOfAFreshOne)
{
    struct Seeding {
        TLANGUAGE lang;
        int32_t draws;
    };
    auto seed = [](int32_t s0, int32_t s1, int32_t s2) {
        Seeding result;
        // The count of draws is shared by all dice, so only the difference belongs to this
        // seeding.
        const int32_t before = TRAND::DICEROLLS();
        result.lang.SEEDLANG(s0, s1, s2);
        result.draws = TRAND::DICEROLLS() - before;
        return result;
    };
    const Seeding fresh = seed(5, 6, 7);
    // Kept drifts sit in a ring of 32, keyed by language, s1 and s2. These 64 distinct pairs go
    // round it twice, so the entry for 6, 7 is gone.
    for (int32_t i = 0; i < 64; ++i)  // pushes every kept drift out
        seed(0, i, i + 100);
    // Draws the drift for 6, 7 anew and keeps it; the next two seedings find it and draw only for
    // s0.
    const Seeding neighbourFresh = seed(8, 6, 7);
    const Seeding kept = seed(5, 6, 7);
    const Seeding neighbourKept = seed(8, 6, 7);

    EXPECT_TRUE(sameTables(kept.lang, fresh.lang));
    // When a drift is reused, its kept number of draws is added to the count without drawing, so
    // the total does not reveal which path was taken.
    EXPECT_EQ(kept.draws, fresh.draws);
    EXPECT_EQ(kept.lang.dice.state, fresh.lang.dice.state);
    EXPECT_TRUE(sameTables(neighbourKept.lang, neighbourFresh.lang));
    EXPECT_EQ(neighbourKept.draws, neighbourFresh.draws);
    EXPECT_FALSE(sameTables(kept.lang, neighbourKept.lang));
}

TEST(TLANGUAGE, SetupBetweenNamesUndoesTheDriftButKeepsTheDice)
{
    TLANGUAGE lang;
    lang.SETUPLANG(nullptr);
    EXPECT_STREQ(lang.GETNAME(), "Thothedor");
    // The second name continues the sequence, so it equals the second one pinned for the default
    // language.
    const uint32_t state = lang.dice.state;
    lang.SETUPLANG(nullptr);
    EXPECT_EQ(lang.dice.state, state);
    EXPECT_STREQ(lang.GETNAME(), "Paosce");

    TLANGUAGE seeded;
    seeded.SEEDLANG(0, 0, 0);
    const uint32_t seededState = seeded.dice.state;
    seeded.SETUPLANG(nullptr);
    EXPECT_EQ(seeded.dice.state, seededState);
    TLANGUAGE plain;
    plain.SETUPLANG(nullptr);
    EXPECT_TRUE(sameTables(seeded, plain));
}

TEST(TLANGUAGE, NamesComeFromTheLanguageOfTheSectionAndTheBufferIsShared)
{
    // One entry holds the whole weight of each list, so the dice cannot change the result. Len
    // picks index 0, giving 0 + 2 syllables; Initial picks shape 1, a consonant and a vowel. As 1
    // / 2 is 0, the second syllable uses Initial again, and "zu" twice becomes "Zuzu".
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Zk]\nName=Zuki\nLen=36\nInitial=0,36,0,0\nofcon=216\nafcon=z\n"
                                 "ovowel=216\navowel=u\n");
    stelvane_test::MessageRecorder recorder;
    const char allegiance[] = "Zk";
    TLANGUAGE lang;
    lang.SETUPLANG(allegiance);
    // Compares addresses: the language keeps a pointer to the caller's text, which must stay alive
    // while the name is in use.
    EXPECT_EQ(lang.name, allegiance);
    char* first = lang.GETNAME();
    EXPECT_STREQ(first, "Zuzu");
    EXPECT_EQ(lang.GETNAME(), first);
    EXPECT_EQ(pieces(lang.alcon).size(), 29u) << "missing keys take the built-in tables";
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TLANGUAGE, CapitalisesOnlyALetterAndLeavesAnEmptyNameEmpty)
{
    // Each section draws two syllables of shape 0, a vowel alone. An empty avowel counts as one
    // empty piece, which matches the single weight, so [Em] is accepted and its name stays empty.
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Em]\nName=Empty\nLen=36\nInitial=36,0,0,0\novowel=216\navowel=\n"
                                 "[Ap]\nName=Apostrophe\nLen=36\nInitial=36,0,0,0\novowel=216\navowel='a\n"
                                 "[Lo]\nName=Lower\nLen=36\nInitial=36,0,0,0\novowel=216\navowel=a\n");
    stelvane_test::MessageRecorder recorder;
    struct Case {
        const char* section;
        const char* expected;
    };
    for (const Case& c : {Case{"Em", ""}, Case{"Ap", "'a'a"}, Case{"Lo", "Aa"}}) {
        TLANGUAGE lang;
        lang.SETUPLANG(c.section);
        EXPECT_STREQ(lang.GETNAME(), c.expected) << c.section;
    }
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TLANGUAGE, LongNamesAreCutToTheBuffer)
{
    // All of Len is on index 5, so a name has 7 syllables of 200 letters, 1400 in all. The buffer
    // of 256 keeps 255 and the terminator.
    stelvane_test::writeHomeFile("XRG.INI", "[Lg]\nName=Long\nLen=0,0,0,0,0,36\nInitial=36,0,0,0\novowel=216\navowel=" +
                                                std::string(200, 'o') + "\n");
    TLANGUAGE lang;
    lang.SETUPLANG("Lg");
    EXPECT_EQ(std::strlen(lang.GETNAME()), 255u);
}

TEST(TLANGUAGE, AFailedSyllableAssertSkipsThePiece)
{
    stelvane_test::MessageRecorder recorder;
    TLANGUAGE lang;
    lang.SETUPLANG(nullptr);
    // Forces two syllables of shape 1. With ofcon all zero the running sum never exceeds the draw,
    // so the lookup returns the list's size, 48, and the bounds check skips the consonant once per
    // syllable.
    lang.Len = {36, 0, 0, 0, 0, 0};
    lang.Initial = {0, 36, 0, 0};
    lang.ofcon.fill(0);
    const std::string name = lang.GETNAME();
    ASSERT_EQ(recorder.messages().size(), 2u);
    for (const auto& m : recorder.messages())
        EXPECT_TRUE(m.text.ends_with(" AppendSyllable bounds")) << m.text;
    // A length of two also means that neither draw picked the built-in "ou"; the dice start from a
    // fixed state, so this does not vary.
    ASSERT_EQ(name.size(), 2u);  // two vowels, no consonants
    EXPECT_NE(std::string("AEIOU").find(name[0]), std::string::npos);

    recorder.clear();
    // The lookup now returns 12, which is inside the string table but past the six built-in
    // vowels. The entry there is null, so the value check fails instead of the bounds check.
    lang.ovowel.fill(0);
    lang.Initial = {36, 0, 0, 0};
    EXPECT_STREQ(lang.GETNAME(), "");
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_TRUE(recorder.messages()[0].text.ends_with(" AppendSyllable value"));
}

TEST(FINDLANGUAGE, SeeLinksLeadToTheNamedSectionAndShareItsSlot)
{
    // [Cz] has a Name, but a See is followed before Name is looked at, so the cycle runs until the
    // link limit.
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Al]\nSee=Be\n[Ga]\nSee=Al\n[Be]\nName=Beta\nafcon=q,x\nofcon=200,16\n"
                                 "[Cy]\nSee=Cz\n[Cz]\nSee=Cy\nName=Cycle\n"
                                 "[No]\nLen=36\n[Long]\nName=Cut\n[Lk]\nSee=Longer\n");
    stelvane_test::MessageRecorder recorder;
    const TLANGUAGEBASE* fallback = FINDLANGUAGE(nullptr);
    const TLANGUAGEBASE* beta = FINDLANGUAGE("Be");
    EXPECT_NE(beta, fallback);
    EXPECT_STREQ(beta->name, "Be");
    // The section's own pair is accepted because 200 + 16 = 216 and there are two weights for two
    // pieces.
    EXPECT_EQ(pieces(beta->afcon), (std::vector<std::string>{"q", "x"}));
    EXPECT_EQ(FINDLANGUAGE("Al"), beta);
    EXPECT_EQ(FINDLANGUAGE("Ga"), beta);

    TLANGUAGE first, second;
    first.SETUPLANG("Al");
    second.SETUPLANG("Ga");
    EXPECT_EQ(first.afcon, beta->afcon);
    EXPECT_EQ(second.afcon, beta->afcon);

    EXPECT_EQ(FINDLANGUAGE("Cy"), fallback) << "a cycle";
    EXPECT_EQ(FINDLANGUAGE("No"), fallback) << "no Name";
    EXPECT_EQ(FINDLANGUAGE(""), fallback);
    EXPECT_EQ(FINDLANGUAGE("Zz"), fallback) << "no section";

    // Names are cut to three characters: [Long] can never be reached.
    EXPECT_EQ(FINDLANGUAGE("Long"), fallback);
    // See=Longer is cut to "Lon": link targets are shortened just like the names asked for.
    EXPECT_EQ(FINDLANGUAGE("Lk"), fallback);
    EXPECT_EQ(FINDLANGUAGE("Beer")->name, std::string("")) << "Bee has no section";
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(FINDLANGUAGE, TheShippedLanguagesLoadWithoutReports)
{
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI");
    std::stringstream shipped;
    shipped << in.rdbuf();
    stelvane_test::writeHomeFile("XRG.INI", shipped.str());
    stelvane_test::MessageRecorder recorder;
    const TLANGUAGEBASE* fallback = FINDLANGUAGE(nullptr);
    for (const char* code : {"Sh", "Wh"}) {
        TLANGUAGE lang;
        lang.SETUPLANG(code);
        // Different addresses show that the code got a slot of its own. An unreadable shipped file
        // would leave XRG.INI empty and fail here.
        EXPECT_NE(lang.afcon, fallback->afcon) << code;
        lang.SEEDLANG(11, 22, 33);
        EXPECT_FALSE(std::string(lang.GETNAME()).empty()) << code;
    }
    EXPECT_EQ(FINDLANGUAGE("Gr"), FINDLANGUAGE("Sh"));
    EXPECT_EQ(recorder.texts(), std::vector<std::string>{});
}

TEST(FINDLANGUAGE, FollowsAtMostTwelveSeeLinks)
{
    // K00 -> K01 -> ... -> K13, which names a language.
    std::string ini;
    // Writes K00 to K12, each linking to the next. The padding keeps all names at three
    // characters, the most that survives the cut.
    for (int i = 0; i < 13; ++i)
        ini += "[K" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "]\nSee=K" +
               std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "\n";
    ini += "[K13]\nName=End\n";
    stelvane_test::writeHomeFile("XRG.INI", ini);
    const TLANGUAGEBASE* fallback = FINDLANGUAGE(nullptr);
    const TLANGUAGEBASE* end = FINDLANGUAGE("K13");
    EXPECT_NE(end, fallback);
    // From K01, twelve links end at K13, whose See is empty, so the limit does not apply. From
    // K00, twelve links end at K12, which has one more See, and the search gives up.
    EXPECT_EQ(FINDLANGUAGE("K01"), end) << "twelve links";
    EXPECT_EQ(FINDLANGUAGE("K00"), fallback) << "thirteen links";
}

TEST(FINDLANGUAGE, ElevenNamedSlotsThenTheDefault)
{
    std::string ini;
    for (int i = 0; i < 12; ++i)
        ini += "[N" + std::to_string(i) + "]\nName=Named " + std::to_string(i) + "\n";
    stelvane_test::writeHomeFile("XRG.INI", ini);
    stelvane_test::MessageRecorder recorder;
    const TLANGUAGEBASE* fallback = FINDLANGUAGE(nullptr);
    std::vector<const TLANGUAGEBASE*> slots;
    // Slot 0 of the 12 holds the default, which leaves 11 for N0 to N10. A named slot taken
    // earlier in the same process would make this loop run out early.
    for (int i = 0; i < 11; ++i) {
        slots.push_back(FINDLANGUAGE(("N" + std::to_string(i)).c_str()));
        EXPECT_NE(slots.back(), fallback) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(slots[j], slots.back());
    }
    EXPECT_EQ(FINDLANGUAGE("N11"), fallback);
    // A full cache still answers for sections that already have a slot.
    EXPECT_EQ(FINDLANGUAGE("N0"), slots[0]);
    EXPECT_EQ(slots[10]->Len, fallback->Len);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TLANGUAGEBASE, TablesThatDoNotFitFallBackToTheBuiltInOnesWithOneReport)
{
    // Makes 49 weights that total 24 + 48 * 4 = 216, one more than ofcon holds. Only 48 are
    // stored, but the returned count of 49 rejects the list.
    const std::string tooMany = [] {
        std::string s = "24";
        for (int i = 0; i < 48; ++i)
            s += ",4";
        return s;
    }();
    struct Case {
        const char* lines;
        const char* message;  // the end of the one report
        bool asserted;
    };
    // The first six Len weights total 36, so only the seventh is at fault; 40 - 4 is also 36, so
    // only the sign is. 99999 is clamped to 32767, far above 216. The last three have valid
    // weights but a different number of pieces, such as 29 built-in weights against two pieces,
    // and raise an assertion instead of a plain message.
    const std::vector<Case> cases = {
        {"Len=19,11,5,1,0,0,0", "Language [B0], Len= in XRG.INI does not fit its table; the built-in table is used",
         false},
        {"Initial=10,10", "Language [B1], Initial= in XRG.INI does not fit its table; the built-in table is used",
         false},
        {"Final=", "Language [B2], Final= in XRG.INI does not fit its table; the built-in table is used", false},
        {"Final=40,-4", "Language [B3], Final= in XRG.INI does not fit its table; the built-in table is used", false},
        {"ovowel=100,100\navowel=a,e",
         "Language [B4], ovowel= in XRG.INI does not fit its table; the built-in table is used", false},
        {"ofcon=99999,1\nafcon=a,b",
         "Language [B5], ofcon= in XRG.INI does not fit its table; the built-in table is used", false},
        {"afcon=a,b", " FCon", true},
        {"ovowel=216\navowel=a,e", " Vowel", true},
        {"olcon=108,108", " LCon", true},
    };
    std::string ini;
    for (std::size_t i = 0; i < cases.size(); ++i)
        ini += "[B" + std::to_string(i) + "]\nName=Bad\n" + cases[i].lines + "\n";
    ini += "[B9]\nName=Bad\nofcon=" + tooMany + "\n";
    stelvane_test::writeHomeFile("XRG.INI", ini);

    stelvane_test::MessageRecorder recorder;
    const TLANGUAGEBASE* builtIn = FINDLANGUAGE(nullptr);
    // Strings are compared by content, since a slot has its own tables even when the built-in text
    // filled them.
    const auto sameAsBuiltIn = [&](const TLANGUAGEBASE& b) {
        return b.Len == builtIn->Len && b.Initial == builtIn->Initial && b.Final == builtIn->Final &&
               b.ofcon == builtIn->ofcon && b.ovowel == builtIn->ovowel && b.olcon == builtIn->olcon &&
               pieces(b.afcon) == pieces(builtIn->afcon) && pieces(b.avowel) == pieces(builtIn->avowel) &&
               pieces(b.alcon) == pieces(builtIn->alcon);
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        recorder.clear();
        const std::string section = "B" + std::to_string(i);
        const TLANGUAGEBASE* lang = FINDLANGUAGE(section.c_str());
        // This lookup and the working copy below reach the cached slot without parsing again, so
        // the report must not be repeated.
        FINDLANGUAGE(section.c_str());
        TLANGUAGE working;
        working.SETUPLANG(section.c_str());
        ASSERT_EQ(recorder.messages().size(), 1u) << cases[i].lines;
        const auto& m = recorder.messages()[0];
        EXPECT_TRUE(m.text.ends_with(cases[i].message)) << m.text;
        EXPECT_EQ(m.text.starts_with("Assertion failed: tlanguagebase.cpp:"), cases[i].asserted) << m.text;
        EXPECT_EQ(m.buttons, cases[i].asserted ? platform::MessageButtons::OkCancel : platform::MessageButtons::Ok);
        EXPECT_TRUE(sameAsBuiltIn(*lang)) << cases[i].lines;
    }

    recorder.clear();
    const TLANGUAGEBASE* many = FINDLANGUAGE("B9");
    ASSERT_EQ(recorder.texts(),
              std::vector<std::string>{
                  "Language [B9], ofcon= in XRG.INI does not fit its table; the built-in table is used"});
    EXPECT_TRUE(sameAsBuiltIn(*many));

    TLANGUAGE seeded;
    seeded.SETUPLANG("B9");
    seeded.SEEDLANG(4, 5, 6);
    EXPECT_FALSE(std::string(seeded.GETNAME()).empty());
}

TEST(TLANGUAGEBASE, ParsesNumbersAndPiecesWithinTheirFields)
{
    std::array<int16_t, 4> w{};
    // The blank before 11 is skipped and x reads as 0. All six entries are counted, but 7 and 9
    // have no room and are dropped.
    EXPECT_EQ(TLANGUAGEBASE::PARSENUM(w, "5, 11,x,-3,7,9"), 6);
    EXPECT_EQ(w, (std::array<int16_t, 4>{5, 11, 0, -3}));
    EXPECT_EQ(TLANGUAGEBASE::PARSENUM(w, ""), 0);

    int16_t count = 0;
    std::string text = "a";
    for (int i = 0; i < 50; ++i)
        text += ",p" + std::to_string(i);
    char** table = TLANGUAGEBASE::PARSESTR(text.c_str(), count);
    // All 51 pieces are counted but 48 are stored, so index 47 holds the last one kept.
    EXPECT_EQ(count, 51);
    EXPECT_STREQ(table[0], "a");
    EXPECT_STREQ(table[47], "p46");
    TLANGUAGEBASE owner;  // frees both tables
    owner.afcon = table;

    char** empty = TLANGUAGEBASE::PARSESTR("", count);
    // Empty text is one empty piece here, while PARSENUM counts no entries for it.
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(empty[0], "");
    EXPECT_EQ(empty[1], nullptr);
    owner.avowel = empty;
}

}  // namespace
