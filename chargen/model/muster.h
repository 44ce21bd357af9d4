#pragma once

#include "career.h"
#include "session.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace chargen {

// What a service gives at mustering out: benefit codes and cash (hundreds of
// credits) of rows 1 to 7, and whether its ship comes before the rolls.
struct MusterRecord {
    std::array<int, 7> benefits;
    std::array<int, 7> cash;
    bool automatic = false;
};

// Benefit codes 0 to 40 and 41 "None".
std::string_view BenefitName(int code);

// The benefit and cash rolls of a career that ended in `state`, with `extra`
// rolls for rank, and the pension. Answers the cash total.
std::int32_t MusterOut(Session& s, int state, int service, int extra, const MusterRecord& record);

// The SEH promotion, the extra rolls for rank and the mustering out.
void EndCareer(Session& s, const MusterRecord& record, int& rank, int service, int state, const RankScale& scale);

}  // namespace chargen
