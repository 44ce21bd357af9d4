/*
 * Checks TBODY through a bare subclass: the orbit scale, the satellite tree, the physical
 * formulas, the dice tables and the text formatters. The tree tests hang nodes on a root with
 * DROPIN, which sets the links and the radius that walks, positions and orbit texts then depend
 * on. Dice tests start from a fixed seed, and the one for satellite radii replays its throws on a
 * twin generator.
 */
#include "orbits/body.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A plain body of a chosen kind.
class Node : public TBODY {
public:
    explicit Node(int16_t k, double m = 1.0) : TBODY(nullptr)
    {
        kind = k;
        mass = m;
    }
    char* SONELINE(char* buffer) override { return buffer; }
};

std::vector<double> orbitsOf(const TBODY& body)
{
    std::vector<double> orbits;
    for (const TBODY* s = body.satellites; s; s = s->next)
        orbits.push_back(s->orbit);
    return orbits;
}

TEST(BodyOrbits, RadiusAndOrbitNumbersRoundTheScale)
{
    EXPECT_DOUBLE_EQ(TBODY::ORBITTORADIUS(0), 0.3);
    EXPECT_DOUBLE_EQ(TBODY::ORBITTORADIUS(3), 1.0);
    EXPECT_DOUBLE_EQ(TBODY::ORBITTORADIUS(5), 3.4);
    EXPECT_DOUBLE_EQ(TBODY::ORBITTORADIUS(-1), 0.0);
    // The inverse gives 0 for 0.2 but 0.5 for 0.3, the radius of orbit 0, so the round trips below
    // start above that.
    EXPECT_DOUBLE_EQ(TBODY::RADIUSTOORBIT(1.0), 3.0);
    EXPECT_DOUBLE_EQ(TBODY::RADIUSTOORBIT(0.2), 0.0);
    EXPECT_DOUBLE_EQ(TBODY::RADIUSTOORBIT(0.3), 0.5);
    for (double orbit : {0.7, 2.0, 7.25, 19.0})
        EXPECT_NEAR(TBODY::RADIUSTOORBIT(TBODY::ORBITTORADIUS(orbit)), orbit, 1e-9);
}

// A body goes in before the first satellite whose orbit is not smaller. Both next and prev are
// checked, since a walk in one direction would not show a broken link in the other.
TEST(BodyTree, DropInKeepsTheListSortedAndEqualOrbitsGoFirst)
{
    Node root(BODY_STAR);
    auto* a = new Node(BODY_WORLD);
    root.DROPIN(a, 3.0);
    EXPECT_EQ(root.satellites, a);
    EXPECT_EQ(a->prev, nullptr);
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->parent, &root);
    EXPECT_DOUBLE_EQ(a->radius, 1.0);

    auto* b = new Node(BODY_WORLD);
    root.DROPIN(b, 3.0);  // equal to the first: goes first
    EXPECT_EQ(root.satellites, b);
    auto* c = new Node(BODY_WORLD);
    root.DROPIN(c, 7.0);  // beyond the last
    auto* d = new Node(BODY_WORLD);
    root.DROPIN(d, 7.0);  // equal to a later one: just before it
    auto* e = new Node(BODY_WORLD);
    root.DROPIN(e, 5.0);
    EXPECT_EQ(orbitsOf(root), (std::vector<double>{3, 3, 5, 7, 7}));
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->next, e);
    EXPECT_EQ(e->next, d);
    EXPECT_EQ(d->next, c);
    EXPECT_EQ(c->prev, d);
    EXPECT_EQ(d->prev, e);
    EXPECT_EQ(c->INNERMOST(), b);
    EXPECT_EQ(b->OUTERMOST(), c);
}

TEST(BodyTree, FindBodyTakesTheNearerAndTheOuterOnATie)
{
    Node root(BODY_STAR);
    EXPECT_EQ(root.FINDBODY(3.0), nullptr);
    auto* two = new Node(BODY_WORLD);
    auto* four = new Node(BODY_WORLD);
    root.DROPIN(two, 2.0);
    root.DROPIN(four, 4.0);
    // 3.0 is 1.0 from both bodies and the outer wins; 2.9 is 0.9 from the first and 1.1 from the
    // second.
    EXPECT_EQ(root.FINDBODY(3.0), four);
    EXPECT_EQ(root.FINDBODY(2.9), two);
    EXPECT_EQ(root.FINDBODY(3.1), four);
    EXPECT_EQ(root.FINDBODY(-5.0), two);
    EXPECT_EQ(root.FINDBODY(4.0), four);
    EXPECT_EQ(root.FINDBODY(40.0), four);
}

// NEXT goes down to the first satellite, then to the next sibling, then to that of an ancestor,
// and gives null once it would leave the subtree of the body passed in.
TEST(BodyTree, PreOrderWalkDepthAndTopmost)
{
    Node root(BODY_STAR);
    auto* giant = new Node(BODY_GIANT);
    auto* moon = new Node(BODY_WORLD);
    auto* outer = new Node(BODY_WORLD);
    auto* inner = new Node(BODY_WORLD);
    root.DROPIN(giant, 4.0);
    root.DROPIN(outer, 8.0);
    root.DROPIN(inner, 1.0);
    giant->DROPIN(moon, -0.9);

    std::vector<TBODY*> walk;
    for (TBODY* b = &root; b; b = b->NEXT(&root))
        walk.push_back(b);
    EXPECT_EQ(walk, (std::vector<TBODY*>{&root, inner, giant, moon, outer}));
    EXPECT_EQ(outer->NEXT(&root), nullptr);
    EXPECT_EQ(moon->NEXT(giant), nullptr);  // the walk of the giant's subtree ends there
    EXPECT_EQ(root.DEPTH(), 0);
    EXPECT_EQ(moon->DEPTH(), 2);
    EXPECT_EQ(moon->TOPMOST(), &root);
    // One blank per level stands before the colon: two at depth 2, none for the root.
    EXPECT_STREQ(moon->SONELINEPREFIX(), "  : ");
    EXPECT_STREQ(root.SONELINEPREFIX(), ": ");
}

TEST(BodyPhysics, PositionsPeriodsAndJourneys)
{
    Node root(BODY_STAR, 1.0);
    auto* world = new Node(BODY_WORLD);
    root.DROPIN(world, 3.0);
    // Starting from 1 shows that the root writes its zeros itself.
    double x = 1, y = 1, z = 1;
    root.GETXYZ(x, y, z, 123.0, 0.5);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    world->GETXYZ(x, y, z, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_DOUBLE_EQ(world->ORBITALPERIOD(), 1.0);
    EXPECT_DOUBLE_EQ(root.ORBITALPERIOD(), 0.0);
    // One period turns the body by 3.14159, about half a circle.
    world->GETXYZ(x, y, z, 1.0, 0.0);
    // 3.14159 falls short of pi by about 2.7e-6, which shifts the cosine by only some 3.5e-12,
    // well inside the tolerance.
    EXPECT_NEAR(y, -1.0, 1e-9);
    EXPECT_NEAR(world->DISTANCETO(root, 0.0), 1.0, 1e-12);
    // Speeding up over half the way and braking over the other half takes 2 * sqrt(distance /
    // acceleration). One AU at 1 g is about 247,100 seconds, or 2.86 days.
    EXPECT_NEAR(TBODY::TIMETO(1.0, 1.0), 2.0 * std::sqrt(149600000000.0 / 9.8) / 86400.0, 1e-12);
}

TEST(BodyPhysics, DegenerateFiguresReachNoDivisionByZero)
{
    // Recording starts before the bodies exist, so the count at the end covers every call of the
    // test.
    stelvane_test::MessageRecorder recorder;
    Node root(BODY_STAR, 0.0);  // a massless parent: no period
    auto* world = new Node(BODY_WORLD);
    root.DROPIN(world, 3.0);
    auto* centre = new Node(BODY_WORLD);
    root.DROPIN(centre, -1.0);  // radius 0
    double x, y, z;
    world->GETXYZ(x, y, z, 5.0, 0.0);
    EXPECT_EQ(y, 0.0);
    centre->GETXYZ(x, y, z, 5.0, 0.0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(TBODY::ORBITALPERIOD(1.0, 0.0), 0.0);
    EXPECT_EQ(TBODY::CALCULATEDENSITYFROMMASSANDDIAMETER(1.0, 0.0), 0.0);
    EXPECT_EQ(TBODY::TIMETO(1.0, 0.0), 0.0);
    EXPECT_EQ(recorder.texts().size(), 2u);  // the invalid mass and diameter are still reported
}

// The density comes back as the input times 5.157e-28, which is 1 / 1.939e27, the
// tonnes-to-solar-mass factor, so a round trip has to allow for it.
TEST(BodyPhysics, MassAndDensityAreInverse)
{
    const double au = 12800.0 * 6.684491978609626e-09;
    const double r = 6400000.0;
    const double mass = TBODY::CALCULATEMASSFROMDENSITYANDDIAMETER(0.5, au);
    EXPECT_NEAR(mass, r * r * r * 0.5 * 5.157297576070139e-28 * 3.14159, 1e-20);
    EXPECT_NEAR(TBODY::CALCULATEDENSITYFROMMASSANDDIAMETER(mass, au), 0.5 * 5.157297576070139e-28, 1e-36);
}

TEST(BodyDice, TiltAndEccentricityStayInTheirTables)
{
    TRAND dice;
    dice.SRAND(77);
    for (int i = 0; i < 2000; ++i) {
        const int16_t tilt = TBODY::GENERATETILT(dice);
        EXPECT_GE(tilt, 0);
        EXPECT_LE(tilt, 90);
        const double e = TBODY::GENERATEECCN(dice);
        EXPECT_GE(e, 0.0);
        EXPECT_LE(e, 0.3);
    }
}

TEST(BodyDice, SatelliteRadiusThrowsThreeTimes)
{
    Node giant(BODY_GIANT);
    giant.diameter = 2.0;
    TRAND dice, copy;
    dice.SRAND(5);
    copy.SRAND(5);
    // Declarators are evaluated left to right, so a, b and c are the first, second and third
    // throw.
    const int16_t a = copy.D(2), b = copy.D(2), c = copy.D(2);
    // The first throw picks near or far, the second the multiple, and the third spreads it by up
    // to half either way. With b = 7 and c = 7 the radius is 8 diameters for a = 6 and 40 for a =
    // 8.
    const double m = a <= 7 ? b + 1 : (b + 1) * 5;
    EXPECT_DOUBLE_EQ(giant.GENERATESATELITERADIUS(dice), 2.0 * ((c - 7) * 0.1 + 1.0) * m);
    EXPECT_EQ(dice.state, copy.state);
}

TEST(BodyTexts, BodyOutsideASystemHasTheEmptyName)
{
    Node lone(BODY_GIANT);
    EXPECT_STREQ(lone.SNAME(), "");
    EXPECT_EQ(lone.name, nullptr);
}

// The text is copied at once because all cases share one buffer; a stored pointer would show the
// last text in every case.
struct TextCase {
    std::string got;
    const char* want;
};

TEST(BodyTexts, FormattersWriteTheirUnits)
{
    char buffer[XRG_BODY_TEXT];
    // 400 days read 1.09514 years because a year counts 365.25 days; a month counts 28. The 0
    // after temperatures and tilts is part of the unit: 300 K gives 27 and then 0C. In SHEX, J at
    // 18 and Z at 33 show that two letters are skipped, one of them before J.
    const std::vector<TextCase> cases = {
        {TBODY::SDAYS(0.5, buffer), "12.0 h"},
        {TBODY::SDAYS(400.0, buffer), "1.09514 yrs"},
        {TBODY::SDAYS(0.01, buffer), "14.4 m"},
        {TBODY::SDAYS(3.0, buffer), " 3.0 d"},
        {TBODY::SDAYS(14.0, buffer), " 2.0 wk"},
        {TBODY::SDAYS(56.0, buffer), " 2.0 mnth"},
        {TBODY::SDISTANCE(0.1, buffer), "14.96MKm"},
        {TBODY::SDISTANCE(0.2, buffer), "0.2AU"},
        {TBODY::SDISTANCE(1e-06, buffer), "149.6Km"},
        {TBODY::SDISTANCE(1e-09, buffer), "149.6m"},
        {TBODY::STEMP(300.0, buffer), "270C"},
        {TBODY::STEMP(1000.0, buffer), "10000K"},
        {TBODY::STEMP(173.0, buffer), "1730K"},
        {TBODY::SMASS(1.0, buffer), "1SM"},
        {TBODY::SMASS(300000.0 / 1.939e27, buffer), "0.3Mt"},
        {TBODY::SMASS(5.0 / 1.939e27, buffer), "5t"},
        {TBODY::SMASS(0.5 / 1.939e27, buffer), "500kg"},
        {TBODY::SNUM(2.5, buffer), "2.5"},
        {TBODY::SNUM(int32_t{-70000}, buffer), "-70000"},
        {TBODY::STILT(23, buffer), "230"},
        {TBODY::SHEX(-2, buffer), "S"},
        {TBODY::SHEX(-1, buffer), "R"},
        {TBODY::SHEX(-3, buffer), "-"},
        {TBODY::SHEX(33, buffer), "Z"},
        {TBODY::SHEX(18, buffer), "J"},
        {TBODY::SHEX(34, buffer), "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_STREQ(TBODY::SNUM(1.5, nullptr), "1.5");
}

TEST(BodyTexts, OrbitIsCountedInParentDiametersBelowAStar)
{
    Node star(BODY_STAR);
    EXPECT_STREQ(star.SORBIT(nullptr), "");
    auto* three = new Node(BODY_WORLD);
    auto* half = new Node(BODY_WORLD);
    star.DROPIN(three, 3.0);
    star.DROPIN(half, 2.5);
    EXPECT_STREQ(three->SORBIT(nullptr), " 3  ");
    EXPECT_STREQ(half->SORBIT(nullptr), " 2.5");

    auto* giant = new Node(BODY_GIANT);
    // Orbit 0 lies at 0.3 AU, so a giant 0.15 AU wide makes the quotient a whole number.
    giant->diameter = TBODY::ORBITTORADIUS(0.0) / 2.0;
    star.DROPIN(giant, 6.0);
    auto* moon = new Node(BODY_WORLD);
    giant->DROPIN(moon, 0.0);  // 0.3 AU, two diameters
    EXPECT_STREQ(moon->SORBIT(nullptr), " 2  ");
}

}  // namespace
