#pragma once

// Helpers of the sector record file tests: a SaveDir in the test's settings
// folder and raw access to the files in it.
#include "test_support.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sector_files {

inline std::filesystem::path saveDir() { return stelvane_test::home() / "Sectors"; }

// XRG.INI naming the folder for both models; the folder made unless told not to.
inline void useSaveDir(bool make = true)
{
    stelvane_test::writeHomeFile("XRG.INI",
                                 "[Imperium]\nSaveDir=%SETTINGS%\\Sectors\n[Sysgen]\nSaveDir=%SETTINGS%\\Sectors\n");
    if (make)
        std::filesystem::create_directories(saveDir());
}

inline std::filesystem::path file(const std::string& name) { return saveDir() / name; }

inline std::vector<unsigned char> bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<unsigned char>& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline int32_t longAt(const std::vector<unsigned char>& b, std::size_t offset)
{
    return static_cast<int32_t>(uint32_t(b.at(offset)) | uint32_t(b.at(offset + 1)) << 8 |
                                uint32_t(b.at(offset + 2)) << 16 | uint32_t(b.at(offset + 3)) << 24);
}

inline void setLong(std::vector<unsigned char>& b, std::size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        b.at(offset + i) = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
}

}  // namespace sector_files
