/*
 * Tests the way between a LogicalFont description and a wxFont, and the font dialog's effect on a
 * description. makeFont and describeFont are checked against each other on a plain font. The
 * dialog is replaced by a hook that gives a choice the first time and cancels the second.
 */
#include "fonts.h"

#include <gtest/gtest.h>
#include <wx/dcscreen.h>

#include <cmath>

namespace {

using platform::LogicalFont;
using namespace platform::ui;

// The view font of the language text tool: Arial, 12 pixels, normal.
LogicalFont viewFont()
{
    LogicalFont f;
    // A negative height is that of the characters, without the cell's extra space; a positive one
    // is tested as the cell height below.
    f.height = -12;
    f.weight = 400;
    f.outPrecision = 3;
    f.clipPrecision = 2;
    f.quality = 1;
    f.pitchAndFamily = 0x22;
    f.faceName = "Arial";
    return f;
}

// An inch has 72 points: at 96 pixels per inch, 12 pixels are 9 points.
double pointsAtScreen(int pixels) { return pixels * 72.0 / wxScreenDC().GetPPI().y; }

TEST(Fonts, DescriptionGivesFaceHeightWeightAndStyle)
{
    const wxFont plain = makeFont(viewFont());
    EXPECT_EQ(plain.GetFaceName(), "Arial");
    EXPECT_NEAR(plain.GetFractionalPointSize(), pointsAtScreen(12), 0.01);
    EXPECT_EQ(plain.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(plain.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(plain.GetUnderlined());

    LogicalFont marked = viewFont();
    marked.weight = 700;
    marked.italic = marked.underline = marked.strikeOut = true;
    const wxFont bold = makeFont(marked);
    EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(bold.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(bold.GetUnderlined());
    EXPECT_TRUE(bold.GetStrikethrough());

    // A positive height is the cell's.
    LogicalFont cell = viewFont();
    cell.height = 20;
    wxScreenDC dc;
    dc.SetFont(makeFont(cell));
    EXPECT_NEAR(dc.GetCharHeight(), 20, 1);
    // The cell includes space beyond the characters, so a 20-pixel cell needs a font smaller than
    // 20 pixels.
    EXPECT_LT(makeFont(cell).GetFractionalPointSize(), pointsAtScreen(20));

    const LogicalFont back = describeFont(plain);
    EXPECT_EQ(back.height, -12);
    EXPECT_EQ(back.weight, 400);
    EXPECT_EQ(back.faceName, "Arial");
}

TEST(Fonts, DialogTakesTheChosenFontAndKeepsTheRestOfTheDescription)
{
    LogicalFont chosen = viewFont();
    chosen.faceName = "DejaVu Serif";
    chosen.height = -20;
    chosen.weight = 700;
    chosen.italic = true;
    chosen.pitchAndFamily = 0x12;  // the dialog's own; not taken
    int asked = 0;
    auto previous = setFontDialogHook([&](const LogicalFont& start) -> std::optional<LogicalFont> {
        ++asked;
        EXPECT_EQ(start.faceName, "Arial");
        EXPECT_EQ(start.height, -12);
        return asked == 1 ? std::optional(chosen) : std::nullopt;
    });
    LogicalFont font = viewFont();
    font.escapement = 900;
    ASSERT_TRUE(chooseFont(nullptr, font));
    EXPECT_EQ(font.faceName, "DejaVu Serif");
    EXPECT_EQ(font.height, -20);
    EXPECT_EQ(font.weight, 700);
    EXPECT_TRUE(font.italic);
    // Not the 0x12 of the choice: fields the dialog does not set, like the escapement, stay.
    EXPECT_EQ(font.pitchAndFamily, 0x22);
    EXPECT_EQ(font.escapement, 900);

    LogicalFont untouched = viewFont();
    EXPECT_FALSE(chooseFont(nullptr, untouched));
    EXPECT_EQ(untouched, viewFont());
    // The hook refers to the locals chosen and asked, so it must be replaced before they go.
    setFontDialogHook(std::move(previous));
}

}  // namespace
