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
    // Size of a caller's buffer for SEXTENDEDSYSTEM.
    static constexpr std::size_t EXTENDED_SIZE = 65536;

    TUNIVERSE* universe = nullptr;
    TMAINWORLD mainWorld;
    TBODYSTAR* root = nullptr;  // the orbit tree, made on demand
    int32_t x = 0, y = 0, z = 0;

    TSYSTEM();
    TSYSTEM(const TSYSTEM&) = delete;
    TSYSTEM& operator=(const TSYSTEM&) = delete;
    // Destroys the orbit tree with the system.
    ~TSYSTEM();

    void INIT() override;
    // Type code, the main world's record, x, y, z.
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;

    // Hex number, name, profile, bases, trade codes, zone, population
    // multiplier, belts, gas giants, allegiance and the three stars; into
    // `buffer` (ONELINE_SIZE characters) or a static buffer when it is null.
    char* SONELINE(char* buffer);

    // The root of the orbit tree, generated on the first call from the place's
    // seed and the main world.
    TBODYSTAR* SYSTEMROOT();
    // One line per body of the tree, in walk order, each ended by CR LF; into
    // `buffer` (EXTENDED_SIZE characters, whole lines as far as they fit) or a
    // static buffer, which holds the whole text, when it is null.
    char* SEXTENDEDSYSTEM(char* buffer);
};
