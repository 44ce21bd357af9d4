#pragma once

#include "session.h"

#include <array>
#include <string>
#include <vector>

namespace chargen {

// The assignment dialogs: a list of rows beside the faces, one row selected,
// the roll kept for "As Rolled".
class AssignmentForm {
public:
    // Rows answer firstValue, firstValue + 1, ...; the roll is of `dice` dice.
    AssignmentForm(Session& s, std::string caption, std::vector<std::string> rows, int firstValue, int dice);

    const std::string& caption() const { return caption_; }
    const std::vector<std::string>& rows() const { return rows_; }
    int firstValue() const { return firstValue_; }
    // Row indexes from 0.
    int selectedRow() const { return selected_; }
    int rolledRow() const { return rolled_ - firstValue_; }
    void select(int row) { selected_ = row; }
    void reroll();
    void asRolled() { selected_ = rolledRow(); }
    int answer() const { return firstValue_ + selected_; }
    int rolledAnswer() const { return rolled_; }

private:
    int throwDice();

    Session& s_;
    std::string caption_;
    std::vector<std::string> rows_;
    int firstValue_;
    int dice_;
    int rolled_;
    int selected_;
};

// 1 to 6; the dialog closed without OK answers the rolled row.
int ChooseSpecialAssignment(Session& s, const std::string& title, const std::array<std::string, 6>& names);
// 2 to 12, the same way.
int ChooseYearAssignment(Session& s, const std::string& title, const std::array<std::string, 11>& names);

}  // namespace chargen
