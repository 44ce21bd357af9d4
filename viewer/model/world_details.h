#pragma once

#include <string>
#include <vector>

class TBODYWORLD;

namespace viewer {

// The text that one control of a dialog shows.
struct DetailText {
    int id = 0;
    std::string text;
    bool operator==(const DetailText&) const = default;
};

using DetailTexts = std::vector<DetailText>;

// The texts of the seven detail dialogs of a world body, each with the
// planet's name (1006) first. Label controls whose captions depend on the
// world are among them.
DetailTexts sizeDetails(TBODYWORLD& world);
DetailTexts atmosphereDetails(TBODYWORLD& world);
DetailTexts hydrosphereDetails(TBODYWORLD& world);
DetailTexts populationDetails(TBODYWORLD& world);
DetailTexts governmentDetails(TBODYWORLD& world);
DetailTexts lawDetails(TBODYWORLD& world);
DetailTexts techDetails(TBODYWORLD& world);

// The texts of the world's customs that are present, in their order.
std::vector<std::string> customsOf(TBODYWORLD& world);

}  // namespace viewer
