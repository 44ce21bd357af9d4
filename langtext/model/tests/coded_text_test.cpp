/*
 * Checks the coded buffer through its growth, its renderings with their maps, the steps between
 * elements, and insertion at a caret. The byte strings use octal markers, \372 to \377 for 250 to
 * 255. Insertion tests reseed the generator to predict the generated words, and compare whole
 * buffers so that the added spaces are checked too.
 */
#include "coded_text.h"
#include "lang_def.h"
#include "lang_random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace langtext {
namespace {

// A syllable "kar", a space, the English word "ab", a comma, a script "x" and
// a syllable "e": every kind of element.
const std::string MIXED = "\373AAA \377a\377b,\372x\376B";

class CodedTextTest : public ::testing::Test {
protected:
    void load(std::string_view bytes) { text.Load({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}); }
    std::string bytes() const { return {reinterpret_cast<const char*>(text.bytes().data()), text.length()}; }

    CLangDef lang;
    CCodedText text{&lang};
};

TEST_F(CodedTextTest, GrowsToTheNextMultipleOfSixteenAboveTheSize)
{
    EXPECT_EQ(text.capacity(), 32u);
    text.Grow(31);
    EXPECT_EQ(text.capacity(), 32u);
    struct Case {
        uint32_t n, capacity;
    };
    // Each case needs a fresh text, since capacity left from an earlier case would hide the
    // growth.
    for (const Case c : {Case{32, 48}, Case{47, 48}, Case{48, 64}}) {
        CCodedText fresh(&lang);
        fresh.Grow(c.n);
        EXPECT_EQ(fresh.capacity(), c.capacity) << c.n;
    }
    load("\377a\377b");
    text.Grow(100);
    // 100 - 100 % 16 + 16 = 112.
    EXPECT_EQ(text.capacity(), 112u);
    EXPECT_EQ(bytes(), "\377a\377b");
}

TEST_F(CodedTextTest, RendersTheThreeForms)
{
    load(MIXED);
    PositionMap map;
    EXPECT_EQ(text.Render(Mode::English, &map), "kar ab,*e");
    // In English each letter is its own unit, at bytes 5 and 7. In the two alien forms below the
    // whole word is one unit at 5, and the next entry is the comma at 9.
    EXPECT_EQ(map, (PositionMap{0, -1, -1, 4, 5, 7, 9, 10, 12, 14}));
    EXPECT_EQ(text.Render(Mode::Roman, &map), "kar karburku,*e");
    EXPECT_EQ(map, (PositionMap{0, -1, -1, 4, 5, -1, -1, -1, -1, -1, -1, -1, 9, 10, 12, 14}));
    EXPECT_EQ(text.Render(Mode::Script, &map), "anm anmkqmaq,xo");
    EXPECT_EQ(map, (PositionMap{0, -1, -1, 4, 5, -1, -1, -1, -1, -1, -1, -1, 9, 10, 12, 14}));

    text.clear();
    EXPECT_EQ(text.Render(Mode::Roman, &map), "");
    EXPECT_EQ(map, PositionMap{0});
}

TEST_F(CodedTextTest, EnglishWordsAreRunsOfLetters)
{
    // The space ends the first run, so "a" and "b" are translated apart, while the last two
    // letters make one word.
    load("\377a \377b\r\n\377a\377b");
    EXPECT_EQ(text.Render(Mode::Roman), "gigakhiniliigi manduuuuggiidishpig\r\nkarburku");
    EXPECT_EQ(text.Render(Mode::English), "a b\r\nab");
}

TEST_F(CodedTextTest, ElementsEndAndStartByTheirFirstByte)
{
    load(MIXED);
    const std::pair<uint32_t, uint32_t> ends[] = {{0, 4},   {4, 5},   {5, 7},   {9, 10},
                                                  {10, 12}, {12, 14}, {14, 14}, {99, 14}};
    for (auto [p, end] : ends)
        EXPECT_EQ(text.ElementEnd(p), end) << p;
    const std::pair<uint32_t, uint32_t> befores[] = {{0, 0}, {1, 0},  {4, 0},   {5, 4},  {7, 5},
                                                     {9, 7}, {10, 9}, {12, 10}, {14, 12}};
    for (auto [p, before] : befores)
        EXPECT_EQ(text.ElementBefore(p), before) << p;
}

TEST(CodedText, SeparatorsAreWhiteSpaceAndAsciiPunctuation)
{
    for (unsigned char c : std::string(" \r\n\t!/:@[`{~\"'-.,?"))
        EXPECT_TRUE(CCodedText::IsSeparator(c)) << int(c);
    // The explicit length of 11 takes in the literal's closing zero, so a zero byte is tested as
    // well.
    for (unsigned char c : std::string("09AZaz\x7f\x01\xe9\xff", 11))
        EXPECT_FALSE(CCodedText::IsSeparator(c)) << int(c);
}

TEST_F(CodedTextTest, GeneratedWordIsSpacedOffNeighbouringWords)
{
    const std::string word = "\373BDG";  // seed 1
    struct Case {
        std::string before;
        Mode mode;
        std::size_t caret;
        std::string after;
    };
    // The caret counts characters of the rendering, not bytes. In "kar." caret 3 maps to byte 4,
    // the full stop, so the word gets a space before it but none after.
    const Case cases[] = {
        {"", Mode::English, 0, word},
        {"\377a", Mode::English, 1, "\377a " + word},
        {"\377a", Mode::English, 0, word + " \377a"},
        {"\377a\377b", Mode::English, 1, "\377a " + word + " \377b"},
        {"\377a\377b", Mode::Roman, 3, word + " \377a\377b"},  // inside the translation
        {"\373AAA", Mode::English, 2, word + " \373AAA"},      // inside a syllable
        {"\373AAA.", Mode::English, 3, "\373AAA " + word + "."},
        {"., ", Mode::English, 1, "." + word + ", "},
        {"\372x", Mode::Script, 1, "\372x " + word},
    };
    for (const Case& c : cases) {
        load(c.before);
        const Rendering shown = text.Rendered(c.mode);
        // Seeding comes after the rendering, because translating English letters in the Roman case
        // reseeds the generator.
        SeedRandom(1);
        text.AddWord(shown.map, c.caret);
        EXPECT_EQ(bytes(), c.after) << c.before << " at " << c.caret;
    }
}

TEST_F(CodedTextTest, SentencesAndParagraphsGoInWhole)
{
    load("\377a");
    SeedRandom(7);
    const std::string sentence = lang.Sentence();
    SeedRandom(7);
    // The map is made after the seeding here, which works because the English form translates
    // nothing and so leaves the generator alone.
    text.AddSentence(text.Rendered(Mode::English).map, 0);
    EXPECT_EQ(bytes(), sentence + " \377a");

    load("\377a");
    SeedRandom(3);
    const std::string paragraph = lang.Paragraph();
    SeedRandom(3);
    // Caret 1 is the end of the text and maps to byte 2, so the paragraph gets a space before it
    // and none after.
    text.AddParagraph(text.Rendered(Mode::English).map, 1);
    EXPECT_EQ(bytes(), "\377a " + paragraph);
}

}  // namespace
}  // namespace langtext
