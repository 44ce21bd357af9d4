/*
 * Translates between LogicalFont descriptions and wxFont, and lets the user edit a description.
 * chooseFont() ties the two directions together: makeFont() supplies the dialog's starting font
 * and describeFont() turns the choice back into a description. A hook, when set, replaces the
 * dialog and works on descriptions directly.
 */
#include "fonts.h"

#include <wx/dcscreen.h>
#include <wx/fontdlg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::ui {
namespace {

FontDialogHook& hook()
{
    static FontDialogHook h;
    return h;
}

// The high four bits choose the family; the low two, the pitch, count only when no listed family
// matches. So 0x22 gives Swiss, and 0x01 gives teletype.
wxFontFamily family(std::uint8_t pitchAndFamily)
{
    switch (pitchAndFamily & 0xF0) {
    case 0x10: return wxFONTFAMILY_ROMAN;
    case 0x20: return wxFONTFAMILY_SWISS;
    case 0x30: return wxFONTFAMILY_MODERN;
    case 0x40: return wxFONTFAMILY_SCRIPT;
    case 0x50: return wxFONTFAMILY_DECORATIVE;
    default: return (pitchAndFamily & 0x03) == 1 ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_DEFAULT;
    }
}

// A screen that reports no resolution is taken as 96 dpi, which also keeps pointsOf() from
// dividing by zero.
int screenDpi() { return wxScreenDC().GetPPI().y > 0 ? wxScreenDC().GetPPI().y : 96; }

// The point size of a character height in pixels.
double pointsOf(int pixels) { return pixels * 72.0 / screenDpi(); }

}  // namespace

wxFont makeFont(const platform::LogicalFont& d)
{
    // A height of -16 at 96 dpi gives 16 * 72 / 96 = 12 points; zero means 10 points. The sign
    // matters only further down.
    wxFontInfo info(d.height == 0 ? 10.0 : pointsOf(std::abs(d.height)));
    // Weight 0 means unspecified and becomes 400, normal; others are held to the 1 to 1000 that
    // wxWidgets accepts.
    info.Family(family(d.pitchAndFamily))
        .Italic(d.italic)
        .Underlined(d.underline)
        .Strikethrough(d.strikeOut)
        .Weight(std::clamp(d.weight == 0 ? 400 : d.weight, 1, 1000));
    if (!d.faceName.empty())
        info.FaceName(wxString::FromUTF8(d.faceName));
    wxFont font(info);
    if (d.height > 0) {
        // A cell height: scale the characters so that the cell fits.
        wxScreenDC dc;
        // The first font took d.height as a character height, so its cell is usually taller. For
        // height 20 at 96 dpi it has 15 points; if its cell measures 24 pixels, the size becomes
        // 15 * 20 / 24 = 12.5.
        dc.SetFont(font);
        const int cell = dc.GetCharHeight();
        if (cell > 0)
            font.SetFractionalPointSize(font.GetFractionalPointSize() * d.height / cell);
    }
    return font;
}

platform::LogicalFont describeFont(const wxFont& font)
{
    platform::LogicalFont d;
    // The negative sign marks a character height, so makeFont() skips the cell scaling when it
    // reads the result back.
    d.height = -static_cast<int>(std::lround(font.GetFractionalPointSize() * screenDpi() / 72.0));
    d.weight = font.GetNumericWeight();
    d.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    d.underline = font.GetUnderlined();
    d.strikeOut = font.GetStrikethrough();
    d.faceName = font.GetFaceName().utf8_string();
    return d;
}

FontDialogHook setFontDialogHook(FontDialogHook h)
{
    std::swap(hook(), h);
    return h;
}

bool chooseFont(wxWindow* parent, platform::LogicalFont& description)
{
    std::optional<platform::LogicalFont> chosen;
    if (hook()) {
        chosen = hook()(description);
    } else {
        wxFontData data;
        data.SetInitialFont(makeFont(description));
        data.EnableEffects(true);
        wxFontDialog dialog(parent, data);
        if (dialog.ShowModal() == wxID_OK)
            chosen = describeFont(dialog.GetFontData().GetChosenFont());
    }
    if (!chosen)
        return false;
    // Copied one by one because describeFont() leaves fields such as pitchAndFamily at their
    // defaults; assigning the whole would lose the caller's values.
    description.height = chosen->height;
    description.weight = chosen->weight;
    description.italic = chosen->italic;
    description.underline = chosen->underline;
    description.strikeOut = chosen->strikeOut;
    description.faceName = chosen->faceName;
    return true;
}

}  // namespace platform::ui
