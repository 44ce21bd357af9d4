/*
 * Stores and loads integers and strings on a file descriptor in a byte order that does not depend
 * on the machine. Both classes go through writeAll and readAll, which finish partial transfers or
 * report failure. Nothing marks a value's type, so values must be read in the order they were
 * written.
 */
#include "document_archive.h"

#include <sys/stat.h>
#include <unistd.h>

namespace merchant {
namespace {

bool writeAll(int file, const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from there; on failure, part
        // of the data may already be in the file.
        const ssize_t n = ::write(file, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int file, void* data, std::size_t size)
{
    auto* p = static_cast<unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(file, p, size);
        // Zero is the end of the file, so a value cut short counts as a failure.
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ArchiveStore::writeLong(int32_t value)
{
    // Low byte first: 258 is stored as 2, 1, 0, 0.
    const auto u = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                    static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return writeAll(file_, bytes, sizeof bytes);
}

bool ArchiveStore::writeString(std::string_view text)
{
    if (text.size() >= 0xFFFF)
        return false;
    // Up to 254 bytes the length takes one byte; 255 announces a two-byte length, low byte first,
    // so 300 is stored as 255, 44, 1.
    if (text.size() < 255) {
        const auto length = static_cast<unsigned char>(text.size());
        if (!writeAll(file_, &length, 1))
            return false;
    } else {
        const unsigned char length[3] = {255, static_cast<unsigned char>(text.size()),
                                         static_cast<unsigned char>(text.size() >> 8)};
        if (!writeAll(file_, length, sizeof length))
            return false;
    }
    return writeAll(file_, text.data(), text.size());
}

bool ArchiveLoad::readLong(int32_t& value)
{
    unsigned char bytes[4];
    if (!readAll(file_, bytes, sizeof bytes))
        return false;
    value = static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                                 uint32_t{bytes[3]} << 24);
    return true;
}

bool ArchiveLoad::readString(std::string& text)
{
    unsigned char first;
    if (!readAll(file_, &first, 1))
        return false;
    std::size_t length = first;
    if (first == 255) {
        unsigned char wide[2];
        if (!readAll(file_, wide, sizeof wide))
            return false;
        length = std::size_t{wide[0]} | std::size_t{wide[1]} << 8;
    }
    // The text is resized before the read, so after a false result its contents mean nothing.
    text.assign(length, '\0');
    return readAll(file_, text.data(), length);
}

bool ArchiveLoad::atEnd() const
{
    struct stat info {};
    // Seeking by 0 only asks for the position; if either query fails, the answer is that the end
    // is reached.
    const off_t at = ::lseek(file_, 0, SEEK_CUR);
    return ::fstat(file_, &info) != 0 || at < 0 || at >= info.st_size;
}

}  // namespace merchant
