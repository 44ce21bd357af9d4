/*
 * Generates a gas giant and its moons from the dice. GENERATE fixes the size, density and mass
 * before it makes the satellites, whose distances are multiples of the giant's diameter;
 * GENERATEMAINWORLD needs that diameter too. Every throw advances the shared dice, so reordering
 * them changes all that follows.
 */
#include "orbits/bodygiant.h"

#include "orbits/bodyworld.h"
#include "core/text_line.h"

namespace {

constexpr double kAuPerKm = 6.684491978609626e-09;

// Density x 100 by 3D.
constexpr int16_t kDensity[] = {10, 11, 12, 13, 14, 16, 18, 20, 22, 23, 24, 26, 27, 28, 29, 30};

}  // namespace

TBODYGIANT::TBODYGIANT(TSYSTEM* owner) : TBODY(owner) { kind = BODY_GIANT; }

// Left empty so that the kind set by the constructor survives; the base version would reset it to
// 0.
void TBODYGIANT::INIT() {}

void TBODYGIANT::GENERATE(TRAND& dice, char zone, TMAINWORLD& mainWorld)
{
    seed = static_cast<int32_t>(dice.state);
    isLarge = dice.D(1) >= 4;
    // The result is dropped, but the throw still moves the dice on for everything below.
    dice.D(2);
    int size;
    if (isLarge) {
        size = dice.D(3);
        // Large giants get sizes 11 to 25, small ones 2 to 11.
        size += size <= 7 ? 8 : 7;
    } else {
        size = dice.D(2);
        if (size > 6)
            --size;
    }
    const double km = size * 10000 + (dice.D(2) - 7) * 1000;
    diameter = km * 1.6 * kAuPerKm;
    density = kDensity[dice.D(3) - 3] * 0.01;
    tilt = GENERATETILT(dice);
    eccentricity = GENERATEECCN(dice);
    mass = CALCULATEMASSFROMDENSITYANDDIAMETER(density, diameter);
    GENERATESATELITES(dice, zone, mainWorld);
}

void TBODYGIANT::GENERATESATELITES(TRAND& dice, char zone, TMAINWORLD& mainWorld)
{
    // A small giant can come out at zero or less, which gives no moons.
    const int count = isLarge ? dice.D(2) : dice.D(2) - 4;
    for (int i = 0; i < count; ++i) {
        const double distance = GENERATESATELITERADIUS(dice);
        auto* moon = new TBODYWORLD(system);
        DROPIN(moon, RADIUSTOORBIT(distance));
        moon->GENERATEASSATELITE(dice, zone, mainWorld, -1);
    }
}

void TBODYGIANT::GENERATEMAINWORLD(TRAND& dice, TMAINWORLD& mainWorld)
{
    const double distance = GENERATESATELITERADIUS(dice);
    auto* world = new TBODYWORLD(system);
    DROPIN(world, RADIUSTOORBIT(distance));
    world->GENERATE(dice, mainWorld);
}

char* TBODYGIANT::SONELINE(char* buffer)
{
    static char own[XRG_BODY_TEXT];
    char* out = buffer ? buffer : own;
    xrg::TextLine(out, XRG_BODY_TEXT).left(SNAME(), 14).ch(' ').text(isLarge ? "LGG" : "SGG");
    return out;
}
