#include "map_bytes.h"

#include <cstring>
#include <stdexcept>

namespace worldmap_test {

namespace {

class StringArchive : public worldmap::MapArchive {
public:
    explicit StringArchive(std::string* out) : out_(out) {}
    explicit StringArchive(const std::string& in) : in_(in) {}

    bool isStoring() const override { return out_ != nullptr; }
    void writeUInt32(std::uint32_t v) override
    {
        for (int i = 0; i < 4; ++i)
            out_->push_back(static_cast<char>(v >> (8 * i)));
    }
    void writeBytes(const void* data, std::size_t size) override { out_->append(static_cast<const char*>(data), size); }
    std::uint32_t readUInt32() override
    {
        std::uint8_t b[4];
        readBytes(b, 4);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    void readBytes(void* data, std::size_t size) override
    {
        if (in_.size() - pos_ < size)
            throw std::out_of_range("end of file");
        std::memcpy(data, in_.data() + pos_, size);
        pos_ += size;
    }

private:
    std::string* out_ = nullptr;
    std::string in_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string save(worldmap::WorldMap& map)
{
    std::string bytes;
    StringArchive ar(&bytes);
    worldmap::Serialize(map, ar);
    return bytes;
}

void load(worldmap::WorldMap& map, const std::string& bytes)
{
    StringArchive ar(bytes);
    worldmap::Serialize(map, ar);
}

std::string record(std::initializer_list<int> bytes)
{
    std::string r;
    const auto n = static_cast<std::uint32_t>(bytes.size());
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
