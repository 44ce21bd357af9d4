// The input is a selector byte naming a class (a profile digit stands for TDIGIT), then a record of it: READ of
// that class on the bytes. What READ accepts has terminated texts, and its
// record written, read into a fresh object and written again is the same.
#include "fuzz_support.h"
#include "system_checks.h"

#include "orbits/bodystar.h"
#include "universe/mainworld.h"
#include "universe/star.h"
#include "trade/tcargo.h"
#include "profile/tdigit.h"
#include "profile/tupp.h"

#include <string>
#include <unistd.h>

namespace {

using stelvane_fuzz::check;
using stelvane_fuzz::recordOf;
using stelvane_fuzz::terminated;

bool readFrom(TOBJECT& object, std::string_view bytes)
{
    const int file = stelvane_fuzz::memoryFile(bytes);
    const bool ok = object.READ(file) == 1;
    ::close(file);
    return ok;
}

void checkTexts(TDIGIT& d) { check(terminated(d.SVAL(), 64), "a digit's text ends"); }
void checkTexts(TUPP& u)
{
    check(terminated(u.SUPP(), 64) && terminated(u.STRADECODES(), TUPP::TRADECODES_SIZE), "a profile's texts end");
}
void checkTexts(TSTAR& s)
{
    char line[XRG_STAR_DESC];
    check(terminated(s.STYPE(), 64) && terminated(s.SCLASS(), 64) && terminated(s.SDESC(line), sizeof line),
          "a star's texts end");
}
void checkTexts(TMAINWORLD& w)
{
    check(terminated(w.allegiance, sizeof w.allegiance) && terminated(w.SNAME(), 65536), "a world's texts end");
    char line[XRG_MAINWORLD_LINE];
    check(terminated(w.SONELINE(line), XRG_MAINWORLD_LINE), "a world's line ends");
}
void checkTexts(TSYSTEM& s) { stelvane_fuzz::checkSystem(s, s.x, s.y, s.z); }
void checkTexts(TCARGO& c) { check(c.goodsName == nullptr, "a read consignment names no good"); }
void checkTexts(TBODYSTAR&) {}

// READ of a T on the bytes; when it accepts them, the round trip.
template <typename T, typename... Args>
void roundTrip(std::string_view bytes, Args... args)
{
    T first(args...);
    if (!readFrom(first, bytes))
        return;
    checkTexts(first);
    const std::string written = recordOf(first);
    T second(args...);
    check(readFrom(second, written), "a written record reads");
    checkTexts(second);
    check(recordOf(second) == written, "a record read, written and read again is equal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes = stelvane_fuzz::bytes(data + 1, size - 1);
    TSYSTEM owner;
    switch (data[0] % 7) {
    case 0: roundTrip<TUWPSIZ>(bytes); break;
    case 1: roundTrip<TUPP>(bytes); break;
    case 2: roundTrip<TSTAR>(bytes); break;
    case 3: roundTrip<TMAINWORLD>(bytes); break;
    case 4: roundTrip<TSYSTEM>(bytes); break;
    case 5: roundTrip<TCARGO>(bytes); break;
    default: roundTrip<TBODYSTAR>(bytes, &owner);
    }
    return 0;
}
