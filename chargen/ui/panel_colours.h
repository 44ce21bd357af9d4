#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>

// Colours of the panel, the history and the dice dialog: 0 white, 1 light
// grey, 2 grey, 3 black, 4 red, 5 green, 6 blue; any other is black.
wxColour PanelColour(int index);
void SetColours(wxDC& dc, int text, int background);

// The text font of the panel and the history.
wxFont TextFont();
// Height plus external leading of the text font.
int LineHeight();
