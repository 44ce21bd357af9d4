/*
 * Turns the numbered [Goods] values into weighted lists and picks goods from them. Building a list
 * counts its keys up to the first one missing, parses each value into a TGOOD and adds the weight
 * to the sums kept for the phylum requests. GENERATE then takes a single draw modulo the sum for
 * its request and walks the goods in file order until their weights use it up.
 */
#include "trade/tgoods.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kStems[XRG_GOODTYPES] = {"NATRES", "PROCRES", "MANRES", "INFO", "NOVEL"};
// The key stem of a list is cut to this many characters.
constexpr std::size_t kStemMax = 24;

// One slot per goods type rather than per list, so lists of the same type share the cached name.
char* displayNames[XRG_GOODTYPES] = {};

// The leading decimal integer of `text` as the standard library reads one,
// held to 32 bits.
int32_t leadingLong(const char* text)
{
    const long v = std::strtol(text, nullptr, 10);
    // long may be wider than 32 bits, so the value is clamped before the cast instead of being
    // cut.
    return static_cast<int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

int16_t leadingShort(const char* text) { return static_cast<int16_t>(leadingLong(text)); }

// The text behind the next ';' from `p`; null when there is none or nothing
// follows it.
const char* nextField(const char* p)
{
    const char* semi = std::strchr(p, ';');
    if (!semi || semi[1] == '\0')
        return nullptr;
    return semi + 1;
}

}  // namespace

TGOOD::TGOOD() : name(new char[1]{}) {}

// The weight is held back until the FRA field has been reached, so a value that breaks off earlier
// keeps weight 0. The fields read up to that point stay set, and the name stays null if no ';'
// closes it.
TGOOD::TGOOD(const char* value)
{
    const int16_t w = leadingShort(value);
    const char* p = nextField(value);
    if (!p)
        return;
    const char* end = std::strchr(p, ';');
    if (!end)
        return;
    const auto length = static_cast<std::size_t>(end - p);
    name.reset(new char[length + 1]);
    std::memcpy(name.get(), p, length);
    name[length] = '\0';
    p = end + 1;
    phylum = (*p == 'O' || *p == 'o') ? PHYLUM_O : (*p == 'I' || *p == 'i') ? PHYLUM_I : PHYLUM_ANY;
    p = nextField(p);
    if (!p)
        return;
    // COR, FLA, EXP, RAD and PER must each be followed by another field.
    for (int h = HAZ_COR; h < HAZ_FRA; ++h) {
        threshold[h] = leadingShort(p);
        p = nextField(p);
        if (!p)
            return;
    }
    threshold[HAZ_FRA] = leadingShort(p);
    weight = w;
    p = nextField(p);
    if (!p)
        return;
    basePrice = leadingLong(p);
    p = nextField(p);
    if (p)
        extra = leadingShort(p);
}

int16_t TGOOD::ISPHYLUM(int16_t request) const
{
    return request == PHYLUM_ANY || request == phylum || (phylum == PHYLUM_O && request == 4) ||
           (phylum == PHYLUM_I && request == 3);
}

TGOODS::TGOODS(TGOODTYPE t) : goodType(t)
{
    INIT();
    char stem[kStemMax + 1];
    std::snprintf(stem, sizeof stem, "%s", STYPENAMEINTERNAL());
    // A stem of 24, at most five digits and the terminator need 30 characters, which fits.
    char key[kStemMax + 8];
    int16_t count = 0;
    // Counting stops at the first gap: with NATRES1 and NATRES3 present, only the first is read.
    while (count < INT16_MAX) {
        std::snprintf(key, sizeof key, "%s%d", stem, count + 1);
        if (!GETSAFEINIPARAMETER(key))
            break;
        ++count;
    }
    list.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        std::snprintf(key, sizeof key, "%s%d", stem, n);
        const char* value = GETSAFEINIPARAMETER(key);
        auto& good = list.emplace_back(std::make_unique<TGOOD>(value ? value : ""));
        const int32_t w = good->weight;
        total += w;
        switch (good->phylum) {
        case PHYLUM_O:
            total0 += w;
            total4 += w;
            break;
        case PHYLUM_I:
            total1 += w;
            total3 += w;
            break;
        default:
            total4 += w;
            total3 += w;
            break;
        }
    }
}

void TGOODS::INIT() { type = 21; }

int16_t TGOODS::WRITE(int) { return 1; }

int16_t TGOODS::READ(int) { return 1; }

const char* TGOODS::STYPENAMEINTERNAL() const
{
    return goodType >= 0 && goodType < XRG_GOODTYPES ? kStems[goodType] : "";
}

const char* TGOODS::STYPENAME()
{
    if (goodType < 0 || goodType >= XRG_GOODTYPES)
        return "";
    return DOCONST(kStems[goodType], displayNames[goodType]);
}

int32_t TGOODS::PHYLUMCOUNT(int16_t request) const
{
    switch (request) {
    case 0: return total0;
    case 1: return total1;
    case 3: return total3;
    case 4: return total4;
    default: return total;
    }
}

const TGOOD* TGOODS::GENERATE(TRAND& dice, int16_t request) const
{
    static const TGOOD placeholder;
    // Drawn before the sum is tested, so a request without a match uses up one draw like any other
    // and later rolls do not shift.
    const uint32_t draw = dice.RAND();
    const auto sum = static_cast<uint32_t>(PHYLUMCOUNT(request));
    if (sum == 0)
        return &placeholder;
    // With two matching goods of weight 5, a draw of 17 leaves 7; the first good takes it to 2,
    // the second to -3, and the second is returned.
    int64_t r = draw % sum;
    for (const auto& good : list) {
        if (!good->ISPHYLUM(request))
            continue;
        r -= good->weight;
        if (r < 0)
            return good.get();
    }
    return list.front().get();
}
