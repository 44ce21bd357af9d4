/*
 * Stores a system as its type code, its main world's record and its coordinates, and formats it as
 * one line of text. WRITE and READ must keep the same field order, and both stop at the first step
 * that fails. The orbit tree is not part of the record.
 */
#include "universe/system.h"

#include "core/build_variant.h"
#include "core/record_io.h"
#include "core/text_line.h"
#include "universe/universe.h"

#include <cstring>
#include <string_view>

TSYSTEM::TSYSTEM() { INIT(); }

void TSYSTEM::INIT() { type = 11; }

int16_t TSYSTEM::WRITE(int file)
{
    return TOBJECT::WRITE(file) && mainWorld.WRITE(file) && xrg::record::writeLong(file, x) &&
           xrg::record::writeLong(file, y) && xrg::record::writeLong(file, z);
}

int16_t TSYSTEM::READ(int file)
{
    return TOBJECT::READ(file) && mainWorld.READ(file) && xrg::record::readLong(file, x) &&
           xrg::record::readLong(file, y) && xrg::record::readLong(file, z);
}

char* TSYSTEM::SONELINE(char* buffer)
{
    static char own[ONELINE_SIZE];
    char* out = buffer ? buffer : own;
    TMAINWORLD& w = mainWorld;
    {
        xrg::TextLine line(out, ONELINE_SIZE);
        // A system without a universe gets an empty number.
        line.text(universe ? universe->SSHORTNUM(x, y, z) : "").ch(' ').right(w.SNAME(), 14).ch(' ');
        line.text(w.upp.SUPP()).ch(' ').text(w.SBASES()).ch(' ').left(w.upp.STRADECODES(), 8).ch(' ');
        // The main world's own line has these three digits in the opposite order.
        line.ch(w.zone).number(w.popMultiplier).number(w.belts).number(w.gasGiants);
        // strnlen bounds the read to the array even if it holds no NUL.
        if constexpr (xrg::build::allegiances)
            line.ch(' ').text(std::string_view(w.allegiance, ::strnlen(w.allegiance, sizeof w.allegiance)));
        for (const TSTAR& star : w.stars) {
            char desc[XRG_STAR_DESC];
            line.ch(' ').text(star.SDESC(desc));
        }
    }
    return out;
}
