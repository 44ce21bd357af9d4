// What a consignment takes from the systems where it is offered and sold.
#include "trade/tcargo.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <algorithm>
#include <cstdio>

namespace {

// The enumerator's numeric value is the bit position in the profile's trade set.
bool has(const TUPP& upp, TTRADECLASS c) { return (upp.trade >> static_cast<int>(c)) & 1u; }

// One row of the list table: the list and requested phylum for rolls <= 3,
// 4, ..., 11 and >= 12.
struct ListRow {
    // Both arrays share one index, roll - 3, so the goods list and the phylum asked for come from
    // the same roll.
    TGOODTYPE list[10];
    int16_t request[10];
};

constexpr TGOODTYPE N = GOODS_NATRES, P = GOODS_PROCRES, M = GOODS_MANRES, I = GOODS_INFO, V = GOODS_NOVEL;
constexpr int16_t A = PHYLUM_ANY, O = PHYLUM_O, Inorg = PHYLUM_I;

constexpr ListRow kAgricultural = {{N, N, N, N, P, P, M, I, I, V}, {A, O, O, O, O, O, A, A, A, A}};
constexpr ListRow kRichOrWater = {{N, N, N, P, P, M, I, I, I, V}, {A, A, A, A, A, A, A, A, A, A}};
constexpr ListRow kBarren = {{N, N, N, N, P, M, M, I, I, V}, {Inorg, Inorg, Inorg, Inorg, Inorg, A, A, A, A, A}};
constexpr ListRow kNonIndustrial = {{N, N, N, N, P, M, M, I, I, V}, {A, A, A, A, A, A, A, A, A, A}};
constexpr ListRow kIndustrial = {{N, P, P, M, M, M, M, I, I, V}, {A, A, A, A, A, A, A, A, A, A}};
constexpr ListRow kOther = {{N, N, I, P, P, P, M, I, I, V}, {A, A, A, A, A, A, A, A, A, A}};

// Returns the static pointer itself by reference, so that the caller can fill an empty slot. A
// type outside the first four cases shares the NOVELTIES slot.
TGOODS*& staticList(TGOODTYPE t)
{
    switch (t) {
    case GOODS_NATRES: return TCARGO::NATURAL;
    case GOODS_PROCRES: return TCARGO::PROCESSED;
    case GOODS_MANRES: return TCARGO::MANUFACTURED;
    case GOODS_INFO: return TCARGO::INFORMATION;
    default: return TCARGO::NOVELTIES;
    }
}

bool sameOrigin(const TCARGO& lot, const TSYSTEM& s) { return s.x == lot.x && s.y == lot.y && s.z == lot.z; }

}  // namespace

// Trade classes are tested in a fixed order and the first match wins, so a world that is both Ag
// and Ri uses the agricultural row. The 2D is thrown before any test, so the choice of row does
// not change how much of the dice stream is used.
TGOODS* TCARGO::GETTHEGOODS(TRAND& dice, const TSYSTEM* system, int16_t& request)
{
    const TUPP& upp = system->mainWorld.upp;
    const int r = dice.D(2);
    // Each high government or law digit adds 1; glp also counts a population of 9 or more.
    // Government 10, law 9 and population 9 give gl 2 and glp 3.
    const int gl = (upp.gov.value >= 9) + (upp.law.value >= 9);
    const int glp = gl + (upp.pop.value >= 9);
    using enum TTRADECLASS;
    const ListRow* row;
    int roll;
    if (has(upp, Ag)) {
        row = &kAgricultural;
        roll = r + gl;
    } else if (has(upp, Ri) || has(upp, Wa)) {
        row = &kRichOrWater;
        roll = r + glp;
    } else if (has(upp, As) || has(upp, Va) || has(upp, De) || has(upp, Na)) {
        row = &kBarren;
        // Ba pulls the roll toward the low columns: a 9 with no bonuses becomes 4, which is column
        // 1, natural resources for PHYLUM_I.
        roll = r + glp - (has(upp, Ba) ? 5 : 0);
    } else if (has(upp, Ni)) {
        row = &kNonIndustrial;
        roll = r + gl;
    } else if (has(upp, In)) {
        row = &kIndustrial;
        roll = r + gl;
    } else {
        row = &kOther;
        roll = r + glp - (has(upp, Ba) ? 7 : 0);
    }
    // A roll of 2 shares column 0 with 3, and a bonus roll of 15 ends in column 9 with 12, so the
    // index stays inside the ten entries.
    const auto column = static_cast<std::size_t>(std::clamp(roll, 3, 12) - 3);
    request = row->request[column];
    // Bound as a reference: assigning to list below stores the new object in the static slot,
    // where later calls find it.
    TGOODS*& list = staticList(row->list[column]);
    if (!list)
        list = new TGOODS(row->list[column]);
    return list;
}

const TGOOD* TCARGO::GETTHEGOOD(TRAND& dice, const TSYSTEM* system)
{
    int16_t request = PHYLUM_ANY;
    TGOODS* goods = GETTHEGOODS(dice, system, request);
    return goods->GENERATE(dice, request);
}

// The order of throws is part of the result: goods list, good, hazards, tons, expiry. Moving one
// changes each later value drawn from the same seed.
void TCARGO::GENERATE(TRAND& dice, const TSYSTEM* system, int16_t size)
{
    const TGOOD* good = GETTHEGOOD(dice, system);
    x = system->x;
    y = system->y;
    z = system->z;
    origin = system->mainWorld.upp;
    // Throws run in this order, not in the order the hazards are stored. A zero threshold means
    // the good cannot have the hazard, and the short circuit then throws no dice for it.
    for (const TCARGOHAZARD h : {HAZ_COR, HAZ_FLA, HAZ_FRA, HAZ_RAD, HAZ_EXP, HAZ_PER}) {
        const int16_t threshold = good->threshold[h];
        hazard[h] = threshold != 0 && dice.D(2) >= threshold;
    }
    extra = good->extra;
    basePrice = good->basePrice;
    // Borrowed from the good, which belongs to one of the static lists; the lot must not free it.
    goodsName = good->name.get();
    phylum = good->phylum;
    tons = static_cast<int16_t>(dice.D(1) + 5 * size);
    // Needs the perishable hazard settled above. A throw of 20 on day 100 gives expiry 120, and
    // day 120 itself still counts as fresh.
    expiry = hazard[HAZ_PER] ? system->universe->today + dice.D(6) : 0;
}

double TCARGO::SALEPRICE(const TSYSTEM* system) const
{
    // Tested before the class, so freight is also worth nothing where it started.
    if (sameOrigin(*this, *system))
        return 0.0;
    const TMAINWORLD& world = system->mainWorld;
    // Freight pays by the destination's zone and ignores goods, base price and expiry: 5 tons to
    // an A zone bring 20000.
    if (cargoClass == CARGO_FREIGHT)
        return tons * (world.zone == 'R' ? 10000.0 : world.zone == 'A' ? 4000.0 : 2000.0);
    if (hazard[HAZ_PER] && system->universe->today > expiry)
        return 0.0;
    // Widened before multiplying, because tons times price can pass 32 bits.
    const auto value = static_cast<double>(int64_t{tons} * basePrice);
    return value * world.upp.XRATE() * world.upp.TRADEPRICEMOD(origin, world.upp);
}

double TCARGO::SALEPRICE(const TSYSTEM* system, TRAND& dice, int16_t broker, int16_t bribery, int16_t secondFee,
                         int16_t roll) const
{
    // Indexed by total - 2: a total of 7 gives 1.0, and totals above 15 stay at 4.0.
    static constexpr double kFactor[] = {0.4, 0.5, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5, 1.7, 2.0, 3.0, 4.0};
    double v = SALEPRICE(system);
    // Worthless lots and freight return before any throw, so they leave the dice untouched and pay
    // no fees.
    if (v == 0.0 || cargoClass == CARGO_FREIGHT)
        return v;
    // A nonzero roll stands for a die the caller already has, so just one more is thrown; 0 means
    // throw both here.
    int t = roll != 0 ? roll + dice.D(1) : dice.D(2);
    const int b = bribery / 2;
    // Skill and bribery are capped together: broker 3 with bribery 4 would add 5 but adds 4. The
    // deductions below use the uncapped values.
    t += std::min(broker + b, 4);
    v *= kFactor[std::clamp(t, 2, 15) - 2];
    // Bribery of 2 or 3 halves to 1 and costs nothing; bribery 4 gives b = 2 and takes 14 percent.
    if (b > 1)
        v *= 1.0 - 0.07 * b;
    v *= 1.0 - 0.025 * broker;
    // secondFee acts as a flag. The second cut is taken from what the first left: broker 4 keeps
    // 0.9 x 0.9 = 0.81.
    if (secondFee != 0)
        v *= 1.0 - 0.025 * broker;
    return v;
}

char* TCARGO::SONELINE(char* buffer, const TSYSTEM* system) const
{
    // Shared by the calls that pass no buffer, so the next such call overwrites the text.
    static char line[XRG_CARGO_LINE];
    static constexpr const char* kHazardText[XRG_HAZARDS] = {"COR ", "FLA ", "EXP ", "RAD ", "PER ", "FRA "};
    char* out = buffer ? buffer : line;
    int used = std::snprintf(out, XRG_CARGO_LINE, "%3dt %30s ", tons, goodsName ? goodsName : "");
    // snprintf returns the length it wanted, which may exceed the room. The test stops further
    // appends then, so the remaining size cannot wrap around.
    auto append = [&](const char* format, auto value) {
        if (used >= 0 && static_cast<std::size_t>(used) < XRG_CARGO_LINE)
            used += std::snprintf(out + used, XRG_CARGO_LINE - static_cast<std::size_t>(used), format, value);
    };
    if (system)
        append("%g ", SALEPRICE(system));
    append("(%g) ", PURCHASEPRICE());
    for (int h = 0; h < XRG_HAZARDS; ++h)
        if (hazard[h])
            append("%s", kHazardText[h]);
    return out;
}
