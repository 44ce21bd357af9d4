/*
 * Turns dialog-unit lengths into whole pixels by integer arithmetic, and makes the font those
 * units are measured from.
 */
#include "dialog_units.h"

namespace platform::ui {
namespace {

// Adding half the divisor before dividing rounds to nearest: 3 units across give (18 + 2) / 4 = 5
// pixels for an exact 4.5.
int scaled(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

}  // namespace

int unitsToPixelsX(int units) { return scaled(units, kBaseUnitX, 4); }
int unitsToPixelsY(int units) { return scaled(units, kBaseUnitY, 8); }

wxRect unitsToPixels(int x, int y, int cx, int cy)
{
    return {unitsToPixelsX(x), unitsToPixelsY(y), unitsToPixelsX(cx), unitsToPixelsY(cy)};
}

wxFont dialogFont() { return wxFont(wxFontInfo(8).FaceName("DejaVu Sans Condensed")); }

}  // namespace platform::ui
