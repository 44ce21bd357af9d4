/*
 * Shows the assignment and skill rolls as modal dialogs over forms that hold the actual state. A
 * button calls the form first, and showSelection or showTable then copies the form's state back
 * into the lists; a click on a row only reports it to the form. The dialogs keep references to
 * their forms, so a form must outlive its dialog, and the result is read from the form afterwards.
 */
#include "roll_dialogs.h"

#include "dialog_controls.h"
#include "program_name.h"

#include <wx/listbox.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

platform::ui::Resources programPictures() { return platform::ui::programResources(platform::ui::programName()); }

// Face order is index order: resource 901 lands at index 0 and 906 at index 5.
std::vector<wxBitmap> dieFaces(const platform::ui::Resources& r)
{
    std::vector<wxBitmap> faces;
    for (int id = 901; id <= 906; ++id)
        faces.push_back(r.bitmap(id));
    return faces;
}

// The base passed in must equal the dialog's base_, because the button ids here and reRollId, okId
// and asRolledId count from the same number. Six rows give a dialog height of 128 + 24 = 152, any
// other count 150 + 24 = 174.
platform::ui::DialogTemplate assignmentTemplate(const chargen::AssignmentForm& form, int base)
{
    const int height = form.rows().size() == 6 ? 128 : 150;
    return {form.caption(),
            170,
            height + 24,
            false,
            {
                {ControlKind::PushButton, base + 2, 114, 8, 50, 14, "Re-roll"},
                {ControlKind::PushButton, base + 4, 114, 26, 50, 14, "As Rolled"},
                {ControlKind::DefaultPushButton, base + 3, 114, 44, 50, 14, "OK"},
            }};
}

platform::ui::DialogTemplate skillTemplate()
{
    return {"Roll for Skill",
            260,
            152,
            false,
            {
                {ControlKind::Label, kNoId, 8, 4, 100, 10, "Skill Table"},
                {ControlKind::Label, kNoId, 116, 4, 100, 10, "Skill"},
                {ControlKind::PushButton, TSkillRollDialog::kReRoll, 116, 132, 40, 14, "Re-Roll"},
                {ControlKind::DefaultPushButton, TSkillRollDialog::kOk, 162, 132, 40, 14, "OK"},
                {ControlKind::PushButton, TSkillRollDialog::kRolledSkill, 208, 132, 46, 14, "Rolled Skill"},
            }};
}

}  // namespace

// The base class is built before base_ exists, so the row test is written out twice and both
// copies must agree.
TAssignmentDialog::TAssignmentDialog(wxWindow* parent, chargen::AssignmentForm& form)
    : Dialog(parent, assignmentTemplate(form, form.rows().size() == 6 ? 230 : 220), programPictures()),
      form_(form),
      base_(form.rows().size() == 6 ? 230 : 220)
{
    const bool six = form.rows().size() == 6;
    list_ = new FaceList(this, listId(), 6, 8, 102, six ? 128 : 150);
    std::vector<std::string> labels;
    // With a firstValue of 2, eleven rows are labelled "2" to "12".
    for (std::size_t i = 0; i < form.rows().size(); ++i)
        labels.push_back(std::to_string(form.firstValue() + static_cast<int>(i)));
    list_->setRows(form.rows(), six ? dieFaces(programPictures()) : std::vector<wxBitmap>{}, labels);
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { form_.select(list_->GetSelection()); });
    onCommand(reRollId(), [this] {
        form_.reroll();
        showSelection();
    });
    onCommand(asRolledId(), [this] {
        form_.asRolled();
        showSelection();
    });
    onCommand(okId(), [this] { EndModal(platform::ui::kOkButton); });
    showSelection();
}

void TAssignmentDialog::showSelection() { list_->SetSelection(form_.selectedRow()); }

TSkillRollDialog::TSkillRollDialog(wxWindow* parent, chargen::SkillRollForm& form)
    : Dialog(parent, skillTemplate(), programPictures()), form_(form), faces_(dieFaces(programPictures()))
{
    tables_ = addListBox(this, kTables, 8, 16, 100, 110);
    for (const chargen::NamedTable& t : form.tables())
        tables_->Append(wxString::FromUTF8(t.name));
    rows_ = new FaceList(this, kRows, 116, 16, 138, 110);
    tables_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        form_.selectTable(tables_->GetSelection());
        showTable();
    });
    rows_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { form_.selectRow(rows_->GetSelection()); });
    // A form that is not interactive leaves just the lists and OK usable.
    item(kReRoll)->Enable(form.interactive());
    item(kRolledSkill)->Enable(form.interactive());
    onCommand(kReRoll, [this] {
        form_.reroll();
        showTable();
    });
    onCommand(kRolledSkill, [this] {
        form_.rolledSkill();
        showTable();
    });
    // The form's ok() runs before the modal loop ends, so its effect is in place when ShowModal
    // returns.
    onCommand(kOk, [this] {
        form_.ok();
        EndModal(platform::ui::kOkButton);
    });
    showTable();
}

// The form's selected table must be a valid index, as it is used unchecked. Rows are replaced
// before the row is selected, since selectedRow refers to the new table. Selecting in a wxListBox
// from code sends no event, so the table handler is not entered again.
void TSkillRollDialog::showTable()
{
    const auto& table = form_.tables()[static_cast<std::size_t>(form_.selectedTable())];
    tables_->SetSelection(form_.selectedTable());
    rows_->setRows({table.rows.begin(), table.rows.end()}, faces_, {});
    rows_->SetSelection(form_.selectedRow());
}
