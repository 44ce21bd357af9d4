#pragma once

#include "cell_content.h"
#include "map_geometry.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/pen.h>

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

class wxDC;

namespace viewer {

// The one set of pictures, fonts, pens and brushes that the viewer's windows
// draw with, made on first use and kept until the program ends.
class CDrawKit {
public:
    enum Colour { RED, GREEN, BLUE, WHITE, BLACK, COLOURS };
    enum Font { FIXED_FONT, TEXT_FONT, UPWARD_FONT, FONTS };

    static CDrawKit& instance();

    // The device context drawn into from now on, or none; what the kit
    // selected into the previous one is put back.
    void SetTarget(wxDC* dc);

    void SelectPen(int colour);
    void SelectFont(int font);
    const wxBitmap& picture(int index) const { return pictures_[index]; }

    // The picture at the rectangle's top-left, at most the rectangle's size.
    void Blit(const Rect& rect, int picture);
    // At the top-left, clipped to the rectangle, in the current font.
    void TextAt(std::string_view text, const Rect& rect);
    // Centred on one line, not clipped, in the text font.
    void TextCentred(std::string_view text, const Rect& rect);
    // Running upwards from the bottom-left, clipped to the rectangle.
    void TextUp(std::string_view text, const Rect& rect);
    void TextPoint(std::string_view text, int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);

private:
    CDrawKit();

    // What a text's extent depends on besides the text and its font: the
    // kind of device, its resolution and its scales.
    struct Measure {
        const std::type_info* device = nullptr;
        wxSize ppi;
        double userX = 0, userY = 0, logicalX = 0, logicalY = 0;
        bool operator==(const Measure&) const = default;
    };
    Measure measure() const;
    // The text font's extent of the text, measured once for each measure.
    wxSize centredExtent(std::string_view text);

    wxDC* target_ = nullptr;
    Measure measured_;
    std::unordered_map<std::string, wxSize> centredExtents_;
    std::array<wxBitmap, KIT_PICTURES> pictures_;
    std::array<wxFont, FONTS> fonts_;
    std::array<wxPen, COLOURS> pens_;
    wxFont replacedFont_;
    wxPen replacedPen_;
    bool fontReplaced_ = false;
    bool penReplaced_ = false;
};

}  // namespace viewer
