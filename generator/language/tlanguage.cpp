#include "language/tlanguage.h"

#include "core/build_variant.h"
#include "language/language_cache.h"
#include "core/tobject.h"

#include <algorithm>

namespace {

constexpr int16_t kSalt = 1;
constexpr int16_t kShapeMoves = 6;
constexpr int16_t kPieceMoves = 36;
constexpr int kShapeRange = 36;
constexpr int kPieceRange = 216;

// The remainder of a draw by a list's size without a division: the fraction
// x / d, kept in 32 bits from d's reciprocal rounded up, times d. Exact for
// every 16-bit x and every d below 65536.
class SmallRemainder {
public:
    explicit SmallRemainder(uint32_t divisor) : d_(divisor), reciprocal_(UINT32_MAX / divisor + 1) {}
    uint32_t of(uint16_t x) const
    {
        const uint32_t fraction = reciprocal_ * x;
        return static_cast<uint32_t>((uint64_t{fraction} * d_) >> 32);
    }

private:
    uint32_t d_, reciprocal_;
};

}  // namespace

void TLANGUAGE::SETUPLANG(const char* section)
{
    if (section)
        name = section;
    const TLANGUAGEBASE& base = *FINDLANGUAGE(xrg::build::iniLanguages ? name : nullptr);
    Len = base.Len;
    Initial = base.Initial;
    Final = base.Final;
    ofcon = base.ofcon;
    ovowel = base.ovowel;
    olcon = base.olcon;
    afcon = base.afcon;
    avowel = base.avowel;
    alcon = base.alcon;
}

namespace {

// The drift by a sector's and a subsector's seeds is the same for every system
// of the subsector; the tables it leaves and the draws it took are kept for the
// last few subsectors, so that only the system's own drift is drawn anew.
struct SubsectorDrift {
    const TLANGUAGEBASE* base = nullptr;
    int32_t s1 = 0, s2 = 0;
    int32_t draws = 0;
    std::array<int16_t, 6> Len;
    std::array<int16_t, 4> Initial, Final;
    std::array<int16_t, 48> ofcon, olcon;
    std::array<int16_t, 12> ovowel;
};

constexpr std::size_t kKeptDrifts = 32;  // a sector's subsectors, twice over
std::array<SubsectorDrift, kKeptDrifts> keptDrifts;
std::size_t nextKept = 0;

}  // namespace

void TLANGUAGE::SEEDLANG(int32_t s0, int32_t s1, int32_t s2)
{
    const TLANGUAGEBASE* base = FINDLANGUAGE(name);
    const auto kept = std::ranges::find_if(
        keptDrifts, [&](const SubsectorDrift& d) { return d.base == base && d.s1 == s1 && d.s2 == s2; });
    if (kept != keptDrifts.end()) {
        afcon = base->afcon;
        avowel = base->avowel;
        alcon = base->alcon;
        Len = kept->Len;
        Initial = kept->Initial;
        Final = kept->Final;
        ofcon = kept->ofcon;
        ovowel = kept->ovowel;
        olcon = kept->olcon;
        TRAND::drawCount += static_cast<uint32_t>(kept->draws);
    } else {
        SETUPLANG(nullptr);
        const int32_t before = TRAND::DICEROLLS();
        for (const int32_t seed : {s2, s1}) {
            dice.MAGIC(seed, kSalt);
            DRIFT();
        }
        keptDrifts[nextKept] = {base, s1, s2, TRAND::DICEROLLS() - before, Len, Initial, Final, ofcon, olcon, ovowel};
        nextKept = (nextKept + 1) % kKeptDrifts;
    }
    dice.MAGIC(s0, kSalt);
    DRIFT();
}

void TLANGUAGE::DRIFT()
{
    SCATTER(Initial, 4, kShapeMoves);
    SCATTER(Len, 6, kShapeMoves);
    SCATTER(Final, 4, kShapeMoves);
    if constexpr (xrg::build::driftFixedLists) {
        SCATTER(ofcon, xrg::build::driftPieceLengths[0], kPieceMoves);
        SCATTER(ovowel, xrg::build::driftPieceLengths[1], kPieceMoves);
        SCATTER(olcon, xrg::build::driftPieceLengths[2], kPieceMoves);
    } else {
        SCATTER(ofcon, kPieceMoves);
        SCATTER(ovowel, kPieceMoves);
        SCATTER(olcon, kPieceMoves);
    }
}

void TLANGUAGE::SCATTER(std::span<int16_t> weights, int16_t moves)
{
    const auto firstZero = std::ranges::find(weights, int16_t{0});
    SCATTER(weights, static_cast<int16_t>(firstZero - weights.begin()), moves);
}

void TLANGUAGE::SCATTER(std::span<int16_t> weights, int16_t n, int16_t moves)
{
    const auto entries = weights.first(std::clamp<std::size_t>(n, 0, weights.size()));
    if (entries.empty())
        return;
    // A unit moves only from an entry of at least `least`; without one the list
    // stays as it is.
    constexpr int16_t least = xrg::build::driftLeast;
    const SmallRemainder size(static_cast<uint32_t>(entries.size()));
    // Moves keep the total; while it exceeds least - 1 for each entry, some
    // entry can always give, and the moves need not count the entries that can.
    const int enough = (least - 1) * static_cast<int>(entries.size());
    int total = 0;
    for (std::size_t i = 0; i < entries.size() && total <= enough; ++i)
        total += entries[i];
    // The dice's state and the count of draws stay in registers for the loop.
    uint32_t state = dice.state;
    uint64_t draws = 0;
    const auto draw = [&] {
        ++draws;
        state = TRAND::next(state);
        return size.of(static_cast<uint16_t>(state >> 16));
    };
    if (total > enough) {
        for (int16_t move = 0; move < moves; ++move) {
            uint32_t from;
            do
                from = draw();
            while (entries[from] < least);
            --entries[from];
            ++entries[draw()];
        }
    } else {
        auto movable = std::ranges::count_if(entries, [](int16_t w) { return w >= least; });
        for (int16_t move = 0; move < moves && movable > 0; ++move) {
            uint32_t from;
            do
                from = draw();
            while (entries[from] < least);
            if (--entries[from] == least - 1)
                --movable;
            if (++entries[draw()] == least)
                ++movable;
        }
    }
    dice.state = state;
    TRAND::drawCount += draws;
}

int16_t TLANGUAGE::SYSLOOKUP(std::span<const int16_t> weights, int r)
{
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r)
            return static_cast<int16_t>(i);
    }
    return static_cast<int16_t>(weights.size());
}

void TLANGUAGE::NameBuffer::append(const char* piece)
{
    while (*piece && size < sizeof text - 1)
        text[size++] = *piece++;
}

void TLANGUAGE::APPENDSYLLABLE(NameBuffer& buffer, TRAND& random, std::span<const int16_t> weights,
                               const char* const* strings)
{
    const int16_t i = SYSLOOKUP(weights, random.RAND() % kPieceRange);
    if (i >= static_cast<int16_t>(XRG_LANG_STRINGS)) {
        TOBJECT::ASSERT(0, "AppendSyllable bounds", __FILE_NAME__, __LINE__);
        return;
    }
    const char* piece = strings ? strings[i] : nullptr;
    if (!piece) {
        TOBJECT::ASSERT(0, "AppendSyllable value", __FILE_NAME__, __LINE__);
        return;
    }
    buffer.append(piece);
}

char* TLANGUAGE::GETNAME()
{
    static NameBuffer work;
    work.size = 0;

    const int16_t syllables = static_cast<int16_t>(SYSLOOKUP(Len, dice.RAND() % kShapeRange) + 2);
    int16_t previous = 0;
    for (int16_t s = 0; s < syllables; ++s) {
        const int16_t shape = previous / 2 == 0 ? SYSLOOKUP(Initial, dice.RAND() % kShapeRange)
                                                : SYSLOOKUP(Final, dice.RAND() % kShapeRange);
        if (shape & 1)
            APPENDSYLLABLE(work, dice, ofcon, afcon);
        APPENDSYLLABLE(work, dice, ovowel, avowel);
        if (shape & 2)
            APPENDSYLLABLE(work, dice, olcon, alcon);
        previous = shape;
    }

    char* result = work.text;
    result[work.size] = '\0';
    if (result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 32);
    return result;
}
