#pragma once

#include "dialog.h"
#include "dice_roller.h"

#include <array>
#include <cstdlib>

// The dice roller's main dialog.
class CDiceDlg : public platform::ui::Dialog {
public:
    static constexpr int kRollButton = 1012;
    static constexpr int kTotalItem = 1013;
    static constexpr int kFirstSlotItem = 1014;
    static constexpr int kMessageItem = 1021;
    static constexpr int kAboutCommand = 16;

    // Seeds the standard library's random numbers from the time; `draw` is
    // where the faces come from (rand unless a test fixes them).
    explicit CDiceDlg(dice::DiceRoller::Draw draw = [] { return std::rand(); });

    const dice::DiceRoller& roller() const { return roller_; }
    void RollDice();

protected:
    void onInitDialog() override;
    void doDataExchange(platform::ui::DataExchange& dx) override;
    bool onSysCommand(int id) override;

private:
    dice::DiceRoller roller_;
    std::array<wxBitmap, 14> icons_;  // resources 128-141
    std::string total_;
    std::string message_;
};
