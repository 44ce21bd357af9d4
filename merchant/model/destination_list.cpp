/*
 * Lists the systems a jump can reach, ordered by the trade modifier from the current world, and
 * sets the chosen one as the destination. The systems come from the universe and go back to it in
 * the destructor; Choose passes on coordinates only, so the document does not depend on this list.
 */
#include "destination_list.h"

#include <cstdio>
#include <utility>

namespace merchant {

DestinationList::DestinationList(ShipDocument& document) : document_(document)
{
    TSYSTEM* found[capacity] = {};
    const Place& here = document_.current;
    const int16_t count = document_.universe().GENERATEWITHIN(
        here.x, here.y, here.z, static_cast<int16_t>(document_.figures.jump), found, capacity);
    // A negative count is taken as no systems.
    candidates_.assign(found, found + std::max<int16_t>(count, 0));

    const TUPP& from = document_.currentSystem().mainWorld.upp;
    std::vector<double> value;
    for (const TSYSTEM* s : candidates_)
        value.push_back(from.TRADEMOD(s->mainWorld.upp));
    for (std::size_t i = 0; i + 1 < candidates_.size(); ++i)
        for (std::size_t j = i + 1; j < candidates_.size(); ++j)
            if (value[i] < value[j]) {
                // Both arrays are swapped together so that one index still describes one system.
                std::swap(value[i], value[j]);
                std::swap(candidates_[i], candidates_[j]);
            }

    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        TSYSTEM* s = candidates_[i];
        // The current system gets no line but stays in candidates_, so the destructor still
        // releases it.
        if (Place{s->x, s->y, s->z} == here)
            continue;
        char line[512];
        std::snprintf(line, sizeof line, "%6.3f %s %s", value[i], s->mainWorld.upp.SUPP(), s->mainWorld.SNAME());
        lines_.push_back({line, s});
    }
}

DestinationList::~DestinationList()
{
    for (TSYSTEM* s : candidates_)
        document_.universe().DELETE(s);
}

void DestinationList::Choose(int line)
{
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size())
        return;
    const TSYSTEM* s = lines_[static_cast<std::size_t>(line)].system;
    document_.SetDestination({s->x, s->y, s->z});
}

}  // namespace merchant
