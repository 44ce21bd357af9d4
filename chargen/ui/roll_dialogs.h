#pragma once

#include "assignment.h"
#include "dialog.h"
#include "skill_roll.h"

class FaceList;
class wxListBox;

// The special (six rows) and yearly (rows 2 to 12) assignment dialogs.
class TAssignmentDialog : public platform::ui::Dialog {
public:
    // Ids of the list and of Re-roll, OK and As Rolled: 231 to 234 for six
    // rows, 221 to 224 for eleven.
    TAssignmentDialog(wxWindow* parent, chargen::AssignmentForm& form);

    int listId() const { return base_ + 1; }
    int reRollId() const { return base_ + 2; }
    int okId() const { return base_ + 3; }
    int asRolledId() const { return base_ + 4; }
    FaceList* list() const { return list_; }

private:
    void showSelection();

    chargen::AssignmentForm& form_;
    int base_;
    FaceList* list_;
};

// The skill-roll dialog: the tables and the six rows of the one selected.
class TSkillRollDialog : public platform::ui::Dialog {
public:
    static constexpr int kTables = 211, kRows = 212, kReRoll = 213, kOk = 214, kRolledSkill = 215;
    TSkillRollDialog(wxWindow* parent, chargen::SkillRollForm& form);

    wxListBox* tables() const { return tables_; }
    FaceList* rows() const { return rows_; }

private:
    void showTable();

    chargen::SkillRollForm& form_;
    wxListBox* tables_;
    FaceList* rows_;
    std::vector<wxBitmap> faces_;
};
