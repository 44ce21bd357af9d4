// The two-dimensional model's import, which also reads the older binary format.
#include "universe/imperium.h"
#include "sector_text/old_sector_format.h"
#include "sector_text/sector_text.h"
#include "universe/system.h"

#include <fstream>
#include <string>

using xrg::sectortext::wrapAdd;

// An older file states its own position and names, so the sector numbers and sectorName passed
// here are used for text files alone.
int16_t TIMPERIUM::IMPORT(const char* fileName, int32_t sx, int32_t sy, int32_t sz, const char* sectorName)
{
    if (ISOLDFILE(fileName))
        return IMPORTOLDFILE(fileName);
    return TUNIVERSE::IMPORT(fileName, sx, sy, sz, sectorName);
}

int16_t TIMPERIUM::ISOLDFILE(const char* fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    char head[32];
    in.read(head, sizeof head);
    // A file shorter than 32 bytes fails the read but still leaves its count, and just those bytes
    // are examined. One that cannot be opened counts 0 and goes on to the text import, which
    // returns -1 for it.
    return in.gcount() > 0 &&
           xrg::oldsector::isOldFormat(std::string_view(head, static_cast<std::size_t>(in.gcount())));
}

// The whole file is checked before the sector is touched.
int16_t TIMPERIUM::IMPORTOLDFILE(const char* fileName)
{
    std::string bytes;
    if (!xrg::sectortext::readWholeFile(fileName, bytes))
        return -1;
    const auto sector = xrg::oldsector::parse(bytes);
    if (!sector)
        return -1;
    const int32_t ox = sector->originX, oy = sector->originY;
    xrg::sectortext::SaveReport report(DISKNAME(ox, oy, 0));
    for (const xrg::oldsector::Cell& cell : sector->cells) {
        const int32_t cx = wrapAdd(ox, cell.column), cy = wrapAdd(oy, cell.row);
        if (!cell.present) {
            // The table decides for absent cells as well: a system that stood here before the
            // import is removed.
            SETSYSEXISTS(0, cx, cy, 0);
            continue;
        }
        // The line's own number places the system, not the position in the table; ox and oy only
        // give the sector.
        TSYSTEM* system = IMPORTLINE(cell.line.c_str(), ox, oy, 0);
        // A number such as 0 becomes "0000", which names no cell. The table still says that a
        // system is here, so its cell is marked as existing, without the record's data.
        if (!system) {
            SETSYSEXISTS(1, cx, cy, 0);
            continue;
        }
        // The record's zone stands apart from its counts in the line; it is
        // taken from the record itself.
        if (cell.zone == 'A' || cell.zone == 'R')
            system->mainWorld.zone = cell.zone;
        // recordLine ends its line with a newline, so there is a character to cut; the message
        // quotes the line without it.
        report.saved(SAVETODISK(system), cell.line.substr(0, cell.line.size() - 1).c_str());
        DELETE(system);
    }
    SETSECNAME(sector->name.c_str(), ox, oy, 0);
    // Names run down the rows first: k = 5 gives column 1, row 1. The letters set by the text
    // import run along the columns first.
    for (std::size_t k = 0; k < xrg::oldsector::SUBSECTORS; ++k)
        SETSUBNAME(sector->subsectorNames[k].c_str(), wrapAdd(ox, static_cast<int32_t>(k / 4) * subsectorW),
                   wrapAdd(oy, static_cast<int32_t>(k % 4) * subsectorH), 0);
    return 0;
}
