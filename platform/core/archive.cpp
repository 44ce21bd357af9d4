/*
 * Moves integers, strings and raw bytes between memory and a file descriptor through one buffer.
 * The typed functions all end in writeBytes or readBytes. When storing, bytes collect up to end_
 * and go out when the buffer is full or flush is called, so the last ones reach the file only
 * after a final flush. When loading, begin_ to end_ is the part read ahead and not yet handed out,
 * so the descriptor stands past the archive's own position.
 */
#include "archive.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 4096;

}  // namespace

Archive::Archive(int fd, Mode mode) : fd_(fd), mode_(mode), buffer_(kBufferSize) {}

// Loading steps the descriptor back over the unread part: after 4096 bytes read and 100 handed
// out, by 3996.
void Archive::flush()
{
    if (isStoring()) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        for (std::size_t done = 0; done < end_;) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, end_ - done);
            if (n <= 0)
                throw ArchiveError(ArchiveError::Kind::WriteFailed, "cannot write the file");
            done += static_cast<std::size_t>(n);
        }
    } else if (end_ > begin_) {
        ::lseek(fd_, -static_cast<off_t>(end_ - begin_), SEEK_CUR);
    }
    begin_ = end_ = 0;
}

void Archive::writeBytes(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        if (end_ == buffer_.size())
            flush();
        const std::size_t n = std::min(size, buffer_.size() - end_);
        std::memcpy(buffer_.data() + end_, p, n);
        end_ += n;
        p += n;
        size -= n;
    }
}

void Archive::writeByte(std::uint8_t v) { writeBytes(&v, 1); }

void Archive::writeUInt16(std::uint16_t v)
{
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    writeBytes(b, sizeof b);
}

void Archive::writeUInt32(std::uint32_t v)
{
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    writeBytes(b, sizeof b);
}

void Archive::writeString(std::string_view s)
{
    // 0xFF marks a longer form, so a length of 255 cannot use one byte: it is written FF FF 00,
    // and 300 as FF 2C 01.
    if (s.size() < 0xFF) {
        writeByte(static_cast<std::uint8_t>(s.size()));
    } else {
        writeByte(0xFF);
        if (s.size() < 0xFFFF) {
            writeUInt16(static_cast<std::uint16_t>(s.size()));
        } else {
            writeUInt16(0xFFFF);
            writeUInt32(static_cast<std::uint32_t>(s.size()));
        }
    }
    writeBytes(s.data(), s.size());
}

// Overwrites the buffer, so it may be called only when begin_ has reached end_.
void Archive::fill()
{
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n <= 0)
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "unexpected end of file");
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
}

bool Archive::atEnd()
{
    if (begin_ < end_)
        return false;
    // Looks ahead with a real read; the bytes it gets stay in the buffer for the next readBytes.
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n <= 0)
        return true;
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return false;
}

void Archive::readBytes(void* data, std::size_t size)
{
    auto* p = static_cast<std::uint8_t*>(data);
    while (size > 0) {
        if (begin_ == end_)
            fill();
        const std::size_t n = std::min(size, end_ - begin_);
        std::memcpy(p, buffer_.data() + begin_, n);
        begin_ += n;
        p += n;
        size -= n;
    }
}

std::uint8_t Archive::readByte()
{
    std::uint8_t v = 0;
    readBytes(&v, 1);
    return v;
}

std::uint16_t Archive::readUInt16()
{
    std::uint8_t b[2];
    readBytes(b, sizeof b);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t Archive::readUInt32()
{
    std::uint8_t b[4];
    readBytes(b, sizeof b);
    // Each byte is widened before the shift, as a top byte of 0x80 or more shifted by 24 would not
    // fit an int.
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

// A length is checked against the rest of a regular file before anything is
// allocated for it.
void Archive::requireLeft(std::uint64_t size) const
{
    struct stat st {};
    // Pipes and the like have no size to compare with, so their lengths pass unchecked.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0)
        return;
    // With a 5000 byte file, 4096 read and 10 handed out, 904 bytes are left in the file and 4086
    // in the buffer: 4990.
    const std::uint64_t left =
        static_cast<std::uint64_t>(st.st_size > at ? st.st_size - at : 0) + static_cast<std::uint64_t>(end_ - begin_);
    if (size > left)
        throw ArchiveError(ArchiveError::Kind::BadLength, "length beyond the end of the file");
}

std::string Archive::readString()
{
    std::uint32_t size = readByte();
    if (size == 0xFF) {
        size = readUInt16();
        if (size == 0xFFFF)
            size = readUInt32();
    }
    requireLeft(size);
    std::string s(size, '\0');
    readBytes(s.data(), s.size());
    return s;
}

}  // namespace platform
