/*
 * Runs a caller's read or write function on an archive over a file and turns archive errors into a
 * result value.
 */
#include "archive_file.h"

#include "file_replace.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

ArchiveLoad loadArchiveFile(const std::filesystem::path& file, const std::function<void(Archive&)>& read)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ArchiveLoad::CannotOpen;
    // Closed whatever `read` throws.
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    try {
        Archive archive(fd, Archive::Mode::Load);
        read(archive);
    } catch (const ArchiveError&) {
        return ArchiveLoad::BadFormat;
    }
    return ArchiveLoad::Loaded;
}

bool storeArchiveFile(const std::filesystem::path& file, const std::function<void(Archive&)>& write)
{
    return replaceFileWhole(file, [&write](int fd) {
        try {
            Archive archive(fd, Archive::Mode::Store);
            write(archive);
            // The archive writes nothing out when it is destroyed, so the tail of the buffer would
            // be lost without this.
            archive.flush();
            return true;
        } catch (const ArchiveError&) {
            // Makes replaceFileWhole drop the temporary file and leave the target alone.
            return false;
        }
    });
}

}  // namespace platform
