/*
 * Builds the wx dialogs without a parent window, works their controls as a user would and checks
 * that the controls and the form behind them agree. A form is made from the session first, then
 * the dialog is built on it; clicks and selections pass through the dialog into the form, and the
 * test reads the answer from the form. Where the dialog has to close, the OK click is queued
 * before ShowModal, which does not return until the modal loop has handled it.
 */
#include "dialog_controls.h"
#include "dialogs.h"
#include "entry_dialogs.h"
#include "program_name.h"
#include "roll_dialogs.h"
#include "scripted.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

class ChargenDialogTest : public ::testing::Test {
protected:
    ChargenDialogTest()
    {
        platform::ui::setProgramName("zeb_main");
        s.character.characteristics = {7, 8, 9, 10, 11, 9, 6};
        s.character.race = chargen::MixedHuman;
    }

    // The session is constructed from the dice and the answers, so they are declared ahead of it:
    // members are built in this order and destroyed in reverse.
    chargen_test::ScriptedDice dice;
    chargen_test::ScriptedAnswers answers;
    chargen::Session s{dice, answers};
};

// Selects a row as a mouse click would. SetSelection in wx changes the control without sending an
// event, so the event is built and sent by hand; without it the dialog would not pass the row on
// to its form. The list must be a wxVListBox or a wxListBox. The handler has run by the time this
// returns.
void select(wxWindow* list, int row)
{
    if (auto* faces = dynamic_cast<wxVListBox*>(list))
        faces->SetSelection(row);
    else
        dynamic_cast<wxListBox*>(list)->SetSelection(row);
    wxCommandEvent e(wxEVT_LISTBOX, list->GetId());
    e.SetEventObject(list);
    e.SetInt(row);
    list->ProcessWindowEvent(e);
}

TEST_F(ChargenDialogTest, CharacteristicsDialogRollsWhatIsNotFixed)
{
    chargen::CharacteristicsForm form(s, s.character.characteristics);
    TCharacteristicsDialog dialog(nullptr, form);
    EXPECT_EQ(dialog.GetTitle(), "Characteristics");
    EXPECT_EQ(dialog.valueEdit(3)->GetValue(), "10");
    // This value is not fixed, so the roll replaces it with 1 + 1 = 2.
    dialog.valueEdit(0)->SetValue("20");
    for (int i = 1; i < 7; ++i)
        dialog.fixBox(i)->SetValue(true);
    dialog.fixBox(0)->SetValue(false);
    dialog.fixBox(5)->SetValue(false);
    // Only edits 0 and 5 are left unfixed, so four faces do for the roll: 1 + 1 for the first and
    // 6 + 6 for the sixth. Fixed values take no dice.
    dice.faces = {1, 1, 6, 6};
    stelvane_test::click(dialog.item(TCharacteristicsDialog::kRoll));
    EXPECT_EQ(dialog.valueEdit(0)->GetValue(), "2");
    EXPECT_EQ(dialog.valueEdit(5)->GetValue(), "12");
    // Typed text is turned into a value on OK: "0" is raised to the minimum of 1, and "ten" is no
    // number, so that characteristic keeps its 10.
    dialog.valueEdit(2)->SetValue("0");
    dialog.valueEdit(3)->SetValue("ten");
    // ShowModal blocks, so the click is queued first and is delivered once the modal loop runs.
    wxTheApp->CallAfter([&dialog] { stelvane_test::click(dialog.item(TCharacteristicsDialog::kOk)); });
    EXPECT_EQ(dialog.ShowModal(), platform::ui::kOkButton);
    EXPECT_EQ(form.values(), (std::array<int, 7>{2, 8, 1, 10, 11, 12, 6}));
}

TEST_F(ChargenDialogTest, OptionsDialogEnablesTheChoicesWithRandomDice)
{
    chargen::OptionsForm form(s.options);
    TOptionsDialog dialog(nullptr, form);
    EXPECT_EQ(dialog.GetTitle(), "Generation Options");
    EXPECT_FALSE(dialog.item(297)->IsEnabled());
    // The control checked above is disabled until this click, so the click has to come before the
    // later choices.
    stelvane_test::click(dialog.item(293));
    EXPECT_TRUE(dialog.item(297)->IsEnabled());
    stelvane_test::click(dialog.item(298));
    stelvane_test::click(dialog.item(295));
    dynamic_cast<wxCheckBox*>(dialog.item(302))->SetValue(true);
    wxTheApp->CallAfter([&dialog] { stelvane_test::click(dialog.item(wxID_OK)); });
    EXPECT_EQ(dialog.ShowModal(), platform::ui::kOkButton);
    EXPECT_EQ(form.options.diceRolls, chargen::Options::RandomHigh);
    EXPECT_EQ(form.options.skillSelection, chargen::Options::RandomSkills);
    EXPECT_EQ(form.options.rules, chargen::Options::Strict);
    // The two automatic flags are checked with opposite values, so swapped check boxes would show.
    EXPECT_FALSE(form.options.autoEnlist);
    EXPECT_TRUE(form.options.autoReenlist);
}

TEST_F(ChargenDialogTest, AssignmentDialogSelectsTheRollAndAnyRow)
{
    // The two dice give a total from 2 to 12 for 11 rows, so row = total - 2: 4 + 5 = 9 selects
    // row 7, and the re-roll 3 + 4 = 7 selects row 5.
    dice.faces = {4, 5, 3, 4};
    chargen::AssignmentForm form(s, "Assignment for Year", std::vector<std::string>(11, "Route"), 2, 2);
    TAssignmentDialog dialog(nullptr, form);
    EXPECT_EQ(dialog.listId(), 221);
    EXPECT_EQ(dialog.list()->GetSelection(), 7);
    stelvane_test::click(dialog.item(dialog.reRollId()));
    EXPECT_EQ(dialog.list()->GetSelection(), 5);
    // The answer is the total and not the row: row 0 gives 2. Going back to the roll gives the
    // re-rolled 7, not the first 9.
    select(dialog.list(), 0);
    EXPECT_EQ(form.answer(), 2);
    stelvane_test::click(dialog.item(dialog.asRolledId()));
    EXPECT_EQ(form.answer(), 7);
}

TEST_F(ChargenDialogTest, SkillDialogUnderRandomDiceHasNoReRoll)
{
    s.options.diceRolls = chargen::Options::RandomNormal;
    // Opening the form takes this face, but under random dice it does not decide the row.
    dice.faces = {2};
    chargen::SkillRollForm form(s, {{"Life", {"Brawling", "Carousing", "Gambling", "Trader", "Education", "Carousing"}},
                                    {"Deck", {"Trader", "Administration", "Pilot", "Legal", "Ships Boat", "Leader"}}});
    TSkillRollDialog dialog(nullptr, form);
    EXPECT_EQ(dialog.GetTitle(), "Roll for Skill");
    EXPECT_FALSE(dialog.item(TSkillRollDialog::kReRoll)->IsEnabled());
    EXPECT_FALSE(dialog.item(TSkillRollDialog::kRolledSkill)->IsEnabled());
    EXPECT_EQ(dialog.tables()->GetCount(), 2u);
    select(dialog.tables(), 1);
    EXPECT_EQ(form.selectedTable(), 1);
    // The deciding row is thrown on OK, so its face is put in just before. The table picked as
    // index 1 is answered as 2, because answers count from 1.
    dice.faces = {5};
    wxTheApp->CallAfter([&dialog] { stelvane_test::click(dialog.item(TSkillRollDialog::kOk)); });
    dialog.ShowModal();
    EXPECT_EQ(form.answerTable(), 2);
    EXPECT_EQ(form.answerRow(), 5);
}

TEST_F(ChargenDialogTest, PurityDialogReportsItsFactors)
{
    TPurityDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Duraki Racial Purity Factors");
    EXPECT_EQ(dialog.item(282)->GetLabel(), "In Durak Domain");
    // Control 282 is the second factor, index 1 in the array.
    dynamic_cast<wxCheckBox*>(dialog.item(282))->SetValue(true);
    EXPECT_EQ(dialog.factors(), (std::array<bool, 4>{false, true, false, false}));
}

}  // namespace
