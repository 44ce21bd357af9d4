/*
 * Builds four modal dialogs from fixed templates, then adds the edits, check boxes and group boxes
 * that the templates leave out. Controls are found again by id, so a run of ids is a base plus an
 * index and must stay in step with the arrays and option values it stands for. The text and purity
 * dialogs are read through their accessors, while the characteristics and options dialogs write
 * into a form passed by reference, which must outlive them.
 */
#include "entry_dialogs.h"

#include "dialog_controls.h"
#include "program_name.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::kGroup;
using platform::ui::kNoId;

platform::ui::Resources programPictures() { return platform::ui::programResources(platform::ui::programName()); }

// The order is that of the form's edits and fixed arrays: index i names row i of the dialog.
constexpr std::array<const char*, 7> kCharacteristicNames = {"Strength",  "Dexterity", "Endurance", "Intelligence",
                                                             "Education", "Social",    "Charisma"};

platform::ui::DialogTemplate textTemplate(const std::string& prompt)
{
    return {"Please enter the new text:",
            180,
            62,
            false,
            {
                {ControlKind::Label, TTextDialog::kPrompt, 8, 6, 164, 10, prompt},
                {ControlKind::DefaultPushButton, wxID_OK, 36, 42, 50, 14, "OK"},
                {ControlKind::PushButton, wxID_CANCEL, 94, 42, 50, 14, "Cancel"},
            }};
}

platform::ui::DialogTemplate characteristicsTemplate()
{
    platform::ui::DialogTemplate t{
        "Characteristics",
        150,
        150,
        false,
        {
            {ControlKind::Label, kNoId, 8, 4, 60, 10, "Fix:"},
            {ControlKind::Label, kNoId, 76, 4, 40, 10, "Value:"},
            {ControlKind::PushButton, TCharacteristicsDialog::kRoll, 8, 130, 40, 14, "Roll"},
            {ControlKind::DefaultPushButton, TCharacteristicsDialog::kOk, 54, 130, 40, 14, "OK"},
            {ControlKind::PushButton, TCharacteristicsDialog::kCancel, 100, 130, 40, 14, "Cancel"},
        }};
    return t;
}

platform::ui::DialogTemplate purityTemplate()
{
    return {"Duraki Racial Purity Factors",
            160,
            104,
            false,
            {
                {ControlKind::Label, kNoId, 8, 6, 144, 10, "Check all factors which apply"},
                {ControlKind::Label, kNoId, 8, 16, 144, 10, "to your character's homeworld:"},
                {ControlKind::DefaultPushButton, wxID_OK, 55, 84, 50, 14, "OK"},
            }};
}

// kInteractive, kSkillTable and kBenefitTable are the first ids of their groups, and the option
// value is added to them: skillSelection 1 is id 297, benefits 1 is id 300. The ids from 296 to
// 300 must stay unbroken, as enableChoices walks through them.
constexpr int kInteractive = 291, kRelaxed = 294, kStrict = 295, kSkillTable = 296, kBenefitTable = 299;
constexpr int kEnlistment = 301, kReenlist = 302;

platform::ui::DialogTemplate optionsTemplate()
{
    // kGroup opens a new set of exclusive radio buttons that runs to the next kGroup, so the order
    // of the rows matters and not that of the ids: 294 and 295 come after 300.
    return {"Generation Options",
            200,
            156,
            false,
            {
                {ControlKind::AutoRadioButton, 291, 12, 16, 80, 12, "Interactive", kGroup},
                {ControlKind::AutoRadioButton, 292, 12, 30, 80, 12, "Random, Normal"},
                {ControlKind::AutoRadioButton, 293, 12, 44, 80, 12, "Random, High"},
                {ControlKind::AutoRadioButton, 296, 112, 16, 80, 12, "Table", kGroup},
                {ControlKind::AutoRadioButton, 297, 112, 30, 80, 12, "Cascades Only"},
                {ControlKind::AutoRadioButton, 298, 112, 44, 80, 12, "Random"},
                {ControlKind::AutoRadioButton, 299, 112, 76, 80, 12, "Table", kGroup},
                {ControlKind::AutoRadioButton, 300, 112, 90, 80, 12, "Random"},
                {ControlKind::AutoRadioButton, 294, 12, 76, 80, 12, "Relaxed", kGroup},
                {ControlKind::AutoRadioButton, 295, 12, 90, 80, 12, "Strict"},
                {ControlKind::DefaultPushButton, wxID_OK, 75, 136, 50, 14, "OK"},
            }};
}

wxRadioButton* radio(const platform::ui::Dialog& d, int id) { return dynamic_cast<wxRadioButton*>(d.item(id)); }

}  // namespace

TTextDialog::TTextDialog(wxWindow* parent, const std::string& prompt, const std::string& text, std::size_t maxLength)
    : Dialog(parent, textTemplate(prompt), programPictures())
{
    auto* edit = addEdit(this, kEdit, 8, 20, 164, 12);
    // The limit applies to typing and counts characters; in wxWidgets 0 means no limit.
    edit->SetMaxLength(static_cast<unsigned long>(maxLength));
    // ChangeValue sets the text without a change event. With all of it selected below, the first
    // key typed replaces the old text.
    edit->ChangeValue(wxString::FromUTF8(text));
    edit->SetFocus();
    edit->SelectAll();
}

std::string TTextDialog::text() const { return itemText(kEdit); }

TCharacteristicsDialog::TCharacteristicsDialog(wxWindow* parent, chargen::CharacteristicsForm& form)
    : Dialog(parent, characteristicsTemplate(), programPictures()), form_(form)
{
    // Rows are 16 units apart: the seventh starts at 112 and ends at 124, above the buttons at
    // 130. Another row would run into them.
    for (int i = 0; i < chargen::kCharacteristicCount; ++i) {
        addCheckBox(this, kFirstFix + i, 8, 16 + 16 * i, 64, 12, kCharacteristicNames[static_cast<std::size_t>(i)]);
        addEdit(this, kFirstValue + i, 76, 16 + 16 * i, 40, 12);
    }
    fromForm();
    // Ticks and typed values have to reach the form before roll, which would otherwise work on
    // stale ones; fromForm then shows what it left in edits.
    onCommand(kRoll, [this] {
        toForm();
        form_.roll();
        fromForm();
    });
    onCommand(kOk, [this] {
        toForm();
        form_.read();
        EndModal(platform::ui::kOkButton);
    });
    // Cancel copies nothing, but edits and ticks that an earlier Roll stored stay in the form.
    onCommand(kCancel, [this] { EndModal(wxID_CANCEL); });
}

wxTextCtrl* TCharacteristicsDialog::valueEdit(int i) const { return dynamic_cast<wxTextCtrl*>(item(kFirstValue + i)); }

wxCheckBox* TCharacteristicsDialog::fixBox(int i) const { return dynamic_cast<wxCheckBox*>(item(kFirstFix + i)); }

void TCharacteristicsDialog::toForm()
{
    for (int i = 0; i < chargen::kCharacteristicCount; ++i) {
        form_.edits[static_cast<std::size_t>(i)] = itemText(kFirstValue + i);
        form_.fixed[static_cast<std::size_t>(i)] = fixBox(i)->GetValue();
    }
}

// Only the values go back; the Fix boxes are the user's and keep their ticks through a roll.
void TCharacteristicsDialog::fromForm()
{
    for (int i = 0; i < chargen::kCharacteristicCount; ++i)
        setItemText(kFirstValue + i, form_.edits[static_cast<std::size_t>(i)]);
}

TPurityDialog::TPurityDialog(wxWindow* parent) : Dialog(parent, purityTemplate(), programPictures())
{
    const std::array<const char*, 4> names = {"Within Old Empire borders", "In Durak Domain", "In Durak Sector",
                                              "Within Duraki cultural region"};
    for (int i = 0; i < 4; ++i)
        addCheckBox(this, kFirstFactor + i, 12, 30 + 12 * i, 140, 10, names[static_cast<std::size_t>(i)]);
}

// Entry i belongs to names[i] of the constructor. The boxes are read directly, so the dialog
// object must still exist, though it may already be closed.
std::array<bool, 4> TPurityDialog::factors() const
{
    std::array<bool, 4> checked{};
    for (int i = 0; i < 4; ++i)
        checked[static_cast<std::size_t>(i)] = dynamic_cast<wxCheckBox*>(item(kFirstFactor + i))->GetValue();
    return checked;
}

TOptionsDialog::TOptionsDialog(wxWindow* parent, chargen::OptionsForm& form)
    : Dialog(parent, optionsTemplate(), programPictures()), form_(form)
{
    addGroupBox(this, wxID_ANY, 6, 4, 90, 56, "Dice Rolls");
    addGroupBox(this, wxID_ANY, 106, 4, 90, 56, "Skill Selection");
    addGroupBox(this, wxID_ANY, 106, 64, 90, 42, "Benefits");
    addGroupBox(this, wxID_ANY, 6, 64, 90, 42, "Rules");
    addGroupBox(this, wxID_ANY, 6, 108, 190, 20, "Automatic:");
    addCheckBox(this, kEnlistment, 20, 116, 70, 10, "Enlistment")->SetValue(form.options.autoEnlist);
    addCheckBox(this, kReenlist, 110, 116, 70, 10, "Re-enlist")->SetValue(form.options.autoReenlist);
    const chargen::Options& o = form.options;
    // The values are added straight to the ids: diceRolls and skillSelection must be 0 to 2 and
    // benefits 0 or 1, or radio finds the wrong control or null.
    radio(*this, kInteractive + o.diceRolls)->SetValue(true);
    radio(*this, kSkillTable + o.skillSelection)->SetValue(true);
    radio(*this, kBenefitTable + o.benefits)->SetValue(true);
    radio(*this, o.rules == chargen::Options::Strict ? kStrict : kRelaxed)->SetValue(true);
    for (int id = kInteractive; id <= kInteractive + 2; ++id)
        onCommand(id, [this, id] {
            // The choice is stored at once, before OK, because choicesEnabled is asked of the form
            // and not of the buttons.
            form_.options.diceRolls = id - kInteractive;
            enableChoices();
        });
    onCommand(wxID_OK, [this] {
        store();
        EndModal(platform::ui::kOkButton);
    });
    // SetValue above raised no events, so the first enabling is done by hand.
    enableChoices();
}

void TOptionsDialog::enableChoices()
{
    for (int id = kSkillTable; id <= kBenefitTable + 1; ++id)
        item(id)->Enable(form_.choicesEnabled());
}

// A disabled button keeps its mark, so the skill and benefit choices are stored even while greyed
// out.
void TOptionsDialog::store()
{
    chargen::Options& o = form_.options;
    for (int k = 0; k < 3; ++k) {
        if (radio(*this, kInteractive + k)->GetValue())
            o.diceRolls = k;
        if (radio(*this, kSkillTable + k)->GetValue())
            o.skillSelection = k;
    }
    o.benefits =
        radio(*this, kBenefitTable + 1)->GetValue() ? chargen::Options::RandomBenefits : chargen::Options::BenefitTable;
    o.rules = radio(*this, kStrict)->GetValue() ? chargen::Options::Strict : chargen::Options::Relaxed;
    o.autoEnlist = dynamic_cast<wxCheckBox*>(item(kEnlistment))->GetValue();
    o.autoReenlist = dynamic_cast<wxCheckBox*>(item(kReenlist))->GetValue();
}
