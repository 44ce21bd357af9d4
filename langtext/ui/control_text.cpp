#include "control_text.h"

namespace langtext::ui {
namespace {

// Control characters other than TAB, LF and CR are shown by their pictures
// (U+2400 on), which the control holds where it would drop or cut the text.
constexpr wxUint32 CONTROL_PICTURES = 0x2400;

bool shownAsPicture(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

}  // namespace

wxString toControlText(std::string_view text)
{
    wxString out;
    out.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        out += static_cast<wchar_t>(shownAsPicture(code) ? CONTROL_PICTURES + code : code);
    }
    return out;
}

std::string fromControlText(const wxString& text, bool* changed)
{
    std::string out;
    out.reserve(text.length());
    bool lossy = false;
    for (wxUniChar c : text) {
        wxUint32 code = c.GetValue();
        if (code >= CONTROL_PICTURES && code < CONTROL_PICTURES + 0x20 &&
            shownAsPicture(static_cast<unsigned char>(code - CONTROL_PICTURES)))
            code -= CONTROL_PICTURES;
        lossy |= code > 0xff;
        out += code > 0xff ? '?' : static_cast<char>(code);
    }
    if (changed)
        *changed = lossy;
    return out;
}

}  // namespace langtext::ui
