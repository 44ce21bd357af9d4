/*
 * Checks how a phoneme table is laid out, drawn and clicked, using a canvas that measures text by
 * fixed sizes so that the expected rectangles can be worked out by hand. DrawTable asks the canvas
 * for text sizes, stores the cell rectangles in the table and draws the title and cells, which the
 * canvas records. HitTest works on those stored rectangles, so the click test has to draw first.
 */
#include "lang_def.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace langtext {
namespace {

// View font: 7 pixels a character, 13 high; script font: 9 a character, 16 high.
class FakeCanvas : public BandCanvas {
public:
    struct Drawn {
        std::string text;
        int x, y;
        bool grey;
        Font font;
    };

    void useFont(Font font) override { font_ = font; }
    Extent textExtent(std::string_view text) override
    {
        const int n = static_cast<int>(text.size());
        return font_ == Font::View ? Extent{7 * n, 13} : Extent{9 * n, 16};
    }
    void drawText(std::string_view text, int x, int y, bool grey) override
    {
        drawn.push_back({std::string(text), x, y, grey, font_});
    }

    std::vector<Drawn> drawn;

private:
    Font font_ = Font::View;
};

TEST(PhonemeBands, RomanBandLaysCellsAfterTheAlignedTitle)
{
    CLangDef lang;
    FakeCanvas canvas;
    EXPECT_EQ(lang.DrawTable(canvas, Table::Final, 10, 100, false), 13);
    // Cells start at 10 + width of "Vowel" (35) + 6.
    ASSERT_EQ(canvas.drawn.size(), 10u);
    EXPECT_EQ(canvas.drawn[0].text, "FCon");
    // "FCon" is 28 wide, 7 less than "Vowel"; half of that, rounded down to 3, moves the title
    // from 10 to 13.
    EXPECT_EQ(canvas.drawn[0].x, 13);
    EXPECT_EQ(canvas.drawn[1].text, "r");
    EXPECT_EQ(canvas.drawn[1].x, 54);
    const auto& cells = lang.table(Table::Final).phonemes;
    EXPECT_EQ(cells[0].romanCell, (Rect{51, 100, 64, 113}));
    // A cell is its text plus 3 pixels on either side: 14 + 6 = 20 for "sh", which follows three
    // cells of 13 from 51.
    EXPECT_EQ(cells[3].romanCell, (Rect{90, 100, 110, 113}));  // "sh"
    const Rect band = lang.table(Table::Final).romanBand;
    EXPECT_EQ(band, (Rect{51, 100, 51 + 8 * 13 + 20, 113}));
    EXPECT_EQ(lang.table(Table::Final).scriptBand, Rect{});
}

TEST(PhonemeBands, ScriptBandUsesTheScriptFontForCells)
{
    CLangDef lang;
    FakeCanvas canvas;
    EXPECT_EQ(lang.DrawTable(canvas, Table::Vowel, 0, 0, true), 16);
    EXPECT_EQ(canvas.drawn[0].font, BandCanvas::Font::View);
    EXPECT_EQ(canvas.drawn[1].text, "n");
    EXPECT_EQ(canvas.drawn[1].font, BandCanvas::Font::Script);
    // The title is still measured in the view font, so cells start at 35 + 6 = 41; each is 9 + 6 =
    // 15 wide.
    EXPECT_EQ(lang.table(Table::Vowel).phonemes[1].scriptCell, (Rect{56, 0, 71, 16}));
    EXPECT_EQ(lang.table(Table::Vowel).scriptBand, (Rect{41, 0, 41 + 7 * 15, 16}));
}

TEST(PhonemeBands, ClickGreysOneCellATableAndElsewhereChangesNothing)
{
    CLangDef lang;
    FakeCanvas canvas;
    int y = 0;
    for (Table t : {Table::Final, Table::Vowel, Table::Initial})
        y += lang.DrawTable(canvas, t, 0, y, false);
    const auto& finals = lang.table(Table::Final).phonemes;
    const auto& vowels = lang.table(Table::Vowel).phonemes;

    auto changed = lang.HitTest({finals[2].romanCell.left + 1, 5}, false);
    EXPECT_EQ(changed, std::vector<Rect>{finals[2].romanCell});
    // A cell owns its left and top edges but not its right and bottom ones: y = 13 ends the finals
    // and starts the vowels.
    changed = lang.HitTest({vowels[0].romanCell.left, 13}, false);
    EXPECT_EQ(changed, std::vector<Rect>{vowels[0].romanCell});
    changed = lang.HitTest({finals[5].romanCell.right - 1, 12}, false);
    // The cell that loses the selection is listed before the one that gains it.
    EXPECT_EQ(changed, (std::vector<Rect>{finals[2].romanCell, finals[5].romanCell}));
    EXPECT_FALSE(finals[2].selected);
    EXPECT_TRUE(finals[5].selected);
    EXPECT_TRUE(vowels[0].selected);

    EXPECT_TRUE(lang.HitTest({finals[5].romanCell.left, 0}, false).empty());  // already selected
    EXPECT_TRUE(lang.HitTest({3, 2}, false).empty());                         // the title
    EXPECT_TRUE(lang.HitTest({finals[5].romanCell.left, 0}, true).empty());   // script layout not drawn
    EXPECT_TRUE(lang.HitTest({500, 60}, false).empty());

    canvas.drawn.clear();
    lang.DrawTable(canvas, Table::Final, 0, 0, false);
    // Entry 0 is the title, so entry 6 is finals[5] and entry 3 is finals[2].
    EXPECT_TRUE(canvas.drawn[6].grey);
    EXPECT_FALSE(canvas.drawn[3].grey);
}

}  // namespace
}  // namespace langtext
