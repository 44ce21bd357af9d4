#pragma once

#include "orbits/body.h"
#include "universe/star.h"
#include "core/xrgapi.h"

#include <array>
#include <cstdint>

class TMAINWORLD;
class TRAND;

// What each integer orbit 0-23 holds while a star plans its satellites
// (TBODYTYPE values).
using TORBITSLOTS = std::array<int16_t, 24>;

// A star of an orbit tree. The root is the system's primary, whose GENERATE
// builds the whole tree.
class XRGAPI TBODYSTAR : public TBODY {
public:
    int16_t spectral = 0;
    TSTARCLASS sizeClass = STAR_NONE;
    double hotLimit = 0.0;
    double unavailableLimit = 0.0;
    double innerLimit = 0.0;
    double outerLimit = 0.0;

    explicit TBODYSTAR(TSYSTEM* owner);

    void INIT() override;
    double TEMPERATUREAT(double orbitNumber, double albedo, double greenhouse) override;
    char* SONELINE(char* buffer) override;
    void addPagePlaceholders(xrg::TemplateFill& fill) override;

    // This star (index 0-2 in the main world's star list) and all that orbits it.
    void GENERATE(TRAND& dice, TMAINWORLD& mainWorld, int16_t index);
    void SETDETAILS(TRAND& dice);

    int16_t GENERATEMAXORBITS(TRAND& dice) const;
    int16_t GENERATENUMGAS(TRAND& dice, const TMAINWORLD& mainWorld) const;
    int16_t GENERATENUMTOID(TRAND& dice, const TMAINWORLD& mainWorld) const;
    static int16_t GENERATENUMEMPTY(TRAND& dice);
    static int16_t GENERATENUMCAPTURE(TRAND& dice);

    // Free slots from `first` to `last`; orbits outside 0-23 count as taken.
    static int16_t UNSETWITHIN(const TORBITSLOTS& slots, int first, int last);
    void SETEMPTY(TRAND& dice, TORBITSLOTS& slots, int16_t count);
    void SETGAS(TRAND& dice, TORBITSLOTS& slots, int16_t count, TMAINWORLD& mainWorld);
    void SETTOID(TRAND& dice, TORBITSLOTS& slots, int16_t count, TMAINWORLD& mainWorld);
    void SETCAPTURE(TRAND& dice, int16_t count, TMAINWORLD& mainWorld);
    void SETMAINWORLD(TRAND& dice, TORBITSLOTS& slots, TMAINWORLD& mainWorld);
    void SETWORLDS(TRAND& dice, TORBITSLOTS& slots, TMAINWORLD& mainWorld);
    void SETCOMPANIONS(TRAND& dice, TORBITSLOTS& slots, TMAINWORLD& mainWorld);
    static void SETEMPTYORBITS(TORBITSLOTS& slots, double companionOrbit);
    double GENERATEORBIT(TRAND& dice, int16_t index) const;

    int16_t STAROFF() const { return static_cast<int16_t>(spectral / 5); }
    // '-' unavailable, 'I' inner, 'H' habitable, 'O' outer.
    char ZONE(double orbitNumber) const;
    // The orbit number at which a body reaches `kelvin`.
    double DISTANCEFOR(double kelvin, double albedo, double greenhouse) const;
    char CTYPE() const;
    char* SCLASS(char* buffer) const;

    static int16_t VALIDCLASS(int16_t value) { return value >= 1 && value <= 8; }
    static int16_t VALIDTYPE(int16_t value) { return value >= 0 && value <= 69; }
    static int16_t VALIDLUMINOSITY(double value) { return value > 0.0; }

    static double MASSFROMTYPEANDCLASS(int16_t code, int16_t sizeClassValue);
    static double LUMINOSITYFROMTYPEANDCLASS(int16_t code, int16_t sizeClassValue);
    static double RADIUSFROMTYPEANDCLASS(int16_t code, int16_t sizeClassValue);
    static int16_t CLASSFROMTYPEANDMASS(int16_t code, double solarMasses);
    static int16_t TYPEFROMSTRING(const char* text);
    static double ORBITFACTOR(double orbitNumber);
    static double ORBITFROMFACTOR(double factor);
};
