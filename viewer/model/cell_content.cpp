/*
 * Collects what a map cell shows of a system, nearly all of it from the main world; the short
 * number comes from the universe, so system.universe must be set.
 */
#include "cell_content.h"

#include "universe/mainworld.h"
#include "universe/system.h"
#include "universe/universe.h"

namespace viewer {

int worldPicture(const TMAINWORLD& world)
{
    // Size is tested first, so a world of size 0 is a belt whatever its hydrographics.
    if (world.upp.siz.IVAL() == 0)
        return PIC_BELT;
    return world.upp.hyd.IVAL() <= 0 ? PIC_DRY_WORLD : PIC_WET_WORLD;
}

CellContent cellContent(TSYSTEM& system)
{
    TMAINWORLD& world = system.mainWorld;
    CellContent content;
    content.shortNumber = system.universe->SSHORTNUM(system.x, system.y, system.z);
    content.name = world.SPOPNAME();
    content.profile = world.upp.SUPP();
    content.tradeCodes = world.upp.STRADECODES();
    content.naval = world.INAVALBASE() != 0;
    content.scout = world.ISCOUTBASE() != 0;
    content.local = world.ILOCALBASE() != 0;
    content.water = world.upp.hyd.IVAL() > 0;
    content.gasGiants = world.gasGiants > 0;
    content.picture = worldPicture(world);
    return content;
}

}  // namespace viewer
