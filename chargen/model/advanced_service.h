#pragma once

#include "session.h"

namespace chargen {

// The Service (Advanced) command: a career served year by year in the service chosen.
void SelectAdvancedService(Session& s);

}  // namespace chargen
