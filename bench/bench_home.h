#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <stdlib.h>

// A settings folder of the benchmark's own with the shipped XRG.INI and its
// Sectors folder, made on first use and removed at exit.
inline const std::filesystem::path& benchHome()
{
    namespace fs = std::filesystem;
    static const fs::path home = [] {
        std::string dir = (fs::temp_directory_path() / "stelvane-bench-XXXXXX").string();
        if (!::mkdtemp(dir.data()))
            std::abort();
        fs::copy_file(STELVANE_DATA_DIR "/XRG.INI", fs::path(dir) / "XRG.INI");
        fs::create_directories(fs::path(dir) / "Sectors");
        ::setenv("STELVANE_HOME", dir.c_str(), 1);
        std::atexit([] { fs::remove_all(benchHome()); });
        // The INI layer reads a file changed in the last few seconds afresh
        // each time (its time stamps are too coarse to trust yet); a user's
        // XRG.INI is older than that.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        return fs::path(dir);
    }();
    return home;
}
