#pragma once

#include "session.h"

#include <functional>
#include <map>
#include <string>

namespace chargen {

// Menu command ids.
namespace command {
inline constexpr int New = 101, Open = 102, Save = 103, SaveAs = 104, ShowAllSkills = 105, Quit = 106;
inline constexpr int Name = 111, Age = 112, Skin = 113, Hair = 114, Eyes = 115, Height = 116, Weight = 117;
// Rhassi to Lupar are 120 to 128; Gharrok 130; Other 129.
inline constexpr int FirstRace = 120, Gharrok = 130, OtherRace = 129;
inline constexpr int HomeworldName = 131, SetWpp = 132, RandomWpp = 133, CharacterUpp = 141;
inline constexpr int College = 150, ServiceAdvanced = 151, ServiceSimple = 152, GenerationMethod = 153;
inline constexpr int Male = 161, Female = 162;
inline constexpr int HelpIndex = 191, HelpKeyboard = 192, HelpCommands = 193, HelpProcedures = 194;
inline constexpr int UsingHelp = 195, About = 199;
}  // namespace command

using CommandHandler = std::function<void(Session&)>;

// The menu commands that work on the character alone, by id. A command
// without a handler here is the window's own or not offered.
class CommandTable {
public:
    CommandTable();

    void add(int id, CommandHandler handler) { handlers_[id] = std::move(handler); }
    bool has(int id) const { return handlers_.count(id) != 0; }
    // False when no handler has the id.
    bool run(Session& s, int id) const;

private:
    std::map<int, CommandHandler> handlers_;
};

// The file that Save writes: "CHAR.TXT" at start; a name picked by Open is
// checked before it is overwritten.
struct SheetFile {
    std::string name = "CHAR.TXT";
    bool pickedByOpen = false;
};

// Open answered with OK: the history is cleared and `path` becomes the file.
void OpenSheetFile(Session& s, SheetFile& file, const std::string& path);
// Save to the file's name (not empty): a file picked by Open that exists and
// is no sheet of this program is overwritten only when the user agrees.
bool SaveSheetFile(Session& s, SheetFile& file);
// Save As to `path`.
bool SaveSheetFileAs(Session& s, SheetFile& file, const std::string& path);

}  // namespace chargen
