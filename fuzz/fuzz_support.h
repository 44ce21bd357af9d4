#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stelvane_fuzz {

// Points STELVANE_HOME at a fresh scratch folder (in memory when /dev/shm is
// there), removed when the process ends. Returns the folder.
const std::string& useScratchHome();

// Writes `contents` to `name` in the scratch folder, truncating it in place.
void writeHomeFile(std::string_view name, std::string_view contents);

// An anonymous in-memory file holding `contents`, positioned at its start.
int memoryFile(std::string_view contents);
// Everything written to `file` so far.
std::string fileContents(int file);
// The whole file at `path`; empty when it cannot be opened.
std::string readFile(const std::string& path);

// Ends the run with a report when a rule of the reader does not hold.
void check(bool condition, const char* rule);

inline std::string_view bytes(const uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace stelvane_fuzz
