#include "universe/save_dir.h"

#include "universe/universe.h"

#include <settings_folder.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace xrg {

namespace {

constexpr std::string_view kSettingsMarker = "%SETTINGS%";

// Longer than the coarsest time stamp of any file system the folder may live
// on: a folder changed more recently may change again without its stamps moving.
constexpr time_t kStampSlack = 3;

std::string lowered(std::string_view name)
{
    std::string low(name);
    for (char& c : low)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return low;
}

bool sameStamp(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The names in one folder, and by their lower-cased spelling the first entry
// of it in the order the folder lists them.
struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{}, changed{};
    bool settled = false;
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::string> byLower;

    bool sameFolder(const struct stat& st) const
    {
        return st.st_dev == device && st.st_ino == inode && sameStamp(st.st_mtim, modified) &&
               sameStamp(st.st_ctim, changed);
    }

    void read(const std::string& dir, const struct stat& st)
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        device = st.st_dev;
        inode = st.st_ino;
        modified = st.st_mtim;
        changed = st.st_ctim;
        settled = std::max(modified.tv_sec, changed.tv_sec) + kStampSlack < now.tv_sec;
        names.clear();
        byLower.clear();
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(dir.c_str()), ::closedir);
        if (!folder)
            return;
        while (const dirent* entry = ::readdir(folder.get())) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            names.emplace(name);
            byLower.emplace(lowered(name), name);
        }
    }

    const std::string* find(const std::string& name) const
    {
        if (const auto exact = names.find(name); exact != names.end())
            return &*exact;
        const auto any = byLower.find(lowered(name));
        return any == byLower.end() ? nullptr : &any->second;
    }
};

}  // namespace

std::string saveDirectory(const char* value)
{
    std::string dir = value ? value : "";
    std::ranges::replace(dir, '\\', '/');
    if (dir.starts_with(kSettingsMarker)) {
        std::string rest = dir.substr(kSettingsMarker.size());
        dir = platform::settingsFolder().string();
        if (!rest.empty() && rest.front() != '/')
            dir += '/';
        dir += rest;
    }
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::optional<std::filesystem::path> findInSaveDir(const std::filesystem::path& path)
{
    static std::map<std::string, Listing> listings;
    const std::filesystem::path dirPath = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string dir = dirPath.string();
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        listings.erase(dir);
        return std::nullopt;
    }
    Listing& listing = listings[dir];
    if (!listing.settled || !listing.sameFolder(st))
        listing.read(dir, st);
    const std::string* name = listing.find(path.filename().string());
    if (!name)
        return std::nullopt;
    return dirPath / *name;
}

std::string sectorFilePath(TUNIVERSE& universe, int32_t sx, int32_t sy, int32_t sz)
{
    static char* saveDir = nullptr;
    return saveDirectory(universe.DOCONST("SaveDir", saveDir)) + "S" + TUNIVERSE::SDISKNAME(sx, sy, sz) + ".SEC";
}

}  // namespace xrg
