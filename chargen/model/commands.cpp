/*
 * Maps menu command ids to handlers that change the session's character, and tracks the file its
 * sheet is saved to. The constructor fills the table; run() finds a handler by id and passes it
 * the session. Open, Save and Save As bypass the table and share a SheetFile, whose pickedByOpen
 * flag decides whether Save checks the target first.
 */
#include "commands.h"

#include "advanced_service.h"
#include "character_sheet.h"
#include "college.h"
#include "dialogs.h"
#include "homeworld_wizard.h"
#include "race_rules.h"
#include "reset.h"
#include "simple_career.h"
#include "skills.h"

#include <fstream>

namespace chargen {
namespace {

// The handler outlives this call, so it owns the prompt and holds the field as a pointer to
// member, applied to the session it is run with. AskText keeps `length` - 1 characters: 29 for the
// name allows 28.
CommandHandler textEntry(std::string prompt, std::string Character::*field, int length, Region region)
{
    return [prompt = std::move(prompt), field, length, region](Session& s) {
        if (AskText(s, prompt, s.character.*field, length))
            s.redraw(region);
    };
}

CommandHandler race(int code)
{
    return [code](Session& s) { ChangeRace(s, code); };
}

CommandHandler sex(int code)
{
    return [code](Session& s) {
        s.character.sex = code;
        s.redraw(Region::Identity);
    };
}

// A path that does not exist, or whose existence cannot be determined, counts as not foreign, so
// Save asks nothing.
bool isForeignFile(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string head(kSheetHeadSize, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the head would otherwise be judged with the zero padding attached.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return !LooksLikeCharacterSheet(head);
}

}  // namespace

CommandTable::CommandTable()
{
    add(command::New, [](Session& s) {
        if (s.answers().message("Are you sure?", "Reset character", MessageKind::YesNo))
            ResetCharacter(s);
    });
    add(command::ShowAllSkills, ShowAllSkills);
    add(command::Name, textEntry("Character name", &Character::name, 29, Region::Service));
    add(command::Skin, textEntry("Description of skin", &Character::skin, 39, Region::Identity));
    add(command::Hair, textEntry("Description of hair", &Character::hair, 39, Region::Identity));
    add(command::Eyes, textEntry("Description of eyes", &Character::eyes, 39, Region::Identity));
    // The race code is the offset of the id from FirstRace, so both numberings must change
    // together.
    for (int r = Rhassi; r <= Lupar; ++r)
        add(command::FirstRace + r, race(r));
    add(command::Gharrok, race(Gharrok));
    add(command::OtherRace, race(OtherRace));
    add(command::Male, sex(0));
    add(command::Female, sex(1));
    add(command::HomeworldName, [](Session& s) {
        if (AskText(s, "Homeworld name", s.homeworld.name, 19))
            s.redraw(Region::Identity);
    });
    add(command::SetWpp, [](Session& s) {
        HomeworldWizard(s, false);
        s.redraw(Region::Identity);
    });
    add(command::RandomWpp, [](Session& s) {
        HomeworldWizard(s, true);
        s.redraw(Region::Identity);
    });
    add(command::CharacterUpp, [](Session& s) { EditCharacteristics(s); });
    add(command::College, SelectCollege);
    add(command::ServiceAdvanced, SelectAdvancedService);
    add(command::ServiceSimple, SimpleCareer);
    add(command::GenerationMethod, EditOptions);
}

bool CommandTable::run(Session& s, int id) const
{
    const auto it = handlers_.find(id);
    if (it == handlers_.end())
        return false;
    it->second(s);
    return true;
}

void OpenSheetFile(Session& s, SheetFile& file, const std::string& path)
{
    ClearHistory(s);
    file.name = path;
    file.pickedByOpen = true;
    s.answers().message(path, "Open the file:", MessageKind::Info);
}

bool SaveSheetFile(Session& s, SheetFile& file)
{
    // Evaluated left to right: the file is read only if Open picked it, and the user is asked only
    // if it is foreign.
    if (file.pickedByOpen && isForeignFile(file.name) &&
        !s.answers().message(file.name + "\nwas not written as a character sheet. Replace it?",
                             "Save the file:", MessageKind::YesNoDefaultNo))
        return false;
    if (!WriteCharacterSheet(s, file.name))
        return false;
    // Cleared after a successful write only; when writing fails, the next Save checks the file
    // again.
    file.pickedByOpen = false;
    return true;
}

bool SaveSheetFileAs(Session& s, SheetFile& file, const std::string& path)
{
    file.name = path;
    file.pickedByOpen = false;
    return WriteCharacterSheet(s, path);
}

}  // namespace chargen
