#pragma once

#include "orbits/body.h"
#include "universe/mainworld.h"
#include "core/text_line.h"

namespace xrg {

// The one-line text of a body that carries a main-world record (a world or a
// planetoid belt): name, profile, bases, trade codes, zone and counts, into
// `buffer` (XRG_BODY_TEXT characters) or `own`.
inline char* worldBodyLine(const char* name, TMAINWORLD& world, char* buffer, char* own)
{
    char* out = buffer ? buffer : own;
    {
        TextLine line(out, XRG_BODY_TEXT);
        line.left(name, 14).ch(' ').text(world.upp.SUPP()).ch(' ').text(world.SBASES()).ch(' ');
        line.text(world.upp.STRADECODES()).ch(' ').ch(world.zone).ch(' ').number(0).number(0);
        line.number(world.popMultiplier);
    }
    return out;
}

}  // namespace xrg
