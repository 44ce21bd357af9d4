/*
 * Changes whether a system exists while keeping memory in line with the sector file, and names
 * that file for the failure message.
 */
#include "sector_store.h"

#include "universe/secrecord.h"
#include "universe/universe.h"

namespace viewer {

std::string sectorFileOf(TUNIVERSE& universe, const Position& p)
{
    const TSECRECORD* record = universe.SECFIND(p.x, p.y, p.z);
    if (!record)
        return universe.DISKNAME(p.x, p.y, p.z);
    // DISKNAME takes place coordinates, so the record's sector numbers are scaled by the sector
    // size.
    return universe.DISKNAME(record->x * universe.sectorW, record->y * universe.sectorH, record->z * universe.sectorD);
}

bool setSystemExists(TUNIVERSE& universe, bool exists, const Position& p)
{
    TSECRECORD* record = universe.SECFIND(p.x, p.y, p.z);
    if (!record)
        return false;
    const int16_t slot = universe.SYSOFF(p.x, p.y, p.z);
    // Saved before the call, so that a failed store can be undone in the held table by putting the
    // whole entry back.
    const int32_t before = record->heldTable()[slot];
    if (universe.SETSYSEXISTS(exists ? 1 : 0, p.x, p.y, p.z) == 0)
        return true;
    record->heldTable()[slot] = before;
    return false;
}

std::string notStoredMessage(TUNIVERSE& universe, std::string_view what, const Position& p)
{
    return std::string(what) + " could not be stored in the sector file " + sectorFileOf(universe, p) +
           "; the map shows the sector as it is stored.";
}

}  // namespace viewer
