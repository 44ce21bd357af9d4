/*
 * Tests a main world's generation, texts, stored record, copying and page placeholders. Several
 * generation tests start two dice from one seed, let the world use one and repeat the rules by
 * hand on the other, then compare values and dice states, so an extra or missing draw fails even
 * when the values agree. Other tests compare with literal texts, bytes or tables. sample()
 * supplies a shared hand-set world, and recordOf reduces an object to its stored bytes so that two
 * can be compared whole. Tests that depend on configured texts write XRG.INI before asking for
 * them.
 */
#include "universe/mainworld.h"
#include "record_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stelvane_test::Bytes;
using stelvane_test::RecordFile;

// Gives Zh vowels of its own, so a name drawn in it can be told from one drawn in the default
// language with the same seeds.
constexpr const char* kLanguages =
    "[Zh]\nName=Zhodi\navowel=y,yy,yyy,ie,ee,oo\n"
    "[Vg]\nSee=Zh\n";

void setProfile(TUPP& upp, char port, std::vector<int> digits)
{
    upp.por.ASSIGN(static_cast<int16_t>(port));  // the starport holds its letter's code
    // The digits come in this order: size, atmosphere, hydrographics, population, government, law,
    // tech. A shorter list leaves the rest alone; more than seven would run past the array.
    TDIGIT* d[] = {&upp.siz, &upp.atm, &upp.hyd, &upp.pop, &upp.gov, &upp.law, &upp.tec};
    for (std::size_t i = 0; i < digits.size(); ++i)
        d[i]->ASSIGN(static_cast<int16_t>(digits[i]));
    // The trade codes follow from the digits, so they are set last.
    upp.SETTRADE();
}

// Takes the spectral code as tens for the type and units for the decimal: 62 is M2 and 40 is G0.
// The rolls stay as the constructor leaves them.
TSTAR makeStar(int spectral, TSTARCLASS cls)
{
    TSTAR s;
    s.spectral = static_cast<int16_t>(spectral);
    s.sizeClass = cls;
    return s;
}

// A hand-made world with every field set.
TMAINWORLD sample()
{
    TMAINWORLD w;
    w.SETNAME("Mora");
    // Naval and local without scout, so the base text has to show a blank in its first column.
    w.bases = BASE_NAVAL | BASE_LOCAL;
    // Four different bytes, so a wrong byte order shows in the record; the negative seed that
    // follows checks the sign.
    w.s0 = 0x01020304;
    w.s1 = -2;
    w.s2 = 77;
    // Reads as "A778999-C": the tech digit 12 is shown as C.
    setProfile(w.upp, 'A', {7, 7, 8, 9, 9, 9, 12});
    w.gasGiants = 3;
    w.belts = 1;
    w.popMultiplier = 6;
    w.zone = 'A';
    w.stars[0] = makeStar(62, STAR_V);
    w.stars[0].typeRoll = 5;
    w.stars[0].sizeRoll = 8;
    w.stars[0].SETNAME("Mora Prime");
    // The third star stays absent, so the sample also covers a list of stars that ends early.
    w.stars[1] = makeStar(40, STAR_D);
    std::strcpy(w.allegiance, "Zh");
    return w;
}

// Takes a non-const reference because WRITE is not const.
std::vector<unsigned char> recordOf(TOBJECT& o)
{
    RecordFile f;
    EXPECT_EQ(o.WRITE(f.fd()), 1);
    return f.bytes();
}

// Takes the second 2D throw, made only after the gate of 5 or more is passed: 3 gives one giant, 4
// two, 8 four and 11 five.
int16_t gasGiantsFor(int roll) { return roll <= 3 ? 1 : roll <= 5 ? 2 : roll <= 7 ? 3 : roll <= 10 ? 4 : 5; }
// Likewise behind a gate of 8 or more: 6 gives one belt, 7 two, and only 12 gives three.
int16_t beltsFor(int roll) { return roll <= 6 ? 1 : roll <= 11 ? 2 : 3; }

// Whole worlds of maturity 3, worked by hand from the throws that follow each
// seed's profile (the profile is the profile's own generation): bases by the
// starport, gas giants and belts by their gates and tables, the multiplier,
// then the stars by r = 2D.
TEST(TMAINWORLD, AFewWorldsWhole)
{
    // The rows also cover the three star counts: r below 8 leaves the primary alone (seed 5), 8 to
    // 11 adds one companion (seed 23), and 12 adds two (seed 6).
    const struct {
        int32_t seed;
        const char* profile;
        int32_t bases;
        int16_t gasGiants, belts, multiplier;
        int16_t typeRoll, sizeRoll;
        const char* stars;
    } worlds[] = {
        {5, "C779223-8", BASE_SCOUT | BASE_LOCAL, 3, 0, 3, 9, 12, "G6 V, -, -"},
        {6, "D423565-9", BASE_SCOUT, 2, 2, 8, 7, 12, "M2 V, M0 D, M6 D"},
        {23, "B486023-0", BASE_NAVAL, 3, 2, 0, 10, 8, "G4 V, M2 D, -"},
    };
    for (const auto& expected : worlds) {
        TRAND dice;
        dice.SRAND(expected.seed);
        TMAINWORLD w;
        w.GENERATE(dice, 3);
        EXPECT_STREQ(w.upp.SUPP(), expected.profile);
        EXPECT_EQ(w.bases, expected.bases) << expected.seed;
        EXPECT_EQ(w.gasGiants, expected.gasGiants) << expected.seed;
        EXPECT_EQ(w.belts, expected.belts) << expected.seed;
        EXPECT_EQ(w.zone, 'G');
        EXPECT_EQ(w.popMultiplier, expected.multiplier) << expected.seed;
        EXPECT_EQ(w.stars[0].typeRoll, expected.typeRoll) << expected.seed;
        EXPECT_EQ(w.stars[0].sizeRoll, expected.sizeRoll) << expected.seed;
        std::string stars;
        // Absent stars become "-", so the position of each star is compared too. SDESC's static
        // buffer is copied into a string before the next star overwrites it.
        for (const TSTAR& star : w.stars)
            stars += (stars.empty() ? "" : ", ") + (star.present() ? std::string(star.SDESC(nullptr)) : "-");
        EXPECT_EQ(stars, expected.stars) << expected.seed;
    }
}

TEST(TMAINWORLD, GenerationDrawOrder)
{
    int naval = 0, scout = 0, local = 0, giants = 0, belted = 0, companions = 0, triples = 0;
    for (const int16_t maturity : {int16_t{-1}, int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}}) {
        for (int32_t seed = 0; seed < 400; ++seed) {
            // Both dice start from the same seed: the world consumes one, the rules written out
            // below the other. Each throw below must therefore come in the order GENERATE makes
            // it.
            TRAND dice, hand;
            dice.SRAND(seed);
            hand.SRAND(seed);
            TMAINWORLD w;
            w.GENERATE(dice, maturity);

            TUPP upp;
            upp.GENERATE(hand, maturity);
            int32_t bases = 0;
            int16_t gg = 0, belts = 0;
            TSTAR stars[3];
            // A negative maturity throws for no bases, giants or belts, but the multiplier further
            // down is still drawn.
            if (maturity >= 0) {
                const char port = upp.por.CVAL();
                // The port is tested before the throw, so a port that cannot have the base uses no
                // dice. Throwing first would shift each later result.
                if ((port == 'A' || port == 'B') && hand.D(2) >= 8)
                    bases |= BASE_NAVAL;
                // The target falls with the port's letter: 10 for A, 9 for B, 8 for C and 7 for D.
                if (port >= 'A' && port <= 'D' && hand.D(2) >= 10 - (port - 'A'))
                    bases |= BASE_SCOUT;
                // The same targets as for scouts, but D is left out and makes no throw.
                if (port >= 'A' && port <= 'C' && hand.D(2) >= 10 - (port - 'A'))
                    bases |= BASE_LOCAL;
                // Two separate throws: one decides whether there are giants, the other how many. A
                // failed gate skips the second.
                if (hand.D(2) >= 5)
                    gg = gasGiantsFor(hand.D(2));
                if (hand.D(2) >= 8)
                    belts = beltsFor(hand.D(2));
            }
            const int pm = hand.RAND() % 10;
            if (maturity >= 0) {
                // Thrown before the primary although it is used only afterwards. At 12 both
                // conditions below hold, so a third star implies a second.
                const int r = hand.D(2);
                stars[0].GENERATE(hand, upp);
                if (r >= 8)
                    stars[1].GENERATE(hand, stars[0]);
                // Made from the primary, not from the first companion.
                if (r >= 12)
                    stars[2].GENERATE(hand, stars[0]);
            }

            ASSERT_STREQ(w.upp.SUPP(), upp.SUPP());
            ASSERT_EQ(w.bases, bases) << seed;
            ASSERT_EQ(w.gasGiants, gg) << seed;
            ASSERT_EQ(w.belts, belts) << seed;
            ASSERT_EQ(w.popMultiplier, pm) << seed;
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(w.stars[i].spectral, stars[i].spectral) << seed << " star " << i;
                ASSERT_EQ(w.stars[i].sizeClass, stars[i].sizeClass) << seed << " star " << i;
                ASSERT_EQ(w.stars[i].sizeRoll, stars[i].sizeRoll) << seed << " star " << i;
                ASSERT_EQ(w.stars[i].typeRoll, stars[i].typeRoll) << seed << " star " << i;
            }
            // Equal states show that both sides made the same draws, also where a throw left no
            // trace in the fields.
            ASSERT_EQ(dice.state, hand.state) << seed;
            // Counts how often each branch came up; a branch that no seed reached would otherwise
            // pass untested.
            naval += (bases & BASE_NAVAL) != 0;
            scout += (bases & BASE_SCOUT) != 0;
            local += (bases & BASE_LOCAL) != 0;
            giants += gg > 0;
            belted += belts > 0;
            companions += stars[1].present();
            triples += stars[2].present();
        }
    }
    // Every branch was taken.
    for (const int seen : {naval, scout, local, giants, belted, companions, triples})
        EXPECT_GT(seen, 0);
}

TEST(TMAINWORLD, GenerationFromSeeds)
{
    TMAINWORLD seeded;
    // The old name and allegiance are there to be cleared: generation from seeds must leave
    // neither behind.
    seeded.SETNAME("Old");
    std::strcpy(seeded.allegiance, "Zh");
    seeded.GENERATE(3, 111, -222, 333);
    EXPECT_EQ(seeded.s0, 111);
    EXPECT_EQ(seeded.s1, -222);
    EXPECT_EQ(seeded.s2, 333);
    EXPECT_EQ(seeded.name, nullptr);
    EXPECT_STREQ(seeded.allegiance, "");

    TRAND dice;
    dice.MAGIC(111, 2);
    // The seeded form spends one draw between MAGIC and the profile. Without this draw the two
    // worlds would differ from the first throw on.
    dice.RAND();
    TMAINWORLD byHand;
    byHand.GENERATE(dice, 3);
    // The form that takes dice is given no seeds, so they are filled in by hand before the records
    // are compared.
    EXPECT_EQ(recordOf(seeded), [&] {
        byHand.s0 = 111;
        byHand.s1 = -222;
        byHand.s2 = 333;
        return recordOf(byHand);
    }());
}

TEST(TMAINWORLD, NegativeMaturityMakesAnEmptySystem)
{
    stelvane_test::MessageRecorder recorder;
    TRAND dice;
    TMAINWORLD fresh;
    fresh.GENERATE(dice, -1);
    EXPECT_EQ(fresh.bases, 0);
    EXPECT_EQ(fresh.gasGiants, 0);
    EXPECT_EQ(fresh.belts, 0);
    for (const TSTAR& s : fresh.stars)
        EXPECT_FALSE(s.present());
    EXPECT_STREQ(fresh.allegiance, "");
    EXPECT_STREQ(fresh.SSTARS(), "");
    fresh.SETNAME("Void");
    const std::string codes = fresh.upp.STRADECODES();
    // The name fills 14 columns and a blank. The five blanks behind the profile are a separator,
    // three empty base columns and another separator; the zeros are giants and belts, and the last
    // blank precedes the empty allegiance.
    const std::string expected = "Void           " + std::string(fresh.upp.SUPP()) + "     " + codes + " " +
                                 fresh.zone + " 00" + std::to_string(fresh.popMultiplier) + " ";
    EXPECT_EQ(fresh.SONELINE(nullptr), expected);

    // On a world that already has stars, a negative maturity clears the bases but leaves the
    // stars, their rolls and their names as they were.
    TMAINWORLD starred = sample();
    starred.GENERATE(dice, -1);
    EXPECT_EQ(starred.stars[0].spectral, 62);
    EXPECT_EQ(starred.stars[0].typeRoll, 5);
    EXPECT_STREQ(starred.stars[0].name, "Mora Prime");
    EXPECT_EQ(starred.stars[1].sizeClass, STAR_D);
    EXPECT_EQ(starred.bases, 0);
}

TEST(TMAINWORLD, Zones)
{
    // The pairs sit on both sides of two limits in government plus law: 29 is green and 30 amber,
    // 32 amber and 33 red.
    struct Case {
        int government, law;
        char zone;
    } cases[] = {{13, 20, 'R'}, {12, 20, 'A'}, {15, 15, 'A'}, {14, 15, 'G'}, {0, 0, 'G'}, {20, 20, 'R'}};
    for (const Case& c : cases) {
        TMAINWORLD w;
        w.upp.gov.ASSIGN(static_cast<int16_t>(c.government));
        w.upp.law.ASSIGN(static_cast<int16_t>(c.law));
        TRAND dice;
        w.GENERATEZONE(dice);
        EXPECT_EQ(w.zone, c.zone) << c.government << "+" << c.law;
        // A new TRAND has state 1, so this shows that the zone is worked out without a draw.
        EXPECT_EQ(dice.state, 1u);
    }
}

TEST(TMAINWORLD, PopulationNames)
{
    // Population 3 or less gives a small first letter, 4 to 6 leave the name alone, and 9 or more
    // turn the letters behind the first into capitals. Hyphens, digits and the byte 0xe9 pass
    // unchanged.
    struct Case {
        int population;
        const char* name;
        const char* shown;
    } cases[] = {
        {3, "Mora", "mora"},
        {0, "mora", "mora"},
        {4, "9ora", "9ora"},
        {9, "Mora", "MORA"},
        {10, "mo-ra b\xe9z", "mO-RA B\xe9Z"},
        {9, "x", "x"},
        {6, "Mora", "Mora"},
        {5, "mOra", "mOra"},
    };
    for (const Case& c : cases) {
        TMAINWORLD w;
        setProfile(w.upp, 'C', {5, 5, 5, c.population, 3, 3, 8});
        w.SETNAME(c.name);
        EXPECT_STREQ(w.SPOPNAME(), c.shown) << c.population << " " << c.name;
        // The change of case must not reach the stored name.
        EXPECT_STREQ(w.SNAME(), c.name);
    }
    TMAINWORLD longName;
    setProfile(longName.upp, 'C', {5, 5, 5, 9, 3, 3, 8});
    longName.SETNAME(std::string(100, 'a').c_str());
    // The 100 letters are cut to 62: the first as it was and 61 capitals.
    EXPECT_EQ(std::string(longName.SPOPNAME()), "a" + std::string(61, 'A'));
}

TEST(TMAINWORLD, NameIsDrawnOnceFromTheSeedsAndCutTo14)
{
    // A place whose drawn name is longer than 14 characters.
    for (int32_t seed = 1;; ++seed) {
        // A fresh language for each seed, so nothing carries over from the names tried before. The
        // loop ends at the first name longer than 14 characters.
        TLANGUAGE reference;
        reference.SEEDLANG(seed, 5, 9);
        const std::string drawn = reference.GETNAME();
        if (drawn.size() <= 14)
            continue;
        TMAINWORLD w;
        w.s0 = seed;
        w.s1 = 5;
        w.s2 = 9;
        EXPECT_EQ(w.SNAME(), drawn.substr(0, 14));
        const char* first = w.SNAME();
        // Compares pointers, not texts: a second call must return the kept name instead of drawing
        // it again.
        EXPECT_EQ(w.SNAME(), first) << "made once and kept";
        break;
    }
}

TEST(TMAINWORLD, Texts)
{
    // Local is left out on purpose, so its text falls back to the key and exactly one message is
    // recorded.
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[MainWorld]\nScout=Scouts\nNaval=Navy\n"
                                 "[UPP]\nHi=Hi.\nIn=In.\n");
    stelvane_test::MessageRecorder recorder;
    TMAINWORLD w = sample();
    EXPECT_STREQ(w.SBASES(), " NM");
    // Zone, gas giants, belts and multiplier: A, 3, 1, 6. A green zone is shown here as a blank,
    // though the one-line text prints its G.
    EXPECT_STREQ(w.SEXTRA(), "A316");
    EXPECT_STREQ(w.SSTARS(), "M2 V G0 D");
    EXPECT_STREQ(w.SSCOUTBASE(), "");
    EXPECT_STREQ(w.SNAVALBASE(), "Navy");
    EXPECT_STREQ(w.SLOCALBASE(), "Local");
    EXPECT_EQ(recorder.texts(),
              std::vector<std::string>{"Failed to read INI parameter: [9->MainWorld], Local= in XRG.INI"});
    EXPECT_EQ(w.CSCOUTBASE(), ' ');
    EXPECT_EQ(w.INAVALBASE(), 1);
    // With scout alone, the base text keeps its three columns and the blanks move to the end.
    w.bases = BASE_SCOUT;
    EXPECT_STREQ(w.SSCOUTBASE(), "Scouts");
    EXPECT_STREQ(w.SBASES(), "S  ");
    EXPECT_EQ(w.ILOCALBASE(), 0);

    w.zone = 'G';
    EXPECT_STREQ(w.SEXTRA(), " 316");
    char line[XRG_MAINWORLD_LINE];
    EXPECT_EQ(w.SONELINE(line), line);
    EXPECT_STREQ(line, "Mora           A778999-C S   Hi.In. G 316 Zh M2 V G0 D");

    // A gap in the stars: SSTARS stops at it, the one-line text skips it.
    w.stars[1] = TSTAR();
    // Code 33 is F3: the tens count O, B, A, F from 0.
    w.stars[2] = makeStar(33, STAR_IV);
    EXPECT_STREQ(w.SSTARS(), "M2 V");
    EXPECT_STREQ(w.SONELINE(nullptr), "Mora           A778999-C S   Hi.In. G 316 Zh M2 V F3 IV");
    // SSTARS stops at the first gap, so without a primary it is empty although the third star is
    // present.
    w.stars[0] = TSTAR();
    EXPECT_STREQ(w.SSTARS(), "");
}

TEST(TMAINWORLD, OneLineIsBounded)
{
    // Two trade texts of 250 characters each are far more than the line can hold.
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[UPP]\nHi=" + std::string(250, 'h') + "\nIn=" + std::string(250, 'i') + "\n");
    TMAINWORLD w = sample();
    char line[XRG_MAINWORLD_LINE + 8];
    // Filled with a marker, so a write past the stated size would be seen in the spare bytes.
    std::memset(line, '#', sizeof line);
    w.SONELINE(line);
    // The text uses the whole line and leaves one byte for the NUL; the byte behind it must still
    // be the marker.
    EXPECT_EQ(std::strlen(line), XRG_MAINWORLD_LINE - 1);
    EXPECT_EQ(line[XRG_MAINWORLD_LINE], '#');
}

TEST(TMAINWORLD, RecordLayout)
{
    TMAINWORLD w = sample();
    std::vector<unsigned char> profile = recordOf(w.upp);
    ASSERT_EQ(profile.size(), 72u);
    Bytes expected;
    // Type code 9, then the name's length with its NUL (5 for "Mora"), the name itself, the bases
    // and the three seeds.
    expected.i32(9).i16(5).text("Mora").u8(0).i32(BASE_NAVAL | BASE_LOCAL).i32(0x01020304).i32(-2).i32(77);
    expected.append(profile).i16(3).i16(1).i16(6).u8('A');
    expected.append(recordOf(w.stars[0])).append(recordOf(w.stars[1])).append(recordOf(w.stars[2]));
    expected.text("Zh").u8(0);
    EXPECT_EQ(recordOf(w), expected.get());
    // Without a name: 4 for the type, 2 for the length, 16 for bases and seeds, 72 for the
    // profile, 6 for three counts, 1 for the zone, 42 for three stars and 3 for the allegiance,
    // 146 in all. "Mora" adds 5.
    EXPECT_EQ(expected.get().size(), 146u + 5u);

    TMAINWORLD nameless;
    EXPECT_EQ(recordOf(nameless).size(), 146u);
}

TEST(TMAINWORLD, ReadReplacesTheNameAndSetsUpTheLanguage)
{
    stelvane_test::writeHomeFile("XRG.INI", kLanguages);
    stelvane_test::MessageRecorder recorder;
    TMAINWORLD stored = sample();
    // Stored without a name, so the reader has to draw one and thereby shows which language it
    // uses.
    stored.SETNAME(nullptr);
    RecordFile f;
    ASSERT_EQ(stored.WRITE(f.fd()), 1);

    f.rewind();
    TMAINWORLD back;
    back.SETNAME("Stale");
    ASSERT_EQ(back.READ(f.fd()), 1);
    // A stored length of 0 must remove the name the object held before.
    EXPECT_EQ(back.name, nullptr);
    // The language refers to the allegiance inside the same object, so the address is compared and
    // not the text.
    EXPECT_EQ(back.language.name, back.allegiance);
    EXPECT_EQ(recordOf(back), recordOf(stored));

    TLANGUAGE zh;
    zh.SETUPLANG("Zh");
    zh.SEEDLANG(stored.s0, stored.s1, stored.s2);
    const std::string expected = std::string(zh.GETNAME()).substr(0, 14);
    EXPECT_EQ(back.SNAME(), expected);
    TLANGUAGE plain;
    plain.SEEDLANG(stored.s0, stored.s1, stored.s2);
    // Shows that the test can tell the two apart: the same seeds without Zh give another name.
    EXPECT_NE(expected, std::string(plain.GETNAME()).substr(0, 14));

    // The language has already been seeded by READ: its dice are past the drift.
    TLANGUAGE seeded;
    seeded.SEEDLANG(stored.s0, stored.s1, stored.s2);
    TMAINWORLD again;
    f.rewind();
    ASSERT_EQ(again.READ(f.fd()), 1);
    EXPECT_EQ(again.language.dice.state, seeded.dice.state);

    TMAINWORLD named = sample();
    // The same object is read once more, this time from a record with a name, and must take the
    // stored one.
    f.assign(recordOf(named));
    ASSERT_EQ(back.READ(f.fd()), 1);
    EXPECT_STREQ(back.name, "Mora");
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(TMAINWORLD, TruncatedReadLeavesNoHalfReadName)
{
    TMAINWORLD source = sample();
    const std::vector<unsigned char> whole = recordOf(source);
    RecordFile f;
    // Each shorter length is tried, from an empty file to one byte missing; READ must fail for all
    // of them.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        f.assign(std::vector<unsigned char>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        TMAINWORLD w;
        w.SETNAME("Before");
        EXPECT_EQ(w.READ(f.fd()), 0) << cut;
        // The name's length is bytes 4 and 5 and its text bytes 6 to 10, so cuts of 5 to 10 end
        // inside them. The old name must be gone by then, with no partial one in its place.
        if (cut > 4 && cut < 4 + 2 + 5) {
            EXPECT_EQ(w.name, nullptr) << cut;
        }
        // Holds after a failed read as well, so the allegiance can still be used as a string.
        EXPECT_LT(std::strlen(w.allegiance), sizeof w.allegiance);
    }
    // An allegiance stored without its NUL is terminated by force.
    std::vector<unsigned char> unterminated = whole;
    // The record's last byte is the allegiance's NUL; with 'x' there, READ itself has to end the
    // text.
    unterminated.back() = 'x';
    f.assign(unterminated);
    TMAINWORLD w;
    ASSERT_EQ(w.READ(f.fd()), 1);
    EXPECT_STREQ(w.allegiance, "Zh");
}

TEST(TMAINWORLD, AssignmentOwnsItsCopies)
{
    stelvane_test::writeHomeFile("XRG.INI", kLanguages);
    TMAINWORLD a = sample();
    // Makes the original's language refer to its own allegiance, so that copies have a reference
    // to redirect.
    a.language.SETUPLANG(a.allegiance);
    TMAINWORLD copied(a);
    TMAINWORLD assigned;
    assigned = a;
    for (TMAINWORLD* w : {&copied, &assigned}) {
        EXPECT_STREQ(w->name, "Mora");
        // The addresses must differ: a shared name would be freed by more than one owner.
        EXPECT_NE(w->name, a.name);
        EXPECT_STREQ(w->stars[0].name, "Mora Prime");
        EXPECT_NE(w->stars[0].name, a.stars[0].name);
        // A copy whose language still pointed into the original would dangle once the original is
        // gone.
        EXPECT_EQ(w->language.name, w->allegiance);
        EXPECT_EQ(recordOf(*w), recordOf(a));
    }
    a.SETNAME("Changed");
    a.stars[0].SETNAME(nullptr);
    EXPECT_STREQ(copied.name, "Mora");
    EXPECT_STREQ(assigned.stars[0].name, "Mora Prime");
}

TEST(TMAINWORLD, FacilitiesOfAnotherWorld)
{
    TMAINWORLD main;
    setProfile(main.upp, 'A', {8, 7, 5, 9, 6, 5, 9});
    main.bases = BASE_NAVAL | BASE_SCOUT;
    // The fixed part of the result, apart from the two throws. Here the main world's scout base is
    // shared from population 2 and its naval base from 3; farming appears in zone H but not in O,
    // and the colony comes with government 6 and population 5.
    struct Case {
        char zone;
        std::vector<int> digits;
        int32_t withoutDraws;
    } cases[] = {
        {'H', {6, 6, 5, 2, 6, 3, 0}, BASE_FARMING | BASE_MINING | BASE_SCOUT},
        {'O', {6, 6, 5, 5, 6, 3, 0}, BASE_MINING | BASE_COLONY | BASE_NAVAL | BASE_SCOUT},
        {'H', {6, 3, 5, 1, 6, 3, 0}, 0},
        {'H', {6, 6, 5, 4, 5, 3, 0}, BASE_FARMING | BASE_MINING | BASE_NAVAL | BASE_SCOUT},
        {'H', {6, 7, 5, 3, 6, 3, 0}, BASE_FARMING | BASE_MINING | BASE_NAVAL | BASE_SCOUT},
    };
    for (const Case& c : cases) {
        for (int32_t seed = 0; seed < 50; ++seed) {
            TMAINWORLD w;
            setProfile(w.upp, 'X', c.digits);
            w.bases = 0;
            TRAND dice, hand;
            dice.SRAND(seed);
            hand.SRAND(seed);
            w.GENERATEBASES(dice, c.zone, main);
            int32_t expected = c.withoutDraws;
            // Both throws are made for each of these worlds, lab first, so the order matters to
            // the second result.
            if (hand.D(2) >= 11)  // main tech 9, population 9: the lab roll, no bonus
                expected |= BASE_LAB;
            // Atmosphere 7 adds another 1, so the last case needs a throw of 10 where the others
            // need 11.
            if (hand.D(2) + 1 + (c.digits[1] == 7) >= 12)  // population 9: +1
                expected |= BASE_LOCAL;
            EXPECT_EQ(w.bases, expected) << c.zone << seed;
            EXPECT_EQ(dice.state, hand.state);
        }
    }

    // No lab or local roll for a small, backward main world.
    TMAINWORLD poor;
    setProfile(poor.upp, 'C', {5, 5, 5, 7, 5, 5, 8});
    TMAINWORLD w;
    setProfile(w.upp, 'X', {5, 5, 5, 7, 5, 5, 8});
    w.bases = 0;
    TRAND dice;
    w.GENERATEBASES(dice, 'H', poor);
    // Still the starting state: with population 7 and tech 8 in the main world, neither throw is
    // made.
    EXPECT_EQ(dice.state, 1u);
    EXPECT_EQ(w.bases, BASE_FARMING);
}

// Other worlds of the sample's system (port A, atmosphere 7, population 9,
// tech 12, In, naval base), worked by hand from the throws behind each profile:
// farming 16, mining 32, colony 64, lab 128 (2D + 2 of 11), local 4 (2D + 1, + 1
// for atmosphere 7, of 12), naval 1; tech 12 with naval, local or lab, else 11;
// the port by 1D and the population; then the multiplier.
TEST(TMAINWORLD, OtherWorldsWhole)
{
    stelvane_test::writeHomeFile("XRG.INI", kLanguages);
    const TMAINWORLD main = sample();
    // Seed 2 has no base and stops at tech 11 (B); the other rows have a naval, local or lab base
    // and reach 12 (C).
    const struct {
        bool satellite;  // of a giant, in zone O; else a world at orbit 3 in zone H
        int32_t seed;
        const char* profile;
        int32_t bases;
        int16_t multiplier;
    } worlds[] = {
        {false, 2, "G9D8100-B", 0, 3},
        {false, 9, "Y302500-C", BASE_NAVAL | BASE_LOCAL | BASE_MINING | BASE_LAB, 3},
        {false, 12, "F655500-C", BASE_NAVAL | BASE_FARMING | BASE_MINING, 1},
        {false, 16, "H43276B-C", BASE_NAVAL | BASE_MINING | BASE_COLONY | BASE_LAB, 3},
        // Lab throw 9 (+ 2 is 11); local throw 10 with atmosphere 7 (12), with 6 (11).
        {false, 6, "G765400-C", BASE_NAVAL | BASE_FARMING | BASE_MINING | BASE_LAB, 9},
        {false, 198, "G775500-C", BASE_NAVAL | BASE_LOCAL | BASE_FARMING | BASE_MINING | BASE_LAB, 4},
        {false, 3, "F46564A-C", BASE_NAVAL | BASE_FARMING | BASE_MINING, 8},
        // Government 6: a colony from population 5, none at 4 (lab throw 8 gives none).
        {false, 46, "F73356C-C", BASE_NAVAL | BASE_MINING | BASE_COLONY, 2},
        {false, 40, "G40046A-C", BASE_NAVAL | BASE_MINING, 5},
        {true, 23, "Y500000-C", BASE_LAB, 7},
        {true, 11, "Y600100-C", BASE_LOCAL, 6},
        {true, 15, "YA35000-C", BASE_LAB, 3},
        {true, 19, "Y882400-C", BASE_NAVAL | BASE_MINING, 2},
    };
    for (const auto& expected : worlds) {
        // Starts as a copy of the main world, because generation replaces only part of it and
        // keeps the rest.
        TMAINWORLD w(main);
        TRAND dice;
        dice.SRAND(expected.seed);
        if (expected.satellite)
            w.GENERATEASSATELITE(dice, 'O', main, -1);
        else
            w.GENERATEASWORLD(dice, 3.0, 42, 'H', main);
        EXPECT_STREQ(w.upp.SUPP(), expected.profile) << expected.seed;
        EXPECT_EQ(w.bases, expected.bases) << expected.seed;
        // The main world's zone is A, so G shows that the zone is worked out anew from this
        // world's own profile.
        EXPECT_EQ(w.zone, 'G') << expected.seed;
        EXPECT_EQ(w.popMultiplier, expected.multiplier) << expected.seed;
    }
}

TEST(TMAINWORLD, OtherWorldsOfTheSystem)
{
    stelvane_test::writeHomeFile("XRG.INI", kLanguages);
    TMAINWORLD main = sample();
    for (int32_t seed = 0; seed < 100; ++seed) {
        TMAINWORLD world(main);
        TMAINWORLD moon(main);
        TRAND dice, hand;
        dice.SRAND(seed);
        hand.SRAND(seed);
        // World and moon draw from the same dice one after the other, so the hand calculation
        // below must also do the world first.
        world.GENERATEASWORLD(dice, 3.0, 42, 'H', main);
        moon.GENERATEASSATELITE(dice, 'O', main, -1);

        TMAINWORLD expected[2] = {main, main};
        for (int i = 0; i < 2; ++i) {
            TMAINWORLD& e = expected[i];
            if (i == 0)
                e.upp.GENERATE(hand, 3.0, 42, 'H', main.upp);
            else
                e.upp.GENERATE(hand, 'O', main.upp, -1);
            e.bases = 0;
            // The order carries data: bases depend on the profile, tech on the bases, the port on
            // the population, and the trade codes on the finished digits.
            e.GENERATEBASES(hand, i == 0 ? 'H' : 'O', main);
            e.upp.tec.GENERATE(main.upp.tec, e.bases);
            e.upp.por.GENERATE(hand, e.upp.pop);
            e.upp.SETTRADE();
            e.GENERATEZONE(hand);
            e.popMultiplier = static_cast<int16_t>(hand.RAND() % 10);
        }
        ASSERT_EQ(dice.state, hand.state) << seed;
        EXPECT_STREQ(world.upp.SUPP(), expected[0].upp.SUPP());
        EXPECT_STREQ(moon.upp.SUPP(), expected[1].upp.SUPP());
        for (int i = 0; i < 2; ++i) {
            const TMAINWORLD& w = i == 0 ? world : moon;
            EXPECT_EQ(w.bases, expected[i].bases);
            EXPECT_EQ(w.upp.trade, expected[i].upp.trade);
            EXPECT_EQ(w.zone, expected[i].zone);
            EXPECT_EQ(w.popMultiplier, expected[i].popMultiplier);
        }
        // The copied name, giants and belts are dropped, while allegiance and stars stay, and the
        // language must refer to the copy's own allegiance.
        for (TMAINWORLD* w : {&world, &moon}) {
            EXPECT_EQ(w->name, nullptr);
            EXPECT_EQ(w->gasGiants, 0);
            EXPECT_EQ(w->belts, 0);
            EXPECT_STREQ(w->allegiance, "Zh");
            EXPECT_EQ(w->language.name, w->allegiance);
            EXPECT_EQ(w->stars[0].spectral, 62) << "stars are kept";
        }
    }
}

TEST(TMAINWORLD, PagePlaceholders)
{
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[UPP]\nHi=Hi.\nIn=In.\n"
                                 "[HT Image]\nWorldToid=[toid]\nWorldDry=[dry]\nWorldWet=[wet]\n"
                                 "BaseS=[S]\nBaseN=[N]\nBaseM=[M]\nWorldSunM=[m]\nWorldSunG=[g]\n");
    stelvane_test::MessageRecorder recorder;
    TMAINWORLD w = sample();
    char text[XRG_INI_EXTENDED] =
        "{{name}}|{{upp}}|{{data}}|{{bases}}|{{tradecodes}}|{{extra}}|{{all}}|{{stars}}|"
        "{{worldicon}}|{{baseicon}}|{{staricon}}|{{hex}}";
    w.HYPERTEXTSUBSTITUTE(text);
    // The name is in capitals because the population is 9. {{all}} gives the allegiance, and
    // {{hex}} stays in the text because a main world does not replace it.
    EXPECT_STREQ(text, "MORA|A778999-C|A778999-C| NM|Hi.In.|A316|Zh|M2 V G0 D|[wet]|[N][M]|[m][g]|{{hex}}");
    EXPECT_TRUE(recorder.messages().empty());

    struct Case {
        int size, hydrographics;
        // Size 0 wins over water, so the first case is a toid despite hydrographics 5. For other
        // sizes hydrographics 0 is dry and 1 is already wet.
        const char* icon;
    } worlds[] = {{0, 5, "[toid]"}, {0, 0, "[toid]"}, {4, 0, "[dry]"}, {4, 1, "[wet]"}};
    for (const Case& c : worlds) {
        w.upp.siz.ASSIGN(static_cast<int16_t>(c.size));
        w.upp.hyd.ASSIGN(static_cast<int16_t>(c.hydrographics));
        char icon[XRG_INI_EXTENDED] = "{{worldicon}}";
        w.HYPERTEXTSUBSTITUTE(icon);
        EXPECT_STREQ(icon, c.icon);
    }
}

TEST(TMAINWORLD, PagePlaceholdersStayInsideTheirBuffers)
{
    stelvane_test::writeHomeFile("XRG.INI", "[HT Image]\nWorldWet=w\nBaseS=s\nBaseN=" + std::string(200, 'n') +
                                                "\nBaseM=" + std::string(200, 'm') + "\nWorldSunM=x\nWorldSunG=y\n");
    stelvane_test::MessageRecorder recorder;
    TMAINWORLD w = sample();
    char text[XRG_INI_EXTENDED + 8];
    std::memset(text, '#', sizeof text);
    std::strcpy(text, "<{{baseicon}}>");
    w.HYPERTEXTSUBSTITUTE(text);
    // The icons together are held to 255 characters: 200 of the first leave 55 for the second. The
    // brackets come from the page and are not counted.
    EXPECT_EQ(std::string(text), "<" + std::string(200, 'n') + std::string(55, 'm') + ">");

    std::strcpy(text, "{{baseicon}}{{baseicon}}{{baseicon}}");
    w.HYPERTEXTSUBSTITUTE(text);
    // Three times 255 is 765 characters, more than the page buffer takes, so the result is cut to
    // leave room for the NUL.
    EXPECT_EQ(std::strlen(text), XRG_INI_EXTENDED - 1);
    EXPECT_EQ(text[XRG_INI_EXTENDED], '#');
}

TEST(TMAINWORLD, ShippedIniHoldsTheBaseTextsAndIcons)
{
    // Read as binary, so the shipped bytes are passed on unchanged.
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI", std::ios::binary);
    ASSERT_TRUE(in);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    stelvane_test::writeHomeFile("XRG.INI", shipped.str());
    stelvane_test::MessageRecorder recorder;
    TMAINWORLD w = sample();
    // All three bases are set because a missing one gives an empty text, which would differ from
    // the key and pass without testing anything.
    w.bases = BASE_SCOUT | BASE_NAVAL | BASE_LOCAL;
    // A key that is not found yields its own name, so a different text shows that the INI supplies
    // one; the recorder confirms that no lookup failed.
    EXPECT_STRNE(w.SSCOUTBASE(), "Scout");
    EXPECT_STRNE(w.SNAVALBASE(), "Naval");
    EXPECT_STRNE(w.SLOCALBASE(), "Local");
    for (const char* key : {"WorldToid", "WorldDry", "WorldWet", "BaseS", "BaseN", "BaseM", "WorldSunO", "WorldSunB",
                            "WorldSunA", "WorldSunF", "WorldSunG", "WorldSunK", "WorldSunM"})
        EXPECT_STRNE(TOBJECT::GETEXTENDEDINIPARAMETER("HT Image", key, nullptr), key);
    EXPECT_TRUE(recorder.messages().empty());
}

}  // namespace
