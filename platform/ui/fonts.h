#pragma once

#include "logical_font.h"

#include <wx/font.h>

#include <functional>
#include <optional>

class wxWindow;

namespace platform::ui {

// The font a description asks for: its face (or one of its family when the
// face is not installed), its height in pixels, weight, italic, underline
// and strike-out. The escapement is for the caller to draw with.
wxFont makeFont(const platform::LogicalFont& description);

// The description of a font, at the screen's pixels: a negative height.
platform::LogicalFont describeFont(const wxFont& font);

// A hook answers every font dialog in place of the user (tests install one):
// the chosen description, or nothing for Cancel. Returns the previous hook.
using FontDialogHook = std::function<std::optional<platform::LogicalFont>(const platform::LogicalFont&)>;
FontDialogHook setFontDialogHook(FontDialogHook hook);

// The font dialog, with effects, started from `description`; on OK the
// description takes the chosen face, height, weight, italic, underline and
// strike-out and true is returned; its other fields stay.
bool chooseFont(wxWindow* parent, platform::LogicalFont& description);

}  // namespace platform::ui
