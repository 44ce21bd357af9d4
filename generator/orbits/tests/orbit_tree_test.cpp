/*
 * Builds whole star systems from seeds and checks the resulting trees: links, order of orbits,
 * placing of companions, giants, belts and the main world, and the binary record stream. The main
 * world is generated first and the star tree is then grown around it, since the tree takes its
 * stars and its numbers of giants and belts from there. Rules are checked over hundreds of seeds,
 * and tests with several possible outcomes count each one, so that a rule which never came into
 * play fails as well. The shipped settings are loaded before each test.
 */
#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "universe/mainworld.h"
#include "shipped_ini.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A system's main world and its tree, generated as the system does it, with
// no system behind them.
struct Tree {
    TMAINWORLD mainWorld;
    std::unique_ptr<TBODYSTAR> root = std::make_unique<TBODYSTAR>(nullptr);

    explicit Tree(int32_t s, int16_t maturity = 3)
    {
        // The product is taken unsigned because a signed overflow would be undefined; large seeds
        // simply wrap.
        mainWorld.GENERATE(maturity, s, s ^ 0x5a5a, static_cast<int32_t>(static_cast<uint32_t>(s) * 3u));
        grow(s);
    }
    void grow(int32_t s)
    {
        TRAND dice;
        // Seeds fresh dice from the place alone, so the tree does not depend on how many throws
        // the main world used.
        dice.MAGIC(s, 8);
        root->GENERATE(dice, mainWorld, 0);
    }
};

class OrbitTree : public ::testing::Test {
protected:
    // Runs before each test body, so the settings are in place before any tree is generated there.
    void SetUp() override { useShippedIni(); }
};

// Everything generated about every body, names of stars and giants aside.
std::string dump(TBODY* root)
{
    std::string text;
    char line[512];
    for (TBODY* b = root; b; b = b->NEXT(root)) {
        // 17 significant digits tell any two different doubles apart, so equal lines mean equal
        // values and not just close ones. The depth puts the shape of the tree into the text.
        std::snprintf(line, sizeof line, "%d %d %.17g %.17g %.17g %.17g %.17g %d %d %d|", b->DEPTH(), b->kind, b->orbit,
                      b->diameter, b->density, b->mass, b->eccentricity, b->tilt, b->isMainWorld, b->seed);
        text += line;
        if (b->kind == BODY_WORLD || b->kind == BODY_TOIDS)
            text += b->SONELINE(nullptr);
        text += '\n';
    }
    return text;
}

TEST_F(OrbitTree, SamePlaceGivesTheSameTree)
{
    stelvane_test::MessageRecorder recorder;
    for (int32_t s = 1; s <= 300; ++s) {
        Tree first(s * 7727);
        Tree second(s * 7727);
        ASSERT_EQ(dump(first.root.get()), dump(second.root.get())) << s;
    }
    // The streamed text is evaluated only when the check fails, so the first entry is read only if
    // there is one.
    EXPECT_TRUE(recorder.texts().empty()) << recorder.texts()[0];
}

TEST_F(OrbitTree, LinksOrderAndRadiiHoldEverywhere)
{
    stelvane_test::MessageRecorder recorder;
    for (int32_t s = 1; s <= 300; ++s) {
        Tree tree(s * 104723);
        int mainWorlds = 0;
        for (TBODY* b = tree.root.get(); b; b = b->NEXT(tree.root.get())) {
            // The root has no orbit of its own and keeps radius 0; for all other bodies the radius
            // must follow from the orbit.
            EXPECT_DOUBLE_EQ(b->radius, b->parent ? TBODY::ORBITTORADIUS(b->orbit) : 0.0);
            for (TBODY* m = b->satellites; m; m = m->next) {
                EXPECT_EQ(m->parent, b);
                if (m->next) {
                    EXPECT_EQ(m->next->prev, m);
                    // Siblings are sorted by orbit, but two may share one, hence not strictly
                    // less.
                    EXPECT_LE(m->orbit, m->next->orbit);
                }
            }
            // Companion stars hang directly from the root; a star never circles a companion.
            if (b->kind == BODY_STAR) {
                EXPECT_LE(b->DEPTH(), 1);
            }
            mainWorlds += b->isMainWorld;
            // A main-world belt is known by its diameter and not by the flag. If it carried both
            // it would be counted twice and the total of 1 would fail.
            if (b->kind == BODY_TOIDS && static_cast<TBODYTOIDS*>(b)->diameter > 0.0) {
                ++mainWorlds;  // only the main-world belt has physical figures
                EXPECT_STREQ(b->SNAME(), tree.mainWorld.SNAME());
            }
        }
        EXPECT_EQ(mainWorlds, 1) << s;
    }
}

TEST_F(OrbitTree, PrimaryPlacesNoGiantsWhenTheMainWorldHasNone)
{
    int checked = 0;
    for (int32_t s = 1; s <= 400; ++s) {
        Tree tree(s * 613);
        int giants = 0, belts = 0;
        for (TBODY* b = tree.root->satellites; b; b = b->next) {
            giants += b->kind == BODY_GIANT;
            belts += b->kind == BODY_TOIDS && b->diameter == 0.0;  // the main world's belt aside
        }
        // An upper limit only: the root may end up with fewer giants and belts than the main world
        // lists.
        EXPECT_LE(giants, tree.mainWorld.gasGiants);
        EXPECT_LE(belts, tree.mainWorld.belts);
        if (tree.mainWorld.gasGiants == 0) {
            EXPECT_EQ(giants, 0);
            ++checked;
        }
    }
    // Makes sure that the case without giants came up at all among the 400 systems.
    EXPECT_GT(checked, 0);
}

TEST_F(OrbitTree, CompanionsFollowTheirDistance)
{
    int close = 0, near = 0, far = 0;
    // Stops as soon as each of the three distances has been seen; 2000 systems is the limit for
    // finding them.
    for (int32_t s = 1; s <= 2000 && (close == 0 || near == 0 || far == 0); ++s) {
        Tree tree(s * 104729);
        for (TBODY* b = tree.root->satellites; b; b = b->next) {
            if (b->kind != BODY_STAR)
                continue;
            if (b->orbit < 1.0) {
                // A companion closer than orbit 1 has no room for bodies of its own.
                EXPECT_EQ(b->satellites, nullptr);
                ++close;
            } else if (b->orbit <= 14.0) {
                // Below orbit d only; captured worlds sit on fractional orbits.
                const int limit = b->orbit < 2.0    ? 1
                                  : b->orbit < 4.0  ? 2
                                  : b->orbit < 6.0  ? 3
                                  : b->orbit < 8.0  ? 4
                                  : b->orbit < 10.0 ? 5
                                  : b->orbit < 12.0 ? 6
                                                    : 7;
                for (TBODY* m = b->satellites; m; m = m->next) {
                    // Only whole orbits are slots and obey the limit. A companion at orbit 7 has
                    // limit 4, so its slots are 0 to 3.
                    if (m->orbit == static_cast<int>(m->orbit)) {
                        EXPECT_LT(m->orbit, limit);
                    }
                }
                ++near;
            } else {
                ++far;
            }
        }
    }
    EXPECT_GT(close, 0);
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
}

// The flag marks a world; a main-world belt shows itself by having a diameter, which other belts
// leave at 0.
bool isMainWorldBody(const TBODY* b) { return b->isMainWorld || (b->kind == BODY_TOIDS && b->diameter > 0.0); }

TEST_F(OrbitTree, MainWorldTakesItsSlotOrAGiantThereOrTheOrbitOf288K)
{
    int inSlot = 0, onGiant = 0, outside = 0;
    for (int32_t s = 1; s <= 600; ++s) {
        Tree tree(s * 2654435);
        TBODYSTAR& root = *tree.root;
        // The slot is the middle of the two limits, rounded: limits 2.2 and 3.4 give 6.6 * 0.5 =
        // 3.3, so slot 3. Dim stars can have negative limits, and the result is then held at 0.
        const int o = std::max(0, static_cast<int>((root.innerLimit + root.outerLimit + 1.0) * 0.5));
        const TBODY* main = nullptr;
        for (TBODY* b = &root; b; b = b->NEXT(&root))
            if (isMainWorldBody(b))
                main = b;
        ASSERT_NE(main, nullptr) << s;
        if (main->parent == &root && main->orbit == o) {
            ++inSlot;
        } else if (main->parent->kind == BODY_GIANT) {
            // When a giant already holds the slot, the main world becomes its satellite. A belt
            // cannot circle a giant, so the body must be a world.
            EXPECT_EQ(main->parent->orbit, o);
            EXPECT_EQ(main->kind, BODY_WORLD);
            ++onGiant;
        } else {
            EXPECT_EQ(main->parent, &root);
            // The last resort is the distance that gives 288 K, usually a fractional orbit and
            // directly around the root.
            EXPECT_DOUBLE_EQ(main->orbit, root.DISTANCEFOR(288.0, 0.2, 1.0));
            ++outside;
        }
    }
    EXPECT_GT(inSlot, 0);
    EXPECT_GT(onGiant, 0);
    EXPECT_GT(outside, 0);
}

TEST_F(OrbitTree, EveryStarWithSlotsCapturesOneToFourWorlds)
{
    for (int32_t s = 1; s <= 300; ++s) {
        Tree tree(s * 40503);
        for (TBODY* star = tree.root.get(); star; star = star->NEXT(tree.root.get())) {
            // The kind is tested before the cast, as only a star has a size class. Class 0 stands
            // for a star without slots and is passed over.
            if (star->kind != BODY_STAR || !static_cast<TBODYSTAR*>(star)->sizeClass)
                continue;
            int captured = 0;
            // Captured worlds are told from regular ones by their fractional orbit. The main world
            // is left out because it can lie on such an orbit too.
            for (TBODY* b = star->satellites; b; b = b->next)
                captured += b->kind == BODY_WORLD && !b->isMainWorld && b->orbit != static_cast<int>(b->orbit);
            if (star->parent && star->orbit < 1.0) {
                EXPECT_EQ(captured, 0);
            } else {
                EXPECT_GE(captured, 1) << s;
                EXPECT_LE(captured, 4) << s;
            }
        }
    }
}

// The root still takes its details: code -1 and class 0 are held to the
// tables' first cell, Ia B0 (mass 60, radius 52), and both are reported.
TEST_F(OrbitTree, MainWorldWithoutAPrimaryGetsARootWithoutSatellites)
{
    stelvane_test::MessageRecorder recorder;
    Tree tree(99, -1);
    ASSERT_EQ(tree.mainWorld.stars[0].spectral, -1);
    EXPECT_EQ(tree.root->satellites, nullptr);
    EXPECT_EQ(tree.root->spectral, -1);
    EXPECT_DOUBLE_EQ(tree.root->mass, 60);
    // The diameter is twice the table's radius of 52.
    EXPECT_DOUBLE_EQ(tree.root->diameter, 104);
    EXPECT_GT(tree.root->outerLimit, tree.root->innerLimit);
    EXPECT_FALSE(recorder.texts().empty());
}

TEST_F(OrbitTree, DimStarsDrawOnlySlotsOfTheTable)
{
    // White dwarfs put their habitable zone below orbit 0: the giants' first
    // range starts at a negative orbit.
    int giants = 0;
    for (int32_t s = 1; s <= 200; ++s) {
        // Built by hand instead of through Tree, because the stars and the number of giants must
        // be changed after the main world is generated and before the tree grows from it.
        TMAINWORLD mainWorld;
        mainWorld.GENERATE(3, s, s, s);
        mainWorld.gasGiants = 5;
        mainWorld.stars[0].spectral = 65;
        mainWorld.stars[0].sizeClass = STAR_D;
        mainWorld.stars[1].spectral = -1;
        TBODYSTAR root(nullptr);
        TRAND dice;
        dice.MAGIC(s, 8);
        root.GENERATE(dice, mainWorld, 0);
        // Without a negative inner limit the system would not show the case at all, so the test
        // stops here.
        ASSERT_LT(root.innerLimit, 0.0);
        for (TBODY* b = root.satellites; b; b = b->next) {
            if (b->kind == BODY_GIANT) {
                EXPECT_GE(b->orbit, 0.0);
                EXPECT_LE(b->orbit, 10.0);
                ++giants;
            }
        }
    }
    // 200 systems with up to 5 giants each allow at most 1000; asking for more than 300 keeps the
    // orbit checks from passing on nearly empty systems.
    EXPECT_GT(giants, 300);
}

TEST_F(OrbitTree, RecordStreamBytes)
{
    TBODYSTAR star(nullptr);
    auto* giant = new TBODYGIANT(nullptr);
    star.DROPIN(giant, 2.0);
    const std::string path = (stelvane_test::home() / "two.bin").string();
    std::FILE* f = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    // Writes straight to the descriptor and leaves its position at the end, so it has to be moved
    // back before reading.
    ASSERT_EQ(star.WRITE(fileno(f)), 1);
    // Larger than the 28 bytes expected, so surplus output would be read as well and fail the
    // comparison.
    std::vector<unsigned char> bytes(64);
    ::lseek(fileno(f), 0, SEEK_SET);
    bytes.resize(static_cast<std::size_t>(::read(fileno(f), bytes.data(), bytes.size())));
    std::fclose(f);
    // star: kind, orbit 0.0, satellite tag 3; giant: kind, orbit 2.0, no
    // satellite, no sibling; star: no sibling.
    const std::vector<unsigned char> want = {2, 0, 0, 0, 0, 0, 0, 0,    0, 0, 3, 0, 3, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0x40, 5, 0, 5, 0, 5, 0};
    EXPECT_EQ(bytes, want);
}

TEST_F(OrbitTree, RecordStreamRoundTripsKindsAndOrbits)
{
    Tree tree(424242);
    const std::string path = (stelvane_test::home() / "tree.bin").string();
    std::FILE* f = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    const int fd = fileno(f);
    ASSERT_EQ(tree.root->WRITE(fd), 1);
    std::fflush(f);
    std::rewind(f);
    ::lseek(fd, 0, SEEK_SET);
    TBODYSTAR copy(nullptr);
    ASSERT_EQ(copy.READ(fd), 1);
    TBODY* a = tree.root.get();
    TBODY* b = &copy;
    // Walks both trees in step. If one has fewer bodies the loop ends early, and the null checks
    // after it catch the other.
    for (; a && b; a = a->NEXT(tree.root.get()), b = b->NEXT(&copy)) {
        EXPECT_EQ(a->kind, b->kind);
        EXPECT_EQ(a->orbit, b->orbit);
        // The radius is not part of the stream, so reading has to work it out from the orbit.
        EXPECT_EQ(b->radius, TBODY::ORBITTORADIUS(b->orbit));
        EXPECT_EQ(a->DEPTH(), b->DEPTH());
        if (b->prev) {
            EXPECT_EQ(b->prev->next, b);
        }
    }
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);

    // A stream whose root is not a star is refused.
    ::lseek(fd, 0, SEEK_SET);
    TBODYGIANT giant(nullptr);
    EXPECT_EQ(giant.READ(fd), 0);
    // A stream cut short ends with 0.
    ASSERT_EQ(::ftruncate(fd, 40), 0);
    ::lseek(fd, 0, SEEK_SET);
    TBODYSTAR shortCopy(nullptr);
    EXPECT_EQ(shortCopy.READ(fd), 0);
    std::fclose(f);
}

}  // namespace
