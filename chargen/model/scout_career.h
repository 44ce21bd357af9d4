#pragma once

#include "session.h"

namespace chargen {

// A scout career, year by year, from enlistment to mustering out.
void ScoutCareer(Session& s);

}  // namespace chargen
