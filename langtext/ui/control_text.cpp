#include "control_text.h"

namespace langtext::ui {

wxString toControlText(std::string_view text)
{
    wxString out;
    out.reserve(text.size());
    for (char c : text)
        out += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return out;
}

std::string fromControlText(const wxString& text, bool* changed)
{
    std::string out;
    out.reserve(text.length());
    bool lossy = false;
    for (wxUniChar c : text) {
        const auto code = static_cast<wxUint32>(c.GetValue());
        lossy |= code > 0xff;
        out += code > 0xff ? '?' : static_cast<char>(code);
    }
    if (changed)
        *changed = lossy;
    return out;
}

}  // namespace langtext::ui
