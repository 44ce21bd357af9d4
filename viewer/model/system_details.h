#pragma once

#include <array>
#include <optional>
#include <string>

class TBODY;
class TSYSTEM;

namespace viewer {

// The texts of the Expanded System dialog that stay as the dialog opened
// them: the system's line and the short names of its main world's digits.
struct SystemHeading {
    std::string line;
    // Starport, size, atmosphere, hydrographics, population, government, law, tech.
    std::array<std::string, 8> shortNames;
};

SystemHeading systemHeading(TSYSTEM& system);

// What the dialog shows of one body.
struct BodyDetails {
    std::string kind;  // "World", "Toids", "Star" or "Giant"
    std::string name;
    std::string profile;  // the profile, or a star's or giant's line
    std::array<std::string, 8> descriptions;
    std::string tradeCodes;
};

// None for a body of another kind: the dialog then changes nothing.
std::optional<BodyDetails> bodyDetails(TBODY& body);

}  // namespace viewer
