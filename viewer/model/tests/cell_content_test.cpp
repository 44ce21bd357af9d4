/*
 * Checks what a map cell shows of a system, in two ways. Generated systems are compared with the
 * library's own texts and flags, which proves that the values are passed through; hand-set worlds
 * then pin the marks and pictures to literal expectations. The last test asks for the picture
 * alone, without a system or universe.
 */
#include "cell_content.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/mainworld.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

TEST(CellContent, TextsAndMarksOfAGeneratedSystem)
{
    viewer_test::useShippedIni();
    stelvane_test::MessageRecorder messages;
    TIMPERIUM universe;
    int found = 0;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 10; ++y) {
            // Places without a system are skipped, so the count below tells whether anything was
            // compared.
            if (!universe.SYSEXISTS(x, y, 0))
                continue;
            TSYSTEM* s = universe.GENERATE(x, y, 0);
            const CellContent c = cellContent(*s);
            EXPECT_EQ(c.shortNumber, universe.SSHORTNUM(x, y, 0));
            EXPECT_EQ(c.name, s->mainWorld.SPOPNAME());
            EXPECT_EQ(c.profile, s->mainWorld.upp.SUPP());
            EXPECT_EQ(c.tradeCodes, s->mainWorld.upp.STRADECODES());
            EXPECT_EQ(c.naval, (s->mainWorld.bases & BASE_NAVAL) != 0);
            EXPECT_EQ(c.gasGiants, s->mainWorld.gasGiants > 0);
            EXPECT_EQ(c.water, s->mainWorld.upp.hyd.IVAL() > 0);
            // Each generated system goes back to the universe that made it before the next one is
            // made.
            universe.DELETE(s);
            ++found;
        }
    // Without this the test would pass even if no place in the 8 by 10 block held a system.
    EXPECT_GT(found, 0);
    EXPECT_TRUE(messages.texts().empty());
}

// A hand-made world at a generated place: each base alone, and the picture,
// water and gas-giant marks by its digits.
TEST(CellContent, MarksOfAHandMadeWorld)
{
    viewer_test::useShippedIni();
    TIMPERIUM universe;
    int32_t x = 0;
    // Finds a place on the row y = 0 that holds a system; its generated digits don't matter, since
    // the cases overwrite them.
    while (!universe.SYSEXISTS(x, 0, 0))
        ++x;
    TSYSTEM* s = universe.GENERATE(x, 0, 0);
    struct Case {
        int16_t bases;
        int16_t size, hydrographics, gasGiants;
        bool naval, scout, local, water, giants;
        int picture;
    };
    // Base flags 1 naval, 2 scout, 4 local; pictures 3 belt, 4 wet, 5 dry.
    const Case cases[] = {
        {2, 5, 0, 0, false, true, false, false, false, 5}, {4, 5, 3, 2, false, false, true, true, true, 4},
        {1, 0, 4, 1, true, false, false, true, true, 3},   {0, 8, 10, 0, false, false, false, true, false, 4},
        {7, 0, 0, 3, true, true, true, false, true, 3},
    };
    // One system serves all the cases, so each pass must set every field it depends on, or a value
    // of the previous case would leak in.
    for (const Case& c : cases) {
        TMAINWORLD& w = s->mainWorld;
        w.bases = c.bases;
        w.upp.siz.ASSIGN(c.size);
        w.upp.hyd.ASSIGN(c.hydrographics);
        w.gasGiants = c.gasGiants;
        const CellContent content = cellContent(*s);
        EXPECT_EQ(content.naval, c.naval) << c.bases;
        EXPECT_EQ(content.scout, c.scout) << c.bases;
        EXPECT_EQ(content.local, c.local) << c.bases;
        EXPECT_EQ(content.water, c.water) << c.hydrographics;
        EXPECT_EQ(content.gasGiants, c.giants) << c.gasGiants;
        // Picture and water mark are independent: size 0 with hydrographics 4 shows the belt
        // picture and still has the water mark.
        EXPECT_EQ(content.picture, c.picture) << c.size << "," << c.hydrographics;
    }
    universe.DELETE(s);
}

TEST(CellContent, WorldPictureBySizeThenWater)
{
    struct Case {
        int16_t size, hydrographics;
        int picture;
    };
    // Size 0 gives a belt whatever the water digit; for other sizes, hydrographics 1 is already
    // enough for a wet world.
    const Case cases[] = {
        {0, 5, PIC_BELT}, {0, 0, PIC_BELT}, {4, 0, PIC_DRY_WORLD}, {4, 1, PIC_WET_WORLD}, {10, 10, PIC_WET_WORLD}};
    for (const Case& c : cases) {
        TMAINWORLD world;
        world.upp.siz.ASSIGN(c.size);
        world.upp.hyd.ASSIGN(c.hydrographics);
        EXPECT_EQ(worldPicture(world), c.picture) << c.size << "," << c.hydrographics;
    }
}

}  // namespace
}  // namespace viewer
