#pragma once

#include "archive.h"

#include <filesystem>
#include <functional>

namespace platform {

enum class ArchiveLoad { Loaded, CannotOpen, BadFormat };

// Opens `file` and hands `read` an archive loading from it. An archive error
// (the end of the file, a length that does not fit) gives BadFormat.
ArchiveLoad loadArchiveFile(const std::filesystem::path& file, const std::function<void(Archive&)>& read);

// Hands `write` an archive storing into a temporary file beside `file`, then
// flushes, syncs and renames it over `file`. False, with `file` as it was,
// when the folder cannot be written or any write fails.
bool storeArchiveFile(const std::filesystem::path& file, const std::function<void(Archive&)>& write);

}  // namespace platform
