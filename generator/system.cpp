#include "system.h"

#include "record_io.h"
#include "universe.h"

#include <cstdio>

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
    char stars[3][32];
    for (int i = 0; i < 3; ++i)
        std::snprintf(stars[i], sizeof stars[i], "%s", w.stars[i].SDESC(nullptr));
    std::snprintf(out, ONELINE_SIZE, "%s %14s %s %s %-8s %c%d%d%d %s %s %s %s", universe ? universe->SSHORTNUM(x, y, z) : "", w.SNAME(),
                  w.upp.SUPP(), w.SBASES(), w.upp.STRADECODES(), w.zone, w.popMultiplier, w.belts,
                  w.gasGiants, w.allegiance, stars[0], stars[1], stars[2]);
    return out;
}
