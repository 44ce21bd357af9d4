/*
 * Covers the system list and the text and pictures of its lines. The list mixes systems with null
 * points, and its focus questions look at different items: system and coordinates follow the
 * selection, the universe follows the last item. systemLine then splits a system's one-line text
 * into columns and turns bases, gas giants and stars into picture numbers, with starPicture
 * choosing the star.
 */
#include "cell_content.h"
#include "command_ids.h"
#include "system_list.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <cstring>

namespace viewer {
namespace {

class SystemListTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    TSYSTEM* someSystem()
    {
        for (int32_t x = 0;; ++x)
            if (universe.SYSEXISTS(x, 0, 0))
                return universe.GENERATE(x, 0, 0);
    }

    stelvane_test::MessageRecorder messages;
    TIMPERIUM universe;
};

TEST_F(SystemListTest, FocusIsTheSelectionOrTheFirstItemAndTheLastItemsUniverse)
{
    SystemList list;
    EXPECT_EQ(list.FocusedSystem(), nullptr);
    EXPECT_EQ(list.FocusUniverse(), nullptr);
    list.AddNullPoint(universe, -1, -1, 0);
    TSYSTEM* system = someSystem();
    list.AddSystem(system);
    // Short numbers count from one within a sector, so (-1, -1) is the last column and row of the
    // neighbouring one, 32 and 40.
    EXPECT_EQ(list.items()[0].shortNumber, "3240");
    EXPECT_EQ(list.FocusedSystem(), nullptr);  // the first item is a null point
    EXPECT_EQ(list.FocusUniverse(), &universe);
    list.select(1);
    EXPECT_EQ(list.FocusedSystem(), system);
    int32_t x = 0, y = 0, z = 0;
    ASSERT_TRUE(list.FocusCoordinates(x, y, z));
    EXPECT_EQ(x, system->x);
    list.AddNullPoint(universe, 5, 5, 0);
    // The system is still selected, but the last item is now a null point, so there is no
    // universe.
    EXPECT_EQ(list.FocusUniverse(), nullptr);
    list.Clear();
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(list.selection(), -1);
}

TEST_F(SystemListTest, ALineSplitsNameFromProfileAndEndsWithTheMarks)
{
    TSYSTEM* system = someSystem();
    TMAINWORLD& world = system->mainWorld;
    world.SETNAME("Averyveryverylongname");
    world.bases = BASE_NAVAL | BASE_LOCAL;
    world.gasGiants = 2;
    world.stars[0].spectral = 42;  // G2
    world.stars[1].spectral = -1;
    world.stars[2].spectral = 61;  // a third without a second does not count
    // The size class is copied from the first star so that only the missing second star keeps this
    // one out.
    world.stars[2].sizeClass = world.stars[0].sizeClass;
    const SystemLine line = systemLine(*system);
    EXPECT_EQ(line.shortNumber, universe.SSHORTNUM(system->x, 0, 0));
    EXPECT_EQ(line.name, "Averyveryveryl");
    // The name takes 14 characters and the details begin one further on, past the column that
    // separates a short name from its profile.
    EXPECT_EQ(line.details.rfind("ngname ", 0), 0u);
    // Two gas giants give one picture, and spectral 42 gives 42 / 10 = 4.
    EXPECT_EQ(line.marks, (std::vector<int>{PIC_NAVAL_BASE, PIC_LOCAL_BASE, PIC_GAS_GIANT, PIC_STAR_O + 4}));
    world.SETNAME("Ab");
    world.stars[1].spectral = 15;
    world.stars[1].sizeClass = world.stars[0].sizeClass;
    const SystemLine two = systemLine(*system);
    EXPECT_EQ(two.name, "Ab            ");
    EXPECT_EQ(two.details.rfind(world.upp.SUPP(), 0), 0u);
    // Stars are listed from the third to the first: 61, 15 and 42 give 6, 1 and 4.
    EXPECT_EQ(std::vector<int>(two.marks.end() - 3, two.marks.end()),
              (std::vector<int>{PIC_STAR_O + 6, PIC_STAR_O + 1, PIC_STAR_O + 4}));
    universe.DELETE(system);
}

TEST(StarPicture, BySpectralTens)
{
    const int16_t codes[] = {0, 9, 10, 29, 30, 45, 59, 60, 69, 99};
    // The tens digit picks the picture and stops at 6, so 99 shares the picture of 60.
    const int pictures[] = {0, 0, 1, 2, 3, 4, 5, 6, 6, 6};
    for (std::size_t k = 0; k < std::size(codes); ++k)
        EXPECT_EQ(starPicture(codes[k]), PIC_STAR_O + pictures[k]) << codes[k];
}

}  // namespace
}  // namespace viewer
