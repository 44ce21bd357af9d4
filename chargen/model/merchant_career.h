#pragma once

#include "session.h"

#include <string>

namespace chargen {

// A merchant career, year by year, from the choice of a line to mustering out.
void MerchantCareer(Session& s);

// The rank names of a department; a Purser serving as medic is named apart.
std::string MerchantRankName(int department, int rank, bool medic);

}  // namespace chargen
