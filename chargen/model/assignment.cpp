/*
 * Settles an assignment by dice, letting the player override the roll when dice rolls are
 * interactive. Both public choosers go through one helper, which otherwise just returns the roll.
 * The form rolls as it is built and keeps that roll apart from the selection, so a refused dialog
 * still has an answer.
 */
#include "assignment.h"

namespace chargen {

AssignmentForm::AssignmentForm(Session& s, std::string caption, std::vector<std::string> rows, int firstValue, int dice)
    : s_(s), caption_(std::move(caption)), rows_(std::move(rows)), firstValue_(firstValue), dice_(dice)
{
    rolled_ = throwDice();
    selected_ = rolledRow();
}

int AssignmentForm::throwDice()
{
    const int first = D6(s_);
    return dice_ == 1 ? first : first + D6(s_);
}

void AssignmentForm::reroll()
{
    rolled_ = throwDice();
    selected_ = rolledRow();
}

namespace {

int chooseAssignment(Session& s, const std::string& caption, std::vector<std::string> rows, int firstValue, int dice)
{
    if (s.options.diceRolls != Options::Interactive) {
        const int first = D6(s);
        return dice == 1 ? first : first + D6(s);
    }
    AssignmentForm form(s, caption, std::move(rows), firstValue, dice);
    return s.answers().chooseAssignment(form) ? form.answer() : form.rolledAnswer();
}

}  // namespace

int ChooseSpecialAssignment(Session& s, const std::string& title, const std::array<std::string, 6>& names)
{
    return chooseAssignment(s, title.empty() ? "Special Assignment" : title, {names.begin(), names.end()}, 1, 1);
}

int ChooseYearAssignment(Session& s, const std::string& title, const std::array<std::string, 11>& names)
{
    // Two dice give 2 to 12, matching eleven rows that start at 2; a roll of 7 selects row 5.
    return chooseAssignment(s, title.empty() ? "Assignment for Year" : title, {names.begin(), names.end()}, 2, 2);
}

}  // namespace chargen
