/*
 * Generates the PNG pictures of a hex map's terrains and of its toolbar, and writes them into the
 * stelmap folder under a given data directory. worldMapPictures walks a table in which each
 * terrain has a colour function, a pattern and file numbers. For the hexagon pictures, each pixel
 * centre is tested against an outline, scaled to size-free coordinates and handed to the terrain's
 * colour function, so one function serves four sizes. The noise is computed from pixel position
 * and a salt, not drawn from a random generator, so a rerun gives the same colours.
 */
#include "terrain_pictures.h"

#include <wx/image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Channels are ints rather than bytes so that mix can work with negative differences; picture
// clamps the result before narrowing it.
struct Rgb {
    int r, g, b;
};

// A pixel of a terrain's picture: its position inside the hexagon (u, v from
// the centre, both scaled so that the hexagon's half height is 1) and a
// per-pixel noise value in [0, 1).
using Shade = std::function<Rgb(double u, double v, double noise)>;

// The ids become file names, so they must differ across the whole table and from the toolbar's 2,
// or a later picture overwrites an earlier one. In each entry the second to fourth ids step by 13
// and the pattern's id follows 14 after.
struct TerrainLook {
    int code;
    std::array<int, 5> ids;  // levels 0 to 3, then the 8 x 8 pattern
    Shade shade;
    std::array<const char*, 8> pattern;  // '#' dark, '.' light
};

// Scrambles the position and salt into a repeatable value. The arithmetic is unsigned so that
// overflow wraps instead of being undefined. Only the low 16 bits are kept, so the largest result
// is 65535 / 65536, just below 1.
double hash(int x, int y, int salt)
{
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                 static_cast<unsigned>(salt) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

// Moves from a (t = 0) towards b (t = 1), cutting fractions off. Callers keep t between 0 and 1.
Rgb mix(Rgb a, Rgb b, double t)
{
    return {int(a.r + (b.r - a.r) * t), int(a.g + (b.g - a.g) * t), int(a.b + (b.b - a.b) * t)};
}

// Whether the pixel centre (u, v), relative to a cell hexagon's centre with
// q = z / 4 and h = z / 2, lies in it. Edges shared with the right and lower
// neighbours belong to them, so the hexagons of a row tile without overlap.
bool inCell(double u, double v, double q, double h)
{
    if (v < -h || v >= h)
        return false;
    // The half width shrinks by one pixel per row away from the middle. With q = 4 and h = 8 the
    // top row has v = -7.5 and side 4.5, so columns 7 to 15 of the 24 are inside; column 16 sits
    // at exactly 4.5 and is left out.
    const double side = q + h - std::abs(v);
    return u >= -side && u < side;
}

// The same for a big hex of zoom z (pointed top and bottom, 10z across).
bool inBigHex(double u, double v, double z)
{
    if (u < -5 * z || u >= 5 * z)
        return false;
    // The slanted edges drop one pixel for every two columns. At zoom 2 the first column has u =
    // -9.5 and side 5.25, so rows 5 to 14 are inside, while the middle columns fill all 20 rows.
    const double side = 5 * z - std::abs(u) / 2;
    return v >= -side && v < side;
}

// Saving as PNG needs wxWidgets' PNG handler to be registered beforehand. A failure is only
// reported on stderr; the run goes on with the next picture and the caller is not told.
void saveImage(const std::filesystem::path& dir, int id, const wxImage& image)
{
    if (!image.SaveFile((dir / (std::to_string(id) + ".png")).string(), wxBITMAP_TYPE_PNG))
        std::fprintf(stderr, "cannot write stelmap/%d.png\n", id);
}

// One picture: the shade inside the outline, black around it. `scale` is the
// hexagon's half height in pixels.
void picture(const std::filesystem::path& dir, int id, int w, int h, const std::function<bool(double, double)>& inside,
             double scale, int salt, const Shade& shade)
{
    wxImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the grid symmetric:
            // a width of 24 gives u from -11.5 to 11.5.
            const double u = x + 0.5 - w / 2.0, v = y + 0.5 - h / 2.0;
            Rgb c{0, 0, 0};
            if (inside(u, v)) {
                // The outline test works in pixels, but the shade gets scaled coordinates, so its
                // shapes keep their proportions at each size. The noise uses the raw pixel
                // position and stays one pixel fine.
                c = shade(u / scale, v / scale, hash(x, y, salt));
                // Never black inside, so that the picture covers its hexagon.
                c = {std::clamp(c.r, 1, 255), std::clamp(c.g, 1, 255), std::clamp(c.b, 1, 255)};
            }
            image.SetRGB(x, y, static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                         static_cast<unsigned char>(c.b));
        }
    saveImage(dir, id, image);
}

// Each row must hold at least eight characters, since they are read by index without a length
// check. Anything other than '#' becomes white.
void pattern(const std::filesystem::path& dir, int id, const std::array<const char*, 8>& rows)
{
    wxImage image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const unsigned char c = rows[std::size_t(y)][x] == '#' ? 0 : 255;
            image.SetRGB(x, y, c, c, c);
        }
    saveImage(dir, id, image);
}

Shade plain(Rgb base, Rgb fleck, double share)
{
    return [=](double, double, double n) { return n < share ? fleck : mix(base, fleck, n * 0.15); };
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<TerrainLook>& looks()
{
    static const std::vector<TerrainLook> all = {
        {0,
         {103, 128, 141, 154, 168},
         [](double u, double v, double n) {
             // The inner sine bends the bands: it shifts the phase by up to 1.2, which moves a
             // crest up or down by at most 1.2 / 9, about 0.13 of the half height.
             const double wave = std::sin(v * 9 + std::sin(u * 5) * 1.2);
             return mix(Rgb{30, 90, 200}, Rgb{90, 150, 235}, wave > 0.75 ? 0.8 : n * 0.2);
         },
         {"........", "..##....", ".#..#..#", "#....##.", "........", "....##..", "...#..#.", "##....#."}},
        {2,
         {104, 126, 139, 152, 166},
         plain({150, 170, 150}, {225, 230, 225}, 0.12),
         {"........", "..#.....", "........", "......#.", "........", ".#......", "........", ".....#.."}},
        {3,
         {105, 123, 136, 149, 163},
         [](double u, double v, double n) {
             // Two peaks with snowy tops.
             const double left = 0.55 - std::abs(u + 0.45) * 1.1 + v * 0.5,
                          right = 0.7 - std::abs(u - 0.5) * 1.2 + v * 0.5;
             // Taking the larger value joins the two overlapping slopes into one outline.
             const double peak = std::max(left, right);
             if (peak > 0.45)
                 return Rgb{235, 235, 240};
             if (peak > 0)
                 return mix(Rgb{120, 85, 55}, Rgb{95, 65, 40}, n);
             return mix(Rgb{165, 130, 90}, Rgb{150, 115, 80}, n);
         },
         {"........", "...#....", "..#.#...", ".#...#..", "#.....#.", "....#..#", "...#....", "........"}},
        {4,
         {106, 125, 138, 151, 165},
         plain({175, 140, 95}, {110, 80, 50}, 0.25),
         {"#...#...", "..#...#.", "#...#...", ".#...#..", "...#...#", "#.....#.", "..#.#...", ".#.....#"}},
        {5,
         {107, 124, 137, 150, 164},
         plain({130, 200, 90}, {175, 225, 120}, 0.08),
         {"........", "........", "...#....", "........", "........", "........", ".......#", "........"}},
        {6,
         {108, 118, 131, 144, 158},
         [](double u, double v, double n) {
             // Using both u and v in the phase makes the crests run at a slant.
             const double dune = std::sin(u * 4 + v * 7);
             return mix(Rgb{235, 205, 120}, Rgb{200, 160, 80}, dune > 0.6 ? 0.7 : n * 0.2);
         },
         {"........", "...###..", "..#...#.", "........", "........", "###.....", "...#...#", "........"}},
        {7,
         {109, 119, 132, 145, 159},
         [](double u, double v, double n) {
             // The product is positive where both sines have the same sign, which gives separate
             // blobs in a checkerboard layout. A higher threshold makes the blobs smaller.
             const double tree = std::sin(u * 7) * std::sin(v * 7);
             return tree > 0.35 ? Rgb{20, 90, 30} : mix(Rgb{50, 140, 50}, Rgb{40, 120, 40}, n);
         },
         {"...#....", "..###...", ".#####..", "...#....", ".......#", "......##", ".....###", ".......#"}},
        {8,
         {110, 122, 135, 148, 162},
         [](double u, double v, double n) {
             const double tree = std::sin(u * 11 + 1) * std::sin(v * 11);
             return tree > 0.1 ? mix(Rgb{10, 75, 25}, Rgb{30, 105, 35}, n) : Rgb{60, 150, 45};
         },
         {"#.#.##.#", ".##.#.##", "#.##.#.#", "##.#.##.", ".#.##.#.", "#.#.#.##", "##.##.#.", ".#.#.#.#"}},
        {9,
         {111, 117, 130, 143, 157},
         [](double u, double v, double n) {
             const double wave = std::sin(v * 7 + std::sin(u * 4));
             return mix(Rgb{15, 35, 120}, Rgb{40, 70, 165}, wave > 0.8 ? 0.8 : n * 0.2);
         },
         {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"}},
        {10,
         {113, 121, 134, 147, 161},
         plain({245, 248, 255}, {205, 220, 240}, 0.1),
         {"........", "........", "........", "........", "........", "........", "........", "#......."}},
        {11,
         {112, 120, 133, 146, 160},
         [](double u, double v, double n) {
             // A sine is near zero only in narrow strips, so each test draws a set of thin
             // parallel lines; the two sets slant differently and cross.
             const bool crack = std::abs(std::sin(u * 6 + v * 3)) < 0.12 || std::abs(std::sin(v * 8 - u * 2)) < 0.1;
             return crack ? Rgb{120, 170, 210} : mix(Rgb{215, 235, 250}, Rgb{190, 215, 240}, n);
         },
         {"...#....", "...#....", "####....", "....#...", ".....###", ".....#..", "#....#..", ".#...#.."}},
        {12,
         {114, 127, 140, 153, 167},
         [](double u, double v, double n) {
             const double cone = 0.75 - std::abs(u) * 1.2 + v * 0.7;
             // On the centre line the cone value passes 0.55 at v of about -0.29, so the fire
             // there reaches from that height down to -0.1. This test must come before the wider
             // cone test, which would also accept these pixels.
             if (cone > 0.55 && v < -0.1)
                 return mix(Rgb{255, 80, 20}, Rgb{255, 200, 40}, n);
             if (cone > 0)
                 return mix(Rgb{80, 60, 55}, Rgb{60, 45, 40}, n);
             return mix(Rgb{130, 110, 100}, Rgb{115, 95, 85}, n);
         },
         {"...#....", "..###...", "..#.#...", ".#...#..", ".#...#..", "#.....#.", "#######.", "........"}},
        {13,
         {115, 116, 129, 142, 156},
         [](double u, double v, double n) {
             // Streets repeat every pi / 5, about 0.63 of the half height, in both directions.
             const bool street = std::abs(std::sin(u * 5)) < 0.25 || std::abs(std::sin(v * 5)) < 0.25;
             return street ? Rgb{90, 90, 95} : mix(Rgb{200, 200, 185}, Rgb{160, 160, 150}, n);
         },
         {"###.###.", "###.###.", "###.###.", "........", "###.###.", "###.###.", "###.###.", "........"}},
    };
    return all;
}

// Toolbar: New, Open, Save, Print, About, then the terrains Open, Forest,
// Rough, Mountains and Water; 16 x 15 each.
void toolbar(const std::filesystem::path& dir)
{
    const int w = 16, h = 15, count = 10;
    wxImage image(w * count, h);
    image.SetRGB(wxRect(0, 0, w * count, h), 192, 192, 192);
    // Coordinates are relative to a button, and nothing clips them: an x of 16 or more would land
    // in the next button.
    const auto px = [&](int button, int x, int y, Rgb c) {
        image.SetRGB(button * w + x, y, static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                     static_cast<unsigned char>(c.b));
    };
    // Both corners are included, and the outermost pixels take the edge colour. Later boxes paint
    // over earlier ones, so the order of the calls below matters.
    const auto box = [&](int button, int x0, int y0, int x1, int y1, Rgb fill, Rgb edge) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                px(button, x, y, x == x0 || x == x1 || y == y0 || y == y1 ? edge : fill);
    };
    const Rgb black{0, 0, 0}, white{255, 255, 255}, grey{128, 128, 128}, yellow{230, 200, 60};
    box(0, 3, 1, 11, 13, white, black);   // a page
    box(1, 1, 4, 13, 12, yellow, black);  // a folder
    box(1, 1, 3, 6, 4, yellow, black);
    box(2, 2, 1, 13, 13, {40, 40, 140}, black);  // a disk
    box(2, 5, 2, 10, 6, white, black);
    box(3, 4, 1, 11, 6, white, black);  // a printer
    box(3, 1, 6, 14, 11, grey, black);
    // A question mark of 8 x 7 pixels, placed at column 4 and row 3 of the fifth button.
    const char* mark[] = {"..####..", ".##..##.", ".....##.", "....##..", "...##...", "........", "...##..."};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 8; ++x)
            if (mark[y][x] == '#')
                px(4, x + 4, y + 3, {0, 0, 160});
    // The terrain buttons show a hexagon of their terrain.
    const std::array<Rgb, 5> fills = {Rgb{130, 200, 90}, {50, 140, 50}, {175, 140, 95}, {120, 85, 55}, {30, 90, 200}};
    for (int k = 0; k < 5; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double u = x + 0.5 - 8, v = y + 0.5 - 7.5;
                // The outline is what lies in the larger hexagon but not in the smaller one.
                // Pixels in neither keep the grey background.
                if (inCell(u, v, 3.5, 6) && !inCell(u, v, 2.5, 5))
                    px(5 + k, x, y, black);
                else if (inCell(u, v, 2.5, 5))
                    px(5 + k, x, y, fills[std::size_t(k)]);
            }
    saveImage(dir, 2, image);
}

}  // namespace

// Existing pictures of the same number are overwritten.
void worldMapPictures(const std::filesystem::path& data)
{
    const auto dir = data / "stelmap";
    // Must come before any saving. It accepts a folder that already exists and throws if the
    // folder cannot be made.
    std::filesystem::create_directories(dir);
    for (const TerrainLook& t : looks()) {
        // Level 0 and 1: a cell hexagon at zoom 16 (24 x 16) and 8 (12 x 8).
        for (const int level : {0, 1}) {
            const int z = level == 0 ? 16 : 8;
            // The integer divisions are exact for 16 and 8; a zoom that is not a multiple of 4
            // would distort the outline. The salt leaves five values per terrain code, so no two
            // pictures share their noise.
            picture(
                dir, t.ids[std::size_t(level)], 3 * z / 2, z,
                [z](double u, double v) { return inCell(u, v, z / 4, z / 2); }, z / 2.0, t.code * 5 + level, t.shade);
        }
        // Level 2 and 3: a big hex at zoom 2 (20 x 20) and 4 (40 x 40).
        for (const int level : {2, 3}) {
            const int z = level == 2 ? 2 : 4;
            picture(
                dir, t.ids[std::size_t(level)], 10 * z, 10 * z, [z](double u, double v) { return inBigHex(u, v, z); },
                5.0 * z, t.code * 5 + level, t.shade);
        }
        pattern(dir, t.ids[4], t.pattern);
    }
    toolbar(dir);
}
