// Expected words, sentences and translations are worked from the generation
// rules by a separate script, draw by draw.
#include "lang_def.h"
#include "lang_random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace langtext {
namespace {

TEST(LangRandom, FollowsTheLinearCongruence)
{
    SeedRandom(0);
    EXPECT_EQ(Random(), 38);  // state 2531011
    EXPECT_EQ(Random(), 7719);
    SeedRandom(0xffff);
    // The shift binds tighter than the mask, so this is (state >> 16) & 0x7fff.
    EXPECT_EQ(Random(), (uint32_t(0xffff) * 214013u + 2531011u) >> 16 & 0x7fff);
}

TEST(LangDef, DefaultsAreTheBuiltInLanguage)
{
    CLangDef lang;
    EXPECT_EQ(lang.table(Table::Initial).phonemes.size(), 13u);
    EXPECT_EQ(lang.table(Table::Vowel).phonemes.size(), 7u);
    EXPECT_EQ(lang.table(Table::Final).phonemes.size(), 9u);
    EXPECT_EQ(lang.table(Table::Initial).totalWeight(), 216);
    EXPECT_EQ(lang.table(Table::Vowel).totalWeight(), 216);
    EXPECT_EQ(lang.table(Table::Final).totalWeight(), 200);
    EXPECT_EQ(lang.table(Table::Final).phonemes[3].roman, "sh");
    EXPECT_EQ(lang.table(Table::Final).phonemes[3].script, "f");
    EXPECT_EQ(lang.scriptFont(),
              (platform::LogicalFont{-12, 0, 0, 0, 400, false, false, false, 0, 3, 2, 1, 0x12, "Zelvorith-NQA"}));
    // 'G' is index 6, the last of seven vowels; 'H' lies just past the table and '@' just before
    // 'A'.
    EXPECT_EQ(lang.phoneme(Table::Vowel, 'G')->roman, "uu");
    EXPECT_EQ(lang.phoneme(Table::Vowel, 'H'), nullptr);
    EXPECT_EQ(lang.phoneme(Table::Initial, '@'), nullptr);
}

// Every seed's first draw gives one r = draw mod 216: the first entry takes
// r = 0 to its weight, each later one as many values as its weight, the last
// one fewer.
TEST(LangDef, PickPhonemeSharesTheValuesByWeight)
{
    CLangDef lang;
    std::map<int, std::string> pickedFor;
    // The loop runs through each 16-bit seed and works out the first draw on its own, to file the
    // pick under its remainder. emplace keeps the first pick for a remainder, and the size check
    // below shows that all 216 were reached.
    for (uint32_t seed = 0; seed <= 0xffff; ++seed) {
        const uint32_t state = seed * 214013u + 2531011u;
        const int r = int((state >> 16) & 0x7fff) % 216;
        SeedRandom(uint16_t(seed));
        pickedFor.emplace(r, lang.PickPhoneme(Table::Initial, Form::Roman));
    }
    ASSERT_EQ(pickedFor.size(), 216u);
    std::map<std::string, int> values;
    for (const auto& [r, roman] : pickedFor)
        ++values[roman];
    // "k" has weight 39 and takes r = 0 to 39, "g" takes 40 to 78, and the last entry, with weight
    // 4, is left with 213 to 215.
    EXPECT_EQ(values["k"], 40);
    EXPECT_EQ(values["g"], 39);
    EXPECT_EQ(values["r"], 3);
    EXPECT_EQ(pickedFor[39], "k");
    EXPECT_EQ(pickedFor[40], "g");
    EXPECT_EQ(pickedFor[215], "r");

    // The same seed must pick the same phoneme in both forms, and the coded letter must lead back
    // to it through phoneme().
    SeedRandom(5);
    const std::string letter = lang.PickPhoneme(Table::Vowel, Form::Code);
    SeedRandom(5);
    const std::string roman = lang.PickPhoneme(Table::Vowel, Form::Roman);
    EXPECT_EQ(lang.phoneme(Table::Vowel, uint8_t(letter.at(0)))->roman, roman);
}

TEST(LangDef, WordsForFixedSeeds)
{
    struct Case {
        uint16_t seed;
        const char* roman;
        const char* script;
        std::string code;
    };
    // Seed 1 draws 41, 18467, 6334, 26500 and 19169. 41 % 36 = 5 gives one syllable and 18467 % 36
    // = 35 the CVC shape. The remainders 70 and 148 by 216, and 169 by 200, then pick "g", "u" and
    // "d".
    const Case cases[] = {
        {1, "gud", "bqd", "\373BDG"},
        {2, "keuu", "aot", "\375AB\376G"},
        {1234, "kin", "aph", "\373ACB"},
    };
    CLangDef lang;
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        EXPECT_EQ(lang.Word(Form::Roman), c.roman) << c.seed;
        SeedRandom(c.seed);
        EXPECT_EQ(lang.Word(Form::Script), c.script) << c.seed;
        SeedRandom(c.seed);
        EXPECT_EQ(lang.Word(Form::Code), c.code) << c.seed;
    }
}

TEST(LangDef, SentenceAndParagraphForFixedSeeds)
{
    CLangDef lang;
    SeedRandom(7);
    // The first two draws from seed 7 are 61 and 17422, so the sentence has 1 + 4 + 2 = 7 words.
    EXPECT_EQ(lang.Sentence(),
              "\375HA\375EB\376A\376F \374AH\375GF\376D\376C \375DC\375IA\373ACA \376D \375AC\373BAA\375AC "
              "\373JBB\375BA\373ADB\375GD \376C\373DCA\373BGI\373GCF.");
    SeedRandom(3);
    const std::string paragraph = lang.Paragraph();
    EXPECT_EQ(paragraph.size(), 240u);
    EXPECT_EQ(paragraph.substr(0, 36), "\r\n\373KDA\375AD \375AC\376A\374FI, \375AA\373AAB\375FD\374FG\375BB");
    // The last sentence's mark, the space that follows each sentence, and the closing line break.
    EXPECT_EQ(paragraph.substr(paragraph.size() - 4), "? \r\n");
}

TEST(LangDef, SentenceEndsByItsLastDraw)
{
    CLangDef lang;
    std::set<char> endings;
    for (uint16_t seed = 0; seed < 400; ++seed) {
        SeedRandom(seed);
        const std::string s = lang.Sentence();
        endings.insert(s.back());
        EXPECT_NE(static_cast<unsigned char>(s.front()), ' ');
        // A full stop comes only at the very end; inside a sentence words are parted by a space or
        // by a comma and a space.
        EXPECT_EQ(s.find(". "), std::string::npos);
    }
    EXPECT_EQ(endings, (std::set<char>{'!', '?', '.'}));
}

// Syllable shapes by their code: 254 V, 253 CV, 252 VC, 251 CVC.
TEST(LangDef, NoVowelStartAfterAConsonantAndWordsOfOneToSixSyllables)
{
    CLangDef lang;
    std::set<int> lengths;
    for (uint16_t seed = 0; seed < 2000; ++seed) {
        SeedRandom(seed);
        const std::string w = lang.Word(Form::Code);
        int syllables = 0;
        bool afterConsonant = false;
        for (std::size_t p = 0; p < w.size();) {
            const auto code = static_cast<unsigned char>(w[p]);
            // The walk steps by element length, so landing on anything but a marker means a
            // syllable had the wrong number of letters.
            ASSERT_GE(code, 251);
            if (afterConsonant) {
                EXPECT_TRUE(code == 253 || code == 251) << seed;
            }
            afterConsonant = code == 252 || code == 251;
            p += code == 251 ? 4 : code == 254 ? 2 : 3;
            ++syllables;
        }
        lengths.insert(syllables);
    }
    // Comparing the whole set shows both that no word falls outside one to six syllables and that
    // each of those lengths turns up.
    EXPECT_EQ(lengths, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(LangDef, TranslationsOfFixedWords)
{
    struct Case {
        const char* english;
        const char* roman;
        const char* script;
    };
    const Case cases[] = {
        {"a", "gigakhiniliigi", "bpbngphpesbp"}, {"ab", "karburku", "anmkqmaq"}, {"hello", "ingaeshie", "phbnofpo"},
        {"Hello", "kakaasbuk", "anannikqa"},     {"stelvane", "andei", "nhdop"},
    };
    CLangDef lang;
    for (const Case& c : cases) {
        EXPECT_EQ(lang.Translate(c.english, Form::Roman), c.roman) << c.english;
        EXPECT_EQ(lang.Translate(c.english, Form::Script), c.script) << c.english;
        // The repeat shows that the result does not depend on the state the earlier translations
        // left in the generator.
        EXPECT_EQ(lang.Translate(c.english, Form::Roman), c.roman) << "again " << c.english;
    }
}

// The seed is the low half of the hash: whole groups of four while more than
// four characters remain, then the rest one by one, sign-extended.
TEST(LangDef, TranslationSeedsWithTheWordsHash)
{
    struct Case {
        std::string english;
        uint16_t seed;
    };
    // In "abcde" the first group's low half is 0x6261, 'a' being the lowest byte. "abcd" never
    // enters the group loop, so its letters are XORed one by one. The byte 0xe9 is negative as a
    // signed char and widens to 0xffffffe9, and the empty word seeds with 0.
    const Case cases[] = {
        {"abcde", 0x6261 ^ 101},
        {"abcd", 97 ^ 98 ^ 99 ^ 100},
        {"abcdefghi", 0x6261 ^ 0x6665 ^ 'i'},
        {"\xe9", 0xffe9},
        {"", 0},
    };
    CLangDef lang;
    for (const Case& c : cases) {
        // Seeding by hand and generating a word must match the translation, which ties Translate
        // to this exact seed.
        SeedRandom(c.seed);
        const std::string expected = lang.Word(Form::Roman);
        EXPECT_EQ(lang.Translate(c.english, Form::Roman), expected) << c.english;
    }
}

}  // namespace
}  // namespace langtext
