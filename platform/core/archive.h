#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Raised by an archive that runs past the end of its file, meets a length that
// does not fit what is left of it, or cannot write; a reader raises it (as
// BadValue) for a value of its own that it refuses. Opening a file then fails
// with "Unexpected file format.".
class ArchiveError : public std::runtime_error {
public:
    enum class Kind { EndOfFile, BadLength, WriteFailed, BadValue };
    ArchiveError(Kind kind, const char* what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// A buffered stream in one direction over an open file, in the document
// files' field encodings: integers little-endian whatever the host, strings
// as a length and their bytes without terminator. The file descriptor stays
// the caller's. Between flush() and the next field the caller may read or
// write the descriptor directly; the archive goes on from where that left the
// file.
class Archive {
public:
    enum class Mode { Store, Load };

    Archive(int fd, Mode mode);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool isStoring() const { return mode_ == Mode::Store; }
    bool isLoading() const { return mode_ == Mode::Load; }
    int fd() const { return fd_; }

    // Storing: writes out what the buffer holds. Loading: puts the file back
    // at the archive's position, dropping what was read ahead.
    void flush();

    void writeByte(std::uint8_t v);
    void writeInt16(std::int16_t v) { writeUInt16(static_cast<std::uint16_t>(v)); }
    void writeUInt16(std::uint16_t v);
    void writeInt32(std::int32_t v) { writeUInt32(static_cast<std::uint32_t>(v)); }
    void writeUInt32(std::uint32_t v);
    // Length below 255: one byte; below 0xFFFF: 0xFF and 16 bits; else 0xFF,
    // 0xFFFF and 32 bits. Then the bytes.
    void writeString(std::string_view s);
    void writeBytes(const void* data, std::size_t size);

    std::uint8_t readByte();
    std::int16_t readInt16() { return static_cast<std::int16_t>(readUInt16()); }
    std::uint16_t readUInt16();
    std::int32_t readInt32() { return static_cast<std::int32_t>(readUInt32()); }
    std::uint32_t readUInt32();
    std::string readString();
    void readBytes(void* data, std::size_t size);

    // Loading: true when no byte is left after the archive's position.
    bool atEnd();

    // Loading from a regular file: raises the archive's error when fewer than
    // `size` bytes are left after the archive's position. Readers call it
    // before they make room for a length read from the file.
    void requireLeft(std::uint64_t size) const;

private:
    void fill();

    int fd_;
    Mode mode_;
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0;  // loading: next byte to hand out
    std::size_t end_ = 0;    // bytes in the buffer
};

}  // namespace platform
