#pragma once

#include "band_canvas.h"

#include <wx/dc.h>
#include <wx/font.h>

namespace langtext::ui {

// The phoneme bands drawn on a device context with the view's two fonts,
// text on the light grey background.
class DcBandCanvas : public BandCanvas {
public:
    DcBandCanvas(wxDC& dc, const wxFont& viewFont, const wxFont& scriptFont);

    void useFont(Font font) override;
    Extent textExtent(std::string_view text) override;
    void drawText(std::string_view text, int x, int y, bool grey) override;

private:
    wxDC& dc_;
    const wxFont& viewFont_;
    const wxFont& scriptFont_;
};

}  // namespace langtext::ui
