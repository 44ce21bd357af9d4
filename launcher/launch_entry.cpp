/*
 * Looks up a key's command line in the INI file and hands it to the platform to start.
 */
#include "launch_entry.h"

#include "private_profile.h"
#include "win_exec.h"

#include <array>

namespace launcher {

std::string commandLineFor(std::string_view key)
{
    // One byte more than the limit, so 255 characters and a terminator fit.
    std::array<char, kCommandLimit + 1> buffer{};
    const std::size_t n =
        platform::getProfileString(kSuiteSection, key, kDefaultCommand, buffer.data(), buffer.size(), kSuiteIni);
    return std::string(buffer.data(), n);
}

unsigned LaunchEntry(std::string_view key) { return platform::winExec(commandLineFor(key)); }

}  // namespace launcher
