/*
 * Checks the logic under the dialogs without opening a window: how choices are laid out and paged,
 * how forms turn input and dice into answers, and what reaches the session. Plain questions take
 * the next scripted choice, while the larger dialogs hand their form to a callback that edits it
 * as a user would. Where the callback returns a bool, true stands for OK and false for closing.
 * Faces may be added inside a callback, as long as they are there before the form throws.
 */
#include "assignment.h"
#include "choice.h"
#include "dialogs.h"
#include "generation.h"
#include "skill_roll.h"

namespace chargen {
namespace {

using chargen_test::Generation;
using DialogsTest = Generation;

// Enabled items whose texts all have the same length, since the text length affects the button
// size.
std::vector<ChoiceItem> itemsOf(int count, std::size_t length)
{
    return std::vector<ChoiceItem>(static_cast<std::size_t>(count), ChoiceItem{std::string(length, 'x'), true});
}

TEST(ChoiceLayout, ButtonsShareTheStripInRows)
{
    const auto five = LayoutChoice(itemsOf(5, 3));
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0].width, 53);
    EXPECT_EQ(five[0].height, 30);
    // Five short items fit one row: the fifth starts at 4 * 53 = 212, with y still at the top
    // offset of 16.
    EXPECT_EQ(five[4].x, 4 * 53);
    EXPECT_EQ(five[4].y, 16);

    const auto many = LayoutChoice(itemsOf(24, 30));
    // Long texts leave room for two columns, so 24 items make 12 rows. Item 23 is in column 23 % 2
    // = 1 and row 23 / 2 = 11, at y = 16 + 77 = 93.
    EXPECT_EQ(many[0].width, 320);
    EXPECT_EQ(many[0].height, 7);
    EXPECT_EQ(many[1].x, 320);
    EXPECT_EQ(many[2].x, 0);
    EXPECT_EQ(many[2].y, 23);
    EXPECT_EQ(many[23].y, 16 + 11 * 7);
}

TEST(ChoiceLayout, LongQuestionsComeInPagesWithMore)
{
    std::vector<ChoiceItem> items;
    for (int i = 1; i <= 30; ++i)
        items.push_back({std::to_string(i), true});
    // A page holds 24 items. With 30, the first page shows 24 and "More...", 25 entries in all;
    // the second shows the other six and one further entry. Exactly 24 items need no "More...".
    EXPECT_EQ(ChoicePageCount(30), 2);
    const auto first = ChoicePageItems(items, 0), second = ChoicePageItems(items, 1);
    ASSERT_EQ(first.size(), 25u);
    EXPECT_EQ(first[23].text, "24");
    EXPECT_EQ(first[24].text, "More...");
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second[0].text, "25");
    EXPECT_EQ(second[5].text, "30");
    EXPECT_EQ(ChoicePageItems(itemsOf(24, 2), 0).size(), 24u) << "24 items fit one page";
}

TEST_F(DialogsTest, ChooseAsksTheItemsSetBeforeIt)
{
    // Item numbers start at 1, so item 1 is items[0] in the recorded question. Its 40 characters
    // are cut to 30.
    SetChoice(s, 1, std::string(40, 'a'));
    // A false mark puts the text in braces and leaves the item selectable, whereas
    // SetChoiceEnabled with false really disables it.
    SetChoiceMarked(s, 2, "Navy", false);
    SetChoiceEnabled(s, 3, "Scouts", false);
    SetChoice(s, 30, "Thirtieth");
    answer({30});
    // The question has 30 entries although just four were set. The answer is the number in the
    // full list, whatever page would show it.
    EXPECT_EQ(Choose(s, "Select", 30, 0), 30);
    const auto& q = answers.questions.at(0);
    ASSERT_EQ(q.items.size(), 30u);
    EXPECT_EQ(q.items[0].text, std::string(30, 'a'));
    EXPECT_EQ(q.items[1].text, "{Navy}");
    EXPECT_TRUE(q.items[1].enabled);
    EXPECT_FALSE(q.items[2].enabled);
    EXPECT_EQ(q.items[29].text, "Thirtieth");
}

TEST_F(DialogsTest, TextEntryKeepsItsLengthAndCancelChangesNothing)
{
    std::string name = "Old";
    // A limit of 29 keeps 28 characters. The second entry, nullopt, stands for Cancel: AskText
    // returns false and the name keeps its last value.
    answers.texts = {std::string(40, 'n'), std::nullopt};
    EXPECT_TRUE(AskText(s, "Character name", name, 29));
    EXPECT_EQ(name, std::string(28, 'n'));
    EXPECT_FALSE(AskText(s, "Character name", name, 29));
    EXPECT_EQ(name, std::string(28, 'n'));
}

TEST(CharacteristicsDialog, TypedValuesAreClampedWholeNumbers)
{
    // The second argument, 9, is the value to fall back on when the text is not a whole number
    // without a sign: "abc", "-3" and "4x" give 9. Numbers are held to 1 to 15, and surrounding
    // spaces are ignored. 256 and 257 must give 15, which a value cut to one byte would miss, and
    // so must a number too long for an int.
    const std::pair<const char*, int> cases[] = {
        {"0", 1},     {"20", 15}, {"300", 15}, {"256", 15}, {"257", 15}, {"7", 7},
        {" 12 ", 12}, {"abc", 9}, {"", 9},     {"-3", 9},   {"4x", 9},   {"99999999999999999999", 15},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CharacteristicsForm::typedValue(text, 9), value) << '"' << text << '"';
}

TEST_F(DialogsTest, CharacteristicsRollSparesFixedOnesAndUsesTheRace)
{
    s.character.race = Lupar;
    // The form rolls in the order of the characteristics and skips the fixed ones, so the first
    // face goes to DEX. STR keeps the typed 13, CHR its 6.
    answers.onCharacteristics = [this](CharacteristicsForm& form) {
        form.edits[0] = "13";
        form.fixed[0] = true;
        form.fixed[6] = true;
        throwFaces({1, 2, 3, 4, 5, 6, 1, 2, 4});
        form.roll();
        return true;
    };
    EXPECT_TRUE(EditCharacteristics(s));
    // DEX 1+2+2, END 3+4-1, INT 5+6, EDU 1+2, SOC one die, CHR fixed.
    EXPECT_EQ(s.character.characteristics, (std::array<int, 7>{13, 5, 6, 11, 3, 4, 6}));

    // The edit lives in the form until OK. Returning false drops it, and DEX stays at the rolled
    // 5.
    answers.onCharacteristics = [](CharacteristicsForm& form) {
        form.edits[1] = "2";
        return false;
    };
    EXPECT_FALSE(EditCharacteristics(s));
    EXPECT_EQ(s.character.stat(DEX), 5);
    expectScriptDone();
}

TEST_F(DialogsTest, PurityCountsFactorsAndCapsARandomRollAtFive)
{
    // Two factors are ticked and choice 7 is Random; the throw of 11 then gives 3, which the note
    // names as the fourth label, since purity counts from 0.
    answers.purity = {{true, true, false, false}};
    answer({7});
    throwFaces({6, 5});
    EXPECT_EQ(DeterminePurity(s), 3);
    EXPECT_EQ(items(0), (std::vector<std::string>{"Very low/none", "Very Low", "{Low}", "{Below Average}", "{Average}",
                                                  "{Renowned longevity}", "Random"}));
    EXPECT_EQ(answers.questions[0].title, "Determine racial purity:");
    EXPECT_EQ(answers.questions[0].defaultItem, 7);
    EXPECT_EQ(s.character.note1, "Racial Purity: Below Average");

    // Four factors and a throw of 12 still end at 5, the last label in the list.
    s.homeworld.setDigit(WorldDigit::Government, '9');
    answers.purity = {{true, true, true, true}};
    answer({7});
    throwFaces({6, 6});
    EXPECT_EQ(DeterminePurity(s), 5);
    EXPECT_EQ(s.side.purity, 5);
    EXPECT_EQ(s.character.note1, "Racial Purity: Renowned longevity");

    // A direct pick throws no dice. Choices count from 1 and purity from 0, so choice 2 gives 1.
    answer({2});
    EXPECT_EQ(DeterminePurity(s), 1);
    EXPECT_EQ(s.character.note1, "Racial Purity: Very Low");
    expectScriptDone();
}

TEST_F(DialogsTest, AssignmentsRollWithoutADialogUnderRandomDice)
{
    const std::array<std::string, 6> six = {"a", "b", "c", "d", "e", "f"};
    s.options.diceRolls = Options::RandomNormal;
    // The special assignment takes one die, 4. The year assignment adds two, 3 + 5 = 8. No
    // callback is set, as no form is shown.
    throwFaces({4, 3, 5});
    EXPECT_EQ(ChooseSpecialAssignment(s, "", six), 4);
    EXPECT_EQ(ChooseYearAssignment(s, "", {}), 8);
    expectScriptDone();
}

TEST_F(DialogsTest, AssignmentDialogsAnswerTheSelectionOrTheRollWhenClosed)
{
    const std::array<std::string, 6> six = {"a", "b", "c", "d", "e", "f"};
    std::string caption;
    // With one die, row = face - 1, so the 3 opens on row 2. Selecting row 5 and closing with OK
    // answers 6.
    answers.onAssignment = [&](AssignmentForm& form) {
        caption = form.caption();
        EXPECT_EQ(form.selectedRow(), 2);
        form.select(5);
        return true;
    };
    throwFaces({3});
    EXPECT_EQ(ChooseSpecialAssignment(s, "", six), 6);
    EXPECT_EQ(caption, "Special Assignment");

    // The first throw, 2 + 2, is replaced by the re-roll 6 + 5 = 11. Closing without OK ignores
    // the selected row 0, which would have answered 2, and returns the last roll.
    answers.onAssignment = [&](AssignmentForm& form) {
        caption = form.caption();
        form.reroll();
        form.select(0);
        return false;
    };
    throwFaces({2, 2, 6, 5});
    EXPECT_EQ(ChooseYearAssignment(s, "Select Office", {}), 11) << "closed without OK: the rolled row";
    EXPECT_EQ(caption, "Select Office");

    // Going back to the roll also answers 2 here, the total of 1 + 1. The form fills in 11 rows,
    // one for each total from 2 to 12.
    answers.onAssignment = [](AssignmentForm& form) {
        form.select(0);
        form.asRolled();
        EXPECT_EQ(form.rows().size(), 11u);
        return true;
    };
    throwFaces({1, 1});
    EXPECT_EQ(ChooseYearAssignment(s, "", {}), 2);
    expectScriptDone();
}

// The rows hold skill codes, and RollSkill returns the code at the row reached. The form shows
// names instead: 130 in the Deck table appears as "Pilot".
const SkillTables kTables = {
    {"Life", {48, 53, 78, 166, 186, 53}},
    {"Deck", {166, 30, 130, 111, 148, 110}},
};

TEST_F(DialogsTest, SkillRollsAreRandomUnlessTheSelectionIsByTable)
{
    s.options.skillSelection = Options::CascadesOnly;
    // Here both picks are thrown and no form opens: 2 for the table and 3 for the row lead to Deck
    // row 3, code 130.
    throwFaces({2, 3});
    EXPECT_EQ(RollSkill(s, kTables), 130);
    EXPECT_TRUE(answers.questions.empty());

    s.options.skillSelection = Options::SkillTable;
    // The single face 4 selects row index 3. Changing the table goes back to the rolled row, so OK
    // answers Deck row 4, code 111.
    answers.onSkillRoll = [](SkillRollForm& form) {
        EXPECT_EQ(form.tables()[1].rows[2], "Pilot");
        EXPECT_EQ(form.selectedRow(), 3);
        form.selectTable(1);
        EXPECT_EQ(form.selectedRow(), 3) << "the rolled row again";
        form.ok();
    };
    throwFaces({4});
    EXPECT_EQ(RollSkill(s, kTables), 111);
    expectScriptDone();
}

TEST_F(DialogsTest, SkillDialogUnderRandomDiceRollsTheRowOnOk)
{
    s.options.diceRolls = Options::RandomNormal;
    // Opening the form takes the 2, but the row is not shown and reads -1. The re-roll takes no
    // face and selecting row 0 has no effect. OK then throws the 6, and row 6 of Life is code 53.
    answers.onSkillRoll = [this](SkillRollForm& form) {
        EXPECT_FALSE(form.interactive());
        EXPECT_EQ(form.selectedRow(), -1);
        form.reroll();
        form.selectRow(0);
        throwFaces({6});
        form.ok();
    };
    throwFaces({2});
    EXPECT_EQ(RollSkill(s, kTables), 53);
    expectScriptDone();
}

TEST_F(DialogsTest, BenefitsAtRandomOrByTheDialog)
{
    const NamedTables tables = {{"Benefit", {"a", "b", "c", "d", "e", "f"}}, {"Cash", {"1", "2", "3", "4", "5", "6"}}};
    int table = 0, row = 0;
    s.options.benefits = Options::RandomBenefits;
    // The first face picks the table and the second the row; both come back counted from 1 through
    // the reference arguments.
    throwFaces({2, 5});
    RollBenefit(s, tables, table, row);
    EXPECT_EQ(table, 2);
    EXPECT_EQ(row, 5);
    s.options.benefits = Options::BenefitTable;
    // The table is not changed, so it is answered as 1, overwriting the 2 of the first call. The
    // chosen row 0 wins over the rolled 3.
    answers.onSkillRoll = [](SkillRollForm& form) {
        form.selectRow(0);
        form.ok();
    };
    throwFaces({3});
    RollBenefit(s, tables, table, row);
    EXPECT_EQ(table, 1);
    EXPECT_EQ(row, 1);
    expectScriptDone();
}

TEST_F(DialogsTest, OptionsAreStoredOnlyOnOk)
{
    // The form works on its own copy of the options, and choicesEnabled follows that copy at once.
    // Returning false leaves the session at Interactive.
    answers.onOptions = [](OptionsForm& form) {
        EXPECT_FALSE(form.choicesEnabled());
        form.options.diceRolls = Options::RandomHigh;
        EXPECT_TRUE(form.choicesEnabled());
        form.options.rules = Options::Strict;
        return false;
    };
    EditOptions(s);
    EXPECT_EQ(s.options.diceRolls, Options::Interactive);
    answers.onOptions = [](OptionsForm& form) {
        form.options.rules = Options::Strict;
        return true;
    };
    EditOptions(s);
    EXPECT_EQ(s.options.rules, Options::Strict);
}

}  // namespace
}  // namespace chargen
