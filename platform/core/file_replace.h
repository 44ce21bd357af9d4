#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// Writes `contents` to a temporary file beside `target`, flushes it to disk and
// renames it over `target`, so that a crash leaves either the old file or the
// new one, never half of either. Returns false (and leaves `target` as it was)
// when any step fails.
bool replaceFileWhole(const std::filesystem::path& target, std::string_view contents);

// The same with the contents written by `write` on the temporary file's
// descriptor; `write` returns false when it failed.
bool replaceFileWhole(const std::filesystem::path& target, const std::function<bool(int fd)>& write);

}  // namespace platform
