/*
 * Checks the map file's row records from both sides: the exact bytes written for known maps and
 * rows, and what loading makes of unusual or damaged bytes. The tests save and load whole maps
 * through the helpers of map_bytes.h, or call EncodeRow and DecodeRow directly on one row. The
 * random tests use fixed seeds, so a failing trial comes back on the next run.
 */
#include "map_bytes.h"
#include "map_file.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using worldmap::Row;
using worldmap::WorldMap;
using worldmap_test::record;

std::string recordAt(const std::string& file, int row)
{
    std::size_t pos = 0;
    for (int i = 0;; ++i) {
        // Walks from record to record, each a 4-byte count and that many bytes. The low two count
        // bytes are enough, as a record has at most 700. The end of the file is not checked, so
        // the row must exist.
        const std::size_t n = std::uint8_t(file[pos]) | std::size_t(std::uint8_t(file[pos + 1])) << 8;
        if (i == row)
            return file.substr(pos, 4 + n);
        pos += 4 + n;
    }
}

TEST(MapFile, BlankMapByteForByte)
{
    WorldMap map;
    map.NewMap();
    const std::string file = worldmap_test::save(map);
    // Rows 0, 1 and 106 take 24 bytes (the count and 10 pairs), the other 101 rows with gaps 26,
    // and the 54 full rows 8: 72 + 2626 + 432 = 3130.
    EXPECT_EQ(file.size(), 3130u);
    EXPECT_EQ(recordAt(file, 0), record({0x01, 0x05, 0x45, 0xff, 0x01, 0x05, 0x45, 0xff, 0x01, 0x05,
                                         0x45, 0xff, 0x01, 0x05, 0x45, 0xff, 0x01, 0x05, 0x45, 0xff}));
    // 35 outside, then an Open apex every 70 cells with 69 outside between, and 34 outside.
    EXPECT_EQ(recordAt(file, 157), record({0x23, 0xff, 0x01, 0x05, 0x45, 0xff, 0x01, 0x05, 0x45, 0xff, 0x01,
                                           0x05, 0x45, 0xff, 0x01, 0x05, 0x45, 0xff, 0x01, 0x05, 0x22, 0xff}));
    // These rows have no gaps: 350 equal cells exceed the run limit of 250, so they split into 250
    // and 100.
    for (int y = 52; y <= 105; ++y)
        EXPECT_EQ(recordAt(file, y), record({0xfa, 0x05, 0x64, 0x05})) << y;

    WorldMap loaded = worldmap_test::fullMap(0);
    worldmap_test::load(loaded, file);
    EXPECT_EQ(loaded.rows(), map.rows());
}

TEST(MapFile, RowEncodings)
{
    std::array<std::uint8_t, worldmap::kMaxRecord> out;
    Row row;
    row.fill(9);
    ASSERT_EQ(worldmap::EncodeRow(row, out), 4u);
    EXPECT_EQ(std::vector(out.begin(), out.begin() + 4), (std::vector<std::uint8_t>{250, 9, 100, 9}));

    // Odd columns hold 0xff and even ones at most 14, so no two neighbours match: 350 runs of one
    // cell make 700 bytes and fill kMaxRecord.
    for (std::size_t x = 0; x < row.size(); ++x)
        row[x] = static_cast<std::uint8_t>(x % 2 ? 0xff : x % 16);
    ASSERT_EQ(worldmap::EncodeRow(row, out), 700u);
    for (std::size_t i = 0; i < 700; i += 2) {
        EXPECT_EQ(out[i], 1);
        EXPECT_EQ(out[i + 1], row[i / 2]);
    }

    // A run of exactly 250, then the rest in one run of another value.
    row.fill(3);
    std::fill(row.begin() + 250, row.end(), std::uint8_t(4));
    ASSERT_EQ(worldmap::EncodeRow(row, out), 4u);
    EXPECT_EQ(std::vector(out.begin(), out.begin() + 4), (std::vector<std::uint8_t>{250, 3, 100, 4}));
}

TEST(MapFile, RandomRowsRoundTrip)
{
    std::mt19937 random(7);
    std::array<std::uint8_t, worldmap::kMaxRecord> out;
    for (int trial = 0; trial < 300; ++trial) {
        Row row;
        // From all-different cells to long runs of few values.
        const unsigned values = 1 + trial % 7 * 40, stay = trial % 5;
        // values goes from 1 to 241 and stay from 0 to 4; as 7 and 5 share no factor, 35 trials in
        // a row meet all 35 pairings.
        row[0] = static_cast<std::uint8_t>(random() % values);
        for (std::size_t x = 1; x < row.size(); ++x)
            row[x] = random() % 5 < stay ? row[x - 1] : static_cast<std::uint8_t>(random() % values);
        const std::size_t n = worldmap::EncodeRow(row, out);
        ASSERT_EQ(n % 2, 0u);
        for (std::size_t i = 0; i < n; i += 2)
            ASSERT_TRUE(out[i] >= 1 && out[i] <= 250);
        Row back;
        ASSERT_TRUE(worldmap::DecodeRow(std::span(out).first(n), back));
        ASSERT_EQ(back, row) << trial;
    }
}

TEST(MapFile, ForeignValuesAndZeroLengthPairsLoad)
{
    // 0xfa and 0x64 give 250 + 100 = 350 cells, and the pairs of length 0 add none. 0x25 must keep
    // its high four bits, though they are not part of the terrain code.
    std::string file = record({0x00, 0x07, 0xfa, 0x25, 0x00, 0x09, 0x64, 0xff});
    for (int y = 1; y < worldmap::kRows; ++y)
        file += record({0xfa, 0x05, 0x64, 0x05});
    WorldMap map;
    worldmap_test::load(map, file);
    EXPECT_EQ(map.cell(0, 0), 0x25);
    EXPECT_EQ(map.cell(249, 0), 0x25);
    EXPECT_EQ(map.cell(250, 0), 0xff);
    EXPECT_EQ(map.cell(349, 157), 5);
    // Stored whole again, without the empty pairs.
    EXPECT_EQ(recordAt(worldmap_test::save(map), 0), record({0xfa, 0x25, 0x64, 0xff}));
}

TEST(MapFile, DamagedFilesAreRefusedAndChangeNothing)
{
    const std::string good = record({0xfa, 0x05, 0x64, 0x05});
    std::string rows157;
    // Behind a damaged first record these 157 good ones keep the file from ending early, so the
    // error has to come from the damage.
    for (int y = 1; y < worldmap::kRows; ++y)
        rows157 += good;
    std::string longest;
    for (int i = 0; i < 350; ++i)
        longest += std::string{char(1), char(i % 2 ? 0x05 : 0x07)};
    // 700 is 0x02bc, low byte first. The length 4 is given because the literal holds zero bytes,
    // at which a plain conversion would stop.
    const std::string count700 = std::string("\xbc\x02\0\0", 4);
    const struct {
        const char* what;
        std::string file;
        bool badRecord;  // else the file ends too soon
    } cases[] = {
        {"empty", "", false},
        {"count cut short", std::string("\x04\0", 2), false},
        {"last record cut short", rows157 + good.substr(0, 6), false},
        {"157 rows", rows157, false},
        {"odd count", record({0xfa, 0x05, 0x64, 0x05, 0x00}) + rows157, true},
        {"count over 700", std::string("\xbe\x02\0\0", 4) + longest + "\x00\x00" + rows157, true},
        {"349 cells", record({0xfa, 0x05, 0x63, 0x05}) + rows157, true},
        {"351 cells", record({0xfa, 0x05, 0x65, 0x05}) + rows157, true},
        {"no pairs", record({}) + rows157, true},
        {"runs past the row", record({0xfa, 0x05, 0xfa, 0x05}) + rows157, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldMap map;
        // Row 60 has no gaps, so this cell is valid. Its 7 makes the map differ from a blank one,
        // which would expose a refused load that had reset the map.
        map.SetTerrain({100, 60}, 7);
        const auto before = map.rows();
        try {
            worldmap_test::load(map, c.file);
            ADD_FAILURE() << "loaded";
        } catch (const platform::ArchiveError& e) {
            EXPECT_EQ(e.kind(),
                      c.badRecord ? platform::ArchiveError::Kind::BadLength : platform::ArchiveError::Kind::EndOfFile);
        }
        EXPECT_EQ(map.rows(), before);
    }
    // The longest record is whole.
    WorldMap map;
    worldmap_test::load(map, count700 + longest + rows157);
    EXPECT_EQ(map.cell(0, 0), 7);
    EXPECT_EQ(map.cell(349, 0), 5);
}

TEST(MapFile, PaintedMapRoundTrips)
{
    std::mt19937 random(11);
    WorldMap map;
    for (int i = 0; i < 5000; ++i)
        map.SetTerrain({int(random() % 350), int(random() % 158)},
                       worldmap::kTerrains[random() % worldmap::kTerrains.size()].code);
    // Code 1 is not in kTerrains, so no cell of the saved map holds it and a cell missed by the
    // load would differ.
    WorldMap loaded = worldmap_test::fullMap(1);
    worldmap_test::load(loaded, worldmap_test::save(map));
    EXPECT_EQ(loaded.rows(), map.rows());
}

}  // namespace
