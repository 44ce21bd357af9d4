#include "orbits/body.h"

#include "core/record_io.h"
#include "universe/system.h"
#include "language/tlanguage.h"

#include <cstring>

char* TBODY::SNAME()
{
    // A body outside any system has no language to be named in.
    static char unnamed[] = "";
    if (!name && !system)
        return unnamed;
    if (!name) {
        TLANGUAGE& language = system->mainWorld.language;
        language.SEEDLANG(seed, 8691080, 8252215);
        char drawn[15];
        std::strncpy(drawn, language.GETNAME(), sizeof drawn - 1);
        drawn[sizeof drawn - 1] = '\0';
        name = xrg::record::heapCopy(drawn);
    }
    return name;
}
