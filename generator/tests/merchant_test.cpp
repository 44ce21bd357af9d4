// The merchant program's build: where its records and rules differ from the
// shared library's.
#include "merchant_seeds.h"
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

TEST(MerchantRecords, TypeCodesAndEnumerationsTakeTwoBytes)
{
    RecordFile f;
    TUWPPOP pop;
    pop.ASSIGN(int16_t{7});
    pop.SVAL();
    ASSERT_EQ(pop.WRITE(f.fd()), 1);
    EXPECT_EQ(f.bytes(), Bytes().i16(4).i16(7).u8('7').u8(0).get());

    // Empties the file and rewinds, so the star's record starts at offset 0 instead of following
    // the population's.
    f.assign({});
    TSTAR star;
    star.typeRoll = 7;
    star.sizeRoll = -2;
    star.spectral = 62;
    star.sizeClass = STAR_V;
    ASSERT_EQ(star.WRITE(f.fd()), 1);
    // Five two-byte fields make ten bytes, which is where the 30 for three stars in the main
    // world's size comes from. The roll of -2 also checks that the sign survives.
    EXPECT_EQ(f.bytes(), Bytes().i16(10).i16(7).i16(-2).i16(62).i16(STAR_V).get());
}

TEST(MerchantRecords, ProfileIs54BytesAndKeepsItsStoredTradeBits)
{
    RecordFile f;
    TUPP upp;
    upp.pop.ASSIGN(int16_t{9});
    upp.trade = 0x4001;  // not what the digits make
    ASSERT_EQ(upp.WRITE(f.fd()), 1);
    EXPECT_EQ(f.bytes().size(), 54u);
    f.rewind();
    TUPP back;
    ASSERT_EQ(back.READ(f.fd()), 1);
    // A READ that worked the trade bits out again from the digits would lose this value.
    EXPECT_EQ(back.trade, 0x4001u);
    EXPECT_EQ(back.pop.value, 9);
}

TEST(MerchantRecords, MainWorldHasNoAllegiance)
{
    RecordFile f;
    TMAINWORLD world;
    world.GENERATE(4, 1234, 56, 7);
    world.SETNAME("Aldo");
    // Set on purpose, so that the size below and the empty allegiance after READ show the field is
    // skipped and not merely blank. The three bytes include the terminator.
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
    // The counts run gas giants, belts, multiplier here, the reverse of the order in
    // TSYSTEM::SONELINE.
    const std::string expected = std::string("Aldo           ") + back.upp.SUPP() + " " + back.SBASES() + " " +
                                 back.upp.STRADECODES() + " " + back.zone + " " +
                                 std::to_string(back.gasGiants) + std::to_string(back.belts) +
                                 std::to_string(back.popMultiplier);
    // Compares only the front of the line, since the stars come after the counts.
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
    // An ASSERT, because the indexing below needs all 92 bytes to be there. Both values are under
    // 256, so checking the low byte of each field is enough.
    ASSERT_EQ(bytes.size(), 92u);
    EXPECT_EQ(bytes[86], 12);   // tons
    EXPECT_EQ(bytes[88], 77);   // expiry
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
    // The ini entry has 0 as its second length, so a nonzero one here shows that the entry was not
    // taken.
    EXPECT_NE(undrifted.Len[1], 0);
    // One zero weight among all 200 seeds is enough; no single seed has to produce one.
    bool zeroSeen = false;
    for (int32_t seed = 0; seed < 200; ++seed) {
        TLANGUAGE lang;
        lang.SETUPLANG("Zz");
        lang.SEEDLANG(seed, seed * 7, seed * 13);
        // Drift may move weight between entries but must keep each total: 216 over the first 29
        // consonant entries and over the first 6 vowel entries, 36 over the lengths.
        EXPECT_EQ(std::accumulate(lang.ofcon.begin(), lang.ofcon.begin() + 29, 0), 216);
        EXPECT_EQ(std::accumulate(lang.ovowel.begin(), lang.ovowel.begin() + 6, 0), 216);
        EXPECT_EQ(std::accumulate(lang.Len.begin(), lang.Len.end(), 0), 36);
        zeroSeen = zeroSeen || std::ranges::count(lang.ofcon.begin(), lang.ofcon.begin() + 29, int16_t{0}) > 0;
    }
    EXPECT_TRUE(zeroSeen);
}

TEST(MerchantSeeds, DecimalReadIsA32BitAtol)
{
    // Reading stops at the first character that is no digit, so "-12-5" gives -12, and text
    // without a leading number gives 0. Larger values wrap modulo 2^32: 4294967297 is 2^32 + 1 and
    // gives 1; 99999999999 less 23 times 2^32 leaves 1215752191.
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {{"123", 123},        {"  +7x9", 7},          {"-12-5", 0u - 12u}, {"4294967297", 1},
                 {"99999999999", 1215752191}, {"abc", 0},     {"", 0},            {"-", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(xrg::merchant::decimalSeed(c.text), c.value) << c.text;
}

TEST(MerchantSeeds, TwoDimensionalSeedsFromTheDigitsOfThePlace)
{
    // "1000016", "-10000-4" (read as -10000), "15601" and "6251".
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(0, 0, 0)), 1184091209u);
    // The quoted digits fit 10000 + x followed by 16 + y: -10000 and then -4. The second minus
    // sign ends the read, so y has no effect on this seed.
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(-20000, -20, 0)), 2913513065u);
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(63, 100, 2)), 2750641952u);
    EXPECT_EQ(static_cast<uint32_t>(xrg::merchant::imperiumSeed(5, 3, 1)), 356331464u);
    // Regions 16 cells wide share the subsector seed.
    EXPECT_EQ(xrg::merchant::imperiumSeed(0, 0, 1), xrg::merchant::imperiumSeed(5, 15, 1));
    // x = 16 is the first cell past the region that holds x = 0 to 15.
    EXPECT_NE(xrg::merchant::imperiumSeed(0, 0, 1), xrg::merchant::imperiumSeed(16, 0, 1));
}

TEST(MerchantUniverse, SamePlaceOtherSystemThanTheLibrarys)
{
    TIMPERIUM universe;
    // The library interleaves the bits of 3 and 5 into 0x27.
    EXPECT_EQ(universe.XYZSEED(3, 5, 0, SYSTEMRANGE), xrg::merchant::imperiumSeed(3, 5, 0));
    // x = 3 on the even bits gives 5 and y = 5 on the odd bits gives 34; together 39, or 0x27.
    EXPECT_NE(universe.XYZSEED(3, 5, 0, SYSTEMRANGE), 0x27);
    TSYSTEM* system = universe.GENERATE(3, 5, 0);
    EXPECT_EQ(system->mainWorld.s0, xrg::merchant::imperiumSeed(3, 5, 0));
    EXPECT_EQ(system->mainWorld.s1, xrg::merchant::imperiumSeed(3, 5, 1));
    EXPECT_EQ(system->mainWorld.allegiance[0], '\0');
    // No allegiance in the line: the counts are followed by the stars.
    const std::string line = system->SONELINE(nullptr);
    char primary[XRG_STAR_DESC];
    // Zone, multiplier, belts and gas giants, in the order SONELINE prints them. Searching for
    // this joined to the first star by one space fails if anything is printed between them.
    const std::string counts = std::string(1, system->mainWorld.zone) + std::to_string(system->mainWorld.popMultiplier) +
                               std::to_string(system->mainWorld.belts) + std::to_string(system->mainWorld.gasGiants);
    EXPECT_NE(line.find(counts + " " + system->mainWorld.stars[0].SDESC(primary)), std::string::npos) << line;
    // Type code (2), the main world's record, x, y, z.
    RecordFile f;
    // The world's size is measured, not written as a constant, because the name in its record
    // varies in length.
    ASSERT_EQ(system->mainWorld.WRITE(f.fd()), 1);
    const std::size_t world = f.bytes().size();
    f.assign({});
    ASSERT_EQ(system->WRITE(f.fd()), 1);
    EXPECT_EQ(f.bytes().size(), 2 + world + 12);
    universe.DELETE(system);
}

TEST(MerchantUniverse, ExistenceSharedAlongARowOfOneDensity)
{
    TIMPERIUM universe;
    // x = 0 is the reference cell of each row. Cells of another density are skipped, as the rule
    // holds only between equal densities.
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
    // Fixed digits replace the generated ones, so the modifier and the dice used below are known
    // in advance.
    here->mainWorld.upp.pop.ASSIGN(int16_t{5});
    here->mainWorld.upp.tec.ASSIGN(int16_t{12});
    there->mainWorld.upp.pop.ASSIGN(int16_t{9});
    there->mainWorld.upp.tec.ASSIGN(int16_t{9});
    int16_t h, m, l;
    here->GENERATEPASSENGERS(77, there, h, m, l);
    TRAND dice;
    // Added as unsigned, so a sum past 32 bits wraps instead of being signed overflow.
    const auto seed = static_cast<uint32_t>(universe.XYZSEED(6, 2, 0, SYSTEMRANGE)) +
                      static_cast<uint32_t>(universe.XYZSEED(12, 30, 0, SYSTEMRANGE));
    // 77 is the first argument given to GENERATEPASSENGERS; 77 ^ 0x40 is 13.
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

TEST(MerchantSectorFiles, LeavesAFileOfTheLibrarysLayoutAlone)
{
    namespace sf = sector_files;
    sf::useSaveDir();
    TIMPERIUM universe;
    // A library file for sector (0, 0, 0) that clears every cell.
    std::vector<unsigned char> library(36 + 4 * 1280, 0);
    // The length goes at offset 4: 36 bytes, then one four-byte long for each of the 32 x 40
    // cells, 5156 in all.
    sf::setLong(library, 4, 36 + 4 * 1280);
    sf::setLong(library, 8, 1);
    const auto path = sf::file("S000000.SEC");
    sf::writeBytes(path, library);
    int exists = 0;
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 40; ++y) {
            EXPECT_EQ(universe.SYSEXISTS(x, y, 0), universe.EXISTS(x, y, 0) != 0);
            exists += universe.SYSEXISTS(x, y, 0);
        }
    // Without this the loop could also pass on a sector with no systems, where a cleared file and
    // the generated answer agree.
    EXPECT_GT(exists, 0);
    TSYSTEM* system = universe.GENERATE(1, 1, 0);
    EXPECT_EQ(universe.SAVETODISK(system), -1);
    universe.DELETE(system);
    // The refused save must leave the file byte for byte as it was, besides returning -1.
    EXPECT_EQ(sf::bytes(path), library);
}

}  // namespace
