/*
 * Checks the editor of a main world and the storing of its result. The editor works on copies:
 * buttons, checks and setters change those, the shown texts are read from them, and the world
 * changes only when the edit is applied. The second fixture stores a generated system in a real
 * sector file and makes the store fail in two ways, to see that the world returns to its earlier
 * state.
 */
#include "mainworld_edit.h"
#include "system_store.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/mainworld.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace viewer {
namespace {

constexpr int STARPORT_UP = 1094, STARPORT_DOWN = 1095;

// Looks a text up by its control number. The marker for a missing text keeps "not shown at all"
// apart from "shown as empty", which the government name test relies on.
std::string shown(MainworldEdit& edit, int id)
{
    for (const DetailText& t : edit.Texts())
        if (t.id == id)
            return t.text;
    return "(none)";
}

class MainworldEditTest : public ::testing::Test {
protected:
    // Gives the fields under test known starting values. 0x300 sets two base bits above the
    // facility flags, so that applying an edit can be seen to drop them.
    void SetUp() override
    {
        viewer_test::useShippedIni();
        world.upp.por.value = 'C';
        world.upp.siz.value = 5;
        world.upp.gov.value = 4;
        world.belts = 1;
        world.gasGiants = 2;
        world.popMultiplier = 5;
        world.stars[0].spectral = 42;
        world.stars[0].sizeClass = STAR_V;
        world.stars[0].SETNAME("Primus");
        world.bases = BASE_SCOUT | BASE_LAB | 0x300;
        world.zone = 'A';
        world.SETNAME("Regina");
    }

    stelvane_test::MessageRecorder messages;
    TMAINWORLD world;
};

TEST_F(MainworldEditTest, StarportStepsRunThroughTheLettersAndWrapAtTheEnds)
{
    struct Case {
        char from;
        int button;
        char to;
    };
    // The run goes from G straight to X. Going down from A lands on X, not Y, and the letter H,
    // outside the run, also steps up to X.
    for (const Case c : {Case{'A', STARPORT_UP, 'B'}, Case{'G', STARPORT_UP, 'X'}, Case{'X', STARPORT_UP, 'Y'},
                         Case{'Y', STARPORT_UP, 'X'}, Case{'X', STARPORT_DOWN, 'G'}, Case{'A', STARPORT_DOWN, 'X'},
                         Case{'B', STARPORT_DOWN, 'A'}, Case{'H', STARPORT_UP, 'X'}}) {
        world.upp.por.value = c.from;
        MainworldEdit edit(world);
        edit.Press(c.button);
        EXPECT_EQ(shown(edit, 1004), std::string(1, c.to)) << c.from;
    }
}

TEST_F(MainworldEditTest, DigitsAndCountsStopAtTheirBounds)
{
    struct Case {
        int16_t TUPP::*unused;
        int shownId, button;
        int16_t from;
        std::string to;
    };
    // The value must be set before the editor is made, since the editor copies the world when it
    // is constructed. A change to the world stays for the calls that follow, so each call sets the
    // field it tests.
    const auto press = [&](auto set, int button, int id) {
        set();
        MainworldEdit edit(world);
        edit.Press(button);
        return shown(edit, id);
    };
    EXPECT_EQ(press([&] { world.upp.siz.value = -2; }, 1097, 1005), "S");  // size -2 stays
    EXPECT_EQ(press([&] { world.upp.atm.value = 15; }, 1098, 1007), "F");
    // The digit letters skip I: 15 is F, 16 G, 17 H, 18 J, 19 K and 20 L, the upper bound.
    EXPECT_EQ(press([&] { world.upp.gov.value = 20; }, 1104, 1016), "L");
    EXPECT_EQ(press([&] { world.upp.gov.value = 15; }, 1104, 1016), "G");
    EXPECT_EQ(press([&] { world.popMultiplier = 1; }, 1115, 1023), "1");
    EXPECT_EQ(press([&] { world.popMultiplier = 9; }, 1114, 1023), "9");
    EXPECT_EQ(press([&] { world.popMultiplier = 8; }, 1114, 1023), "9");
    EXPECT_EQ(press([&] { world.belts = 0; }, 1111, 1021), "0");
    EXPECT_EQ(press([&] { world.belts = 9; }, 1110, 1021), "9");  // at most 9
    EXPECT_EQ(press([&] { world.gasGiants = 9; }, 1112, 1022), "9");
    EXPECT_EQ(press([&] { world.gasGiants = 3; }, 1112, 1022), "4");
    // The tens pick the letter from O B A F G K M and the units the subtype, so 69 is M9, the last
    // code, and 0 is O0, the first.
    EXPECT_EQ(press([&] { world.stars[0].spectral = 69; }, 1116, 1120), "M9");
    EXPECT_EQ(press([&] { world.stars[0].spectral = 0; }, 1117, 1120), "O0");
    EXPECT_EQ(press([&] { world.stars[0].sizeClass = STAR_D; }, 1118, 1121), "D");
    EXPECT_EQ(press([&] { world.stars[0].sizeClass = STAR_IA; }, 1119, 1121), "Ia");
    // Government 16 to 20 have no name.
    world.upp.gov.value = 15;
    // One step from 15 gives 16, the first value without a name.
    MainworldEdit edit(world);
    edit.Press(1104);
    EXPECT_EQ(shown(edit, 1017), "");
    // A number that belongs to no button is refused.
    EXPECT_FALSE(edit.Press(1));
}

TEST_F(MainworldEditTest, ADoubleClickMovesASpectralTypeNineMoreWhenThereIsRoom)
{
    struct Case {
        int16_t from;
        int button;
        int16_t to;
    };
    // Down needs a code of at least 10: 54 gives 45 and 10 gives 1, but 9 stays. Up works from 59,
    // giving 68, while 60 stays. The last case is a size class button, which leaves the spectral
    // code alone.
    for (const Case c : {Case{54, 1117, 45}, Case{9, 1117, 9}, Case{10, 1117, 1}, Case{59, 1116, 68},
                         Case{60, 1116, 60}, Case{54, 1119, 54}}) {
        world.stars[0].spectral = c.from;
        MainworldEdit edit(world);
        edit.DoublePress(c.button);
        EXPECT_EQ(edit.star(0).spectral, c.to) << c.from << " " << c.button;
    }
}

TEST_F(MainworldEditTest, StarChecksDefaultToK5VAndClearTheStarsBehindThem)
{
    MainworldEdit edit(world);
    EXPECT_FALSE(edit.star2());
    // The check of star 3 starts out enabled even though star 2 is absent; it is disabled once
    // star 2 has been unticked.
    EXPECT_TRUE(edit.star3CheckEnabled());
    edit.SetStar2(true);
    EXPECT_EQ(shown(edit, 1122), "K5");
    EXPECT_EQ(shown(edit, 1125), "V");
    edit.SetStar3(true);
    edit.Press(1130);
    // One step up from the default K5, which shows that ticking the check had filled in a real
    // star.
    EXPECT_EQ(shown(edit, 1129), "K6");
    edit.SetStar2(false);
    EXPECT_FALSE(edit.star(1).present());
    EXPECT_FALSE(edit.star(2).present());
    EXPECT_FALSE(edit.star3CheckEnabled());
    EXPECT_FALSE(edit.starButtonsEnabled(1));
    EXPECT_TRUE(edit.star3());  // the tick stays
    // The buttons of star 3 stay enabled although its star was just cleared, which makes the next
    // step possible.
    EXPECT_TRUE(edit.starButtonsEnabled(2));
    // Star 3 set again by its buttons is cleared at OK while star 2 is absent.
    edit.Press(1130);
    edit.Press(1133);
    // The working copy may hold a third star without a second for a while; applying is what
    // restores the rule that star 3 needs star 2.
    EXPECT_TRUE(edit.star(2).present());
    edit.Apply();
    EXPECT_FALSE(world.stars[1].present());
    EXPECT_FALSE(world.stars[2].present());
}

TEST_F(MainworldEditTest, ApplyWritesTheWorkingCopiesBackAndLeavesTheRestAlone)
{
    MainworldEdit edit(world);
    EXPECT_EQ(edit.name(), "Regina");
    EXPECT_TRUE(edit.facility(1));   // Scout Base
    EXPECT_TRUE(edit.facility(7));   // Lab
    EXPECT_FALSE(edit.facility(0));  // Naval Base
    edit.setFacility(0, true);
    edit.setFacility(7, false);
    // Three single steps from the fixture's values: size 5 to 6, belts 1 to 2 and spectral code 42
    // to 41.
    edit.Press(1096);
    edit.Press(1110);
    edit.Press(1117);
    edit.setName("A name of twenty chr");
    // Taken before applying, to show that the seed and the trade codes stay as they were even
    // though the size digit changes.
    const int32_t seed = world.s0;
    const uint32_t trade = world.upp.trade;
    edit.Apply();
    // The name of 20 characters is cut to its first 14.
    EXPECT_STREQ(world.SNAME(), "A name of twen");
    EXPECT_EQ(world.bases, BASE_NAVAL | BASE_SCOUT);  // the bits above 128 are gone
    EXPECT_EQ(world.upp.siz.value, 6);
    EXPECT_EQ(world.belts, 2);
    EXPECT_EQ(world.stars[0].spectral, 41);
    EXPECT_STREQ(world.stars[0].name, "Primus");
    EXPECT_EQ(world.zone, 'A');
    EXPECT_EQ(world.s0, seed);
    EXPECT_EQ(world.upp.trade, trade);
    // A second editor starts from the world just written; an empty name replaces the old one
    // instead of being ignored.
    MainworldEdit empty(world);
    empty.setName("");
    empty.Apply();
    EXPECT_STREQ(world.SNAME(), "");
}

TEST_F(MainworldEditTest, WithoutApplyTheWorldIsUntouched)
{
    {
        // The inner block destroys the editor before the checks, so they also cover its
        // destructor.
        MainworldEdit edit(world);
        edit.Press(1094);
        edit.SetStar2(true);
        edit.setName("Other");
    }
    EXPECT_EQ(world.upp.por.value, 'C');
    EXPECT_FALSE(world.stars[1].present());
    EXPECT_STREQ(world.SNAME(), "Regina");
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removed before the settings helper creates the folder again, so that no sector file of
        // an earlier test is read or added to.
        std::filesystem::remove_all(stelvane_test::home() / "Sectors");
        viewer_test::useShippedIni();
        while (!universe.SYSEXISTS(x, 0, 0))
            ++x;
        system = universe.GENERATE(x, 0, 0);
    }
    // Runs before the fixture's members are destroyed, while the universe that takes the system
    // back still exists.
    void TearDown() override { universe.DELETE(system); }

    // Edits the name and stores; the answer of the store.
    std::optional<std::string> editAndStore()
    {
        // The copy has to be taken before the name changes, because it is what a refused store
        // puts back.
        const TMAINWORLD before = system->mainWorld;
        system->mainWorld.SETNAME("Edited");
        return StoreEditedSystem(*system, before);
    }

    stelvane_test::MessageRecorder messages;
    TIMPERIUM universe;
    int32_t x = 0;
    TSYSTEM* system = nullptr;
};

TEST_F(StoreTest, AStoredEditIsReadBack)
{
    // No message means that the store succeeded.
    EXPECT_FALSE(editAndStore());
    // A second object for the same place, so the edited name can't come from the first one's
    // memory.
    TSYSTEM* again = universe.GENERATE(x, 0, 0);
    EXPECT_STREQ(again->mainWorld.SNAME(), "Edited");
    universe.DELETE(again);
    // The place lies in sector 0, 0, 0, which gives the six zeros in the name.
    EXPECT_EQ(sectorFileOf(*system), (stelvane_test::home() / "Sectors" / "S000000.SEC").string());
}

TEST_F(StoreTest, ARefusedStoreNamesTheFileAndPutsTheStoredWorldBack)
{
    // Copied into a string, so the comparison below doesn't depend on the world's own text, which
    // changes in between.
    const std::string name = system->mainWorld.SNAME();
    const std::filesystem::path file = sectorFileOf(*system);
    // A damaged file: neither read nor replaced.
    std::ofstream(file, std::ios::binary) << "not a sector file";
    const auto message = editAndStore();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(file.string()), std::string::npos);
    EXPECT_NE(message->find("\"Edited\""), std::string::npos);
    // The message carries the edited name while the world already has its old one back.
    EXPECT_STREQ(system->mainWorld.SNAME(), name.c_str());
    // A missing folder.
    std::filesystem::remove_all(file.parent_path());
    // The second failure uses its own universe and system, and the world is compared with what
    // this one generated.
    TIMPERIUM fresh;
    TSYSTEM* other = fresh.GENERATE(x, 0, 0);
    const TMAINWORLD before = other->mainWorld;
    const std::string generated = other->mainWorld.SNAME();
    other->mainWorld.SETNAME("Edited");
    EXPECT_TRUE(StoreEditedSystem(*other, before));
    EXPECT_EQ(other->mainWorld.SNAME(), generated);
    fresh.DELETE(other);
}

}  // namespace
}  // namespace viewer
