/*
 * Appends integers and raw bytes to a string it owns, or reads them back in the same order from a
 * copy of the given bytes. Integers are stored low byte first, whatever the machine's byte order.
 */
#pragma once

#include "text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace langtext {

// The document file's archive over bytes in memory: what the document file
// needs of an archive, reading or writing a string.
class MemoryArchive {
public:
    MemoryArchive() = default;
    explicit MemoryArchive(std::string_view bytes) : bytes_(bytes) {}

    const std::string& bytes() const { return bytes_; }

    void writeUInt32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_ += static_cast<char>((v >> (8 * i)) & 0xff);
    }
    void writeBytes(const void* data, std::size_t size)
    {
        if (size > 0)
            bytes_.append(static_cast<const char*>(data), size);
    }

    uint32_t readUInt32()
    {
        unsigned char b[4];
        readBytes(b, 4);
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    void readBytes(void* data, std::size_t size)
    {
        requireLeft(size);
        if (size > 0)
            std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
    }
    void requireLeft(uint64_t size) const
    {
        // Comparing with what is left, rather than adding size to at_, cannot wrap for a huge
        // size. The check comes before each copy, so a failed read leaves at_ unmoved.
        if (size > bytes_.size() - at_)
            throw BadTextFile();
    }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

}  // namespace langtext
