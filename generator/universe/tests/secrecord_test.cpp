#include "universe/imperium.h"
#include "universe/secrecord.h"
#include "sector_files.h"
#include "universe/sysgen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

namespace sf = sector_files;
namespace fs = std::filesystem;

constexpr int32_t kImperiumData = 5156;
constexpr int32_t kSysgenData = 4036;

// A cell of sector (0, 0, 0) with no generated system, and one with a system.
void cellsOf(TUNIVERSE& u, int32_t& empty, int32_t& full)
{
    empty = full = -1;
    for (int32_t x = 0; x < u.sectorW && (empty < 0 || full < 0); ++x)
        (u.EXISTS(x, 3, 0) ? full : empty) = x;
}

TEST(TSECRECORD, FirstTouchFillsFromExistenceAndMakesNoFile)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        std::unique_ptr<TUNIVERSE> u;
        if (model == 0)
            u = std::make_unique<TIMPERIUM>();
        else
            u = std::make_unique<TSYSGEN>();
        TSECRECORD* r = u->SECFIND(-5, 3, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(u->records, r);
        EXPECT_EQ(std::vector<int32_t>({r->x, r->y, r->z}), std::vector<int32_t>({-1, 0, 0}));
        // Slot by slot in the walk's order, each holds the existence of the
        // cell at its place in the walk (asked for every cell first).
        for (int32_t px = 0; px < u->sectorW; ++px)
            for (int32_t py = 0; py < u->sectorH; ++py)
                for (int32_t pz = 0; pz < u->sectorD; ++pz)
                    u->SYSEXISTS(-u->sectorW + px, py, pz);
        int32_t slot = 0;
        for (int32_t px = 0; px < u->sectorW; ++px)
            for (int32_t py = 0; py < u->sectorH; ++py)
                for (int32_t pz = 0; pz < u->sectorD; ++pz, ++slot)
                    ASSERT_EQ(r->table[slot], u->EXISTS(-u->sectorW + px, py, pz)) << slot;
        EXPECT_EQ(u->SECFIND(-1, u->sectorH - 1, 0), r);
        EXPECT_EQ(r->file, -1);
    }
    EXPECT_TRUE(fs::is_empty(sf::saveDir()));
}

TEST(TSECRECORD, SettingExistenceMakesTheFile)
{
    sf::useSaveDir();
    TIMPERIUM u;
    int32_t empty, full;
    cellsOf(u, empty, full);
    EXPECT_EQ(u.SETSYSEXISTS(7, empty, 3, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(empty, 3, 0), 1);
    const auto b = sf::bytes(sf::file("S000000.SEC"));
    ASSERT_EQ(b.size(), std::size_t(kImperiumData));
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
    EXPECT_EQ(u.SETSUBNAME("Dropped", 9, 0, 0), -1);
    EXPECT_FALSE(fs::exists(sf::file("S000000.SEC")));

    ASSERT_EQ(u.SETSYSEXISTS(1, 0, 0, 0), 0);
    EXPECT_EQ(u.SETSUBNAME("Outer Reach", 9, 0, 0), 0);
    EXPECT_STREQ(u.SSUBNAME(9, 0, 0), "Outer Reach");
    EXPECT_STREQ(u.SSUBNAME(15, 9, 0), "Outer Reach");
    EXPECT_EQ(std::string(u.SSUBNAME(0, 0, 0)), u.SSUBNAME(0, 0, 0));  // unnamed: the default name
    TSECRECORD* r = u.SECFIND(0, 0, 0);
    EXPECT_STREQ(r->SSUBNAME(0, 0, 0), "");
    EXPECT_STREQ(r->SSECNAME(0, 0, 0), "");

    const std::string longName(60, 'n');
    EXPECT_EQ(u.SETSECNAME(longName.c_str(), 31, 39, 0), 0);
    EXPECT_EQ(std::string(u.SSECNAME(0, 0, 0)), longName.substr(0, 47));

    const auto b = sf::bytes(sf::file("S000000.SEC"));
    ASSERT_EQ(b.size(), std::size_t(kImperiumData + 17 * 48));
    EXPECT_EQ(sf::longAt(b, 12), kImperiumData);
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

    EXPECT_EQ(u.CLEARSECTOR(5, 5, 0), 0);
    const auto b = sf::bytes(sf::file("S000000.SEC"));
    ASSERT_EQ(b.size(), std::size_t(kImperiumData));
    EXPECT_EQ(sf::longAt(b, 4), kImperiumData);
    for (int i = 0; i < 1280; ++i)
        ASSERT_EQ(sf::longAt(b, 36 + 4 * std::size_t(i)), 0);
    EXPECT_EQ(u.SYSEXISTS(full, 3, 0), 0);
    EXPECT_FALSE(fs::exists(sf::file("TMP.$$$")));
    TIMPERIUM again;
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
    EXPECT_EQ(near, u.DISKNAME(256 * 32, 0, 0));
    EXPECT_EQ(std::string(u.DISKNAME(-32, 80, 0)), (sf::saveDir() / "Sff0200.SEC").string());
}

TEST(TSECRECORD, FilesAreFoundWithoutRegardToCase)
{
    sf::useSaveDir();
    {
        TIMPERIUM maker;
        ASSERT_EQ(maker.SETSYSEXISTS(0, -32, 0, 0), 0);
        ASSERT_EQ(maker.SETSYSEXISTS(1, -31, 0, 0), 0);
    }
    fs::rename(sf::file("Sff0000.SEC"), sf::file("sFF0000.sec"));
    TIMPERIUM u;
    EXPECT_EQ(u.SYSEXISTS(-32, 0, 0), 0);
    EXPECT_EQ(u.SYSEXISTS(-31, 0, 0), 1);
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
    sf::setLong(b, 12, kImperiumData + 8);  // a names block that is not there
    sf::writeBytes(sf::file("S000000.SEC"), b);
    TIMPERIUM u;
    TSECRECORD* r = u.SECFIND(0, 0, 0);
    EXPECT_EQ(r->STATE(0, 1, 0), 1);
    EXPECT_EQ(r->STATE(0, 2, 0), 1);
    EXPECT_EQ(r->STATE(0, 3, 0), 1);
    EXPECT_EQ(r->namesOffset, 0);
    EXPECT_EQ(u.SETSECNAME("Mended", 0, 0, 0), 0);
    EXPECT_STREQ(u.SSECNAME(0, 0, 0), "Mended");
}

}  // namespace
