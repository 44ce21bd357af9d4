/*
 * Compares the texts of the details view with what the universe objects themselves answer, so the
 * tests hold whatever wording those objects use. systemHeading is tried on a generated system and
 * bodyDetails on the bodies of a fixed tree, whose fields some tests change first.
 */
#include "body_tree.h"
#include "system_details.h"
#include "universe_fixture.h"

#include "universe/imperium.h"
#include "universe/system.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

class SystemDetailsTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    stelvane_test::MessageRecorder messages;
    viewer_test::BodyTree tree;
};

TEST_F(SystemDetailsTest, TheHeadingIsTheSystemLineAndTheMainWorldsShortNames)
{
    TIMPERIUM universe;
    int32_t x = 0;
    // Walks along row 0 to the first system; the loop has no other end.
    while (!universe.SYSEXISTS(x, 0, 0))
        ++x;
    TSYSTEM* system = universe.GENERATE(x, 0, 0);
    const SystemHeading heading = systemHeading(*system);
    EXPECT_EQ(heading.line, system->mainWorld.SONELINE(nullptr));
    TUPP& upp = system->mainWorld.upp;
    // Slots 0, 3 and 7 are sampled, the last being the end of the profile.
    EXPECT_EQ(heading.shortNames[0], upp.por.SSHORTNAME());
    EXPECT_EQ(heading.shortNames[3], upp.hyd.SSHORTNAME());
    EXPECT_EQ(heading.shortNames[7], upp.tec.SSHORTNAME());
    EXPECT_FALSE(heading.shortNames[7].empty());
    // Comes last because upp refers into the system.
    universe.DELETE(system);
}

TEST_F(SystemDetailsTest, WorldsAndBeltsShowTheirOwnProfileDigitByDigit)
{
    TMAINWORLD& belt = tree.belt->world;
    belt.upp.siz.value = 0;
    // A known digit, so that slot 4 can be compared with the text for the value 4 and shown not to
    // be blank.
    belt.upp.pop.value = 4;
    const auto details = bodyDetails(*tree.belt);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->kind, "Toids");
    EXPECT_EQ(details->name, "Belt");
    EXPECT_EQ(details->profile, belt.upp.SUPP());
    EXPECT_EQ(details->tradeCodes, belt.upp.STRADECODES());
    EXPECT_EQ(details->descriptions[0], belt.upp.por.SVALDESC(belt.upp.por.value));
    EXPECT_EQ(details->descriptions[4], belt.upp.pop.SVALDESC(4));
    EXPECT_FALSE(details->descriptions[4].empty());
    EXPECT_EQ(bodyDetails(*tree.planet)->kind, "World");
}

TEST_F(SystemDetailsTest, StarsAndGiantsShowTheirLineAndNoDescriptions)
{
    const auto giant = bodyDetails(*tree.giant);
    ASSERT_TRUE(giant);
    EXPECT_EQ(giant->kind, "Giant");
    EXPECT_EQ(giant->name, "Jove");
    EXPECT_EQ(giant->profile, tree.giant->SONELINE(nullptr));
    // Slots of a body without a profile of its own stay as empty strings.
    for (const std::string& d : giant->descriptions)
        EXPECT_EQ(d, "");
    EXPECT_EQ(giant->tradeCodes, "");
    EXPECT_EQ(bodyDetails(*tree.root)->kind, "Star");
    // A kind that is none of the known ones gives an empty result; the kind is put back before the
    // fixture tears the tree down.
    tree.outer->kind = 0;
    EXPECT_FALSE(bodyDetails(*tree.outer));
    tree.outer->kind = BODY_WORLD;
}

}  // namespace
}  // namespace viewer
