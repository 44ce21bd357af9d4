/*
 * Checks the map picture by painting it into memory and reading pixels back. A map is given a
 * universe, flags, radius and centre; paint() then renders its full extent, and the geometry read
 * from the same map tells where cells, strips and edges must lie in the image. Brightness counts
 * stand in for text and lines, while exact byte comparison is kept for pictures that must repeat.
 * A separate pair of drawings compares the drawing kit's centred text with text measured on the
 * spot.
 */
#include "cell_content.h"
#include "draw_kit.h"
#include "map_flags.h"
#include "map_painter.h"
#include "universe_fixture.h"
#include "universe_map.h"

#include "ui_test_support.h"

#include "universe/imperium.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace viewer {
namespace {

wxImage paint(UniverseMap& map, const std::string& name)
{
    const Extent e = map.fullExtent();
    wxBitmap bitmap(e.width, e.height, 24);
    {
        // The DC lives in its own block so that it lets go of the bitmap before ConvertToImage
        // reads it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        PaintMap(dc, map, Rect{0, 0, e.width, e.height});
    }
    wxImage image = bitmap.ConvertToImage();
    // The handler list is global to wxWidgets and takes ownership of the new handler, so it is
    // added only when no PNG handler is there yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // Kept beside the test run for a look.
    image.SaveFile("map-" + name + ".png", wxBITMAP_TYPE_PNG);
    return image;
}

bool white(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200;
}

// Counts pixels whose channels add up to more than 90, so dim colours count but the black
// background does not. Right and bottom are exclusive, and r must lie inside the image.
int lit(const wxImage& image, const Rect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > 90)
                ++n;
    return n;
}

Rect inner(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

class MapPicture : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    // A cell away from the cursor that holds a system (want) or none.
    static CellOffset find(UniverseMap& map, bool want)
    {
        // Scans row by row from the top left. The cursor's cell is skipped because its dotted
        // frame would count as lit pixels in a cell expected to be empty.
        for (int j = -map.radiusY(); j <= map.radiusY(); ++j)
            for (int i = -map.radiusX(); i <= map.radiusX(); ++i)
                if ((i != map.cursorX() || j != map.cursorY()) && (map.CellSystem(i, j) != nullptr) == want)
                    return {i, j};
        ADD_FAILURE() << "no such cell";
        return {};
    }

    stelvane_test::MessageRecorder messages;
};

TEST_F(MapPicture, ZoomedInSquareCellsShowTextsRulersGridAndCursor)
{
    TSYSGEN galaxy;
    UniverseMap map;
    map.setUniverse(&galaxy);
    map.setFlags(MAP_RULERS);
    map.SetRadius(3, 2);
    map.Goto(10003, 10002, 10003);
    const wxImage image = paint(map, "square-in");
    const MapGeometry g = map.geometry();
    const Rect grid = g.gridRect();
    EXPECT_TRUE(white(image, grid.left - 1, grid.top + 10));    // frame
    EXPECT_TRUE(white(image, grid.left + 119, grid.top + 30));  // grid line between columns
    const CellOffset full = find(map, true);
    const Rect cell = g.cellRect(full.i, full.j);
    EXPECT_GT(lit(image, Rect{cell.left + 1, cell.top + 1, cell.right - 2, cell.top + 22}), 20);  // the name
    const CellOffset empty = find(map, false);
    // The inset of 3 keeps grid lines at the cell's border out of the count, so one lit pixel
    // inside fails the test.
    EXPECT_EQ(lit(image, inner(g.cellRect(empty.i, empty.j), 3)), 0);
    EXPECT_GT(lit(image, g.stripRect(SIDE_TOP, 0)), 20);  // column numbers
    // The cursor: a dotted frame 2 pixels inside its cell, which kept its
    // place (the corner) when the map moved.
    ASSERT_EQ(map.cursorX(), -3);
    const Rect cursor = inner(g.cellRect(map.cursorX(), map.cursorY()), 2);
    int dots = 0;
    for (int x = cursor.left; x < cursor.right; ++x)
        dots += white(image, x, cursor.top) ? 1 : 0;
    // The bounds tell a dotted line from its failures: a missing frame gives about 0 white pixels,
    // a solid one gives the full width.
    EXPECT_GT(dots, cursor.width() / 4);
    EXPECT_LT(dots, cursor.width());
}

TEST_F(MapPicture, ZoomedOutHexCellsShowTheWorldPictureWithOddColumnsLower)
{
    TIMPERIUM universe;
    UniverseMap map;
    map.setUniverse(&universe);
    map.setFlags(MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    map.SetRadius(20, 12);
    map.Goto(1, 0, 0);
    const wxImage image = paint(map, "hex-out");
    const MapGeometry g = map.geometry();
    int checked = 0;
    for (int i = -20; i <= 20; ++i)
        for (int j = -12; j <= 12; ++j) {
            TSYSTEM* s = map.CellSystem(i, j);
            if (!s || (i == map.cursorX() && j == map.cursorY()))
                continue;
            const Rect r = g.cellRect(i, j);
            // Rows are 12 pixels apart and counted from j = -12: row 0 starts at marginY + 144, or
            // marginY + 150 when the system's x is odd. Testing != 0 also holds for a negative odd
            // x, whose remainder is -1.
            EXPECT_EQ(r.top, g.marginY() + 12 * (j + 12) + ((s->x % 2 != 0) ? 6 : 0));
            EXPECT_TRUE(stelvane_test::showsPicture(image, wxPoint(r.left, r.top),
                                                    CDrawKit::instance().picture(worldPicture(s->mainWorld))))
                << i << "," << j;
            ++checked;
        }
    // Without this a map with no systems would pass, as the loop would have compared nothing.
    EXPECT_GT(checked, 10);
    EXPECT_GT(lit(image, g.stripRect(SIDE_TOP, 0)), 20);  // a sector name
}

TEST_F(MapPicture, ZoomedInHexesOutlineOnlyTheirSystems)
{
    TIMPERIUM universe;
    UniverseMap map;
    map.setUniverse(&universe);
    map.setFlags(MAP_HEX);
    map.SetRadius(3, 3);
    map.Goto(0, 0, 0);
    const wxImage image = paint(map, "hex-in");
    const MapGeometry g = map.geometry();
    const CellOffset full = find(map, true);
    const Rect r = g.cellRect(full.i, full.j);
    // The flat top edge starts 12 pixels in from the cell's left, so its middle is halfway between
    // left + 12 and right.
    EXPECT_TRUE(white(image, (r.left + 12 + r.right) / 2, r.top));
    EXPECT_GT(lit(image, Rect{r.left + 12, r.top + 1, r.right, r.top + 16}), 10);  // the short number
    // An empty hex with empty neighbours above and below shows no top edge.
    for (int i = -3; i <= 3; ++i)
        for (int j = -2; j <= 2; ++j) {
            // The top edge is shared with the hex above, so a system in either one may draw it.
            // Starting j at -2 keeps j - 1 inside the radius of 3.
            if (map.CellSystem(i, j) || map.CellSystem(i, j - 1))
                continue;
            const Rect e = g.cellRect(i, j);
            EXPECT_FALSE(white(image, (e.left + 12 + e.right) / 2, e.top)) << i << "," << j;
        }
}

// The centred text as drawn through the kit (once to measure, then from the
// kept extent) and as drawn from an extent measured afresh, at a scale.
std::array<wxImage, 2> centredTexts(double scale)
{
    // The box is in logical units, so it shrinks as the scale grows to stay on the 200 by 40
    // bitmap: at scale 2 its right and bottom are 99 and 19, the latter cut down from 19.5.
    const Rect box{1, 1, static_cast<int>(198 / scale), static_cast<int>(39 / scale)};
    std::array<wxImage, 2> images;
    for (int way = 0; way < 2; ++way) {
        wxBitmap bitmap(200, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetUserScale(scale, scale);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            dc.SetTextForeground(*wxWHITE);
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            CDrawKit& kit = CDrawKit::instance();
            kit.SetTarget(&dc);
            // The first name comes again at the end so that the kit meets a text it has already
            // measured.
            for (const char* text : {"Orrin Vale", "Kessa", "Orrin Vale"}) {
                if (way == 0) {
                    kit.TextCentred(text, box);
                    continue;
                }
                // The font must be selected before measuring, or the extent would belong to
                // whatever font the DC had.
                kit.SelectFont(CDrawKit::TEXT_FONT);
                const wxSize size = dc.GetTextExtent(text);
                dc.DrawText(text, box.left + (box.width() - size.x) / 2, box.top + (box.height() - size.y) / 2);
            }
            // The kit is shared and outlives this DC, so it must drop the pointer before the block
            // ends.
            kit.SetTarget(nullptr);
        }
        images[static_cast<std::size_t>(way)] = bitmap.ConvertToImage();
    }
    return images;
}

TEST_F(MapPicture, KeptTextExtentsDrawAsExtentsMeasuredAfreshAtEveryScale)
{
    // Going back to 1.0 after 2.0 shows that an extent kept at one scale is not reused at another.
    for (const double scale : {1.0, 2.0, 1.0}) {
        SCOPED_TRACE(scale);
        const auto [kit, fresh] = centredTexts(scale);
        ASSERT_EQ(kit.GetSize(), fresh.GetSize());
        // Three bytes per pixel; equal sizes are asserted first so that memcmp stays inside both
        // buffers.
        EXPECT_EQ(std::memcmp(kit.GetData(), fresh.GetData(), std::size_t(kit.GetWidth()) * kit.GetHeight() * 3), 0);
        // Two blank images would also compare equal, so some text must be seen.
        EXPECT_GT(lit(kit, Rect{0, 0, kit.GetWidth(), kit.GetHeight()}), 0);
    }
}

// The whole zoomed-out map painted again from kept extents and pictures is
// the same picture, pixel for pixel, in both models.
TEST_F(MapPicture, ARepaintedZoomedOutMapIsTheSamePicture)
{
    TIMPERIUM imperium;
    TSYSGEN sysgen;
    for (TUNIVERSE* u : {static_cast<TUNIVERSE*>(&imperium), static_cast<TUNIVERSE*>(&sysgen)}) {
        UniverseMap map;
        map.setUniverse(u);
        const bool flat = u->DIMENSIONALITY() == 2;
        // The two-dimensional universe is drawn as hexes, the other as squares with rulers. The
        // flags combine to an int, hence the cast back.
        map.setFlags(static_cast<uint8_t>((flat ? MAP_HEX : MAP_RULERS) | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES));
        map.Goto(3, 5, 0);
        map.FitRadius(640, 480);
        const std::string name = flat ? "repaint-imperium" : "repaint-sysgen";
        const wxImage first = paint(map, name + "-1");
        const wxImage second = paint(map, name + "-2");
        ASSERT_EQ(first.GetSize(), second.GetSize());
        EXPECT_EQ(std::memcmp(first.GetData(), second.GetData(), std::size_t(first.GetWidth()) * first.GetHeight() * 3),
                  0);
    }
}

}  // namespace
}  // namespace viewer
