/*
 * Builds world bodies in four ways: as a planet with satellites, as a satellite, from the finished
 * main world, or on its own. Each route fills the world profile first and then derives the
 * physical and social details from it through GENERATEDETAILS. Routes without a given zone take it
 * from the parent's temperature, so the body must already have its place in the tree.
 */
#include "orbits/bodyworld.h"

#include "orbits/bodystar.h"
#include "orbits/bodyworld_profile.h"
#include "orbits/bodyworld_text.h"
#include "orbits/world_body_line.h"
#include "core/trand.h"

namespace {

constexpr int32_t kNameSeed1 = 8691080;
constexpr int32_t kNameSeed2 = 8252215;

}  // namespace

xrg::world::Profile xrg::world::profileOf(const TMAINWORLD& world)
{
    const TUPP& upp = world.upp;
    // The values are matched by position, so this order must follow the member order of Profile.
    return {upp.por.value, upp.siz.value, upp.atm.value, upp.hyd.value,
            upp.pop.value, upp.gov.value, upp.law.value, upp.tec.value};
}

TBODYWORLD::TBODYWORLD(TSYSTEM* owner) : TBODY(owner) { kind = BODY_WORLD; }

void TBODYWORLD::INIT() {}

TBODY* TBODYWORLD::orbitedStar() const
{
    // Steps up one level when the parent is not a star, as for a satellite of a planet or giant.
    TBODY* body = parent && parent->kind != BODY_STAR ? parent->parent : parent;
    return body && body->kind == BODY_STAR ? body : nullptr;
}

char TBODYWORLD::zoneFromParent()
{
    // Without a parent the default answer reports it.
    TBODY* source = parent ? parent : this;
    const double kelvin = source->TEMPERATUREAT(orbit, 0.3, 1.1);
    // Both bounds belong to 'H': exactly 273 K or 303 K still counts as habitable.
    return kelvin < 273.0 ? 'O' : kelvin > 303.0 ? 'I' : 'H';
}

void TBODYWORLD::setNameSeeds(const TRAND& dice)
{
    // Takes the state after the profile was generated, so the name seed differs from the body's
    // own seed, taken before it.
    world.s0 = static_cast<int32_t>(dice.state);
    world.s1 = kNameSeed1;
    world.s2 = kNameSeed2;
}

void TBODYWORLD::GENERATEASWORLD(TRAND& dice, double atOrbit, int16_t spectral, char zone, const TMAINWORLD& mainWorld)
{
    seed = static_cast<int32_t>(dice.state);
    world.GENERATEASWORLD(dice, atOrbit, spectral, zone, mainWorld);
    setNameSeeds(dice);
    // The base details are made before the satellites are placed; GENERATEDETAILS runs this step
    // again afterwards.
    GENERATEBASEDETAILS(dice, zone);

    const int16_t size = xrg::world::profileOf(world).size;
    if (size > 0) {
        const auto* star = static_cast<TBODYSTAR*>(parent && parent->kind == BODY_STAR ? parent : nullptr);
        const char satelliteZone = star ? star->ZONE(orbit) : zone;
        // Gives 0 to 3 satellites: a die of 5 makes two, and 3 or less none. A world of size 0
        // skips even the throw.
        for (int n = dice.D(1) - 3; n > 0; --n) {
            auto* satellite = new TBODYWORLD(system);
            DROPIN(satellite, RADIUSTOORBIT(GENERATESATELITERADIUS(dice)));
            satellite->GENERATEASSATELITE(dice, satelliteZone, world, size);
        }
    }
    GENERATEDETAILS(dice, zone);
}

void TBODYWORLD::GENERATEASSATELITE(TRAND& dice, char zone, const TMAINWORLD& planet, int16_t size)
{
    seed = static_cast<int32_t>(dice.state);
    world.GENERATEASSATELITE(dice, zone, planet, size);
    setNameSeeds(dice);
    GENERATEDETAILS(dice, zone);
}

void TBODYWORLD::GENERATE(TRAND& dice, const TMAINWORLD& mainWorld)
{
    // The name seeds are not renewed here, unlike in the other routes.
    world = mainWorld;
    isMainWorld = 1;
    GENERATEDETAILS(dice, zoneFromParent());
}

void TBODYWORLD::GENERATE(TRAND& dice, int16_t maturity)
{
    seed = static_cast<int32_t>(dice.state);
    world.GENERATE(dice, maturity);
    setNameSeeds(dice);
    GENERATEDETAILS(dice, zoneFromParent());
}

void TBODYWORLD::GENERATEDETAILS(TRAND& dice, char zone)
{
    // Physical steps run before social ones, all on the same dice, so a changed order gives
    // different worlds.
    GENERATEBASEDETAILS(dice, zone);
    GENERATESIZEDETAILS(dice);
    GENERATEATMOSDETAILS(dice, zone);
    GENERATEHYDRODETAILS(dice);
    GENERATEPOPDETAILS(dice, zone);
    GENERATEGOVDETAILS(dice, zone);
    GENERATELAWDETAILS(dice, zone);
    GENERATETECHDETAILS(dice, zone);
}

char* TBODYWORLD::SNAME()
{
    // Called for its effect on the name; the result is read from the member below.
    world.SNAME();
    return world.name;
}

const char* TBODYWORLD::SPOPNAME() { return world.SPOPNAME(); }

char* TBODYWORLD::SONELINE(char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return xrg::worldBodyLine(SNAME(), world, buffer, own);
}
