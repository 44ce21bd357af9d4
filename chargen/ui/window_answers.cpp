/*
 * Answers each question by building a dialog on the stack with main_ as parent, running it modally
 * and translating the result. Forms are passed by reference and changed by the dialogs themselves,
 * so the bool results tell only whether the dialog closed with OK. Each call blocks until its
 * dialog is closed.
 */
#include "window_answers.h"

#include "choice_dialog.h"
#include "dice_dialog.h"
#include "entry_dialogs.h"
#include "message_box.h"
#include "roll_dialogs.h"

namespace {

bool ok(platform::ui::Dialog& dialog) { return dialog.ShowModal() == platform::ui::kOkButton; }

}  // namespace

int WindowAnswers::choose(const std::string& title, const std::vector<chargen::ChoiceItem>& items, int defaultItem)
{
    TChoiceDialog dialog(main_, title, items, defaultItem);
    return dialog.ask();
}

// The two kinds with a single OK button return true however the box is closed; the Yes/No kinds
// return true only for Yes. YesNoDefaultNo makes the second button, No, the default.
bool WindowAnswers::message(const std::string& text, const std::string& caption, chargen::MessageKind kind)
{
    using namespace platform::ui;
    switch (kind) {
    case chargen::MessageKind::Info: messageBox(main_, text, MB_OK, caption); return true;
    case chargen::MessageKind::Exclamation: messageBox(main_, text, MB_OK | MB_ICONEXCLAMATION, caption); return true;
    case chargen::MessageKind::YesNo: return messageBox(main_, text, MB_YESNO | MB_ICONQUESTION, caption) == IDYES;
    case chargen::MessageKind::YesNoDefaultNo:
        return messageBox(main_, text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, caption) == IDYES;
    }
    return false;
}

bool WindowAnswers::enterText(const std::string& prompt, std::string& text, std::size_t maxLength)
{
    // The caller's text seeds the dialog and is overwritten only after OK.
    TTextDialog dialog(main_, prompt, text, maxLength);
    if (!ok(dialog))
        return false;
    text = dialog.text();
    return true;
}

bool WindowAnswers::editCharacteristics(chargen::CharacteristicsForm& form)
{
    TCharacteristicsDialog dialog(main_, form);
    return ok(dialog);
}

// The way the dialog was closed is ignored, so the factors it holds are returned in either case.
std::array<bool, 4> WindowAnswers::purityFactors()
{
    TPurityDialog dialog(main_);
    dialog.ShowModal();
    return dialog.factors();
}

bool WindowAnswers::chooseAssignment(chargen::AssignmentForm& form)
{
    TAssignmentDialog dialog(main_, form);
    return ok(dialog);
}

void WindowAnswers::rollSkill(chargen::SkillRollForm& form)
{
    TSkillRollDialog dialog(main_, form);
    dialog.ShowModal();
}

bool WindowAnswers::rollDice(chargen::DiceForm& form)
{
    TDiceDialog dialog(main_, form);
    return ok(dialog);
}

bool WindowAnswers::editOptions(chargen::OptionsForm& form)
{
    TOptionsDialog dialog(main_, form);
    return ok(dialog);
}
