/*
 * Draws and measures band text on a wxDC with the font last chosen by useFont, so a caller picks
 * the font before calling textExtent or drawText.
 */
#include "dc_band_canvas.h"

#include "control_text.h"

namespace langtext::ui {

DcBandCanvas::DcBandCanvas(wxDC& dc, const wxFont& viewFont, const wxFont& scriptFont)
    : dc_(dc), viewFont_(viewFont), scriptFont_(scriptFont)
{
    // Solid mode makes the grey below show behind the letters.
    dc_.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc_.SetTextBackground(wxColour(192, 192, 192));
}

void DcBandCanvas::useFont(Font font) { dc_.SetFont(font == Font::Script ? scriptFont_ : viewFont_); }

BandCanvas::Extent DcBandCanvas::textExtent(std::string_view text)
{
    const wxSize size = dc_.GetTextExtent(toControlText(text));
    return {size.x, size.y};
}

void DcBandCanvas::drawText(std::string_view text, int x, int y, bool grey)
{
    dc_.SetTextForeground(grey ? wxColour(128, 128, 128) : *wxBLACK);
    dc_.DrawText(toControlText(text), x, y);
}

}  // namespace langtext::ui
