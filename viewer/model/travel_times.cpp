/*
 * Turns distances and an acceleration into journey time texts, and holds the small helpers that
 * step the gravity, find a body's root and draw names.
 */
#include "travel_times.h"

#include "library_text.h"

#include "language/tlanguage.h"
#include "orbits/body.h"

namespace viewer {
namespace {

std::string days(double au, double gravities)
{
    return libraryText(TBODY::SDAYS(TBODY::TIMETO(au, gravities), nullptr));
}

}  // namespace

TravelTimes travelTimes(const TBODY& from, const TBODY& to, double gravities)
{
    // Written as a negation so that a NaN also gives empty texts.
    if (!(gravities > 0.0))
        return {};
    return {days(from.DISTANCETO(to, 0.0), gravities), days(from.diameter, gravities),
            days(from.diameter * 10.0, gravities), days(from.diameter * 100.0, gravities)};
}

double gravityUp(double gravities) { return gravities + 1.0; }

// At exactly 1 it halves, since subtracting would give 0, for which travelTimes has no times.
double gravityDown(double gravities) { return gravities > 1.0 ? gravities - 1.0 : gravities * 0.5; }

TBODY* rootOf(TBODY& body)
{
    TBODY* b = &body;
    while (b->parent)
        b = b->parent;
    return b;
}

std::vector<std::string> sampleWords(TLANGUAGE& language, int count)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back(libraryText(language.GETNAME()));
    return words;
}

}  // namespace viewer
