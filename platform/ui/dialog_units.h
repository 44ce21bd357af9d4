#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

namespace platform::ui {

// Dialog templates are laid out in dialog units: a quarter of the base unit's
// width across and an eighth of its height down. The base unit is that of the
// suite's 8-point dialog font, 6 x 13 pixels.
inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

// Pixels of `units` dialog units, rounded to the nearest pixel (halves up).
int unitsToPixelsX(int units);
int unitsToPixelsY(int units);
wxRect unitsToPixels(int x, int y, int cx, int cy);

// The font every dialog draws its controls in (DejaVu Sans Condensed 8 pt).
wxFont dialogFont();

}  // namespace platform::ui
