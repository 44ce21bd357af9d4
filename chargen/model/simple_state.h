#pragma once

#include "codes.h"

namespace chargen {

// The state of one simple career, reset when it starts.
struct SimpleState {
    int helsecType = 0;   // 0 none, 1 Agent, 2 Secret Agent, 3 Monitor
    int careerBonus = 0;  // off position and promotion targets
    int ritesBonus = -1;  // -1 until rolled
    int homeGuardRank = 0;
    int homeGuardService = kNoService;  // 25 Navy or 27 Army while in the Home Guard
    int bonusCount = 0;                 // skill rolls due this term
    int rank = 0;                       // 0 enlisted, 1 to 6
};

}  // namespace chargen
