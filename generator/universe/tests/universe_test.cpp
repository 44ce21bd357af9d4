/*
 * Tests of the two universe models, TIMPERIUM (flat, hex cells) and TSYSGEN (three dimensions).
 * They pin the arithmetic that turns a cell into sector, subsector, position, slot and seed, since
 * a changed seed would change what is generated there. Density, maturity and existence are checked
 * by repeating the draws by hand from the same seeds. Distances and radius searches are compared
 * with slow but simple counts. The file name tests write XRG.INI first and only then ask for a
 * path, because the folder setting is cached once read.
 */
#include "universe/imperium.h"
#include "universe/secrecord.h"
#include "universe/sysgen.h"
#include "universe/system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both models' sections get the same folder, so a test may use either model. Call it before the
// first path is asked for.
void writeSaveDir(const std::string& value)
{
    stelvane_test::writeHomeFile("XRG.INI", "[Imperium]\nSaveDir=" + value + "\n[Sysgen]\nSaveDir=" + value + "\n");
}

struct Axis {
    int32_t v, sector, subsector, position;
};

TEST(TUNIVERSE, ImperiumConversionsFloorAsTheModelDoes)
{
    // For -1 a plain floor would give position 31, but the rule here gives (-1 - 1) % 32 + 31 =
    // 29. Places -1 to -30 run from 29 down to 0, then -31 and -32 take 31 and 30, so the cells of
    // a sector still have distinct positions.
    TIMPERIUM u;
    // GYCTOGUC and GYCTOSYC keep their odd rules for negative places.
    const Axis cases[] = {
        {0, 0, 0, 0},     {31, 0, 3, 31},    {32, 1, 4, 0},    {-1, -1, -1, 29},  {-7, -1, -2, 23},  {-8, -1, -2, 22},
        {-9, -1, -2, 21}, {-10, -1, -2, 20}, {-30, -1, -4, 0}, {-31, -1, -5, 31}, {-32, -1, -5, 30}, {-33, -2, -5, 29},
    };
    for (const Axis& c : cases) {
        // Only the x axis is under test; the dummies take the other two results.
        int32_t s, t, p, dummy1, dummy2;
        u.GYCTOGSC(c.v, 0, 0, s, dummy1, dummy2);
        u.GYCTOGUC(c.v, 0, 0, t, dummy1, dummy2);
        u.GYCTOSYC(c.v, 0, 0, p, dummy1, dummy2);
        EXPECT_EQ(s, c.sector) << c.v;
        EXPECT_EQ(t, c.subsector) << c.v;
        EXPECT_EQ(p, c.position) << c.v;
    }
}

TEST(TUNIVERSE, ConversionsAtTheEndsOfTheCoordinates)
{
    TIMPERIUM u;
    int32_t sx, sy, sz, ux, uy, uz, px, py, pz;
    u.GYCTOGSC(INT32_MIN, INT32_MAX, 0, sx, sy, sz);
    // INT32_MIN divides evenly by 32, so truncating division gives the floor here.
    EXPECT_EQ(sx, INT32_MIN / 32);
    EXPECT_EQ(sy, INT32_MAX / 40);
    u.GYCTOGUC(INT32_MIN, INT32_MAX, 0, ux, uy, uz);
    // The expected value is worked out in 64 bits, because INT32_MIN - 1 does not fit in 32.
    EXPECT_EQ(ux, static_cast<int32_t>((int64_t(INT32_MIN) - 1) / 8 - 1));
    u.GYCTOSYC(INT32_MIN, INT32_MAX, 0, px, py, pz);
    EXPECT_EQ(px, static_cast<int32_t>((int64_t(INT32_MIN) - 1) % 32 + 31));
    EXPECT_EQ(py, INT32_MAX % 40);
}

TEST(TUNIVERSE, SlotsAndSubsectorSlots)
{
    TIMPERIUM imperium;
    EXPECT_EQ(imperium.SYSOFF(0, 0, 0), 0);
    // The y position runs faster than x: 31 * 40 + 39 = 1279, the last of the 1280 slots.
    EXPECT_EQ(imperium.SYSOFF(31, 39, 0), 1279);
    EXPECT_EQ(imperium.SYSOFF(1, 2, 0), 42);
    // Subsectors are 8 by 10 cells, four to a side: 31 / 8 = 3 and 39 / 10 = 3 give 3 * 4 + 3 =
    // 15.
    EXPECT_EQ(imperium.SUBOFF(31, 39, 0), 15);
    EXPECT_EQ(imperium.SUBOFF(8, 0, 0), 4);
    TSYSGEN sysgen;
    EXPECT_EQ(sysgen.SYSOFF(9, 9, 9), 999);
    EXPECT_EQ(sysgen.SYSOFF(1, 2, 3), 123);
    // Here a sector has two subsectors along each axis, so (5, 0, 5) is subsector (1, 0, 1): (1 *
    // 2 + 0) * 2 + 1 = 5.
    EXPECT_EQ(sysgen.SUBOFF(5, 0, 5), 5);
    EXPECT_EQ(sysgen.SUBOFF(9, 9, 9), 7);
}

TEST(TUNIVERSE, ShortNumbersAndDiskNames)
{
    TIMPERIUM imperium;
    // Imperium numbers count from 1 and wrap upward, so -1 is the last column, 32, and the last
    // row, 40.
    EXPECT_STREQ(imperium.SSHORTNUM(-1, -1, 0), "3240");
    EXPECT_STREQ(imperium.SSHORTNUM(0, 0, 0), "0101");
    EXPECT_STREQ(imperium.SSHORTNUM(33, 41, 0), "0202");
    TSYSGEN sysgen;
    // Sysgen numbers count from 0 and keep the sign of the remainder: 13 gives 03, while -3 gives
    // -3 and not 07.
    EXPECT_STREQ(sysgen.SSHORTNUM(13, 27, 9), "030709");
    EXPECT_STREQ(sysgen.SSHORTNUM(-3, 0, 0), "-30000");
    // Only the low byte of each index is kept: -1 becomes ff and 256 becomes 00, the same as index
    // 0.
    EXPECT_STREQ(TUNIVERSE::SDISKNAME(-1, 0, 256), "ff0000");
    EXPECT_STREQ(TUNIVERSE::SDISKNAME(-1, 2, 0), "ff0200");
}

TEST(TUNIVERSE, TodayAsYearAndDay)
{
    TIMPERIUM u;
    EXPECT_EQ(u.today, 0);
    u.today = 10000;
    // 10000 = 27 * 365 + 145; days count from 0 and every year has 365.
    EXPECT_STREQ(u.STODAY(), "  27-145");
    u.today = 0;
    EXPECT_STREQ(u.STODAY(), "   0-000");
}

TEST(TUNIVERSE, ModelConstants)
{
    TIMPERIUM imperium;
    TSYSGEN sysgen;
    EXPECT_EQ(imperium.type, 14);
    EXPECT_EQ(sysgen.type, 13);
    EXPECT_EQ(imperium.SHAPE(), 1);
    EXPECT_EQ(sysgen.SHAPE(), 0);
    EXPECT_EQ(imperium.DIMENSIONALITY(), 2);
    EXPECT_EQ(sysgen.DIMENSIONALITY(), 3);
    int32_t x, y, z;
    imperium.HOMESYSTEM(x, y, z);
    EXPECT_EQ(std::vector<int32_t>({x, y, z}), std::vector<int32_t>({0, 39, 0}));
    sysgen.HOMESYSTEM(x, y, z);
    EXPECT_EQ(std::vector<int32_t>({x, y, z}), std::vector<int32_t>({10003, 10002, 10003}));
    EXPECT_EQ(imperium.records, nullptr);
}

TEST(TIMPERIUM, SeedsInterleaveTheIndexes)
{
    TIMPERIUM u;
    // Bits of x go to the even places and bits of y to the odd ones: 3 gives 1 + 4 = 5, 5 gives 2
    // + 32 = 34, together 39 or 0x27. The next line shows that z plays no part.
    EXPECT_EQ(u.XYZSEED(3, 5, 0, SYSTEMRANGE), 0x27);
    EXPECT_EQ(u.XYZSEED(3, 5, 7, SYSTEMRANGE), 0x27);
    EXPECT_EQ(u.XYZSEED(-1, 0, 0, SYSTEMRANGE), 0x55555555);
    EXPECT_EQ(u.XYZSEED(0x10003, 0, 0, SYSTEMRANGE), 5);  // low 16 bits only
    // A subsector's seed is the cell formula applied to its indexes: 17 / 8 = 2 and 21 / 10 = 2.
    EXPECT_EQ(u.XYZSEED(17, 21, 0, SUBSECTORRANGE), u.XYZSEED(2, 2, 0, SYSTEMRANGE));
    EXPECT_EQ(u.XYZSEED(-1, -1, 0, SECTORRANGE), u.XYZSEED(-1, -1, 0, SYSTEMRANGE));
    EXPECT_EQ(u.XYZSEED(33, 41, 0, SECTORRANGE), u.XYZSEED(1, 1, 0, SYSTEMRANGE));
}

TEST(TIMPERIUM, MaturityByDistanceFromTheCentre)
{
    TIMPERIUM u;
    // The value falls with distance, reaches 0 at x = 256 and is back at 4 by x = 320, so it
    // starts over instead of going negative. Both sides of the centre behave alike.
    const struct {
        int32_t x, y;
        int16_t m;
    } cases[] = {{0, 0, 4}, {63, 79, 4}, {-63, -79, 4}, {64, 0, 3}, {0, 80, 3}, {256, 0, 0}, {320, 0, 4}, {-320, 0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(u.MATURITY(c.x, c.y, 0), c.m) << c.x << "," << c.y;
}

TEST(TIMPERIUM, DensityAndExistenceFollowTheirDraws)
{
    TIMPERIUM u;
    // The model is flat: off the plane z = 0 there is no density and no system.
    EXPECT_EQ(u.DENSITY(0, 0, 1), 0);
    EXPECT_EQ(u.EXISTS(0, 0, 1), 0);
    for (int32_t x = -40; x < 40; x += 7)
        for (int32_t y = -50; y < 50; y += 9) {
            TRAND a, b, e;
            a.MAGIC(u.XYZSEED(x, y, 0, SECTORRANGE), 2);
            b.MAGIC(u.XYZSEED(x, y, 0, SUBSECTORRANGE), 2);
            // One draw belongs to the sector and one to the subsector, each 0 to 2, so k runs from
            // 0 to 4 and is shared by the whole subsector.
            const int k = a.RAND() % 3 + b.RAND() % 3;
            ASSERT_EQ(u.DENSITY(x, y, 0), k);
            e.MAGIC(u.XYZSEED(x, y, 0, SYSTEMRANGE), 2);
            // With k = 0 a cell needs 12 on two dice; otherwise one die must reach 7 - k, so k = 3
            // needs a 4 or more.
            const bool exists = k == 0 ? e.D(2) >= 12 : e.D(1) >= 7 - k;
            ASSERT_EQ(u.EXISTS(x, y, 0), exists ? 1 : 0);
        }
}

// The walk of hex steps, one at a time, from (x2, y2) to (x1, y1).
int64_t walkHexes(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    int64_t steps = 0;
    while (x2 != x1 || y2 != y1) {
        ++steps;
        if (x2 == x1) {
            y2 += y2 < y1 ? 1 : -1;
            continue;
        }
        // Columns are staggered, so a sideways step can also gain half a row towards the goal, and
        // the parity of the column entered decides which way. From (1, -1) to (0, 0) one step is
        // enough; from (1, 1) it takes two. Testing with & 1 also works for negative columns,
        // where % 2 would give -1.
        x2 += x2 < x1 ? 1 : -1;
        if ((x2 & 1) != 0 && y2 > y1)
            --y2;
        else if ((x2 & 1) == 0 && y2 < y1)
            ++y2;
    }
    return steps;
}

TEST(TIMPERIUM, DistanceIsTheHexWalkInClosedForm)
{
    TIMPERIUM u;
    EXPECT_EQ(u.DIST(0, 0, 1, -1), 1);
    EXPECT_EQ(u.DIST(0, 0, 1, 1), 2);
    EXPECT_EQ(u.DIST(1, 0, 2, 1), 1);
    for (int32_t x1 = -7; x1 <= 7; ++x1)
        for (int32_t y1 = -7; y1 <= 7; ++y1)
            for (int32_t x2 = -6; x2 <= 6; x2 += 3)
                for (int32_t y2 = -6; y2 <= 6; y2 += 2) {
                    ASSERT_EQ(u.DIST(x1, y1, x2, y2), walkHexes(x1, y1, x2, y2))
                        << x1 << "," << y1 << " " << x2 << "," << y2;
                    // Swapping the ends changes nothing, and the z values 5 and -3 are ignored.
                    ASSERT_EQ(u.DIST(x1, y1, 5, x2, y2, -3), u.DIST(x2, y2, x1, y1));
                }
    // Far apart, where a walk would take billions of steps.
    EXPECT_EQ(u.DIST(INT32_MIN, 0, INT32_MIN + 1000, 0), 1000);
    // The true distance does not fit in 32 bits, so the result stops at INT32_MAX.
    EXPECT_EQ(u.DIST(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(TSYSGEN, SeedsDensityAndMaturity)
{
    TSYSGEN u;
    // Seed blocks are wider than the model's own subsectors and sectors: 16 cells for
    // SUBSECTORRANGE and 64 for SECTORRANGE.
    EXPECT_EQ(u.XYZSEED(16, 0, 0, SUBSECTORRANGE), u.XYZSEED(31, 0, 0, SUBSECTORRANGE));
    EXPECT_NE(u.XYZSEED(16, 0, 0, SUBSECTORRANGE), u.XYZSEED(15, 0, 0, SUBSECTORRANGE));
    EXPECT_EQ(u.XYZSEED(64, 127, 1, SECTORRANGE), u.XYZSEED(1, 1, 0, SYSTEMRANGE));
    EXPECT_EQ(u.XYZSEED(1, 2, 3, SYSTEMRANGE), (1 << 21) | (2 << 10) | 3);
    // x fills the top 11 bits, y the 11 below them and z the low 10, so -1 is cut to its field and
    // does not spill into its neighbour.
    EXPECT_EQ(u.XYZSEED(-1, 0, -1, SYSTEMRANGE), static_cast<int32_t>(0xFFE003FFu));

    EXPECT_EQ(u.DENSITY(0, 0, 0), 80);
    // Density falls by 80 per 100000 cells of summed absolute coordinates: 30008 * 80 / 100000 =
    // 24, and 80 - 24 = 56.
    EXPECT_EQ(u.DENSITY(10003, 10002, 10003), 56);
    EXPECT_EQ(u.DENSITY(100000, 0, 0), 0);
    EXPECT_EQ(u.DENSITY(-2000000, 500000, 0), 80 - 2500000 * 80 / 100000);
    // The extreme result is held at INT16_MIN, where a plain cast would wrap.
    EXPECT_EQ(u.DENSITY(INT32_MIN, INT32_MIN, INT32_MIN), INT16_MIN);

    for (int32_t x : {0, 1000, 60000, 150000, -300000}) {
        TRAND g, e;
        g.MAGIC(u.XYZSEED(x, 7, 3, SUBSECTORRANGE), 2);
        // The shift of -20 to 19 is drawn from the subsector seed, and maturity and existence both
        // use it. A growth of 56 gives maturity 56 / 20 + 1 = 3 and lets a cell exist on a draw of
        // 56 or less out of 0 to 99.
        const int32_t growth = u.DENSITY(x, 7, 3) + g.RAND() % 40 - 20;
        EXPECT_EQ(u.MATURITY(x, 7, 3), growth / 20 < 4 ? growth / 20 + 1 : 4) << x;
        e.MAGIC(u.XYZSEED(x, 7, 3, SYSTEMRANGE), 2);
        EXPECT_EQ(u.EXISTS(x, 7, 3), e.RAND() % 100 <= growth ? 1 : 0) << x;
    }
    EXPECT_LE(u.MATURITY(300000, 0, 0), 0);  // an empty region far out
}

TEST(TSYSGEN, DistanceIsTheCeilingOfTheRoot)
{
    TSYSGEN u;
    EXPECT_EQ(u.DIST(0, 0, 0, 1, 1, 1), 2);
    EXPECT_EQ(u.DIST(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(u.DIST(0, 0, 0, 3, 4, 0), 5);
    EXPECT_EQ(u.DIST(0, 0, 0, 3, 4, 1), 6);
    EXPECT_EQ(u.DIST(0, 0, 3, 4), 5);
    for (int32_t d = 0; d < 200; d += 3) {
        int32_t n = 0;
        // Finds the smallest n with n * n >= 2 * d * d + 1 in whole numbers, free of
        // floating-point rounding.
        while (n * n < 2 * d * d + 1)
            ++n;
        ASSERT_EQ(u.DIST(0, 0, 0, d, -d, 1), n);
    }
    // 46341 squared is just above INT32_MAX, so the squares need a wider type.
    EXPECT_EQ(u.DIST(0, 0, 0, 46341, 0, 0), 46341);
    EXPECT_EQ(u.DIST(INT32_MIN, 0, 0, INT32_MAX, 0, 0), INT32_MAX);
}

TEST(TIMPERIUM, GenerateWithinMeasuresFromThePlaceItself)
{
    writeSaveDir("");
    TIMPERIUM u;
    // Columns 5 and 6 differ in parity, which changes which cells are neighbours; the third place
    // is negative on both axes.
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{5, 7}, {6, 7}, {-3, -1}}) {
        int16_t expected = 0;
        for (int32_t px = x - 4; px <= x + 4; ++px)
            for (int32_t py = y - 4; py <= y + 4; ++py)
                expected = static_cast<int16_t>(expected + (u.DIST(px, py, x, y) <= 3 && u.SYSEXISTS(px, py, 0)));
        EXPECT_EQ(u.GENERATEWITHIN(x, y, 0, 3, nullptr, 0), expected) << x << "," << y;
        EXPECT_EQ(u.GENERATEWITHIN(x, y, 0, 0, nullptr, 0), u.SYSEXISTS(x, y, 0));
    }
    // At least three systems must be in range, or the limit of 2 below would prove nothing.
    ASSERT_GE(u.GENERATEWITHIN(5, 7, 0, 3, nullptr, 0), 3);
    TSYSTEM* found[3] = {};
    EXPECT_EQ(u.GENERATEWITHIN(5, 7, 0, 3, found, 2), 2);
    EXPECT_NE(found[0], nullptr);
    EXPECT_NE(found[1], nullptr);
    EXPECT_EQ(found[2], nullptr);
    EXPECT_LE(u.DIST(found[1]->x, found[1]->y, 5, 7), 3);
    // Systems put into the array belong to the caller and go back through DELETE.
    u.DELETE(found[0]);
    u.DELETE(found[1]);
    // With an array, a count of 0 stops at once; only a null array counts everything in range.
    EXPECT_EQ(u.GENERATEWITHIN(5, 7, 0, 3, found, 0), 0);
}

TEST(TSYSGEN, GenerateWithinCountsTheBall)
{
    writeSaveDir("");
    TSYSGEN u;
    int16_t expected = 0;
    for (int32_t j = -2; j <= 2; ++j)
        for (int32_t k = -2; k <= 2; ++k)
            for (int32_t l = -2; l <= 2; ++l)
                expected =
                    static_cast<int16_t>(expected + (j * j + k * k + l * l <= 4 && u.SYSEXISTS(3 + j, 4 + k, 5 + l)));
    EXPECT_EQ(u.GENERATEWITHIN(3, 4, 5, 2, nullptr, 0), expected);
    // Guards against an empty region, where 0 would equal 0 whatever the search did.
    EXPECT_GT(expected, 0);
}

// Each case in its own process: the SaveDir cache lasts as long as the library.
struct SaveDirCase {
    std::string label, value, expected;
    // Names the case in test listings (the default prints the bytes, pointers included).
    friend void PrintTo(const SaveDirCase& c, std::ostream* os) { *os << c.label; }
};

class DiskName : public testing::TestWithParam<SaveDirCase> {};

TEST_P(DiskName, FollowsSaveDir)
{
    writeSaveDir(GetParam().value);
    TIMPERIUM u;
    std::string expected = GetParam().expected;
    // The home folder is known only at run time, so the table carries a marker of six characters
    // that is replaced here.
    if (expected.starts_with("<home>"))
        expected = stelvane_test::home().string() + expected.substr(6);
    // -32 / 32 = -1 and 80 / 40 = 2 give the ff and 02 of the file name.
    EXPECT_EQ(u.DISKNAME(-32, 80, 0), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SaveDir, DiskName,
    testing::Values(SaveDirCase{"Empty", "", "Sff0200.SEC"}, SaveDirCase{"Relative", "saves", "saves/Sff0200.SEC"},
                    SaveDirCase{"Backslashes", "a\\b\\", "a/b/Sff0200.SEC"},
                    SaveDirCase{"InSettings", "%SETTINGS%\\Sectors", "<home>/Sectors/Sff0200.SEC"},
                    SaveDirCase{"SettingsItself", "%SETTINGS%", "<home>/Sff0200.SEC"},
                    SaveDirCase{"Long", std::string(120, 'd'), std::string(120, 'd') + "/Sff0200.SEC"}),
    [](const testing::TestParamInfo<SaveDirCase>& p) { return p.param.label; });

TEST(TUNIVERSE, MissingSaveDirIsReportedOnceAndNamesItsFolder)
{
    stelvane_test::writeHomeFile("XRG.INI", "[Imperium]\n");
    stelvane_test::MessageRecorder recorder;
    TIMPERIUM imperium;
    TSYSGEN sysgen;
    EXPECT_STREQ(imperium.DISKNAME(0, 0, 0), "SaveDir/S000000.SEC");
    EXPECT_STREQ(sysgen.DISKNAME(10, 0, 0), "SaveDir/S010000.SEC");
    // The second model falls back to the same folder without another message, so the list holds
    // just one text.
    EXPECT_EQ(recorder.texts(),
              std::vector<std::string>{"Failed to read INI parameter: [14->Imperium], SaveDir= in XRG.INI"});
}

}  // namespace

namespace {

TEST(TUNIVERSE, DefaultNamesComeFromTheUndriftedLanguage)
{
    writeSaveDir("");
    for (int model = 0; model < 2; ++model) {
        std::unique_ptr<TUNIVERSE> u;
        if (model == 0)
            u = std::make_unique<TIMPERIUM>();
        else
            u = std::make_unique<TSYSGEN>();
        TLANGUAGE expected;
        expected.SETUPLANG(nullptr);
        // The salts 0x100 for sectors and 0x200 for subsectors must match those in TUNIVERSE, or
        // the expected names would differ.
        expected.dice.MAGIC(u->XYZSEED(40, 50, 0, SECTORRANGE), 0x100);
        EXPECT_EQ(std::string(u->SSECNAME(40, 50, 0)), std::string(expected.GETNAME()).substr(0, 32));
        expected.dice.MAGIC(u->XYZSEED(40, 50, 0, SUBSECTORRANGE), 0x200);
        EXPECT_EQ(std::string(u->SSUBNAME(40, 50, 0)), std::string(expected.GETNAME()).substr(0, 32));
        EXPECT_EQ(std::string(u->SSECALL(40, 50, 0)), std::string(u->SSECNAME(40, 50, 0)).substr(0, 2));
        // The first result is copied into a string because both calls return the same static
        // buffer.
        EXPECT_EQ(std::string(u->SSECNAME(40, 50, 0)), u->SSECNAME(41, 51, 0));  // the same sector
    }
}

}  // namespace
