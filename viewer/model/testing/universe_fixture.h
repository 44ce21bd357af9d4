#pragma once

// The shipped XRG.INI in the test's settings folder, with an empty folder for
// the sector record files, so that the real universes generate as in use.
#include "test_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace viewer_test {

inline void useShippedIni()
{
    std::ifstream in(STELVANE_DATA_DIR "/XRG.INI", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    stelvane_test::writeHomeFile("XRG.INI", text.str());
    std::filesystem::create_directories(stelvane_test::home() / "Sectors");
}

}  // namespace viewer_test
