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
            universe.DELETE(s);
            ++found;
        }
    EXPECT_GT(found, 0);
    EXPECT_TRUE(messages.texts().empty());
}

TEST(CellContent, WorldPictureBySizeThenWater)
{
    struct Case {
        int16_t size, hydrographics;
        int picture;
    };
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
