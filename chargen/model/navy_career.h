#pragma once

#include "session.h"

namespace chargen {

// A career in one of the three navies, year by year, to mustering out.
void NavyCareer(Session& s);

}  // namespace chargen
