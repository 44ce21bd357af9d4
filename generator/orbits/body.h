#pragma once

#include "core/placeholders.h"
#include "core/tobject.h"
#include "core/trand.h"
#include "core/xrgapi.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>

class TSYSTEM;

// The kinds of orbit-tree bodies; also the orbit slot values while a star
// plans its satellites (0 free, 5 unavailable or empty).
enum TBODYTYPE : int16_t {
    BODY_FREE = 0,
    BODY_WORLD = 1,
    BODY_STAR = 2,
    BODY_GIANT = 3,
    BODY_TOIDS = 4,
    BODY_EMPTY = 5,
};

// Size of the texts the body formatters write: a caller's buffer holds at
// least this many characters.
inline constexpr std::size_t XRG_BODY_TEXT = 256;

// A node of a system's orbit tree. A body owns its name, its first satellite
// and its next sibling, hence its subtree and every sibling that follows it.
class XRGAPI TBODY : public TOBJECT {
public:
    int16_t kind = 0;
    double orbit = 0.0;
    double radius = 0.0;
    double diameter = 0.0;
    double density = 0.0;
    double mass = 0.0;
    double eccentricity = 0.0;
    int16_t tilt = 0;
    int16_t isMainWorld = 0;
    char* name = nullptr;
    int32_t seed = 0;
    TBODY* parent = nullptr;
    TBODY* satellites = nullptr;
    TBODY* prev = nullptr;
    TBODY* next = nullptr;
    TSYSTEM* system = nullptr;

    explicit TBODY(TSYSTEM* owner);
    TBODY(const TBODY&) = delete;
    TBODY& operator=(const TBODY&) = delete;
    virtual ~TBODY();

    void INIT() override;
    // The record stream of this body, its subtree and its following siblings.
    int16_t WRITE(int file) override;
    int16_t READ(int file) override;
    // Temperature in kelvin of a body at `orbitNumber`; by default the parent's
    // answer at this body's own orbit.
    virtual double TEMPERATUREAT(double orbitNumber, double albedo, double greenhouse);
    // The kept name, made on first call from `seed` in the main world's language.
    virtual char* SNAME();
    // One line of text: the name in 14 columns, a blank, the details.
    virtual char* SONELINE(char* buffer) = 0;
    // Pages: the body's `Item` of the template section with its placeholders,
    // then the section's `InterItem`; the flags are not looked at.
    virtual void EXPORTHYPERTEXTBODYLIST(std::FILE* file, const char* section, int16_t flags);
    // The body's placeholders in `text` (XRG_INI_EXTENDED characters), in place.
    virtual void HYPERTEXTSUBSTITUTE(char* text);
    // The body's list item, then its satellites' trees between the section's
    // `ItemListTop` and `ItemListBottom`.
    virtual void EXPORTHYPERTEXTBODYTREE(std::FILE* file, const char* section, int16_t flags);
    // The page export's placeholders of the body; each kind gives its own
    // before these.
    virtual void addPagePlaceholders(xrg::TemplateFill& fill);

    // Walks.
    TBODY* INNERMOST();
    TBODY* OUTERMOST();
    TBODY* TOPMOST();
    // Pre-order successor within the subtree rooted at `stop`.
    TBODY* NEXT(TBODY* stop);
    int16_t DEPTH() const;
    TBODY* FINDBODY(double orbitNumber);
    void DROPIN(TBODY* body, double orbitNumber);

    // Orbits, in AU and orbit numbers.
    static double ORBITTORADIUS(double orbitNumber);
    static double RADIUSTOORBIT(double au);
    static double ORBITALPERIOD(double au, double solarMasses);
    double ORBITALPERIOD() const;
    void GETXYZ(double& x, double& y, double& z, double time, double phase) const;
    double DISTANCETO(const TBODY& other, double time) const;
    static double TIMETO(double au, double gravities);
    static double CALCULATEDENSITYFROMMASSANDDIAMETER(double solarMasses, double au);
    static double CALCULATEMASSFROMDENSITYANDDIAMETER(double density, double au);

    static int16_t VALIDMASS(double value) { return value > 0.0; }
    static int16_t VALIDRADIUS(double value) { return value > 0.0; }
    static int16_t VALIDDIAMETER(double value) { return value > 0.0; }
    static int16_t VALIDDENSITY(double value) { return value > 0.0; }
    static int16_t VALIDPERIOD(double value) { return value > 0.0; }
    static int16_t VALIDECCEN(double value) { return value > 0.0; }
    static int16_t VALIDTILT(int16_t value) { return value >= 0; }

    // Dice tables.
    static int16_t GENERATETILT(TRAND& dice);
    static double GENERATEECCN(TRAND& dice);
    // Distance in AU of a new satellite of this body.
    double GENERATESATELITERADIUS(TRAND& dice) const;

    // Texts.
    const char* SONELINEPREFIX() const;
    char* SORBIT(char* buffer) const;
    static char* SDISTANCE(double au, char* buffer);
    static char* SMASS(double solarMasses, char* buffer);
    static char* STEMP(double kelvin, char* buffer);
    static char* SNUM(double value, char* buffer);
    static char* SNUM(int32_t value, char* buffer);
    static char* STILT(int16_t degrees, char* buffer);
    static char* SDAYS(double days, char* buffer);
    static char* SHEX(int16_t value, char* buffer);
};
