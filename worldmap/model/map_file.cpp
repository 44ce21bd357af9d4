/*
 * Stores a map as one record per row: a 32-bit byte count, then pairs of run length and cell
 * value. Serialize handles both directions and throws on a malformed record.
 */
#include "map_file.h"

#include <algorithm>

namespace worldmap {

namespace {

// Keeps a run within one byte: 600 equal cells become runs of 250, 250 and 100.
constexpr int kLongestRun = 250;

[[noreturn]] void refuse()
{
    throw platform::ArchiveError(platform::ArchiveError::Kind::BadLength, "Unexpected file format.");
}

}  // namespace

std::size_t EncodeRow(const Row& row, std::span<std::uint8_t, kMaxRecord> out)
{
    std::size_t n = 0;
    for (std::size_t x = 0; x < row.size();) {
        std::size_t run = 1;
        while (x + run < row.size() && row[x + run] == row[x] && run < kLongestRun)
            ++run;
        out[n++] = static_cast<std::uint8_t>(run);
        out[n++] = row[x];
        x += run;
    }
    return n;
}

bool DecodeRow(std::span<const std::uint8_t> record, Row& row)
{
    if (record.size() % 2 != 0)
        return false;
    std::size_t x = 0;
    for (std::size_t i = 0; i < record.size(); i += 2) {
        const std::size_t run = record[i];
        // Checked before the fill, so a run cannot write past the row's end.
        if (run > row.size() - x)
            return false;
        std::fill_n(row.begin() + static_cast<std::ptrdiff_t>(x), run, record[i + 1]);
        x += run;
    }
    // A record that falls short of the full row is refused too.
    return x == row.size();
}

void Serialize(WorldMap& map, platform::Archive& ar)
{
    std::array<std::uint8_t, kMaxRecord> record;
    if (ar.isStoring()) {
        for (const Row& row : map.rows()) {
            const std::size_t n = EncodeRow(row, record);
            ar.writeUInt32(static_cast<std::uint32_t>(n));
            ar.writeBytes(record.data(), n);
        }
        return;
    }
    std::vector<Row> rows(kRows);
    for (Row& row : rows) {
        const std::uint32_t n = ar.readUInt32();
        // The count must be checked before readBytes, as the buffer holds only kMaxRecord bytes.
        if (n % 2 != 0 || n > kMaxRecord)
            refuse();
        ar.readBytes(record.data(), n);
        if (!DecodeRow(std::span(record).first(n), row))
            refuse();
    }
    // The map is touched only after every row has decoded, so a refused file leaves it as it was.
    map.setRows(std::move(rows));
}

}  // namespace worldmap
