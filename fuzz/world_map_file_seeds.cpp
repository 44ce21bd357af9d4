// Seeds of world_map_file: maps saved by the editor's own writer: a blank map,
// a painted one, one with cells of foreign values and one with the longest row.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include <archive.h>
#include <map_file.h>

#include <unistd.h>

namespace {

std::string saved(worldmap::WorldMap& map)
{
    const int fd = stelvane_fuzz::memoryFile({});
    {
        platform::Archive ar(fd, platform::Archive::Mode::Store);
        worldmap::Serialize(map, ar);
        ar.flush();
    }
    std::string bytes = stelvane_fuzz::fileContents(fd);
    ::close(fd);
    return bytes;
}

}  // namespace

namespace stelvane_fuzz {

std::vector<std::string> validSeeds()
{
    std::vector<std::string> seeds;
    worldmap::WorldMap map;
    seeds.push_back(saved(map));

    for (int i = 0; i < 40; ++i)
        map.PaintBigHex(worldmap::latticeCentre(i % worldmap::kLatticeRows, (7 * i) % worldmap::kLatticeColumns),
                        worldmap::kTerrains[std::size_t(i) % worldmap::kTerrains.size()].code);
    for (int x = 100; x < 140; ++x)
        map.SetTerrain({x, 60 + x % 3}, 13);
    seeds.push_back(saved(map));

    std::vector<worldmap::Row> rows = map.rows();
    for (std::size_t x = 0; x < rows[80].size(); ++x)
        rows[80][x] = static_cast<std::uint8_t>(x % 2 ? 0x30 + x % 7 : 0xff);
    rows[3].fill(0xA1);
    map.setRows(rows);
    seeds.push_back(saved(map));
    return seeds;
}

}  // namespace stelvane_fuzz
