#pragma once

#include "session.h"

namespace chargen {

// A career in the Army or the Marines, year by year, to mustering out.
void ArmyCareer(Session& s);

}  // namespace chargen
