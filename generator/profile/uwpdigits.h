#pragma once

#include "profile/tdigit.h"
#include "core/trand.h"
#include "core/xrgapi.h"

#include <cstdint>

// The eight digits of a world profile. Each names its XRG.INI section by its
// type code, clamps its value in VALIDATE and generates it from the dice and
// other digits. A zone is the orbit-zone letter of a body: 'I' inner, 'O'
// outer, anything else neither.

class TUWPPOP;
class TUWPSIZ;
class TUWPATM;
class TUWPHYD;
class TUWPGOV;
class TUWPLAW;

// Starport: the value is the letter's character code, 'A'-'H', 'X' or 'Y'.
class XRGAPI TUWPPOR final : public TDIGIT {
public:
    // Letters by maturity 1-4, indexed by 2D - 2.
    static const char STRPRT[4][12];

    TUWPPOR() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    // Every value other than 'A'-'H', 'X' and 'Y' becomes 'X'.
    void VALIDATE() override;

    // The letter.
    char CVAL() const { return static_cast<char>(value & 0xFF); }
    // A-H give 1-8, every other letter 0.
    int16_t IVAL() const;
    const char* SVAL();

    int16_t TECHMOD() const;
    // The starport's factor on a cargo's cost.
    double TRADECOSTMOD() const;

    // A main world's starport from the table of its maturity (clamped to 1-4).
    void GENERATE(TRAND& dice, int16_t maturity);
    // Another world's spaceport from its population.
    void GENERATE(TRAND& dice, const TUWPPOP& population);
};

// Size: -2 (planetoids), -1 (very small), 0 (belt) to 10.
class XRGAPI TUWPSIZ final : public TDIGIT {
public:
    TUWPSIZ() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    int16_t TECHMOD() const;

    void GENERATE(TRAND& dice);
    // A world at `orbit` around a star of `spectral` code.
    void GENERATE(TRAND& dice, double orbit, int16_t spectral);
    // A satellite: s < 0 gives s + 2D, else 1D - s.
    void GENERATE(TRAND& dice, int16_t s);
};

// Atmosphere: 0 to 15.
class XRGAPI TUWPATM final : public TDIGIT {
public:
    TUWPATM() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    int16_t TECHMOD() const;

    void GENERATE(TRAND& dice, const TUWPSIZ& size);
    void GENERATE(TRAND& dice, const TUWPSIZ& size, char zone);
    void GENERATESATELITE(TRAND& dice, const TUWPSIZ& size, char zone);
};

// Hydrographics: 0 to 10.
class XRGAPI TUWPHYD final : public TDIGIT {
public:
    TUWPHYD() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    int16_t TECHMOD() const;

    void GENERATE(TRAND& dice, const TUWPSIZ& size, const TUWPATM& atmosphere);
    void GENERATE(TRAND& dice, const TUWPSIZ& size, const TUWPATM& atmosphere, char zone);
    void GENERATESATELITE(TRAND& dice, const TUWPSIZ& size, const TUWPATM& atmosphere, char zone);
};

// Population: 0 to 10.
class XRGAPI TUWPPOP final : public TDIGIT {
public:
    TUWPPOP() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    int16_t TECHMOD() const;

    void GENERATE(TRAND& dice);
    void GENERATE(TRAND& dice, char zone);
    // A satellite.
    void GENERATE(TRAND& dice, char zone, const TUWPSIZ& size, const TUWPATM& atmosphere);
};

// Government: 0 to 20 (16-20 have no texts).
class XRGAPI TUWPGOV final : public TDIGIT {
public:
    TUWPGOV() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    int16_t TECHMOD() const;

    void GENERATE(TRAND& dice, const TUWPPOP& population);
    // A world other than the main world.
    void GENERATE(TRAND& dice, const TUWPPOP& population, const TUWPGOV& mainGovernment);
};

// Law level: 0 to 20.
class XRGAPI TUWPLAW final : public TDIGIT {
public:
    TUWPLAW() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    void GENERATE(TRAND& dice, const TUWPGOV& government);
    // A world other than the main world.
    void GENERATE(TRAND& dice, const TUWPGOV& government, const TUWPLAW& mainLaw);
};

// Tech level: 0 to 20.
class XRGAPI TUWPTEC final : public TDIGIT {
public:
    TUWPTEC() { INIT(); }
    void INIT() override;
    const char* SSHORTNAME() override;
    const char* SLONGNAME() override;
    const char* SVALDESC(int16_t v) override;
    const char* SVALNAME(int16_t v) override;
    void VALIDATE() override;

    // 1D plus the six digits' modifiers.
    void GENERATE(TRAND& dice, const TUWPPOR& starport, const TUWPSIZ& size, const TUWPATM& atmosphere,
                  const TUWPHYD& hydrographics, const TUWPPOP& population, const TUWPGOV& government);
    // No draw: the main world's level when `facilities` has bit 1, 4 or 128, else one less.
    void GENERATE(const TUWPTEC& mainTech, int32_t facilities);
};
