#pragma once

#include "universe/mainworld.h"
#include "core/tobject.h"
#include "core/trand.h"
#include "core/xrgapi.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>

class TBODYSTAR;
class TCARGO;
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

    // Trade: the cargo on offer here, and the freight and passengers towards
    // `there`, drawn from both places and the universe's day. Lists are arrays
    // of consignments ended by a null entry, owned by the caller with every
    // consignment in them.
    TRAND GENERATECARGOQUAN(int16_t& n2, int16_t& n1, int16_t& n0, int16_t cargoClass, const TSYSTEM* there,
                            int32_t day) const;
    TRAND GENERATECARGOWEEKQUAN(int16_t& n2, int16_t& n1, int16_t& n0, int16_t cargoClass, const TSYSTEM* there) const;
    // Each count then (count + 2) / 4.
    TRAND GENERATECARGODAYQUAN(int16_t& n2, int16_t& n1, int16_t& n0, int16_t cargoClass, const TSYSTEM* there,
                               int32_t offset) const;
    // Frees the list `list` holds and makes n2 lots of size 2, n1 of size 1, n0 of size 0.
    int16_t GENERATECARGO(int16_t n2, int16_t n1, int16_t n0, TCARGO**& list, TRAND& dice) const;
    int16_t GENERATECARGOWEEK(TCARGO**& list) const;
    int16_t GENERATEFREIGHTWEEK(TCARGO**& list, const TSYSTEM* there) const;
    int16_t GENERATECARGODAY(TCARGO**& list) const;
    int16_t GENERATEFREIGHTDAY(TCARGO**& list, const TSYSTEM* there) const;
    // What waits today of the last seven days' lots; `list` gets a new list
    // and what it held is not freed.
    int16_t GENERATETODAY(TCARGO**& list, int16_t cargoClass, const TSYSTEM* there) const;
    int16_t GENERATECARGOTODAY(TCARGO**& list) const;
    // 0, `list` untouched, towards this system's own place.
    int16_t GENERATEFREIGHTTODAY(TCARGO**& list, const TSYSTEM* there) const;
    // High, middle and low passengers of one day; they may be negative.
    void GENERATEPASSENGERS(int32_t day, const TSYSTEM* there, int16_t& high, int16_t& middle, int16_t& low) const;
    // Those of the last six days still waiting today.
    void GENERATEPASSENGERSTODAY(const TSYSTEM* there, int16_t& high, int16_t& middle, int16_t& low) const;

    // The root of the orbit tree, generated on the first call from the place's
    // seed and the main world.
    TBODYSTAR* SYSTEMROOT();
    // One line per body of the tree, in walk order, each ended by CR LF; into
    // `buffer` (EXTENDED_SIZE characters, whole lines as far as they fit) or a
    // static buffer, which holds the whole text, when it is null.
    char* SEXTENDEDSYSTEM(char* buffer);

    // Pages: the system's page into `directory` when the flags hold 4; its
    // item of a subsector page's template section, then the section's `InterItem`.
    void EXPORTHYPERTEXTSYSTEM(const char* directory, int16_t flags);
    void EXPORTHYPERTEXTSYSTEMLIST(std::FILE* file, const char* section);
};
