// A sector filled from a text file, one line per system.
#include "sector_text/sector_text.h"
#include "universe/secrecord.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <cctype>
#include <string>
#include <string_view>

using xrg::sectortext::wrapAdd;
using xrg::sectortext::wrapMul;

namespace {

// The character goes through unsigned char because the ctype functions are undefined for negative
// values other than EOF, which bytes above 127 may be.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

int32_t twoDigits(const char* at) { return (at[0] - '0') * 10 + (at[1] - '0'); }

}  // namespace

// Returns the index of the character before the number, or -1, and sets the coordinates only on
// success. They count from 0, so "0705" gives 6 and 4, and "0000" gives -1 and -1; the range check
// is left to IMPORTLINE.
int16_t TUNIVERSE::SCANSHORTNUM(const char* text, int32_t& x, int32_t& y, int32_t& z)
{
    const std::string_view line(text);
    const std::size_t digits = 2 * static_cast<std::size_t>(DIMENSIONALITY());
    std::size_t at = std::string_view::npos;
    // The fixed columns come first because a name may fill its 14 characters and leave no blank
    // before the number, or hold digits itself, as in "Port 1234     3240". The layout counts only
    // when its number has the length this model uses.
    if (const auto columns = xrg::sectortext::exportLayout(line); columns && columns->digits == digits) {
        at = xrg::sectortext::NAME_WIDTH - 1;
    } else {
        // Otherwise the first run of exactly that many digits between two blanks is taken. In
        // "Name 07051 0102 X" the five digits are passed over and the result is 10. A number at
        // the very start or end of the line is not found.
        for (std::size_t i = 0; i + digits + 1 < line.size() && at == std::string_view::npos; ++i) {
            if (!isSpace(line[i]) || !isSpace(line[i + digits + 1]))
                continue;
            std::size_t d = 1;
            while (d <= digits && isDigit(line[i + d]))
                ++d;
            if (d > digits)
                at = i;
        }
        if (at == std::string_view::npos)
            return -1;
    }
    x = twoDigits(text + at + 1) - 1;
    y = twoDigits(text + at + 3) - 1;
    z = digits == 6 ? twoDigits(text + at + 5) - 1 : 0;
    return static_cast<int16_t>(at);
}

// Null means that the line names no cell of this sector. Otherwise the caller owns the system and
// must give it to DELETE.
TSYSTEM* TUNIVERSE::IMPORTLINE(const char* text, int32_t x, int32_t y, int32_t z)
{
    int32_t px = 0, py = 0, pz = 0;
    if (SCANSHORTNUM(text, px, py, pz) < 0)
        return nullptr;
    if (px < 0 || px >= sectorW || py < 0 || py >= sectorH || pz < 0 || pz >= sectorD)
        return nullptr;
    // The generated system supplies what the line leaves out; the main world then takes over the
    // fields the line holds.
    TSYSTEM* system = GENERATE(wrapAdd(x, px), wrapAdd(y, py), wrapAdd(z, pz));
    system->mainWorld.IMPORTLINE(text);
    return system;
}

int16_t TUNIVERSE::IMPORT(const char* fileName, int32_t sx, int32_t sy, int32_t sz, const char* sectorName)
{
    std::string text;
    // Both refusals and the search for the sector's record come before the first change, so a -1
    // leaves the stored sector as it was.
    if (!xrg::sectortext::readWholeFile(fileName, text) || text.find('\0') != std::string::npos)
        return -1;
    const int32_t ox = wrapMul(sx, sectorW), oy = wrapMul(sy, sectorH), oz = wrapMul(sz, sectorD);
    TSECRECORD* record = SECFIND(ox, oy, oz);
    if (!record)
        return -1;

    // Empty the sector; the records it held become dead space for compaction.
    int32_t replaced = 0;
    const int32_t cells = sectorW * sectorH * sectorD;
    int32_t* slots = record->heldTable();
    for (int32_t i = 0; i < cells; ++i) {
        // Entries of 0 and 1 have no stored record behind them; those above 1 are counted as space
        // to be reclaimed.
        replaced += slots[i] > 1;
        slots[i] = 0;
    }
    record->UPDATEFILE();
    if (replaced) {
        int32_t lost = 0;
        // An unreadable count starts again from 0. Compaction is asked for only once the new total
        // is written.
        if (record->SEEKANDREADLOST(&lost) != 0)
            lost = 0;
        if (record->SEEKANDWRITELOST(lost + replaced) == 0)
            record->COMPACT();
    }

    if (sectorName)
        SETSECNAME(sectorName, ox, oy, oz);
    // Letters run along x, then y, then z: with 4 by 4 subsectors the first row is A to D and the
    // second starts with E.
    char letter[2] = {'A', '\0'};
    for (int32_t c = 0; c < sectorD / subsectorD; ++c)
        for (int32_t b = 0; b < sectorH / subsectorH; ++b)
            for (int32_t a = 0; a < sectorW / subsectorW; ++a, ++letter[0])
                SETSUBNAME(letter, wrapAdd(ox, a * subsectorW), wrapAdd(oy, b * subsectorH),
                           wrapAdd(oz, c * subsectorD));

    xrg::sectortext::SaveReport report(DISKNAME(ox, oy, oz));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // For a last line without a newline, end is the text's size, so start passes it and the
        // loop ends.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines without a usable number, such as headings, are skipped silently. A failed save is
        // reported but does not change the result of 0.
        if (TSYSTEM* system = IMPORTLINE(line.c_str(), ox, oy, oz)) {
            report.saved(SAVETODISK(system), line.c_str());
            DELETE(system);
        }
    }
    return 0;
}
