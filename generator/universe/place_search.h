#pragma once

#include <cstdint>
#include <optional>

class TSYSTEM;
class TUNIVERSE;

namespace xrg {

// v + offset, or nothing when that lies outside the 32-bit coordinates.
std::optional<int32_t> offsetPlace(int32_t v, int32_t offset);

// The counting and filling of GENERATEWITHIN: each place offered is counted
// when a system exists there and, with an array, generated into it.
class PlaceSearch {
public:
    PlaceSearch(TUNIVERSE& universe, TSYSTEM** systems, int16_t count)
        : universe_(universe), systems_(systems), count_(count)
    {
    }

    // True when the search is over (the array is full).
    bool take(int32_t x, int32_t y, int32_t z);
    int16_t found() const { return found_; }

private:
    TUNIVERSE& universe_;
    TSYSTEM** systems_;
    int16_t count_;
    int16_t found_ = 0;
};

}  // namespace xrg
