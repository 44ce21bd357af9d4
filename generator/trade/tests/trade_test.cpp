/*
 * Checks cargo prices, consignment lines, consignment generation, daily and weekly lot counts and
 * lists, and passenger numbers against rules written out a second time here. Many expected results
 * come from a second TRAND brought to the same seed or state as the one under test, so the order
 * and number of draws matter as much as the formulas, and several tests also compare the final
 * dice state. Place supplies a world with a chosen profile in its own universe, while lots and
 * freeList handle the null-terminated arrays of TCARGO pointers that the list calls hand back.
 * Tests that need named goods write the goods file before generating anything.
 */
#include "test_support.h"
#include "xrgobj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace {

// Values that stop after the ninth field, such as Tools, name no price and so get the default of
// 4000. kLists repeats this table as data, so a change here has to be made there too.
const char* kGoodsIni =
    "[Goods]\n"
    "NATRES=Raw\nPROCRES=Processed\nMANRES=Made\nINFO=Data\nNOVEL=Odd\n"
    "NATRES1=5;Grain;O;0;0;0;0;8;0;1000\n"
    "NATRES2=5;Ore;I;0;0;0;0;0;0;2000\n"
    "PROCRES1=5;Steel;I;4;5;6;7;0;8;3000;9\n"
    "MANRES1=5;Tools;X;0;0;0;0;0;0\n"
    "INFO1=5;Plans;X;0;0;0;0;0;0\n"
    "NOVEL1=5;Curios;X;0;0;0;0;0;0\n";

// A system of the two-dimensional model with a profile of the test's choosing.
struct Place {
    // Declared before system because members are initialised in declaration order and system is
    // generated from this universe. The destructor's body runs before the members go, so DELETE
    // still finds the universe alive.
    std::unique_ptr<TIMPERIUM> universe = std::make_unique<TIMPERIUM>();
    TSYSTEM* system;

    explicit Place(int32_t x, int32_t y = 0) : system(universe->GENERATE(x, y, 0)) {}
    ~Place() { universe->DELETE(system); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    // Position 7 of the text is the dash and is skipped: "A866744-C" gives port A, the digits 8,
    // 6, 6, 7, 4, 4 and tech C. SETTRADE comes last because the trade classes have to follow the
    // digits just assigned.
    Place& profile(const char* uwp)
    {
        TUPP& upp = system->mainWorld.upp;
        upp.por.ASSIGN(int16_t{uwp[0]});
        TDIGIT* digits[] = {&upp.siz, &upp.atm, &upp.hyd, &upp.pop, &upp.gov, &upp.law};
        for (int i = 0; i < 6; ++i)
            digits[i]->ASSIGN(uwp[1 + i]);
        upp.tec.ASSIGN(uwp[8]);
        upp.SETTRADE();
        return *this;
    }
};

// The vector only borrows the lots; the array still has to go to freeList. A null list gives the
// same empty result as one that holds nothing but its terminator.
std::vector<TCARGO*> lots(TCARGO** list)
{
    std::vector<TCARGO*> v;
    for (TCARGO** p = list; p && *p; ++p)
        v.push_back(*p);
    return v;
}

// The lots go first, since the array is the only record of them. Null is accepted, but a list must
// come from new[], so a local array may not be passed.
void freeList(TCARGO** list)
{
    for (TCARGO* lot : lots(list))
        delete lot;
    delete[] list;
}

// The expiry day is appended as a number so that two lists that differ only in their expiry days
// still give different texts.
std::string describe(TCARGO** list)
{
    std::string text;
    for (TCARGO* lot : lots(list))
        text += std::string(lot->SONELINE(nullptr, nullptr)) + std::to_string(lot->expiry) + "\n";
    return text;
}

// Freight is paid by the ton: 3 tons cost 1000 each at the origin, and deliver 10000 each to zone
// R, 4000 to A and 2000 to the other two zones tried.
TEST(CargoPrices, FreightByTheDeliveryWorldsZone)
{
    Place here(1), there(5);
    TCARGO lot;
    lot.cargoClass = CARGO_FREIGHT;
    lot.tons = 3;
    lot.x = here.system->x;
    EXPECT_DOUBLE_EQ(lot.PURCHASEPRICE(), 3000.0);
    const struct {
        char zone;
        double price;
    } cases[] = {{'R', 30000.0}, {'A', 12000.0}, {'G', 6000.0}, {'X', 6000.0}};
    for (const auto& c : cases) {
        there.system->mainWorld.zone = c.zone;
        EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system), c.price) << c.zone;
        TRAND dice;
        EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system, dice, 2, 4, 1, 0), c.price);
        // A TRAND that has drawn nothing is at state 1, so this shows that freight makes no draw
        // even when broker and bribery levels are passed.
        EXPECT_EQ(dice.state, 1u);
    }
    // Where it is offered it fetches nothing.
    here.system->mainWorld.zone = 'R';
    EXPECT_DOUBLE_EQ(lot.SALEPRICE(here.system), 0.0);
}

TEST(CargoPrices, CargoUsesBothWorldsFactors)
{
    Place there(7);
    // An agricultural origin sold at an Ag and Ri world.
    there.profile("A866744-C");
    TCARGO lot;
    lot.tons = 10;
    lot.basePrice = 500000;
    // Setting these three digits to 5 and leaving the rest at their defaults makes SETTRADE yield
    // exactly Ag and Ni, which the first assertion pins down before the price relies on it.
    lot.origin.pop.ASSIGN(int16_t{5});
    lot.origin.atm.ASSIGN(int16_t{5});
    lot.origin.hyd.ASSIGN(int16_t{5});
    lot.origin.SETTRADE();
    ASSERT_EQ(lot.origin.trade, 1u << static_cast<int>(TTRADECLASS::Ag) | 1u << static_cast<int>(TTRADECLASS::Ni));
    ASSERT_TRUE(there.system->mainWorld.upp.trade >> static_cast<int>(TTRADECLASS::Ri) & 1u);
    // Both take Ag from the origin: (4 + 2) / 4; starport A at tech 12: 0.85. Past 32 bits: 5e6 credits.
    EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system), 5e6 * 0.85 * 1.5);
}

TEST(CargoPrices, PerishableLotsLoseTheirValueAfterTheExpiryDay)
{
    Place there(3);
    there.profile("A866744-C");
    TCARGO lot;
    lot.tons = 1;
    lot.basePrice = 1000;
    lot.hazard[HAZ_PER] = 1;
    lot.expiry = 100;
    // The expiry day itself still counts as fresh: day 100 sells, day 101 fetches nothing.
    there.universe->today = 100;
    EXPECT_GT(lot.SALEPRICE(there.system), 0.0);
    there.universe->today = 101;
    EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system), 0.0);
}

TEST(CargoPrices, ActualValueRoll)
{
    Place there(3);
    there.profile("A866744-C");
    TCARGO lot;
    lot.tons = 1;
    lot.basePrice = 1000;
    // This overload takes no dice, so it gives the steady base price that the rolled factors
    // multiply.
    const double v = lot.SALEPRICE(there.system);
    // Indexed by the roll minus 2: a 2 pays 0.4 of the value, a 7 pays exactly the value, and the
    // last entry, for 15, pays four times it.
    const double factor[] = {0.4, 0.5, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5, 1.7, 2.0, 3.0, 4.0};
    for (int32_t seed = 0; seed < 40; ++seed) {
        TRAND probe;
        probe.SRAND(seed);
        const int roll = probe.D(2);
        TRAND dice;
        // Each priced call is preceded by the same seed, so it replays the roll that probe has
        // already revealed. Without the reseeding the second call would go on from where the first
        // stopped.
        dice.SRAND(seed);
        EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system, dice, 0, 0, 0, 0), v * factor[roll - 2]);
        // Broker 3 and bribery 4: the DM is capped at 4, then both fees.
        dice.SRAND(seed);
        EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system, dice, 3, 4, 0, 0), v * factor[roll + 4 - 2] * 0.86 * 0.925);
        dice.SRAND(seed);
        EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system, dice, 3, 4, 1, 0),
                         v * factor[roll + 4 - 2] * 0.86 * 0.925 * 0.925);
        // A given roll adds 1D; the table ends at 15.
        probe.SRAND(seed);
        const int die = probe.D(1);
        dice.SRAND(seed);
        // With 12 given, a die of 1 makes 13 and a factor of 2.0, a 2 makes 14 and 3.0, and 3 or
        // more is held at 15 and 4.0.
        EXPECT_DOUBLE_EQ(lot.SALEPRICE(there.system, dice, 0, 0, 0, 12), v * factor[std::min(12 + die, 15) - 2]);
    }
}

TEST(CargoLine, TextsOfAConsignment)
{
    Place there(3);
    there.system->mainWorld.zone = 'A';
    TCARGO lot;
    lot.cargoClass = CARGO_FREIGHT;
    lot.tons = 12;
    lot.goodsName = "Ore";
    lot.hazard[HAZ_COR] = lot.hazard[HAZ_FRA] = 1;
    // Zone A pays 4000 a ton, so 12 tons sell for 48000; the bracketed 12000 is the purchase price
    // at 1000 a ton.
    EXPECT_STREQ(lot.SONELINE(nullptr, there.system), " 12t                            Ore 48000 (12000) COR FRA ");
    char buffer[XRG_CARGO_LINE];
    lot.goodsName = nullptr;
    // A caller's buffer is filled and handed back. With neither a name nor a destination, those
    // columns stay blank but keep their width, so the bracketed price does not move.
    EXPECT_EQ(lot.SONELINE(buffer, nullptr), buffer);
    EXPECT_STREQ(buffer, " 12t                                (12000) COR FRA ");
}

// Dice whose next 2D comes out as `total`.
TRAND rolling(int total)
{
    // Tries seeds in turn and returns fresh dice for the first that fits, because probe has
    // already spent its roll. The search has no upper limit, so a total outside 2 to 12 would keep
    // it running.
    for (int32_t seed = 1;; ++seed) {
        TRAND probe;
        probe.SRAND(seed);
        if (probe.D(2) == total) {
            TRAND dice;
            dice.SRAND(seed);
            return dice;
        }
    }
}

TEST(CargoGeneration, ListByTheOriginsClassifications)
{
    stelvane_test::writeHomeFile("XRG.INI", kGoodsIni);
    // Each case fixes the 2D roll and names the list and phylum request it must lead to. For
    // example, A8665AA-8 with a roll of 2 gets +2 for government and law, lands on 4 and asks for
    // a natural good of phylum O.
    const struct {
        const char* uwp;
        int roll;
        TGOODTYPE list;
        int16_t request;
    } cases[] = {
        {"A866500-8", 3, GOODS_NATRES, PHYLUM_ANY},  {"A866500-8", 4, GOODS_NATRES, PHYLUM_O},
        {"A866500-8", 7, GOODS_PROCRES, PHYLUM_O},   {"A866500-8", 9, GOODS_MANRES, PHYLUM_ANY},
        {"A866500-8", 12, GOODS_NOVEL, PHYLUM_ANY},  {"A8665AA-8", 2, GOODS_NATRES, PHYLUM_O},    // G+L = 2
        {"A868844-C", 6, GOODS_PROCRES, PHYLUM_ANY},                                              // Ri
        {"A000000-5", 8, GOODS_NATRES, PHYLUM_I},    {"A000000-5", 12, GOODS_PROCRES, PHYLUM_I},  // As, Ba: -5
        {"A8479AA-C", 2, GOODS_PROCRES, PHYLUM_ANY},                                              // In, G+L = 2
        {"A8879AA-C", 2, GOODS_INFO, PHYLUM_ANY},                                                 // none, G+L+P = 3
        {"A8879AA-C", 12, GOODS_NOVEL, PHYLUM_ANY},
    };
    for (const auto& c : cases) {
        Place here(2);
        here.profile(c.uwp);
        TRAND dice = rolling(c.roll);
        TCARGO lot;
        // Starts at a value no request has, so a call that forgot to set it would fail the
        // comparison below.
        int16_t request = -1;
        const TGOODS* goods = lot.GETTHEGOODS(dice, here.system, request);
        EXPECT_EQ(goods->goodType, c.list) << c.uwp << " " << c.roll;
        EXPECT_EQ(request, c.request) << c.uwp << " " << c.roll;
    }
    EXPECT_NE(TCARGO::NATURAL, nullptr);
    // The file numbers NATRES1 and NATRES2 and has no NATRES3, so reading stops after two goods.
    EXPECT_EQ(TCARGO::NATURAL->list.size(), 2u);
}

// The goods of kGoodsIni: weight, phylum (0 O, 1 I, 2 other), thresholds COR
// FLA EXP RAD PER FRA, price, extra.
struct Good {
    const char* name;
    int weight, phylum;
    // Indexed by the HAZ_ values, whose order differs from the order in which the hazards are
    // rolled.
    std::array<int, 6> threshold;
    int32_t price;
    int16_t extra;
};
// Indexed by TGOODTYPE, so the entries must stay in the order natural, processed, manufactured,
// information, novelty.
const std::vector<Good> kLists[5] = {
    {{"Grain", 5, 0, {0, 0, 0, 0, 8, 0}, 1000, 0}, {"Ore", 5, 1, {0, 0, 0, 0, 0, 0}, 2000, 0}},
    {{"Steel", 5, 1, {4, 5, 6, 7, 0, 8}, 3000, 9}},
    {{"Tools", 5, 2, {}, 4000, 0}},
    {{"Plans", 5, 2, {}, 4000, 0}},
    {{"Curios", 5, 2, {}, 4000, 0}},
};

// A consignment of size 2 as the rules make it from `probe`: the list by the
// world's row and its roll, the weighted pick, the hazards COR FLA FRA RAD EXP
// PER for non-zero thresholds, 1D + 10 tons and, when perishable, today + 6D.
// False when the request matches no good of the list.
struct Lot {
    // The field order matters: ConsignmentFromItsOrigin fills a Lot by position from a TCARGO, and
    // the defaulted comparison then covers all the fields at once.
    std::string name;
    std::array<int16_t, 6> hazard{};
    int16_t tons = 0, phylum = 0, extra = 0;
    int32_t price = 0, expiry = 0;
    bool operator==(const Lot&) const = default;
};
bool lotByTheRules(TRAND& probe, bool agricultural, int dm, int32_t today, Lot& lot)
{
    // Rows of the list table, rolls 3 (and below) to 12 (and above): list, and
    // the phylum asked for (2 any).
    struct Cell {
        int list, request;
    };
    // Rolls 7 and 8 of this table ask for a processed good of phylum O, while the only processed
    // good in kLists is Steel, of phylum I. Those rolls therefore end in a false return.
    static const Cell kAg[10] = {{0, 2}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 2}, {3, 2}, {3, 2}, {4, 2}};
    static const Cell kNone[10] = {{0, 2}, {0, 2}, {3, 2}, {1, 2}, {1, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 2}, {4, 2}};
    // Holding the sum to 3..12 keeps the index below within the ten cells: a roll of 12 with a DM
    // of 3 makes 15 and still uses the last one.
    const int roll = std::clamp(probe.D(2) + dm, 3, 12);
    const Cell cell = (agricultural ? kAg : kNone)[roll - 3];
    const std::vector<Good>& goods = kLists[cell.list];
    const auto asked = [&](const Good& g) { return cell.request == 2 || g.phylum == cell.request; };
    int total = 0;
    for (const Good& g : goods)
        total += asked(g) ? g.weight : 0;
    // Leaves before the pick is drawn, so after a false return probe is no longer in step with the
    // generator and must not be compared with it.
    if (total == 0)
        return false;
    // With Grain and Ore at weight 5 each and any good asked for, the total is 10: 0 to 4 picks
    // Grain, 5 to 9 Ore. For 7, Grain leaves 2 and Ore takes it to -3, which ends the search.
    int r = probe.RAND() % total;
    const Good* good = &goods.front();
    for (const Good& g : goods)
        if (asked(g) && (r -= g.weight) < 0) {
            good = &g;
            break;
        }
    lot.name = good->name;
    // The order of this list is the order of the draws and has to match the generator's. A zero
    // threshold draws nothing, so Ore costs no rolls, Grain one and Steel five.
    for (const int h : {HAZ_COR, HAZ_FLA, HAZ_FRA, HAZ_RAD, HAZ_EXP, HAZ_PER})
        if (good->threshold[static_cast<std::size_t>(h)])
            lot.hazard[static_cast<std::size_t>(h)] = probe.D(2) >= good->threshold[static_cast<std::size_t>(h)];
    lot.extra = good->extra;
    lot.price = good->price;
    lot.phylum = static_cast<int16_t>(good->phylum);
    lot.tons = static_cast<int16_t>(probe.D(1) + 10);
    // The 6D are drawn only for a perishable lot; an unconditional roll would move the state on
    // and fail the dice comparison. With today at 50 the expiry falls on days 56 to 86.
    lot.expiry = lot.hazard[HAZ_PER] ? today + probe.D(6) : 0;
    return true;
}

TEST(CargoGeneration, ConsignmentFromItsOrigin)
{
    stelvane_test::writeHomeFile("XRG.INI", kGoodsIni);
    // Hi only (no row of its own), government, law and population 9+: 2D + 3;
    // Ag: 2D.
    const struct {
        const char* profile;
        bool agricultural;
        int dm;
    } worlds[] = {{"A8879AA-C", false, 3}, {"A566555-8", true, 0}};
    for (const auto& world : worlds) {
        Place here(9, 4);
        here.profile(world.profile);
        here.universe->today = 50;
        int checked = 0;
        for (int32_t seed = 1; seed < 400; ++seed) {
            TRAND dice;
            dice.SRAND(seed);
            // A copy taken before any draw, so the rules and the generator each use the same
            // sequence without disturbing the other.
            TRAND probe = dice;
            Lot want;
            if (!lotByTheRules(probe, world.agricultural, world.dm, 50, want))
                continue;
            TCARGO lot;
            lot.GENERATE(dice, here.system, 2);
            EXPECT_EQ(lot.x, 9);
            EXPECT_EQ(lot.y, 4);
            EXPECT_STREQ(lot.origin.SUPP(), world.profile);
            ASSERT_NE(lot.goodsName, nullptr);
            const Lot got{lot.goodsName, lot.hazard, lot.tons, lot.phylum, lot.extra, lot.basePrice, lot.expiry};
            EXPECT_TRUE(got == want) << world.profile << " seed " << seed << ": " << got.name << " " << want.name;
            EXPECT_EQ(dice.state, probe.state) << world.profile << " seed " << seed;
            ++checked;
        }
        // Guards against a loop that skips nearly everything. The agricultural world loses rolls 7
        // and 8, 11 of the 36 outcomes, which leaves about 277 of the 399 seeds.
        EXPECT_GT(checked, 250);
    }
}

TEST(CargoGeneration, WithoutGoodsTheLotsHaveEmptyNames)
{
    stelvane_test::MessageRecorder recorder;
    Place here(1);
    here.profile("A8879AA-C");
    TRAND dice;
    TCARGO lot;
    lot.GENERATE(dice, here.system, 0);
    ASSERT_NE(lot.goodsName, nullptr);
    EXPECT_STREQ(lot.goodsName, "");
    // With nothing to pick from, the list yields its placeholder good, whose price is the default
    // of 4000 credits a ton.
    EXPECT_EQ(lot.basePrice, 4000);
    // 2D for the list, one pick, 1D for the tons.
    TRAND probe;
    probe.D(2);
    // The pick costs a draw even when the list is empty, because TGOODS::GENERATE draws before it
    // looks at the sum. The placeholder's thresholds are zero, so no hazard rolls follow.
    probe.RAND();
    probe.D(1);
    EXPECT_EQ(dice.state, probe.state);
}

// Returned unsigned so that the sums and products built from it wrap at 32 bits; the same
// arithmetic on signed values could overflow, which is undefined.
uint32_t systemSeed(const Place& p)
{
    return static_cast<uint32_t>(p.universe->XYZSEED(p.system->x, p.system->y, p.system->z, SYSTEMRANGE));
}

// What each count of a population row does: add 1D and `add`, or set 0.
struct Row {
    bool roll;
    // Without a roll this is only a flag: 0 clears the count, DM included, and any other value
    // leaves the DM standing alone.
    int add;
};
constexpr Row kSet0{false, 0};

// The counts' rows for populations 0 to 11 (above 10: unchanged).
const Row kCountRows[12][3] = {
    {kSet0, kSet0, kSet0},
    {{true, -4}, {true, -4}, kSet0},
    {{true, -2}, {true, -1}, kSet0},
    {{true, -1}, {true, 0}, kSet0},
    {{true, 0}, {true, 1}, kSet0},
    {{true, 1}, {true, 2}, kSet0},
    {{true, 2}, {true, 3}, {true, -3}},
    {{true, 3}, {true, 4}, {true, -3}},
    {{true, 4}, {true, 5}, {true, -2}},
    {{true, 5}, {true, 6}, {true, -2}},
    {{true, -6}, {true, -7}, {true, 0}},
    {{false, 1}, {false, 1}, {false, 1}},
};

// The counts by the row of `population`, from `dice` and a DM.
std::tuple<int, int, int> countsByRow(int population, TRAND& dice, int dm)
{
    // All three counts start from the DM and draw in the order n2, n1, n0. For population 5 and a
    // DM of -3, dice of 1 and 4 give -1 and 3, the third is cleared, and the result is 0, 3, 0.
    int n[3] = {dm, dm, dm};
    for (int k = 0; k < 3; ++k) {
        const Row& row = kCountRows[population][k];
        if (row.roll)
            n[k] += dice.D(1) + row.add;
        else if (!row.add)
            n[k] = 0;
    }
    return {std::max(n[0], 0), std::max(n[1], 0), std::max(n[2], 0)};
}

// Widens the counts to the int tuple that countsByRow returns, so the two can be compared and
// printed directly.
std::tuple<int, int, int> counts(int16_t n2, int16_t n1, int16_t n0) { return {n2, n1, n0}; }

TEST(TradeCounts, PopulationTables)
{
    Place here(4);
    // Only the population digit changes from one profile to the next, so it alone selects the row.
    const char* profiles[] = {"A8860AA-C", "A8861AA-C", "A8862AA-C", "A8863AA-C", "A8864AA-C", "A8865AA-C",
                              "A8866AA-C", "A8867AA-C", "A8868AA-C", "A8869AA-C", "A886AAA-C", "A886BAA-C"};
    for (int population = 0; population < 12; ++population) {
        here.profile(profiles[population]);
        for (const int16_t cargoClass : {int16_t{0}, int16_t{2}}) {
            for (int32_t day = 0; day < 40; ++day) {
                TRAND probe;
                const auto d = static_cast<uint32_t>(day);
                // The class enters the second argument only, so on one day two classes share the
                // first argument but not the second.
                probe.MAGIC(static_cast<int32_t>(systemSeed(here) * d),
                            static_cast<int32_t>((d + static_cast<uint32_t>(cargoClass)) ^ 0x40u));
                const auto expected = countsByRow(population, probe, 0);
                int16_t n2, n1, n0;
                // The dice come back by value at the point where the counts stopped drawing, ready
                // for the lots to be generated from them. That makes their state part of the
                // result.
                const TRAND dice = here.system->GENERATECARGOQUAN(n2, n1, n0, cargoClass, nullptr, day);
                EXPECT_EQ(counts(n2, n1, n0), expected) << population << " day " << day;
                EXPECT_EQ(dice.state, probe.state);
            }
        }
    }
}

// Freight's DM: -3 towards a population below 5, +1 above 7, then the tech
// levels' difference, held to -8..+8; the counts of population 5 then add 1D + 1
// and 1D + 2.
TEST(TradeCounts, FreightByTheDestinationsPopulationAndTech)
{
    Place here(6, 2), there(12, 30);
    here.universe->today = 0;
    // In the fifth case a population of 8 gives +1 and tech 12 against 9 gives +3, together 4. The
    // last two reach 16 and -18 before they are held to 8 and -8.
    const struct {
        const char* here;
        const char* there;
        int dm;
    } cases[] = {
        {"A8865AA-9", "A8864AA-9", -3}, {"A8865AA-9", "A8865AA-9", 0},  {"A8865AA-9", "A8867AA-9", 0},
        {"A8865AA-9", "A8868AA-9", 1},  {"A8865AA-C", "A8868AA-9", 4},  {"A8865AA-3", "A886AAA-9", -5},
        {"A8865AA-F", "A8868AA-0", 8},  {"A8865AA-0", "A8862AA-F", -8},
    };
    for (const auto& c : cases) {
        here.profile(c.here);
        there.profile(c.there);
        for (int32_t day = 1; day < 30; ++day) {
            TRAND probe;
            const auto d = static_cast<uint32_t>(day);
            // With a destination the two systems' seeds are added before the day multiplies them,
            // and freight adds 1 to the day in the second argument.
            probe.MAGIC(static_cast<int32_t>((systemSeed(here) + systemSeed(there)) * d),
                        static_cast<int32_t>((d + 1) ^ 0x40u));
            const auto expected = countsByRow(5, probe, c.dm);
            int16_t n2, n1, n0;
            here.system->GENERATECARGOQUAN(n2, n1, n0, CARGO_FREIGHT, there.system, day);
            EXPECT_EQ(counts(n2, n1, n0), expected) << c.here << " to " << c.there << " day " << day;
        }
    }
}

// A day's counts are the counts of day today + offset, each (count + 2) / 4.
TEST(TradeCounts, DayCountsAreAQuarterRoundedOfThatDaysCounts)
{
    Place here(6, 2);
    here.profile("A8869AA-C");
    here.universe->today = 900;
    // The world's date and the offset are varied separately, because only their sum may decide the
    // dice: day 906 with offset -6 has to use the dice of day 900.
    for (const int32_t offset : {0, -1, -3, -6}) {
        for (int32_t today = 900; today < 940; ++today) {
            here.universe->today = today;
            TRAND probe;
            const auto d = static_cast<uint32_t>(today + offset);
            probe.MAGIC(static_cast<int32_t>(systemSeed(here) * d), static_cast<int32_t>(d ^ 0x40u));
            const auto [c2, c1, c0] = countsByRow(9, probe, 0);
            int16_t n2, n1, n0;
            const TRAND dice = here.system->GENERATECARGODAYQUAN(n2, n1, n0, CARGO_SPECULATIVE, nullptr, offset);
            // Adding 2 before the division rounds to the nearest quarter, halves upwards: 9 gives
            // 2, 10 gives 3. The counts are already held at 0 or more by then.
            EXPECT_EQ(counts(n2, n1, n0), (std::tuple{(c2 + 2) / 4, (c1 + 2) / 4, (c0 + 2) / 4}))
                << today << " " << offset;
            EXPECT_EQ(dice.state, probe.state);
        }
    }
}

// Today's lots: of each of the last seven days (oldest first) the lots that
// a draw modulo 7 at most i keeps, i = 6 being today.
TEST(TradeLists, TodayKeepsOfEachDayTheLotsItsDrawsLeave)
{
    stelvane_test::writeHomeFile("XRG.INI", kGoodsIni);
    Place here(6, 2), there(12, 30);
    here.profile("A8869AA-C");
    there.profile("B8867AA-9");
    for (const int32_t today : {3000, 3001, 3002}) {
        here.universe->today = today;
        for (const int16_t cargoClass : {int16_t{CARGO_SPECULATIVE}, int16_t{CARGO_FREIGHT}}) {
            std::vector<std::tuple<int16_t, std::string, int32_t>> expected;
            for (int i = 0; i <= 6; ++i) {
                int16_t n2, n1, n0;
                // These dice are carried on through the lots and then the draws that keep or drop
                // them, so the three steps cannot be reordered or given dice of their own.
                TRAND dice = here.system->GENERATECARGODAYQUAN(n2, n1, n0, cargoClass, there.system, i - 6);
                TCARGO** day = nullptr;
                here.system->GENERATECARGO(n2, n1, n0, day, dice);
                for (TCARGO* lot : lots(day))
                    if (dice.RAND() % 7 <= static_cast<unsigned>(i))
                        expected.emplace_back(lot->tons, lot->goodsName, lot->expiry);
                freeList(day);
            }
            TCARGO** list = nullptr;
            const int16_t count = here.system->GENERATETODAY(list, cargoClass, there.system);
            std::vector<std::tuple<int16_t, std::string, int32_t>> got;
            for (TCARGO* lot : lots(list)) {
                got.emplace_back(lot->tons, lot->goodsName, lot->expiry);
                EXPECT_EQ(lot->cargoClass, cargoClass);
            }
            EXPECT_EQ(count, static_cast<int16_t>(got.size()));
            EXPECT_EQ(got, expected) << today << " class " << cargoClass;
            EXPECT_GT(got.size(), 0u);
            freeList(list);
        }
    }
}

TEST(TradeCounts, WeekCountsHoldForTheWholeWeek)
{
    Place here(6, 2), there(7, 2);
    here.profile("A8869AA-C");
    there.profile("A8867AA-9");
    // The dice state is returned with the counts, since two different weeks could produce equal
    // counts by chance.
    auto week = [&](int32_t today) {
        here.universe->today = today;
        int16_t n2, n1, n0;
        const TRAND dice = here.system->GENERATECARGOWEEKQUAN(n2, n1, n0, CARGO_FREIGHT, there.system);
        return std::tuple{n2, n1, n0, dice.state};
    };
    // 700 is a multiple of 7, so days 700 to 706 form one week and 707 opens the next.
    EXPECT_EQ(week(700), week(706));
    EXPECT_NE(std::get<3>(week(700)), std::get<3>(week(707)));
}

TEST(TradeLists, SameDaySameLotsAnotherDayOthers)
{
    stelvane_test::writeHomeFile("XRG.INI", kGoodsIni);
    Place here(6, 2), there(12, 30);
    here.profile("A8869AA-C");
    there.profile("B8867AA-9");
    auto today = [&](int32_t day, bool freight) {
        here.universe->today = day;
        TCARGO** list = nullptr;
        const int16_t n =
            freight ? here.system->GENERATEFREIGHTTODAY(list, there.system) : here.system->GENERATECARGOTODAY(list);
        EXPECT_EQ(static_cast<std::size_t>(n), lots(list).size());
        for (TCARGO* lot : lots(list))
            EXPECT_EQ(lot->cargoClass, freight ? CARGO_FREIGHT : CARGO_SPECULATIVE);
        // The text has to be built before the list is freed, because it reads the lots themselves.
        std::string text = describe(list);
        freeList(list);
        return text;
    };
    for (const bool freight : {false, true}) {
        const std::string first = today(1000, freight);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(today(1000, freight), first);
        EXPECT_NE(today(1001, freight), first);
    }
}

TEST(TradeLists, DayAndWeekLists)
{
    stelvane_test::writeHomeFile("XRG.INI", kGoodsIni);
    Place here(6, 2), there(12, 30);
    here.profile("A8869AA-C");
    there.profile("B8867AA-9");
    here.universe->today = 2000;
    TCARGO** list = nullptr;
    const int16_t week = here.system->GENERATECARGOWEEK(list);
    int16_t n2, n1, n0;
    // Asks for the counts again to learn how the week's total splits into the three sizes, which
    // the list call does not report. This relies on the same week giving the same counts.
    here.system->GENERATECARGOWEEKQUAN(n2, n1, n0, CARGO_SPECULATIVE, nullptr);
    EXPECT_EQ(week, n2 + n1 + n0);
    ASSERT_EQ(lots(list).size(), static_cast<std::size_t>(week));
    // Sizes in order: n2 lots of 11-16 tons, then n1 of 6-11, then n0 of 1-6.
    for (int k = 0; k < week; ++k) {
        const int size = k < n2 ? 2 : k < n2 + n1 ? 1 : 0;
        EXPECT_GE(list[k]->tons, 1 + 5 * size);
        EXPECT_LE(list[k]->tons, 6 + 5 * size);
    }
    // The variable's old list is freed and replaced.
    const int16_t freight = here.system->GENERATEFREIGHTWEEK(list, there.system);
    EXPECT_EQ(lots(list).size(), static_cast<std::size_t>(freight));
    here.system->GENERATEFREIGHTDAY(list, there.system);
    here.system->GENERATECARGODAY(list);
    freeList(list);
}

TEST(TradeLists, NoFreightToItsOwnPlaceOrToNoSystem)
{
    // Two separate universes with a system at the same coordinates, so being the same place has to
    // be decided by position and not by comparing pointers.
    Place here(6, 2), same(6, 2);
    here.profile("A8869AA-C");
    // A local array that the refused call must neither free nor replace. The variable is set back
    // to null before freeList, which may only release memory from new[].
    TCARGO* sentinel[] = {nullptr};
    TCARGO** list = sentinel;
    EXPECT_EQ(here.system->GENERATEFREIGHTTODAY(list, same.system), 0);
    EXPECT_EQ(list, sentinel);
    list = nullptr;
    EXPECT_EQ(here.system->GENERATEFREIGHTTODAY(list, nullptr), 0);
    EXPECT_TRUE(lots(list).empty());
    EXPECT_EQ(here.system->GENERATEFREIGHTWEEK(list, nullptr), 0);
    freeList(list);
    // Starts away from 0 so that the zeros below show the call wrote them.
    int16_t h = 9, m = 9, l = 9;
    here.system->GENERATEPASSENGERSTODAY(same.system, h, m, l);
    EXPECT_EQ(std::tuple(h, m, l), std::tuple(0, 0, 0));
    here.system->GENERATEPASSENGERS(5, nullptr, h, m, l);
    EXPECT_EQ(std::tuple(h, m, l), std::tuple(0, 0, 0));
}

TEST(Passengers, DrawsOfADay)
{
    Place here(6, 2), there(12, 30);
    here.profile("A8865AA-C");
    there.profile("B8869AA-9");
    int16_t h, m, l;
    here.system->GENERATEPASSENGERS(77, there.system, h, m, l);
    // DM = 12 - 9 + 1; population 5: 2D - 1D, 3D - 2D, 3D - 1D, left to right.
    TRAND dice;
    const auto seed = static_cast<uint32_t>(here.universe->XYZSEED(6, 2, 0, SYSTEMRANGE)) +
                      static_cast<uint32_t>(here.universe->XYZSEED(12, 30, 0, SYSTEMRANGE));
    // Unlike the cargo counts, the day does not multiply the seeds here; it enters only through
    // the second argument.
    dice.MAGIC(static_cast<int32_t>(seed), 77 ^ 0x40);
    const int eh = 4 + dice.D(2) - dice.D(1);
    const int em = 4 + dice.D(3) - dice.D(2);
    const int el = 4 + dice.D(3) - dice.D(1);
    EXPECT_EQ(std::tuple(h, m, l), std::tuple(eh, em, el));
    // Population 0 here: the DM alone.
    here.profile("A8860AA-C");
    here.system->GENERATEPASSENGERS(77, there.system, h, m, l);
    // Tech 12 against 9 gives 3 and a destination population above 7 adds 1, so without any dice
    // each class has 4.
    EXPECT_EQ(std::tuple(h, m, l), std::tuple(4, 4, 4));
}

TEST(Passengers, TodayIsStableAndNeverNegative)
{
    Place here(6, 2), there(12, 30);
    here.profile("A886AAA-C");
    there.profile("B8863AA-3");
    here.universe->today = 3000;
    int16_t h, m, l, h2, m2, l2;
    here.system->GENERATEPASSENGERSTODAY(there.system, h, m, l);
    here.system->GENERATEPASSENGERSTODAY(there.system, h2, m2, l2);
    EXPECT_EQ(std::tuple(h, m, l), std::tuple(h2, m2, l2));
    EXPECT_GE(std::min({h, m, l}), 0);
    EXPECT_GT(h + m + l, 0);
}

// Today's passengers: of each of the last six days a quarter (rounded, at
// least 0) of its counts; of a day i days old each passenger, high then middle
// then low, leaves on a draw modulo 7 below i.
TEST(Passengers, TodayKeepsOfEachDayThoseItsDrawsLeave)
{
    Place here(6, 2), there(12, 30);
    here.profile("A886AAA-C");
    there.profile("B8863AA-3");
    const uint32_t seed = systemSeed(here) + systemSeed(there);
    for (const int32_t today : {3000, 3001, 3017}) {
        here.universe->today = today;
        int want[3] = {0, 0, 0};
        for (int32_t i = 0; i <= 5; ++i) {
            int16_t counts[3];
            here.system->GENERATEPASSENGERS(today - i, there.system, counts[0], counts[1], counts[2]);
            TRAND departures;
            // Departures have dice of their own, told apart from those of the counts by 0x80 in
            // place of 0x40. One sequence serves all three classes, so high passengers draw first.
            departures.MAGIC(static_cast<int32_t>(seed), (today - i) ^ 0x80);
            for (int k = 0; k < 3; ++k) {
                // The lower limit matters because a difference of dice can go below zero: a count
                // of -7 would otherwise give -1.
                int stay = std::max((counts[k] + 2) / 4, 0);
                // Today's own passengers cost no draw. For earlier days n keeps the original
                // number while stay shrinks, so each passenger gets one draw; at five days old,
                // five values in seven mean leaving.
                if (i > 0)
                    for (int n = stay; n > 0; --n)
                        stay -= departures.RAND() % 7 < static_cast<unsigned>(i) ? 1 : 0;
                want[k] += stay;
            }
        }
        int16_t h, m, l;
        here.system->GENERATEPASSENGERSTODAY(there.system, h, m, l);
        EXPECT_EQ(std::tuple(h, m, l), std::tuple(want[0], want[1], want[2])) << today;
        EXPECT_GT(h + m + l, 0);
    }
}

}  // namespace
