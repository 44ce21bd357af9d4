/*
 * Gives the fuzz targets their scratch files and their failure report. Files opened by name go in
 * one folder per process, which useScratchHome makes on its first call and writeHomeFile reaches
 * through it. Data that needs only a descriptor goes in an anonymous memory file, which the caller
 * must close. Failed set-up throws, while a broken rule aborts the process.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace stelvane_fuzz {

const std::string& useScratchHome()
{
    static const std::string home = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : (tmp && *tmp ? tmp : "/tmp");
        std::string dir = base + "/stelvane-fuzz-XXXXXX";
        // mkdtemp replaces the X's inside `dir` itself, so the string then holds the real folder
        // name.
        if (!::mkdtemp(dir.data()))
            throw std::runtime_error("cannot make a scratch folder");
        ::setenv("STELVANE_HOME", dir.c_str(), 1);
        // A captureless handler is needed here, so it takes the folder from the environment again;
        // the error code keeps removal from throwing during exit.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::getenv("STELVANE_HOME"), ec);
        });
        return dir;
    }();
    return home;
}

void writeHomeFile(std::string_view name, std::string_view contents)
{
    std::ofstream out(std::filesystem::path(useScratchHome()) / name, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out)
        throw std::runtime_error("cannot write a scratch file");
}

int memoryFile(std::string_view contents)
{
    const int fd = ::memfd_create("fuzz", 0);
    if (fd < 0 || ::write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()) ||
        ::lseek(fd, 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot make a memory file");
    return fd;
}

std::string readFile(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    std::string text = fileContents(file);
    ::close(file);
    return text;
}

std::string fileContents(int file)
{
    std::string text;
    char buf[4096];
    for (off_t at = 0;;) {
        // pread takes its own offset, so the caller's file position neither matters nor moves.
        const ssize_t n = ::pread(file, buf, sizeof buf, at);
        if (n <= 0)
            return text;
        text.append(buf, static_cast<std::size_t>(n));
        at += n;
    }
}

void check(bool condition, const char* rule)
{
    if (condition)
        return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

}  // namespace stelvane_fuzz
