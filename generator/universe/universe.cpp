/*
 * The common ground of the universe models: it turns cells into slots, short numbers and file
 * names, and answers for existence and names. Those answers start with SECFIND, which gives the
 * sector's record; a name stored there wins, and otherwise one is drawn from the language by the
 * seed of the place and cached. Texts built here sit in static buffers, one per method, so the
 * next call of that method overwrites them, whichever universe it is made on.
 */
#include "universe/universe.h"

#include "universe/save_dir.h"
#include "universe/secrecord.h"
#include "universe/system.h"
#include "core/trand.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// The % operator keeps the sign of v, so -1 % 32 is -1; adding the size gives 31. The size must be
// positive.
int32_t mathMod(int32_t v, int32_t size)
{
    const int32_t m = v % size;
    return m < 0 ? m + size : m;
}

// Writes a number of at least 1 as %02ld does, for the cell numbers; gives
// the end.
char* appendTwoDigits(char* at, int32_t v)
{
    if (v < 10)
        *at++ = '0';
    return std::to_chars(at, at + 10, v).ptr;
}

// Copies at most size - 1 characters and the NUL.
void copyName(char* out, std::size_t size, const char* text)
{
    // Null text counts as empty, and at most size - 1 characters are looked at. The size must be
    // at least 1, or the subtraction would wrap.
    const std::size_t n = text ? ::strnlen(text, size - 1) : 0;
    if (n > 0)
        std::memcpy(out, text, n);
    out[n] = '\0';
}

// Default names by seed: the universe's language is the undrifted default, so
// a name follows from its seed alone. A map shows and an allegiance roll asks
// the names of many neighbouring sectors over and over. A kept name keeps the
// draws it made and the state it left the dice in.
struct DefaultName {
    std::array<char, 33> text{};
    int32_t draws = 0;
    uint32_t dice = 0;
};

class DefaultNames {
public:
    // The seed alone is the key, so one object must serve a single salt; this is why sector and
    // subsector names each have their own. The language is not part of the key either, so it must
    // be the default one in every universe.
    const DefaultName& of(TLANGUAGE& language, int32_t seed, int32_t salt)
    {
        auto found = names_.find(seed);
        if (found == names_.end()) {
            // A full cache is dropped whole, which ends any reference handed out earlier; use the
            // result before the next call.
            if (names_.size() >= kKept)
                names_.clear();
            DefaultName name;
            // Taken before MAGIC, so whatever the seeding and the naming count is recorded
            // together.
            const int32_t before = TRAND::DICEROLLS();
            language.dice.MAGIC(seed, salt);
            copyName(name.text.data(), name.text.size(), language.GETNAME());
            name.draws = TRAND::DICEROLLS() - before;
            name.dice = language.dice.state;
            found = names_.emplace(seed, name).first;
        }
        return found->second;
    }

private:
    static constexpr std::size_t kKept = 4096;
    std::unordered_map<int32_t, DefaultName> names_;
};

}  // namespace

TUNIVERSE::TUNIVERSE(int32_t w, int32_t h, int32_t d, int32_t sw, int32_t sh, int32_t sd)
    : sectorW(w), sectorH(h), sectorD(d), subsectorW(sw), subsectorH(sh), subsectorD(sd)
{
    language.SETUPLANG(nullptr);
}

TUNIVERSE::~TUNIVERSE()
{
    while (records) {
        // The link is read first, since the record's memory is gone after the delete.
        TSECRECORD* next = records->next;
        delete records;
        records = next;
    }
}

int32_t TUNIVERSE::DIST(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const { return DIST(x1, y1, 0, x2, y2, 0); }

char* TUNIVERSE::SSHORTNUM(int32_t x, int32_t y, int32_t z)
{
    static char text[40];
    // Cells are numbered from 1: with a width of 32, x = 0 gives 01 and x = -1 gives 32.
    char* at = appendTwoDigits(text, mathMod(x, sectorW) + 1);
    at = appendTwoDigits(at, mathMod(y, sectorH) + 1);
    if (DIMENSIONALITY() == 3)
        at = appendTwoDigits(at, mathMod(z, sectorD) + 1);
    *at = '\0';
    return text;
}

void TUNIVERSE::HOMESYSTEM(int32_t& x, int32_t& y, int32_t& z) const { x = y = z = 0; }

void TUNIVERSE::GYCTOSUC(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy, int32_t& sz) const
{
    // Dividing the position, which is never negative, gives a subsector inside the sector;
    // dividing x itself would give a negative index left of the origin. Position 29 with a width
    // of 8 is subsector 3, and in GYCTOUYC cell 5.
    GYCTOSYC(x, y, z, sx, sy, sz);
    sx /= subsectorW;
    sy /= subsectorH;
    sz /= subsectorD;
}

void TUNIVERSE::GYCTOUYC(int32_t x, int32_t y, int32_t z, int32_t& ux, int32_t& uy, int32_t& uz) const
{
    GYCTOSYC(x, y, z, ux, uy, uz);
    ux %= subsectorW;
    uy %= subsectorH;
    uz %= subsectorD;
}

int16_t TUNIVERSE::SYSOFF(int32_t x, int32_t y, int32_t z) const
{
    int32_t px, py, pz;
    GYCTOSYC(x, y, z, px, py, pz);
    // z runs fastest, then y, then x. The cells of a sector must number at most 32768 to fit the
    // result.
    return static_cast<int16_t>((px * sectorH + py) * sectorD + pz);
}

int16_t TUNIVERSE::SUBOFF(int32_t x, int32_t y, int32_t z) const
{
    int32_t sx, sy, sz;
    GYCTOSUC(x, y, z, sx, sy, sz);
    return static_cast<int16_t>((sx * (sectorH / subsectorH) + sy) * (sectorD / subsectorD) + sz);
}

TSECRECORD* TUNIVERSE::SECFIND(int32_t x, int32_t y, int32_t z) { return TSECRECORD::FIND(this, x, y, z); }

// The name drawn afresh or kept: the draws are counted and the dice left alike.
template <typename Names>
const char* TUNIVERSE::defaultName(Names& names, int32_t seed, int32_t salt)
{
    // Saved before the lookup, because a miss really draws and moves the counter. Setting it to
    // this value plus the kept draws counts them once, for a hit and a miss alike.
    const uint64_t counted = TRAND::drawCount;
    const DefaultName& name = names.of(language, seed, salt);
    TRAND::drawCount = counted + static_cast<uint32_t>(name.draws);
    language.dice.state = name.dice;
    return name.text.data();
}

char* TUNIVERSE::SSECNAME(int32_t x, int32_t y, int32_t z)
{
    static DefaultNames names;
    static char text[33];
    TSECRECORD* record = SECFIND(x, y, z);
    // An empty stored name counts as none, so the default shows through.
    if (char* stored = record ? record->SSECNAME(x, y, z) : nullptr; stored && *stored)
        return stored;
    // The copy keeps the returned text apart from the cache: it outlives a clearing, and a caller
    // writing to it cannot spoil the kept name.
    copyName(text, sizeof text, defaultName(names, XYZSEED(x, y, z, SECTORRANGE), 0x100));
    return text;
}

char* TUNIVERSE::SSUBNAME(int32_t x, int32_t y, int32_t z)
{
    static DefaultNames names;
    static char text[33];
    TSECRECORD* record = SECFIND(x, y, z);
    if (char* stored = record ? record->SSUBNAME(x, y, z) : nullptr; stored && *stored)
        return stored;
    copyName(text, sizeof text, defaultName(names, XYZSEED(x, y, z, SUBSECTORRANGE), 0x200));
    return text;
}

int16_t TUNIVERSE::SETSECNAME(const char* name, int32_t x, int32_t y, int32_t z)
{
    TSECRECORD* record = SECFIND(x, y, z);
    // Without a record nothing is changed and -1 is returned; the other setters follow the same
    // rule.
    return record ? record->SETSECNAME(name, x, y, z) : int16_t(-1);
}

int16_t TUNIVERSE::SETSUBNAME(const char* name, int32_t x, int32_t y, int32_t z)
{
    TSECRECORD* record = SECFIND(x, y, z);
    return record ? record->SETSUBNAME(name, x, y, z) : int16_t(-1);
}

char* TUNIVERSE::SSECALL(int32_t x, int32_t y, int32_t z)
{
    static char code[3];
    // Goes through SSECNAME, so a sector renamed by the user changes its code too.
    copyName(code, sizeof code, SSECNAME(x, y, z));
    return code;
}

int16_t TUNIVERSE::SYSEXISTS(int32_t x, int32_t y, int32_t z)
{
    TSECRECORD* record = SECFIND(x, y, z);
    return record && record->STATE(x, y, z) != 0 ? 1 : 0;
}

int16_t TUNIVERSE::SETSYSEXISTS(int32_t state, int32_t x, int32_t y, int32_t z)
{
    TSECRECORD* record = SECFIND(x, y, z);
    return record ? record->SETSTATE(state, x, y, z) : int16_t(-1);
}

int16_t TUNIVERSE::RESETSECTOR(int32_t x, int32_t y, int32_t z)
{
    TSECRECORD* record = SECFIND(x, y, z);
    return record ? record->RESETFILE() : int16_t(-1);
}

int16_t TUNIVERSE::CLEARSECTOR(int32_t x, int32_t y, int32_t z)
{
    TSECRECORD* record = SECFIND(x, y, z);
    return record ? record->CLEARFILE() : int16_t(-1);
}

// The place must be the first cell of its sector, because these divisions truncate: -32 / 32 is -1
// as wanted, but -1 / 32 would be 0.
const char* TUNIVERSE::DISKNAME(int32_t x, int32_t y, int32_t z)
{
    // Room kept, so that a caller's pointer stays valid as the text changes.
    static std::string path(4096, '\0');
    path.assign(xrg::sectorFilePath(*this, x / sectorW, y / sectorH, z / sectorD));
    return path.c_str();
}

char* TUNIVERSE::SDISKNAME(int32_t sx, int32_t sy, int32_t sz)
{
    static char text[7];
    // The mask keeps two hex digits per index, so the name is always six long and indexes 256
    // apart share it.
    std::snprintf(text, sizeof text, "%02x%02x%02x", unsigned(sx & 0xFF), unsigned(sy & 0xFF), unsigned(sz & 0xFF));
    return text;
}

char* TUNIVERSE::STODAY() const
{
    static char text[24];
    // Day 0 is year 0, day 000; 10000 gives year 27, day 145.
    std::snprintf(text, sizeof text, "%4ld-%03ld", long(today / 365), long(today % 365));
    return text;
}

char* TUNIVERSE::SONELINE(int32_t x, int32_t y, int32_t z)
{
    static char text[TSYSTEM::ONELINE_SIZE];
    if (SYSEXISTS(x, y, z)) {
        // The system is built only for its line and must go back through DELETE once the text is
        // in the buffer.
        TSYSTEM* system = GENERATE(x, y, z);
        system->SONELINE(text);
        DELETE(system);
        return text;
    }
    std::snprintf(text, sizeof text, "%.24s <null>", SSHORTNUM(x, y, z));
    return text;
}
