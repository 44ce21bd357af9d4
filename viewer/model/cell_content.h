#pragma once

#include <string>

class TMAINWORLD;
class TSYSTEM;

namespace viewer {

// Indexes of the drawing kit's pictures.
enum KitPicture : int {
    PIC_OTHER_BODY = 0,
    PIC_LARGE_GIANT = 1,
    PIC_GAS_GIANT = 2,
    PIC_BELT = 3,
    PIC_WET_WORLD = 4,
    PIC_DRY_WORLD = 5,
    PIC_TREE_LINE = 6,
    PIC_TREE_BRANCH = 7,
    PIC_TREE_LAST_BRANCH = 8,
    PIC_SCOUT_BASE = 9,
    PIC_NAVAL_BASE = 10,
    PIC_LOCAL_BASE = 11,
    PIC_STAR_O = 12,
    PIC_TREE_NODE = 19,
    PIC_TREE_LAST_NODE = 20,
    PIC_NULL_POINT = 21,
    KIT_PICTURES = 22,
};

// The picture of a main world: a belt for size 0, else dry or wet.
int worldPicture(const TMAINWORLD& world);

// What a cell of the map shows of its system.
struct CellContent {
    std::string shortNumber;  // the universe's short number of the place
    std::string name;         // SPOPNAME
    std::string profile;      // SUPP
    std::string tradeCodes;   // STRADECODES
    bool naval = false, scout = false, local = false;
    bool water = false;
    bool gasGiants = false;
    int picture = PIC_DRY_WORLD;
};

CellContent cellContent(TSYSTEM& system);

}  // namespace viewer
