/*
 * Generates planetoid belts and formats them as text. The main-world belt takes over the given
 * profile and then gets physical figures, while other belts get a satellite-style profile with
 * size, atmosphere and hydrographics forced to 0. Lengths are held in AU, so kilometre tables are
 * converted as they are read. The composition step needs the belt's orbit and parent, so the belt
 * must be in the tree first if it is to use its star's temperature.
 */
#include "orbits/bodytoids.h"

#include "orbits/world_body_line.h"

#include <cstdio>
#include <string>

namespace {

constexpr double kAuPerKm = 6.684491978609626e-09;

// Density / 0.05517 by 3D.
constexpr int16_t kDensity[] = {50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80};

// Base shares n, m, c in hundredths: [zone table][2D - 2].
constexpr int16_t kComposition[3][11][3] = {
    {{40, 30, 30},
     {40, 40, 20},
     {40, 40, 20},
     {40, 40, 20},
     {40, 40, 20},
     {50, 40, 10},
     {50, 40, 10},
     {50, 40, 10},
     {50, 30, 20},
     {60, 30, 10},
     {60, 40, 0}},
    {{20, 50, 30},
     {30, 50, 20},
     {20, 60, 20},
     {20, 60, 20},
     {30, 60, 10},
     {20, 70, 10},
     {10, 70, 20},
     {10, 80, 10},
     {10, 80, 10},
     {0, 80, 20},
     {0, 90, 10}},
    {{20, 30, 50},
     {20, 30, 50},
     {20, 30, 50},
     {10, 30, 60},
     {10, 30, 60},
     {10, 20, 70},
     {10, 20, 70},
     {10, 10, 80},
     {0, 10, 90},
     {0, 10, 90},
     {0, 20, 80}},
};

}  // namespace

TBODYTOIDS::TBODYTOIDS(TSYSTEM* owner) : TBODY(owner) { kind = BODY_TOIDS; }

void TBODYTOIDS::INIT() {}

char* TBODYTOIDS::SNAME() { return const_cast<char*>(world.SNAME()); }

void TBODYTOIDS::GENERATE(TRAND& dice)
{
    seed = static_cast<int32_t>(dice.state);
    diameter = GENERATEDIAMETER(dice);
    maxDiameter = GENERATEMAXDIAMETER(dice);
    // The largest body may not be smaller than the predominant one. Equal values mean there is no
    // range to show, and SDETAILS then prints a single diameter.
    if (maxDiameter < diameter)
        maxDiameter = diameter;
    GENERATEZONES(dice, shareN, shareM, shareC);
    width = GENERATEWIDTH(dice);
    density = GENERATEDENSITY(dice);
    mass = CALCULATEMASSFROMDENSITYANDDIAMETER(density, (dice.D(2) - 1) * 1000.0 * 1.6 * kAuPerKm);
    eccentricity = GENERATEECCN(dice);
    tilt = GENERATETILT(dice);
}

void TBODYTOIDS::GENERATE(TRAND& dice, TMAINWORLD& mainWorld)
{
    world = mainWorld;
    GENERATE(dice);
}

void TBODYTOIDS::GENERATE(TRAND& dice, char zone, TMAINWORLD& mainWorld)
{
    seed = static_cast<int32_t>(dice.state);
    // The profile is generated in full first, and its digits are overwritten afterwards. SETTRADE
    // comes last so that it sees the zeroed digits.
    world.GENERATEASSATELITE(dice, zone, mainWorld, 0);
    world.s0 = static_cast<int32_t>(dice.state);
    world.s1 = 8691080;
    world.s2 = 8252215;
    world.upp.siz.ASSIGN(int16_t{0});
    world.upp.atm.ASSIGN(int16_t{0});
    world.upp.hyd.ASSIGN(int16_t{0});
    world.upp.SETTRADE();
}

void TBODYTOIDS::GENERATEZONES(TRAND& dice, double& n, double& m, double& c)
{
    int z = dice.D(2);
    const double t = parent ? parent->TEMPERATUREAT(orbit, 0.3, 1.1) : TEMPERATUREAT(orbit, 0.3, 1.1);
    // Cold belts lean towards the third table and hot ones towards the first: a throw of 8 becomes
    // 10 at 200 K, but 4 at 350 K.
    if (t < 258.0)
        z += 2;
    else if (t > 323.0)
        z -= 4;
    const int16_t* row = kComposition[z <= 4 ? 0 : z <= 8 ? 1 : 2][dice.D(2) - 2];
    // Each share varies by -5 to +5 hundredths around its base, so the sum is seldom exactly 1 and
    // a base of 0 can turn negative.
    n = (dice.D(2) + row[0] - 7) * 0.01;
    m = (dice.D(2) + row[1] - 7) * 0.01;
    c = (dice.D(2) + row[2] - 7) * 0.01;
    // The shares are brought to a sum of 1, and a negative one moves into the next.
    const double excess = (n + m + c - 1.0) / 3.0;
    // Spreading the excess evenly keeps the differences between shares. Shares 0.12, 0.20 and 0.73
    // exceed 1 by 0.05, so each loses about 0.0167.
    n -= excess;
    m -= excess;
    c -= excess;
    // Moving the deficit rather than dropping it keeps the sum at 1: -0.03, 0.22 and 0.81 become
    // 0, 0.19 and 0.81.
    if (n < 0.0) {
        m += n;
        n = 0.0;
    }
    if (m < 0.0) {
        c += m;
        m = 0.0;
    }
    if (c < 0.0) {
        n += c;
        c = 0.0;
    }
}

double TBODYTOIDS::GENERATEDIAMETER(TRAND& dice)
{
    static constexpr double kKm[] = {0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.3, 1.0, 5.0, 50.0, 500.0};
    return kKm[dice.D(2) - 2] * kAuPerKm;
}

double TBODYTOIDS::GENERATEMAXDIAMETER(TRAND& dice)
{
    // A throw of 1 or 2 gives 0, which GENERATE then raises to the predominant diameter.
    static constexpr double kKm[] = {0.0, 0.0, 0.0, 1.0, 10.0, 100.0, 10000.0};
    return kKm[dice.D(1)] * kAuPerKm;
}

double TBODYTOIDS::GENERATEWIDTH(TRAND& dice) const
{
    static constexpr double kAu[] = {0.01, 0.05, 0.1, 0.1, 0.5, 0.5, 1.0, 1.5, 2.0, 5.0, 10.0};
    int w = dice.D(2);
    w += orbit <= 4.0 ? -3 : orbit <= 8.0 ? -1 : orbit <= 12.0 ? 1 : 2;
    if (w < 2)
        w = 2;
    // The orbit modifier can lift the throw to 14, past the table's end, so 12 and above are
    // answered directly. At the low end, a 4 at orbit 3 becomes 1, is raised to 2 and gives 0.01.
    return w >= 12 ? 10.0 : kAu[w - 2];
}

double TBODYTOIDS::GENERATEDENSITY(TRAND& dice) { return kDensity[dice.D(3) - 3] * 0.05517; }

char* TBODYTOIDS::SONELINE(char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return xrg::worldBodyLine(SNAME(), world, buffer, own);
}

char* TBODYTOIDS::SMAXDIAM(char* buffer) const
{
    static char own[XRG_BODY_TEXT];
    // With a null buffer the result lives in a static array, which the next such call overwrites.
    char* out = buffer ? buffer : own;
    char distance[XRG_BODY_TEXT];
    std::snprintf(out, XRG_BODY_TEXT, "%s", SDISTANCE(maxDiameter, distance));
    return out;
}

char* TBODYTOIDS::SZONES(char* buffer) const
{
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    std::snprintf(out, XRG_BODY_TEXT, "n-%g m-%g c-%g", shareN, shareM, shareC);
    return out;
}

char* TBODYTOIDS::SWIDTH(char* buffer) const
{
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    std::snprintf(out, XRG_BODY_TEXT, "%gAU", width);
    return out;
}

char* TBODYTOIDS::SDETAILS(char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    char part[XRG_BODY_TEXT];
    std::snprintf(part, sizeof part, "%-14s ", SNAME());
    std::string text = part;
    // The scratch array is reused for each part, which works because append copies the text before
    // the next formatter writes there.
    if (diameter < maxDiameter)
        text.append(SDISTANCE(diameter, part)).append("/");
    text.append(SMAXDIAM(part)).append(", ");
    text.append(SZONES(part)).append(", ");
    text.append(SWIDTH(part));
    std::snprintf(out, XRG_BODY_TEXT, "%s", text.c_str());
    return out;
}
