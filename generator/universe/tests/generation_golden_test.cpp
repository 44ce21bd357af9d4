// Generation pinned as a whole: the texts, records and draw counts of a few
// hundred places of both models, hashed. Any change to what is generated, or
// to how many draws it takes, changes the hash.
#include "orbits/bodystar.h"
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
    void add(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i)
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    void add(const std::string& s) { add(s.data(), s.size() + 1); }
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
    std::string bytes(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    return bytes;
}

// Every cell of a sector or two in walk order, then places strewn over many
// subsectors and back again, so that kept drifts are both met and missed.
std::vector<std::array<int32_t, 3>> placesOf(const TUNIVERSE& u)
{
    std::vector<std::array<int32_t, 3>> places;
    for (const int32_t sector : {0, -1})
        for (int32_t x = sector * u.sectorW; x < (sector + 1) * u.sectorW; ++x)
            for (int32_t y = 3 * u.sectorH; y < 4 * u.sectorH; y += 3)
                for (int32_t z = u.sectorD - 1; z >= 0 && z >= u.sectorD - 2; --z)
                    places.push_back({x, y, z});
    for (int32_t i = 0; i < 200; ++i)
        places.push_back({(i * 37) % 151 - 60, (i * 53) % 113 - 40, (i * 7) % u.sectorD});
    return places;
}

template <typename Model>
uint64_t generationHash(int32_t& systems)
{
    Model u;
    Fnv h;
    const int32_t start = TRAND::DICEROLLS();
    char line[TSYSTEM::ONELINE_SIZE];
    char worldLine[XRG_MAINWORLD_LINE];
    for (const auto& [x, y, z] : placesOf(u)) {
        const int16_t exists = u.SYSEXISTS(x, y, z);
        h.add(exists);
        if (!exists)
            continue;
        ++systems;
        TSYSTEM* s = u.GENERATE(x, y, z);
        h.add(s->mainWorld.SNAME());
        h.add(s->SONELINE(line));
        h.add(s->mainWorld.SONELINE(worldLine));
        h.add(TRAND::DICEROLLS() - start);
        h.add(s->SEXTENDEDSYSTEM(nullptr));
        h.add(TRAND::DICEROLLS() - start);
        h.add(recordBytes([&](int fd) { s->WRITE(fd); }));
        h.add(recordBytes([&](int fd) { s->SYSTEMROOT()->WRITE(fd); }));
        u.DELETE(s);
    }
    return h.value();
}

TEST(Generation, PlacesOfBothModelsGiveThePinnedTextsRecordsAndDraws)
{
    useShippedIni();
    int32_t imperium = 0, sysgen = 0;
    EXPECT_EQ(generationHash<TIMPERIUM>(imperium), 15448859195014143379u);
    EXPECT_EQ(generationHash<TSYSGEN>(sysgen), 13723265409857813840u);
    EXPECT_GT(imperium, 250);
    EXPECT_GT(sysgen, 250);
}

}  // namespace
