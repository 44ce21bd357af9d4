#include "universe/place_search.h"

#include "universe/universe.h"

namespace xrg {

std::optional<int32_t> offsetPlace(int32_t v, int32_t offset)
{
    const int64_t w = int64_t(v) + offset;
    if (w < INT32_MIN || w > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(w);
}

bool PlaceSearch::take(int32_t x, int32_t y, int32_t z)
{
    if (systems_ && found_ >= count_)
        return true;
    if (!universe_.SYSEXISTS(x, y, z))
        return false;
    if (systems_)
        systems_[found_] = universe_.GENERATE(x, y, z);
    if (found_ < INT16_MAX)
        ++found_;
    return systems_ && found_ >= count_;
}

}  // namespace xrg
