/*
 * Copies what the library says about a system or a body into text records for display. Both public
 * functions go through digitsOf, so the heading's short names and a world's descriptions share one
 * order.
 */
#include "system_details.h"

#include "library_text.h"

#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "universe/system.h"

namespace viewer {
namespace {

// The pointers lead into upp and are usable while it lives. The position here is the index in
// shortNames and descriptions, so reordering shifts what each slot shows.
std::array<TDIGIT*, 8> digitsOf(TUPP& upp)
{
    return {&upp.por, &upp.siz, &upp.atm, &upp.hyd, &upp.pop, &upp.gov, &upp.law, &upp.tec};
}

}  // namespace

SystemHeading systemHeading(TSYSTEM& system)
{
    SystemHeading heading;
    heading.line = libraryText(system.mainWorld.SONELINE(nullptr));
    const auto digits = digitsOf(system.mainWorld.upp);
    for (std::size_t i = 0; i < digits.size(); ++i)
        heading.shortNames[i] = libraryText(digits[i]->SSHORTNAME());
    return heading;
}

std::optional<BodyDetails> bodyDetails(TBODY& body)
{
    BodyDetails details;
    switch (body.kind) {
    case BODY_WORLD:
    case BODY_TOIDS: {
        // kind alone picks the cast, and static_cast checks nothing at run time, so kind must
        // match the object's real class.
        TMAINWORLD& world =
            body.kind == BODY_WORLD ? static_cast<TBODYWORLD&>(body).world : static_cast<TBODYTOIDS&>(body).world;
        details.kind = body.kind == BODY_WORLD ? "World" : "Toids";
        details.name = libraryText(body.SNAME());
        details.profile = libraryText(world.upp.SUPP());
        details.tradeCodes = libraryText(world.upp.STRADECODES());
        const auto digits = digitsOf(world.upp);
        for (std::size_t i = 0; i < digits.size(); ++i)
            details.descriptions[i] = libraryText(digits[i]->SVALDESC(digits[i]->value));
        return details;
    }
    case BODY_STAR:
    case BODY_GIANT:
        details.kind = body.kind == BODY_STAR ? "Star" : "Giant";
        details.name = libraryText(body.SNAME());
        // Trade codes and descriptions keep their initial values for these two kinds.
        details.profile = libraryText(body.SONELINE(nullptr));
        return details;
    default: return std::nullopt;
    }
}

}  // namespace viewer
