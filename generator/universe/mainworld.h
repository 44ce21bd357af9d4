#pragma once

#include "universe/star.h"
#include "core/placeholders.h"
#include "core/tobject.h"
#include "core/trand.h"
#include "language/tlanguage.h"
#include "profile/tupp.h"

#include <cstddef>
#include <cstdint>

// Base and facility flags of a world.
enum : int32_t {
    BASE_NAVAL = 1,
    BASE_SCOUT = 2,
    BASE_LOCAL = 4,
    BASE_WAYSTATION = 8,
    BASE_FARMING = 16,
    BASE_MINING = 32,
    BASE_COLONY = 64,
    BASE_LAB = 128,
};

// Room a caller's SONELINE buffer must have.
inline constexpr std::size_t XRG_MAINWORLD_LINE = 256;
// Longest name SPOPNAME shows.
inline constexpr std::size_t XRG_POPNAME_MAX = 62;

// The main world of a system, and the profile of any other world or satellite
// of its orbit tree. The viewer copies the digits, counts, stars and flags in
// and out, and the animal generator holds one by value: the field order is
// interface.
class XRGAPI TMAINWORLD : public TOBJECT {
public:
    char* name;          // heap text, null until made or set
    int32_t bases;       // BASE_... flags
    int32_t s0, s1, s2;  // system, subsector and sector seeds of its place
    TUPP upp;
    TLANGUAGE language;
    int16_t gasGiants;
    int16_t belts;
    int16_t popMultiplier;
    char zone;           // 'G', 'A' or 'R'
    TSTAR stars[3];      // the primary first
    char allegiance[3];  // two letters and a NUL, "--", or empty

    TMAINWORLD();
    TMAINWORLD(const TMAINWORLD& other);
    TMAINWORLD& operator=(const TMAINWORLD& other);
    ~TMAINWORLD();

    void INIT() override;
    int16_t WRITE(int file) override;
    // Seeds the language after the seeds and sets it up for the allegiance at
    // the end.
    int16_t READ(int file) override;

    // From the seeds of a place: MAGIC(s0, 2), one draw discarded, then the
    // generation below. The seeds are kept for the name.
    void GENERATE(int16_t maturity, int32_t seed0, int32_t seed1, int32_t seed2);
    // From the caller's dice; a negative maturity makes an empty system.
    void GENERATE(TRAND& dice, int16_t maturity);
    void GENERATEBASES(TRAND& dice);
    // Facilities of another world of the system of `main`, in orbit zone
    // `orbitZone`.
    void GENERATEBASES(TRAND& dice, char orbitZone, const TMAINWORLD& main);
    // The travel zone from government and law level; draws nothing.
    void GENERATEZONE(TRAND& dice);
    void GENERATEASWORLD(TRAND& dice, double orbit, int16_t spectral, char orbitZone, const TMAINWORLD& main);
    void GENERATEASSATELITE(TRAND& dice, char orbitZone, const TMAINWORLD& main, int16_t s);

    int16_t ISCOUTBASE() const { return (bases & BASE_SCOUT) != 0; }
    int16_t INAVALBASE() const { return (bases & BASE_NAVAL) != 0; }
    int16_t ILOCALBASE() const { return (bases & BASE_LOCAL) != 0; }
    char CSCOUTBASE() const { return ISCOUTBASE() ? 'S' : ' '; }
    char CNAVALBASE() const { return INAVALBASE() ? 'N' : ' '; }
    char CLOCALBASE() const { return ILOCALBASE() ? 'M' : ' '; }
    // The base's text of [MainWorld] when it is there, else the empty text.
    const char* SSCOUTBASE();
    const char* SNAVALBASE();
    const char* SLOCALBASE();

    // Static buffers, overwritten by the next call.
    const char* SBASES() const;
    const char* SEXTRA() const;
    const char* SSTARS() const;
    const char* SPOPNAME();

    // The name, drawn from the language seeded with s0, s1, s2 on first use.
    const char* SNAME();
    void SETNAME(const char* text);

    // The world's line into `buffer` (XRG_MAINWORLD_LINE characters) or a
    // static buffer when null.
    char* SONELINE(char* buffer);

    // Fills the world from one line of a sector text file; fields the line
    // lacks keep their values. Always 0.
    int16_t IMPORTLINE(const char* text);
    // The world's line for other tools into `buffer` (XRG_MAINWORLD_LINE
    // characters); 0.
    int16_t EXPORTLINE(char* buffer);
    // SETSTAR on the first absent star; nothing when all three are present.
    void ADDSTAR(const char* text, double solarMasses, const char* starName);

    // Fills in the world's placeholders of a page text; `text` is a working
    // buffer of XRG_INI_EXTENDED characters.
    void HYPERTEXTSUBSTITUTE(char* text);
    // The page export's placeholders of the world.
    void addPagePlaceholders(xrg::TemplateFill& fill);

private:
    void generateAsOther(TRAND& dice, char orbitZone, const TMAINWORLD& main);
    void rebindLanguage(const TMAINWORLD& other);
    void freeName();
};
