/*
 * Checks how a sector's table of slots is generated, kept in memory and mirrored in a sector file,
 * mostly through the calls of the universe that owns the record. Looking a cell up creates no
 * file; SETSYSEXISTS, SAVETODISK and CLEARSECTOR do, and names can be stored only after that. A
 * test usually changes a sector through one universe and reads it back through a fresh one, so
 * that the file and not the memory answers. Others edit the raw bytes between the two to see which
 * damage turns the whole file away and which affects a single entry.
 */
#include "universe/imperium.h"
#include "universe/secrecord.h"
#include "sector_files.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace sf = sector_files;
namespace fs = std::filesystem;

// A 36-byte header and 32 * 40 slots of 4 bytes: 36 + 5120.
constexpr int32_t kImperiumData = 5156;
// A 36-byte header and 10 * 10 * 10 slots of 4 bytes: 36 + 4000.
constexpr int32_t kSysgenData = 4036;

// A cell of sector (0, 0, 0) with no generated system, and one with a system.
void cellsOf(TUNIVERSE& u, int32_t& empty, int32_t& full)
{
    // Only the row y = 3 is searched, and the scan stops once both kinds are found. Each step
    // overwrites the variable of its kind: if cells 0 to 2 are empty and 3 has a system, empty
    // ends as 2 and full as 3. A kind that the row lacks stays -1.
    empty = full = -1;
    for (int32_t x = 0; x < u.sectorW && (empty < 0 || full < 0); ++x)
        (u.EXISTS(x, 3, 0) ? full : empty) = x;
}

std::unique_ptr<TUNIVERSE> makeModel(int model)
{
    if (model == 0)
        return std::make_unique<TIMPERIUM>();
    return std::make_unique<TSYSGEN>();
}

// A cell of each sign in each axis that the model has.
struct SectorCase {
    int model;
    int32_t x, y, z;
};
// Model 0 keeps z at 0. The cell (-40, -50) lies in sector (-2, -2), which covers x from -64 to
// -33 and y from -80 to -41, so a sector beyond -1 is covered too.
constexpr SectorCase kSectorsOfEverySign[] = {
    {0, -5, -7, 0},  {0, 5, -7, 0}, {0, -5, 7, 0}, {0, 5, 7, 0},  {0, -40, -50, 0},
    {1, -3, -4, -5}, {1, 3, 4, -5}, {1, -3, 4, 5}, {1, 3, -4, 5}, {1, 3, 4, 5},
};

// Calls f(x, y, z) for every cell of the sector that holds the case's cell.
template <typename F>
void forSectorCells(const TUNIVERSE& u, const SectorCase& c, F f)
{
    // Sector bounds are multiples of the size on both sides of zero: with a width of 32, sector -1
    // runs from -32 to -1, so the same half-open loops serve each sign.
    int32_t sx, sy, sz;
    u.GYCTOGSC(c.x, c.y, c.z, sx, sy, sz);
    for (int32_t x = sx * u.sectorW; x < (sx + 1) * u.sectorW; ++x)
        for (int32_t y = sy * u.sectorH; y < (sy + 1) * u.sectorH; ++y)
            for (int32_t z = sz * u.sectorD; z < (sz + 1) * u.sectorD; ++z)
                f(x, y, z);
}

TEST(TSECRECORD, PlacesInTheirSectorFromTheirPositions)
{
    // Worked from the position rule: v < 0 lies at (v - 2) modulo the size.
    struct Case {
        // The sector is needed as well as the position, because the same position occurs once in
        // each sector; place is the coordinate that the two lead back to.
        int32_t sector, position, size;
        int64_t place;
    };
    // For size 32, place -1 gives -3 modulo 32 = 29 and place -32 gives -34 modulo 32 = 30.
    // Positions 0 to 29 of sector -1 therefore hold places -30 to -1, while 30 and 31 hold -32 and
    // -31. The last two cases are not negative and use sector * size + position.
    for (const Case& c : {Case{-1, 29, 32, -1}, Case{-1, 0, 32, -30}, Case{-1, 31, 32, -31}, Case{-1, 30, 32, -32},
                          Case{-2, 0, 32, -62}, Case{-1, 7, 10, -1}, Case{-1, 8, 10, -10}, Case{-1, 0, 1, -1},
                          Case{0, 29, 32, 29}, Case{3, 5, 10, 35}})
        EXPECT_EQ(xrg::axis::placeInSector(c.sector, c.position, c.size), c.place)
            << c.sector << " " << c.position << " " << c.size;
}

// Each cell's slot is its own SYSOFF: without a file, and with the file that
// the fill's table was written into, every cell exists as generation says.
TEST(TSECRECORD, EveryCellExistsAsGeneratedInSectorsOfEverySign)
{
    sf::useSaveDir();
    for (const SectorCase& c : kSectorsOfEverySign) {
        SCOPED_TRACE(::testing::Message() << c.model << ": " << c.x << ", " << c.y << ", " << c.z);
        auto u = makeModel(c.model);
        TSECRECORD* r = u->SECFIND(c.x, c.y, c.z);
        ASSERT_NE(r, nullptr);
        // SYSEXISTS answers from the sector table and EXISTS from generation alone. Comparing them
        // in every cell catches a table filled in one slot order and read in another.
        forSectorCells(*u, c, [&](int32_t x, int32_t y, int32_t z) {
            ASSERT_EQ(u->SYSEXISTS(x, y, z), u->EXISTS(x, y, z)) << x << ", " << y << ", " << z;
            EXPECT_EQ(r->STATE(x, y, z), u->EXISTS(x, y, z));
        });
        // A file of -1 means that none is open. The lookups above must not have created one
        // either, so the folder is still empty.
        EXPECT_EQ(r->file, -1);
        EXPECT_TRUE(fs::is_empty(sf::saveDir()));

        // Flipping the case's cell writes the whole table into a new file.
        const int16_t flipped = u->EXISTS(c.x, c.y, c.z) ? 0 : 1;
        ASSERT_EQ(u->SETSYSEXISTS(flipped, c.x, c.y, c.z), 0);
        auto back = makeModel(c.model);
        forSectorCells(*back, c, [&](int32_t x, int32_t y, int32_t z) {
            const bool theFlippedCell = x == c.x && y == c.y && z == c.z;
            ASSERT_EQ(back->SYSEXISTS(x, y, z), theFlippedCell ? flipped : back->EXISTS(x, y, z))
                << x << ", " << y << ", " << z;
        });
        // The next case expects an empty folder. Sector (0, 0, 0) also occurs in both models under
        // the same file name, and a file of one model is refused by the other.
        ASSERT_EQ(u->RESETSECTOR(c.x, c.y, c.z), 0);
    }
}

// An edited system outlives the compaction that the 33rd save of another
// system of its sector sets off.
TEST(TSECRECORD, CompactionKeepsTheStoredSystemsOfSectorsOfEverySign)
{
    sf::useSaveDir();
    for (const SectorCase& c : kSectorsOfEverySign) {
        SCOPED_TRACE(::testing::Message() << c.model << ": " << c.x << ", " << c.y << ", " << c.z);
        auto u = makeModel(c.model);
        std::vector<std::array<int32_t, 3>> systems;
        forSectorCells(*u, c, [&](int32_t x, int32_t y, int32_t z) {
            if (u->SYSEXISTS(x, y, z))
                systems.push_back({x, y, z});
        });
        ASSERT_GE(systems.size(), 2u);
        // The first and last systems found are different cells because there are at least two. One
        // holds the edit, while the other is saved again and again to fill the file with lost
        // records.
        const auto [ax, ay, az] = systems.front();
        const auto [bx, by, bz] = systems.back();
        TSYSTEM* a = u->GENERATE(ax, ay, az);
        a->mainWorld.SETNAME("Edited");
        ASSERT_EQ(u->SAVETODISK(a), 0);
        u->DELETE(a);
        // The first save fills a slot without a record and each later one loses a record, so the
        // lost count reaches COMPACT_AT on the last pass.
        for (int i = 0; i < TSECRECORD::COMPACT_AT + 1; ++i) {
            TSYSTEM* b = u->GENERATE(bx, by, bz);
            ASSERT_EQ(u->SAVETODISK(b), 0);
            u->DELETE(b);
        }
        a = u->GENERATE(ax, ay, az);
        EXPECT_STREQ(a->mainWorld.SNAME(), "Edited");
        u->DELETE(a);
        // The universe above answers from the table it updated in memory; this one checks the
        // offsets that compaction wrote to the file.
        auto back = makeModel(c.model);
        a = back->GENERATE(ax, ay, az);
        EXPECT_STREQ(a->mainWorld.SNAME(), "Edited");
        back->DELETE(a);
        ASSERT_EQ(u->RESETSECTOR(c.x, c.y, c.z), 0);
    }
}

TEST(TSECRECORD, SettingExistenceMakesTheFile)
{
    sf::useSaveDir();
    TIMPERIUM u;
    int32_t empty, full;
    cellsOf(u, empty, full);
    // A slot holds 0, 1 or a file offset, so the flag 7 has to be stored as 1 and not as it
    // stands.
    EXPECT_EQ(u.SETSYSEXISTS(7, empty, 3, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(empty, 3, 0), 1);
    const auto b = sf::bytes(sf::file("S000000.SEC"));
    ASSERT_EQ(b.size(), std::size_t(kImperiumData));
    // Index 1 is the offset where the data area starts, index 3 the offset of the names block and
    // index 4 the lost count. The last two are 0 in a new file.
    const int32_t header[9] = {0, kImperiumData, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sf::longAt(b, 4 * i), header[i]) << i;
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 40; ++y)
            ASSERT_EQ(sf::longAt(b, 36 + 4 * std::size_t(u.SYSOFF(x, y, 0))),
                      x == empty && y == 3 ? 1 : u.EXISTS(x, y, 0));

    EXPECT_EQ(u.SETSYSEXISTS(0, full, 3, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(full, 3, 0), 0);
    TIMPERIUM again;
    EXPECT_EQ(again.SYSEXISTS(empty, 3, 0), 1);
    EXPECT_EQ(again.SYSEXISTS(full, 3, 0), 0);

    TSYSGEN sysgen;
    EXPECT_EQ(sysgen.SETSYSEXISTS(1, -1, 0, 0), 0);
    EXPECT_EQ(fs::file_size(sf::file("Sff0000.SEC")), std::uintmax_t(kSysgenData));
}

TEST(TSECRECORD, NamesNeedAFileAndKeepTheirSlots)
{
    sf::useSaveDir();
    TIMPERIUM u;
    const std::string defaultName = u.SSUBNAME(0, 0, 0);  // the seeds' name, before any file
    EXPECT_FALSE(defaultName.empty());
    EXPECT_EQ(u.SETSUBNAME("Dropped", 9, 0, 0), -1);
    EXPECT_FALSE(fs::exists(sf::file("S000000.SEC")));

    ASSERT_EQ(u.SETSYSEXISTS(1, 0, 0, 0), 0);
    // A subsector is 8 cells wide and 10 high, so x from 8 to 15 with y from 0 to 9 shares this
    // name. Cell (0, 0, 0) lies in the neighbour to the left and is unaffected.
    EXPECT_EQ(u.SETSUBNAME("Outer Reach", 9, 0, 0), 0);
    EXPECT_STREQ(u.SSUBNAME(9, 0, 0), "Outer Reach");
    EXPECT_STREQ(u.SSUBNAME(15, 9, 0), "Outer Reach");
    EXPECT_EQ(u.SSUBNAME(0, 0, 0), defaultName);  // an unnamed slot keeps the seeds' name
    TSECRECORD* r = u.SECFIND(0, 0, 0);
    // The record returns the stored text, which is empty for an unnamed slot; falling back to the
    // seeds' name is left to the universe.
    EXPECT_STREQ(r->SSUBNAME(0, 0, 0), "");
    EXPECT_STREQ(r->SSECNAME(0, 0, 0), "");

    const std::string longName(60, 'n');
    // A name slot has 48 bytes including the terminator, so 47 of the 60 letters are kept. Cell
    // (31, 39) is the far corner of the sector and still names the whole of it.
    EXPECT_EQ(u.SETSECNAME(longName.c_str(), 31, 39, 0), 0);
    EXPECT_EQ(std::string(u.SSECNAME(0, 0, 0)), longName.substr(0, 47));

    const auto b = sf::bytes(sf::file("S000000.SEC"));
    // The names block holds one sector name and 4 * 4 subsector names, 17 slots in all, even
    // though only two of them were set.
    ASSERT_EQ(b.size(), std::size_t(kImperiumData + 17 * 48));
    EXPECT_EQ(sf::longAt(b, 12), kImperiumData);
    // Slot 0 is the sector's name and the subsectors follow with x counting in steps of four:
    // column 1, row 0 is slot 1 + 4 = 5, at byte 5156 + 240.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[kImperiumData + 48 * (1 + 4)])), "Outer Reach");

    TIMPERIUM reader;
    EXPECT_STREQ(reader.SSUBNAME(8, 0, 0), "Outer Reach");
    EXPECT_EQ(std::string(reader.SSECALL(3, 3, 0)), "nn");
}

TEST(TSECRECORD, AStoredNameSlotIsCutAtItsEnd)
{
    sf::useSaveDir();
    {
        TSYSGEN u;
        ASSERT_EQ(u.SETSYSEXISTS(1, 0, 0, 0), 0);
        ASSERT_EQ(u.SETSECNAME("x", 0, 0, 0), 0);
    }
    auto b = sf::bytes(sf::file("S000000.SEC"));
    // The names block comes directly after the table because no system was stored before it.
    // Filling the sector slot and the first subsector slot leaves neither with a terminator, so a
    // reader that trusted one would run from the first name into the second.
    for (int i = 0; i < 2 * 48; ++i)
        b[kSysgenData + i] = 'A';
    sf::writeBytes(sf::file("S000000.SEC"), b);
    TSYSGEN u;
    EXPECT_EQ(std::string(u.SSECNAME(0, 0, 0)), std::string(47, 'A'));
    EXPECT_EQ(std::string(u.SSUBNAME(0, 0, 0)), std::string(47, 'A'));
}

TEST(TSECRECORD, ResetDeletesTheFileAndClearEmptiesTheSector)
{
    sf::useSaveDir();
    TIMPERIUM u;
    int32_t empty, full;
    cellsOf(u, empty, full);
    ASSERT_EQ(u.SETSYSEXISTS(1, empty, 3, 0), 0);
    ASSERT_EQ(u.SETSECNAME("Named", 0, 0, 0), 0);

    EXPECT_EQ(u.RESETSECTOR(5, 5, 0), 0);
    EXPECT_FALSE(fs::exists(sf::file("S000000.SEC")));
    EXPECT_EQ(u.SYSEXISTS(empty, 3, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(full, 3, 0), 1);
    EXPECT_STRNE(u.SSECNAME(0, 0, 0), "Named");

    // Unlike a reset, which removes the file and brings the generated systems back, clearing
    // writes a file whose slots are all 0.
    EXPECT_EQ(u.CLEARSECTOR(5, 5, 0), 0);
    const auto b = sf::bytes(sf::file("S000000.SEC"));
    ASSERT_EQ(b.size(), std::size_t(kImperiumData));
    EXPECT_EQ(sf::longAt(b, 4), kImperiumData);
    for (int i = 0; i < 1280; ++i)
        ASSERT_EQ(sf::longAt(b, 36 + 4 * std::size_t(i)), 0);
    EXPECT_EQ(u.SYSEXISTS(full, 3, 0), 0);
    EXPECT_FALSE(fs::exists(sf::file("TMP.$$$")));
    TIMPERIUM again;
    // A distance of 15 around (16, 20) covers x from 1 to 31 and y from 5 to 35, all inside the
    // cleared sector, so no neighbour can add to the count.
    EXPECT_EQ(again.GENERATEWITHIN(16, 20, 0, 15, nullptr, 0), 0);
}

TEST(TSECRECORD, AtMostThreeFilesOpenAndAFourthClosesThemAll)
{
    sf::useSaveDir();
    {
        TIMPERIUM maker;
        for (int32_t s = 0; s < 4; ++s)
            ASSERT_EQ(maker.SETSYSEXISTS(1, 32 * s, 0, 0), 0);
        EXPECT_LE(maker.records->COUNTOPEN(), 3);
    }
    TIMPERIUM u;
    for (int32_t s = 0; s < 3; ++s)
        u.SYSEXISTS(32 * s, 0, 0);
    EXPECT_EQ(u.records->COUNTOPEN(), 3);
    // The limit is kept by closing all open files before the next one is opened, not by closing
    // the oldest, so the count falls from 3 to 1.
    u.SYSEXISTS(96, 0, 0);
    EXPECT_EQ(u.records->COUNTOPEN(), 1);
    EXPECT_GE(u.SECFIND(96, 0, 0)->file, 0);
    EXPECT_EQ(u.SECFIND(0, 0, 0)->file, -1);
    EXPECT_EQ(u.SYSEXISTS(0, 0, 0), 1);  // the tables stay in memory
}

TEST(TSECRECORD, SectorsTwoHundredFiftySixApartShareAName)
{
    sf::useSaveDir();
    TIMPERIUM u;
    const std::string near = u.DISKNAME(0, 0, 0);
    // The name takes two hex digits from each sector coordinate, so sector 256 (0x100) gives 00
    // just as sector 0 does. In the same way x = -32 is sector -1, written ff, and y = 80 is
    // sector 2, written 02.
    EXPECT_EQ(near, u.DISKNAME(256 * 32, 0, 0));
    EXPECT_EQ(std::string(u.DISKNAME(-32, 80, 0)), (sf::saveDir() / "Sff0200.SEC").string());
}

TEST(TSECRECORD, FilesAreFoundWithoutRegardToCase)
{
    sf::useSaveDir();
    {
        TIMPERIUM maker;
        // The two cells get opposite values, so at least one of them differs from a sector that
        // was merely generated if the renamed file is not found.
        ASSERT_EQ(maker.SETSYSEXISTS(0, -32, 0, 0), 0);
        ASSERT_EQ(maker.SETSYSEXISTS(1, -31, 0, 0), 0);
    }
    fs::rename(sf::file("Sff0000.SEC"), sf::file("sFF0000.sec"));
    TIMPERIUM u;
    EXPECT_EQ(u.SYSEXISTS(-32, 0, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(-31, 0, 0), 1);
    // The write has to go to the file under the name it was found by; creating the usual name
    // would leave two files for one sector.
    EXPECT_EQ(u.SETSYSEXISTS(0, -31, 0, 0), 0);
    EXPECT_FALSE(fs::exists(sf::file("Sff0000.SEC")));
    EXPECT_EQ(sf::longAt(sf::bytes(sf::file("sFF0000.sec")), 36 + 4 * std::size_t(u.SYSOFF(-31, 0, 0))), 0);
}

TEST(TSECRECORD, NoSaveDirFolderKeepsChangesInMemory)
{
    sf::useSaveDir(false);
    TIMPERIUM u;
    int32_t empty, full;
    cellsOf(u, empty, full);
    // The result reports that nothing reached the disk, yet the table in memory has already
    // changed, so -1 does not mean that the cell kept its old state.
    EXPECT_EQ(u.SETSYSEXISTS(1, empty, 3, 0), -1);
    EXPECT_EQ(u.SYSEXISTS(empty, 3, 0), 1);
    EXPECT_EQ(u.CLEARSECTOR(0, 0, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(full, 3, 0), 0);
    EXPECT_EQ(u.SETSECNAME("Lost", 0, 0, 0), -1);
    EXPECT_FALSE(fs::exists(sf::saveDir()));
}

// A damaged or foreign file is neither read nor written: the sector is
// generated, writers get -1, and the file stays byte for byte.
struct Damage {
    std::string label;
    // Edits the bytes of a valid file in place; the test compares the file with the edited bytes
    // afterwards.
    void (*harm)(std::vector<unsigned char>&);
    // Names the case in test listings (the default prints the bytes, pointers included).
    friend void PrintTo(const Damage& c, std::ostream* os) { *os << c.label; }
};

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsNeitherReadNorWritten)
{
    sf::useSaveDir();
    TIMPERIUM maker;
    int32_t empty, full;
    cellsOf(maker, empty, full);
    // Both cells are set to the opposite of what generation gives, so a universe that read any of
    // the damaged table would answer differently below.
    ASSERT_EQ(maker.SETSYSEXISTS(1, empty, 3, 0), 0);
    ASSERT_EQ(maker.SETSYSEXISTS(0, full, 3, 0), 0);
    auto b = sf::bytes(sf::file("S000000.SEC"));
    GetParam().harm(b);
    sf::writeBytes(sf::file("S000000.SEC"), b);

    TIMPERIUM u;
    EXPECT_EQ(u.SYSEXISTS(empty, 3, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(full, 3, 0), 1);
    EXPECT_EQ(u.SETSYSEXISTS(1, empty, 3, 0), -1);
    EXPECT_EQ(u.SETSECNAME("Name", 0, 0, 0), -1);
    EXPECT_EQ(sf::bytes(sf::file("S000000.SEC")), b);
}

// Each case breaks something that applies to the file as a whole. Truncated leaves 5152 bytes, one
// slot short of the table; ForeignSize claims a data start of 4036 where this model needs 5156;
// SlotTableAtStart removes the header, so slots stand where its fields are expected.
INSTANTIATE_TEST_SUITE_P(
    Header, DamagedFile,
    testing::Values(Damage{"Truncated", [](std::vector<unsigned char>& b) { b.resize(b.size() - 4); }},
                    Damage{"HeaderOnly", [](std::vector<unsigned char>& b) { b.resize(36); }},
                    Damage{"Empty", [](std::vector<unsigned char>& b) { b.clear(); }},
                    Damage{"ForeignSize", [](std::vector<unsigned char>& b) { sf::setLong(b, 4, kSysgenData); }},
                    Damage{"SlotTableAtStart",
                           [](std::vector<unsigned char>& b) { b.erase(b.begin(), b.begin() + 36); }}),
    [](const testing::TestParamInfo<Damage>& p) { return p.param.label; });

TEST(TSECRECORD, ASlotOutsideTheDataAreaIsAGeneratedSystem)
{
    sf::useSaveDir();
    {
        TIMPERIUM maker;
        ASSERT_EQ(maker.SETSYSEXISTS(0, 0, 0, 0), 0);
    }
    auto b = sf::bytes(sf::file("S000000.SEC"));
    sf::setLong(b, 36 + 4 * 1, 100);                  // inside the header and table
    sf::setLong(b, 36 + 4 * 2, kImperiumData + 500);  // past the end of the file
    sf::setLong(b, 36 + 4 * 3, -7);
    // The file ends at 5156, so this offset points past it. It is dropped to 0 on reading, which
    // lets the SETSECNAME below write a new names block.
    sf::setLong(b, 12, kImperiumData + 8);  // a names block that is not there
    sf::writeBytes(sf::file("S000000.SEC"), b);
    TIMPERIUM u;
    TSECRECORD* r = u.SECFIND(0, 0, 0);
    // Slots 1 to 3 belong to the cells (0, 1, 0) to (0, 3, 0). A bad offset turns into 1, a system
    // that exists and is generated, and not into 0; the rest of the file stays usable.
    EXPECT_EQ(r->STATE(0, 1, 0), 1);
    EXPECT_EQ(r->STATE(0, 2, 0), 1);
    EXPECT_EQ(r->STATE(0, 3, 0), 1);
    EXPECT_EQ(r->namesOffset, 0);
    EXPECT_EQ(u.SETSECNAME("Mended", 0, 0, 0), 0);
    EXPECT_STREQ(u.SSECNAME(0, 0, 0), "Mended");
}

}  // namespace
