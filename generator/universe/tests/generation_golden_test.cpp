// Generation pinned as a whole: the texts, records and draw counts of a few
// hundred places of both models, hashed. Any change to what is generated, or
// to how many draws it takes, changes the hash.
#include "orbits/bodygiant.h"
#include "orbits/bodystar.h"
#include "orbits/bodytoids.h"
#include "orbits/bodyworld.h"
#include "trade/tcargo.h"
#include "universe/imperium.h"
#include "shipped_ini.h"
#include "universe/sysgen.h"
#include "universe/system.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// 64-bit FNV-1a over everything fed to it.
class Fnv {
public:
    // Each byte is mixed in by xor and then multiplication, so the result depends on the order of
    // the calls as well as on the data.
    void add(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i)
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    // The closing NUL is hashed too, which separates neighbouring texts: "ab" then "c" differs
    // from "a" then "bc".
    void add(const std::string& s) { add(s.data(), s.size() + 1); }
    // A null pointer hashes like the text "(null)" instead of reaching the string constructor.
    void add(const char* s) { add(std::string(s ? s : "(null)")); }
    // Narrower integers widen to four bytes here, and the bytes go in as they lie in memory, so
    // the pinned values depend on the machine's byte order.
    void add(int32_t v) { add(&v, sizeof v); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

// The bytes a record write leaves in a fresh memory file.
template <typename Write>
std::string recordBytes(Write write)
{
    const int fd = ::memfd_create("golden", 0);
    EXPECT_GE(fd, 0);
    write(fd);
    // Seeking to the end yields the size; pread then reads from offset 0 whatever the file
    // position is.
    std::string bytes(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    return bytes;
}

// Every cell of a sector or two in walk order, then places strewn over many
// subsectors and back again, so that kept drifts are both met and missed.
std::vector<std::array<int32_t, 3>> placesOf(const TUNIVERSE& u)
{
    // In TSYSGEN each sector gives 10 values of x, 4 of y (30, 33, 36, 39) and 2 of z, so 160
    // cells for both sectors; the strewn 200 make 360 places.
    std::vector<std::array<int32_t, 3>> places;
    for (const int32_t sector : {0, -1})
        for (int32_t x = sector * u.sectorW; x < (sector + 1) * u.sectorW; ++x)
            for (int32_t y = 3 * u.sectorH; y < 4 * u.sectorH; y += 3)
                for (int32_t z = u.sectorD - 1; z >= 0 && z >= u.sectorD - 2; --z)
                    places.push_back({x, y, z});
    // Steps of 37 and 53 jump across subsectors: x runs -60, -23, 14, 51, 88 and then wraps to
    // -26. The moduli keep x within -60 to 90 and y within -40 to 72.
    for (int32_t i = 0; i < 200; ++i)
        places.push_back({(i * 37) % 151 - 60, (i * 53) % 113 - 40, (i * 7) % u.sectorD});
    return places;
}

template <typename Model>
uint64_t generationHash(int32_t& systems)
{
    Model u;
    Fnv h;
    // The draw counter is shared by the whole process, so only differences from this start are
    // hashed; otherwise tests run earlier would change the result.
    const int32_t start = TRAND::DICEROLLS();
    char line[TSYSTEM::ONELINE_SIZE];
    char worldLine[XRG_MAINWORLD_LINE];
    for (const auto& [x, y, z] : placesOf(u)) {
        // The answer is hashed for empty places too, so a system that appears or vanishes changes
        // the hash even before its texts do.
        const int16_t exists = u.SYSEXISTS(x, y, z);
        h.add(exists);
        if (!exists)
            continue;
        ++systems;
        TSYSTEM* s = u.GENERATE(x, y, z);
        h.add(s->mainWorld.SNAME());
        h.add(s->SONELINE(line));
        h.add(s->mainWorld.SONELINE(worldLine));
        // Counted before and after the extended text, because that call makes the orbit tree on
        // demand. Draws moved from one stage to the other therefore show.
        h.add(TRAND::DICEROLLS() - start);
        h.add(s->SEXTENDEDSYSTEM(nullptr));
        h.add(TRAND::DICEROLLS() - start);
        h.add(recordBytes([&](int fd) { s->WRITE(fd); }));
        // The tree already exists by now, so this pins its stored form and not another generation.
        h.add(recordBytes([&](int fd) { s->SYSTEMROOT()->WRITE(fd); }));
        u.DELETE(s);
    }
    return h.value();
}

// The detail texts of one body, as the viewer's lists and dialogs show them.
void addDetails(Fnv& h, TBODY* b)
{
    // One buffer can serve each call because add hashes the text before the next call overwrites
    // it.
    char t[XRG_BODY_TEXT];
    h.add(b->kind);
    h.add(b->SNAME());
    h.add(b->SONELINE(t));
    h.add(b->SORBIT(t));
    h.add(TBODY::SDISTANCE(b->radius, t));
    h.add(TBODY::SDISTANCE(b->diameter, t));
    h.add(TBODY::SNUM(b->density, t));
    h.add(TBODY::SMASS(b->mass, t));
    h.add(TBODY::SNUM(b->eccentricity, t));
    h.add(TBODY::STILT(b->tilt, t));
    h.add(b->isMainWorld);
    // The casts below are unchecked, so kind must match the object's real class.
    switch (b->kind) {
    case BODY_STAR: {
        auto* s = static_cast<TBODYSTAR*>(b);
        h.add(s->SCLASS(t));
        // The limits are hashed as formatted text, so only a change that shows in that text
        // counts.
        for (const double limit : {s->hotLimit, s->unavailableLimit, s->innerLimit, s->outerLimit})
            h.add(TBODY::SNUM(limit, t));
        break;
    }
    case BODY_GIANT: h.add(static_cast<TBODYGIANT*>(b)->isLarge); break;
    case BODY_TOIDS: h.add(static_cast<TBODYTOIDS*>(b)->SDETAILS(t)); break;
    case BODY_WORLD: {
        auto* w = static_cast<TBODYWORLD*>(b);
        using W = TBODYWORLD;
        h.add(W::SCORE(w->core));
        h.add(TBODY::SDAYS(w->dayLength, t));
        h.add(TBODY::SNUM(w->seismicStress, t));
        h.add(W::SATTYPE(w->atmosphereType));
        h.add(W::SATTAINT(w->atmosphereTaint));
        h.add(w->STEMP(t));
        h.add(TBODY::SNUM(w->pressure, t));
        // A bare char would pick the integer overload; as a string it is hashed as one character
        // and its NUL.
        h.add(std::string(1, w->nativeLife));
        h.add(W::SWATERPC(w->waterPercent, t));
        h.add(w->plates);
        for (const int16_t n : w->waterBodies)
            h.add(n);
        h.add(W::SHYTAINT(w->hydroTaint));
        h.add(w->volcanoes);
        for (int16_t k = 0; k < XRG_RESOURCE_KINDS; ++k) {
            h.add(std::string(1, w->CRESOURCE(k)));
            h.add(w->resources[k]);
        }
        h.add(std::string(1, w->weatherControl));
        h.add(TBODY::SNUM(w->population, t));
        for (const int32_t n : w->cities)
            h.add(n);
        h.add(W::SPROGRESSIVENESS(w->progAttitude, w->progAction, t));
        h.add(W::SAGGRESSIVENESS(w->aggrAttitude, w->aggrAction, t));
        h.add(W::SEXTENSIVENESS(w->globalExtent, w->interstellarExtent, t));
        // An entry with a negative format is hashed as "-", so each of the six places still
        // contributes and a shift between them shows.
        for (int16_t i = 0; i < 6; ++i)
            h.add(w->customs[i].format >= 0 ? w->SCUSTOMS(i, t) : "-");
        for (int i = 0; i < 3; ++i)
            h.add(W::SGOVERNMENTBRANCH(w->govOrgs[i], w->govBranches[i], t));
        h.add(W::SGODVIEW(w->godView));
        h.add(W::SSPIRITUALAIM(w->spiritualAim));
        h.add(W::SDEVOTIONREQUIRED(w->devotionRequired));
        h.add(W::SRELIGIOUSORGANISATION(w->religiousOrganisation));
        h.add(W::SLITURGICALFORMALITY(w->liturgicalFormality));
        h.add(W::SMISSIONARYFERVOUR(w->missionaryFervour));
        for (const int16_t n : {w->lawGrade, w->lawWeapons, w->lawTrade, w->lawCriminal, w->lawCivil, w->lawFreedom})
            h.add(n);
        for (const int16_t n : {w->techLowCommon, w->techEnergy, w->techComputers, w->techCommunications,
                                w->techMedical, w->techEnvironment, w->techLand, w->techWater, w->techAir, w->techSpace,
                                w->techPersonalMilitary, w->techHeavyMilitary, w->techNovelty})
            h.add(n);
        break;
    }
    default: break;
    }
}

// A trade list's consignments as offered towards `there`, then the list freed.
void addLots(Fnv& h, int16_t count, TCARGO** list, const TSYSTEM* there)
{
    // The returned count is hashed apart from the entries, which are walked to the null entry, so
    // a mismatch between the two changes the hash.
    h.add(count);
    char line[XRG_CARGO_LINE];
    for (TCARGO** p = list; p && *p; ++p) {
        const TCARGO& lot = **p;
        h.add(lot.SONELINE(line, there));
        for (const int32_t v : {int32_t{lot.phylum}, int32_t{lot.cargoClass}, int32_t{lot.extra}, lot.expiry})
            h.add(v);
        // The caller owns each consignment as well as the array, so the lots go first and the
        // array after the loop.
        delete *p;
    }
    delete[] list;
}

// Every body's details of the places' trees, and the trade lists of every
// tenth system towards the next one met.
template <typename Model>
uint64_t detailsAndTradeHash(int32_t& trading)
{
    Model u;
    // Trade is drawn from the universe's day, so the day is fixed before any system is made.
    u.today = 400;
    Fnv h;
    TSYSTEM* previous = nullptr;
    int32_t systems = 0;
    for (const auto& [x, y, z] : placesOf(u)) {
        if (!u.SYSEXISTS(x, y, z))
            continue;
        TSYSTEM* s = u.GENERATE(x, y, z);
        TBODY* root = s->SYSTEMROOT();
        for (TBODY* b = root; b; b = b->NEXT(root))
            addDetails(h, b);
        // The counter moves only when there is a previous system, so the 1st, 11th and 21st pairs
        // trade, and so on.
        if (previous && systems++ % 10 == 0) {
            ++trading;
            const int32_t start = TRAND::DICEROLLS();
            const auto offered = [&](auto generate) {
                // Starts null for each call: some generators free the list they are given, while
                // the ones for today overwrite the pointer without freeing.
                TCARGO** list = nullptr;
                const int16_t count = generate(list);
                addLots(h, count, list, s);
            };
            offered([&](TCARGO**& list) { return previous->GENERATECARGOWEEK(list); });
            offered([&](TCARGO**& list) { return previous->GENERATEFREIGHTWEEK(list, s); });
            offered([&](TCARGO**& list) { return previous->GENERATECARGODAY(list); });
            offered([&](TCARGO**& list) { return previous->GENERATEFREIGHTDAY(list, s); });
            offered([&](TCARGO**& list) { return previous->GENERATECARGOTODAY(list); });
            offered([&](TCARGO**& list) { return previous->GENERATEFREIGHTTODAY(list, s); });
            int16_t high = 0, middle = 0, low = 0;
            previous->GENERATEPASSENGERSTODAY(s, high, middle, low);
            for (const int16_t n : {high, middle, low})
                h.add(n);
            h.add(TRAND::DICEROLLS() - start);
        }
        // The previous system is given back only after it has traded towards s, which then takes
        // its place; the last one is freed after the loop.
        if (previous)
            u.DELETE(previous);
        previous = s;
    }
    if (previous)
        u.DELETE(previous);
    return h.value();
}

TEST(Generation, PlacesOfBothModelsGiveThePinnedTextsRecordsAndDraws)
{
    // The hashed texts draw on the INI, so it must be in place before a model is built.
    useShippedIni();
    int32_t imperium = 0, sysgen = 0;
    EXPECT_EQ(generationHash<TIMPERIUM>(imperium), 15448859195014143379u);
    EXPECT_EQ(generationHash<TSYSGEN>(sysgen), 13723265409857813840u);
    // Guards against a hash over almost nothing: of TSYSGEN's 360 places more than 250 must hold a
    // system.
    EXPECT_GT(imperium, 250);
    EXPECT_GT(sysgen, 250);
}

TEST(Generation, BodyDetailsAndTradeListsOfBothModelsArePinned)
{
    useShippedIni();
    int32_t imperium = 0, sysgen = 0;
    EXPECT_EQ(detailsAndTradeHash<TIMPERIUM>(imperium), 13188590464161994120u);
    EXPECT_EQ(detailsAndTradeHash<TSYSGEN>(sysgen), 1996051362172788535u);
    // One pair in ten trades, so more than 20 trading pairs need at least 201 neighbouring pairs
    // of systems.
    EXPECT_GT(imperium, 20);
    EXPECT_GT(sysgen, 20);
}

}  // namespace
