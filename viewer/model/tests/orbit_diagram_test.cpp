#include "body_tree.h"
#include "orbit_diagram.h"
#include "universe_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace viewer {
namespace {

class Host : public DiagramHost {
public:
    void invalidateAll() override { ++wholes; }
    void invalidate(const Rect& area) override { rects.push_back(area); }
    void focusChanged() override { ++notices; }
    Extent windowSize() const override { return size; }

    Extent size{400, 300};
    int wholes = 0, notices = 0;
    std::vector<Rect> rects;
};

class OrbitDiagramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        diagram.setHost(&host);
        diagram.Start(tree.root);
    }

    // Where the body's position (x, y) in AU lands, unrounded.
    double pixelX(const TBODY& b) const
    {
        double x = 0, y = 0, z = 0;
        b.GETXYZ(x, y, z, OrbitDiagram::TIME, 0.0);
        return x * diagram.scale() + diagram.xOffset();
    }

    stelvane_test::MessageRecorder messages;
    viewer_test::BodyTree tree;
    Host host;
    OrbitDiagram diagram;
};

TEST_F(OrbitDiagramTest, FitPutsTheCentreInTheMiddleAndItsOutermostOrbitAtHalfTheLargerSide)
{
    // The outer world at orbit 6 lies 0.4 * 2^4 + 0.2 = 6.6 AU out.
    EXPECT_DOUBLE_EQ(diagram.scale(), 200 / (6.6 * 1.1));
    EXPECT_DOUBLE_EQ(diagram.xOffset(), 200);
    EXPECT_DOUBLE_EQ(diagram.yOffset(), 150);
    EXPECT_EQ(diagram.pixel(*tree.root), (Point{200, 150}));
    // A body without satellites is fitted to its own orbit radius.
    diagram.SetCentre(tree.outer);
    EXPECT_DOUBLE_EQ(diagram.scale(), 200 / 6.6);
    EXPECT_NEAR(pixelX(*tree.outer), 200, 1e-9);
    // A lone body at the root has neither: a fixed scale of half the window per AU.
    auto* lone = new TBODYSTAR(nullptr);
    diagram.Start(lone);
    EXPECT_DOUBLE_EQ(diagram.scale(), 200);
    delete lone;
}

TEST_F(OrbitDiagramTest, SetCentreRefitsAndNotifiesOnlyWhenTheCentreChanges)
{
    diagram.SetCentre(tree.root);
    EXPECT_EQ(host.notices, 0);
    diagram.SetCentre(tree.giant);
    EXPECT_EQ(diagram.centre(), tree.giant);
    EXPECT_EQ(diagram.focus(), tree.giant);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(host.wholes, 1);
    // A right double click climbs to the centre's parent, never beyond the root.
    diagram.RightDoubleClick();
    EXPECT_EQ(diagram.centre(), tree.root);
    diagram.RightDoubleClick();
    EXPECT_EQ(diagram.centre(), tree.root);
    EXPECT_EQ(host.notices, 2);
    // A left double click on a body centres it; on empty space nothing.
    diagram.LeftDoubleClick({5, 5});
    EXPECT_EQ(diagram.centre(), tree.root);
    const Point giant = diagram.pixel(*tree.giant);
    diagram.LeftDoubleClick({giant.x + 5, giant.y - 6});
    EXPECT_EQ(diagram.centre(), tree.giant);
}

TEST_F(OrbitDiagramTest, LeftButtonPansOutsideTheDeadZoneAndFocusesInsideIt)
{
    diagram.LeftDown({10, 10});
    diagram.LeftMove({16, 4});  // within 6 pixels, on empty space
    EXPECT_DOUBLE_EQ(diagram.xOffset(), 200);
    EXPECT_EQ(host.notices, 0);
    diagram.LeftMove({17, 10});  // 7 pixels: a pan
    EXPECT_DOUBLE_EQ(diagram.xOffset(), 207);
    EXPECT_DOUBLE_EQ(diagram.yOffset(), 150);
    EXPECT_EQ(host.wholes, 1);
    const Point planet = diagram.pixel(*tree.planet);
    diagram.LeftDown({planet.x + 3, planet.y + 3});
    diagram.LeftMove({planet.x + 5, planet.y + 5});
    EXPECT_EQ(diagram.focus(), tree.planet);
    EXPECT_EQ(host.notices, 1);
    // The old and the new focus rectangles repaint.
    ASSERT_EQ(host.rects.size(), 2u);
    EXPECT_EQ(host.rects[1], diagram.iconRect(*tree.planet));
    // The icon's right and bottom edges lie outside it.
    EXPECT_EQ(diagram.HitTest({planet.x + 6, planet.y}), nullptr);
    EXPECT_EQ(diagram.HitTest({planet.x - 6, planet.y - 6}), tree.planet);
}

TEST_F(OrbitDiagramTest, RightDragZoomsAboutTheCentreWithinBounds)
{
    diagram.SetCentre(tree.planet);
    const double scale = diagram.scale();
    const double centreX = pixelX(*tree.planet);
    diagram.LeftDown({100, 100});
    diagram.RightMove({150, 100});
    EXPECT_DOUBLE_EQ(diagram.scale(), scale * 1.5);
    EXPECT_NEAR(pixelX(*tree.planet), centreX, 1e-6);
    diagram.RightMove({153, 103});  // inside the dead zone nothing happens
    EXPECT_DOUBLE_EQ(diagram.scale(), scale * 1.5);
    // A move of 100 pixels or more to the left shrinks by a tenth at most per step.
    diagram.RightMove({-100, 100});
    EXPECT_DOUBLE_EQ(diagram.scale(), scale * 1.5 * 0.1);
    for (int k = 0; k < 40; ++k) {
        diagram.RightMove({-1000, 100});
        diagram.LeftDown({0, 100});
    }
    EXPECT_DOUBLE_EQ(diagram.scale(), OrbitDiagram::MIN_SCALE);
    for (int k = 0; k < 40; ++k) {
        diagram.LeftDown({0, 100});
        diagram.RightMove({1000, 100});
    }
    EXPECT_DOUBLE_EQ(diagram.scale(), OrbitDiagram::MAX_SCALE);
}

TEST_F(OrbitDiagramTest, RightButtonFocusesTheBodyHitAndAnswersIt)
{
    const Point belt = diagram.pixel(*tree.belt);
    EXPECT_EQ(diagram.RightDown({belt.x, belt.y}), tree.belt);
    EXPECT_EQ(diagram.FocusedBody(), tree.belt);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(diagram.RightDown({2, 2}), nullptr);
    EXPECT_EQ(diagram.FocusedBody(), tree.belt);
    EXPECT_EQ(diagram.FocusedSystem(), nullptr);
}

TEST_F(OrbitDiagramTest, SatellitesInsideTwelvePixelsHideAndMarkTheirParent)
{
    const Rect window{0, 0, 400, 300};
    const auto labelOf = [&](const TBODY* b) {
        for (const DiagramBody& d : diagram.Scene(window))
            if (d.body == b)
                return d.label;
        return std::string("(not drawn)");
    };
    EXPECT_EQ(labelOf(tree.planet), "Terra+");
    EXPECT_EQ(labelOf(tree.moon), "(not drawn)");
    EXPECT_EQ(labelOf(tree.root), "Sol");
    // Satellites are drawn before their parents.
    const std::vector<DiagramBody> scene = diagram.Scene(window);
    EXPECT_EQ(scene.back().body, tree.root);
    // Zoomed in until the moon's 0.002 AU reach 12 pixels, it shows.
    diagram.SetCentre(tree.planet);
    EXPECT_EQ(labelOf(tree.planet), "Terra");
    EXPECT_EQ(labelOf(tree.moon), "Luna");
    // Names are cut at 14 characters before the mark.
    tree.planet->world.SETNAME("ABCDEFGHIJKLMNOPQ");
    diagram.SetCentre(tree.root);
    EXPECT_EQ(labelOf(tree.planet), "ABCDEFGHIJKLMN+");
}

TEST_F(OrbitDiagramTest, BeltsGetARingOfAtMost63IconsAndOthersTrailsOfThreePoints)
{
    const Rect huge{-2000000000, -2000000000, 2000000000, 2000000000};
    const auto ringOf = [&]() {
        for (const DiagramBody& d : diagram.Scene(huge))
            if (d.body == tree.belt)
                return d.ring.size();
        return std::size_t{999};
    };
    // The belt at orbit 4 (1.8 AU): 12 / scale / 1.8 rad a step.
    const double step = 12 / diagram.scale() / 1.8;
    EXPECT_EQ(ringOf(), static_cast<std::size_t>(std::ceil(6.28318 / step) - 1));
    diagram.LeftDown({0, 0});
    diagram.RightMove({1000, 0});
    EXPECT_EQ(ringOf(), 63u);
    const std::vector<DiagramBody> scene = diagram.Scene(huge);
    for (const DiagramBody& d : scene) {
        if (d.body == tree.planet) {
            ASSERT_EQ(d.ahead.size(), 4u);
            ASSERT_EQ(d.behind.size(), 4u);
            EXPECT_EQ(d.ahead[0], diagram.pixel(*tree.planet));
            EXPECT_EQ(d.ahead[3], diagram.pixel(*tree.planet, 3 * 0.17453277777777776));
            EXPECT_EQ(d.behind[1], diagram.pixel(*tree.planet, -0.17453277777777776));
        }
    }
    // A trail ends after its first point outside the visible area.
    const Point at = diagram.pixel(*tree.planet);
    for (const DiagramBody& d : diagram.Scene(Rect{at.x, at.y, at.x + 1, at.y + 1})) {
        if (d.body == tree.planet) {
            EXPECT_EQ(d.ahead.size(), 2u);
        }
    }
}

}  // namespace
}  // namespace viewer
