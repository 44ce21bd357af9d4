/*
 * Turns the stored physical codes into display text. Each table is indexed directly by the code
 * the generator stores, so entries must not be reordered, and textOf receives a message for values
 * that do not fit.
 */
#include "orbits/bodyworld.h"

#include "orbits/bodyworld_text.h"

using xrg::world::formatText;
using xrg::world::textOf;

namespace {

const char* const kCore[] = {
    "Heavy Core",
    "Molten Core",
    "Rocky Body",
    "Icy Body",
};

const char* const kAtmosType[] = {
    "Trace", "Very Thin", "Thin", "Standard", "Dense", "Very Dense",
};

// The numbers in the taint tables of the generator are positions here: atmosphere 11 stores 10,
// "Corrosive".
const char* const kAtmosTaint[] = {
    "None",        "Disease",  "Gas Mix", "High Oxygen",          "Pollutants", "Sulpher Compounds",
    "Low Oxygen",  "Irritant", "Exotic",  "Occasional Corrosive", "Corrosive",  "Radiation",
    "Temperature", "Pressure",
};

const char* const kHydroTaint[] = {
    "None",
    "Tainted Liquid Water",
    "Atmosphere Related Chemical Mix",
};

// Same order as the columns of the resource rows.
const char* const kResources[] = {
    "Agricultural", "Ores",     "Radioactives", "Crystals", "Compounds",  "Agroproducts", "Metals",   "Non-Metals",
    "Parts",        "Durables", "Consumables",  "Weapons",  "Recordings", "Artforms",     "Software", "Documents",
};

}  // namespace

const char* TBODYWORLD::SCORE(int16_t value) { return textOf(kCore, value, "Bad TWorldCore value!"); }
const char* TBODYWORLD::SATTYPE(int16_t value) { return textOf(kAtmosType, value, "Bad TAtmosType value!"); }
const char* TBODYWORLD::SATTAINT(int16_t value) { return textOf(kAtmosTaint, value, "Bad TAtmosTaint value!"); }
const char* TBODYWORLD::SHYTAINT(int16_t value) { return textOf(kHydroTaint, value, "Bad THydroTaint value!"); }
const char* TBODYWORLD::SRESOURCES(int16_t value) { return textOf(kResources, value, "Bad TResources value!"); }

char* TBODYWORLD::STEMP(char* buffer) { return TBODY::STEMP(temperature, buffer); }

// With a null buffer the text goes into a static array that the next such call overwrites.
char* TBODYWORLD::SWATERPC(int16_t percent, char* buffer)
{
    static char own[XRG_BODY_TEXT];
    return formatText(buffer ? buffer : own, "%d%%", percent);
}

// The range is tested before indexing, so an unknown kind answers 'N', as does a count of 0 or
// less.
char TBODYWORLD::CRESOURCE(int16_t resource) const
{
    return resource >= 0 && resource < XRG_RESOURCE_KINDS && resources[resource] > 0 ? 'Y' : 'N';
}
