#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace merchant {

struct Booking {
    std::string text;
    int64_t amount = 0;
};

// What a jump's passengers bring: announcements and bookings in their order.
struct PassageSales {
    std::vector<std::string> announcements;
    std::vector<Booking> bookings;
};

// Today's high, middle and low passengers into `cabins` passenger cabins and
// `berths` low berths, with the life support of those aboard.
PassageSales SellPassages(int32_t high, int32_t middle, int32_t low, int32_t cabins, int32_t berths);

// Tons a jump of `distance` takes: J + (J / 2) x (d - 1).
int64_t FuelForJump(int32_t perJump1, int32_t distance);

}  // namespace merchant
