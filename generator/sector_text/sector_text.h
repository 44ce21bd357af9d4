#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// Cell arithmetic that wraps at the ends of the 32-bit coordinates.
inline int32_t wrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The whole file as bytes; false when it cannot be read.
bool readWholeFile(const char* fileName, std::string& bytes);

// One export line of `world` numbered `shortNumber`, with its newline.
std::string exportLine(TMAINWORLD& world, const char* shortNumber);

// Reports the systems an import could not store: each one, except that a
// missing save folder is reported once.
class SaveReport {
public:
    explicit SaveReport(const char* sectorFile);
    void saved(int16_t result, const char* line);

private:
    std::filesystem::path folder_;
    bool quiet_ = false;
};

}  // namespace xrg::sectortext
