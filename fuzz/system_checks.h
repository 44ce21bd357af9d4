#pragma once

// Checks shared by the targets that read systems: a system's texts, and the
// record bytes by which two systems are compared.
#include "fuzz_support.h"

#include "universe/system.h"
#include "universe/universe.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace stelvane_fuzz {

// A text that ends within `size` bytes.
inline bool terminated(const char* text, std::size_t size) { return text && std::memchr(text, '\0', size); }

// The record an object's WRITE gives.
inline std::string recordOf(TOBJECT& object)
{
    const int file = memoryFile({});
    check(object.WRITE(file) == 1, "a record is written whole");
    std::string bytes = fileContents(file);
    ::close(file);
    return bytes;
}

// A system's texts end, its line fits its buffer and it lies at the cell.
inline void checkSystem(TSYSTEM& system, int32_t x, int32_t y, int32_t z)
{
    check(system.x == x && system.y == y && system.z == z, "a system has its cell's coordinates");
    TMAINWORLD& w = system.mainWorld;
    check(!w.name || std::strlen(w.name) < 65536, "a world's name is a record string");
    check(terminated(w.allegiance, sizeof w.allegiance), "an allegiance ends within its field");
    check(terminated(w.SNAME(), 65536) && terminated(w.upp.SUPP(), 64), "a world's texts end");
    char line[TSYSTEM::ONELINE_SIZE + 1];
    line[TSYSTEM::ONELINE_SIZE] = 'X';
    system.SONELINE(line);
    check(line[TSYSTEM::ONELINE_SIZE] == 'X' && terminated(line, TSYSTEM::ONELINE_SIZE),
          "a system's line stays in its buffer");
}

}  // namespace stelvane_fuzz
