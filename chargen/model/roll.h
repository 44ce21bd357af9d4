#pragma once

#include "session.h"

#include <string>

namespace chargen {

// `modifier` when characteristic `index` is at least `threshold`, else 0;
// 0 for kNoCharacteristic.
int CharacteristicDM(const Session& s, int index, int threshold, int modifier);

// Every check: the margin total - target (0 or more succeeds) of one or two
// dice, thrown by the Dice Rolls option: at random, or by the user in the dice
// dialog. The dialog closed without OK is a failure by 1.
int Roll(Session& s, const std::string& purpose, int dice, int target);

// The dice dialog: the faces thrown, the total shown and the target, which
// brownie points lower.
class DiceForm {
public:
    enum class Mode { Normal, Success, Failure, High };

    // Throws both dice.
    DiceForm(Session& s, std::string purpose, int dice, int target);

    void normal();
    void success();
    void failure();
    void high();
    void reroll();
    // Lowers the target by one for a brownie point while it stays above the
    // dice count; otherwise says why not.
    void useBrowniePoint();
    int margin() const { return total_ - target_; }

    int dice() const { return dice_; }
    Mode mode() const { return mode_; }
    int total() const { return total_; }
    int target() const { return target_; }
    bool succeeds() const { return total_ >= target_; }
    // "10+ for Survival"
    std::string text() const;
    // The face drawn on die 1 or 2.
    int shownFace(int slot) const;
    // The labels of the Normal and High buttons.
    std::string normalLabel() const { return dice_ == 1 ? "Normal (d6)" : "Normal (2d6)"; }
    std::string highLabel() const { return dice_ == 1 ? "High (d3+3)" : "High (6+d6)"; }

private:
    void throwHigh();

    Session& s_;
    std::string purpose_;
    int dice_;
    int target_;
    Mode mode_ = Mode::Normal;
    int die1_, die2_;
    int total_ = 0;
};

}  // namespace chargen
