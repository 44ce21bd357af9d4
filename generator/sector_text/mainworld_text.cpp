// Main worlds and stars read from and written as lines of text.
#include "orbits/bodystar.h"
#include "universe/mainworld.h"
#include "sector_text/sector_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The cast is needed because the character functions are undefined for negative values, which a
// plain char can hold.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

const char* skipSpace(const char* text)
{
    while (*text && isSpace(*text))
        ++text;
    return text;
}

int32_t baseFlags(char letter)
{
    switch (letter) {
    // A and B each stand for two bases. Blanks and unknown letters add no flag, so whole columns
    // can be passed through.
    case 'A': return BASE_NAVAL | BASE_SCOUT;
    case 'B': return BASE_NAVAL | BASE_WAYSTATION;
    case 'M': return BASE_LOCAL;
    case 'N': return BASE_NAVAL;
    case 'S': return BASE_SCOUT;
    default: return 0;
    }
}

// The first " XXXXXXX-X" from position 5 on; the position of its blank.
std::size_t findProfile(std::string_view line)
{
    // The bound keeps line[p + 9], the character behind the hyphen, inside the line.
    for (std::size_t p = 5; p + 10 <= line.size(); ++p) {
        if (!isSpace(line[p]))
            continue;
        bool digits = true;
        for (std::size_t i = 1; i <= 7 && digits; ++i)
            digits = isAlnum(line[p + i]);
        if (digits && line[p + 8] == '-' && isAlnum(line[p + 9]))
            return p;
    }
    return std::string_view::npos;
}

// Position just past the last non-blank character among [from, to], or 0.
std::size_t nameEnd(std::string_view line, std::size_t from, std::size_t to)
{
    // A result of 0 means that the range is blank, and the caller then keeps the old name.
    for (std::size_t i = std::min(to + 1, line.size()); i > from; --i)
        if (!isSpace(line[i - 1]))
            return i;
    return 0;
}

}  // namespace

const char* TSTAR::IMPORTTYPE(const char* text, int16_t& code)
{
    // Returns the position behind the type, or null when the text ends before one; code is then
    // left as it was.
    text = skipSpace(text);
    if (!*text)
        return nullptr;
    // Leading d, g and s are skipped as prefixes, so a lower-case g never reaches the switch as a
    // type.
    while (*text == 'd' || *text == 'g' || *text == 's')
        ++text;
    if (!*text)
        return nullptr;
    // Type M and unknown letters keep this value.
    int16_t tens = 60;
    switch (*text) {
    case 'O':
    case 'o': tens = 0; break;
    case 'B':
    case 'b': tens = 10; break;
    case 'A':
    case 'a': tens = 20; break;
    case 'F':
    case 'f': tens = 30; break;
    case 'G': tens = 40; break;
    case 'K':
    case 'k': tens = 50; break;
    default: break;
    }
    ++text;
    // The code is ten times the type plus the subtype: G2 gives 42, and a K without a digit gives
    // 55.
    if (isDigit(*text))
        code = static_cast<int16_t>(tens + (*text++ - '0'));
    else
        code = static_cast<int16_t>(tens + 5);
    return text;
}

const char* TSTAR::IMPORTCLASS(const char* text, TSTARCLASS& sizeClass)
{
    static constexpr struct {
        const char* text;
        TSTARCLASS value;
    } classes[] = {{"Ia", STAR_IA}, {"Ib", STAR_IB}, {"III", STAR_III}, {"II", STAR_II},
                   {"IV", STAR_IV}, {"V", STAR_V},   {"D", STAR_D}};
    text = skipSpace(text);
    // Class V stays when the text ends or names no known class.
    sizeClass = STAR_V;
    if (!*text)
        return nullptr;
    for (const auto& c : classes) {
        if (std::strncmp(text, c.text, std::strlen(c.text)) == 0) {
            sizeClass = c.value;
            break;
        }
    }
    // The whole word is passed over, known or not, so that the next star starts at a clean place.
    while (*text && !isSpace(*text))
        ++text;
    return text;
}

void TSTAR::SETSTAR(const char* text, double solarMasses, const char* starName)
{
    IMPORTTYPE(text, spectral);
    typeRoll = 0;
    sizeRoll = 0;
    // The class comes from the type and the mass, not from the text, so the type has to be read
    // first.
    sizeClass = static_cast<TSTARCLASS>(TBODYSTAR::CLASSFROMTYPEANDMASS(spectral, solarMasses));
    if (starName)
        SETNAME(starName);
}

void TMAINWORLD::ADDSTAR(const char* text, double solarMasses, const char* starName)
{
    for (TSTAR& star : stars) {
        // Either mark makes a slot free. When none is free the new star is dropped without notice.
        if (star.spectral == -1 || star.sizeClass == STAR_NONE) {
            star.SETSTAR(text, solarMasses, starName);
            return;
        }
    }
}

// A line that export wrote has its name, number, profile and bases in fixed
// columns; those are read from the columns, which keeps 14-character names,
// blank bases and names holding numbers. Any other line is searched.
int16_t TMAINWORLD::IMPORTLINE(const char* text)
{
    // Fields are stored as they are read. A line that ends early keeps what was set up to that
    // point, and the result is 0 in that case too.
    const std::string_view line(text);
    const auto columns = xrg::sectortext::exportLayout(line);

    // The last argument is the final position looked at, hence the width less one.
    const std::size_t end = columns ? nameEnd(line, 0, xrg::sectortext::NAME_WIDTH - 1) : nameEnd(line, 1, 13);
    if (end)
        SETNAME(std::string(line.substr(0, end)).c_str());

    std::size_t profile = 0;
    if (columns) {
        profile = columns->profile;
    } else {
        const std::size_t blank = findProfile(line);
        if (blank == std::string_view::npos)
            return 0;
        profile = blank + 1;
    }
    // The order must match the characters behind the port letter. Counted from the port, these are
    // 1 to 6, the hyphen is 7 and the tech level 8.
    TDIGIT* digits[] = {&upp.siz, &upp.atm, &upp.hyd, &upp.pop, &upp.gov, &upp.law};
    upp.por.ASSIGN(static_cast<int16_t>(line[profile]));
    upp.por.VALIDATE();
    for (std::size_t i = 0; i < 6; ++i) {
        digits[i]->ASSIGN(line[profile + 1 + i]);
        digits[i]->VALIDATE();
    }
    // The size shows -1 and -2 as 'R' and 'S'; read them back as such, so that
    // what export writes comes back whole.
    if (const char size = line[profile + 1]; size == 'R' || size == 'S')
        upp.siz.ASSIGN(static_cast<int16_t>(size == 'R' ? -1 : -2));
    upp.tec.ASSIGN(line[profile + 8]);
    upp.tec.VALIDATE();
    // Called once all digits of the profile are in place.
    upp.SETTRADE();

    std::size_t at = profile + 9;
    if (columns) {
        bases = 0;
        for (std::size_t i = columns->bases; i < columns->behindBases; ++i)
            bases |= baseFlags(line[i]);
        at = columns->behindBases;
    } else {
        while (at < line.size() && isSpace(line[at]))
            ++at;
        if (at == line.size())
            return 0;
        // A lower-case second letter points to a trade code such as Ag, so the word is not read as
        // bases.
        const bool noBases = at + 1 < line.size() && std::islower(static_cast<unsigned char>(line[at + 1]));
        if (!noBases) {
            bases = 0;
            for (; at < line.size() && !isSpace(line[at]); ++at)
                bases |= baseFlags(line[at]);
        }
    }

    // Looks for the first three digits in a row, passing over the trade codes on the way. The
    // digits are the population multiplier, the belts and the gas giants.
    for (;; ++at) {
        if (line.size() - at < 3)
            return 0;
        if (isDigit(line[at]) && isDigit(line[at + 1]) && isDigit(line[at + 2]))
            break;
    }
    const char before = line[at - 1];
    zone = before == 'R' || before == 'A' ? before : 'G';
    popMultiplier = static_cast<int16_t>(line[at] - '0');
    belts = static_cast<int16_t>(line[at + 1] - '0');
    gasGiants = static_cast<int16_t>(line[at + 2] - '0');

    at += 3;
    if (columns) {
        // Export writes the code in the two columns behind one blank.
        if (++at >= line.size())
            return 0;
    } else {
        while (at < line.size() && isSpace(line[at]))
            ++at;
        if (at == line.size())
            return 0;
    }
    const std::size_t letters = std::min<std::size_t>(2, line.size() - at);
    // Clearing the field first keeps a one-letter code from being followed by a letter of the old
    // one.
    std::memset(allegiance, 0, sizeof allegiance);
    std::memcpy(allegiance, line.data() + at, letters);
    // Blanks that fill the code's columns behind a shorter code are not part of it.
    if (isSpace(allegiance[1]))
        allegiance[1] = '\0';
    if (isSpace(allegiance[0]) && allegiance[1] == '\0')
        allegiance[0] = '\0';
    // Has to follow the trimming above, since the language is chosen by the code.
    language.SETUPLANG(allegiance);

    // The star functions need a zero at the end, so reading continues in the original text instead
    // of the view.
    const char* rest = text + at + letters;
    for (std::size_t i = 0; i < 3; ++i) {
        rest = TSTAR::IMPORTTYPE(rest, stars[i].spectral);
        if (!rest)
            return 0;
        rest = TSTAR::IMPORTCLASS(rest, stars[i].sizeClass);
        if (i == 0) {
            // The other two stars are marked as absent once the first is read, and the next rounds
            // fill them if the line goes on. This comes before the check for the end so that a
            // line with one star leaves no old companions behind.
            stars[1].spectral = -1;
            stars[2].spectral = -1;
        }
        if (!rest)
            return 0;
    }
    return 0;
}

int16_t TMAINWORLD::EXPORTLINE(char* buffer)
{
    // The copies keep the texts valid until the line is put together.
    const std::string worldName = SNAME();
    const std::string profile = upp.SUPP();
    const std::string tradeCodes = upp.STRADECODES();
    // The buffer must have room for XRG_MAINWORLD_LINE characters; longer output is cut. Zone G is
    // written as a blank, and the allegiance is limited to two letters. The name is padded to 14
    // columns but not shortened, so a longer one would move all columns behind it.
    std::snprintf(buffer, XRG_MAINWORLD_LINE, "%-14s    %s %3s %-15s %c  %d%d%d %.2s", worldName.c_str(),
                  profile.c_str(), SBASES(), tradeCodes.c_str(), zone == 'G' ? ' ' : zone, popMultiplier, belts,
                  gasGiants, allegiance);
    return 0;
}
