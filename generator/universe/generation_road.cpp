// The universe's generation road: systems handed out, given back and stored.
#include "universe/universe.h"

#include "core/build_variant.h"
#include "universe/place_search.h"
#include "universe/secrecord.h"
#include "universe/system.h"
#include "core/trand.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Running out of memory here is fatal: the message, then the end of the program.
TSYSTEM* newSystem(TUNIVERSE* universe, int32_t x, int32_t y, int32_t z)
{
    auto* system = new (std::nothrow) TSYSTEM;
    if (!system) {
        TOBJECT::ABORT("Could not malloc a system TUniverse::Generate!");
        std::fputs("ABNORMAL PROGRAM TERMINATION\n", stderr);
        std::_Exit(3);
    }
    system->universe = universe;
    system->x = x;
    system->y = y;
    system->z = z;
    return system;
}

// A moved place of the allegiance roll, kept inside the coordinates.
int32_t moved(int32_t v, int offset)
{
    return xrg::offsetPlace(v, offset).value_or(offset < 0 ? INT32_MIN : INT32_MAX);
}

}  // namespace

TSYSTEM* TUNIVERSE::GENERATE(int32_t x, int32_t y, int32_t z)
{
    TSYSTEM* system = newSystem(this, x, y, z);
    TSECRECORD* record = SECFIND(x, y, z);
    if (record && record->storedAt(x, y, z)) {
        if (READFROMDISK(system) == 0)
            return system;
        // Nothing of a partial read may survive: generate into a fresh object.
        DELETE(system);
        system = newSystem(this, x, y, z);
    }
    generateMainWorld(*system);
    if constexpr (xrg::build::allegiances)
        GENERATEALLIEGENCE(system);
    return system;
}

void TUNIVERSE::generateMainWorld(TSYSTEM& system)
{
    const int32_t x = system.x, y = system.y, z = system.z;
    const int16_t m = MATURITY(x, y, z);
    const int32_t s0 = XYZSEED(x, y, z, SYSTEMRANGE);
    const int32_t s1 = XYZSEED(x, y, z, SUBSECTORRANGE);
    const int32_t s2 = XYZSEED(x, y, z, SECTORRANGE);
    system.mainWorld.GENERATE(m, s0, s1, s2);
}

void TUNIVERSE::DELETE(TSYSTEM* system) { delete system; }

int16_t TUNIVERSE::SAVETODISK(TSYSTEM* system)
{
    TSECRECORD* record = SECFIND(system->x, system->y, system->z);
    return record ? record->SAVETODISK(system) : int16_t(-1);
}

int16_t TUNIVERSE::READFROMDISK(TSYSTEM* system)
{
    TSECRECORD* record = SECFIND(system->x, system->y, system->z);
    return record ? record->READFROMDISK(system) : int16_t(-1);
}

void TUNIVERSE::GENERATEALLIEGENCE(TSYSTEM* system)
{
    TMAINWORLD& world = system->mainWorld;
    int32_t x = system->x, y = system->y, z = system->z;
    TRAND dice;
    dice.MAGIC(XYZSEED(x, y, z, SYSTEMRANGE), 0x400);
    int a = dice.D(2);
    a += world.zone != 'G';
    a += world.upp.tec.IVAL() < 5;
    const char port = world.upp.por.CVAL();
    a += port == 'X' || port == 'Y';
    if (a >= 11) {
        world.allegiance[0] = world.allegiance[1] = '-';
    } else {
        if (a >= 8) {
            x = moved(x, dice.D(2) - 7);
            y = moved(y, dice.D(2) - 7);
            if (DIMENSIONALITY() == 3)
                z = moved(z, dice.D(2) - 7);
        }
        const char* code = SSECALL(x, y, z);
        world.allegiance[0] = code[0];
        world.allegiance[1] = code[0] ? code[1] : '\0';
    }
    world.allegiance[2] = '\0';
}
