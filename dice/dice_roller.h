#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dice {

inline constexpr int kSlots = 7;

// Icon resources: the application, the die faces 1-6, the half-die faces for
// rolled faces 1-6, the blank die.
inline constexpr int kAppIcon = 128;
inline constexpr int kFirstDieIcon = 129;
inline constexpr int kFirstHalfDieIcon = 135;
inline constexpr int kBlankDieIcon = 141;

inline constexpr std::string_view kSpectacularFailure = "Spectacular Failure!";
inline constexpr std::string_view kSpectacularSuccess = "Spectacular Success!";

// A task's dice: `count` whole six-sided dice and, when `half` is set, one die
// read as 1-3. Draws come from `draw` (the standard library's rand in the
// program; tests fix the faces through it).
class DiceRoller {
public:
    using Draw = std::function<int()>;

    explicit DiceRoller(Draw draw);

    // Sets the dice of a difficulty button (1002-1007); false for any other id.
    bool setDifficulty(int buttonId);
    void RollDice();

    int16_t count() const { return count_; }
    int16_t half() const { return half_; }
    // Rolled face minus one (0-5) per slot, or -1 for an empty slot.
    const std::array<int16_t, kSlots>& faces() const { return faces_; }
    const std::array<int, kSlots>& icons() const { return icons_; }
    int sum() const { return sum_; }
    const std::string& total() const { return total_; }
    const std::string& message() const { return message_; }

private:
    Draw draw_;
    int16_t count_ = 2;
    int16_t half_ = 0;
    std::array<int16_t, kSlots> faces_;
    std::array<int, kSlots> icons_;
    int sum_ = 0;
    std::string total_ = "Total";
    std::string message_ = "...";
};

}  // namespace dice
