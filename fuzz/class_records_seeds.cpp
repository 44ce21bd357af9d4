// Seeds of class_records: a selector byte, then the record of an object of each
// class, written by the class itself from a generated system.
#include "fuzz_support.h"
#include "seed_corpus.h"
#include "system_checks.h"

#include "orbits/bodystar.h"
#include "universe/imperium.h"
#include "trade/tcargo.h"

namespace {

std::string seed(char selector, TOBJECT& object) { return selector + stelvane_fuzz::recordOf(object); }

}  // namespace

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    stelvane_fuzz::writeHomeFile("XRG.INI", "[Imperium]\nSaveDir=%SETTINGS%\n");
    TIMPERIUM u;
    std::vector<std::string> seeds;
    for (int32_t x = 0, found = 0; x < u.sectorW && found < 2; ++x) {
        if (!u.EXISTS(x, 2, 0))
            continue;
        ++found;
        TSYSTEM* s = u.GENERATE(x, 2, 0);
        TMAINWORLD& w = s->mainWorld;
        seeds.push_back(seed(0, w.upp.siz));
        seeds.push_back(seed(1, w.upp));
        seeds.push_back(seed(2, w.stars[0]));
        seeds.push_back(seed(3, w));
        seeds.push_back(seed(4, *s));
        TCARGO** lots = nullptr;
        if (s->GENERATECARGOWEEK(lots) > 0 && lots && lots[0])
            seeds.push_back(seed(5, *lots[0]));
        for (TCARGO** p = lots; p && *p; ++p)
            delete *p;
        delete[] lots;
        seeds.push_back(seed(6, *s->SYSTEMROOT()));
        u.DELETE(s);
    }
    return seeds;
}
