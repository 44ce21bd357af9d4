/*
 * Loads a newest-first list from an INI section once, on construction, then edits it in memory and
 * writes the whole list back after a change. The file is not read again, so the copy in memory
 * decides what each save stores.
 */
#include "recent_file_list.h"

#include "private_profile.h"

#include <algorithm>

namespace platform {
namespace {

constexpr const char* kSection = "Recent File List";

std::string key(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

RecentFileList::RecentFileList(std::string iniFile, std::size_t capacity)
    : iniFile_(std::move(iniFile)), capacity_(capacity)
{
    for (std::size_t i = 0; i < capacity_; ++i) {
        const auto file = readProfileString(iniFile_, kSection, key(i));
        // The first missing or empty entry ends the list: with File1 and File3 present, only File1
        // is loaded.
        if (!file || file->empty())
            break;
        files_.push_back(*file);
    }
}

void RecentFileList::add(const std::string& file)
{
    if (capacity_ == 0 || file.empty() || (!files_.empty() && files_.front() == file))
        return;
    if (const auto it = std::find(files_.begin(), files_.end(), file); it != files_.end())
        files_.erase(it);
    files_.insert(files_.begin(), file);
    if (files_.size() > capacity_)
        files_.resize(capacity_);
    save();
}

void RecentFileList::remove(std::size_t index)
{
    if (index >= files_.size())
        return;
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
    save();
}

void RecentFileList::save() const
{
    for (std::size_t i = 0; i < files_.size(); ++i)
        writeProfileString(kSection, key(i), files_[i], iniFile_);
    // Slots past the end are deleted so that a later load does not revive them: with capacity 4
    // and two files left, File3 and File4 go.
    for (std::size_t i = files_.size(); i < capacity_; ++i)
        deleteProfileKey(kSection, key(i), iniFile_);
}

}  // namespace platform
