#pragma once

#include <array>
#include <cstdint>

namespace merchant {

struct Place {
    int32_t x = 0, y = 0, z = 0;
    bool operator==(const Place&) const = default;
};

enum Skill { Admin, Bribery, Broker, Legal, Liaison, Steward, Streetwise, skillCount };

// The ship's figures, each a signed 32-bit value, as a new document has them.
// Money in credits, cargo and fuel in tons, time in days.
struct ShipFigures {
    int32_t jump = 2;
    int32_t refiningRate = 50;
    int32_t holdSize = 61;
    int32_t passengerCabins = 7;
    int32_t crewCabins = 3;
    int32_t berths = 0;
    int32_t maxFuel = 50;
    int32_t fuelPerJump1 = 20;
    int32_t fuel = 50;
    int32_t unrefinedFuel = 0;
    int32_t freeBerthingDays = 6;
    int32_t daysToMaintenance = 365;
    int32_t cash = 0;
    int32_t crewSalary = 1500;
    int32_t monthlyCredit = 0;
    int32_t monthlyDebit = 0;
    int32_t loan = 41070000;
    int32_t payment = 171125;
    int32_t shipValue = 41070000;
    int32_t date = 10000;
    std::array<int32_t, skillCount> skills{};
    int32_t scoutShip = 0;
    int32_t navalShip = 0;

    bool operator==(const ShipFigures&) const = default;
};

}  // namespace merchant
