/*
 * Drives UniverseMap through moves, zooms, fits and clicks, and compares the held cells with what
 * the universe says exists at each place. Most tests set a universe, go to a centre and then read
 * back centre, cursor and radius; a host is attached only where repaints, notifications or window
 * sizes matter. The expected numbers rest on a starting radius of 2 in both directions, so the
 * cell offsets run from -2 to 2 until a test changes the radius.
 */
#include "command_ids.h"
#include "universe_map.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace viewer {
namespace {

// A window of a fixed client size that records what the map asks of it.
class RecordingHost : public MapHost {
public:
    explicit RecordingHost(Extent client) : client_(client) {}
    void invalidateAll() override { ++wholeRepaints; }
    void invalidate(const Rect& area) override { repainted.push_back(area); }
    void notifyParent(int notification) override { notifications.push_back(notification); }
    Extent clientSize() const override { return client_; }
    // The request is only recorded: clientSize keeps giving the first extent, so a map that asks
    // again after a resize still sees the old size.
    void resizeTo(const Extent& extent) override { resizedTo.push_back(extent); }

    int wholeRepaints = 0;
    std::vector<Rect> repainted;
    std::vector<int> notifications;
    std::vector<Extent> resizedTo;

private:
    Extent client_;
};

// The universe is a member of the fixture and so outlives the map made in a test body, whose
// destructor hands its systems back to that universe.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    // Every held cell holds exactly the system of its place, where one exists.
    void expectCellsMatchTheUniverse(UniverseMap& map, TUNIVERSE& universe)
    {
        for (int i = -map.radiusX(); i <= map.radiusX(); ++i)
            for (int j = -map.radiusY(); j <= map.radiusY(); ++j) {
                const int32_t x = map.centreX() + i, y = map.centreY() + j, z = map.centreZ();
                TSYSTEM* s = map.CellSystem(i, j);
                // A failed ASSERT leaves only this helper; the calling test goes on with its next
                // line.
                ASSERT_EQ(s != nullptr, universe.SYSEXISTS(x, y, z) != 0) << i << "," << j;
                if (!s)
                    continue;
                EXPECT_EQ(s->x, x);
                EXPECT_EQ(s->y, y);
                EXPECT_EQ(s->z, z);
            }
    }

    stelvane_test::MessageRecorder messages;
    TIMPERIUM imperium;
};

TEST_F(MapTest, FirstGotoPutsTheCursorOnTheCentreAndGeneratesEveryCell)
{
    UniverseMap map;
    map.setUniverse(&imperium);
    map.setFlags(MAP_HEX);
    map.Goto(17, -3, 0);
    EXPECT_EQ(map.cursorX(), 0);
    EXPECT_EQ(map.cursorY(), 0);
    EXPECT_EQ(map.centreX(), 17);
    expectCellsMatchTheUniverse(map, imperium);
    EXPECT_EQ(map.CellSystem(3, 0), nullptr);  // outside the held radius
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(MapTest, GotoKeepsTheCursorOnItsCellWhileItStaysInView)
{
    UniverseMap map;
    map.setUniverse(&imperium);
    map.Goto(0, 0, 0);
    map.MoveCursor(1, 1, 0);
    // The cursor stands on place (1, 1). With the centre at (1, 0) that place has offset (0, 1).
    // At centre -10 the offset would be 1 + 0 + 10 = 11, which is cut to 2.
    map.Goto(1, 0, 0);
    EXPECT_EQ(map.cursorX(), 0);
    EXPECT_EQ(map.cursorY(), 1);
    map.Goto(-10, 0, 0);  // the cell left the view: the cursor stays on the right edge
    EXPECT_EQ(map.cursorX(), 2);
}

TEST_F(MapTest, CursorPastTheLeftEdgeScrollsTheMapAndStaysOnTheEdge)
{
    RecordingHost host({500, 400});
    UniverseMap map;
    map.setUniverse(&imperium);
    map.Goto(0, 0, 0);
    map.setHost(&host);
    map.MoveCursor(-2, 0, 0);
    // The cursor is at -2 already, so the wanted offset is -3. The map scrolls by the one cell
    // that is too many, to centre -1, and the cursor stays at -2: place -1 - 2 = -3. The later
    // move by 5 splits the same way, into 2 of cursor and 3 of centre.
    map.MoveCursor(-1, 0, 0);
    EXPECT_EQ(map.centreX(), -1);
    EXPECT_EQ(map.cursorX(), -2);
    int32_t x = 0, y = 0, z = 0;
    ASSERT_TRUE(map.FocusCoordinates(x, y, z));
    EXPECT_EQ(x, -3);
    map.MoveCursor(0, 5, 0);
    EXPECT_EQ(map.centreY(), 3);
    EXPECT_EQ(map.cursorY(), 2);
    expectCellsMatchTheUniverse(map, imperium);
    EXPECT_EQ(host.notifications.back(), ID_MAP_MOVED);
    EXPECT_FALSE(host.repainted.empty());
}

TEST_F(MapTest, MovesGoByTheRadiusWhenZoomedOutAndByOneCellZoomedIn)
{
    UniverseMap map;
    map.setUniverse(&imperium);
    map.SetRadius(5, 3);
    map.Goto(0, 0, 0);
    map.MoveCursor(-5, -3, 0);
    // Zoomed in, a move command shifts the centre by 1. The cursor's place -5 would then be at
    // offset -6, so the cursor is already cut to -5 here.
    map.Command(CMD_VIEW_RIGHT);
    EXPECT_EQ(map.centreX(), 1);
    map.setFlags(MAP_ZOOMED_OUT);
    map.Command(CMD_VIEW_RIGHT);
    EXPECT_EQ(map.centreX(), 6);
    EXPECT_EQ(map.cursorX(), -5);  // the cursor's cell left the view: clamped to the edge
    map.Command(CMD_MAP_DOWN);
    EXPECT_EQ(map.centreY(), 3);
    map.Command(CMD_VIEW_UP);
    map.Command(CMD_VIEW_UP);
    EXPECT_EQ(map.centreY(), -3);
    // A fall by command moves the centre one level and, unlike MoveCursor with a level step, does
    // not centre on the cursor's cell.
    map.Command(CMD_MAP_FALL);
    EXPECT_EQ(map.centreZ(), 1);
}

TEST_F(MapTest, ALevelChangeCentresOnTheCursorAndTheFlatUniverseIsEmptyThere)
{
    UniverseMap map;
    map.setUniverse(&imperium);
    map.Goto(0, 0, 0);
    map.MoveCursor(1, -1, 0);
    // The level step goes from the cursor's cell (1, -1), not from the old centre, so both the
    // centre and the cursor change.
    map.MoveCursor(0, 0, -1);
    EXPECT_EQ(map.centreX(), 1);
    EXPECT_EQ(map.centreY(), -1);
    EXPECT_EQ(map.centreZ(), -1);
    EXPECT_EQ(map.cursorX(), 0);
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j)
            EXPECT_EQ(map.CellSystem(i, j), nullptr);
}

TEST_F(MapTest, ZoomSwitchesNameKindsAndFitsTheWindow)
{
    RecordingHost host({1000, 700});
    UniverseMap map;
    map.setUniverse(&imperium);
    map.setFlags(MAP_HEX | MAP_SUBSECTOR_NAMES);
    map.Goto(0, 0, 0);
    map.setHost(&host);
    map.MoveCursor(2, 1, 0);
    // Zooming centres on the cursor's cell before it fits the radius, hence centre (2, 1) and
    // cursor 0. The width then allows 928 / 24 = 38 cells each way: 38 takes 984 pixels, while 39
    // would take 1008.
    map.ZoomOut();
    EXPECT_EQ(map.flags(), MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    EXPECT_EQ(map.centreX(), 2);
    EXPECT_EQ(map.centreY(), 1);
    EXPECT_EQ(map.cursorX(), 0);
    // The largest radius whose full extent fits 1000 x 700 with one kind of strip.
    EXPECT_EQ(map.radiusX(), (1000 - 60 - 12) / 24);
    EXPECT_EQ(map.radiusY(), (700 - 32 - 18) / 24);
    EXPECT_LE(map.fullExtent().width, 1000);
    EXPECT_EQ(host.notifications.back(), ID_MAP_RESIZED);
    expectCellsMatchTheUniverse(map, imperium);
    map.ZoomOut();  // refused: already out
    EXPECT_EQ(map.flags(), MAP_HEX | MAP_ZOOMED_OUT | MAP_SECTOR_NAMES);
    map.ZoomIn();
    EXPECT_EQ(map.flags(), MAP_HEX | MAP_SUBSECTOR_NAMES);
    EXPECT_EQ(map.radiusX(), (1000 - 60 - 121) / 180);
    // The lock is set while zoomed in, so a ZoomOut that ignored it would show in the flags.
    map.setFlags(map.flags() | MAP_ZOOM_LOCKED);
    map.ZoomOut();
    EXPECT_FALSE(map.flags() & MAP_ZOOMED_OUT);
}

// Fitting a window: below one cell the radius is 0 and a window of 50 x 30
// grows to the cell (121 x 97 zoomed in); an exact fit keeps its radius; past
// what a window of 4096 pixels shows the radius is cut.
TEST_F(MapTest, FitRadiusByTheWindowsSize)
{
    // A size of -1 makes the map ask its host, which answers 50 x 30. In the second case 2 * 24 +
    // 12 = 60 and 24 + 12 = 36 are exact fits. In the third the window would hold far more than
    // the limit, which leaves radii of 170 and 169.
    const struct {
        uint8_t flags;
        int width, height;
        int radiusX, radiusY;
        std::vector<Extent> resized;
    } cases[] = {
        {MAP_HEX, -1, -1, 0, 0, {{121, 97}}},
        {MAP_ZOOMED_OUT, 60, 36, 2, 1, {}},
        {MAP_ZOOMED_OUT | MAP_HEX, 100000, 100000, (4096 - 12) / 24, (4096 - 18) / 24, {}},
    };
    for (const auto& c : cases) {
        RecordingHost host({50, 30});
        UniverseMap map;
        map.setUniverse(&imperium);
        map.setFlags(c.flags);
        map.Goto(0, 0, 0);
        // Only the case that expects a resize has a host; the others pass their size in and run
        // without one.
        if (!c.resized.empty())
            map.setHost(&host);
        map.FitRadius(c.width, c.height);
        EXPECT_EQ(map.radiusX(), c.radiusX) << c.width;
        EXPECT_EQ(map.radiusY(), c.radiusY) << c.height;
        EXPECT_LE(map.fullExtent().height, UniverseMap::MAX_SIDE);
        ASSERT_EQ(host.resizedTo.size(), c.resized.size()) << c.width;
        for (std::size_t i = 0; i < c.resized.size(); ++i) {
            EXPECT_EQ(host.resizedTo[i].width, c.resized[i].width);
            EXPECT_EQ(host.resizedTo[i].height, c.resized[i].height);
        }
    }
}

TEST_F(MapTest, SetRadiusIsCutToWhatA4096PixelWindowShows)
{
    UniverseMap map;
    map.setUniverse(&imperium);
    map.setFlags(MAP_ZOOMED_OUT | MAP_HEX);
    // The request is far beyond the limit, and (4096 - 12) / 24 leaves 170.
    map.SetRadius(30000, 30000);
    EXPECT_EQ(map.radiusX(), (4096 - 12) / 24);
    EXPECT_LE(map.fullExtent().height, UniverseMap::MAX_SIDE);
}

// Each move command of the view and of the map's menu: left -s, right +s,
// up -t, down +t, rise -z, fall +z; s and t the radius zoomed out, else 1.
TEST_F(MapTest, MoveCommandsByTheirTable)
{
    // The ids are written as plain numbers, so a renumbered command constant makes this test fail
    // instead of changing along with it.
    const struct {
        int view, map;
        int dx, dy, dz;
    } moves[] = {
        {32771, 4363, -1, 0, 0}, {32772, 4364, 1, 0, 0},  {32773, 4365, 0, -1, 0},
        {32774, 4366, 0, 1, 0},  {32775, 4367, 0, 0, -1}, {32776, 4368, 0, 0, 1},
    };
    for (const bool zoomedOut : {false, true})
        for (const auto& m : moves)
            for (const int command : {m.view, m.map}) {
                UniverseMap map;
                map.setUniverse(&imperium);
                // SetRadius already places the map, so the Goto below counts as a move and can
                // leave the cursor away from the centre. Only the centre is checked here.
                map.SetRadius(5, 3);
                if (zoomedOut)
                    map.setFlags(MAP_ZOOMED_OUT);
                map.Goto(10, 20, 30);
                map.Command(command);
                // A level step is not scaled: rise and fall move by 1 at either zoom.
                const int s = zoomedOut ? 5 : 1, t = zoomedOut ? 3 : 1;
                EXPECT_EQ(map.centreX(), 10 + m.dx * s) << command << " " << zoomedOut;
                EXPECT_EQ(map.centreY(), 20 + m.dy * t) << command << " " << zoomedOut;
                EXPECT_EQ(map.centreZ(), 30 + m.dz) << command << " " << zoomedOut;
            }
}

TEST_F(MapTest, TheCentreStaysWhereCentrePlusRadiusIsA32BitPlace)
{
    constexpr int32_t high = std::numeric_limits<int32_t>::max();
    constexpr int32_t low = std::numeric_limits<int32_t>::min();
    UniverseMap map;
    map.setUniverse(&imperium);
    // The sum is made in 64 bits, since high + 5 does not fit 32. With radius 2 the centre is held
    // at high - 2 and low + 2, so the outermost cells are exactly the last 32-bit places.
    map.Goto(int64_t{high} + 5, low, 0);
    EXPECT_EQ(map.centreX(), high - 2);
    EXPECT_EQ(map.centreY(), low + 2);
    map.MoveCursor(2, 0, 0);
    // The cursor is on the right edge and asks for one more cell, but the centre cannot move on.
    // Both must stay, so that the focus remains at the highest place.
    map.MoveCursor(1, 0, 0);
    EXPECT_EQ(map.centreX(), high - 2);
    EXPECT_EQ(map.cursorX(), 2);
    int32_t x = 0, y = 0, z = 0;
    map.FocusCoordinates(x, y, z);
    EXPECT_EQ(x, high);
    expectCellsMatchTheUniverse(map, imperium);
}

TEST_F(MapTest, ClicksMoveTheCursorOnlyInsideTheHeldRadius)
{
    RecordingHost host({2000, 2000});
    UniverseMap map;
    map.setUniverse(&imperium);
    map.setFlags(MAP_HEX);
    map.Goto(0, 0, 0);
    map.setHost(&host);
    // Zoomed-in hexes: column 1 lies 32 pixels lower.
    EXPECT_TRUE(map.ClickAt(3 * 90 + 5, 2 * 64 + 32 + 5));
    EXPECT_EQ(map.cursorX(), 1);
    EXPECT_EQ(map.cursorY(), 0);
    // A pixel in the top left cell gives offset (-2, -2), as the columns and rows are counted from
    // the edge of the held radius.
    EXPECT_TRUE(map.ClickAt(5, 5));
    EXPECT_EQ(map.cursorX(), -2);
    EXPECT_EQ(map.cursorY(), -2);
    // Column 5 from the left is offset 3, past the radius of 2. The window is wide enough to show
    // that pixel, yet the click is refused and the cursor stays where it was.
    EXPECT_FALSE(map.ClickAt(5 * 90 + 5, 5));
    EXPECT_EQ(map.cursorX(), -2);
}

TEST_F(MapTest, AMapWithoutItsWindowOnlyGenerates)
{
    UniverseMap map;
    map.setUniverse(&imperium);
    map.Goto(3, 3, 0);
    RecordingHost host({400, 400});
    map.setHost(&host);
    // Exactly one repaint and one notification show that attaching the host causes neither; both
    // come from this Goto.
    map.Goto(4, 3, 0);
    EXPECT_EQ(host.wholeRepaints, 1);
    EXPECT_EQ(host.notifications, std::vector<int>{ID_MAP_MOVED});
}

TEST_F(MapTest, SquareCellsOfTheGalaxy)
{
    // Declared before the map, so it is destroyed after it and can still take the map's systems
    // back.
    TSYSGEN galaxy;
    UniverseMap map;
    map.setUniverse(&galaxy);
    map.setFlags(MAP_RULERS);
    map.Goto(10003, 10002, 10003);
    expectCellsMatchTheUniverse(map, galaxy);
}

}  // namespace
}  // namespace viewer
