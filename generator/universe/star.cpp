/*
 * Rolls, stores and describes one star. The two GENERATE methods turn clamped dice rolls into a
 * spectral number and a size class, the first for a primary from its world's profile, the second
 * for a companion from the primary's kept rolls. The spectral number holds the letter in its tens
 * and the digit in its units, and STYPE, SCLASS and SDESC turn both values into text.
 */
#include "universe/star.h"

#include "core/record_io.h"
#include "profile/tupp.h"

#include <algorithm>
#include <string_view>

namespace {

int16_t clampRoll(int value) { return static_cast<int16_t>(std::clamp(value, 2, 12)); }

// The tens index the letters OBAFGKM in STYPE: 20 is A, 30 F, 40 G, 50 K and 60 M.
int16_t primaryTens(int16_t roll)
{
    if (roll <= 2)
        return 20;
    if (roll <= 7)
        return 60;
    if (roll == 8)
        return 50;
    if (roll <= 10)
        return 40;
    return 30;
}

int16_t companionTens(int16_t roll)
{
    if (roll <= 2)
        return 20;
    if (roll <= 4)
        return 30;
    if (roll <= 6)
        return 40;
    if (roll <= 8)
        return 50;
    return 60;
}

TSTARCLASS primaryClass(int16_t roll)
{
    switch (roll) {
    case 2: return STAR_II;
    case 3: return STAR_III;
    case 4: return STAR_IV;
    default: return STAR_V;
    }
}

// Only a companion can become class D, at a roll of 12; below that it shares the primary's table.
TSTARCLASS companionClass(int16_t roll) { return roll >= 12 ? STAR_D : primaryClass(roll); }

}  // namespace

TSTAR::TSTAR() : name(nullptr) { INIT(); }

TSTAR::TSTAR(const TSTAR& other)
    : TOBJECT(other),
      typeRoll(other.typeRoll),
      sizeRoll(other.sizeRoll),
      spectral(other.spectral),
      sizeClass(other.sizeClass),
      name(xrg::record::heapCopy(other.name))
{
}

TSTAR& TSTAR::operator=(const TSTAR& other)
{
    if (this != &other) {
        TOBJECT::operator=(other);
        typeRoll = other.typeRoll;
        sizeRoll = other.sizeRoll;
        spectral = other.spectral;
        sizeClass = other.sizeClass;
        SETNAME(other.name);
    }
    return *this;
}

TSTAR::~TSTAR() { xrg::record::heapFree(name); }

// Leaves the name alone, so the constructor sets it to null beforehand and a later call does not
// lose an allocated one.
void TSTAR::INIT()
{
    type = 10;
    typeRoll = 0;
    sizeRoll = 0;
    spectral = -1;
    sizeClass = STAR_NONE;
}

int16_t TSTAR::WRITE(int file)
{
    using namespace xrg::record;
    return TOBJECT::WRITE(file) && writeShort(file, typeRoll) && writeShort(file, sizeRoll) &&
           writeShort(file, spectral) && WRITEENUM(file, sizeClass);
}

// Takes the fields in the order WRITE puts them; the name is in neither. Returns 1 or 0, and a
// failed read may leave some fields already changed.
int16_t TSTAR::READ(int file)
{
    using namespace xrg::record;
    if (!(TOBJECT::READ(file) && readShort(file, typeRoll) && readShort(file, sizeRoll) && readShort(file, spectral)))
        return 0;
    int16_t cls;
    if (!READENUM(file, &cls))
        return 0;
    sizeClass = static_cast<TSTARCLASS>(cls);
    return 1;
}

void TSTAR::GENERATE(TRAND& dice, const TUPP& upp)
{
    const int16_t atmosphere = upp.atm.IVAL();
    // With the 5 added, a throw of 6 gives 11 and so F, where the plain 6 gives M. A throw of 9
    // gives 14, clamped to 12.
    const int d = (atmosphere >= 4 && atmosphere <= 9) || upp.pop.IVAL() >= 8 ? 5 : 0;
    typeRoll = clampRoll(d + dice.D(2));
    spectral = primaryTens(typeRoll);
    sizeRoll = clampRoll(d + dice.D(2));
    sizeClass = primaryClass(sizeRoll);
    // The digit is drawn last. Changing the order of the draws would give other stars from the
    // same dice.
    spectral = static_cast<int16_t>(spectral + dice.RAND() % 10);
}

// The primary must have its rolls already. With a primary size roll of 9 and a throw of 6, the sum
// 15 is clamped to 12 and gives class D.
void TSTAR::GENERATE(TRAND& dice, const TSTAR& primary)
{
    spectral = companionTens(clampRoll(dice.D(2) + primary.typeRoll));
    sizeRoll = clampRoll(dice.D(2) + primary.sizeRoll);
    sizeClass = companionClass(sizeRoll);
    spectral = static_cast<int16_t>(spectral + dice.RAND() % 10);
}

void TSTAR::SETNAME(const char* text)
{
    // Copied before the old name is freed, so the text may be the star's own name.
    char* copy = xrg::record::heapCopy(text);
    xrg::record::heapFree(name);
    name = copy;
}

const char* TSTAR::STYPE() const
{
    static char text[3];
    if (!present())
        return "";
    if (spectral < 0 || spectral > 69)
        return "?";
    // 34 gives index 3 and digit 4, so F4. The buffer is shared by all stars and overwritten by
    // the next call.
    text[0] = "OBAFGKM"[spectral / 10];
    text[1] = static_cast<char>('0' + spectral % 10);
    text[2] = '\0';
    return text;
}

const char* TSTAR::SCLASS() const
{
    static const char* const names[] = {"Ia", "Ib", "II", "III", "IV", "V", "VI", "D"};
    if (!present())
        return "";
    return sizeClass >= STAR_IA && sizeClass <= STAR_D ? names[sizeClass - 1] : "?";
}

char* TSTAR::SDESC(char* buffer) const
{
    static char own[XRG_STAR_DESC];
    char* out = buffer ? buffer : own;
    // "%s %s" of type and class, without the cost of a formatter: both are short.
    const std::string_view typeText = STYPE(), classText = SCLASS();
    // The longest type is two characters and the longest class three (III), plus the space and the
    // closing zero. A caller's buffer must have room for this.
    static_assert(XRG_STAR_DESC >= 2 + 1 + 3 + 1);
    char* end = std::ranges::copy(typeText, out).out;
    *end++ = ' ';
    end = std::ranges::copy(classText, end).out;
    *end = '\0';
    return out;
}
