// The built font as fontconfig sees it: its face name, and a glyph for every
// letter of the script and the punctuation that generated text holds.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

std::unique_ptr<FcPattern, PatternFree> query(const char* file)
{
    int count = 0;
    return std::unique_ptr<FcPattern, PatternFree>(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file), 0, nullptr, &count));
}

TEST(ScriptFont, IsZelvorithWithAGlyphForEveryScriptLetter)
{
    const auto font = query(STELTEXT_FONT);
    ASSERT_NE(font, nullptr);
    FcChar8* family = nullptr;
    ASSERT_EQ(FcPatternGetString(font.get(), FC_FAMILY, 0, &family), FcResultMatch);
    EXPECT_STREQ(reinterpret_cast<const char*>(family), "Zelvorith-NQA");
    FcBool scalable = FcFalse;
    FcPatternGetBool(font.get(), FC_SCALABLE, 0, &scalable);
    EXPECT_TRUE(scalable);

    FcCharSet* chars = nullptr;
    ASSERT_EQ(FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &chars), FcResultMatch);
    for (char c = 'a'; c <= 't'; ++c)
        EXPECT_TRUE(FcCharSetHasChar(chars, FcChar32(c))) << c;
    for (char c : std::string(" .,!?"))
        EXPECT_TRUE(FcCharSetHasChar(chars, FcChar32(c))) << c;
    EXPECT_FALSE(FcCharSetHasChar(chars, 'u'));
    EXPECT_EQ(FcCharSetCount(chars), 25u);
}

}  // namespace
