#pragma once

#include "session.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace chargen {

// The history part of the sheet: an empty line, "History:" and every line.
std::string WriteHistory(const History& history);
// The whole text character sheet, lines ending in CR LF.
std::string CharacterSheet(const Session& s);
// Writes the sheet whole over `file` (the old file stays until the new one is
// complete); says so and answers false when it cannot.
bool WriteCharacterSheet(Session& s, const std::filesystem::path& file);

// Whether a file's opening bytes are those of a sheet this program wrote.
bool LooksLikeCharacterSheet(std::string_view head);
// The number of opening bytes that LooksLikeCharacterSheet needs at most.
inline constexpr std::size_t kSheetHeadSize = 4096;

}  // namespace chargen
