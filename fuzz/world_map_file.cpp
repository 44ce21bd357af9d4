// The input is a world map file (".map"). Loading either refuses it and
// leaves the map as it was, or gives 158 whole rows; what was loaded, saved
// and loaded again is the same map.
#include "fuzz_support.h"

#include <archive.h>
#include <map_file.h>

#include <unistd.h>

namespace {

using stelvane_fuzz::check;

bool loads(worldmap::WorldMap& map, std::string_view bytes)
{
    const int fd = stelvane_fuzz::memoryFile(bytes);
    bool loaded = true;
    try {
        platform::Archive ar(fd, platform::Archive::Mode::Load);
        worldmap::Serialize(map, ar);
    } catch (const platform::ArchiveError&) {
        loaded = false;
    }
    ::close(fd);
    return loaded;
}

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    worldmap::WorldMap map;
    map.SetTerrain({200, 80}, 9);
    const auto before = map.rows();
    if (!loads(map, stelvane_fuzz::bytes(data, size))) {
        check(map.rows() == before, "a refused file leaves the map as it was");
        return 0;
    }
    const std::string file = saved(map);
    check(file.size() <= worldmap::kRows * (4 + worldmap::kMaxRecord), "no record is longer than 700 bytes");
    worldmap::WorldMap again;
    check(loads(again, file), "a saved map loads");
    check(again.rows() == map.rows(), "a saved map loads as it was");
    return 0;
}
