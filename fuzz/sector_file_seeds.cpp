// Seeds of sector_file and merchant_sector_file: a selector byte, then a sector
// file of sector (0, 0, 0) for each model. The library writes its own files
// through the universe; for both builds the two layouts, headed and bare, are
// also put together from the build's own system records (the merchant build
// writes no files).
#include "fuzz_support.h"
#include "seed_corpus.h"
#include "system_checks.h"

#include "core/build_variant.h"
#include "universe/imperium.h"
#include "universe/secrecord.h"
#include "universe/sysgen.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;

fs::path sectorPath() { return fs::path(stelvane_fuzz::useScratchHome()) / "Sectors" / "S000000.SEC"; }

std::unique_ptr<TUNIVERSE> universe(bool threeD)
{
    if (threeD)
        return std::make_unique<TSYSGEN>();
    return std::make_unique<TIMPERIUM>();
}

std::string longBytes(int32_t v)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[std::size_t(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return b;
}

// The first few cells holding a system.
std::vector<std::array<int32_t, 3>> someSystems(TUNIVERSE& u, std::size_t count)
{
    std::vector<std::array<int32_t, 3>> found;
    for (int32_t x = 0; x < u.sectorW && found.size() < count; ++x)
        for (int32_t y = 0; y < u.sectorH && found.size() < count; ++y)
            if (u.EXISTS(x, y, 0))
                found.push_back({x, y, 0});
    return found;
}

// A file written by the library: a few systems saved, one cell emptied, names.
[[maybe_unused]] std::string written(bool threeD, bool names)
{
    fs::remove(sectorPath());
    {
        auto u = universe(threeD);
        for (const auto& [x, y, z] : someSystems(*u, 3)) {
            TSYSTEM* s = u->GENERATE(x, y, z);
            u->SAVETODISK(s);
            u->DELETE(s);
        }
        u->SETSYSEXISTS(0, 1, 1, 0);
        if (names) {
            u->SETSECNAME("Spinward Reach", 0, 0, 0);
            u->SETSUBNAME("Lanth", u->subsectorW, 0, 0);
        }
    }
    std::ifstream in(sectorPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file of this build's layout put together from its system records.
std::string assembled(bool threeD, bool headed)
{
    auto u = universe(threeD);
    const int32_t cells = u->sectorW * u->sectorH * u->sectorD;
    std::vector<int32_t> slots;
    for (int32_t x = 0; x < u->sectorW; ++x)
        for (int32_t y = 0; y < u->sectorH; ++y)
            for (int32_t z = 0; z < u->sectorD; ++z)
                slots.push_back(u->EXISTS(x, y, z));
    std::string data;
    const int32_t start = headed ? 36 + 4 * cells : 4 * cells + 4;
    for (const auto& [x, y, z] : someSystems(*u, 3)) {
        TSYSTEM* s = u->GENERATE(x, y, z);
        slots[std::size_t(u->SYSOFF(x, y, z))] = start + static_cast<int32_t>(data.size());
        data += stelvane_fuzz::recordOf(*s);
        u->DELETE(s);
    }
    const int32_t namesAt = start + static_cast<int32_t>(data.size());
    const int32_t subsectors =
        (u->sectorW / u->subsectorW) * (u->sectorH / u->subsectorH) * (u->sectorD / u->subsectorD);
    std::string namesBlock(std::size_t(TSECRECORD::NAME_SLOT * (1 + subsectors)), '\0');
    namesBlock.replace(0, 14, "Spinward Reach");
    data += namesBlock;
    std::string table;
    for (int32_t s : slots)
        table += longBytes(s);
    if (headed)
        return longBytes(0) + longBytes(start) + longBytes(1) + longBytes(namesAt) + std::string(20, '\0') + table +
               data;
    return table + longBytes(namesAt) + data;
}

}  // namespace

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    stelvane_fuzz::writeHomeFile("XRG.INI",
                                 "[Imperium]\nSaveDir=%SETTINGS%\\Sectors\n"
                                 "[Sysgen]\nSaveDir=%SETTINGS%\\Sectors\n");
    fs::create_directories(sectorPath().parent_path());
    std::vector<std::string> seeds;
    for (int model = 0; model < 2; ++model) {
        const char selector = static_cast<char>(model | (model ? 0x12 : 0x28));
        if constexpr (xrg::build::sectorFilesWritten) {
            seeds.push_back(selector + written(model, true));
            seeds.push_back(static_cast<char>(selector | 2) + written(model, false));
        }
        seeds.push_back(selector + assembled(model, false));
        seeds.push_back(static_cast<char>(selector | 6) + assembled(model, true));
    }
    return seeds;
}
