// The merchant program's build: where its records and rules differ from the
// shared library's.
#include "universe/merchant_seeds.h"
#include "record_file.h"
#include "sector_files.h"
#include "xrgobj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

using stelvane_test::Bytes;
using stelvane_test::RecordFile;

// A passing WRITE returns 1 here and puts the record's own type code first. The digit's code, 4,
// is two bytes, followed by the value in two, the printed character and a closing NUL, six bytes
// in all.
TEST(MerchantRecords, TypeCodesAndEnumerationsTakeTwoBytes)
{
    RecordFile f;
    TUWPPOP pop;
    pop.ASSIGN(int16_t{7});
    pop.SVAL();
    ASSERT_EQ(pop.WRITE(f.fd()), 1);
    EXPECT_EQ(f.bytes(), Bytes().i16(4).i16(7).u8('7').u8(0).get());

    // Emptying the file lets the next comparison see the star's bytes alone; otherwise the digit's
    // six bytes would stand in front of them.
    f.assign({});
    TSTAR star;
    star.typeRoll = 7;
    star.sizeRoll = -2;
    star.spectral = 62;
    star.sizeClass = STAR_V;
    ASSERT_EQ(star.WRITE(f.fd()), 1);
    // Five two-byte fields make a star ten bytes, which the main world's size below counts on. The
    // negative size roll shows that the sign survives.
    EXPECT_EQ(f.bytes(), Bytes().i16(10).i16(7).i16(-2).i16(62).i16(STAR_V).get());
}

TEST(MerchantRecords, ProfileIs54BytesAndKeepsItsStoredTradeBits)
{
    RecordFile f;
    TUPP upp;
    upp.pop.ASSIGN(int16_t{9});
    // A value that could be worked out from the digits would prove nothing: reading it back as
    // 0x4001 shows that READ takes the stored bits and does not compute them again.
    upp.trade = 0x4001;  // not what the digits make
    ASSERT_EQ(upp.WRITE(f.fd()), 1);
    EXPECT_EQ(f.bytes().size(), 54u);
    f.rewind();
    TUPP back;
    ASSERT_EQ(back.READ(f.fd()), 1);
    EXPECT_EQ(back.trade, 0x4001u);
    EXPECT_EQ(back.pop.value, 9);
}

TEST(MerchantRecords, MainWorldHasNoAllegiance)
{
    RecordFile f;
    TMAINWORLD world;
    world.GENERATE(4, 1234, 56, 7);
    world.SETNAME("Aldo");
    // Three bytes copy the NUL as well. The allegiance has to be filled before writing, so that
    // its absence from the size and from the world read back shows that WRITE dropped it.
    std::memcpy(world.allegiance, "Im", 3);
    ASSERT_EQ(world.WRITE(f.fd()), 1);
    // type, name (2 + 5), bases, three seeds, profile, three counts, zone, three stars.
    EXPECT_EQ(f.bytes().size(), 2u + 7 + 4 + 12 + 54 + 6 + 1 + 30);
    f.rewind();
    TMAINWORLD back;
    ASSERT_EQ(back.READ(f.fd()), 1);
    EXPECT_STREQ(back.name, "Aldo");
    EXPECT_STREQ(back.upp.SUPP(), world.upp.SUPP());
    EXPECT_EQ(back.allegiance[0], '\0');
    // The line has no allegiance and is built in the static buffer.
    char mine[XRG_MAINWORLD_LINE] = "untouched";
    const char* line = back.SONELINE(mine);
    EXPECT_NE(line, mine);
    EXPECT_STREQ(mine, "untouched");
    // The counts run gas giants, belts, population multiplier in the world's own line. The
    // system's line, checked further down, gives them in the reverse order, so the two can't share
    // one expected text.
    const std::string expected = std::string("Aldo           ") + back.upp.SUPP() + " " + back.SBASES() + " " +
                                 back.upp.STRADECODES() + " " + back.zone + " " + std::to_string(back.gasGiants) +
                                 std::to_string(back.belts) + std::to_string(back.popMultiplier);
    EXPECT_EQ(std::string(line).substr(0, expected.size()), expected);
    EXPECT_EQ(std::string(line).find("Im"), std::string::npos);
}

TEST(MerchantRecords, ConsignmentIs92Bytes)
{
    RecordFile f;
    TCARGO lot;
    lot.tons = 12;
    lot.expiry = 77;
    ASSERT_EQ(lot.WRITE(f.fd()), 1);
    const auto bytes = f.bytes();
    ASSERT_EQ(bytes.size(), 92u);
    // Both values are below 256, so the low byte at each field's start holds the whole number.
    // This pins tons to offset 86 and expiry to 88, which a round trip alone would not.
    EXPECT_EQ(bytes[86], 12);  // tons
    EXPECT_EQ(bytes[88], 77);  // expiry
    f.rewind();
    TCARGO back;
    ASSERT_EQ(back.READ(f.fd()), 1);
    EXPECT_EQ(back.tons, 12);
    EXPECT_EQ(back.expiry, 77);
}

TEST(MerchantNames, DriftKeepsFixedListsAndLetsWeightsReachZero)
{
    // An XRG.INI language is never used: the built-in tables only.
    stelvane_test::writeHomeFile("XRG.INI", "[Zz]\nName=Other\nLen=36,0,0,0,0,0\n");
    TLANGUAGE undrifted;
    undrifted.SETUPLANG("Zz");
    // The INI entry for the same key has 0 as its second length weight. A nonzero weight here
    // therefore shows that the built-in table was used.
    EXPECT_NE(undrifted.Len[1], 0);
    // One seed may well leave each consonant weight above zero, so the flag gathers over 200 seeds
    // and is checked once after the loop.
    bool zeroSeen = false;
    for (int32_t seed = 0; seed < 200; ++seed) {
        TLANGUAGE lang;
        lang.SETUPLANG("Zz");
        lang.SEEDLANG(seed, seed * 7, seed * 13);
        // Drift moves weight between entries without changing a list's total: 216 for the 29
        // consonants and the 6 vowels, 36 for the lengths. A weight that reaches 0 must be made up
        // elsewhere in its list.
        EXPECT_EQ(std::accumulate(lang.ofcon.begin(), lang.ofcon.begin() + 29, 0), 216);
        EXPECT_EQ(std::accumulate(lang.ovowel.begin(), lang.ovowel.begin() + 6, 0), 216);
        EXPECT_EQ(std::accumulate(lang.Len.begin(), lang.Len.end(), 0), 36);
        zeroSeen = zeroSeen || std::ranges::count(lang.ofcon.begin(), lang.ofcon.begin() + 29, int16_t{0}) > 0;
    }
    EXPECT_TRUE(zeroSeen);
}

TEST(MerchantSeeds, DecimalReadIsA32BitAtol)
{
    // Leading blanks and one sign are accepted, and reading stops at the first other character, so
    // "-12-5" gives -12, held as an unsigned value. Larger numbers keep their low 32 bits:
    // 4294967297 is 2^32 + 1 and gives 1, and 99999999999 less 23 * 2^32 is 1215752191. Text
    // without digits gives 0.
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"123", 123}, {"  +7x9", 7}, {"-12-5", 0u - 12u}, {"4294967297", 1}, {"99999999999", 1215752191}, {"abc", 0},
        {"", 0},      {"-", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(xrg::merchant::decimalSeed(c.text), c.value) << c.text;
}

TEST(MerchantSeeds, TwoDimensionalSeedsFromTheDigitsOfThePlace)
{
    // "1000016", "-10000-4" (read as -10000), "15601" and "6251".
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(0, 0, 0)), 1184091209u);
    // The two texts for the last argument 0 fit x + 10000 followed by y + 16. Here that is -10000
    // and -4, and the second minus sign ends the decimal read, so y has no effect on this seed.
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(-20000, -20, 0)), 2913513065u);
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(63, 100, 2)), 2750641952u);
    // "6251" fits the same offsets divided by the region's width of 16: 10005 / 16 is 625 and 19 /
    // 16 is 1, both rounded down.
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(5, 3, 1)), 356331464u);
    // Regions 16 cells wide share the subsector seed.
    EXPECT_EQ(xrg::merchant::imperiumSeed(0, 0, 1), xrg::merchant::imperiumSeed(5, 15, 1));
    // Moving x from 15 to 16 crosses into the next region: 10016 / 16 is 626 where 10015 / 16 is
    // still 625.
    EXPECT_NE(xrg::merchant::imperiumSeed(0, 0, 1), xrg::merchant::imperiumSeed(16, 0, 1));
}

TEST(MerchantUniverse, SamePlaceOtherSystemThanTheLibrarys)
{
    TIMPERIUM universe;
    // The library interleaves the bits of 3 and 5 into 0x27.
    EXPECT_EQ(universe.XYZSEED(3, 5, 0, SYSTEMRANGE), xrg::merchant::imperiumSeed(3, 5, 0));
    // In the library's value the bits of x take the even places and those of y the odd ones: 3
    // gives 1 + 4, 5 gives 2 + 32, together 39 or 0x27.
    EXPECT_NE(universe.XYZSEED(3, 5, 0, SYSTEMRANGE), 0x27);
    TSYSTEM* system = universe.GENERATE(3, 5, 0);
    EXPECT_EQ(system->mainWorld.s0, xrg::merchant::imperiumSeed(3, 5, 0));
    EXPECT_EQ(system->mainWorld.s1, xrg::merchant::imperiumSeed(3, 5, 1));
    EXPECT_EQ(system->mainWorld.allegiance[0], '\0');
    // No allegiance in the line: the counts are followed by the stars.
    const std::string line = system->SONELINE(nullptr);
    char primary[XRG_STAR_DESC];
    const std::string counts = std::string(1, system->mainWorld.zone) +
                               std::to_string(system->mainWorld.popMultiplier) +
                               std::to_string(system->mainWorld.belts) + std::to_string(system->mainWorld.gasGiants);
    // Searching for the counts and the first star as one piece, with a single blank between them,
    // fails if anything such as an allegiance is printed in between.
    EXPECT_NE(line.find(counts + " " + system->mainWorld.stars[0].SDESC(primary)), std::string::npos) << line;
    // Type code (2), the main world's record, x, y, z.
    RecordFile f;
    // The world's record varies in length with its name, so it is measured first and the system's
    // size is checked against it. The 12 bytes are three four-byte coordinates.
    ASSERT_EQ(system->mainWorld.WRITE(f.fd()), 1);
    const std::size_t world = f.bytes().size();
    f.assign({});
    ASSERT_EQ(system->WRITE(f.fd()), 1);
    EXPECT_EQ(f.bytes().size(), 2 + world + 12);
    universe.DELETE(system);
}

// Within the first 32 columns, x may change whether a system exists only through the density.
// Cells whose density differs from that of column 0 are passed over, since there the same roll may
// give another answer.
TEST(MerchantUniverse, ExistenceSharedAlongARowOfOneDensity)
{
    TIMPERIUM universe;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 1; x < 32; ++x)
            if (universe.DENSITY(x, y, 0) == universe.DENSITY(0, y, 0)) {
                EXPECT_EQ(universe.EXISTS(x, y, 0), universe.EXISTS(0, y, 0)) << x << "," << y;
            }
}

TEST(MerchantTrade, PassengersDrawTheSubtractedRollFirst)
{
    TIMPERIUM universe;
    TSYSTEM* here = universe.GENERATE(6, 2, 0);
    TSYSTEM* there = universe.GENERATE(12, 30, 0);
    // The digits are replaced after generation, which fixes the modifier and the dice counts. The
    // seeds still come from the two places, so the expected rolls can be rebuilt below.
    here->mainWorld.upp.pop.ASSIGN(int16_t{5});
    here->mainWorld.upp.tec.ASSIGN(int16_t{12});
    there->mainWorld.upp.pop.ASSIGN(int16_t{9});
    there->mainWorld.upp.tec.ASSIGN(int16_t{9});
    int16_t h, m, l;
    here->GENERATEPASSENGERS(77, there, h, m, l);
    TRAND dice;
    // The two seeds are added as unsigned numbers so that a sum past 32 bits wraps; signed
    // overflow would be undefined.
    const auto seed = static_cast<uint32_t>(universe.XYZSEED(6, 2, 0, SYSTEMRANGE)) +
                      static_cast<uint32_t>(universe.XYZSEED(12, 30, 0, SYSTEMRANGE));
    // The second seed is 77 with bit 0x40 flipped. That bit is set in 77 (0x4D), so the value
    // passed is 13.
    dice.MAGIC(static_cast<int32_t>(seed), 77 ^ 0x40);
    // DM 4; population 5: 2D - 1D, 3D - 2D, 3D - 1D with the 1D, 2D, 1D first.
    int minus = dice.D(1);
    const int eh = 4 + dice.D(2) - minus;
    minus = dice.D(2);
    const int em = 4 + dice.D(3) - minus;
    minus = dice.D(1);
    const int el = 4 + dice.D(3) - minus;
    EXPECT_EQ(h, eh);
    EXPECT_EQ(m, em);
    EXPECT_EQ(l, el);
    universe.DELETE(here);
    universe.DELETE(there);
}

namespace sf = sector_files;

// 32 columns by 40 rows.
constexpr int32_t kCells = 1280;  // of a two-dimensional sector
// Slot 0 names the sector and the other 16 its subsectors, 48 bytes each, 816 in all.
constexpr std::size_t kNamesBlock = 17 * 48;

// A file of the build's layout: the slot table, the names offset behind it,
// then records and a names block appended in turn.
struct BareFile {
    std::size_t cells;
    std::vector<unsigned char> b;

    // The table starts as zeros, and a zero slot means an empty cell. With 1280 cells the names
    // offset lies at byte 5120 and the first appended block at 5124.
    explicit BareFile(std::size_t n = kCells) : cells(n), b(4 * n + 4, 0) {}
    void slot(int16_t i, int32_t v) { sf::setLong(b, 4 * std::size_t(i), v); }
    // The result is where the added bytes begin, which is the value a slot or the names offset
    // must hold to point at them.
    int32_t append(const std::vector<unsigned char>& more)
    {
        const auto at = static_cast<int32_t>(b.size());
        b.insert(b.end(), more.begin(), more.end());
        return at;
    }
    // Slot k of the block holds texts[k]; the names offset points at it.
    void names(const std::vector<std::string>& texts, std::size_t slots = 17)
    {
        // A text may fill its 48 bytes and then has no NUL. A longer one would run into the next
        // slot, and there must be no more texts than slots, since the copy checks neither.
        std::vector<unsigned char> block(48 * slots, 0);
        for (std::size_t k = 0; k < texts.size(); ++k)
            std::copy(texts[k].begin(), texts[k].end(), block.begin() + std::ptrdiff_t(48 * k));
        const int32_t at = append(block);
        sf::setLong(b, namesOffsetAt(), at);
    }
    std::size_t namesOffsetAt() const { return 4 * cells; }
    void save(const std::string& name = "S000000.SEC") const { sf::writeBytes(sf::file(name), b); }
};

// The record TSYSTEM::WRITE makes of a system renamed `name`.
std::vector<unsigned char> systemRecord(TSYSTEM& system, const char* name)
{
    // The caller's system keeps the new name, so a line taken from it afterwards is the one
    // expected from the stored record.
    system.mainWorld.SETNAME(name);
    RecordFile f;
    EXPECT_EQ(system.WRITE(f.fd()), 1);
    return f.bytes();
}

// Cells of sector (0, 0, 0) that the seeds leave empty and fill.
struct Cells {
    // -1 means that no such cell was found; tests that rely on both kinds can assert on it.
    int32_t emptyX = -1, emptyY = -1, fullX = -1, fullY = -1;
    explicit Cells(TUNIVERSE& u)
    {
        // Later finds overwrite earlier ones, so the last empty and the last full cell of the scan
        // remain. EXISTS answers from the seeds, whatever a sector file says.
        for (int32_t x = 0; x < 32; ++x)
            for (int32_t y = 0; y < 40; ++y)
                if (u.EXISTS(x, y, 0)) {
                    fullX = x;
                    fullY = y;
                } else {
                    emptyX = x;
                    emptyY = y;
                }
    }
};

std::string lineOf(TUNIVERSE& u, int32_t x, int32_t y)
{
    TSYSTEM* system = u.GENERATE(x, y, 0);
    // The text is copied before the system is deleted, so the result doesn't depend on the system
    // or on a shared line buffer.
    const std::string line = system->SONELINE(nullptr);
    u.DELETE(system);
    return line;
}

TEST(MerchantSectorFiles, ReadsItsOwnLayout)
{
    sf::useSaveDir();
    TIMPERIUM scratch;
    const Cells c(scratch);
    ASSERT_GE(c.emptyX, 0);
    ASSERT_GE(c.fullX, 0);
    TSYSTEM* stored = scratch.GENERATE(c.fullX, c.fullY, 0);
    stored->mainWorld.upp.pop.ASSIGN(int16_t{9});
    BareFile f;
    f.slot(scratch.SYSOFF(c.fullX, c.fullY, 0), f.append(systemRecord(*stored, "Harbour")));
    // A slot of 1 says that a system exists but has no record. The cell is one the seeds leave
    // empty, so its existence can come only from the file.
    f.slot(scratch.SYSOFF(c.emptyX, c.emptyY, 0), 1);
    const int16_t k = scratch.SUBOFF(8, 10, 0);
    std::vector<std::string> names(17);
    names[0] = "Outer Reach";
    names[std::size_t(1 + k)] = "Quay";
    names[std::size_t(1 + scratch.SUBOFF(31, 39, 0))] = std::string(48, 'N');  // no NUL in its slot
    f.names(names);
    f.save();
    const std::string expected = stored->SONELINE(nullptr);
    scratch.DELETE(stored);

    // A new universe meets the sector with the file already in place; the scratch one was used
    // before the file was written.
    TIMPERIUM u;
    TSYSTEM* system = u.GENERATE(c.fullX, c.fullY, 0);
    EXPECT_STREQ(system->mainWorld.name, "Harbour");
    EXPECT_EQ(system->mainWorld.upp.pop.value, 9);
    EXPECT_EQ(system->SONELINE(nullptr), expected);
    u.DELETE(system);
    EXPECT_EQ(u.SYSEXISTS(c.emptyX, c.emptyY, 0), 1);
    int32_t systems = 0;
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 40; ++y)
            systems += u.SYSEXISTS(x, y, 0);
    // The stored system and the marked cell are the whole count. Zero slots stay empty even where
    // the seeds would put a system, so a readable file overrules the seeds for its sector.
    EXPECT_EQ(systems, 2);
    EXPECT_STREQ(u.SSECNAME(5, 5, 0), "Outer Reach");
    EXPECT_STREQ(u.SSUBNAME(8, 10, 0), "Quay");
    // The slot held 48 letters and no NUL. The name comes back with 47, the last byte giving way
    // to the terminator.
    EXPECT_EQ(std::string(u.SSUBNAME(31, 39, 0)), std::string(47, 'N'));
}

TEST(MerchantSectorFiles, ThreeDimensionalSectorsKeepTheNamesOffsetBehindTheirTable)
{
    sf::useSaveDir();
    // A three-dimensional sector has 1000 slots, so its names offset lies at byte 4000, and its
    // block has 9 names in place of 17.
    BareFile f(1000);
    f.names({"Deep"}, 9);
    f.save();
    TSYSGEN u;
    EXPECT_STREQ(u.SSECNAME(3, 4, 5), "Deep");
    EXPECT_EQ(u.SYSEXISTS(3, 4, 5), 0);
}

TEST(MerchantSectorFiles, WritersGiveMinusOneAndLeaveTheFile)
{
    sf::useSaveDir();
    TIMPERIUM scratch;
    const Cells c(scratch);
    TSYSTEM* stored = scratch.GENERATE(c.fullX, c.fullY, 0);
    BareFile f;
    f.slot(scratch.SYSOFF(c.fullX, c.fullY, 0), f.append(systemRecord(*stored, "Harbour")));
    f.names({"Outer Reach"});
    f.save();
    scratch.DELETE(stored);

    TIMPERIUM u;
    TSYSTEM* system = u.GENERATE(c.fullX, c.fullY, 0);
    EXPECT_EQ(u.SAVETODISK(system), -1);
    u.DELETE(system);
    EXPECT_EQ(u.SETSECNAME("Renamed", 0, 0, 0), -1);
    EXPECT_EQ(u.SETSUBNAME("Renamed", 0, 0, 0), -1);
    EXPECT_STREQ(u.SSECNAME(0, 0, 0), "Outer Reach");
    TSECRECORD* record = u.SECFIND(0, 0, 0);
    EXPECT_EQ(record->INCREMENTLOST(), -1);
    EXPECT_EQ(record->COMPACT(), -1);
    EXPECT_EQ(record->UPDATEFILE(), -1);
    EXPECT_EQ(record->SEEKANDWRITENAMES(), -1);
    // Existence changes stay in memory.
    EXPECT_EQ(u.SETSYSEXISTS(1, c.emptyX, c.emptyY, 0), -1);
    EXPECT_EQ(u.SYSEXISTS(c.emptyX, c.emptyY, 0), 1);
    // A reset reads the sector again from the file; a clear empties it in memory.
    EXPECT_EQ(u.RESETSECTOR(0, 0, 0), -1);
    // The cell added in memory is gone again, because the file's slot for it is zero.
    EXPECT_EQ(u.SYSEXISTS(c.emptyX, c.emptyY, 0), 0);
    EXPECT_STREQ(u.SSECNAME(0, 0, 0), "Outer Reach");
    EXPECT_EQ(u.CLEARSECTOR(0, 0, 0), -1);
    EXPECT_EQ(u.SYSEXISTS(c.fullX, c.fullY, 0), 0);
    EXPECT_EQ(sf::bytes(sf::file("S000000.SEC")), f.b);
    namespace fs = std::filesystem;
    // Comparing the bytes would miss a backup or temporary file left beside the sector, so the
    // directory's entries are counted too.
    EXPECT_EQ(std::distance(fs::directory_iterator(sf::saveDir()), fs::directory_iterator()), 1);
}

TEST(MerchantSectorFiles, NeverMakesAFile)
{
    sf::useSaveDir();
    TIMPERIUM u;
    TSYSTEM* system = u.GENERATE(2, 2, 0);
    EXPECT_EQ(u.SAVETODISK(system), -1);
    u.DELETE(system);
    EXPECT_EQ(u.SETSYSEXISTS(1, 3, 3, 0), -1);
    EXPECT_EQ(u.CLEARSECTOR(0, 0, 0), -1);
    EXPECT_TRUE(std::filesystem::is_empty(sf::saveDir()));
}

// Each damage and whether the stored system and the names survive it. A cell
// the file cannot give is generated from its seeds; names it cannot give are
// the default ones.
struct Damage {
    std::string label;
    // Called on the finished image before it is saved, with the offset and length of the stored
    // record. Plain function pointers suffice because the lambdas capture nothing.
    void (*harm)(BareFile& f, int32_t recordAt, std::size_t recordSize);
    bool recordKept;
    bool namesKept;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.label; }

class DamagedMerchantFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedMerchantFile, GivesCellsFromTheSeeds)
{
    sf::useSaveDir();
    TIMPERIUM scratch;
    const Cells c(scratch);
    // Taken while the directory holds no sector file, so this is the line the seeds give, the
    // fallback for a record that can't be used.
    const std::string generated = lineOf(scratch, c.fullX, c.fullY);
    TSYSTEM* stored = scratch.GENERATE(c.fullX, c.fullY, 0);
    BareFile f;
    // The names go in before the record, so that the record ends the file. Cutting its tail then
    // leaves the names whole.
    f.names({"Outer Reach"});
    const auto record = systemRecord(*stored, "Harbour");
    const int32_t at = f.append(record);
    f.slot(scratch.SYSOFF(c.fullX, c.fullY, 0), at);
    const std::string kept = stored->SONELINE(nullptr);
    scratch.DELETE(stored);
    GetParam().harm(f, at, record.size());
    f.save();

    TIMPERIUM u;
    EXPECT_EQ(lineOf(u, c.fullX, c.fullY), GetParam().recordKept ? kept : generated);
    // Existence holds for each damage: a bad slot is still nonzero, and where the table itself
    // can't be read the seeds fill this cell and leave the other one empty.
    EXPECT_EQ(u.SYSEXISTS(c.fullX, c.fullY, 0), 1);
    EXPECT_EQ(u.SYSEXISTS(c.emptyX, c.emptyY, 0), 0);
    const std::string sector = u.SSECNAME(0, 0, 0);
    EXPECT_EQ(sector == "Outer Reach", GetParam().namesKept) << sector;
    // The comparison is with the damaged image, so reading must not repair the file either.
    EXPECT_EQ(sf::bytes(sf::file("S000000.SEC")), f.b);
}

void slotOfRecord(BareFile& f, int32_t at, int32_t value)
{
    // The harm functions aren't told the cell, so the slot is found by its value. The record's
    // offset occurs once in the table, as the other slots are zero.
    for (int16_t i = 0; i < kCells; ++i)
        if (sf::longAt(f.b, 4 * std::size_t(i)) == at)
            f.slot(i, value);
}

// The names block starts at 5124 and the record at 5940. Slot values of 40 and 5120 fall in the
// table and on the names offset. The record of "Harbour" is 133 bytes, so a names offset of 6040
// is still inside the file, but its 816 bytes run past the end at 6073. Cutting to 5120 bytes
// removes the names offset itself, and then neither record nor names survive.
INSTANTIATE_TEST_SUITE_P(
    Rules, DamagedMerchantFile,
    testing::Values(
        Damage{"SlotPastTheEnd",
               [](BareFile& f, int32_t at, std::size_t) { slotOfRecord(f, at, static_cast<int32_t>(f.b.size())); },
               false, true},
        Damage{"SlotInsideTheTable", [](BareFile& f, int32_t at, std::size_t) { slotOfRecord(f, at, 40); }, false,
               true},
        Damage{"SlotOnTheNamesOffset", [](BareFile& f, int32_t at, std::size_t) { slotOfRecord(f, at, 4 * kCells); },
               false, true},
        Damage{"NegativeSlot", [](BareFile& f, int32_t at, std::size_t) { slotOfRecord(f, at, -5); }, false, true},
        Damage{"TruncatedRecord",
               [](BareFile& f, int32_t at, std::size_t size) { f.b.resize(std::size_t(at) + size - 5); }, false, true},
        Damage{"RecordOfAnotherCell",
               [](BareFile& f, int32_t at, std::size_t size) {
                   // The last 12 bytes are the coordinates, x first. Adding 1 to x makes a
                   // well-formed record that belongs to another cell, so it must be refused for
                   // its place alone.
                   sf::setLong(f.b, std::size_t(at) + size - 12, sf::longAt(f.b, std::size_t(at) + size - 12) + 1);
               },
               false, true},
        Damage{"NamesBlockPastTheEnd",
               [](BareFile& f, int32_t at, std::size_t) { sf::setLong(f.b, f.namesOffsetAt(), at + 100); }, true,
               false},
        Damage{"NamesBlockInsideTheTable",
               [](BareFile& f, int32_t, std::size_t) { sf::setLong(f.b, f.namesOffsetAt(), 8); }, true, false},
        Damage{"ShorterThanTheTable", [](BareFile& f, int32_t, std::size_t) { f.b.resize(4 * kCells); }, false, false}),
    [](const testing::TestParamInfo<Damage>& p) { return p.param.label; });

TEST(MerchantSectorFiles, AtMostThreeFilesOpen)
{
    sf::useSaveDir();
    for (const char* name : {"S000000.SEC", "S010000.SEC", "S020000.SEC", "S030000.SEC"})
        BareFile().save(name);
    TIMPERIUM u;
    // Steps of 32 columns reach a new sector each time, and asking about one cell is enough to
    // open that sector's file.
    for (int32_t s = 0; s < 3; ++s)
        u.SYSEXISTS(32 * s, 0, 0);
    EXPECT_EQ(u.records->COUNTOPEN(), 3);
    u.SYSEXISTS(96, 0, 0);
    // The fourth file doesn't replace just one of the others: the three open ones are closed
    // first, leaving the new one as the only one open.
    EXPECT_EQ(u.records->COUNTOPEN(), 1);
    EXPECT_GE(u.SECFIND(96, 0, 0)->file, 0);
}

TEST(MerchantSectorFiles, LeavesAFileOfTheLibrarysLayoutAlone)
{
    sf::useSaveDir();
    TIMPERIUM u;
    // A library file for sector (0, 0, 0) that clears every cell and names the sector.
    std::vector<unsigned char> library(36 + 4 * kCells, 0);
    sf::setLong(library, 4, 36 + 4 * kCells);
    sf::setLong(library, 8, 1);
    // The size is taken before the names block is added, so it equals 36 + 4 * 1280 = 5156, the
    // place where that block begins.
    sf::setLong(library, 12, static_cast<int32_t>(library.size()));
    library.resize(library.size() + kNamesBlock, 0);
    std::memcpy(library.data() + 36 + 4 * kCells, "Library", 7);
    const auto path = sf::file("S000000.SEC");
    sf::writeBytes(path, library);
    int exists = 0;
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 40; ++y) {
            // The library's table is zero throughout. Had it been used, no cell would exist, so
            // agreement with the seeds shows that the file was passed over.
            EXPECT_EQ(u.SYSEXISTS(x, y, 0), u.EXISTS(x, y, 0) != 0);
            exists += u.SYSEXISTS(x, y, 0);
        }
    // Guards the comparison above: if the seeds filled no cell, an applied library file would look
    // the same as an ignored one.
    EXPECT_GT(exists, 0);
    EXPECT_STRNE(u.SSECNAME(0, 0, 0), "Library");
    // -1 stands for no open file. The sector lives in memory only, and the writers below must
    // leave the library's bytes as they were.
    EXPECT_EQ(u.SECFIND(0, 0, 0)->file, -1);
    TSYSTEM* system = u.GENERATE(1, 1, 0);
    EXPECT_EQ(u.SAVETODISK(system), -1);
    u.DELETE(system);
    EXPECT_EQ(u.SETSYSEXISTS(1, 1, 1, 0), -1);
    EXPECT_EQ(u.SETSECNAME("Mine", 0, 0, 0), -1);
    EXPECT_EQ(u.RESETSECTOR(0, 0, 0), -1);
    EXPECT_EQ(u.CLEARSECTOR(0, 0, 0), -1);
    EXPECT_EQ(sf::bytes(path), library);
}

}  // namespace
