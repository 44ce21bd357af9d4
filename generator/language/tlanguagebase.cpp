/*
 * Fills a language from its XRG.INI section, or from the built-in lists when the section name is
 * empty. SETUP reads three weight lists alone and three paired with strings; each is parsed,
 * checked and, when it does not fit, reported and replaced by its built-in text. Name drawing can
 * therefore rely on fixed totals and on a piece for each weight. The object owns its string
 * tables, which are freed on destruction or before being read again.
 */
#include "language/tlanguagebase.h"

#include "core/record_io.h"
#include "core/tobject.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The built-in default language.
constexpr const char* kLen = "19,11,5,1,0,0";
constexpr const char* kInitial = "5,11,8,12";
constexpr const char* kFinal = "17,3,8,8";
constexpr const char* kOfcon = "10,2,13,3,9,10,2,8,2,14,2,4,13,12,6,7,2,2,7,10,7,3,13,21,2,9,13,3,7";
constexpr const char* kAfcon = "b,br,c,ch,d,f,fr,g,gr,h,j,k,l,m,n,p,pl,pr,r,s,sh,st,t,th,tr,v,w,wh,y";
constexpr const char* kOvowel = "49,73,40,38,7,9";
constexpr const char* kAvowel = "a,e,i,o,ou,u";
constexpr const char* kOlcon = "3,3,22,5,2,3,2,3,2,5,2,4,41,9,9,2,3,3,36,2,2,16,2,4,21,2,3,2,3";
constexpr const char* kAlcon = "c,ck,d,f,ft,gh,ht,l,ld,ll,ly,m,n,nd,ng,ns,nt,p,r,rd,rs,s,ss,st,t,th,w,x,y";

// Names are drawn by a remainder below 36 or 216 and a running sum over the list. With a total of
// 35, a draw of 35 would run past the last entry.
constexpr int32_t kShapeSum = 36;
constexpr int32_t kPieceSum = 216;

// The key's value in the section, or its built-in value for the default language.
const char* readKey(const char* section, const char* key, const char* builtIn)
{
    return *section ? TOBJECT::GETSAFEINIPARAMETER(section, key, builtIn) : builtIn;
}

// A list that fits its field, has no negative weight and keeps its sum.
bool fits(std::span<const int16_t> weights, int16_t count, int32_t sum)
{
    // PARSENUM also counts entries it had no room to store, so a seventh Len weight is caught here
    // even when the first six total 36.
    if (count < 0 || static_cast<std::size_t>(count) > weights.size())
        return false;
    int32_t total = 0;
    for (const int16_t w : weights) {
        if (w < 0)
            return false;
        total += w;
    }
    return total == sum;
}

void reportBuiltIn(const char* section, const char* key)
{
    TOBJECT::MESSAGE("Language [%s], %s= in XRG.INI does not fit its table; the built-in table is used", section, key);
}

void freeTable(char**& table)
{
    // All pieces lie in one heap block that starts at table[0], so a single free releases them;
    // the array of pointers is separate.
    if (table) {
        xrg::record::heapFree(table[0]);
        delete[] table;
    }
    table = nullptr;
}

void readWeights(const char* section, const char* key, const char* builtIn, std::span<int16_t> weights, int32_t sum)
{
    std::ranges::fill(weights, int16_t{0});
    if (!fits(weights, TLANGUAGEBASE::PARSENUM(weights, readKey(section, key, builtIn)), sum)) {
        reportBuiltIn(section, key);
        std::ranges::fill(weights, int16_t{0});
        TLANGUAGEBASE::PARSENUM(weights, builtIn);
    }
}

struct PairKeys {
    const char* weightKey;
    const char* weightBuiltIn;
    const char* stringKey;
    const char* stringBuiltIn;
    const char* countText;
};

// A weight list and its strings; when either does not fit, both take the
// built-in pair, so that every weighted entry has its piece.
void readPair(const char* section, const PairKeys& keys, std::span<int16_t> weights, char**& strings)
{
    std::ranges::fill(weights, int16_t{0});
    const int16_t count = TLANGUAGEBASE::PARSENUM(weights, readKey(section, keys.weightKey, keys.weightBuiltIn));
    int16_t pieces = 0;
    freeTable(strings);
    strings = TLANGUAGEBASE::PARSESTR(readKey(section, keys.stringKey, keys.stringBuiltIn), pieces);
    bool builtIn = false;
    if (!fits(weights, count, kPieceSum)) {
        reportBuiltIn(section, keys.weightKey);
        builtIn = true;
    } else {
        // Counts are compared only when the weights fit, so a bad pair raises one report, not two.
        TOBJECT::ASSERT(count == pieces, keys.countText, __FILE_NAME__, __LINE__);
        builtIn = count != pieces;
    }
    if (builtIn) {
        // PARSENUM leaves entries past its text untouched. Without this, a rejected ofcon of 49
        // weights, all 4 after the first, would leave 19 fours behind the 29 built-in weights: 216
        // + 76 = 292.
        std::ranges::fill(weights, int16_t{0});
        TLANGUAGEBASE::PARSENUM(weights, keys.weightBuiltIn);
        freeTable(strings);
        strings = TLANGUAGEBASE::PARSESTR(keys.stringBuiltIn, pieces);
    }
}

int16_t toShort(std::size_t n) { return static_cast<int16_t>(std::min<std::size_t>(n, INT16_MAX)); }

}  // namespace

TLANGUAGEBASE::~TLANGUAGEBASE()
{
    freeTable(afcon);
    freeTable(avowel);
    freeTable(alcon);
}

void TLANGUAGEBASE::SETUP(const char* section)
{
    // The name is cut before any key is read, so the keys come from the section that `name` can
    // hold.
    const std::string cut = std::string(section ? section : "").substr(0, sizeof name - 1);
    std::memcpy(name, cut.c_str(), cut.size() + 1);

    readWeights(name, "Len", kLen, Len, kShapeSum);
    readWeights(name, "Initial", kInitial, Initial, kShapeSum);
    readWeights(name, "Final", kFinal, Final, kShapeSum);
    readPair(name, {"ofcon", kOfcon, "afcon", kAfcon, "FCon"}, ofcon, afcon);
    readPair(name, {"ovowel", kOvowel, "avowel", kAvowel, "Vowel"}, ovowel, avowel);
    readPair(name, {"olcon", kOlcon, "alcon", kAlcon, "LCon"}, olcon, alcon);
}

int16_t TLANGUAGEBASE::PARSENUM(std::span<int16_t> weights, const char* text)
{
    if (!text || !*text)
        return 0;
    std::size_t count = 0;
    for (const char* p = text;; ++p) {
        const long value = std::strtol(p, nullptr, 10);
        if (count < weights.size())
            weights[count] = static_cast<int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
        ++count;
        // Here p rests on the comma and the loop's ++p steps past it, so a trailing comma adds an
        // entry of 0.
        if (!(p = std::strchr(p, ',')))
            break;
    }
    return toShort(count);
}

char** TLANGUAGEBASE::PARSESTR(const char* text, int16_t& count)
{
    // The array starts all null, so entries past the last piece mark the table's end.
    char** table = new char*[XRG_LANG_STRINGS]();
    char* piece = xrg::record::heapCopy(text ? text : "");
    std::size_t n = 0;
    while (piece) {
        if (n < XRG_LANG_STRINGS)
            table[n] = piece;
        ++n;
        if ((piece = std::strchr(piece, ',')))
            *piece++ = '\0';
    }
    count = toShort(n);
    return table;
}
