#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command line into words the way the platform's C runtime does:
// blanks and tabs separate words, double quotes group blanks into a word and
// are dropped, 2n backslashes before a quote give n backslashes and the quote
// still groups, 2n+1 give n backslashes and a literal quote, other backslashes
// are literal.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// The program that the first word of a command line names. A trailing ".exe",
// ".com" or ".bat" is dropped and case is ignored. A name with a directory part
// is looked up there; a bare name next to the running executable, then in each
// folder of PATH. Only executable regular files count.
std::optional<std::filesystem::path> findProgram(std::string_view name);

// Error codes of winExec(); anything below 32 is a failure.
inline constexpr unsigned kExecOutOfResources = 0;
inline constexpr unsigned kExecFileNotFound = 2;
inline constexpr unsigned kExecBadFormat = 11;
inline constexpr unsigned kExecStarted = 33;

// Starts the command line's program with the remaining words as its arguments,
// detached from the caller (own session, never waited for) and never through a
// shell. Returns kExecStarted, or an error code below 32 after writing one line
// to stderr.
unsigned winExec(std::string_view commandLine);

}  // namespace platform
