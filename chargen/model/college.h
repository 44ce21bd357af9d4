#pragma once

#include "session.h"

#include <string_view>

namespace chargen {

std::string_view InstitutionName(int institution);

// The College command: institutions picked one after another until EXIT.
void SelectCollege(Session& s);

// Read by the careers.
inline bool PassedFirstYear(const Session& s, int institution)
{
    return s.college[static_cast<std::size_t>(institution)].firstYear;
}
bool GraduatedWithHonours(const Session& s);
bool PassedAnyFirstYear(const Session& s);

}  // namespace chargen
