#pragma once

#include "ship_figures.h"
#include "trade/tcargo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace merchant {

// A consignment the ship owns, in the hold or a delivery queue.
struct Lot {
    TCARGO cargo;
    Place destination;  // where freight was bound when it was taken on
};
using Lots = std::vector<std::unique_ptr<Lot>>;

// Today's consignments that the library offered, owned.
class Offer {
public:
    Offer() = default;
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;
    ~Offer() { clear(); }

    // Takes the library's null-ended list and every consignment in it.
    void take(TCARGO** list);
    void clear();
    const std::vector<TCARGO*>& lots() const { return lots_; }
    int64_t tons() const;

private:
    std::vector<TCARGO*> lots_;
};

// The same offer: phylum, class, goods name, base price and tons.
bool sameConsignment(const TCARGO& a, const TCARGO& b);
int64_t tonsOf(const Lots& lots);

}  // namespace merchant
