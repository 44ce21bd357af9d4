/*
 * Puts a world with chosen profile digits in orbit round a fixed star. The digits go in one at a
 * time through ASSIGN, and SETTRADE runs last, once all eight are in place.
 */
#include "bodyworld_fixture.h"

namespace bodyworld_test {

void setDigits(TMAINWORLD& world, const Digits& digits)
{
    TUPP& upp = world.upp;
    upp.por.ASSIGN(static_cast<int16_t>(digits.port));
    upp.siz.ASSIGN(digits.size);
    upp.atm.ASSIGN(digits.atmosphere);
    upp.hyd.ASSIGN(digits.hydrographics);
    upp.pop.ASSIGN(digits.population);
    upp.gov.ASSIGN(digits.government);
    upp.law.ASSIGN(digits.law);
    upp.tec.ASSIGN(digits.tech);
    upp.SETTRADE();
}

StarAndWorld::StarAndWorld(const Digits& digits, double orbit) : world(new TBODYWORLD(nullptr))
{
    star.spectral = 42;
    star.sizeClass = STAR_V;
    star.mass = 1.0;
    star.DROPIN(world, orbit);
    setDigits(world->world, digits);
}

}  // namespace bodyworld_test
