/*
 * Holds what sector export and import share: the columns of a text line, the writing of one line,
 * the reading of a whole file and the reporting of failed saves. exportLine and exportLayout are
 * two sides of one format, so a change of a width in one must be made in the other. Import uses
 * the recognised columns to find a number that a full name touches, and falls back to a search for
 * other lines.
 */
#include "sector_text/sector_text.h"

#include "universe/mainworld.h"
#include "core/tobject.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace xrg::sectortext {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// "A788899-C" at `at`.
bool profileAt(std::string_view line, std::size_t at)
{
    // The profile takes nine characters; the test comes first because the loop reads them without
    // a further check.
    if (line.size() < at + 9)
        return false;
    for (std::size_t i = 0; i < 7; ++i)
        if (!isAlnum(line[at + i]))
            return false;
    return line[at + 7] == '-' && isAlnum(line[at + 8]);
}

bool baseColumn(char c) { return c == ' ' || std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Four digits put the profile at 19, the bases at 29 and the blank behind them at 32; six digits
// move these to 21, 31 and 34.
std::optional<ExportColumns> layoutWith(std::string_view line, std::size_t digits)
{
    const std::size_t profile = NAME_WIDTH + digits + 1;
    const std::size_t bases = profile + 10;
    const std::size_t behind = bases + 3;
    // The character at `behind` is read below, so the line must reach past it.
    if (line.size() <= behind)
        return std::nullopt;
    for (std::size_t i = NAME_WIDTH; i < NAME_WIDTH + digits; ++i)
        if (!isDigit(line[i]))
            return std::nullopt;
    if (line[profile - 1] != ' ' || !profileAt(line, profile) || line[bases - 1] != ' ' || line[behind] != ' ')
        return std::nullopt;
    for (std::size_t i = bases; i < behind; ++i)
        if (!baseColumn(line[i]))
            return std::nullopt;
    return ExportColumns{digits, profile, bases, behind};
}

// A count has one column, so 12 is written as 9 and a negative one as 0.
char countDigit(int16_t count) { return static_cast<char>('0' + std::clamp<int>(count, 0, 9)); }

}  // namespace

// No line fits both lengths: column 18 must be a blank for four digits and a digit for six.
std::optional<ExportColumns> exportLayout(std::string_view line)
{
    if (auto four = layoutWith(line, 4))
        return four;
    return layoutWith(line, 6);
}

bool readWholeFile(const char* fileName, std::string& bytes)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string exportLine(TMAINWORLD& world, const char* shortNumber)
{
    const std::string name = world.SNAME();
    const std::string profile = world.upp.SUPP();
    // Import reads 'B' as a naval base with a way station: so a way station
    // beside a naval base is written, and comes back.
    std::string bases = world.SBASES();
    // The middle of the three base columns is the naval one; with scout and local bases as well
    // the field reads "SBM".
    if ((world.bases & BASE_NAVAL) && (world.bases & BASE_WAYSTATION))
        bases[1] = 'B';
    const std::string tradeCodes = world.upp.STRADECODES();
    char desc[3][XRG_STAR_DESC];
    for (std::size_t i = 0; i < 3; ++i)
        world.stars[i].SDESC(desc[i]);
    const char counts[] = {countDigit(world.popMultiplier), countDigit(world.belts), countDigit(world.gasGiants), '\0'};

    // The allegiance fills its two columns, so that a short or blank code
    // reads back from them as written.
    std::string line(128 + std::char_traits<char>::length(shortNumber) + tradeCodes.size(), '\0');
    const int n = std::snprintf(line.data(), line.size(), "%-14.14s%s %s %s %-16s %c%s %-2.2s %s %s %s\n", name.c_str(),
                                shortNumber, profile.c_str(), bases.c_str(), tradeCodes.c_str(), world.zone, counts,
                                world.allegiance, desc[0], desc[1], desc[2]);
    // n may exceed the buffer or be negative. The bound also leaves out the terminating NUL, which
    // would otherwise become part of the file.
    line.resize(std::min(static_cast<std::size_t>(std::max(n, 0)), line.size() - 1));
    return line;
}

// Keeps the folder of the sector's file, not the file itself, since a missing folder makes each
// save fail alike.
SaveReport::SaveReport(const char* sectorFile) : folder_(std::filesystem::path(sectorFile).parent_path()) {}

// The folder is examined after a message, so the first failure is reported in any case. While the
// folder exists, later failures are reported too. An error during the check counts as a missing
// folder, and an empty path never silences the report.
void SaveReport::saved(int16_t result, const char* line)
{
    if (result == 0 || quiet_)
        return;
    TOBJECT::ABORT("Could not Import \"%s\" and save to disk.", line);
    std::error_code error;
    quiet_ = !folder_.empty() && !std::filesystem::is_directory(folder_, error);
}

}  // namespace xrg::sectortext
