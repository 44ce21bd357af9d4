/*
 * Turns integers and strings into record bytes and back over a POSIX file descriptor. The integer
 * and string calls end up in writeBytes or readBytes, which loop until the whole count has moved,
 * so a false return can leave part of a value already written or consumed. The integer readers
 * store their result only after a full read.
 */
#include "core/record_io.h"

#include <cstring>
#include <unistd.h>

namespace xrg::record {

bool writeBytes(int file, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(file, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readBytes(int file, void* data, std::size_t size)
{
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(file, p, size);
        // Zero means end of file, so a file that ends inside a value fails just as a read error
        // does.
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

template <typename U>
bool writeLittle(int file, U value)
{
    unsigned char b[sizeof(U)];
    // Shifting takes the value apart by weight, so the bytes come out the same on any host: 0x1234
    // becomes 34 12.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        b[i] = static_cast<unsigned char>(value >> (8 * i));
    return writeBytes(file, b, sizeof b);
}

template <typename U>
bool readLittle(int file, U& value)
{
    unsigned char b[sizeof(U)];
    if (!readBytes(file, b, sizeof b))
        return false;
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        v = static_cast<U>(v | static_cast<U>(U(b[i]) << (8 * i)));
    value = v;
    return true;
}

}  // namespace

bool writeShort(int file, int16_t value) { return writeLittle(file, static_cast<uint16_t>(value)); }

bool readShort(int file, int16_t& value)
{
    uint16_t v;
    if (!readLittle(file, v))
        return false;
    value = static_cast<int16_t>(v);
    return true;
}

bool writeLong(int file, int32_t value) { return writeLittle(file, static_cast<uint32_t>(value)); }

bool readLong(int file, int32_t& value)
{
    uint32_t v;
    if (!readLittle(file, v))
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool writeString(int file, const char* text)
{
    if (!text)
        return writeShort(file, 0);
    const std::size_t length = std::strlen(text) + 1;
    // The length counts the NUL and must fit 16 bits, so the longest text is 65534 characters; a
    // longer one fails before a byte is written.
    if (length > 0xFFFF)
        return false;
    return writeLittle(file, static_cast<uint16_t>(length)) && writeBytes(file, text, length);
}

bool readString(int file, char*& text)
{
    text = nullptr;
    uint16_t length;
    if (!readLittle(file, length))
        return false;
    if (length == 0)
        return true;
    char* copy = new char[length];
    if (!readBytes(file, copy, length)) {
        delete[] copy;
        return false;
    }
    // Length 3 with the bytes a, b, c gives "ab": the last byte read gives way to the NUL.
    copy[length - 1] = '\0';
    text = copy;
    return true;
}

char* heapCopy(const char* text)
{
    if (!text)
        return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    char* copy = new char[n];
    std::memcpy(copy, text, n);
    return copy;
}

void heapFree(char* text) { delete[] text; }

}  // namespace xrg::record
