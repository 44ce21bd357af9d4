/*
 * Lets record tests write to a real descriptor and compare the result with bytes spelled out by
 * hand. A test passes fd() to a WRITE, checks bytes() against a Bytes chain, then calls rewind()
 * before a READ, because the descriptor has one offset that both share.
 */
#pragma once

#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace stelvane_test {

// A scratch file in the settings folder for record writes and reads.
class RecordFile {
public:
    RecordFile() : path_((home() / "record.bin").string())
    {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    }
    ~RecordFile() { ::close(fd_); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    int fd() const { return fd_; }
    std::vector<unsigned char> bytes() const
    {
        // Seeking to the end gives the size and leaves the offset there; pread does not move it
        // back, so a READ needs rewind() first.
        std::vector<unsigned char> b(static_cast<std::size_t>(::lseek(fd_, 0, SEEK_END)));
        EXPECT_EQ(::pread(fd_, b.data(), b.size(), 0), static_cast<ssize_t>(b.size()));
        return b;
    }
    // Replaces the contents with `b` and rewinds.
    void assign(const std::vector<unsigned char>& b) const
    {
        // Neither ftruncate nor pwrite moves the offset, hence the rewind at the end.
        EXPECT_EQ(::ftruncate(fd_, 0), 0);
        EXPECT_EQ(::pwrite(fd_, b.data(), b.size(), 0), static_cast<ssize_t>(b.size()));
        rewind();
    }
    void rewind() const { ::lseek(fd_, 0, SEEK_SET); }
    void truncate(off_t size) const { EXPECT_EQ(::ftruncate(fd_, size), 0); }

private:
    std::string path_;
    int fd_;
};

// Little-endian bytes of a record, built field by field.
class Bytes {
public:
    Bytes& u8(unsigned v)
    {
        b_.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    // Low byte first; the masks turn a negative into two's complement, so -2 becomes FE FF.
    Bytes& i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    Bytes& i32(long long v) { return i16(static_cast<int>(v & 0xFFFF)).i16(static_cast<int>((v >> 16) & 0xFFFF)); }
    Bytes& text(const std::string& s) { return append(std::vector<unsigned char>(s.begin(), s.end())); }
    Bytes& append(const std::vector<unsigned char>& more)
    {
        b_.insert(b_.end(), more.begin(), more.end());
        return *this;
    }
    const std::vector<unsigned char>& get() const { return b_; }

private:
    std::vector<unsigned char> b_;
};

}  // namespace stelvane_test
