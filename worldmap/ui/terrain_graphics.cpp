/*
 * Loads the terrain bitmaps once and keeps them as pixel pictures for all views. The constructor
 * goes through the 16 codes, takes five resource ids for each from pictureIds, and stores the
 * first four as zoom levels and the fifth as the print pattern. Afterwards the kit is const, so
 * references handed out stay valid and unchanged.
 */
#include "terrain_graphics.h"

#include "resources.h"

#include <wx/image.h>

namespace worldmap {

namespace {

worldmap::Picture toPicture(const wxBitmap& bitmap)
{
    worldmap::Picture p;
    // A bitmap that did not load yields an empty picture, which callers can test for.
    if (!bitmap.IsOk())
        return p;
    const wxImage image = bitmap.ConvertToImage();
    p.width = image.GetWidth();
    p.height = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    p.pixels.resize(std::size_t(p.width) * std::size_t(p.height));
    for (std::uint32_t& px : p.pixels) {
        // Packs red, green and blue into one word with the top byte zero: 0x12, 0x34, 0x56 becomes
        // 0x00123456.
        px = std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
        rgb += 3;
    }
    return p;
}

}  // namespace

std::array<int, 5> CTerrainGraphics::pictureIds(int code)
{
    static constexpr std::array<std::array<int, 5>, 16> kIds = {{
        {103, 128, 141, 154, 168},
        {},
        {104, 126, 139, 152, 166},
        {105, 123, 136, 149, 163},
        {106, 125, 138, 151, 165},
        {107, 124, 137, 150, 164},
        {108, 118, 131, 144, 158},
        {109, 119, 132, 145, 159},
        {110, 122, 135, 148, 162},
        {111, 117, 130, 143, 157},
        {113, 121, 134, 147, 161},
        {112, 120, 133, 146, 160},
        {114, 127, 140, 153, 167},
        {115, 116, 129, 142, 156},
        {},
        {},
    }};
    // Only the low four bits count, so code 0x13 reads row 3. The empty rows 1, 14 and 15 yield
    // five zeros.
    return kIds[std::size_t(code & 0x0F)];
}

CTerrainGraphics::CTerrainGraphics()
{
    const platform::ui::Resources resources = platform::ui::programResources("stelmap");
    for (int code = 0; code < 16; ++code) {
        const auto ids = pictureIds(code);
        if (ids[0] == 0)
            continue;
        for (std::size_t level = 0; level < 4; ++level)
            pictures_.byCode[std::size_t(code)][level] = toPicture(resources.bitmap(ids[level]));
        patterns_[std::size_t(code)] = toPicture(resources.bitmap(ids[4]));
    }
    // Runs after the loop, when every picture that has an id has been requested.
    pictures_.addFallbacks();
}

const CTerrainGraphics& CTerrainGraphics::instance()
{
    // Built on the first call, so the resources must be reachable by then.
    static const CTerrainGraphics kit;
    return kit;
}

}  // namespace worldmap
