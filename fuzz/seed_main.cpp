// Writes a target's seed corpus into the folder named on the command line: the
// valid files of validSeeds(), then truncated and bit-flipped copies of each.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

void save(const std::filesystem::path& dir, const std::string& name, const std::string& contents)
{
    std::ofstream(dir / name, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    // Done before validSeeds(), whose generators write their settings and files into the scratch
    // home.
    stelvane_fuzz::useScratchHome();
    // The constant seed repeats the same cuts and flips on every run, as long as validSeeds()
    // gives the same files.
    std::mt19937 pick(20240601);
    const auto seeds = stelvane_fuzz::validSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::string& valid = seeds[i];
        const std::string stem = "seed" + std::to_string(i);
        save(dir, stem, valid);
        // An empty seed has nothing to cut or flip, and the remainders by its size below would
        // divide by zero.
        if (valid.empty())
            continue;
        for (int n = 0; n < 3; ++n) {
            // The cut length runs from 0 to size - 1, so a cut is always shorter than its seed and
            // may be empty.
            save(dir, stem + "-cut" + std::to_string(n), valid.substr(0, pick() % valid.size()));
            std::string flipped = valid;
            // Copy n gets n + 1 flips, so one to three; two flips that hit the same bit cancel
            // out.
            for (int f = 0; f <= n; ++f)
                flipped[pick() % flipped.size()] ^= static_cast<char>(1 << (pick() % 8));
            save(dir, stem + "-flip" + std::to_string(n), flipped);
        }
    }
    return 0;
}
