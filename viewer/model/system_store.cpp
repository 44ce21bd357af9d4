/*
 * Writes an edited system to its sector file and, on refusal, undoes the edit in memory so that
 * the system again matches what was stored. The file's folder comes from the place's disk name,
 * and its file name from the sector coordinates.
 */
#include "system_store.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <filesystem>

namespace viewer {

std::string sectorFileOf(TSYSTEM& system)
{
    TUNIVERSE& u = *system.universe;
    int32_t sx = 0, sy = 0, sz = 0;
    u.GYCTOGSC(system.x, system.y, system.z, sx, sy, sz);
    const std::filesystem::path folder = std::filesystem::path(u.DISKNAME(system.x, system.y, system.z)).parent_path();
    return (folder / (std::string("S") + TUNIVERSE::SDISKNAME(sx, sy, sz) + ".SEC")).string();
}

std::optional<std::string> StoreEditedSystem(TSYSTEM& system, const TMAINWORLD& stored)
{
    if (system.universe->SAVETODISK(&system) == 0)
        return std::nullopt;
    // Built before the restore, while the system still carries the edited name.
    const std::string message = "The edited main world \"" + std::string(system.mainWorld.SNAME()) +
                                "\" could not be stored in the sector file " + sectorFileOf(system) +
                                "; the map shows the system as it is stored.";
    system.mainWorld = stored;
    return message;
}

}  // namespace viewer
