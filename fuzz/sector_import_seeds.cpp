// Seeds of sector_import: a selector byte, then a sector text file written by
// EXPORT for each model, and a file of the older binary format holding a few of
// the two-dimensional model's systems.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include "universe/imperium.h"
#include "universe/star.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

std::string scratch(const char* name)
{
    return (std::filesystem::path(stelvane_fuzz::useScratchHome()) / name).string();
}

std::string exported(TUNIVERSE& u)
{
    u.EXPORT(scratch("seed.txt").c_str(), 0, 0, 0);
    std::ifstream in(scratch("seed.txt"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(std::string& bytes, std::size_t at, const char* text, std::size_t size)
{
    std::memcpy(&bytes[at], text, strnlen(text, size));
}

// The older format: names, the presence table, one record per present cell and
// the sector's indexes at the end.
std::string oldFormat(TIMPERIUM& u)
{
    std::string header(5809, '\0'), records;
    put(header, 9, "Spinward Reach", 40);
    put(header, 49 + 40 * 5, "Lanth", 40);
    for (int32_t c = 0; c < 32; ++c)
        for (int32_t r = 0; r < 40; ++r) {
            if (!u.EXISTS(c, r, 0) || records.size() >= 6 * 84)
                continue;
            header[689 + 4 * std::size_t(40 * c + r)] = 1;
            TSYSTEM* s = u.GENERATE(c, r, 0);
            TMAINWORLD& w = s->mainWorld;
            std::string record(84, '\0');
            const int number = (c + 1) * 100 + r + 1;
            record[0] = static_cast<char>(number & 0xFF);
            record[1] = static_cast<char>(number >> 8);
            put(record, 2, w.SNAME(), 40);
            put(record, 42, w.upp.SUPP(), 10);
            record[52] = w.CNAVALBASE();
            record[53] = w.zone == 'G' ? ' ' : w.zone;
            char counts[4];
            std::snprintf(counts, sizeof counts, "%d%d%d", w.popMultiplier % 10, w.belts % 10, w.gasGiants % 10);
            put(record, 54, counts, 3);
            put(record, 57, w.allegiance, 3);
            for (int k = 0; k < 3; ++k) {
                char star[16];
                put(record, 60 + 8 * std::size_t(k), w.stars[k].SDESC(star), 8);
            }
            records += record;
            u.DELETE(s);
        }
    return header + records + std::string(4, '\0');
}

}  // namespace

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    stelvane_fuzz::writeHomeFile("XRG.INI", "[Imperium]\nSaveDir=%SETTINGS%\n[Sysgen]\nSaveDir=%SETTINGS%\n");
    TIMPERIUM imperium;
    TSYSGEN sysgen;
    std::string text = exported(imperium);
    return {'\0' + text, '\0' + text.substr(0, text.find('\n', 400) + 1), '\1' + exported(sysgen).substr(0, 1500),
            '\0' + oldFormat(imperium)};
}
