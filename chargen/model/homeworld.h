#pragma once

#include <string>

namespace chargen {

// Places of the digits in a homeworld profile "X 000 000 0".
enum class WorldDigit : int {
    Starport = 0,
    Size = 2,
    Atmosphere = 3,
    Hydrographics = 4,
    Population = 6,
    Government = 7,
    Law = 8,
    Tech = 10,
};

struct Homeworld {
    std::string name;
    std::string profile = "X 000 000 0";
    std::string spare;

    char digit(WorldDigit d) const { return profile[static_cast<std::size_t>(d)]; }
    void setDigit(WorldDigit d, char c) { profile[static_cast<std::size_t>(d)] = c; }
    // The digit's value (0-15; the starport's letter is no value).
    int value(WorldDigit d) const;
    void setValue(WorldDigit d, int v);
};

void InitHomeworld(Homeworld& world);

}  // namespace chargen
