#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The recent-file list of a program, kept in its INI file under
// [Recent File List] as File1 (the newest) to FileN.
class RecentFileList {
public:
    // Reads the list from `iniFile`; it holds at most `capacity` files.
    RecentFileList(std::string iniFile, std::size_t capacity);

    const std::vector<std::string>& files() const { return files_; }
    std::size_t capacity() const { return capacity_; }

    // Puts `file` at the top (moving it when listed), drops what falls off
    // the end and writes the list back when it changed.
    void add(const std::string& file);
    void remove(std::size_t index);

private:
    void save() const;

    std::string iniFile_;
    std::size_t capacity_;
    std::vector<std::string> files_;
};

}  // namespace platform
