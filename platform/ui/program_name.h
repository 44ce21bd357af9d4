#pragma once

#include <filesystem>
#include <string>

namespace platform::ui {

// The running program's name ("steldice"): names its INI file, its help file,
// its resource folder and the caption of its message boxes. Defaults to the
// executable's file name.
const std::string& programName();
void setProgramName(std::string name);

// The folder of the running executable, where the shipped data/ lies.
std::filesystem::path executableFolder();

}  // namespace platform::ui
