#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The folder that stands for the "Windows directory": $STELVANE_HOME, else
// ${XDG_CONFIG_HOME:-$HOME/.config}/stelvane. Read afresh at every call.
std::filesystem::path settingsFolder();

// The entry of `dir` whose name equals `name` without regard to case; the exact
// name is preferred. Returns dir/name when no entry matches.
std::filesystem::path findNoCase(const std::filesystem::path& dir, std::string_view name);

// A bare file name is looked up in the settings folder (any case); a name with
// a directory part ("./stelsuit.ini", "/tmp/x.ini") is used as given.
std::filesystem::path settingsFile(std::string_view fileName);

}  // namespace platform
