/*
 * Gives the tests the map file as a string of bytes, by running Serialize over an archive on a
 * file held in memory. save and load each make a file of their own, so no state passes between
 * calls. record builds single row records by hand, and fullMap a map of one value.
 */
#include "map_bytes.h"

#include <stdexcept>

#include <sys/mman.h>
#include <unistd.h>

namespace worldmap_test {

namespace {

// A file in memory, closed when it goes.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("map", 0)) {}
    ~MemoryFile() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string save(worldmap::WorldMap& map)
{
    MemoryFile file;
    {
        platform::Archive ar(file.fd(), platform::Archive::Mode::Store);
        worldmap::Serialize(map, ar);
        ar.flush();
    }
    std::string bytes(static_cast<std::size_t>(::lseek(file.fd(), 0, SEEK_END)), '\0');
    // pread takes its own offset, so the lseek to the end that gave the length needs no undoing.
    if (::pread(file.fd(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot read the saved map");
    return bytes;
}

void load(worldmap::WorldMap& map, const std::string& bytes)
{
    MemoryFile file;
    // Writing leaves the file position at the end, so it goes back to 0 before the archive gets
    // the descriptor.
    if (::write(file.fd(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::lseek(file.fd(), 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot write the map file");
    platform::Archive ar(file.fd(), platform::Archive::Mode::Load);
    worldmap::Serialize(map, ar);
}

std::string record(std::initializer_list<int> bytes)
{
    std::string r;
    const auto n = static_cast<std::uint32_t>(bytes.size());
    // Lowest byte first: a count of 4 becomes 04 00 00 00.
    for (int i = 0; i < 4; ++i)
        r.push_back(static_cast<char>(n >> (8 * i)));
    for (int b : bytes)
        r.push_back(static_cast<char>(b));
    return r;
}

worldmap::WorldMap fullMap(int code)
{
    worldmap::Row row;
    row.fill(static_cast<std::uint8_t>(code));
    worldmap::WorldMap map;
    map.setRows(std::vector<worldmap::Row>(worldmap::kRows, row));
    return map;
}

}  // namespace worldmap_test
