#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Private-profile (INI) files with the semantics programs of this kind rely on:
// sections and keys match without regard to case, blanks around names and
// values are trimmed, a value enclosed in a pair of quotes (' or ") loses them,
// a key present with an empty value is present, lines starting with ';' are
// comments. Sections of the same name count as one: a key takes the value of
// its first line among them.
// `file` is resolved by settingsFile(): a bare name lies in the settings folder.

// The value of `key` in `section`, or nothing when the file, section or key is missing.
std::optional<std::string> readProfileString(std::string_view file, std::string_view section, std::string_view key);

// The value (or `fallback` when missing) cut to `size` - 1 characters and NUL-
// terminated into `out`; returns the number of characters copied. A size of 0
// copies nothing.
std::size_t getProfileString(std::string_view section, std::string_view key, std::string_view fallback, char* out,
                             std::size_t size, std::string_view file);

// `fallback` when the key is missing; else the value's leading decimal integer
// after an optional sign, its low 32 bits, or 0 when it has no digits.
int getProfileInt(std::string_view section, std::string_view key, int fallback, std::string_view file);

// Sets `key` in `section` to `value`, keeping every other line of the file; the
// section is appended when missing and the file made (with its folder) when
// there is none. The file is replaced whole. Returns false on failure.
bool writeProfileString(std::string_view section, std::string_view key, std::string_view value, std::string_view file);

// Removes every line of `key` in `section` (or the whole section: its header
// and its entries), keeping comments and every other line. A file that holds
// neither is left untouched. Returns false when the file cannot be replaced.
bool deleteProfileKey(std::string_view section, std::string_view key, std::string_view file);
bool deleteProfileSection(std::string_view section, std::string_view file);

}  // namespace platform
