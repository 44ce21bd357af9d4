/*
 * Draws the map, or a part of it, into pixels held in memory. paintScreen makes a Raster for the
 * wanted area, asks cellsIn and bigHexesIn what may show there, and draws at map pixel positions,
 * which the Raster shifts by its top left corner and clips. Pictures are combined by OR while
 * lines overwrite, so the lines must come after the pictures they cross. addFallbacks has to run
 * first if codes without pictures are to show grey.
 */
#include "map_picture.h"

#include "view_rules.h"

#include <algorithm>
#include <cstdlib>

namespace worldmap {

void TerrainPictures::addFallbacks()
{
    constexpr std::uint32_t kGrey = 0x808080;
    for (auto& levels : byCode)
        for (std::size_t level = 0; level < levels.size(); ++level) {
            Picture& p = levels[level];
            if (!p.empty())
                continue;
            // The copy brings Open's size and black ground along, and only the other pixels turn
            // grey. If Open has no picture at this level the slot stays empty, and orPicture draws
            // nothing for it.
            p = byCode[kOpen][level];
            for (std::uint32_t& px : p.pixels)
                px = px == kBlack ? kBlack : kGrey;
        }
}

Raster::Raster(Rect area) : area_(area)
{
    picture_.width = std::max(0, area.width());
    picture_.height = std::max(0, area.height());
    picture_.pixels.assign(std::size_t(picture_.width) * std::size_t(picture_.height), kBlack);
}

void Raster::orPicture(const Picture& p, Point at)
{
    const int x0 = std::max(at.x, area_.left), x1 = std::min(at.x + p.width, area_.right);
    const int y0 = std::max(at.y, area_.top), y1 = std::min(at.y + p.height, area_.bottom);
    if (x0 >= x1)
        return;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* from = &p.pixels[std::size_t(y - at.y) * std::size_t(p.width) + std::size_t(x0 - at.x)];
        std::uint32_t* to =
            &picture_.pixels[std::size_t(y - area_.top) * std::size_t(picture_.width) + std::size_t(x0 - area_.left)];
        for (int x = x0; x < x1; ++x)
            *to++ |= *from++;
    }
}

void Raster::plot(int x, int y, std::uint32_t colour)
{
    if (x >= area_.left && x < area_.right && y >= area_.top && y < area_.bottom)
        picture_.pixels[std::size_t(y - area_.top) * std::size_t(picture_.width) + std::size_t(x - area_.left)] =
            colour;
}

// Bresenham's steps: (10,10) to (16,12) has dx 6 and dy -2 and plots (10,10), (11,10), (12,11),
// (13,11), (14,11), (15,12). Clipping is left to plot, pixel by pixel, so a part of the map gets
// the same steps as the whole.
void Raster::line(Point a, Point b, std::uint32_t colour)
{
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (Point p = a; p != b;) {
        plot(p.x, p.y, colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
}

std::vector<Point> cellsIn(const WorldMap& map, int z, Rect clip)
{
    // One more cell on every side: a neighbour's corner reaches a quarter step
    // past the half step of the lookup, and odd columns sit half a step lower.
    const Point from = map.PixelToHex({clip.left, clip.top}, z);
    const Point to = map.PixelToHex({clip.right, clip.bottom}, z);
    std::vector<Point> cells;
    for (int y = std::max(0, from.y - 1); y <= std::min(kRows - 1, to.y + 1); ++y)
        for (int x = std::max(0, from.x - 1); x <= std::min(kColumns - 1, to.x + 1); ++x)
            cells.push_back({x, y});
    return cells;
}

std::vector<Point> bigHexesIn(const WorldMap& map, int z, Rect clip)
{
    std::vector<Point> centres;
    for (int k = 0; k < kLatticeRows; ++k) {
        // The centres of a lattice row have columns of one parity, so their outlines share top and
        // bottom and the first one decides for the whole row.
        const Rect rowBox = map.BigHexOutline(latticeCentre(k, 0), z).bounds;
        if (rowBox.bottom <= clip.top || rowBox.top >= clip.bottom)
            continue;
        for (int i = 0; i < kLatticeColumns; ++i) {
            const Point c = latticeCentre(k, i);
            if (map.BigHexOutline(c, z).bounds.intersects(clip))
                centres.push_back(c);
        }
    }
    return centres;
}

Raster paintScreen(const WorldMap& map, const TerrainPictures& pictures, int z, Rect clip)
{
    Raster raster(clip);
    if (clip.empty())
        return raster;
    const int level = pictureLevel(z);
    if (!bigHexZoom(z))
        for (const Point c : cellsIn(map, z, clip))
            if (map.IsValid(c)) {
                const Rect box = map.HexOutline(c, z).bounds;
                raster.orPicture(pictures.of(map.cell(c.x, c.y), level), {box.left, box.top});
            }
    for (const Point c : bigHexesIn(map, z, clip)) {
        const int majority = map.BigHexMajority(c);
        if (majority < 0)
            continue;
        const Outline o = map.BigHexOutline(c, z);
        if (bigHexZoom(z)) {
            raster.orPicture(pictures.of(majority, level), {o.bounds.left, o.bounds.top});
        } else {
            // Points 0 to 3 bound the right, lower right and lower left edges; the other three
            // edges belong to the neighbours to the left and above.
            for (std::size_t i = 0; i < 3; ++i)
                raster.line(o.points[i], o.points[i + 1], kBlack);
        }
    }
    // Column 350 is even, so b gets no half step: with origin 0 at zoom 8 it is (2800,1264), and
    // the frame ends at 2799 and 1263. Each side starts at the pixel the one before left out,
    // which closes the corners.
    const Point a = map.HexToPixel({0, 0}, z), b = map.HexToPixel({kColumns, kRows}, z);
    raster.line(a, {b.x - 1, a.y}, kBlack);
    raster.line({b.x - 1, a.y}, {b.x - 1, b.y - 1}, kBlack);
    raster.line({b.x - 1, b.y - 1}, {a.x, b.y - 1}, kBlack);
    raster.line({a.x, b.y - 1}, a, kBlack);
    return raster;
}

}  // namespace worldmap
