/*
 * Checks the path from the coordinates of a place to a finished TSYSTEM, and from there to its
 * stored record, for both universe models. GENERATE builds a system from the seeds of its place
 * unless the sector file holds a usable copy. SAVETODISK appends such a copy, and SETSYSEXISTS or
 * RESETSECTOR drops it again. Systems are mostly compared as whole records through recordOf, so a
 * difference in any recorded field shows. Each test calls useSaveDir before it makes a universe,
 * and a system goes back through DELETE of the universe that handed it out.
 */
#include "universe/imperium.h"
#include "record_file.h"
#include "universe/secrecord.h"
#include "sector_files.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace sf = sector_files;
namespace fs = std::filesystem;

// Offset of the first byte after the slot table of a TIMPERIUM sector file: a 36-byte header plus
// one 4-byte slot for each of 32 * 40 cells, 36 + 5120 = 5156.
constexpr int32_t kImperiumData = 5156;

std::unique_ptr<TUNIVERSE> makeUniverse(int model)
{
    if (model == 0)
        return std::make_unique<TIMPERIUM>();
    return std::make_unique<TSYSGEN>();
}

// The bytes an object's record is made of.
std::vector<unsigned char> recordOf(TOBJECT& object)
{
    stelvane_test::RecordFile file;
    EXPECT_EQ(object.WRITE(file.fd()), 1);
    return file.bytes();
}

// The record of the system that the universe hands out at a place.
std::vector<unsigned char> generatedAt(TUNIVERSE& u, int32_t x, int32_t y, int32_t z)
{
    TSYSTEM* s = u.GENERATE(x, y, z);
    auto bytes = recordOf(*s);
    u.DELETE(s);
    return bytes;
}

// A cell of sector (0, 0, 0) that holds a generated system.
void systemCell(TUNIVERSE& u, int32_t& x, int32_t& y)
{
    // The caller's own x and y are the loop variables, so returning from inside leaves them on the
    // first hit. FAIL ends only this helper: the calling test would go on with x = sectorW and y =
    // sectorH.
    for (x = 0; x < u.sectorW; ++x)
        for (y = 0; y < u.sectorH; ++y)
            if (u.EXISTS(x, y, 0))
                return;
    FAIL() << "no system in the sector";
}

TEST(Road, TheSamePlaceGivesTheSameSystemInBothModels)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        auto u = makeUniverse(model);
        for (const auto& [x, y, z] : std::vector<std::array<int32_t, 3>>{{3, 5, 0}, {-40, 77, 0}, {10003, 10002, 0}}) {
            TSYSTEM* a = u->GENERATE(x, y, z);
            TSYSTEM* b = u->GENERATE(x, y, z);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->universe, u.get());
            EXPECT_EQ(std::vector<int32_t>({a->x, a->y, a->z}), std::vector<int32_t>({x, y, z}));
            EXPECT_EQ(a->root, nullptr);
            EXPECT_EQ(recordOf(*a), recordOf(*b));
            EXPECT_STREQ(a->mainWorld.SNAME(), b->mainWorld.SNAME());
            EXPECT_EQ(std::string(a->SONELINE(nullptr)), b->SONELINE(nullptr));
            u->DELETE(a);
            u->DELETE(b);
        }
    }
    TIMPERIUM u;
    u.DELETE(nullptr);
}

TEST(Road, TheEndsOfTheCoordinatesGenerateAsAnyPlace)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        auto u = makeUniverse(model);
        for (const int32_t x : {INT32_MIN, INT32_MAX})
            for (const int32_t y : {INT32_MIN, INT32_MAX}) {
                // TSYSGEN is taken to the ends of z as well, while TIMPERIUM stays in the plane z
                // = 0.
                const int32_t z = model == 1 ? x : 0;
                EXPECT_EQ(generatedAt(*u, x, y, z), generatedAt(*u, x, y, z));
                EXPECT_NE(std::string(u->SONELINE(x, y, z)), "");
                // A distance of 2 from INT32_MAX reaches past the int32_t range, so this exercises
                // the bounds of the scan. No list is passed, and only the returned count is looked
                // at.
                EXPECT_GE(u->GENERATEWITHIN(x, y, z, 2, nullptr, 0), 0);
            }
    }
}

TEST(Road, GenerationUsesTheSeedsOfThePlace)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        auto u = makeUniverse(model);
        TSYSTEM* s = u->GENERATE(21, 13, 4);
        TMAINWORLD expected;
        expected.GENERATE(u->MATURITY(21, 13, 4), u->XYZSEED(21, 13, 4, SYSTEMRANGE),
                          u->XYZSEED(21, 13, 4, SUBSECTORRANGE), u->XYZSEED(21, 13, 4, SECTORRANGE));
        // The universe decides the allegiance, in GENERATEALLIEGENCE, and not
        // TMAINWORLD::GENERATE. Copying it over takes it out of the comparison, so that the
        // remaining fields must follow from the maturity and the three seeds alone.
        std::memcpy(expected.allegiance, s->mainWorld.allegiance, 3);
        EXPECT_EQ(recordOf(s->mainWorld), recordOf(expected));
        u->DELETE(s);
    }
}

TEST(Road, ExistenceDoesNotStopGeneration)
{
    sf::useSaveDir();
    TIMPERIUM u;
    int32_t x, y;
    systemCell(u, x, y);
    const auto generated = generatedAt(u, x, y, 0);
    // Existence is a slot in the sector table that GENERATE does not consult: with the slot at 0
    // the same system still comes out. SONELINE of the universe does consult it and prints the
    // place number followed by "<null>".
    ASSERT_EQ(u.SETSYSEXISTS(0, x, y, 0), 0);
    EXPECT_EQ(generatedAt(u, x, y, 0), generated);
    EXPECT_EQ(std::string(u.SONELINE(x, y, 0)), std::string(u.SSHORTNUM(x, y, 0)) + " <null>");
    ASSERT_EQ(u.SETSYSEXISTS(1, x, y, 0), 0);
    EXPECT_EQ(generatedAt(u, x, y, 0), generated);
    TSYSTEM* s = u.GENERATE(x, y, 0);
    const std::string line = s->SONELINE(nullptr);
    u.DELETE(s);
    EXPECT_EQ(std::string(u.SONELINE(x, y, 0)), line);
}

TEST(Road, AStoredSystemWinsUntilTheSectorIsReset)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        auto u = makeUniverse(model);
        int32_t x, y;
        systemCell(*u, x, y);
        TSYSTEM* s = u->GENERATE(x, y, 0);
        const auto generated = recordOf(*s);
        s->mainWorld.SETNAME("Edited");
        s->mainWorld.gasGiants = 7;
        ASSERT_EQ(u->SAVETODISK(s), 0);
        const auto edited = recordOf(*s);
        u->DELETE(s);

        // A slot of 0 or 1 says whether a generated system exists; a larger value is the file
        // offset of a stored record. No record can start inside the 36-byte header, so 36 is a
        // lower bound that holds for both models.
        EXPECT_GE(u->SECFIND(x, y, 0)->STATE(x, y, 0), 36);
        EXPECT_EQ(generatedAt(*u, x, y, 0), edited);
        // A second universe has no table in memory yet, so the edit can reach it only through the
        // file.
        auto other = makeUniverse(model);
        TSYSTEM* back = other->GENERATE(x, y, 0);
        EXPECT_STREQ(back->mainWorld.SNAME(), "Edited");
        EXPECT_EQ(back->mainWorld.gasGiants, 7);
        other->DELETE(back);

        // Setting existence drops the stored copy (counted as lost).
        ASSERT_EQ(u->SETSYSEXISTS(1, x, y, 0), 0);
        EXPECT_EQ(generatedAt(*u, x, y, 0), generated);
        // The long at byte 16 counts records that no slot points to any more. The save used a slot
        // that held no record, so the count is still 0 until the offset is overwritten with 1.
        EXPECT_EQ(sf::longAt(sf::bytes(sf::file("S000000.SEC")), 16), 1);

        ASSERT_EQ(u->SAVETODISK(s = u->GENERATE(x, y, 0)), 0);
        u->DELETE(s);
        ASSERT_EQ(u->RESETSECTOR(x, y, 0), 0);
        EXPECT_FALSE(fs::exists(sf::file("S000000.SEC")));
        EXPECT_EQ(generatedAt(*u, x, y, 0), generated);
    }
}

TEST(Road, TheSystemRecordLayout)
{
    sf::useSaveDir();
    TIMPERIUM u;
    TSYSTEM* s = u.GENERATE(-2, 70000, 0);
    s->mainWorld.SNAME();
    const auto bytes = recordOf(*s);
    const auto world = recordOf(s->mainWorld);
    // The size has to be asserted first, since the std::equal below reads world.size() bytes from
    // offset 4. The 12 bytes at the end are x, y and z, four bytes each.
    ASSERT_EQ(bytes.size(), 4 + world.size() + 12);
    EXPECT_EQ(sf::longAt(bytes, 0), 11);
    EXPECT_TRUE(std::equal(world.begin(), world.end(), bytes.begin() + 4));
    EXPECT_EQ(sf::longAt(bytes, 4 + world.size()), -2);
    EXPECT_EQ(sf::longAt(bytes, 8 + world.size()), 70000);
    EXPECT_EQ(sf::longAt(bytes, 12 + world.size()), 0);

    stelvane_test::RecordFile file;
    file.assign(bytes);
    TSYSTEM copy;
    EXPECT_EQ(copy.READ(file.fd()), 1);
    EXPECT_EQ(recordOf(copy), bytes);
    u.DELETE(s);
}

TEST(Road, OneLineText)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        auto u = makeUniverse(model);
        TSYSTEM* s = u->GENERATE(6, 8, 2);
        TMAINWORLD& w = s->mainWorld;
        std::string expected = std::string(u->SSHORTNUM(6, 8, 2)) + " ";
        char part[64];
        // The name is right-aligned in 14 columns, and further down the trade codes are
        // left-aligned in 8, so the fields line up from one system to the next unless a name or
        // code list is longer.
        std::snprintf(part, sizeof part, "%14s ", w.SNAME());
        expected += part;
        expected += std::string(w.upp.SUPP()) + " " + w.SBASES() + " ";
        std::snprintf(part, sizeof part, "%-8s %c%d%d%d %s", w.upp.STRADECODES(), w.zone, w.popMultiplier, w.belts,
                      w.gasGiants, w.allegiance);
        expected += part;
        for (TSTAR& star : w.stars)
            expected += std::string(" ") + star.SDESC(nullptr);
        char buffer[TSYSTEM::ONELINE_SIZE];
        EXPECT_EQ(s->SONELINE(buffer), buffer);
        EXPECT_EQ(std::string(buffer), expected);

        // A primary alone: its description, then a blank and an empty description twice.
        w.stars[1] = TSTAR();
        w.stars[2] = TSTAR();
        const std::string line = s->SONELINE(nullptr);
        const std::string primary = w.stars[0].SDESC(nullptr);
        // Four blanks follow the primary: each of the two default stars adds one separator and a
        // description that is itself a single blank.
        EXPECT_TRUE(line.ends_with(" " + primary + "    ")) << line;
        u->DELETE(s);
    }
}

// A hand-made world at a place whose roll throws 2D = 10: a green zone and
// tech 9 add nothing, so starport X (or Y) makes 11, "--", and any other port
// leaves 10, the code of the sector at the place moved by 2D - 7 on each axis.
TEST(Road, AllegianceFollowsItsRoll)
{
    sf::useSaveDir();
    for (int model = 0; model < 2; ++model) {
        auto u = makeUniverse(model);
        int32_t x = 0;
        TRAND dice;
        for (;; ++x) {
            // The dice are seeded from the place, so x is advanced until the first throw is 10.
            // Leaving the loop keeps dice just after that throw, and the throws below continue the
            // same sequence.
            dice.MAGIC(u->XYZSEED(x, 5, 1, SYSTEMRANGE), 0x400);
            if (dice.D(2) == 10)
                break;
        }
        // Braced initializers are evaluated from left to right, so x takes the second throw and y
        // the third; as function arguments their order would be open. Throws of 9 and 4 move the
        // place by +2 and -3. Only TSYSGEN throws again for z.
        int32_t moved[3] = {x + dice.D(2) - 7, 5 + dice.D(2) - 7, 1};
        if (model == 1)
            moved[2] = 1 + dice.D(2) - 7;
        const std::string movedCode = std::string(u->SSECNAME(moved[0], moved[1], moved[2])).substr(0, 2);

        TSYSTEM* s = u->GENERATE(x, 5, 1);
        s->mainWorld.zone = 'G';
        s->mainWorld.upp.tec.value = 9;
        // One system serves all four ports, so GENERATEALLIEGENCE must restart its dice from the
        // seed of the place on each call. If it carried on from the previous call, the later ports
        // would see other throws.
        for (const char port : {'X', 'Y', 'A', 'E'}) {
            s->mainWorld.upp.por.value = port;
            u->GENERATEALLIEGENCE(s);
            EXPECT_EQ(std::string(s->mainWorld.allegiance), port == 'X' || port == 'Y' ? "--" : movedCode)
                << model << " " << port;
        }
        u->DELETE(s);
    }
}

TEST(Road, AStoredNameOfTheSectorGivesTheAllegiance)
{
    sf::useSaveDir();
    TIMPERIUM u;
    // A sector name can be stored only once the sector has a file, and setting existence creates
    // it.
    ASSERT_EQ(u.SETSYSEXISTS(1, 0, 0, 0), 0);
    ASSERT_EQ(u.SETSECNAME("Qx Marches", 0, 0, 0), 0);
    bool seen = false;
    // A shift of 2D - 7 lies between -5 and +5. With x = 16 and y from 5 to 34, the moved place
    // stays within 0..31 and 0..39, so the code comes from the named sector. Places whose throw
    // gives "--" are passed over until one shows the code.
    for (int32_t y = 5; y < 35 && !seen; ++y) {
        TSYSTEM* s = u.GENERATE(16, y, 0);
        seen = std::string(s->mainWorld.allegiance) == "Qx";
        u.DELETE(s);
    }
    EXPECT_TRUE(seen);
}

// A stored record that cannot be used gives the generated system, with
// nothing of what was read left in it.
struct BadRecord {
    std::string label;
    // Changes the bytes of the whole file in place, given the offset and length of the one stored
    // record. A plain function pointer is enough because the lambdas below capture nothing.
    void (*harm)(std::vector<unsigned char>&, std::size_t recordAt, std::size_t recordSize);
    // Names the case in test listings (the default prints the bytes, pointers included).
    friend void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.label; }
};

class UnusableRecord : public testing::TestWithParam<BadRecord> {};

TEST_P(UnusableRecord, GivesTheGeneratedSystem)
{
    sf::useSaveDir();
    std::vector<unsigned char> generated;
    int32_t x, y;
    {
        // The block ends this universe before the file is rewritten, and the check uses a new one
        // that has to read the damaged bytes from disk.
        TIMPERIUM u;
        systemCell(u, x, y);
        TSYSTEM* s = u.GENERATE(x, y, 0);
        generated = recordOf(*s);
        // The name and belts differ from the generated ones so that anything left over from a
        // partly read record would show in the comparison.
        s->mainWorld.SETNAME("A much longer edited name");
        s->mainWorld.belts = 3;
        ASSERT_EQ(u.SAVETODISK(s), 0);
        u.DELETE(s);
    }
    auto b = sf::bytes(sf::file("S000000.SEC"));
    // The file holds the header, the table and a single record, with no names block, so the record
    // starts at 5156 and runs to the end.
    GetParam().harm(b, kImperiumData, b.size() - kImperiumData);
    sf::writeBytes(sf::file("S000000.SEC"), b);
    TIMPERIUM u;
    EXPECT_EQ(generatedAt(u, x, y, 0), generated);
}

INSTANTIATE_TEST_SUITE_P(Record, UnusableRecord,
                         testing::Values(BadRecord{"WrongCoordinates",
                                                   [](std::vector<unsigned char>& b, std::size_t at, std::size_t size) {
                                                       // The last 12 bytes of a record are its coordinates;
                                                       // this moves x by one, so the record no longer
                                                       // matches the cell whose slot points to it.
                                                       sf::setLong(b, at + size - 12,
                                                                   sf::longAt(b, at + size - 12) + 1);
                                                   }},
                                         BadRecord{"CutShort", [](std::vector<unsigned char>& b, std::size_t at,
                                                                  std::size_t) { b.resize(at + 40); }},
                                         BadRecord{"CutInItsName", [](std::vector<unsigned char>& b, std::size_t at,
                                                                      std::size_t) { b.resize(at + 10); }}),
                         [](const testing::TestParamInfo<BadRecord>& p) { return p.param.label; });

TEST(Road, The32ndReplacementCompactsTheFile)
{
    sf::useSaveDir();
    TSYSGEN u;
    TSYSTEM* s = u.GENERATE(1, 2, 3);
    ASSERT_EQ(u.SETSECNAME("Kept", 0, 0, 0), -1);  // no file yet
    ASSERT_EQ(u.SAVETODISK(s), 0);
    ASSERT_EQ(u.SETSECNAME("Kept", 0, 0, 0), 0);
    const std::size_t recordSize = recordOf(*s).size();
    const std::size_t names = 9 * 48;
    const auto sizeNow = [] { return fs::file_size(sf::file("S000000.SEC")); };
    const auto lostNow = [] { return sf::longAt(sf::bytes(sf::file("S000000.SEC")), 16); };
    // With the save above this makes 32 saves: the first fills an empty slot and the other 31 each
    // leave a lost record behind, hence 31 lost and 32 records in the file.
    for (int save = 2; save <= 32; ++save)
        ASSERT_EQ(u.SAVETODISK(s), 0);
    EXPECT_EQ(lostNow(), 31);
    EXPECT_EQ(sizeNow(), 4036 + names + 32 * recordSize);

    ASSERT_EQ(u.SAVETODISK(s), 0);  // the 32nd replacement
    EXPECT_EQ(lostNow(), 0);
    // The replaced record was copied before its slot moved: it stays as dead space.
    EXPECT_EQ(sizeNow(), 4036 + names + 2 * recordSize);
    EXPECT_FALSE(fs::exists(sf::file("TMP.$$$")));
    const auto b = sf::bytes(sf::file("S000000.SEC"));
    // Compaction puts the names block directly after the table, although it was first written
    // behind a record. The dead copy follows at 4036 + 432, then the new record.
    EXPECT_EQ(sf::longAt(b, 12), 4036);
    // The slot of cell (1, 2, 3) is 1 * 100 + 2 * 10 + 3 = 123 in a sector of 10 cells each way.
    EXPECT_EQ(sf::longAt(b, 36 + 4 * 123), int32_t(4036 + names + recordSize));

    TSYSGEN reader;
    EXPECT_STREQ(reader.SSECNAME(0, 0, 0), "Kept");
    EXPECT_EQ(generatedAt(reader, 1, 2, 3), recordOf(*s));
    u.DELETE(s);
}

}  // namespace
