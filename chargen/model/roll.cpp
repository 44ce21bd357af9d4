/*
 * Resolves dice rolls as a margin over a target, where 0 or more is a success. Depending on the
 * options the dice are thrown at once or shown in a DiceForm, whose buttons change the mode, dice
 * or target before the margin is read.
 */
#include "roll.h"

#include "text_helpers.h"

namespace chargen {

int CharacteristicDM(const Session& s, int index, int threshold, int modifier)
{
    if (index == kNoCharacteristic)
        return 0;
    return s.character.stat(index) >= threshold ? modifier : 0;
}

int Roll(Session& s, const std::string& purpose, int dice, int target)
{
    switch (s.options.diceRolls) {
    case Options::RandomNormal: {
        int total = D6(s);
        if (dice == 2)
            total += D6(s);
        return total - target;
    }
    // High rolls give 4 to 6 on one die and 7 to 12 on two.
    case Options::RandomHigh: return (dice == 1 ? D3(s) + 3 : D6(s) + 6) - target;
    default: {
        DiceForm form(s, purpose, dice, target);
        // A form that is not accepted counts as a failure by 1.
        return s.answers().rollDice(form) ? form.margin() : -1;
    }
    }
}

DiceForm::DiceForm(Session& s, std::string purpose, int dice, int target)
    : s_(s), purpose_(std::move(purpose)), dice_(dice), target_(target), die1_(D6(s)), die2_(D6(s))
{
    normal();
}

void DiceForm::normal()
{
    mode_ = Mode::Normal;
    total_ = dice_ == 1 ? die1_ : die1_ + die2_;
}

void DiceForm::success()
{
    mode_ = Mode::Success;
    total_ = target_;
}

void DiceForm::failure()
{
    mode_ = Mode::Failure;
    total_ = target_ - 1;
}

void DiceForm::high()
{
    mode_ = Mode::High;
    throwHigh();
}

// The high throw from the faces shown: 6 + die 2, or a d3 + 3 made from die 1.
void DiceForm::throwHigh() { total_ = dice_ == 1 ? (die1_ + 1) / 2 + 3 : die2_ + 6; }

// Does nothing in Success or Failure mode, where the total comes from the target and not from
// dice.
void DiceForm::reroll()
{
    if (mode_ == Mode::Normal) {
        die1_ = D6(s_);
        die2_ = D6(s_);
        normal();
    } else if (mode_ == Mode::High) {
        if (dice_ == 1) {
            die1_ = D6(s_);
        } else {
            die1_ = 6;
            die2_ = D6(s_);
        }
        throwHigh();
    }
}

void DiceForm::useBrowniePoint()
{
    if (s_.character.browniePoints <= 0) {
        // With no points left, neither target nor balance changes.
        s_.answers().message("No Brownie Points Left", "SORRY", MessageKind::Exclamation);
    } else if (dice_ < target_) {
        // The target stops at the number of dice, the lowest possible throw: on two dice 3 can
        // drop to 2 and no further.
        --target_;
        --s_.character.browniePoints;
    } else {
        s_.answers().message("Cannot reduce roll further", "OOOPS", MessageKind::Exclamation);
    }
}

std::string DiceForm::text() const { return NumberText(target_, 2) + "+ for " + purpose_; }

int DiceForm::shownFace(int slot) const
{
    if (mode_ == Mode::High)
        return dice_ == 1 ? total_ : (slot == 1 ? 6 : die2_);
    return slot == 1 ? die1_ : die2_;
}

}  // namespace chargen
