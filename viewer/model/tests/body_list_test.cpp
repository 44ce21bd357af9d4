#include "body_list.h"
#include "body_tree.h"
#include "cell_content.h"
#include "universe_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace viewer {
namespace {

class BodyListTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_test::useShippedIni(); }

    stelvane_test::MessageRecorder messages;
    viewer_test::BodyTree tree;
};

TEST_F(BodyListTest, FillListsTheRootAndItsSatellitesWithTheMainWorldSelected)
{
    BodyList list;
    list.Fill(tree.root);
    EXPECT_EQ(list.items(), (std::vector<TBODY*>{tree.root, tree.planet, tree.belt, tree.giant, tree.outer}));
    EXPECT_EQ(list.SelectedBody(), tree.planet);
    EXPECT_EQ(list.FocusedBody(), tree.planet);
    // The marks are the list's bit in the tag words.
    EXPECT_EQ(tree.root->tag & list.bit(), list.bit());
    EXPECT_EQ(tree.giant->tag & list.bit(), 0u);
}

TEST_F(BodyListTest, AMainWorldBelowASatelliteLeavesNoSelectionAndTheRootAnswers)
{
    tree.planet->isMainWorld = 0;
    tree.giantMoons[1]->isMainWorld = 1;
    BodyList list;
    list.Fill(tree.root);
    EXPECT_EQ(list.selection(), -1);
    EXPECT_EQ(list.SelectedBody(), tree.root);
    list.SelectBody(tree.giantMoons[1]);  // not listed: the selection stays
    EXPECT_EQ(list.selection(), -1);
}

TEST_F(BodyListTest, ToggleInsertsTheMoonsBelowTheirGiantAndRemovesThemWithTheirDescendants)
{
    BodyList list;
    list.Fill(tree.root);
    list.select(4);  // the outer world, which must stay selected
    list.Toggle(3);
    EXPECT_EQ(list.items(), (std::vector<TBODY*>{tree.root, tree.planet, tree.belt, tree.giant, tree.giantMoons[0],
                                                 tree.giantMoons[1], tree.giantMoons[2], tree.outer}));
    EXPECT_TRUE(list.expanded(*tree.giant));
    for (TBODY* m : tree.giantMoons)
        EXPECT_FALSE(list.expanded(*m));
    EXPECT_EQ(list.SelectedBody(), tree.outer);
    // A moon left expanded from an earlier run shows collapsed once inserted again.
    tree.planet->tag |= list.bit();
    tree.moon->tag |= list.bit();
    list.Toggle(1);  // collapses the planet: nothing below it was listed
    list.Toggle(1);
    EXPECT_EQ(list.items()[2], tree.moon);
    EXPECT_FALSE(list.expanded(*tree.moon));
    list.Toggle(2);  // a moon without satellites: only the mark flips
    EXPECT_TRUE(list.expanded(*tree.moon));
    EXPECT_EQ(list.count(), 9);
    list.Toggle(0);  // the root collapses with every expanded branch below it
    EXPECT_EQ(list.items(), (std::vector<TBODY*>{tree.root}));
    EXPECT_FALSE(list.expanded(*tree.giant));
    EXPECT_FALSE(list.expanded(*tree.planet));
    EXPECT_EQ(list.selection(), -1);
}

TEST_F(BodyListTest, ExpandAllShowsTheTreeInPreOrder)
{
    BodyList list;
    list.Fill(tree.root);
    list.ExpandAll();
    std::vector<TBODY*> walk;
    for (TBODY* b = tree.root; b; b = b->NEXT(tree.root))
        walk.push_back(b);
    EXPECT_EQ(list.items(), walk);
    EXPECT_EQ(list.IndexOf(tree.giantMoons[2]), 7);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
}

TEST_F(BodyListTest, ListsAliveTogetherKeepTheirOwnMarks)
{
    auto from = std::make_unique<BodyList>();
    BodyList to;
    EXPECT_NE(from->bit(), to.bit());
    from->Fill(tree.root);
    to.Fill(tree.root);
    from->Toggle(3);
    EXPECT_TRUE(from->expanded(*tree.giant));
    EXPECT_FALSE(to.expanded(*tree.giant));
    // A bit given back is taken again by the next list.
    const uint32_t bit = from->bit();
    from.reset();
    BodyList next;
    EXPECT_EQ(next.bit(), bit);
    // Beyond 32 lists a list keeps its marks itself.
    std::vector<std::unique_ptr<BodyList>> many;
    while (many.size() < 30)
        many.push_back(std::make_unique<BodyList>());
    BodyList extra;
    EXPECT_EQ(extra.bit(), 0u);
    extra.Fill(tree.root);
    extra.Toggle(3);
    EXPECT_EQ(extra.count(), 8);
    extra.Toggle(3);
    EXPECT_EQ(extra.count(), 5);
}

TEST_F(BodyListTest, RowsShowOrbitTreeLinesIconAndTheTextSplitAfterTheName)
{
    BodyList list;
    list.Fill(tree.root);
    list.Toggle(3);
    const BodyRow planet = bodyRow(*tree.planet, false, 300);
    EXPECT_EQ(planet.orbit, "3.0");
    EXPECT_EQ(planet.icon, (Rect{36, 0, 48, 12}));
    ASSERT_EQ(planet.pictures.size(), 2u);                 // connector and icon: the root has no sibling
    EXPECT_EQ(planet.pictures[0].picture, PIC_TREE_NODE);  // collapsed, with a moon, more siblings below
    EXPECT_EQ(planet.pictures[1].picture, PIC_WET_WORLD);
    EXPECT_EQ(planet.nameBox, (Rect{48, 0, 132, 12}));
    EXPECT_EQ(planet.restBox, (Rect{132, 0, 300, 12}));
    EXPECT_EQ(planet.name, "Terra         ");
    EXPECT_EQ(planet.rest.substr(0, 10), std::string(tree.planet->world.upp.SUPP()) + " ");

    // A giant's moon: orbit in parent diameters, a line for the giant's next sibling.
    const BodyRow io = bodyRow(*tree.giantMoons[0], false, 300);
    EXPECT_EQ(io.orbit, "  1");  // 0.001 AU / 9.5e-4 AU
    ASSERT_EQ(io.pictures.size(), 3u);
    EXPECT_EQ(io.pictures[0].rect, (Rect{24, 0, 36, 12}));  // the giant's column
    EXPECT_EQ(io.pictures[0].picture, PIC_TREE_LINE);
    EXPECT_EQ(io.pictures[1].picture, PIC_TREE_BRANCH);  // no satellites
    EXPECT_EQ(io.pictures[2].picture, PIC_DRY_WORLD);
    EXPECT_EQ(bodyRow(*tree.giantMoons[2], false, 300).pictures[1].picture, PIC_TREE_LAST_BRANCH);
    EXPECT_EQ(bodyRow(*tree.moon, false, 300).orbit, " 24");  // 0.002 AU / 8.5e-5 AU
    EXPECT_EQ(bodyRow(*tree.outer, true, 300).pictures[0].picture, PIC_TREE_LAST_BRANCH);
    viewer_test::BodyTree::world("Charon", -0.99, *tree.outer);
    EXPECT_EQ(bodyRow(*tree.outer, false, 300).pictures[0].picture, PIC_TREE_LAST_NODE);
    EXPECT_EQ(bodyRow(*tree.outer, true, 300).pictures[0].picture, PIC_TREE_LAST_BRANCH);

    // A name of 20 characters: 14 in the name column, the 15th dropped.
    tree.planet->world.SETNAME("ABCDEFGHIJKLMNOPQRST");
    const BodyRow longName = bodyRow(*tree.planet, false, 300);
    EXPECT_EQ(longName.name, "ABCDEFGHIJKLMN");
    EXPECT_EQ(longName.rest.substr(0, 6), "PQRST ");

    // A star's and a giant's rows are their one-line texts.
    const BodyRow root = bodyRow(*tree.root, true, 300);
    EXPECT_EQ(root.orbit, "");
    EXPECT_EQ(root.icon, (Rect{24, 0, 36, 12}));
    EXPECT_EQ(root.name, "Sol           ");
    EXPECT_EQ(bodyRow(*tree.giant, false, 300).rest, "LGG");
}

TEST_F(BodyListTest, IconsFollowKindHydrographicsSpectralClassAndGiantSize)
{
    struct Case {
        int16_t spectral;
        int picture;
    };
    for (const Case c : {Case{-1, PIC_STAR_O}, Case{9, PIC_STAR_O}, Case{10, PIC_STAR_O + 1}, Case{42, PIC_STAR_O + 4},
                         Case{59, PIC_STAR_O + 5}, Case{60, PIC_STAR_O + 6}, Case{69, PIC_STAR_O + 6}}) {
        tree.root->spectral = c.spectral;
        EXPECT_EQ(bodyPicture(*tree.root), c.picture) << c.spectral;
    }
    EXPECT_EQ(bodyPicture(*tree.giant), PIC_LARGE_GIANT);
    tree.giant->isLarge = 0;
    EXPECT_EQ(bodyPicture(*tree.giant), PIC_GAS_GIANT);
    EXPECT_EQ(bodyPicture(*tree.belt), PIC_BELT);
    tree.planet->world.upp.hyd.value = 0;
    EXPECT_EQ(bodyPicture(*tree.planet), PIC_DRY_WORLD);
    tree.planet->world.upp.hyd.value = 1;
    EXPECT_EQ(bodyPicture(*tree.planet), PIC_WET_WORLD);
}

}  // namespace
}  // namespace viewer
