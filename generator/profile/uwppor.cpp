/*
 * Keeps the starport of a world profile as a letter code and derives its texts, modifiers and
 * random values from that letter. A to H, X and Y are the accepted letters, and VALIDATE turns
 * everything else into X. Both GENERATE methods store a rolled letter and finish with VALIDATE.
 * TECHMOD enters the tech level roll, so a port has to be chosen before that roll.
 */
#include "profile/uwpdigits.h"

namespace {

bool isPort(int16_t v) { return (v >= 'A' && v <= 'H') || v == 'X' || v == 'Y'; }

}  // namespace

// One row for each maturity from 1 to 4, with eleven letters for the rolls 2 to 12 and the closing
// zero. In the first row a roll of 7 reads index 5, a C.
const char TUWPPOR::STRPRT[4][12] = {"AABBCCCDEEX", "AAABBCCDEEX", "AAABBCCDEEE", "AAAABBCCDEX"};

void TUWPPOR::INIT()
{
    type = 0;
    TDIGIT::INIT();
}

const char* TUWPPOR::SSHORTNAME()
{
    static char* cache = nullptr;
    return DOCONST("ShortName", cache);
}

const char* TUWPPOR::SLONGNAME()
{
    static char* cache = nullptr;
    return DOCONST("LongName", cache);
}

const char* TUWPPOR::SVALDESC(int16_t v)
{
    // One cache per letter code; only the letters of a port have a key.
    static char* caches[128] = {};
    // The check also keeps v inside the 128 slots when it is used as an index below.
    if (!isPort(v))
        return "";
    const char key[] = {'D', 'e', 's', 'c', 'P', 'o', 'r', static_cast<char>(v), '\0'};
    return DOCONST(key, caches[v]);
}

const char* TUWPPOR::SVALNAME(int16_t v)
{
    static char *exe = nullptr, *good = nullptr, *rout = nullptr, *poor = nullptr, *fro = nullptr, *prim = nullptr,
                *none = nullptr;
    switch (v) {
    case 'A': return DOCONST("NameExe", exe);
    case 'B':
    case 'F': return DOCONST("NameGood", good);
    case 'C': return DOCONST("NameRout", rout);
    case 'D':
    case 'G': return DOCONST("NamePoor", poor);
    case 'E': return DOCONST("NameFro", fro);
    case 'H': return DOCONST("NamePrim", prim);
    case 'X':
    case 'Y': return DOCONST("NameNone", none);
    default: return "";
    }
}

void TUWPPOR::VALIDATE()
{
    if (!isPort(value))
        value = 'X';
}

int16_t TUWPPOR::IVAL() const
{
    const char c = CVAL();
    // A gives 1 and H gives 8; X and Y have no rank and give 0.
    return c >= 'A' && c <= 'H' ? static_cast<int16_t>(c - 'A' + 1) : 0;
}

const char* TUWPPOR::SVAL()
{
    if (!cached[0])
        cached[0] = CVAL();
    return cached;
}

int16_t TUWPPOR::TECHMOD() const
{
    switch (CVAL()) {
    case 'A': return 6;
    case 'B': return 4;
    case 'C': return 2;
    case 'X': return -4;
    default: return 0;
    }
}

double TUWPPOR::TRADECOSTMOD() const
{
    switch (CVAL()) {
    case 'A': return 0.75;
    case 'B':
    case 'C':
    case 'F': return 1.25;
    case 'D':
    case 'G': return 1.5;
    case 'E':
    case 'H': return 1.75;
    case 'X':
    case 'Y': return 2.25;
    default: return 1.0;
    }
}

void TUWPPOR::GENERATE(TRAND& dice, int16_t maturity)
{
    // Maturity is limited first because it picks the table row.
    const int m = maturity < 1 ? 1 : maturity > 4 ? 4 : maturity;
    value = STRPRT[m - 1][dice.D(2) - 2];
    VALIDATE();
}

void TUWPPOR::GENERATE(TRAND& dice, const TUWPPOP& population)
{
    // Population must already be set. With population 8 a roll of 4 becomes 6 and gives F; with
    // population 0 it becomes 1 and gives Y. This version yields only F, G, H or Y.
    int r = dice.D(1);
    if (population.value >= 6)
        r += 2;
    else if (population.value == 1)
        r -= 1;
    else if (population.value == 0)
        r -= 3;
    value = r <= 2 ? 'Y' : r == 3 ? 'H' : r <= 5 ? 'G' : 'F';
    VALIDATE();
}
