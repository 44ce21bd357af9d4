/*
 * Keeps one record per touched sector: which cells hold a system, where each saved system lies in
 * the sector's file, and the sector's names. FIND hands out records and makes missing ones, whose
 * constructor calls FILL to take the slot table from the file or leave the answers to the seeds.
 * State changes and saved systems go into the table in memory, then through UPDATEFILE to disk.
 * Records left behind in the file are counted until a compaction drops them. The universe holds
 * the shared state: the record list and index, the last find and the list of open files.
 */
#include "universe/secrecord.h"

#include "core/build_variant.h"
#include "core/record_io.h"
#include "core/trand.h"
#include "universe/save_dir.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace rec = xrg::record;

constexpr bool kHeader = xrg::build::sectorFileHeader;
constexpr bool kWritten = xrg::build::sectorFilesWritten;
constexpr int32_t kHeaderSize = 36;
constexpr int32_t kTableAt = kHeader ? kHeaderSize : 0;
constexpr off_t kLostAt = 16;
constexpr const char* kWorkFile = "TMP.$$$";

// The names offset: in the header, or right behind the slot table.
off_t namesOffsetAt(int32_t cells) { return kHeader ? 12 : 4 * off_t(cells); }

// Shared by all records: a name that SSECNAME or SSUBNAME returns is good only until the next call
// of the same kind, for whatever sector.
char sectorNameBuffer[TSECRECORD::NAME_SLOT];
char subsectorNameBuffer[TSECRECORD::NAME_SLOT];

bool seekTo(int file, off_t offset) { return file >= 0 && ::lseek(file, offset, SEEK_SET) == offset; }

int16_t result(bool ok) { return ok ? 0 : -1; }

// Low byte first on any host: slot 2084 (0x824) goes out as the hex bytes 24 08 00 00.
bool writeSlots(int file, const int32_t* slots, int32_t n)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(n) * 4);
    for (int32_t i = 0; i < n; ++i)
        for (int b = 0; b < 4; ++b)
            bytes[std::size_t(i) * 4 + b] = static_cast<unsigned char>(static_cast<uint32_t>(slots[i]) >> (8 * b));
    return rec::writeBytes(file, bytes.data(), bytes.size());
}

bool readSlots(int file, int32_t* slots, int32_t n)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(n) * 4);
    if (!rec::readBytes(file, bytes.data(), bytes.size()))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b)
            v |= uint32_t(bytes[std::size_t(i) * 4 + b]) << (8 * b);
        slots[i] = static_cast<int32_t>(v);
    }
    return true;
}

// The nine header longs: 0, the data offset, 1, names offset 0, lost count 0, four zeros.
bool writeHeader(int file, int32_t dataStart)
{
    const int32_t header[9] = {0, dataStart, 1, 0, 0, 0, 0, 0, 0};
    return seekTo(file, 0) && writeSlots(file, header, 9);
}

// A name cut to 47 characters in a zero-filled slot.
bool writeNameSlot(int file, const char* name)
{
    // The last byte stays zero whatever the name's length, and a null name writes an empty slot,
    // which clears the name.
    char slot[TSECRECORD::NAME_SLOT] = {};
    if (name)
        std::strncpy(slot, name, sizeof slot - 1);
    return rec::writeBytes(file, slot, sizeof slot);
}

bool readNameSlot(int file, char* name)
{
    if (!rec::readBytes(file, name, TSECRECORD::NAME_SLOT))
        return false;
    name[TSECRECORD::NAME_SLOT - 1] = '\0';
    return true;
}

fs::path namedFile(const TSECRECORD& record)
{
    return xrg::sectorFilePath(*record.universe, record.x, record.y, record.z);
}

// The sector file of the record, found without regard to case; the path at
// which it is made when the folder has none.
fs::path sectorFile(const TSECRECORD& record)
{
    const fs::path named = namedFile(record);
    return xrg::findInSaveDir(named).value_or(named);
}

// Calls f(x, y, z) for each cell of the sector in the order of the fill (x
// outermost, z innermost, from the sector's first cell) until f says no.
// Cells beyond the ends of the coordinates are left out.
template <typename F>
void forEachPlace(const TSECRECORD& record, F f)
{
    const TUNIVERSE& u = *record.universe;
    // Widened before multiplying, because the edges of a sector at the end of the coordinates can
    // lie outside 32 bits.
    const int64_t ox = int64_t(record.x) * u.sectorW, oy = int64_t(record.y) * u.sectorH,
                  oz = int64_t(record.z) * u.sectorD;
    const auto inside = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    for (int64_t x = ox; x < ox + u.sectorW; ++x)
        for (int64_t y = oy; y < oy + u.sectorH; ++y)
            for (int64_t z = oz; z < oz + u.sectorD; ++z) {
                if (!inside(x) || !inside(y) || !inside(z))
                    continue;
                if (!f(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z)))
                    return;
            }
}

// The same with f(slot, x, y, z): a cell's slot is its SYSOFF.
template <typename F>
void forEachCell(const TSECRECORD& record, F f)
{
    forEachPlace(record, [&](int32_t cx, int32_t cy, int32_t cz) {
        return f(int32_t{record.universe->SYSOFF(cx, cy, cz)}, cx, cy, cz);
    });
}

off_t fileSize(int file)
{
    struct stat st {};
    return ::fstat(file, &st) == 0 ? st.st_size : -1;
}

// Whether the file is of this build's layout. With a header: its data offset
// fits the sector. Without: it does not start as a header does (0, 36 + 4N, 1);
// a bare file cannot, since its first record or names block begins at 4N + 4
// and is longer than 32 bytes.
bool ownLayout(int file, int32_t cells)
{
    int32_t head[3] = {};
    if (!seekTo(file, 0) || !readSlots(file, head, 3))
        return false;
    const int32_t headedData = kHeaderSize + 4 * cells;
    if constexpr (kHeader)
        return head[1] == headedData;
    else
        return !(head[0] == 0 && head[1] == headedData && head[2] == 1);
}

}  // namespace

// Tries the last record found, then the index, and only then makes one. The constructor enters the
// new record in the index, so later calls for the sector get the same record.
TSECRECORD* TSECRECORD::FIND(TUNIVERSE* universe, int32_t x, int32_t y, int32_t z)
{
    std::array<int32_t, 3> sector;
    universe->GYCTOGSC(x, y, z, sector[0], sector[1], sector[2]);
    if (TSECRECORD* last = universe->lastFound;
        last && last->x == sector[0] && last->y == sector[1] && last->z == sector[2])
        return last;
    if (const auto found = universe->recordIndex.find(sector); found != universe->recordIndex.end())
        return universe->lastFound = found->second;
    return new (std::nothrow) TSECRECORD(universe, x, y, z);
}

TSECRECORD::TSECRECORD(TUNIVERSE* owner, int32_t cx, int32_t cy, int32_t cz) : universe(owner)
{
    next = universe->records;
    if (next)
        next->prev = this;
    universe->records = this;
    universe->GYCTOGSC(cx, cy, cz, x, y, z);
    universe->recordIndex[{x, y, z}] = this;
    FILL();
}

TSECRECORD::~TSECRECORD() { CLOSEFILE(); }

int32_t* TSECRECORD::heldTable()
{
    if (!table) {
        // Starts zeroed, so the cells that the walk leaves out at the ends of the coordinates read
        // as no system.
        table = std::make_unique<int32_t[]>(static_cast<std::size_t>(cells()));
        forEachCell(*this, [this](int32_t slot, int32_t cx, int32_t cy, int32_t cz) {
            table[slot] = fromSeeds(cx, cy, cz);
            return true;
        });
    }
    return table.get();
}

bool TSECRECORD::storedAt(int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other && other->storedAt(cx, cy, cz);
    }
    // After a fill a slot is 0, 1 or an offset in the data area, so 2 or more is enough to mean a
    // stored record. Without a table nothing is stored.
    return table && table[universe->SYSOFF(cx, cy, cz)] >= 2;
}

// The fill counted these draws already.
int32_t TSECRECORD::fromSeeds(int32_t cx, int32_t cy, int32_t cz) const
{
    const uint64_t counted = TRAND::drawCount;
    const bool exists = universe->EXISTS(cx, cy, cz) != 0;
    TRAND::drawCount = counted;
    return exists ? 1 : 0;
}

void TSECRECORD::countFill() const
{
    const uint64_t counted = TRAND::drawCount;
    uint64_t draws = 0;
    forEachPlace(*this, [&](int32_t cx, int32_t cy, int32_t cz) {
        draws += static_cast<uint64_t>(universe->existenceDraws(cx, cy, cz));
        return true;
    });
    TRAND::drawCount = counted + draws;
}

// The product is cut to 16 bits, so a sector must have at most 32767 cells: 16 x 16 x 16 gives
// 4096, but 32 x 32 x 32 would give -32768.
int32_t TSECRECORD::cells() const { return int16_t(universe->sectorW * universe->sectorH * universe->sectorD); }

int32_t TSECRECORD::dataStart() const { return kHeader ? kHeaderSize + 4 * cells() : 4 * cells() + 4; }

int32_t TSECRECORD::namesSize() const
{
    const TUNIVERSE& u = *universe;
    const int32_t subsectors = (u.sectorW / u.subsectorW) * (u.sectorH / u.subsectorH) * (u.sectorD / u.subsectorD);
    return NAME_SLOT * (1 + subsectors);
}

// Answers 1 for inside and 0 for outside, not the 0 and -1 of the calls that report success.
int16_t TSECRECORD::INSEC(int32_t cx, int32_t cy, int32_t cz) const
{
    int32_t sx, sy, sz;
    universe->GYCTOGSC(cx, cy, cz, sx, sy, sz);
    return sx == x && sy == y && sz == z;
}

int32_t TSECRECORD::STATE(int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other ? other->STATE(cx, cy, cz) : 0;
    }
    if (!table)
        return fromSeeds(cx, cy, cz);
    return table[universe->SYSOFF(cx, cy, cz)];
}

int16_t TSECRECORD::SETSTATE(int32_t state, int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other ? other->SETSTATE(state, cx, cy, cz) : int16_t(-1);
    }
    const int16_t slot = universe->SYSOFF(cx, cy, cz);
    heldTable();
    // Giving up a stored record adds one to the lost count. That may compact the file and give the
    // table new offsets, so no offset read earlier may be used past this point.
    if (isRecord(table[slot]))
        INCREMENTLOST();
    // Any state but 0 is kept as 1, so a file offset passed in is not stored as such.
    table[slot] = state != 0 ? 1 : 0;
    return UPDATEFILE();
}

// The new record is appended, not written over the old one, so the old copy survives a failed
// write. The slot table reaches the disk only after the record it points to.
int16_t TSECRECORD::SAVETODISK(TSYSTEM* system)
{
    if (!INSEC(system->x, system->y, system->z) || CREATEFILE() < 0)
        return -1;
    const int16_t slot = universe->SYSOFF(system->x, system->y, system->z);
    heldTable();
    const bool replacing = isRecord(table[slot]);
    int32_t lostBefore = 0;
    if (replacing) {
        if (SEEKANDREADLOST(&lostBefore) != 0)
            lostBefore = 0;
        INCREMENTLOST();
    }
    // Read after INCREMENTLOST, since a compaction there replaces the file: the old offset and the
    // file's end may both have moved.
    const int32_t previous = table[slot];
    const int32_t end = SEEKEOF();
    // SEEKANDWRITESYSTEM finds its place through the slot, so the slot must hold the end before
    // the write.
    table[slot] = end;
    if (end < 0 || SEEKANDWRITESYSTEM(system) != 0) {
        // Leave the file as it was: the partial record cut off, the count restored.
        table[slot] = previous;
        // The count goes back only when it is exactly one up. From 5 it became 6 and returns to 5;
        // from 31 it reached 32, a compaction set it to 0, and that 0 must stay.
        int32_t lostNow = 0;
        if (end >= 0 && ::ftruncate(file, end) == 0 && replacing && SEEKANDREADLOST(&lostNow) == 0 &&
            lostNow == lostBefore + 1)
            SEEKANDWRITELOST(lostBefore);
        return -1;
    }
    return UPDATEFILE();
}

int16_t TSECRECORD::READFROMDISK(TSYSTEM* system)
{
    // Kept because READ fills in the coordinates from the file. A record that turns out to be of
    // another cell is refused, but the system has been overwritten by then.
    const int32_t cx = system->x, cy = system->y, cz = system->z;
    if (!INSEC(cx, cy, cz))
        return -1;
    OPENFILE();
    if (SEEKANDREADSYSTEM(system) != 0)
        return -1;
    return result(system->x == cx && system->y == cy && system->z == cz);
}

char* TSECRECORD::SSECNAME(int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other ? other->SSECNAME(cx, cy, cz) : nullptr;
    }
    if (namesOffset == 0 || OPENFILE() < 0 || SEEKANDREADSECNAME(sectorNameBuffer) != 0)
        return nullptr;
    return sectorNameBuffer;
}

char* TSECRECORD::SSUBNAME(int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other ? other->SSUBNAME(cx, cy, cz) : nullptr;
    }
    if (namesOffset == 0 || OPENFILE() < 0 || SEEKANDREADSUBNAME(cx, cy, cz, subsectorNameBuffer) != 0)
        return nullptr;
    return subsectorNameBuffer;
}

int16_t TSECRECORD::SETSECNAME(const char* name, int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other ? other->SETSECNAME(name, cx, cy, cz) : int16_t(-1);
    }
    if (ENSURENAMES() != 0)
        return -1;
    return SEEKANDWRITESECNAME(name);
}

int16_t TSECRECORD::SETSUBNAME(const char* name, int32_t cx, int32_t cy, int32_t cz)
{
    if (!INSEC(cx, cy, cz)) {
        TSECRECORD* other = FIND(universe, cx, cy, cz);
        return other ? other->SETSUBNAME(name, cx, cy, cz) : int16_t(-1);
    }
    if (ENSURENAMES() != 0)
        return -1;
    return SEEKANDWRITESUBNAME(cx, cy, cz, name);
}

// Makes the names block on first use, at the end of the file. It opens a file but does not create
// one, so naming a sector without a file fails. The block starts as zeros, so names not yet set
// read as empty strings.
int16_t TSECRECORD::ENSURENAMES()
{
    if (!kWritten || OPENFILE() < 0)
        return -1;
    if (namesOffset != 0)
        return 0;
    const int32_t end = SEEKEOF();
    if (end < 0)
        return -1;
    const std::vector<char> block(static_cast<std::size_t>(namesSize()), '\0');
    // SEEKANDWRITENAMES writes this member, so it is set first. On failure it returns to 0, and so
    // does the file's copy once the block is cut off.
    namesOffset = end;
    if (!rec::writeBytes(file, block.data(), block.size()) || SEEKANDWRITENAMES() != 0) {
        namesOffset = 0;
        if (::ftruncate(file, end) == 0)
            SEEKANDWRITENAMES();
        return -1;
    }
    return 0;
}

void TSECRECORD::FILL()
{
    if (OPENFILE() >= 0) {
        // The table must stand before the read: SEEKANDREADRECORD copies into heldTable, which
        // would otherwise ask the seeds about the whole sector first.
        table = std::make_unique<int32_t[]>(static_cast<std::size_t>(cells()));
        if (SEEKANDREADRECORD() == 0) {
            if (SEEKANDREADNAMES() != 0)
                namesOffset = 0;
            dropBadSlots();
            return;
        }
    }
    table.reset();
    countFill();
}

// A slot is a record offset only inside the data area; anything else that is
// not 0 means a system from the seeds. A names block must fit in the file.
void TSECRECORD::dropBadSlots()
{
    // In 64 bits the sum of names offset and block size cannot overflow. When the end cannot be
    // found it is -1, and every record offset falls back to 1. With 512 cells under a header and a
    // file of 3000 bytes, slots 2084 to 2999 are kept, while 2000 and 3000 become 1.
    const int64_t end = SEEKEOF();
    for (int32_t i = 0; i < cells(); ++i)
        if (table[i] != 0 && table[i] != 1 && (table[i] < dataStart() || table[i] >= end))
            table[i] = 1;
    if (namesOffset != 0 && (namesOffset < dataStart() || int64_t(namesOffset) + namesSize() > end))
        namesOffset = 0;
}

// Opens the existing file when it is of this build's layout and holds the table.
int TSECRECORD::OPENFILE()
{
    if (file >= 0)
        return file;
    // At the limit all of the universe's files are closed, not just one. Their records open them
    // again when next needed, so a handle must not be held across a call that may open another
    // record.
    if (COUNTOPEN() >= MAX_OPEN)
        CLOSEALL();
    const std::optional<fs::path> found = xrg::findInSaveDir(namedFile(*this));
    if (!found)
        return -1;
    const int fd = ::open(found->c_str(), (kWritten ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Checked before adopt, so a refused file never enters the open list. A file above INT32_MAX
    // bytes is refused because slots hold 32-bit offsets.
    const off_t size = fileSize(fd);
    if (size < dataStart() || size > INT32_MAX || !ownLayout(fd, cells())) {
        ::close(fd);
        return -1;
    }
    adopt(fd);
    return file;
}

// Opens the file, or makes it when none exists (never over an existing one).
int TSECRECORD::CREATEFILE()
{
    if constexpr (!kWritten)
        return -1;
    if (OPENFILE() >= 0)
        return file;
    const fs::path path = sectorFile(*this);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    // Must come before UPDATEFILE, which calls CREATEFILE again: with the handle set, that inner
    // call returns at once instead of recursing.
    adopt(fd);
    namesOffset = 0;
    if (!writeHeader(file, dataStart()) || UPDATEFILE() != 0) {
        CLOSEFILE();
        ::unlink(path.c_str());
        return -1;
    }
    return file;
}

// Writes the whole slot table and the names offset, making the file first when there is none. A
// sector answered from the seeds until now gets its full table here, through heldTable.
int16_t TSECRECORD::UPDATEFILE()
{
    if (CREATEFILE() < 0 || SEEKANDWRITERECORD() != 0 || SEEKANDWRITENAMES() != 0)
        return -1;
    return 0;
}

// Call it only when no file is open, or the old handle is lost and the record is listed twice.
void TSECRECORD::adopt(int fd)
{
    file = fd;
    universe->openRecords.push_back(this);
}

void TSECRECORD::CLOSEFILE()
{
    if (file < 0)
        return;
    ::close(file);
    file = -1;
    std::erase(universe->openRecords, this);
}

void TSECRECORD::CLOSEALL()
{
    // Each CLOSEFILE takes its record out of the list, so the loop takes the last one until none
    // is left instead of iterating.
    while (!universe->openRecords.empty())
        universe->openRecords.back()->CLOSEFILE();
}

int16_t TSECRECORD::COUNTOPEN() const { return static_cast<int16_t>(universe->openRecords.size()); }

// The merchant build keeps the file: the sector is read from it again.
int16_t TSECRECORD::RESETFILE()
{
    CLOSEFILE();
    if constexpr (kWritten)
        ::unlink(sectorFile(*this).c_str());
    table.reset();
    // FILL leaves this alone when it finds no file, so the old offset has to be cleared here.
    namesOffset = 0;
    FILL();
    return kWritten ? 0 : -1;
}

// The sector is empty in memory also when no file can be written.
int16_t TSECRECORD::CLEARFILE()
{
    CLOSEFILE();
    // A zeroed table is put in place first, or heldTable inside rewrite would build one from the
    // seeds.
    table = std::make_unique<int32_t[]>(static_cast<std::size_t>(cells()));
    rewrite(false);
    std::fill_n(table.get(), cells(), 0);
    namesOffset = 0;
    return kWritten ? 0 : -1;
}

// A failed compaction is not reported: the count is already written and, being 32 or more, sets
// off another try at the next loss. Without a header there is no count, and the result is -1.
int16_t TSECRECORD::INCREMENTLOST()
{
    if (OPENFILE() < 0)
        return -1;
    int32_t lost = 0;
    if (SEEKANDREADLOST(&lost) != 0)
        lost = 0;
    if (SEEKANDWRITELOST(lost + 1) != 0)
        return -1;
    COMPACT();
    return 0;
}

int16_t TSECRECORD::COMPACT()
{
    int32_t lost = 0;
    // This fails also when the file is closed, so a compaction starts only with the old file open
    // to copy from.
    if (SEEKANDREADLOST(&lost) != 0)
        return -1;
    if (lost < COMPACT_AT)
        return 0;
    return rewrite(true);
}

// Builds the new file under the work name and moves it over the target with rename, which replaces
// it in one step. A failure before that leaves the old file and the record's offsets as they were.
int16_t TSECRECORD::rewrite(bool keepContents)
{
    if constexpr (!kWritten)
        return -1;
    const fs::path target = sectorFile(*this);
    const fs::path work = target.parent_path() / kWorkFile;
    const int fd = ::open(work.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;

    heldTable();
    std::vector<int32_t> slots(static_cast<std::size_t>(cells()), 0);
    int32_t names = 0;
    bool ok = writeHeader(fd, dataStart()) && writeSlots(fd, slots.data(), cells());
    if (keepContents) {
        std::copy_n(table.get(), cells(), slots.begin());
        if (ok && namesOffset != 0) {
            std::vector<char> block(static_cast<std::size_t>(namesSize()));
            // The names block is copied before the records. With 512 cells and 8 subsectors it
            // takes 48 * 9 = 432 bytes from 2084, and the first record follows at 2516, whatever
            // its old offset.
            names = static_cast<int32_t>(::lseek(fd, 0, SEEK_END));
            ok = seekTo(file, namesOffset) && rec::readBytes(file, block.data(), block.size()) &&
                 rec::writeBytes(fd, block.data(), block.size());
        }
        forEachCell(*this, [&](int32_t slot, int32_t cx, int32_t cy, int32_t cz) {
            // One return for two cases: after a failure ok is false and the walk stops; for a cell
            // without a stored record it is true and the walk goes on.
            if (!ok || !isRecord(slots[slot]))
                return ok;
            TSYSTEM stored;
            stored.universe = universe;
            stored.x = cx;
            stored.y = cy;
            stored.z = cz;
            if (!seekTo(file, slots[slot]) || !stored.READ(file) || stored.x != cx || stored.y != cy ||
                stored.z != cz) {
                slots[slot] = 1;  // unreadable: the cell is generated, as GENERATE would
                return true;
            }
            slots[slot] = static_cast<int32_t>(::lseek(fd, 0, SEEK_END));
            ok = stored.WRITE(fd) != 0;
            return ok;
        });
    }
    // The real slots replace the zeros written at first, now that the new offsets are known. The
    // fsync comes before the rename so that the file is on disk before it takes the sector's name.
    ok = ok && seekTo(fd, kTableAt) && writeSlots(fd, slots.data(), cells()) && seekTo(fd, namesOffsetAt(cells())) &&
         rec::writeLong(fd, names) && ::fsync(fd) == 0 && std::rename(work.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::close(fd);
        ::unlink(work.c_str());
        return -1;
    }
    // The descriptor stays valid across the rename, so it becomes the open handle once the old one
    // is closed.
    CLOSEFILE();
    adopt(fd);
    std::copy(slots.begin(), slots.end(), table.get());
    namesOffset = names;
    return 0;
}

// Leaves the file position at the end, where ENSURENAMES writes its block without another seek. An
// end beyond 32-bit offsets counts as a failure.
int32_t TSECRECORD::SEEKEOF()
{
    if (file < 0)
        return -1;
    const off_t end = ::lseek(file, 0, SEEK_END);
    return end < 0 || end > INT32_MAX ? -1 : static_cast<int32_t>(end);
}

int16_t TSECRECORD::SEEKRECORD() { return result(seekTo(file, kTableAt)); }

int16_t TSECRECORD::SEEKANDWRITERECORD() { return result(SEEKRECORD() == 0 && writeSlots(file, heldTable(), cells())); }

int16_t TSECRECORD::SEEKANDREADRECORD()
{
    std::vector<int32_t> slots(static_cast<std::size_t>(cells()));
    if (SEEKRECORD() != 0 || !readSlots(file, slots.data(), cells()))
        return -1;
    std::copy(slots.begin(), slots.end(), heldTable());
    return 0;
}

int16_t TSECRECORD::SEEKNAMES() { return result(seekTo(file, namesOffsetAt(cells()))); }

int16_t TSECRECORD::SEEKANDWRITENAMES() { return result(SEEKNAMES() == 0 && rec::writeLong(file, namesOffset)); }

int16_t TSECRECORD::SEEKANDREADNAMES()
{
    int32_t offset = 0;
    if (SEEKNAMES() != 0 || !rec::readLong(file, offset))
        return -1;
    namesOffset = offset;
    return 0;
}

int16_t TSECRECORD::SEEKSECNAME() { return result(namesOffset != 0 && seekTo(file, namesOffset)); }

int16_t TSECRECORD::SEEKANDWRITESECNAME(const char* name)
{
    return result(SEEKSECNAME() == 0 && writeNameSlot(file, name));
}

int16_t TSECRECORD::SEEKANDREADSECNAME(char* name) { return result(SEEKSECNAME() == 0 && readNameSlot(file, name)); }

int16_t TSECRECORD::SEEKSUBNAME(int32_t cx, int32_t cy, int32_t cz)
{
    const int32_t k = universe->SUBOFF(cx, cy, cz);
    // Slot 0 is the sector's own name, so subsector k lies at 48 * (1 + k): for k = 2, 144 bytes
    // into the block.
    return result(namesOffset != 0 && seekTo(file, namesOffset + NAME_SLOT * (1 + k)));
}

int16_t TSECRECORD::SEEKANDWRITESUBNAME(int32_t cx, int32_t cy, int32_t cz, const char* name)
{
    return result(SEEKSUBNAME(cx, cy, cz) == 0 && writeNameSlot(file, name));
}

int16_t TSECRECORD::SEEKANDREADSUBNAME(int32_t cx, int32_t cy, int32_t cz, char* name)
{
    return result(SEEKSUBNAME(cx, cy, cz) == 0 && readNameSlot(file, name));
}

int16_t TSECRECORD::SEEKSYSTEM(TSYSTEM* system)
{
    // Without a table the slot counts as 0, which is no record, so the seek fails.
    const int32_t offset = table ? table[universe->SYSOFF(system->x, system->y, system->z)] : 0;
    return result(isRecord(offset) && seekTo(file, offset));
}

int16_t TSECRECORD::SEEKANDWRITESYSTEM(TSYSTEM* system)
{
    return result(SEEKSYSTEM(system) == 0 && system->WRITE(file));
}

int16_t TSECRECORD::SEEKANDREADSYSTEM(TSYSTEM* system) { return result(SEEKSYSTEM(system) == 0 && system->READ(file)); }

int16_t TSECRECORD::SEEKLOST() { return result(kHeader && seekTo(file, kLostAt)); }

int16_t TSECRECORD::SEEKANDWRITELOST(int32_t lost) { return result(SEEKLOST() == 0 && rec::writeLong(file, lost)); }

int16_t TSECRECORD::SEEKANDREADLOST(int32_t* lost) { return result(SEEKLOST() == 0 && rec::readLong(file, *lost)); }
