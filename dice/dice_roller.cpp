/*
 * Rolls a difficulty's dice and derives the sum, texts and icons from the faces. setDifficulty
 * only stores the dice; the results change at the next RollDice.
 */
#include "dice_roller.h"

namespace dice {
namespace {

struct Difficulty {
    int buttonId;
    int16_t count;
    int16_t half;
};

constexpr Difficulty kDifficulties[] = {
    {1002, 1, 1}, {1003, 2, 0}, {1004, 2, 1}, {1005, 3, 0}, {1006, 3, 1}, {1007, 4, 0},
};

}  // namespace

DiceRoller::DiceRoller(Draw draw) : draw_(std::move(draw))
{
    faces_.fill(-1);
    icons_.fill(kBlankDieIcon);
}

// An unknown id leaves the current dice as they were.
bool DiceRoller::setDifficulty(int buttonId)
{
    for (const Difficulty& d : kDifficulties)
        if (d.buttonId == buttonId) {
            count_ = d.count;
            half_ = d.half;
            return true;
        }
    return false;
}

void DiceRoller::RollDice()
{
    int sum = 0, ones = 0, sixes = 0;
    for (int i = 0; i < count_; ++i) {
        // Draws must not be negative, or the remainder would be no face index.
        const auto f = static_cast<int16_t>(draw_() % 6);
        faces_[static_cast<std::size_t>(i)] = f;
        sum += f + 1;
        ones += f == 0;
        sixes += f == 5;
    }
    int used = count_;
    if (half_) {
        const auto f = static_cast<int16_t>(draw_() % 6);
        faces_[static_cast<std::size_t>(used++)] = f;
        // Integer division pairs the faces: f of 0 or 1 gives 1, 2 or 3 gives 2, 4 or 5 gives 3.
        sum += f / 2 + 1;
    }
    for (int k = used; k < kSlots; ++k)
        faces_[static_cast<std::size_t>(k)] = -1;

    sum_ = sum;
    total_ = std::to_string(sum);
    for (int k = 0; k < kSlots; ++k) {
        const int f = faces_[static_cast<std::size_t>(k)];
        // Blank is tested first, because without a half die slot count_ is empty.
        icons_[static_cast<std::size_t>(k)] = f < 0         ? kBlankDieIcon
                                              : k == count_ ? kFirstHalfDieIcon + f
                                                            : kFirstDieIcon + f;
    }
    // Only whole dice count here, so Easy with its single one can never show two sixes.
    if (sixes >= 2)
        message_ = kSpectacularFailure;
    else if (ones == count_)
        message_ = kSpectacularSuccess;
    else
        message_.clear();
}

}  // namespace dice
