#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The older binary sector format of the two-dimensional model: a header with
// the names and a presence table of 32 x 40 cells, one 84-byte record for each
// present cell, and the sector's indexes in the last four bytes.
namespace xrg::oldsector {

inline constexpr std::size_t COLUMNS = 32;
inline constexpr std::size_t ROWS = 40;
inline constexpr std::size_t HEADER_SIZE = 5809;
inline constexpr std::size_t RECORD_SIZE = 84;
inline constexpr std::size_t SUBSECTORS = 16;

// One cell of the sector, in the order of the presence table.
struct Cell {
    int32_t column;
    int32_t row;
    bool present;
    std::string line;  // the record as a sector text line, when present
    char zone;         // the record's zone character, blank when none
};

struct Sector {
    int32_t originX;
    int32_t originY;
    std::string name;
    // Subsector k lies in column k / 4 and row k % 4.
    std::array<std::string, SUBSECTORS> subsectorNames;
    std::vector<Cell> cells;  // column outermost, row innermost
};

// Two consecutive NUL bytes among the first 32 bytes.
bool isOldFormat(std::string_view bytes);

// The whole file, or nothing when it is too short for its header and the
// records its table announces.
std::optional<Sector> parse(std::string_view bytes);

}  // namespace xrg::oldsector
