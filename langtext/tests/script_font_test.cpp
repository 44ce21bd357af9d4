// The shipped script font, loaded as the program loads it and drawn by name.
#include "control_text.h"
#include "fonts.h"
#include "script_font.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace langtext::ui {
namespace {

wxImage drawn(const wxFont& font, const wxString& text)
{
    wxBitmap bitmap(120, 80, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(text, 0, 0);
    }
    return bitmap.ConvertToImage();
}

int inkInColumn(const wxImage& image, int x, int top, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        n += image.GetRed(x, y) < 128;
    return n;
}

TEST(ScriptFont, LoadsAndDrawsItsOwnGlyphs)
{
    ASSERT_TRUE(loadScriptFont());
    platform::LogicalFont script{-60, 0, 0, 0, 400, false, false, false, 0, 3, 2, 1, 0x12, "Zelvorith-NQA"};
    platform::LogicalFont other = script;
    other.faceName = "DejaVu Sans";
    const wxImage a = drawn(platform::ui::makeFont(script), "a");
    // The script's "a" is an arrow: a stem at 280 of 1000 units across, from
    // the baseline (800 units down) to 600 units above it, 60 pixels an em.
    EXPECT_GE(inkInColumn(a, 17, 14, 46), 30);
    EXPECT_EQ(inkInColumn(a, 1, 0, 80), 0);
    EXPECT_EQ(inkInColumn(a, 33, 0, 80), 0);
    const wxImage fallback = drawn(platform::ui::makeFont(other), "a");
    EXPECT_LT(inkInColumn(fallback, 17, 14, 46), 30);
}

TEST(ControlText, CharactersAreLatin1BytesAndOthersBecomeQuestionMarks)
{
    const std::string bytes = "a\xe9\xff\r\n";
    EXPECT_EQ(toControlText(bytes), wxString::FromUTF8("a\xc3\xa9\xc3\xbf\r\n"));
    bool changed = true;
    EXPECT_EQ(fromControlText(toControlText(bytes), &changed), bytes);
    EXPECT_FALSE(changed);
    EXPECT_EQ(fromControlText(wxString::FromUTF8("x\xe2\x82\xacy"), &changed), "x?y");
    EXPECT_TRUE(changed);

    const std::string controls("\0\x1f\t", 3);
    EXPECT_EQ(toControlText(controls), wxString::FromUTF8("\xe2\x90\x80\xe2\x90\x9f\t"));
    EXPECT_EQ(fromControlText(toControlText(controls)), controls);
}

}  // namespace
}  // namespace langtext::ui
