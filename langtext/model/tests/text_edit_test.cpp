// Edits as the view's edit control makes them: the whole edited text and the
// selection after the edit (for plain typing and deleting, start = end = caret).
#include "coded_text.h"
#include "lang_def.h"
#include "lang_random.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace langtext {
namespace {

const std::string MIXED = "\373AAA \377a\377b,\372x\376B";  // "kar ab,*e" in English

class TextEditTest : public ::testing::Test {
protected:
    void load(std::string_view bytes, Mode mode)
    {
        text.Load({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        shown = text.Rendered(mode);
    }
    std::string bytes() const { return {reinterpret_cast<const char*>(text.bytes().data()), text.length()}; }

    // Types `typed` over the selection [from, to) of the shown text.
    bool type(std::size_t from, std::size_t to, std::string_view typed)
    {
        std::string edited = shown.text;
        edited.replace(from, to - from, typed);
        const std::size_t caret = from + typed.size();
        return text.ApplyEdit({caret, caret}, edited, shown);
    }
    bool backspace(std::size_t at) { return type(at - 1, at, ""); }

    // In the English and script views what is shown is exactly a rendering.
    void expectShownIsRendering()
    {
        const Rendering fresh = text.Rendered(shown.mode);
        EXPECT_EQ(shown.text, fresh.text);
        EXPECT_EQ(shown.map, fresh.map);
    }

    CLangDef lang;
    CCodedText text{&lang};
    Rendering shown;
};

TEST_F(TextEditTest, TypingInTheEnglishViewStoresLettersAndPlainSeparators)
{
    load("", Mode::English);
    EXPECT_TRUE(type(0, 0, "a"));
    EXPECT_TRUE(type(1, 1, " "));
    EXPECT_TRUE(type(2, 2, "b"));
    EXPECT_EQ(bytes(), "\377a \377b");
    expectShownIsRendering();
    EXPECT_EQ(text.Render(Mode::Roman), "gigakhiniliigi manduuuuggiidishpig");
}

TEST_F(TextEditTest, TypingASecondLetterInTheRomanViewMakesOneWord)
{
    load("", Mode::Roman);
    EXPECT_TRUE(type(0, 0, "a"));
    EXPECT_TRUE(type(1, 1, "b"));
    EXPECT_EQ(shown.text, "ab");
    EXPECT_EQ(bytes(), "\377a\377b");
    EXPECT_EQ(shown.map, (PositionMap{0, 2, 4}));
    EXPECT_EQ(text.Render(Mode::Roman), "karburku");

    // After a translated word the typed letter joins that word.
    shown = text.Rendered(Mode::Roman);
    EXPECT_TRUE(type(8, 8, "c"));
    EXPECT_EQ(shown.text, "karburkuc");
    EXPECT_EQ(bytes(), "\377a\377b\377c");
    EXPECT_TRUE(backspace(9));
    EXPECT_EQ(bytes(), "\377a\377b");
}

TEST_F(TextEditTest, TypingInsideASyllableKeepsTheLettersShown)
{
    load("\373AAA", Mode::English);
    EXPECT_TRUE(type(1, 1, "x"));
    EXPECT_EQ(bytes(), "\377k\377x\377a\377r");
    expectShownIsRendering();

    load("\373AAA", Mode::Script);  // "anm"
    EXPECT_TRUE(type(1, 1, "x"));
    EXPECT_EQ(bytes(), "\372a\372x\372n\372m");
    expectShownIsRendering();

    load("\373AAA", Mode::Roman);
    EXPECT_TRUE(type(3, 3, "."));  // at the syllable's end it stays whole
    EXPECT_EQ(bytes(), "\373AAA.");
    EXPECT_TRUE(type(2, 2, "-"));
    EXPECT_EQ(shown.text, "ka-r.");
    EXPECT_EQ(bytes(), "\377k\377a-\377r.");
}

TEST_F(TextEditTest, TypingOverASelectionReplacesWhatWasSelected)
{
    load(MIXED, Mode::English);
    EXPECT_TRUE(type(4, 6, "z"));  // over "ab"
    EXPECT_EQ(bytes(), "\373AAA \377z,\372x\376B");
    expectShownIsRendering();

    load(MIXED, Mode::English);
    EXPECT_TRUE(type(1, 5, "o"));  // over "ar a": the syllable keeps its "k"
    EXPECT_EQ(shown.text, "kob,*e");
    EXPECT_EQ(bytes(), "\377k\377o\377b,\372x\376B");
    expectShownIsRendering();

    load(MIXED, Mode::Script);  // "anm anmkqmaq,xo"
    EXPECT_TRUE(type(0, 15, ""));
    EXPECT_EQ(bytes(), "");
    EXPECT_EQ(shown.map, PositionMap{0});

    load(MIXED, Mode::English);
    EXPECT_TRUE(type(0, 4, "ka"));  // over "kar ": the "ka" kept is typed letters now
    EXPECT_EQ(bytes(), "\377k\377a\377a\377b,\372x\376B");
}

TEST_F(TextEditTest, BackspacingRemovesTheCharacterShown)
{
    load(MIXED, Mode::English);  // "kar ab,*e"
    EXPECT_TRUE(backspace(9));
    EXPECT_EQ(bytes(), "\373AAA \377a\377b,\372x");
    EXPECT_TRUE(backspace(8));
    EXPECT_TRUE(backspace(4));
    EXPECT_EQ(bytes(), "\373AAA\377a\377b,");
    EXPECT_TRUE(backspace(3));
    EXPECT_EQ(shown.text, "kaab,");
    EXPECT_EQ(bytes(), "\377k\377a\377a\377b,");
    expectShownIsRendering();

    load(MIXED, Mode::Script);  // "anm anmkqmaq,xo": the last letter of the translation
    EXPECT_TRUE(backspace(12));
    EXPECT_EQ(shown.text, "anm anmkqma,xo");
    expectShownIsRendering();
    EXPECT_EQ(text.Render(Mode::English), "kar *******,*e");
}

TEST_F(TextEditTest, AnEditThatShowsTheSameTextChangesNothing)
{
    load(MIXED, Mode::Roman);
    const Rendering before = shown;
    EXPECT_FALSE(type(2, 3, "r"));
    EXPECT_EQ(bytes(), MIXED);
    EXPECT_EQ(shown.map, before.map);
}

TEST_F(TextEditTest, ACaretThatDoesNotMarkTheChangeFallsBackToTheDifference)
{
    load(MIXED, Mode::English);
    EXPECT_TRUE(text.ApplyEdit({0, 0}, "kar abc,*e", shown));
    EXPECT_EQ(bytes(), "\373AAA \377a\377b\377c,\372x\376B");
    expectShownIsRendering();
}

TEST_F(TextEditTest, AnotherViewSeesTheTypedWordTranslated)
{
    load("", Mode::English);
    for (const char* typed : {"h", "e", "l", "l", "o"})
        type(shown.text.size(), shown.text.size(), typed);
    EXPECT_EQ(text.Render(Mode::Roman), "ingaeshie");
    EXPECT_EQ(text.Render(Mode::Script), "phbnofpo");
}

// Random typing and deleting over a generated paragraph: in the English and
// script views the shown text and its map stay a rendering of the bytes.
TEST_F(TextEditTest, RandomEditsNeverDrift)
{
    std::mt19937 pick(24);
    const std::string typeable = "ab ,.\nxyz";
    for (Mode mode : {Mode::English, Mode::Script}) {
        SeedRandom(99);
        load(lang.Paragraph(), mode);
        for (int step = 0; step < 300; ++step) {
            const std::size_t size = shown.text.size();
            const std::size_t from = pick() % (size + 1);
            const std::size_t to = std::min(size, from + pick() % 4 * (pick() % 2));
            const std::string typed(pick() % 3, typeable[pick() % typeable.size()]);
            type(from, to, typed);
            ASSERT_EQ(shown.text, text.Render(shown.mode)) << "step " << step;
        }
        expectShownIsRendering();
    }
}

}  // namespace
}  // namespace langtext
