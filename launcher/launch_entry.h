#pragma once

#include <string>
#include <string_view>

namespace launcher {

// The launcher's INI file, read from the current directory.
inline constexpr std::string_view kSuiteIni = "./stelsuit.ini";
inline constexpr std::string_view kSuiteSection = "WinExecs";
inline constexpr std::string_view kDefaultCommand = "Wordpad.exe readme.doc";
// Longest command line the launcher reads.
inline constexpr std::size_t kCommandLimit = 255;

// The command line of `key`, read afresh from the file at every call: at most
// kCommandLimit characters, kDefaultCommand when the key or the file is missing.
std::string commandLineFor(std::string_view key);

// Starts the command line of `key`. A command that cannot start fails silently
// (the platform's start writes its one line to stderr); returns its code.
unsigned LaunchEntry(std::string_view key);

}  // namespace launcher
