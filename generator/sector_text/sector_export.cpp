// A sector written as text, one line per system.
#include "sector_text/sector_text.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <file_replace.h>

#include <string>

using xrg::sectortext::wrapAdd;
using xrg::sectortext::wrapMul;

// Cells are visited with x outermost and z innermost, which fixes the order of the lines. The text
// is gathered completely and handed over in one call; a sector without systems gives an empty
// file.
int16_t TUNIVERSE::EXPORT(const char* fileName, int32_t sx, int32_t sy, int32_t sz)
{
    const int32_t ox = wrapMul(sx, sectorW), oy = wrapMul(sy, sectorH), oz = wrapMul(sz, sectorD);
    std::string text;
    for (int32_t x = 0; x < sectorW; ++x) {
        for (int32_t y = 0; y < sectorH; ++y) {
            for (int32_t z = 0; z < sectorD; ++z) {
                const int32_t cx = wrapAdd(ox, x), cy = wrapAdd(oy, y), cz = wrapAdd(oz, z);
                if (!SYSEXISTS(cx, cy, cz))
                    continue;
                // The system belongs to this loop until DELETE; exportLine has copied what it
                // needs into a string by then.
                TSYSTEM* system = GENERATE(cx, cy, cz);
                // The base numbering, which import reads back in every model.
                text += xrg::sectortext::exportLine(system->mainWorld, TUNIVERSE::SSHORTNUM(cx, cy, cz));
                DELETE(system);
            }
        }
    }
    return platform::replaceFileWhole(fileName, text) ? 0 : -1;
}
