#pragma once

#include "world_map.h"

#include "archive.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace worldmap {

// The longest row record: 350 runs of one cell.
inline constexpr std::size_t kMaxRecord = 2 * kColumns;

// The run-length form of one row: pairs of run length (1 to 250) and cell
// value. Returns the number of bytes written into `out`.
std::size_t EncodeRow(const Row& row, std::span<std::uint8_t, kMaxRecord> out);
// Fills `row` from the pairs of a record, skipping pairs of length 0; false
// (with `row` partly written) when the record is not whole pairs or its runs
// do not cover exactly 350 cells.
bool DecodeRow(std::span<const std::uint8_t> record, Row& row);

// Writes the 158 row records, or reads them. A record that does not make a
// row of 350 cells, like the end of the file, raises the archive's error; a
// refused file leaves the map as it was.
void Serialize(WorldMap& map, platform::Archive& ar);

}  // namespace worldmap
