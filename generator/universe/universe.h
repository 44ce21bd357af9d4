#pragma once

#include "universe/cell_axes.h"
#include "universe/route_point.h"
#include "language/tlanguage.h"
#include "core/tobject.h"
#include "core/xrgapi.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TSECRECORD;
class TSYSTEM;

// Which seed of a place XYZSEED gives.
enum TRANGE : int32_t {
    SYSTEMRANGE = 0,
    SUBSECTORRANGE = 1,
    SECTORRANGE = 2,
};

// A universe model: sectors and subsectors of cells, seeds of places, existence
// and distances, names, and the sector records in which the user's changes win
// over generation.
class XRGAPI TUNIVERSE : public TOBJECT {
public:
    TLANGUAGE language;  // the default language: default sector and subsector names
    int32_t sectorW, sectorH, sectorD;
    int32_t subsectorW, subsectorH, subsectorD;
    int32_t today = 0;
    TSECRECORD* records = nullptr;  // head of the list, newest first

    TUNIVERSE(const TUNIVERSE&) = delete;
    TUNIVERSE& operator=(const TUNIVERSE&) = delete;

    virtual int16_t SHAPE() const = 0;  // 1 hex cells, 0 square
    virtual int16_t DIMENSIONALITY() const = 0;
    virtual int32_t XYZSEED(int32_t x, int32_t y, int32_t z, TRANGE range) const = 0;
    virtual int16_t MATURITY(int32_t x, int32_t y, int32_t z) const = 0;
    virtual int16_t DENSITY(int32_t x, int32_t y, int32_t z) const = 0;
    virtual int16_t EXISTS(int32_t x, int32_t y, int32_t z) const = 0;
    virtual int32_t DIST(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    virtual int32_t DIST(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2) const = 0;
    // Counts the systems within r of the place; with an array, generates them
    // into it and stops after `count`.
    virtual int16_t GENERATEWITHIN(int32_t x, int32_t y, int32_t z, int16_t r, TSYSTEM** systems, int16_t count) = 0;
    virtual char* SSHORTNUM(int32_t x, int32_t y, int32_t z);
    virtual void HOMESYSTEM(int32_t& x, int32_t& y, int32_t& z) const;
    // Fills the sector of the given indexes from a sector text file: each line
    // numbering one of its cells replaces the system there. 0, or -1 when the
    // file cannot be read or holds no text (the sector is left as it was).
    virtual int16_t IMPORT(const char* fileName, int32_t sx, int32_t sy, int32_t sz, const char* sectorName);
    // Destroys every sector record (each closes its file).
    virtual ~TUNIVERSE();

    // Sector indexes, subsector indexes over the universe, position in the
    // sector, subsector inside the sector, position inside the subsector.
    void GYCTOGSC(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy, int32_t& sz) const
    {
        sx = xrg::axis::sectorIndex(x, sectorW);
        sy = xrg::axis::sectorIndex(y, sectorH);
        sz = xrg::axis::sectorIndex(z, sectorD);
    }
    void GYCTOGUC(int32_t x, int32_t y, int32_t z, int32_t& ux, int32_t& uy, int32_t& uz) const
    {
        ux = xrg::axis::subsectorIndex(x, subsectorW);
        uy = xrg::axis::subsectorIndex(y, subsectorH);
        uz = xrg::axis::subsectorIndex(z, subsectorD);
    }
    void GYCTOSYC(int32_t x, int32_t y, int32_t z, int32_t& px, int32_t& py, int32_t& pz) const
    {
        px = xrg::axis::positionInSector(x, sectorW);
        py = xrg::axis::positionInSector(y, sectorH);
        pz = xrg::axis::positionInSector(z, sectorD);
    }
    void GYCTOSUC(int32_t x, int32_t y, int32_t z, int32_t& sx, int32_t& sy, int32_t& sz) const;
    void GYCTOUYC(int32_t x, int32_t y, int32_t z, int32_t& ux, int32_t& uy, int32_t& uz) const;
    // The place's slot in its sector, and its subsector's.
    int16_t SYSOFF(int32_t x, int32_t y, int32_t z) const;
    int16_t SUBOFF(int32_t x, int32_t y, int32_t z) const;

    TSECRECORD* SECFIND(int32_t x, int32_t y, int32_t z);
    char* SSECNAME(int32_t x, int32_t y, int32_t z);
    char* SSUBNAME(int32_t x, int32_t y, int32_t z);
    int16_t SETSECNAME(const char* name, int32_t x, int32_t y, int32_t z);
    int16_t SETSUBNAME(const char* name, int32_t x, int32_t y, int32_t z);
    // The first two characters of the sector's name: the source of allegiances.
    char* SSECALL(int32_t x, int32_t y, int32_t z);
    int16_t SYSEXISTS(int32_t x, int32_t y, int32_t z);
    int16_t SETSYSEXISTS(int32_t state, int32_t x, int32_t y, int32_t z);
    // Back to what the seeds give (the file is deleted); emptied (a file of no systems).
    int16_t RESETSECTOR(int32_t x, int32_t y, int32_t z);
    int16_t CLEARSECTOR(int32_t x, int32_t y, int32_t z);

    // Path of the sector record file of the sector whose origin is the place.
    const char* DISKNAME(int32_t x, int32_t y, int32_t z);
    static char* SDISKNAME(int32_t sx, int32_t sy, int32_t sz);
    char* STODAY() const;
    char* SONELINE(int32_t x, int32_t y, int32_t z);

    // The generation road: a stored system when the place holds one, else one
    // generated from the seeds of the place. The caller gives it back with
    // DELETE. Never null: running out of memory ends the program.
    TSYSTEM* GENERATE(int32_t x, int32_t y, int32_t z);
    void DELETE(TSYSTEM* system);
    int16_t SAVETODISK(TSYSTEM* system);
    int16_t READFROMDISK(TSYSTEM* system);
    void GENERATEALLIEGENCE(TSYSTEM* system);

    // Pages: the name of the page of a place, the place's six hex digits, the
    // kind's suffix ("S", "U", "Y") and the `Extension` of [HT General].
    static char* SHYPERTEXTNAME(int32_t x, int32_t y, int32_t z, const char* suffix);
    // The pages of the sector (subsector) whose first cell is the place, into
    // `directory`, as far as the flags ask: 1 the sector page, 2 the subsector
    // pages, 4 the system pages.
    void EXPORTHYPERTEXTSECTOR(const char* directory, int16_t flags, int32_t x, int32_t y, int32_t z);
    void EXPORTHYPERTEXTSUBSECTOR(const char* directory, int16_t flags, int32_t x, int32_t y, int32_t z);

    // Sector text files. Export writes one line per system of the sector of
    // the given indexes; 0, or -1 when the file cannot be written whole.
    int16_t EXPORT(const char* fileName, int32_t sx, int32_t sy, int32_t sz);
    // The system a line names in the sector whose first cell is given, filled
    // from the line; null when it numbers no cell of the sector.
    TSYSTEM* IMPORTLINE(const char* text, int32_t x, int32_t y, int32_t z);
    // The line's short number as positions within a sector; the place of the
    // blank before it, or -1.
    int16_t SCANSHORTNUM(const char* text, int32_t& x, int32_t& y, int32_t& z);

    // Route search. The cells within `jump` of a place that hold a system
    // (any cell when null points are allowed).
    std::vector<TPOINT> FINDPOSSIBLE(int32_t x, int32_t y, int32_t z, int16_t jump, int16_t nullPoints);
    // Drops the candidates equal to any of the first `points` points of `path`.
    static void ELIMINATEDONE(std::vector<TPOINT>& candidates, const int32_t* path, int16_t points);
    // Nearest to the place first.
    void SORTPOSSIBLE(int32_t x, int32_t y, int32_t z, std::vector<TPOINT>& candidates);
    // One step of the search: one jump forward or one back. `path` holds
    // `size` longs, three per point, and must stay unchanged between steps;
    // returns the longs of the path held now. One search exists per process:
    // starting one discards any other.
    int16_t FINDPATH(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2, int32_t* path,
                     int16_t size, int16_t jump, int16_t nullPoints, int16_t& state);
    // A whole search; the last step's result.
    int16_t FINDPATH(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2, int32_t* path,
                     int16_t size, int16_t jump, int16_t nullPoints);

protected:
    TUNIVERSE(int32_t w, int32_t h, int32_t d, int32_t sw, int32_t sh, int32_t sd);
    // The draws that EXISTS makes at the place, which a sector's fill counts
    // for it while the record answers from the seeds only when asked.
    virtual int32_t existenceDraws(int32_t x, int32_t y, int32_t z) const = 0;

private:
    friend class TSECRECORD;
    // The records of the list by their sector indexes: every cell's question
    // finds its sector's record without walking the list.
    struct SectorHash {
        std::size_t operator()(const std::array<int32_t, 3>& s) const
        {
            const auto u = [](int32_t v) { return uint64_t(uint32_t(v)); };
            return std::size_t((u(s[0]) * 0x9E3779B97F4A7C15ull) ^ (u(s[1]) * 0xC2B2AE3D27D4EB4Full) ^
                               (u(s[2]) * 0x165667B19E3779F9ull));
        }
    };
    std::unordered_map<std::array<int32_t, 3>, TSECRECORD*, SectorHash> recordIndex;
    TSECRECORD* lastFound = nullptr;       // neighbouring cells mostly share a sector
    std::vector<TSECRECORD*> openRecords;  // the records whose file is open

    void generateMainWorld(TSYSTEM& system);
    // The default language's name for the seed, drawn once and then kept.
    template <typename Names>
    const char* defaultName(Names& names, int32_t seed, int32_t salt);
};
