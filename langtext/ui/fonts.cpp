/*
 * Turns a LogicalFont into a wxFont with makeFont and writes a wxFont's properties back into a
 * description with describeFont.
 */
#include "fonts.h"

#include "resources.h"

#include <cstdlib>

namespace langtext::ui {

bool loadScriptFont()
{
    const auto file = platform::ui::dataFolder() / "fonts" / "Zelvorith-NQA.ttf";
    return wxFont::AddPrivateFont(file.string());
}

wxFont makeFont(const LogicalFont& d)
{
    wxFontFamily family = wxFONTFAMILY_DEFAULT;
    // The upper four bits choose the family: 0x22 masks to 0x20, a Swiss font.
    switch (d.pitchAndFamily & 0xf0) {
    case 0x10: family = wxFONTFAMILY_ROMAN; break;
    case 0x20: family = wxFONTFAMILY_SWISS; break;
    case 0x30: family = wxFONTFAMILY_MODERN; break;
    case 0x40: family = wxFONTFAMILY_SCRIPT; break;
    case 0x50: family = wxFONTFAMILY_DECORATIVE; break;
    default: break;
    }
    // The sign is dropped, so -12 and 12 both give 12 pixels; a zero height also becomes 12.
    const int pixels = std::abs(d.height) > 0 ? std::abs(d.height) : 12;
    wxFontInfo info(wxSize(0, pixels));
    info.Family(family)
        .FaceName(d.faceName)
        .Italic(d.italic != 0)
        .Underlined(d.underline != 0)
        .Strikethrough(d.strikeOut != 0)
        .Weight(d.weight > 0 ? d.weight : 400);
    return wxFont(info);
}

LogicalFont describeFont(const wxFont& font, LogicalFont base)
{
    // Negated to keep the header's convention; makeFont takes the absolute value and gets the same
    // pixel size back.
    base.height = -font.GetPixelSize().y;
    base.weight = font.GetNumericWeight();
    base.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    base.underline = font.GetUnderlined();
    base.strikeOut = font.GetStrikethrough();
    base.faceName = font.GetFaceName().ToStdString();
    return base;
}

}  // namespace langtext::ui
