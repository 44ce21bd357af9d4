#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace langtext::ui {

// The coded text's characters are single bytes, read as Latin-1, so that a
// character of a rendering is one character of the edit control; control
// characters but TAB, LF and CR show as their pictures.
wxString toControlText(std::string_view text);
// A character beyond Latin-1 becomes '?'; `changed` tells whether any did.
std::string fromControlText(const wxString& text, bool* changed = nullptr);

}  // namespace langtext::ui
