#pragma once

#include "world_map.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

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

// A file whose records do not make 158 rows of 350 cells.
class FormatError : public std::runtime_error {
public:
    FormatError() : std::runtime_error("Unexpected file format.") {}
};

// The byte stream a map file is written to or read from. A read that runs past
// the end of the file throws.
class MapArchive {
public:
    virtual ~MapArchive() = default;
    virtual bool isStoring() const = 0;
    virtual void writeUInt32(std::uint32_t v) = 0;
    virtual void writeBytes(const void* data, std::size_t size) = 0;
    virtual std::uint32_t readUInt32() = 0;
    virtual void readBytes(void* data, std::size_t size) = 0;
};

// Writes the 158 row records, or reads them; a refused file (FormatError or
// the archive's own error) leaves the map as it was.
void Serialize(WorldMap& map, MapArchive& ar);

}  // namespace worldmap
