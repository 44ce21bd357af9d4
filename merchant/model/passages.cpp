/*
 * Works out passage income, life support and jump fuel from plain numbers, changing nothing
 * outside; high passengers take cabins before middle ones, and low passengers take berths.
 */
#include "passages.h"

#include <cstdio>

namespace merchant {
namespace {

std::string counted(int64_t count, const char* what)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lld %s", static_cast<long long>(count), what);
    return text;
}

}  // namespace

PassageSales SellPassages(int32_t high, int32_t middle, int32_t low, int32_t cabins, int32_t berths)
{
    PassageSales sales;
    auto sell = [&](int64_t count, const char* what, int64_t fare) {
        sales.announcements.push_back(counted(count, what));
        sales.bookings.push_back({what, count * fare});
    };
    int64_t inCabins = 0, inBerths = 0;
    if (high > 0 && cabins > 0) {
        inCabins = cabins >= high ? high : cabins;
        sell(inCabins, "High Passage Sales", 10000);
    }
    if (middle > 0 && cabins > high) {
        // With 7 cabins, 5 high and 4 middle passengers, 2 cabins are left and 2 middle passages
        // are sold.
        const int64_t room = int64_t{cabins} - high;
        const int64_t sold = room < middle ? room : middle;
        sell(sold, "Medium Passage Sales", 8000);
        inCabins += sold;
    }
    if (low > 0 && berths > 0) {
        inBerths = berths < low ? berths : low;
        sell(inBerths, "Low Passage Sales", 1000);
    }
    // Pushed even when nobody travels, with an amount of 0.
    sales.bookings.push_back({"Passenger Cabin Life Support", -1000 * inCabins});
    sales.bookings.push_back({"Berth Life Support", -50 * inBerths});
    return sales;
}

int64_t FuelForJump(int32_t perJump1, int32_t distance)
{
    // 20 tons at distance 3 gives 20 + 10 * 2 = 40.
    return int64_t{perJump1} + int64_t{perJump1 / 2} * (int64_t{distance} - 1);
}

}  // namespace merchant
