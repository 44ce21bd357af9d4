#pragma once

#include "session.h"

#include <array>
#include <string>
#include <vector>

namespace chargen {

// A table of six skill codes (rows 1 to 6).
struct SkillTable {
    std::string name;
    std::array<int, 6> codes;
};
using SkillTables = std::vector<SkillTable>;

// A table of six named rows.
struct NamedTable {
    std::string name;
    std::array<std::string, 6> rows;
};
using NamedTables = std::vector<NamedTable>;

// The skill-roll dialog: a list of tables and the six rows of the one selected.
class SkillRollForm {
public:
    SkillRollForm(Session& s, NamedTables tables);

    const NamedTables& tables() const { return tables_; }
    // Indexes from 0; the row is -1 while none is selected.
    int selectedTable() const { return table_; }
    int selectedRow() const { return row_; }
    int rolledRow() const { return rolled_ - 1; }
    // Re-Roll and Rolled Skill work only with interactive dice.
    bool interactive() const { return interactive_; }

    void selectTable(int table);
    void selectRow(int row) { row_ = row; }
    void reroll();
    void rolledSkill();
    // The answer: table and row from 1; without interactive dice the row is thrown now.
    void ok();
    int answerTable() const { return answerTable_; }
    int answerRow() const { return answerRow_; }

private:
    Session& s_;
    NamedTables tables_;
    bool interactive_;
    int rolled_;
    int table_ = 0;
    int row_ = -1;
    int answerTable_ = 0, answerRow_ = 0;
};

// A skill code from the tables: at random unless Skill Selection is Table.
int RollSkill(Session& s, const SkillTables& tables);
// A table and row (from 1): at random when the Benefits option is Random.
void RollBenefit(Session& s, const NamedTables& tables, int& table, int& row);

}  // namespace chargen
