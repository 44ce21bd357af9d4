/*
 * Lets world map code load from and store to memory through the MapArchive interface. The reader
 * moves a position through bytes it does not own, which must outlive it; the writer appends to its
 * own string. isStoring tells the direction, and a call in the other one throws. Both sides put
 * the low byte of a number first, so the reader takes back what the writer made.
 */
#pragma once

#include <map_file.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stelvane_fuzz {

// A world map file read from memory; reading past its end throws.
class MapBytesIn : public worldmap::MapArchive {
public:
    explicit MapBytesIn(std::string_view bytes) : bytes_(bytes) {}
    bool isStoring() const override { return false; }
    void writeUInt32(std::uint32_t) override { throw std::logic_error("loading"); }
    void writeBytes(const void*, std::size_t) override { throw std::logic_error("loading"); }
    std::uint32_t readUInt32() override
    {
        std::uint8_t b[4];
        readBytes(b, 4);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    void readBytes(void* data, std::size_t size) override
    {
        // The position never passes the end, so this subtraction cannot wrap, as adding a huge
        // size could. A refused read copies nothing and leaves the position.
        if (bytes_.size() - pos_ < size)
            throw std::out_of_range("end of file");
        std::memcpy(data, bytes_.data() + pos_, size);
        pos_ += size;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A world map file written to memory.
class MapBytesOut : public worldmap::MapArchive {
public:
    bool isStoring() const override { return true; }
    void writeUInt32(std::uint32_t v) override
    {
        // 0x12345678 goes out as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<char>(v >> (8 * i)));
    }
    void writeBytes(const void* data, std::size_t size) override
    {
        bytes_.append(static_cast<const char*>(data), size);
    }
    std::uint32_t readUInt32() override { throw std::logic_error("storing"); }
    void readBytes(void*, std::size_t) override { throw std::logic_error("storing"); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace stelvane_fuzz
