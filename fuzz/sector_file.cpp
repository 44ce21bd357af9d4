// The input is a selector byte, then the sector record file of sector (0, 0, 0):
// S000000.SEC in SaveDir, for the two-dimensional model or (selector bit 0) the
// three-dimensional one. The universe's operations walk it: the existence of
// every cell, the systems of stored records, the names. Then one change is
// written (a system saved, or a cell's existence set) and read back by a fresh
// universe. Built against either build of the library: the merchant build only
// reads its files, so they must stay byte for byte.
#include "fuzz_support.h"
#include "system_checks.h"

#include "core/build_variant.h"
#include "universe/imperium.h"
#include "universe/secrecord.h"
#include "universe/sysgen.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using stelvane_fuzz::check;
namespace fs = std::filesystem;

constexpr bool kHeader = xrg::build::sectorFileHeader;
constexpr bool kWritten = xrg::build::sectorFilesWritten;
constexpr std::size_t kMaxStored = 4;  // stored systems generated per run: runs stay cheap

fs::path sectorPath() { return fs::path(stelvane_fuzz::useScratchHome()) / "Sectors" / "S000000.SEC"; }

std::string fileBytes()
{
    std::ifstream in(sectorPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The existence the seeds give every cell of sector (0, 0, 0), asked once per model.
const std::vector<int16_t>& seededExistence(const TUNIVERSE& u, bool threeD)
{
    static std::vector<int16_t> known[2];
    std::vector<int16_t>& cells = known[threeD];
    if (cells.empty())
        for (int32_t x = 0; x < u.sectorW; ++x)
            for (int32_t y = 0; y < u.sectorH; ++y)
                for (int32_t z = 0; z < u.sectorD; ++z)
                    cells.push_back(u.EXISTS(x, y, z) != 0);
    return cells;
}

std::unique_ptr<TUNIVERSE> universe(bool threeD)
{
    if (threeD)
        return std::make_unique<TSYSGEN>();
    return std::make_unique<TIMPERIUM>();
}

// The file as this build's layout sees it.
struct Layout {
    const std::string& bytes;
    int32_t cells, dataStart, namesSize;

    explicit Layout(const std::string& b, const TUNIVERSE& u)
        : bytes(b),
          cells(u.sectorW * u.sectorH * u.sectorD),
          dataStart(kHeader ? 36 + 4 * cells : 4 * cells + 4),
          namesSize(TSECRECORD::NAME_SLOT *
                    (1 + (u.sectorW / u.subsectorW) * (u.sectorH / u.subsectorH) * (u.sectorD / u.subsectorD)))
    {
    }
    int64_t size() const { return int64_t(bytes.size()); }
    int32_t longAt(int64_t at) const
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(static_cast<unsigned char>(bytes[std::size_t(at) + i])) << (8 * i);
        return static_cast<int32_t>(v);
    }
    bool matches() const
    {
        if (size() < dataStart)
            return false;
        const bool headed = longAt(0) == 0 && longAt(4) == 36 + 4 * cells && longAt(8) == 1;
        return kHeader ? longAt(4) == 36 + 4 * cells : !headed;
    }
    int32_t slot(int32_t i) const { return longAt((kHeader ? 36 : 0) + 4 * int64_t(i)); }
    bool isRecord(int32_t s) const { return s >= dataStart && s < size(); }
    int32_t namesOffset() const
    {
        const int32_t at = longAt(kHeader ? 12 : 4 * int64_t(cells));
        return at != 0 && at >= dataStart && int64_t(at) + namesSize <= size() ? at : 0;
    }
    // The stored name of name slot k (0 the sector's), when there is a names block.
    std::optional<std::string> name(int32_t k) const
    {
        const int32_t at = namesOffset();
        if (at == 0)
            return std::nullopt;
        const std::string slot = bytes.substr(std::size_t(at) + std::size_t(TSECRECORD::NAME_SLOT) * std::size_t(k),
                                              TSECRECORD::NAME_SLOT - 1);
        return slot.substr(0, slot.find('\0'));
    }
    // Every slot is empty, seeded or a record of the data area.
    bool wellFormed() const
    {
        if (!matches())
            return false;
        for (int32_t i = 0; i < cells; ++i)
            if (const int32_t s = slot(i); s != 0 && s != 1 && !isRecord(s))
                return false;
        const int32_t names = longAt(kHeader ? 12 : 4 * int64_t(cells));
        return names == 0 || names == namesOffset();
    }
};

struct Cell {
    int32_t x, y, z;
};

std::vector<Cell> cellsOf(const TUNIVERSE& u)
{
    std::vector<Cell> cells;
    for (int32_t x = 0; x < u.sectorW; ++x)
        for (int32_t y = 0; y < u.sectorH; ++y)
            for (int32_t z = 0; z < u.sectorD; ++z)
                cells.push_back({x, y, z});
    return cells;
}

// Checks the universe's reading of the file; gives the existence of every cell.
std::vector<int16_t> walk(TUNIVERSE& u, bool threeD, const Layout& file)
{
    const std::vector<int16_t>& seeded = seededExistence(u, threeD);
    const bool own = file.matches();
    const std::vector<Cell> cells = cellsOf(u);
    std::vector<int16_t> exists;
    std::size_t stored = 0;
    // Without a file of this layout the cells come from the seeds, asked one by
    // one as they are asked about: one column of them shows it, and keeps runs cheap.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto [x, y, z] = cells[i];
        if (!own && x != static_cast<int32_t>(file.bytes.size() % std::size_t(u.sectorW))) {
            exists.push_back(seeded[i]);
            continue;
        }
        const int32_t slot = own ? file.slot(static_cast<int32_t>(i)) : 0;
        exists.push_back(u.SYSEXISTS(x, y, z));
        check(exists.back() == (own ? slot != 0 : seeded[i] != 0),
              "a cell exists by its slot, or by the seeds without a file of this layout");
        if (own && file.isRecord(slot) && stored++ < kMaxStored) {
            TSYSTEM* system = u.GENERATE(x, y, z);
            stelvane_fuzz::checkSystem(*system, x, y, z);
            u.DELETE(system);
            check(stelvane_fuzz::terminated(u.SONELINE(x, y, z), TSYSTEM::ONELINE_SIZE), "a cell's line ends");
        }
    }

    TSECRECORD* record = u.SECFIND(0, 0, 0);
    check(record != nullptr, "the sector has a record");
    auto same = [](const char* got, const std::optional<std::string>& want) {
        return want ? got && got == *want : got == nullptr;
    };
    const std::optional<std::string> none;
    check(same(record->SSECNAME(0, 0, 0), own ? file.name(0) : none), "the sector's name is its stored slot");
    check(stelvane_fuzz::terminated(u.SSECNAME(0, 0, 0), TSECRECORD::NAME_SLOT), "a sector's name ends");
    for (int32_t x = 0; x < u.sectorW; x += u.subsectorW)
        for (int32_t y = 0; y < u.sectorH; y += u.subsectorH)
            for (int32_t z = 0; z < u.sectorD; z += u.subsectorD) {
                const auto want = own ? file.name(1 + u.SUBOFF(x, y, z)) : none;
                check(same(record->SSUBNAME(x, y, z), want), "a subsector's name is its stored slot");
                check(stelvane_fuzz::terminated(u.SSUBNAME(x, y, z), TSECRECORD::NAME_SLOT), "a subsector's name ends");
            }
    return exists;
}

// A system read back from its own record, as the file will hold it.
std::unique_ptr<TSYSTEM> settled(TUNIVERSE& u, TSYSTEM& system)
{
    const int file = stelvane_fuzz::memoryFile(stelvane_fuzz::recordOf(system));
    auto copy = std::make_unique<TSYSTEM>();
    copy->universe = &u;
    check(copy->READ(file) == 1, "a system's own record reads");
    ::close(file);
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    stelvane_fuzz::useScratchHome();
    stelvane_fuzz::writeHomeFile("XRG.INI",
                                 "[Imperium]\nSaveDir=%SETTINGS%\\Sectors\n"
                                 "[Sysgen]\nSaveDir=%SETTINGS%\\Sectors\n");
    fs::create_directories(sectorPath().parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned selector = data[0];
    const std::string input(stelvane_fuzz::bytes(data + 1, size - 1));
    fs::remove(sectorPath().parent_path() / "TMP.$$$");
    stelvane_fuzz::writeHomeFile("Sectors/S000000.SEC", input);

    auto u = universe(selector & 1);
    const Layout file(input, *u);
    const std::vector<int16_t> exists = walk(*u, selector & 1, file);
    check(fileBytes() == input, "reading leaves the file as it was");

    // One change: a system saved, or a cell's existence set.
    const std::vector<Cell> cells = cellsOf(*u);
    const std::size_t pick = ((selector >> 3) * 41 + size) % cells.size();
    const auto [x, y, z] = cells[pick];
    const bool save = (selector & 2) == 0;
    const int16_t state = (selector >> 2) & 1;
    std::string saved;
    int16_t written;
    if (save) {
        TSYSTEM* generated = u->GENERATE(x, y, z);
        const auto system = settled(*u, *generated);
        u->DELETE(generated);
        saved = stelvane_fuzz::recordOf(*system);
        written = u->SAVETODISK(system.get());
    } else {
        written = u->SETSYSEXISTS(state, x, y, z);
    }
    u.reset();

    const std::string after = fileBytes();
    if (!kWritten || !file.matches()) {
        check(written == -1, "a file that is not written to reports the failure");
        check(after == input, "a file of another layout, or of a build that only reads, stays byte for byte");
        return 0;
    }
    check(written == 0, "a write to a file of this layout succeeds");
    auto again = universe(selector & 1);
    const Layout now(after, *again);
    check(now.wellFormed(), "a written file keeps its layout");
    // The reading of slots was checked by the walk: the other cells keep theirs.
    for (std::size_t i = 0; i < cells.size(); ++i)
        check(i == pick || (now.slot(static_cast<int32_t>(i)) != 0) == (exists[i] != 0),
              "a write keeps every other cell's existence");
    check(again->SYSEXISTS(x, y, z) == int16_t(save || state), "a written cell's existence reads back");
    if (save) {
        TSYSTEM* back = again->GENERATE(x, y, z);
        check(stelvane_fuzz::recordOf(*back) == saved, "a saved system reads back equal");
        again->DELETE(back);
    }
    return 0;
}
