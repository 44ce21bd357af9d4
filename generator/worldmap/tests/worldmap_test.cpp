/*
 * Checks the flat grid, the icosahedral net, and the regions and plates built on them. Exact
 * neighbour lists are compared as plain face and index pairs, because MAPCOORD equality would
 * accept a twin and hide a change in which cell is returned. Grid tests place a few known values
 * and search for them. Where whole maps are generated from dice, the tests check properties such
 * as counts, ranges and symmetry instead of exact layouts.
 */
#include "orbits/bodyworld.h"
#include "worldmap/map_grid.h"
#include "worldmap/map_net.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

MAPCOORD at(int face, int index) { return {static_cast<int16_t>(face), static_cast<int16_t>(index)}; }

std::vector<std::pair<int, int>> cellsOf(const MAPCOORD* list, int n)
{
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(list[i].face, list[i].index);
    return out;
}

// The pairs keep NEXTTO's order, so tests using this also fix the order of the neighbours.
std::vector<std::pair<int, int>> neighbours(MAPCOORD c)
{
    MAPCOORD out[6];
    return cellsOf(out, c.NEXTTO(out));
}

TEST(MapNet, ACornerOfFiveFaces)
{
    // All five cells are one point. The expected code 0x0700 is 7 * 256 + 0, and one neighbour
    // list serves all five since NEXTTO ends at (0, 10) from each.
    const std::vector<std::pair<int, int>> corner = {{0, 10}, {4, 14}, {5, 10}, {9, 14}, {14, 0}};
    for (const auto& [f, i] : corner) {
        EXPECT_EQ(at(f, i).TYPE(), 0x0700) << f << " " << i;
        MAPCOORD idents[5];
        EXPECT_EQ(cellsOf(idents, at(f, i).IDENTS(idents)), corner);
        EXPECT_EQ(neighbours(at(f, i)), (std::vector<std::pair<int, int>>{{0, 6}, {0, 11}, {4, 13}, {5, 6}, {9, 9}}));
    }
}

TEST(MapNet, PolesAndAnEdgeCell)
{
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(at(f, 0).TYPE(), 256);
        EXPECT_EQ(neighbours(at(f, 0)), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
        EXPECT_EQ(at(f + 15, 0).TYPE(), 0x2A00);
    }
    // (0, 2) is on a right edge, so its list is written from the twin (1, 1) on the next face;
    // hence face 1 comes first.
    EXPECT_EQ(neighbours(at(0, 2)), (std::vector<std::pair<int, int>>{{1, 0}, {1, 2}, {1, 3}, {1, 4}, {0, 1}, {0, 4}}));
    EXPECT_TRUE(at(0, 2) == at(1, 1));
    EXPECT_FALSE(at(0, 2) == at(0, 4));
}

// 162 points: 12 corners of five representations with five neighbours, 90
// edge points of two and 60 inner points of one with six; neighbours both ways.
TEST(MapNet, EveryPointAndItsNeighbours)
{
    std::map<int16_t, int> representations;
    for (int f = 0; f < 20; ++f)
        for (int i = 0; i < 15; ++i)
            ++representations[at(f, i).TYPE()];
    ASSERT_EQ(representations.size(), 162u);
    std::map<int, int> bySize;
    for (const auto& [code, n] : representations)
        ++bySize[n];
    // The shares add up to the whole net: 60 * 1 + 90 * 2 + 12 * 5 = 300 cells.
    EXPECT_EQ(bySize, (std::map<int, int>{{1, 60}, {2, 90}, {5, 12}}));

    for (int f = 0; f < 20; ++f)
        for (int i = 0; i < 15; ++i) {
            const MAPCOORD c = at(f, i);
            MAPCOORD around[6];
            const int n = c.NEXTTO(around);
            EXPECT_EQ(n, representations[c.TYPE()] == 5 ? 5 : 6) << f << " " << i;
            // Counting codes instead of cells catches a list that names one point twice under two
            // faces.
            std::set<int16_t> distinct;
            for (int k = 0; k < n; ++k) {
                distinct.insert(around[k].TYPE());
                MAPCOORD back[6];
                const int m = around[k].NEXTTO(back);
                bool found = false;
                for (int j = 0; j < m; ++j)
                    found = found || back[j] == c;
                EXPECT_TRUE(found) << f << " " << i << " -> " << around[k].face << " " << around[k].index;
            }
            EXPECT_EQ(int(distinct.size()), n);
            EXPECT_EQ(distinct.count(c.TYPE()), 0u);
        }
}

TEST(MapNet, RowsColumnsAndEdges)
{
    int16_t row, column, index;
    // Row 4 begins at index 10, so 12 is column 2; in reverse, row 3 begins at 6 and column 1
    // gives 7.
    at(0, 12).ROWCOL(row, column);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(column, 2);
    MAPCOORD::HEX(3, 1, index);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(at(0, 6).LEFTEDGEINDEX(), 3);
    EXPECT_EQ(at(0, 7).LEFTEDGEINDEX(), -1);
    EXPECT_EQ(at(0, 9).RIGHTEDGEINDEX(), 3);
    EXPECT_EQ(at(0, 13).BOTTOMEDGEINDEX(), 3);
    EXPECT_EQ(at(0, 9).BOTTOMEDGEINDEX(), -1);
    EXPECT_EQ(MAPCOORD::TRIHEIGHT(), 5);
}

TEST(MapNet, PageLayout)
{
    int16_t w, h;
    // At scale 2 the width is 2 * 21 + 4 = 46, five faces and a half-face shift; three bands of 5
    // rows sharing two border rows make 13.
    MAPCOORD::PAGESIZE(w, h, 2);
    EXPECT_EQ(w, 46);
    EXPECT_EQ(h, 13);
    const auto place = [](int f, int i) {
        int16_t x, y;
        at(f, i).PAGECOORD(x, y, 2);
        return std::pair<int, int>(x, y);
    };
    EXPECT_EQ(place(0, 0), std::pair(4, 0));
    EXPECT_EQ(place(0, 10), std::pair(0, 4));
    EXPECT_EQ(place(5, 10), std::pair(0, 4));
    EXPECT_EQ(place(10, 0), std::pair(8, 4));
    EXPECT_EQ(place(15, 0), std::pair(8, 12));
    // Twins across an edge inside the net share their place.
    EXPECT_EQ(place(0, 12), place(5, 12));
    // Both come to (6, 8): one counts four rows down from 4, the other four rows up from 12.
    EXPECT_EQ(place(10, 11), place(15, 11));
}

TEST(Globe, RegionsGrowOverCellsOfTheirValue)
{
    TGLOBE globe;
    globe.SET(0);
    TRAND dice;
    dice.SRAND(3);
    EXPECT_EQ(globe.FINDCONTIGANDSET(dice, 12, 0, 7), 12);
    // Twelve points hold 7, each next to another of them.
    std::set<int16_t> points;
    for (int f = 0; f < 20; ++f)
        for (int i = 0; i < 15; ++i)
            if (globe.values[f][i] == 7)
                points.insert(at(f, i).TYPE());
    EXPECT_LE(points.size(), 12u);
    EXPECT_GE(points.size(), 2u);

    // Nothing matches: nothing is set.
    EXPECT_EQ(globe.FINDCONTIGANDSET(dice, 5, 99, 1), 0);
    // A region stops at its size.
    MAPCOORD list[20];
    EXPECT_EQ(globe.FINDCONTIG(dice, 20, list, 0), 20);
}

TEST(Globe, ASurfaceOfRegions)
{
    TSURFACE surface;
    TRAND dice;
    dice.SRAND(11);
    surface.INIT(dice, 5);
    std::set<int32_t> values;
    for (auto& face : surface.globe.values)
        for (int32_t v : face)
            values.insert(v);
    // Region 1 is painted while the globe is all 0, and later regions take only 0 cells, so it
    // cannot vanish.
    EXPECT_TRUE(values.contains(1));
    EXPECT_LE(*values.rbegin(), 5);
}

TEST(MapGrid, SearchesWrapAtEveryEdge)
{
    TMAPGRID grid;
    grid.CELL({35, 19}) = 5;
    EXPECT_EQ(grid.FINDNEXT({0, 0}, 5), (TCOORD{35, 19}));
    EXPECT_EQ(grid.FINDNEXT({35, 19}, 5), (TCOORD{35, 19}));  // the start itself comes last
    EXPECT_EQ(grid.FINDNEXT({3, 3}, 9), TCOORD{});
    EXPECT_EQ(TMAPGRID::NEIGHBOUR({0, 0}, 0), (TCOORD{35, 19}));
    EXPECT_EQ(TMAPGRID::NEIGHBOUR({35, 19}, 7), (TCOORD{0, 0}));
    TRAND dice;
    // Only one cell holds 5, so the answer is the same wherever the dice start the search.
    EXPECT_EQ(grid.FINDADJACENT(dice, 5), (TCOORD{35, 19}));
    // Every cell holding 0 but the neighbours of (35, 19) has only 0 around it.
    const TCOORD edge = grid.FINDADJACENT(dice, 0);
    bool nextToIt = false;
    for (int k = 0; k < 8; ++k)
        nextToIt = nextToIt || TMAPGRID::NEIGHBOUR(edge, k) == TCOORD{35, 19};
    EXPECT_TRUE(nextToIt);
}

TEST(MapGrid, EachNeighbourCanBeTheDifferingValue)
{
    TMAPGRID grid;
    const TCOORD c{10, 10};
    // Neighbour k holds k + 1, so the value returned tells which neighbour was chosen.
    for (int k = 0; k < 8; ++k)
        grid.CELL(TMAPGRID::NEIGHBOUR(c, k)) = static_cast<int8_t>(k + 1);
    std::set<int> seen;
    for (uint32_t s = 1; s < 200; ++s) {
        TRAND dice;
        dice.state = s;
        // The copy rolls ahead without moving `dice`, which predicts the first neighbour tried; as
        // none holds 0, that one's value is returned.
        TRAND copy = dice;
        const int k0 = copy.RAND() % 8;
        EXPECT_EQ(grid.FINDADJACENTVALUE(dice, c, 0), k0 + 1);
        seen.insert(k0);
    }
    EXPECT_EQ(seen.size(), 8u);
    TMAPGRID same;
    TRAND dice;
    EXPECT_EQ(same.FINDADJACENTVALUE(dice, c, 0), 0);
}

TEST(MapGrid, BorderNamesTheOneDifferingNeighbour)
{
    TMAPGRID grid;
    const TCOORD c{4, 4};
    EXPECT_EQ(grid.BORDER(c, 63), 0);
    grid.CELL(TMAPGRID::NEIGHBOUR(c, 6)) = 3;
    EXPECT_EQ(grid.BORDER(c, 63), 3);
    // The byte is 131, relation 2 on plate 3, and 131 & 63 gives 3 again.
    grid.CELL(TMAPGRID::NEIGHBOUR(c, 6)) = static_cast<int8_t>(0x80 | 3);  // relation bits are masked off
    EXPECT_EQ(grid.BORDER(c, 63), 3);
    // Two neighbours now differ, so the cell's own 0 is returned.
    grid.CELL(TMAPGRID::NEIGHBOUR(c, 1)) = 2;
    EXPECT_EQ(grid.BORDER(c, 63), 0);
}

TEST(WorldMap, PlatesCoverTheGridWithSymmetricRelations)
{
    TBODYWORLD world(nullptr);
    // One plate takes the branch that fills the grid, seven take seeding and growth.
    for (const int16_t plates : {int16_t{1}, int16_t{7}}) {
        world.plates = plates;
        TWORLDMAP map(&world);
        TRAND dice;
        dice.SRAND(plates);
        map.GENERATE(dice);
        std::map<std::pair<int, int>, int> relations;
        std::set<int> seen;
        for (int16_t y = 0; y < TMAPGRID::ROWS; ++y)
            for (int16_t x = 0; x < TMAPGRID::COLUMNS; ++x) {
                const int v = static_cast<uint8_t>(map.grid.CELL({x, y}));
                const int plate = v & 63, relation = v >> 6;
                ASSERT_GE(plate, 1);
                ASSERT_LE(plate, plates);
                seen.insert(plate);
                const int other = static_cast<unsigned char>(map.grid.BORDER({x, y}, 63));
                if (other == plate) {
                    // When BORDER returns the cell's own plate, the relation came from the table's
                    // diagonal, which stays 0.
                    EXPECT_EQ(relation, 0);
                    continue;
                }
                EXPECT_GE(relation, 1);
                // Ordering the pair lets both sides of a border look up one entry. std::minmax
                // returns references here, so its arguments must be named variables that outlive
                // `key`.
                const auto key = std::minmax(plate, other);
                if (relations.contains(key)) {
                    EXPECT_EQ(relations[key], relation);
                }
                relations[key] = relation;
            }
        // Growth writes only to 0 cells, so each plate keeps at least its seed.
        EXPECT_EQ(int(seen.size()), plates);
    }
}

}  // namespace
