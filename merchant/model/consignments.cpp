/*
 * Keeps the lots on offer and compares and totals consignments. Offer deletes its old lots
 * whenever it takes a new list, so pointers obtained from lots() must not be kept past that.
 */
#include "consignments.h"

#include <cstring>

namespace merchant {

void Offer::take(TCARGO** list)
{
    clear();
    if (!list)
        return;
    for (TCARGO** p = list; *p; ++p)
        lots_.push_back(*p);
    // The consignments now belong to lots_; only the array that carried them is freed.
    delete[] list;
}

void Offer::clear()
{
    for (TCARGO* lot : lots_)
        delete lot;
    lots_.clear();
}

int64_t Offer::tons() const
{
    int64_t sum = 0;
    for (const TCARGO* lot : lots_)
        sum += lot->tons;
    return sum;
}

bool sameConsignment(const TCARGO& a, const TCARGO& b)
{
    // strcmp needs real strings, so a null name compares as an empty one.
    const char* na = a.goodsName ? a.goodsName : "";
    const char* nb = b.goodsName ? b.goodsName : "";
    return a.phylum == b.phylum && a.cargoClass == b.cargoClass && std::strcmp(na, nb) == 0 &&
           a.basePrice == b.basePrice && a.tons == b.tons;
}

int64_t tonsOf(const Lots& lots)
{
    int64_t sum = 0;
    for (const auto& lot : lots)
        sum += lot->cargo.tons;
    return sum;
}

}  // namespace merchant
