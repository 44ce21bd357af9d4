#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class TMAINWORLD;

// The line layout of sector text files, shared by export and import.
namespace xrg::sectortext {

// Width of the name column; the short number follows it directly.
inline constexpr std::size_t NAME_WIDTH = 14;

// Columns of a line in the layout that export writes.
struct ExportColumns {
    std::size_t digits;   // 4 or 6
    std::size_t profile;  // first character of the profile
    std::size_t bases;    // first of the three base columns
    std::size_t behindBases;
};

// The columns when `line` has the export layout (name, number, profile and
// bases in their columns), for either length of number.
std::optional<ExportColumns> exportLayout(std::string_view line);

// One export line of `world` numbered `shortNumber`, with its newline.
std::string exportLine(TMAINWORLD& world, const char* shortNumber);

}  // namespace xrg::sectortext
