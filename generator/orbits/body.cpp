/*
 * Keeps the tree of a system's bodies and holds the orbit arithmetic, dice tables and text
 * formatting that the kinds of body share. Satellites form a doubly linked list in ascending orbit
 * order: DROPIN keeps that order, FINDBODY relies on it, and NEXT walks the tree it makes. A
 * body's place is its orbit number; the radius in AU is derived from it, and periods, positions
 * and temperatures are worked out through the parent.
 */
#include "orbits/body.h"

#include "core/record_io.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

TBODY::TBODY(TSYSTEM* owner) : system(owner) {}

TBODY::~TBODY()
{
    delete satellites;
    // Siblings are freed here in a loop, so a long list never recurses deeply.
    TBODY* sibling = next;
    while (sibling) {
        TBODY* following = sibling->next;
        // With its link cut, the sibling's destructor finds nothing after it; otherwise it would
        // free the rest of the chain and this loop would free it again.
        sibling->next = nullptr;
        delete sibling;
        sibling = following;
    }
    // SNAME makes the name with heapCopy, so it goes back through the matching heapFree.
    xrg::record::heapFree(name);
}

void TBODY::INIT() { kind = 0; }

double TBODY::TEMPERATUREAT(double, double albedo, double greenhouse)
{
    ASSERT(parent != nullptr, "must have a parent for this default to work", __FILE__, __LINE__);
    if (!parent)
        return 0.0;
    ASSERT(VALIDRADIUS(radius), "Radius", __FILE__, __LINE__);
    // The orbit passed in is ignored and this body's own goes up instead. A moon's giant does the
    // same towards its star, so the moon gets the temperature at the giant's distance.
    return parent->TEMPERATUREAT(orbit, albedo, greenhouse);
}

TBODY* TBODY::INNERMOST()
{
    TBODY* body = this;
    while (body->prev)
        body = body->prev;
    return body;
}

TBODY* TBODY::OUTERMOST()
{
    TBODY* body = this;
    while (body->next)
        body = body->next;
    return body;
}

TBODY* TBODY::TOPMOST()
{
    TBODY* body = this;
    while (body->parent)
        body = body->parent;
    return body;
}

// Goes down to the first satellite, else climbs until some ancestor has a next sibling. Reaching a
// child of `stop` that has no sibling ends the walk. If S holds A and B, and A holds a, the order
// from S is A, a, B, null.
TBODY* TBODY::NEXT(TBODY* stop)
{
    if (satellites)
        return satellites;
    if (this == stop)
        return nullptr;
    for (TBODY* body = this; body; body = body->parent) {
        if (body->next)
            return body->next;
        if (body->parent == stop)
            return nullptr;
    }
    return nullptr;
}

int16_t TBODY::DEPTH() const
{
    int16_t depth = 0;
    for (const TBODY* body = parent; body; body = body->parent)
        ++depth;
    return depth;
}

// Nearest satellite by orbit number, null when there are none; numbers beyond either end give the
// end body. A tie goes outwards: with bodies at 2 and 4, 3.0 finds the one at 4 and 2.9 the one at
// 2.
TBODY* TBODY::FINDBODY(double orbitNumber)
{
    for (TBODY* body = satellites; body; body = body->next) {
        if (!body->next || orbitNumber <= body->orbit)
            return body;
        if (orbitNumber < body->next->orbit)
            return body->next->orbit - orbitNumber <= orbitNumber - body->orbit ? body->next : body;
    }
    return nullptr;
}

void TBODY::DROPIN(TBODY* body, double orbitNumber)
{
    // Cleared without being freed, so the body must arrive with no satellites of its own.
    body->satellites = nullptr;
    body->parent = this;
    body->orbit = orbitNumber;
    body->radius = ORBITTORADIUS(orbitNumber);
    if (!satellites || orbitNumber <= satellites->orbit) {
        body->prev = nullptr;
        body->next = satellites;
        if (satellites)
            satellites->prev = body;
        satellites = body;
        return;
    }
    TBODY* before = satellites;
    // The strict comparison puts the newcomer before a body at the same orbit, as the test for the
    // list head does.
    while (before->next && before->next->orbit < orbitNumber)
        before = before->next;
    body->prev = before;
    body->next = before->next;
    if (before->next)
        before->next->prev = body;
    before->next = body;
}

// From orbit 0 outwards the distance above 0.2 AU doubles with each orbit: orbit 0 is 0.3 AU, 2 is
// 0.6 and 3 is 1.0. Negative orbits run linearly down to the centre, with -1 at 0 AU.
double TBODY::ORBITTORADIUS(double orbitNumber)
{
    if (orbitNumber >= 0.0)
        return 0.4 * std::pow(2.0, orbitNumber - 2.0) + 0.2;
    return 0.2 * (orbitNumber + 1.0);
}

// Above 0.3 AU this inverts the power law of ORBITTORADIUS, so 1 AU gives orbit 3; below 0.2 AU it
// inverts the linear part, and 0 AU gives -1.
double TBODY::RADIUSTOORBIT(double au)
{
    if (au > 0.3)
        return std::log((au - 0.2) * 2.5) / std::log(2.0) + 2.0;
    return au * 5.0 - 1.0;
}

double TBODY::ORBITALPERIOD(double au, double solarMasses)
{
    ASSERT(VALIDRADIUS(au), "Radius", __FILE__, __LINE__);
    ASSERT(VALIDMASS(solarMasses), "Mass", __FILE__, __LINE__);
    if (!(solarMasses > 0.0) || au < 0.0)
        return 0.0;
    // Kepler's third law in AU, solar masses and years: 4 AU around one solar mass takes 8 years.
    return std::sqrt(au * au * au / solarMasses);
}

double TBODY::ORBITALPERIOD() const
{
    if (!parent)
        return 0.0;
    return ORBITALPERIOD(ORBITTORADIUS(orbit), parent->mass);
}

void TBODY::GETXYZ(double& x, double& y, double& z, double time, double phase) const
{
    if (!parent) {
        x = y = z = 0.0;
        return;
    }
    // The parent sets all three coordinates and this body adds its offset to them. The phase
    // shifts this body alone, and z stays 0 because offsets go only to x and y.
    parent->GETXYZ(x, y, z, time, 0.0);
    // A body at radius 0 or with no proper period stays at its parent.
    if (!(radius > 0.0) || !(parent->mass > 0.0))
        return;
    const double period = ORBITALPERIOD();
    if (!(period > 0.0))
        return;
    const double angle = time / period * 3.14159 + phase;
    x += radius * std::sin(angle);
    y += radius * std::cos(angle);
}

double TBODY::DISTANCETO(const TBODY& other, double time) const
{
    double x1, y1, z1, x2, y2, z2;
    GETXYZ(x1, y1, z1, time, 0.0);
    other.GETXYZ(x2, y2, z2, time, 0.0);
    const double dx = x1 - x2, dy = y1 - y2, dz = z1 - z2;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double TBODY::TIMETO(double au, double gravities)
{
    if (!(gravities > 0.0))
        return 0.0;
    const double metres = au * 149600000.0 * 1000.0;
    // Accelerates for half the way and brakes for the other half, hence twice the square root. One
    // AU at 1 g takes about 2.86 days.
    const double seconds = 2.0 * std::sqrt(metres / (gravities * 9.8));
    return seconds / 3600.0 / 24.0;
}

double TBODY::CALCULATEDENSITYFROMMASSANDDIAMETER(double solarMasses, double au)
{
    ASSERT(VALIDMASS(solarMasses), "ValidMass", __FILE__, __LINE__);
    ASSERT(VALIDDIAMETER(au), "ValidDiameter", __FILE__, __LINE__);
    const double r = au * 149600000.0 * 1000.0 * 0.5;
    if (r == 0.0)
        return 0.0;
    return solarMasses / (r * r * r * 3.14159);
}

double TBODY::CALCULATEMASSFROMDENSITYANDDIAMETER(double density, double au)
{
    ASSERT(VALIDDENSITY(density), "ValidDensity", __FILE__, __LINE__);
    ASSERT(VALIDDIAMETER(au), "ValidDiameter", __FILE__, __LINE__);
    const double r = au * 149600000.0 * 1000.0 * 0.5;
    // The small factor is the reciprocal of the 1.939e27 tonnes per solar mass in SMASS.
    return r * r * r * density * 5.157297576070139e-28 * 3.14159;
}

int16_t TBODY::GENERATETILT(TRAND& dice)
{
    static constexpr int16_t kBase[] = {0, 0, 0, 0, 10, 10, 20, 20, 30, 30, 40, 40};
    static constexpr int16_t kSteep[] = {0, 50, 50, 60, 70, 80, 90};
    const int16_t roll = dice.D(2);
    int16_t tilt = roll < 12 ? kBase[roll] : kSteep[dice.D(1)];
    // The spread adds 0 to 10 degrees. Leaving 90 alone caps the tilt there, since 80 plus 10 also
    // makes 90.
    if (tilt != 90)
        tilt = static_cast<int16_t>(tilt + dice.D(2) - 2);
    ASSERT(VALIDTILT(tilt), "ValidTilt", __FILE__, __LINE__);
    return tilt;
}

double TBODY::GENERATEECCN(TRAND& dice)
{
    static constexpr double kLow[] = {0.005, 0.01, 0.015, 0.02};
    static constexpr double kHigh[] = {0.0, 0.025, 0.05, 0.1, 0.2, 0.25, 0.3};
    const int16_t roll = dice.D(2);
    if (roll <= 7)
        return 0.0;
    if (roll < 12)
        return kLow[roll - 8];
    // Only a 12 takes this second throw, so the number of dice used, and with it every later
    // result from the same dice, depends on the first roll.
    return kHigh[dice.D(1)];
}

double TBODY::GENERATESATELITERADIUS(TRAND& dice) const
{
    const int16_t a = dice.D(2);
    const int16_t b = dice.D(2);
    double m;
    if (a <= 7)
        m = b + 1;
    else if (a == 12 && parent && parent->kind == BODY_GIANT)
        m = (b + 1) * 25;
    else
        m = (b + 1) * 5;
    const int16_t c = dice.D(2);
    // The last throw scales the distance by 0.5 to 1.5. With throws of 5, 7 and 7 the satellite
    // lies 8 diameters out.
    return diameter * ((c - 7) * 0.1 + 1.0) * m;
}

const char* TBODY::SONELINEPREFIX() const
{
    static char prefix[XRG_BODY_TEXT];
    // Leaves room for the colon, the blank and the terminator, however deep the body lies.
    const int depth = std::min<int>(DEPTH(), static_cast<int>(sizeof prefix) - 3);
    std::fill(prefix, prefix + depth, ' ');
    prefix[depth] = ':';
    prefix[depth + 1] = ' ';
    prefix[depth + 2] = '\0';
    return prefix;
}

namespace {

// A formatter's own static buffer is overwritten by its next call without a buffer, so two results
// needed at once must have buffers of their own.
char* into(char* buffer, char* own) { return buffer ? buffer : own; }

}  // namespace

char* TBODY::SORBIT(char* buffer) const
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    if (!parent) {
        out[0] = '\0';
        return out;
    }
    double value = orbit;
    // Only satellites of a star show their orbit number; others show their distance in diameters
    // of the parent.
    if (parent->kind != BODY_STAR)
        value = parent->diameter > 0.0 ? ORBITTORADIUS(orbit) / parent->diameter : 0.0;
    // Two blanks stand in for the point and decimal, so 3 and 3.5 both take four columns and their
    // units line up.
    std::snprintf(out, XRG_BODY_TEXT, value == std::floor(value) ? "%2.0f  " : "%4.1f", value);
    return out;
}

char* TBODY::SDISTANCE(double au, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    const double km = au * 149600000.0;
    if (au >= 0.2)
        std::snprintf(out, XRG_BODY_TEXT, "%gAU", au);
    else if (km >= 200000.0)
        std::snprintf(out, XRG_BODY_TEXT, "%gMKm", km * 1e-06);
    else if (km > 0.5)
        std::snprintf(out, XRG_BODY_TEXT, "%gKm", km);
    else
        std::snprintf(out, XRG_BODY_TEXT, "%gm", km * 1000.0);
    return out;
}

char* TBODY::SMASS(double solarMasses, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    const double tonnes = solarMasses * 1.939e27;
    if (tonnes >= 1000000.0)
        std::snprintf(out, XRG_BODY_TEXT, "%gSM", solarMasses);
    else if (tonnes >= 200000.0)
        std::snprintf(out, XRG_BODY_TEXT, "%gMt", tonnes * 1e-06);
    else if (tonnes >= 1.0)
        std::snprintf(out, XRG_BODY_TEXT, "%gt", tonnes);
    else
        std::snprintf(out, XRG_BODY_TEXT, "%gkg", tonnes * 1000.0);
    return out;
}

char* TBODY::STEMP(double kelvin, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    if (kelvin > 173.0 && kelvin < 773.0)
        std::snprintf(out, XRG_BODY_TEXT, "%g0C", kelvin - 273.0);
    else
        std::snprintf(out, XRG_BODY_TEXT, "%g0K", kelvin);
    return out;
}

char* TBODY::SNUM(double value, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    std::snprintf(out, XRG_BODY_TEXT, "%g", value);
    return out;
}

char* TBODY::SNUM(int32_t value, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    std::snprintf(out, XRG_BODY_TEXT, "%ld", static_cast<long>(value));
    return out;
}

char* TBODY::STILT(int16_t degrees, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    std::snprintf(out, XRG_BODY_TEXT, "%d0", degrees);
    return out;
}

char* TBODY::SDAYS(double days, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = into(buffer, own);
    // The limits are 54 minutes, 23.9 hours, 7 days, 4 weeks and 11 months of 28 days; years have
    // 365.25 days. 14 days thus reads as 2.0 wk.
    if (days < 0.0375)
        std::snprintf(out, XRG_BODY_TEXT, "%4.1f m", days * 1440.0);
    else if (days < 0.9958333333333332)
        std::snprintf(out, XRG_BODY_TEXT, "%4.1f h", days * 24.0);
    else if (days < 7.0)
        std::snprintf(out, XRG_BODY_TEXT, "%4.1f d", days);
    else if (days < 28.0)
        std::snprintf(out, XRG_BODY_TEXT, "%4.1f wk", days / 7.0);
    else if (days < 308.0)
        std::snprintf(out, XRG_BODY_TEXT, "%4.1f mnth", days / 28.0);
    else
        std::snprintf(out, XRG_BODY_TEXT, "%g yrs", days * 0.0027378507871321013);
    return out;
}

char* TBODY::SHEX(int16_t value, char* buffer)
{
    static char own[2];
    char* out = buffer ? buffer : own;
    static constexpr char kDigits[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    if (value >= 0 && value <= 33)
        out[0] = kDigits[value];
    else if (value == -1)
        out[0] = 'R';
    else if (value == -2)
        out[0] = 'S';
    else
        out[0] = value < -2 ? '-' : '?';
    out[1] = '\0';
    return out;
}
