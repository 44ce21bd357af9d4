// The three phoneme tables drawn as bands of cells, and the cell under a click.
#include "lang_def.h"

#include <algorithm>

namespace langtext {
namespace {

// Indexed by the value of Table, so the order must match that enum.
constexpr const char* TITLES[] = {"ICon", "Vowel", "FCon"};

}  // namespace

int CLangDef::DrawTable(BandCanvas& canvas, Table t, int x, int y, bool scriptLayout)
{
    canvas.useFont(BandCanvas::Font::View);
    const char* title = TITLES[static_cast<std::size_t>(t)];
    canvas.drawText(title, x + 3, y, false);
    int height = canvas.textExtent(title).height;
    // Measured on "Vowel" for each band, whatever its title, so that cells line up across bands
    // drawn at the same x. This has to happen before the switch to the script font.
    int left = x + canvas.textExtent("Vowel").width + 6;

    CPhonemeTable& band = table(t);
    Rect& bandRect = band.band(scriptLayout);
    bandRect.left = left;
    bandRect.top = y;
    if (scriptLayout)
        canvas.useFont(BandCanvas::Font::Script);
    for (CPhoneme& p : band.phonemes) {
        const std::string& text = scriptLayout ? p.script : p.roman;
        const BandCanvas::Extent extent = canvas.textExtent(text);
        canvas.drawText(text, left + 3, y, p.selected);
        // The cell is stored for the layout being drawn; HitTest looks clicks up in these
        // rectangles, so they are as current as the last drawing.
        p.cell(scriptLayout) = Rect{left, y, left + extent.width + 6, y + extent.height};
        left += extent.width + 6;
        height = std::max(height, extent.height);
    }
    bandRect.right = left;
    bandRect.bottom = y + height;
    return height;
}

std::vector<Rect> CLangDef::HitTest(Point point, bool scriptLayout)
{
    std::vector<Rect> changed;
    for (CPhonemeTable& band : tables_) {
        if (!band.band(scriptLayout).contains(point))
            continue;
        auto hit = std::find_if(band.phonemes.begin(), band.phonemes.end(),
                                [&](const CPhoneme& p) { return p.cell(scriptLayout).contains(point); });
        // A click on the selected cell changes nothing. Otherwise the old cell is released and the
        // new one taken within this band alone, so each table keeps its own selection.
        if (hit == band.phonemes.end() || hit->selected)
            continue;
        for (CPhoneme& p : band.phonemes)
            if (p.selected) {
                p.selected = false;
                changed.push_back(p.cell(scriptLayout));
            }
        hit->selected = true;
        changed.push_back(hit->cell(scriptLayout));
    }
    return changed;
}

}  // namespace langtext
