/*
 * Both forms run through the callback version, which opens, syncs and closes the descriptor
 * itself, so a callback must only write to it and leave it open.
 */
#include "file_replace.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace platform {

bool replaceFileWhole(const std::filesystem::path& target, std::string_view contents)
{
    return replaceFileWhole(target, [contents](int fd) {
        for (std::size_t done = 0; done < contents.size();) {
            const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    });
}

bool replaceFileWhole(const std::filesystem::path& target, const std::function<bool(int fd)>& write)
{
    // The same folder normally means the same file system, which rename needs to swap the file in
    // one step.
    std::string tmpl = (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path())
                           .append("." + target.filename().string() + ".XXXXXX")
                           .string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    bool ok = write(fd);
    // Synced before the rename, so that the new name does not reach the disk ahead of the
    // contents.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the test, so it runs even after a failure.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        // Keep the old file's permissions; a new file gets the usual ones.
        struct stat st {};
        // mkstemp creates the file with mode 0600, so the mode must be set before the rename.
        const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
        ok = ::chmod(tmpl.c_str(), mode) == 0 && std::rename(tmpl.c_str(), target.c_str()) == 0;
    }
    if (!ok)
        ::unlink(tmpl.c_str());
    return ok;
}

}  // namespace platform
