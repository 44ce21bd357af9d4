/*
 * Tests how a dialog's controls, its members and its checks work together, and how a file name
 * gets its extension. FieldsDialog lists its exchange steps once, and updateData runs them in
 * either direction: true reads the controls into value and flag, false writes the members to the
 * controls. The hooks for message boxes and file names stand in for a person's answers.
 */
#include "data_exchange.h"
#include "dialog.h"
#include "file_dialog.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

using namespace platform::ui;

// A dialog of an edit and a check box made from its template.
class FieldsDialog : public Dialog {
public:
    static constexpr int kEdit = 20, kCheck = 21;
    FieldsDialog()
        : Dialog(nullptr,
                 {"Fields",
                  120,
                  50,
                  false,
                  {{ControlKind::Edit, kEdit, 4, 4, 60, 12, "4"},
                   {ControlKind::CheckBox, kCheck, 4, 24, 60, 10, "Flag"},
                   {ControlKind::DefaultPushButton, kOkButton, 70, 4, 40, 14, "OK"}}},
                 Resources("."))
    {
    }
    int value = 0;
    bool flag = false;

protected:
    void doDataExchange(DataExchange& dx) override
    {
        dx.check(kCheck, flag);
        dx.number(kEdit, value);
        // Comes after number, which has filled value from the edit by the time the range is
        // checked; 7 is then refused and 6 passes.
        dx.integerRange(kEdit, value, 1, 6);
    }
};

TEST(DialogControls, EditAndCheckBoxExchangeTheirValuesAndClicksReachTheHandler)
{
    FieldsDialog dlg;
    ASSERT_NE(dynamic_cast<wxTextCtrl*>(dlg.item(FieldsDialog::kEdit)), nullptr);
    auto* box = dynamic_cast<wxCheckBox*>(dlg.item(FieldsDialog::kCheck));
    ASSERT_NE(box, nullptr);
    EXPECT_GE(dlg.item(FieldsDialog::kCheck)->GetSize().y, box->GetBestSize().y);
    int clicks = 0;
    dlg.onCommand(FieldsDialog::kCheck, [&] { ++clicks; });
    wxCommandEvent click(wxEVT_CHECKBOX, FieldsDialog::kCheck);
    click.SetEventObject(box);
    box->ProcessWindowEvent(click);
    EXPECT_EQ(clicks, 1);

    box->SetValue(true);
    EXPECT_TRUE(dlg.updateData(true));
    EXPECT_TRUE(dlg.flag);
    // The 4 is the text the template gave the edit, now read into the member.
    EXPECT_EQ(dlg.value, 4);
    dlg.flag = false;
    dlg.value = 3;
    EXPECT_TRUE(dlg.updateData(false));
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(dlg.itemText(FieldsDialog::kEdit), "3");

    stelvane_test::MessageBoxRecorder boxes;
    dlg.setItemText(FieldsDialog::kEdit, "7");
    EXPECT_FALSE(dlg.updateData(true));
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Please enter an integer between 1 and 6.");
}

TEST(DialogControls, StartShowsTheMembersAndOkClosesOnlyWhenTheChecksPass)
{
    FieldsDialog dlg;
    dlg.value = 5;
    stelvane_test::MessageBoxRecorder boxes;
    std::string shown;
    bool stillOpen = false;
    // ShowModal does not return until the dialog ends, so the steps are queued first and run
    // inside its loop. The 9 is refused with one message and leaves the dialog open; the 6 lets OK
    // close it.
    wxTheApp->CallAfter([&] {
        shown = dlg.itemText(FieldsDialog::kEdit);
        dlg.setItemText(FieldsDialog::kEdit, "9");
        stelvane_test::click(dlg.item(kOkButton));
        stillOpen = dlg.IsModal();
        dlg.setItemText(FieldsDialog::kEdit, "6");
        stelvane_test::click(dlg.item(kOkButton));
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(shown, "5");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(dlg.value, 6);
}

TEST(FileDialog, TheDefaultExtensionGoesOnlyToANameWithout)
{
    std::vector<FileDialogRequest> asked;
    std::optional<std::string> typed;
    setFileDialogHook([&](const FileDialogRequest& r) {
        asked.push_back(r);
        return typed;
    });
    const FileDialogRequest save{true, "SEC"};
    // typed is still empty, which is how the hook reports a cancelled dialog, so no name comes
    // back.
    EXPECT_EQ(askFileName(nullptr, save), std::nullopt);
    typed = "/tmp/core";
    EXPECT_EQ(askFileName(nullptr, save), "/tmp/core.SEC");
    typed = "/tmp/core.txt";
    EXPECT_EQ(askFileName(nullptr, save), "/tmp/core.txt");
    // The hook refers to local variables and must be gone before they are.
    setFileDialogHook({});
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(asked[0].save);
}

}  // namespace
