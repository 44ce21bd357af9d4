#pragma once

#include "mainworld.h"
#include "tobject.h"
#include "xrgapi.h"

#include <cstddef>
#include <cstdint>

class TBODYSTAR;
class TUNIVERSE;

// One star system at one place of a universe. Made only by TUNIVERSE::GENERATE
// and given back through TUNIVERSE::DELETE.
class XRGAPI TSYSTEM final : public TOBJECT {
public:
    // Size of the buffer SONELINE fills.
    static constexpr std::size_t ONELINE_SIZE = 256;

    TUNIVERSE* universe = nullptr;
    TMAINWORLD mainWorld;
    TBODYSTAR* root = nullptr;  // the orbit tree, made on demand
    int32_t x = 0, y = 0, z = 0;

    TSYSTEM();
    TSYSTEM(const TSYSTEM&) = delete;
    TSYSTEM& operator=(const TSYSTEM&) = delete;
    ~TSYSTEM() = default;

    void INIT() override;
    // Type code, the main world's record, x, y, z.
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;

    // Hex number, name, profile, bases, trade codes, zone, population
    // multiplier, belts, gas giants, allegiance and the three stars; into
    // `buffer` (ONELINE_SIZE characters) or a static buffer when it is null.
    char* SONELINE(char* buffer);
};
