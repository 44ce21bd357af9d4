// The input is a selector byte, then a file IMPORT reads into a fresh universe:
// a sector text file for the two-dimensional model or (selector bit 0) the
// three-dimensional one; the two-dimensional model also takes the older binary
// format. A refused file leaves the sector as it was; an accepted one gives
// systems whose texts are bounded; what export writes imports back whole: the
// systems imported again from it hold the records of those first imported.
#include "fuzz_support.h"
#include "system_checks.h"

#include "universe/imperium.h"
#include <message_sink.h>
#include "universe/secrecord.h"
#include "universe/sysgen.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

using stelvane_fuzz::check;
namespace fs = std::filesystem;

fs::path saveDir() { return fs::path(stelvane_fuzz::useScratchHome()) / "Sectors"; }
std::string scratch(const char* name) { return (fs::path(stelvane_fuzz::useScratchHome()) / name).string(); }

std::unique_ptr<TUNIVERSE> universe(bool threeD)
{
    if (threeD)
        return std::make_unique<TSYSGEN>();
    return std::make_unique<TIMPERIUM>();
}

void emptySaveDir()
{
    fs::remove_all(saveDir());
    fs::create_directories(saveDir());
}

// The sector holding the cell, by its indexes and first cell.
struct Sector {
    int32_t sx, sy, sz, ox, oy, oz;
};

// The record of a system's fields: with the name a generated world makes on
// demand, and nothing of an absent star but its absence (what a star holds once
// it is absent is not the system's).
std::string fieldsOf(TSYSTEM& system)
{
    system.mainWorld.SNAME();
    for (TSTAR& star : system.mainWorld.stars)
        if (!star.present()) {
            star.typeRoll = star.sizeRoll = 0;
            star.spectral = -1;
            star.sizeClass = STAR_NONE;
        }
    return stelvane_fuzz::recordOf(system);
}

// The record of each system of the sector, by its cell.
using Records = std::map<std::tuple<int32_t, int32_t, int32_t>, std::string>;

// Checks every system of the sector that a stored record holds, as it is read,
// and gives the records of all its systems.
Records sectorRecords(TUNIVERSE& u, const Sector& s)
{
    Records records;
    TSECRECORD* record = u.SECFIND(s.ox, s.oy, s.oz);
    check(record != nullptr, "the sector has a record");
    for (int32_t x = 0; x < u.sectorW; ++x)
        for (int32_t y = 0; y < u.sectorH; ++y)
            for (int32_t z = 0; z < u.sectorD; ++z) {
                const int32_t cx = s.ox + x, cy = s.oy + y, cz = s.oz + z;
                if (u.SYSEXISTS(cx, cy, cz) == 0)
                    continue;
                TSYSTEM* system = u.GENERATE(cx, cy, cz);
                if (record->storedAt(cx, cy, cz))
                    stelvane_fuzz::checkSystem(*system, cx, cy, cz);
                records[{cx, cy, cz}] = fieldsOf(*system);
                u.DELETE(system);
            }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    stelvane_fuzz::useScratchHome();
    platform::setMessageSink([](std::string_view, platform::MessageButtons) { return platform::MessageAnswer::Ok; });
    stelvane_fuzz::writeHomeFile("XRG.INI",
                                 "[Imperium]\nSaveDir=%SETTINGS%\\Sectors\n"
                                 "[Sysgen]\nSaveDir=%SETTINGS%\\Sectors\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool threeD = data[0] & 1;
    stelvane_fuzz::writeHomeFile("import.txt", stelvane_fuzz::bytes(data + 1, size - 1));
    emptySaveDir();

    auto u = universe(threeD);
    if (u->IMPORT(scratch("import.txt").c_str(), 0, 0, 0, "Fuzz") != 0) {
        u.reset();
        check(fs::is_empty(saveDir()), "a refused file leaves the sector as it was");
        return 0;
    }
    // The older format names its own sector in its last four bytes.
    const std::string_view file = stelvane_fuzz::bytes(data + 1, size - 1);
    Sector s{0, 0, 0, 0, 0, 0};
    if (!threeD && file.substr(0, 32).find(std::string_view("\0\0", 2)) != std::string_view::npos) {
        const auto shortAt = [&](std::size_t at) {
            return static_cast<int16_t>(static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1])
                                                                                   << 8);
        };
        s.sx = shortAt(file.size() - 4);
        s.sy = -shortAt(file.size() - 2);
    }
    s.ox = s.sx * u->sectorW;
    s.oy = s.sy * u->sectorH;
    const Records imported = sectorRecords(*u, s);
    check(u->EXPORT(scratch("export.txt").c_str(), s.sx, s.sy, s.sz) == 0, "an imported sector exports");
    u.reset();

    emptySaveDir();
    auto again = universe(threeD);
    check(again->IMPORT(scratch("export.txt").c_str(), s.sx, s.sy, s.sz, "Fuzz") == 0, "an exported sector imports");
    check(sectorRecords(*again, s) == imported, "what export writes imports back whole");
    return 0;
}
