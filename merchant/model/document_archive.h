#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace merchant {

// The document file's archive encodings on an open file handle: little-endian
// longs, and strings as a length byte (below 255) or the byte 255 and a 16-bit
// length, then the characters. Records that are not archive data are written
// and read on the handle that Flush gives, at the archive's logical position.
class ArchiveStore {
public:
    explicit ArchiveStore(int file) : file_(file) {}
    bool writeLong(int32_t value);
    // False for a text of 65535 characters or more, which the form cannot hold.
    bool writeString(std::string_view text);
    int Flush() const { return file_; }

private:
    int file_;
};

class ArchiveLoad {
public:
    explicit ArchiveLoad(int file) : file_(file) {}
    bool readLong(int32_t& value);
    bool readString(std::string& text);
    int Flush() const { return file_; }
    // Nothing left to read.
    bool atEnd() const;

private:
    int file_;
};

}  // namespace merchant
