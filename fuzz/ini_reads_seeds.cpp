// Seeds of ini_reads: INI files made by the profile writer.
#include "fuzz_support.h"
#include "seed_corpus.h"

#include <private_profile.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    // Entries keep only a pointer to these characters, so the string must outlive the table. Its
    // 300 characters exceed the 255 that the safe read gives.
    static const std::string longText(300, 'x');
    using Entry = std::pair<const char*, const char*>;
    // Each inner list becomes one file, written in order. Link1 to Link3 are numbered parts of one
    // long text, and their doubled backslashes put a backslash and a letter in the file. The last
    // entry of the third file repeats its first in other case.
    const std::vector<std::vector<std::pair<const char*, Entry>>> files = {
        {{"UwpSiz", {"ShortName", "Size"}}, {"UwpSiz", {"Empty", ""}}, {"UPP", {"Name", "Profile"}}},
        {{"HT General", {"Link1", "<a href=\\\"{{file}}\\\">"}},
         {"HT General", {"Link2", "{{text}}</a>\\n"}},
         {"HT General", {"Link3", "\\t\\r\\b"}}},
        {{"Sysgen", {"SaveDir", "/tmp/sectors"}}, {"Imperium", {"SaveDir", "."}}, {"sysgen", {"SAVEDIR", "again"}}},
        {{"Goods", {"Type1", "Ores"}}, {"Goods", {"Type2", "Grain"}}, {"Star", {"Desc", longText.c_str()}}},
    };
    std::vector<std::string> seeds;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = "seed" + std::to_string(i) + ".ini";
        for (const auto& [section, entry] : files[i])
            platform::writeProfileString(section, entry.first, entry.second, name);
        std::ifstream in(std::filesystem::path(useScratchHome()) / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        seeds.push_back(std::move(text).str());
    }
    // Under the rules of ini_reads, Key gives "spaced value", and the unclosed header still opens
    // section UwpPor.
    seeds.push_back("; comment\r\n[MainWorld]\r\n  Key =  spaced value  \r\nKey=second\r\n[UwpPor\r\nA=1\r\n");
    return seeds;
}
