#pragma once

#include <string_view>

namespace langtext {

// Where the phoneme bands are drawn: text in the view font or in the script
// font, on the light grey background.
class BandCanvas {
public:
    enum class Font { View, Script };
    struct Extent {
        int width = 0;
        int height = 0;
    };

    virtual ~BandCanvas() = default;
    virtual void useFont(Font font) = 0;
    virtual Extent textExtent(std::string_view text) = 0;
    // Black text, or grey (128, 128, 128) when `grey`.
    virtual void drawText(std::string_view text, int x, int y, bool grey) = 0;
};

}  // namespace langtext
