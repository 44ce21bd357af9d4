/*
 * Turns the bytes of an older binary sector file into a Sector whose present cells carry finished
 * text lines. A caller tests the head with isOldFormat, then hands the whole file to parse, which
 * checks its length and walks the presence table and the records side by side. recordLine puts the
 * number, profile and base of a record into the columns of the text layout, so that the ordinary
 * line import can read them. The small readers check no bounds themselves and rely on the length
 * tests parse makes first.
 */
#include "sector_text/old_sector_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace xrg::oldsector {

namespace {

constexpr std::size_t NAME_OFFSET = 9;
constexpr std::size_t SUBNAME_OFFSET = 49;
// The 16 subsector names of 40 bytes end here: 49 + 16 * 40 = 689. The table's 32 * 40 entries of
// four bytes then end at 5809, which is HEADER_SIZE.
constexpr std::size_t TABLE_OFFSET = 689;
constexpr std::size_t NAME_SIZE = 40;
constexpr std::size_t STAR_SIZE = 8;

// A text field: up to its first NUL, never past its size.
// A control character of a record's text would break the line built from it
// (a newline splits it when the sector is exported); it reads as a blank, and
// so does a base letter or zone of 0.
char printable(char c) { return static_cast<unsigned char>(c) < 32 ? ' ' : c; }

// A field that fills its whole size has no NUL, hence strnlen instead of strlen. Trailing blanks
// are kept, so a field of blanks is not empty.
std::string field(const char* at, std::size_t size)
{
    std::string text(at, strnlen(at, size));
    std::ranges::transform(text, text.begin(), printable);
    return text;
}

// Least significant byte first, whatever the host's order. The bytes go through unsigned types
// because a negative char would set the upper bits, and a shift by 24 could reach the sign bit of
// an int.
int32_t readLong(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Signed, as the sector indexes can be negative: FF FF reads as -1.
int16_t readShort(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<int16_t>(b[0] | b[1] << 8);
}

// The first part is 30 characters long for a nine-character profile: name in 0-12, a blank, number
// in 14-17, profile in 19-27, base in 29. A ten-character profile is not cut and moves what
// follows by one.
std::string recordLine(const char* record)
{
    const std::string name = field(record + 2, NAME_SIZE);
    const std::string profile = field(record + 42, 10);
    const std::string counts = field(record + 54, 3);
    const std::string allegiance = field(record + 57, 3);
    const std::string stars[] = {field(record + 60, STAR_SIZE), field(record + 68, STAR_SIZE),
                                 field(record + 76, STAR_SIZE)};
    char text[160];
    int n = std::snprintf(text, sizeof text, "%-13.13s %04d %-9s %c", name.c_str(), readShort(record), profile.c_str(),
                          printable(record[52]));
    // snprintf returns the length it wanted to write, or a negative value on failure. The clamp
    // keeps the count within what the buffer really holds.
    std::string line(text, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof text) - 1)));
    line.append(18, ' ');
    n = std::snprintf(text, sizeof text, "%c  %.3s %.2s %s", printable(record[53]), counts.c_str(), allegiance.c_str(),
                      stars[0].c_str());
    line.append(text, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof text) - 1)));
    // The third star is looked at only behind a second one, so a record with an empty second field
    // loses its third.
    if (!stars[1].empty()) {
        line += ' ' + stars[1];
        if (!stars[2].empty())
            line += ' ' + stars[2];
    }
    line += '\n';
    return line;
}

}  // namespace

// The length is given explicitly because a view made from the bare literal would be empty, and an
// empty pattern is found in any text. substr takes what there is when fewer than 32 bytes are
// passed.
bool isOldFormat(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, 32);
    return head.find(std::string_view("\0\0", 2)) != std::string_view::npos;
}

std::optional<Sector> parse(std::string_view bytes)
{
    // The table is read next, so the header must be there in full before the count of records can
    // be known.
    if (bytes.size() < HEADER_SIZE)
        return std::nullopt;
    const char* data = bytes.data();
    std::size_t present = 0;
    for (std::size_t i = 0; i < COLUMNS * ROWS; ++i)
        present += readLong(data + TABLE_OFFSET + 4 * i) != 0;
    if (bytes.size() < HEADER_SIZE + present * RECORD_SIZE)
        return std::nullopt;

    Sector sector;
    // Counted from the end of the file, so the position does not depend on the number of records.
    const char* tail = data + bytes.size() - 4;
    sector.originX = readShort(tail) * static_cast<int32_t>(COLUMNS);
    // The row index is stored negated: -1 in the file gives 1 * 40 = 40.
    sector.originY = -readShort(tail + 2) * static_cast<int32_t>(ROWS);
    sector.name = field(data + NAME_OFFSET, NAME_SIZE);
    for (std::size_t k = 0; k < SUBSECTORS; ++k)
        sector.subsectorNames[k] = field(data + SUBNAME_OFFSET + NAME_SIZE * k, NAME_SIZE);

    // Records carry no link to their table entry; the n-th nonzero entry owns the n-th record. The
    // pointer therefore moves on for present cells alone, and the loops must keep the table's
    // order. Column 4, row 7 is entry 40 * 4 + 7 = 167.
    const char* record = data + HEADER_SIZE;
    sector.cells.reserve(COLUMNS * ROWS);
    for (std::size_t c = 0; c < COLUMNS; ++c) {
        for (std::size_t r = 0; r < ROWS; ++r) {
            Cell cell{static_cast<int32_t>(c), static_cast<int32_t>(r), false, {}, ' '};
            if (readLong(data + TABLE_OFFSET + 4 * (ROWS * c + r)) != 0) {
                cell.present = true;
                cell.line = recordLine(record);
                cell.zone = printable(record[53]);
                record += RECORD_SIZE;
            }
            sector.cells.push_back(std::move(cell));
        }
    }
    return sector;
}

}  // namespace xrg::oldsector
