#pragma once

#include "core/tobject.h"
#include "core/trand.h"

#include <cstddef>
#include <cstdint>

class TUPP;

// Room for a star's description ("M2 III" and its NUL, with spare).
inline constexpr std::size_t XRG_STAR_DESC = 8;

// Size class of a star; 0 when there is none.
enum TSTARCLASS : int16_t {
    STAR_NONE = 0,
    STAR_IA,
    STAR_IB,
    STAR_II,
    STAR_III,
    STAR_IV,
    STAR_V,
    STAR_VI,
    STAR_D,
};

// One star of a main world's system. The viewer copies whole stars and reads
// the fields directly: their order is interface.
class XRGAPI TSTAR : public TOBJECT {
public:
    int16_t typeRoll;  // the primary's roll for its type; 0 in companions
    int16_t sizeRoll;
    int16_t spectral;  // tens the type (0 O ... 6 M), units the decimal; -1 none
    TSTARCLASS sizeClass;
    char* name;  // heap text or null

    TSTAR();
    TSTAR(const TSTAR& other);
    TSTAR& operator=(const TSTAR& other);
    ~TSTAR();

    void INIT() override;
    // Type code, both rolls, spectral code and class: 14 bytes; the name is
    // not stored.
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;

    // A primary star for a world of this profile.
    void GENERATE(TRAND& dice, const TUPP& upp);
    // A companion of `primary`; the type roll is left as it is.
    void GENERATE(TRAND& dice, const TSTAR& primary);

    void SETNAME(const char* text);

    // A spectral type read from `text` ("G2", "dM3", "B" is B5) into `code`;
    // returns the text behind it, or null at the end of the text.
    static const char* IMPORTTYPE(const char* text, int16_t& code);
    // A size class read from `text` (V when unknown, set also at the end of
    // the text); returns the next blank behind it, or null at the end.
    static const char* IMPORTCLASS(const char* text, TSTARCLASS& sizeClass);
    // A star of the type the text gives and the class its mass makes; both
    // rolls 0; named when a name is given.
    void SETSTAR(const char* text, double solarMasses, const char* starName);

    bool present() const { return spectral != -1 && sizeClass != STAR_NONE; }

    // "M2"; empty when absent, "?" for a code outside 0-69. Static buffer.
    const char* STYPE() const;
    // "Ia" ... "D"; empty when absent, "?" for a class outside 1-8.
    const char* SCLASS() const;
    // "%s %s" of STYPE and SCLASS into `buffer` (at least XRG_STAR_DESC
    // characters) or a static buffer when null.
    char* SDESC(char* buffer) const;
};
