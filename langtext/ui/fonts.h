#pragma once

#include "logical_font.h"

#include <wx/font.h>

namespace langtext::ui {

// Adds the shipped script font (data/fonts/Zelvorith-NQA.ttf) to the fonts
// the program may ask for by name; false when it cannot be loaded.
bool loadScriptFont();

// The font a logical description asks for; the negative height is the
// character height in pixels.
wxFont makeFont(const LogicalFont& description);
// The description of a font chosen in the font dialog, keeping the fields
// the dialog does not set.
LogicalFont describeFont(const wxFont& font, LogicalFont base);

}  // namespace langtext::ui
