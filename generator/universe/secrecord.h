#pragma once

#include "core/xrgapi.h"

#include <cstdint>
#include <memory>

class TSYSTEM;
class TUNIVERSE;

// The record of one touched sector: a slot per cell (0 no system, 1 a system
// from the seeds, else the file offset of its stored record), mirrored in the
// sector record file, with the sector's and subsectors' names. Results of type
// int16_t are 0 for success and -1 for failure.
//
// The file: nine longs of header (0, the data offset 36 + 4N, 1, the names
// offset, the lost count, four zeros), the N slots, then the data area of
// system records and at most one names block (1 + subsectors slots of 48 bytes).
// The merchant build's file has no header: the N slots, the names offset, then
// the data area; that build only reads its files and ignores headed ones.
class XRGAPI TSECRECORD {
public:
    static constexpr int32_t NAME_SLOT = 48;
    static constexpr int16_t MAX_OPEN = 3;     // open files per universe
    static constexpr int32_t COMPACT_AT = 32;  // lost records that set off a compaction

    TSECRECORD* prev = nullptr;
    TSECRECORD* next = nullptr;
    TUNIVERSE* universe;
    int32_t x, y, z;  // sector indexes
    // Null while the sector has no file: each cell's existence is then asked
    // of the seeds again, and the fill's draws were counted when it was made.
    std::unique_ptr<int32_t[]> table;
    int32_t namesOffset = 0;
    int file = -1;

    // The record of the sector holding the cell, made (and filled) when the
    // universe has none; null only when memory runs out.
    static TSECRECORD* FIND(TUNIVERSE* universe, int32_t x, int32_t y, int32_t z);
    TSECRECORD(TUNIVERSE* universe, int32_t x, int32_t y, int32_t z);
    ~TSECRECORD();
    TSECRECORD(const TSECRECORD&) = delete;
    TSECRECORD& operator=(const TSECRECORD&) = delete;

    // These take any cell: one outside this sector is answered by its own record.
    int16_t INSEC(int32_t cx, int32_t cy, int32_t cz) const;
    int32_t STATE(int32_t cx, int32_t cy, int32_t cz);
    int16_t SETSTATE(int32_t state, int32_t cx, int32_t cy, int32_t cz);
    char* SSECNAME(int32_t cx, int32_t cy, int32_t cz);
    char* SSUBNAME(int32_t cx, int32_t cy, int32_t cz);
    int16_t SETSECNAME(const char* name, int32_t cx, int32_t cy, int32_t cz);
    int16_t SETSUBNAME(const char* name, int32_t cx, int32_t cy, int32_t cz);
    // Whether the cell's slot holds a stored record, asked without the seeds.
    bool storedAt(int32_t cx, int32_t cy, int32_t cz);

    // The table, made from the seeds when the record holds none.
    int32_t* heldTable();

    // The system's cell must lie in this sector.
    int16_t SAVETODISK(TSYSTEM* system);
    int16_t READFROMDISK(TSYSTEM* system);

    int16_t ENSURENAMES();
    void FILL();
    int OPENFILE();
    int CREATEFILE();
    int16_t UPDATEFILE();
    void CLOSEFILE();
    void CLOSEALL();
    int16_t COUNTOPEN() const;
    int16_t RESETFILE();
    int16_t CLEARFILE();
    int16_t INCREMENTLOST();
    int16_t COMPACT();

    int32_t SEEKEOF();
    int16_t SEEKRECORD();
    int16_t SEEKANDWRITERECORD();
    int16_t SEEKANDREADRECORD();
    int16_t SEEKNAMES();
    int16_t SEEKANDWRITENAMES();
    int16_t SEEKANDREADNAMES();
    int16_t SEEKSECNAME();
    int16_t SEEKANDWRITESECNAME(const char* name);
    int16_t SEEKANDREADSECNAME(char* name);
    int16_t SEEKSUBNAME(int32_t cx, int32_t cy, int32_t cz);
    int16_t SEEKANDWRITESUBNAME(int32_t cx, int32_t cy, int32_t cz, const char* name);
    int16_t SEEKANDREADSUBNAME(int32_t cx, int32_t cy, int32_t cz, char* name);
    int16_t SEEKSYSTEM(TSYSTEM* system);
    int16_t SEEKANDWRITESYSTEM(TSYSTEM* system);
    int16_t SEEKANDREADSYSTEM(TSYSTEM* system);
    int16_t SEEKLOST();
    int16_t SEEKANDWRITELOST(int32_t lost);
    int16_t SEEKANDREADLOST(int32_t* lost);

private:
    int32_t cells() const;
    int32_t dataStart() const;
    int32_t namesSize() const;
    bool isRecord(int32_t slot) const { return slot >= dataStart(); }
    // The cell's slot as a fill gives it, its draws not counted again.
    int32_t fromSeeds(int32_t cx, int32_t cy, int32_t cz) const;
    // Counts the draws that a fill's question to every cell makes.
    void countFill() const;
    void dropBadSlots();
    // The file becomes the record's open file, counted among the universe's.
    void adopt(int fd);
    // Replaces the sector file whole through a work file beside it: with the
    // live records and names copied (compaction) or empty (clearing). The
    // table, names offset and handle change only once the new file is in place.
    int16_t rewrite(bool keepContents);
};
