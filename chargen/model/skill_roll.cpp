/*
 * Turns a skill or benefit roll into a table and a row, either thrown by dice or answered through
 * a dialog form. The form counts tables and rows from 0 while its answers count from 1, so the
 * final lookup subtracts 1. A die is thrown when the form is built, and ok() fixes the answer that
 * runDialog reads back.
 */
#include "skill_roll.h"

#include "codes.h"

namespace chargen {

SkillRollForm::SkillRollForm(Session& s, NamedTables tables)
    : s_(s), tables_(std::move(tables)), interactive_(s.options.diceRolls == Options::Interactive), rolled_(D6(s))
{
    if (interactive_)
        row_ = rolledRow();
}

void SkillRollForm::selectTable(int table)
{
    table_ = table;
    if (interactive_)
        row_ = rolledRow();
}

void SkillRollForm::reroll()
{
    if (!interactive_)
        return;
    rolled_ = D6(s_);
    row_ = rolledRow();
}

void SkillRollForm::rolledSkill()
{
    if (interactive_)
        row_ = rolledRow();
}

void SkillRollForm::ok()
{
    answerTable_ = table_ + 1;
    // A selected row counts only with interactive dice, so row_ 2 answers 3; otherwise a fresh D6
    // decides.
    answerRow_ = interactive_ && row_ >= 0 ? row_ + 1 : D6(s_);
}

namespace {

void runDialog(Session& s, NamedTables tables, int& table, int& row)
{
    SkillRollForm form(s, std::move(tables));
    s.answers().rollSkill(form);
    // The answer table stays 0 until ok() runs, so a dialog that returns without it still yields a
    // valid table and row.
    if (form.answerTable() == 0)
        form.ok();
    table = form.answerTable();
    row = form.answerRow();
}

void randomRow(Session& s, std::size_t count, int& table, int& row)
{
    table = s.dice().draw(static_cast<int>(count));
    row = D6(s);
}

}  // namespace

int RollSkill(Session& s, const SkillTables& tables)
{
    int table = 0, row = 0;
    if (s.options.skillSelection != Options::SkillTable) {
        randomRow(s, tables.size(), table, row);
    } else {
        NamedTables named;
        for (const SkillTable& t : tables) {
            NamedTable n{t.name, {}};
            for (std::size_t i = 0; i < 6; ++i)
                n.rows[i] = std::string(SkillName(t.codes[i]));
            named.push_back(std::move(n));
        }
        runDialog(s, std::move(named), table, row);
    }
    return tables[static_cast<std::size_t>(table - 1)].codes[static_cast<std::size_t>(row - 1)];
}

void RollBenefit(Session& s, const NamedTables& tables, int& table, int& row)
{
    if (s.options.benefits == Options::RandomBenefits)
        randomRow(s, tables.size(), table, row);
    else
        runDialog(s, tables, table, row);
}

}  // namespace chargen
