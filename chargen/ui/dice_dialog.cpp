/*
 * Shows a roll held in a DiceForm and lets the user change it. Each radio or action button calls
 * one method of the form through after, which then asks for a repaint, and paintPicture reads the
 * dice, the mode and the outcome back from the form. The dialog keeps no result of its own, so the
 * form must outlive it and holds the answer once OK closes the dialog.
 */
#include "dice_dialog.h"

#include "panel_colours.h"
#include "dialog_units.h"
#include "program_name.h"

#include <wx/dcbuffer.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

namespace {

using platform::ui::ControlKind;
using platform::ui::kGroup;
using platform::ui::kNoId;

platform::ui::DialogTemplate diceTemplate(const chargen::DiceForm& form)
{
    return {"You need to roll:",
            220,
            112,
            false,
            {
                {ControlKind::AutoRadioButton, TDiceDialog::kNormal, 10, 64, 70, 12, form.normalLabel(), kGroup},
                {ControlKind::AutoRadioButton, TDiceDialog::kHigh, 10, 78, 70, 12, form.highLabel()},
                {ControlKind::AutoRadioButton, TDiceDialog::kSuccess, 84, 64, 50, 12, "Success"},
                {ControlKind::AutoRadioButton, TDiceDialog::kFailure, 84, 78, 50, 12, "Failure"},
                {ControlKind::DefaultPushButton, TDiceDialog::kOk, 150, 54, 66, 14, "OK"},
                {ControlKind::PushButton, TDiceDialog::kReRoll, 150, 72, 66, 14, "Re-Roll"},
                {ControlKind::PushButton, TDiceDialog::kBrowniePoint, 150, 90, 66, 14, "Use Brownie Point"},
            }};
}

// Pips of a face in die slot s, as the dialog has always drawn them.
void drawDie(wxDC& dc, int slot, int face, bool greyed)
{
    // Slots count from 1: the first die starts at x 138 and each next one 46 further, which leaves
    // 6 pixels between dice 40 wide.
    const int left = 46 * slot + 92;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(PanelColour(greyed ? 2 : 0)));
    dc.DrawRoundedRectangle(left, 32, 40, 40, 5);
    dc.SetBrush(*wxBLACK_BRUSH);
    auto pip = [&dc](int x, int y) { dc.DrawEllipse(x, y, 8, 8); };
    if (face == 1) {
        pip(46 * slot + 108, 48);
    } else if (face == 2 || face == 3) {
        // Pips run down the diagonal in equal steps. Face 3 gives c = 10, so slot 1 has them at x
        // 144, 154 and 164; face 2 gives c = 13.
        const int c = 40 / (face + 1);
        for (int k = 1; k <= face; ++k)
            pip(46 * slot + 88 + k * c, 28 + k * c);
    } else {
        // Two rows of two make the corners; a 6 adds one in the middle of each row and a 5 adds
        // one in the centre. A face outside 1 to 6 would also come out as four pips.
        const bool six = face == 6;
        for (int y : {38, 58}) {
            pip(46 * slot + 98, y);
            pip(46 * slot + 118, y);
            if (six)
                pip(46 * slot + 108, y);
        }
        if (face == 5)
            pip(46 * slot + 108, 48);
    }
}

}  // namespace

TDiceDialog::TDiceDialog(wxWindow* parent, chargen::DiceForm& form)
    : Dialog(parent, diceTemplate(form), platform::ui::programResources(platform::ui::programName())), form_(form)
{
    success_ = resources().bitmap(400);
    failure_ = resources().bitmap(401);
    auto* box = new wxStaticBox(this, 201, "Dice Roll:", platform::ui::unitsToPixels(4, 54, 134, 40).GetPosition(),
                                platform::ui::unitsToPixels(4, 54, 134, 40).GetSize());
    box->Lower();
    picture_ = new wxWindow(this, wxID_ANY, {0, 0}, {GetClientSize().x, 82});
    // wxAutoBufferedPaintDC requires this style; the handler must therefore clear the whole
    // background itself.
    picture_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    picture_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(picture_);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        paintPicture(dc);
    });
    onCommand(kNormal, [this] { after(&chargen::DiceForm::normal); });
    onCommand(kSuccess, [this] { after(&chargen::DiceForm::success); });
    onCommand(kFailure, [this] { after(&chargen::DiceForm::failure); });
    onCommand(kHigh, [this] { after(&chargen::DiceForm::high); });
    onCommand(kReRoll, [this] { after(&chargen::DiceForm::reroll); });
    onCommand(kBrowniePoint, [this] { after(&chargen::DiceForm::useBrowniePoint); });
    onCommand(kOk, [this] { EndModal(platform::ui::kOkButton); });
    // SetValue raises no command event, so this marks the button without calling form_.normal().
    if (auto* normal = dynamic_cast<wxRadioButton*>(item(kNormal)))
        normal->SetValue(true);
}

void TDiceDialog::after(void (chargen::DiceForm::*action)())
{
    (form_.*action)();
    picture_->Refresh();
}

void TDiceDialog::paintPicture(wxDC& dc)
{
    dc.SetFont(TextFont());
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(wxString::FromUTF8(form_.text()), 6, 4);
    // In these two modes the dice are filled with colour 2, grey, instead of white.
    const bool greyed =
        form_.mode() == chargen::DiceForm::Mode::Success || form_.mode() == chargen::DiceForm::Mode::Failure;
    for (int slot = 1; slot <= form_.dice(); ++slot)
        drawDie(dc, slot, form_.shownFace(slot), greyed);
    const wxBitmap& result = form_.succeeds() ? success_ : failure_;
    if (result.IsOk())
        dc.DrawBitmap(result, 240, 34, false);
}
