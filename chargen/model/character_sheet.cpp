/*
 * Turns a session into the plain text character sheet, saves it, and recognises such a text again
 * by its opening. CharacterSheet builds the whole string in memory, WriteHistory supplies its last
 * part, and WriteCharacterSheet passes the result to the file replacement in one piece. The labels
 * that LooksLikeCharacterSheet tests are the first seven lines CharacterSheet writes, in the same
 * order, so the two must change together.
 */
#include "character_sheet.h"

#include "file_replace.h"
#include "text_helpers.h"

#include <array>

namespace chargen {
namespace {

constexpr const char* kEnd = "\r\n";

}  // namespace

std::string WriteHistory(const History& history)
{
    std::string text = std::string(kEnd) + "History:" + kEnd;
    for (const std::string& line : history.lines())
        text += line + kEnd;
    return text;
}

std::string CharacterSheet(const Session& s)
{
    const Character& c = s.character;
    std::string t;
    auto line = [&t](const std::string& text) { t += text + kEnd; };
    line("Name: " + c.name);
    line("Race: " + std::string(RaceName(c.race)));
    line("Homeworld: " + s.homeworld.name + " (" + s.homeworld.profile + ")");
    line("Apparent Age: " + NumberText(c.apparentAge, 3) + " years");
    line("Actual Age: " + NumberText(c.actualAge, 3) + " years");
    line("Height: " + NumberText(c.heightFeet, 1) + "' " + NumberText(c.heightInches, 0) + "\"");
    line("Weight: " + NumberText(c.weightStones, 2) + "st " + NumberText(c.weightPounds, 0) + "lb");
    if (!c.skin.empty())
        line("Skin: " + c.skin);
    if (!c.eyes.empty())
        line("Eyes: " + c.eyes);
    // The blank line before the characteristics belongs to the hair line: without a hair text
    // neither is written.
    if (!c.hair.empty()) {
        line("Hair: " + c.hair);
        line("");
    }
    std::string stats;
    for (int i = 0; i < kCharacteristicCount; ++i)
        stats += std::string(CharacteristicAbbreviation(i)) + ": " + HexDigit(c.stat(i)) + "   ";
    line(stats);
    // Starts at 1 because entry 0 stands for no decoration.
    for (int d = 1; d < kDecorationCount; ++d) {
        const int count = s.side.decorations[static_cast<std::size_t>(d)];
        if (count > 0)
            line(std::string(DecorationName(d)) + ":" + NumberText(count, 2));
    }
    return t + WriteHistory(s.history);
}

bool WriteCharacterSheet(Session& s, const std::filesystem::path& file)
{
    if (platform::replaceFileWhole(file, CharacterSheet(s)))
        return true;
    s.answers().message("Writing Character History", "FILE ERROR", MessageKind::Info);
    return false;
}

// The head must hold all seven lines with their line ends; one cut off inside the Weight line is
// refused.
bool LooksLikeCharacterSheet(std::string_view head)
{
    static constexpr std::array<std::string_view, 7> kLines = {
        "Name: ", "Race: ", "Homeworld: ", "Apparent Age: ", "Actual Age: ", "Height: ", "Weight: ",
    };
    std::size_t at = 0;
    for (std::string_view start : kLines) {
        if (head.substr(at, start.size()) != start)
            return false;
        const auto end = head.find(kEnd, at);
        if (end == std::string_view::npos)
            return false;
        // Steps over CR and LF. The pair was found, so `at` is at most head.size() and the next
        // substr cannot throw.
        at = end + 2;
    }
    return true;
}

}  // namespace chargen
