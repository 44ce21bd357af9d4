// A system's cargo, freight and passengers: nothing stored, everything drawn
// from the places of the systems and the universe's day.
#include "universe/system.h"

#include "core/build_variant.h"
#include "trade/tcargo.h"
#include "universe/universe.h"

#include <algorithm>
#include <cstdint>

namespace {

// One count's change by population: 1D + add, or (roll false) set to 0.
struct CountRule {
    bool roll;
    int16_t add;
};

// Throws no die and forces the count to 0, whatever modifier the destination gave.
constexpr CountRule Z{false, 0};
constexpr CountRule R(int16_t add) { return {true, add}; }

// n2, n1, n0 for populations 0 to 10.
constexpr CountRule kCountRules[11][3] = {
    {Z, Z, Z},           {R(-4), R(-4), Z},   {R(-2), R(-1), Z},    {R(-1), R(0), Z},
    {R(0), R(1), Z},     {R(1), R(2), Z},     {R(2), R(3), R(-3)},  {R(3), R(4), R(-3)},
    {R(4), R(5), R(-2)}, {R(5), R(6), R(-2)}, {R(-6), R(-7), R(0)},
};

// One passenger count's change: plus dice, less minus dice, plus add.
struct PassengerRule {
    // Dice counts, not values: {3, 1, 0} throws three dice and takes off one. The result may be
    // negative.
    int16_t plus;
    int16_t minus;
    int16_t add;
};

// High, middle and low passage for populations 0 to 10 (10 also stands for more).
constexpr PassengerRule kPassengerRules[11][3] = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, -2}, {2, 0, -6}}, {{1, 1, 0}, {1, 0, 0}, {2, 0, 0}},
    {{2, 2, 0}, {2, 1, 0}, {2, 0, 0}}, {{2, 1, 0}, {2, 1, 0}, {3, 1, 0}},   {{2, 1, 0}, {3, 2, 0}, {3, 1, 0}},
    {{3, 2, 0}, {3, 2, 0}, {3, 0, 0}}, {{3, 2, 0}, {3, 1, 0}, {3, 0, 0}},   {{3, 1, 0}, {3, 1, 0}, {4, 0, 0}},
    {{3, 1, 0}, {3, 0, 0}, {5, 0, 0}}, {{3, 0, 0}, {4, 0, 0}, {6, 0, 0}},
};

// The throws share one stream, so which goes first decides which draws are added and which are
// subtracted. The build setting picks the order.
int passengerRoll(TRAND& dice, const PassengerRule& rule)
{
    if constexpr (xrg::build::subtractedRollFirst) {
        const int minus = dice.D(rule.minus);
        return dice.D(rule.plus) - minus + rule.add;
    }
    // Kept in a local because C++ does not fix the order in which the two operands of a
    // subtraction are evaluated.
    const int plus = dice.D(rule.plus);
    return plus - dice.D(rule.minus) + rule.add;
}

// Saturates instead of wrapping, so a large count cannot turn negative.
int16_t toShort(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

bool samePlace(const TSYSTEM& a, const TSYSTEM& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Depends on the place, so two objects at the same coordinates get the same draws. Unsigned, so
// that callers' sums and products wrap in a defined way.
uint32_t seedOf(const TSYSTEM& s) { return static_cast<uint32_t>(s.universe->XYZSEED(s.x, s.y, s.z, SYSTEMRANGE)); }

void magic(TRAND& dice, uint32_t seed, uint32_t salt)
{
    dice.MAGIC(static_cast<int32_t>(seed), static_cast<int32_t>(salt));
}

// The array must end with a null pointer. Frees the lots as well as the array, and accepts a null
// list.
void freeList(TCARGO** list)
{
    if (!list)
        return;
    for (TCARGO** p = list; *p; ++p)
        delete *p;
    delete[] list;
}

// TCARGO::GENERATE leaves the class alone, so it is set here after the lots exist. The walk to the
// closing null also yields the count that callers return.
int16_t setClass(TCARGO** list, int16_t cargoClass)
{
    int16_t n = 0;
    for (TCARGO** p = list; *p; ++p, ++n)
        (*p)->cargoClass = cargoClass;
    return n;
}

}  // namespace

// Draws how many lots of size 2, 1 and 0 there are. The generator is returned in the state the
// count throws left it, and the lots must be drawn from it for a day to come out the same each
// time.
TRAND TSYSTEM::GENERATECARGOQUAN(int16_t& n2, int16_t& n1, int16_t& n0, int16_t cargoClass, const TSYSTEM* there,
                                 int32_t day) const
{
    TRAND dice;
    const auto d = static_cast<uint32_t>(day);
    int dm = 0;
    if (cargoClass == CARGO_FREIGHT) {
        // Freight needs a destination; without one there are no lots and the generator is returned
        // without a seed from here.
        if (!there) {
            n2 = n1 = n0 = 0;
            return dice;
        }
        // The sum is the same in both directions, so the two ways share a seed for a given day;
        // their counts still differ through population and tech level.
        magic(dice, (seedOf(*this) + seedOf(*there)) * d, (d + 1) ^ 0x40u);
        const int pop = there->mainWorld.upp.pop.value;
        // A destination of population 8 and tech 9 seen from tech 12 gives 1 + 3 = 4.
        dm = pop < 5 ? -3 : pop > 7 ? 1 : 0;
        dm += mainWorld.upp.tec.value - there->mainWorld.upp.tec.value;
    } else {
        magic(dice, seedOf(*this) * d, (d + static_cast<uint32_t>(cargoClass)) ^ 0x40u);
    }
    dm = std::clamp(dm, -8, 8);
    int counts[3] = {dm, dm, dm};
    const int pop = mainWorld.upp.pop.value;
    // Outside 0 to 10 no die is thrown and the counts stay at the modifier.
    if (pop >= 0 && pop <= 10) {
        for (int k = 0; k < 3; ++k) {
            const CountRule& rule = kCountRules[pop][k];
            // At population 7 with modifier 2, a die of 4 gives 2 + 4 + 3 = 9 lots of size 2.
            counts[k] = rule.roll ? counts[k] + dice.D(1) + rule.add : 0;
        }
    }
    n2 = toShort(std::max(counts[0], 0));
    n1 = toShort(std::max(counts[1], 0));
    n0 = toShort(std::max(counts[2], 0));
    return dice;
}

TRAND TSYSTEM::GENERATECARGOWEEKQUAN(int16_t& n2, int16_t& n1, int16_t& n0, int16_t cargoClass,
                                     const TSYSTEM* there) const
{
    // The week number takes the place of the day, so days 700 to 706 all give the same counts and
    // seed.
    return GENERATECARGOQUAN(n2, n1, n0, cargoClass, there, universe->today / 7);
}

TRAND TSYSTEM::GENERATECARGODAYQUAN(int16_t& n2, int16_t& n1, int16_t& n0, int16_t cargoClass, const TSYSTEM* there,
                                    int32_t offset) const
{
    TRAND dice = GENERATECARGOQUAN(n2, n1, n0, cargoClass, there, universe->today + offset);
    // A day gets a quarter of the count, rounded to nearest with halves up: 1 gives 0, 2 to 5 give
    // 1, 6 gives 2.
    n2 = static_cast<int16_t>((n2 + 2) / 4);
    n1 = static_cast<int16_t>((n1 + 2) / 4);
    n0 = static_cast<int16_t>((n0 + 2) / 4);
    return dice;
}

// Replaces the list with n2 + n1 + n0 new lots, largest size first, which the caller then owns. On
// entry the list must be null or one built this way, since its old contents are freed.
int16_t TSYSTEM::GENERATECARGO(int16_t n2, int16_t n1, int16_t n0, TCARGO**& list, TRAND& dice) const
{
    freeList(list);
    // Cleared before allocating, so a failed allocation does not leave the caller a freed pointer.
    list = nullptr;
    const int n = n2 + n1 + n0;
    // The () sets each slot to null. The extra slot is the end mark that freeList and setClass
    // rely on.
    list = new TCARGO*[static_cast<std::size_t>(n) + 1]();
    int k = 0;
    for (const auto& [count, size] : {std::pair{n2, 2}, std::pair{n1, 1}, std::pair{n0, 0}}) {
        for (int i = 0; i < count; ++i, ++k) {
            list[k] = new TCARGO;
            list[k]->GENERATE(dice, this, static_cast<int16_t>(size));
        }
    }
    return static_cast<int16_t>(n);
}

int16_t TSYSTEM::GENERATECARGOWEEK(TCARGO**& list) const
{
    int16_t n2, n1, n0;
    TRAND dice = GENERATECARGOWEEKQUAN(n2, n1, n0, CARGO_SPECULATIVE, nullptr);
    GENERATECARGO(n2, n1, n0, list, dice);
    return setClass(list, CARGO_SPECULATIVE);
}

int16_t TSYSTEM::GENERATEFREIGHTWEEK(TCARGO**& list, const TSYSTEM* there) const
{
    int16_t n2, n1, n0;
    TRAND dice = GENERATECARGOWEEKQUAN(n2, n1, n0, CARGO_FREIGHT, there);
    GENERATECARGO(n2, n1, n0, list, dice);
    return setClass(list, CARGO_FREIGHT);
}

int16_t TSYSTEM::GENERATECARGODAY(TCARGO**& list) const
{
    int16_t n2, n1, n0;
    TRAND dice = GENERATECARGODAYQUAN(n2, n1, n0, CARGO_SPECULATIVE, nullptr, 0);
    GENERATECARGO(n2, n1, n0, list, dice);
    return setClass(list, CARGO_SPECULATIVE);
}

int16_t TSYSTEM::GENERATEFREIGHTDAY(TCARGO**& list, const TSYSTEM* there) const
{
    int16_t n2, n1, n0;
    TRAND dice = GENERATECARGODAYQUAN(n2, n1, n0, CARGO_FREIGHT, there, 0);
    GENERATECARGO(n2, n1, n0, list, dice);
    return setClass(list, CARGO_FREIGHT);
}

// Builds what is on offer today from the lots of the last seven days, thinning older days more.
// Each day is redrawn from its own seed, so a lot gets the same survival draw on each later day
// while the limit falls: once gone, it stays gone.
int16_t TSYSTEM::GENERATETODAY(TCARGO**& list, int16_t cargoClass, const TSYSTEM* there) const
{
    std::vector<TCARGO*> waiting;
    for (int i = 0; i <= 6; ++i) {
        int16_t n2, n1, n0;
        TRAND dice = GENERATECARGODAYQUAN(n2, n1, n0, cargoClass, there, i - 6);
        TCARGO** day = nullptr;
        GENERATECARGO(n2, n1, n0, day, dice);
        for (TCARGO** p = day; *p; ++p) {
            // Day i = 0 is six days ago and keeps a draw of 0 only; i = 6 is today and keeps all.
            // A lot with draw 4 is offered for three days, at i = 6, 5 and 4.
            if (dice.RAND() % 7 <= static_cast<unsigned>(i))
                waiting.push_back(*p);
            else
                delete *p;
        }
        // Frees the array alone; its lots were either deleted or handed to waiting.
        delete[] day;
    }
    list = new TCARGO*[waiting.size() + 1]();
    std::ranges::copy(waiting, list);
    return setClass(list, cargoClass);
}

int16_t TSYSTEM::GENERATECARGOTODAY(TCARGO**& list) const { return GENERATETODAY(list, CARGO_SPECULATIVE, nullptr); }

int16_t TSYSTEM::GENERATEFREIGHTTODAY(TCARGO**& list, const TSYSTEM* there) const
{
    // Returns without touching the list. A null destination goes on instead and ends in an empty
    // list.
    if (there && samePlace(*this, *there))
        return 0;
    return GENERATETODAY(list, CARGO_FREIGHT, there);
}

// One day's raw passenger counts, which can be negative; GENERATEPASSENGERSTODAY raises them to 0
// after quartering.
void TSYSTEM::GENERATEPASSENGERS(int32_t day, const TSYSTEM* there, int16_t& high, int16_t& middle, int16_t& low) const
{
    if (!there || samePlace(*this, *there)) {
        high = middle = low = 0;
        return;
    }
    const int pop = there->mainWorld.upp.pop.value;
    const int dm = mainWorld.upp.tec.value - there->mainWorld.upp.tec.value + (pop <= 4 ? -3 : pop >= 8 ? 1 : 0);
    TRAND dice;
    magic(dice, seedOf(*this) + seedOf(*there), static_cast<uint32_t>(day) ^ 0x40u);
    // Higher populations use the last row of the table.
    const int here = std::min<int>(mainWorld.upp.pop.value, 10);
    int counts[3] = {dm, dm, dm};
    if (here >= 0)
        for (int k = 0; k < 3; ++k)
            counts[k] += passengerRoll(dice, kPassengerRules[here][k]);
    high = toShort(counts[0]);
    middle = toShort(counts[1]);
    low = toShort(counts[2]);
}

// Adds up six days of passengers, where i is the age in days, the reverse of the index in
// GENERATETODAY.
void TSYSTEM::GENERATEPASSENGERSTODAY(const TSYSTEM* there, int16_t& high, int16_t& middle, int16_t& low) const
{
    high = middle = low = 0;
    if (!there || samePlace(*this, *there))
        return;
    const int32_t today = universe->today;
    for (int i = 0; i <= 5; ++i) {
        int16_t counts[3];
        GENERATEPASSENGERS(today - i, there, counts[0], counts[1], counts[2]);
        for (int16_t& c : counts)
            c = static_cast<int16_t>(std::max((c + 2) / 4, 0));
        if (i > 0) {
            TRAND dice;
            // The other salt gives departures a stream apart from the counts. It is tied to the
            // day of arrival, so the draws repeat on later days while the limit i grows, and
            // whoever has left stays away.
            magic(dice, seedOf(*this) + seedOf(*there), static_cast<uint32_t>(today - i) ^ 0x80u);
            for (int16_t& c : counts) {
                // The count shrinks inside the loop, so the starting value is kept to give each
                // passenger exactly one draw.
                const int16_t start = c;
                for (int16_t p = 0; p < start; ++p)
                    if (dice.RAND() % 7 < static_cast<unsigned>(i))
                        --c;
            }
        }
        high = toShort(high + counts[0]);
        middle = toShort(middle + counts[1]);
        low = toShort(low + counts[2]);
    }
}
