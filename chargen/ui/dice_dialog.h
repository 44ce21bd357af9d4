#pragma once

#include "dialog.h"
#include "roll.h"

// The dice dialog: the purpose, the dice, a picture of success or failure, and
// the buttons that set the result or spend brownie points.
class TDiceDialog : public platform::ui::Dialog {
public:
    static constexpr int kNormal = 202, kSuccess = 203, kFailure = 204, kHigh = 205;
    static constexpr int kReRoll = 206, kOk = 207, kBrowniePoint = 208;

    TDiceDialog(wxWindow* parent, chargen::DiceForm& form);

    const chargen::DiceForm& form() const { return form_; }
    // Draws the text, the dice and the result picture.
    void paintPicture(wxDC& dc);

private:
    void after(void (chargen::DiceForm::*action)());

    chargen::DiceForm& form_;
    wxWindow* picture_;
    wxBitmap success_, failure_;
};
