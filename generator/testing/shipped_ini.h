#pragma once

#include "test_support.h"

#include <fstream>
#include <sstream>

// Puts the shipped XRG.INI into the test's settings folder.
inline void useShippedIni()
{
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI");
    std::stringstream shipped;
    shipped << in.rdbuf();
    stelvane_test::writeHomeFile("XRG.INI", shipped.str());
}
