/*
 * Gives the panels one small palette, chosen by index, and one font whose measured height sets
 * their line spacing.
 */
#include "panel_colours.h"

#include <wx/dcscreen.h>

wxColour PanelColour(int index)
{
    switch (index) {
    case 0: return {255, 255, 255};
    case 1: return {192, 192, 192};
    case 2: return {128, 128, 128};
    case 4: return {255, 0, 0};
    case 5: return {0, 255, 0};
    case 6: return {0, 0, 255};
    // Index 3 and any number outside 0 to 6 come out black.
    default: return {0, 0, 0};
    }
}

void SetColours(wxDC& dc, int text, int background)
{
    dc.SetTextForeground(PanelColour(text));
    dc.SetTextBackground(PanelColour(background));
}

wxFont TextFont() { return wxFont(wxFontInfo(wxSize(0, 12)).FaceName("DejaVu Sans")); }

int LineHeight()
{
    wxScreenDC dc;
    dc.SetFont(TextFont());
    wxCoord width = 0, height = 0, descent = 0, leading = 0;
    dc.GetTextExtent("Xg", &width, &height, &descent, &leading);
    // Leading is added so that lines do not touch.
    return height + leading;
}
