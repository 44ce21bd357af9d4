#pragma once

#include "answers.h"
#include "dice.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chargen_test {

// Dice that give the faces they were told, in order; running out, or a face
// that the die does not have, throws.
class ScriptedDice : public chargen::Dice {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<int> script) : faces(script) {}

    int draw(int sides) override;

    std::deque<int> faces;
    int drawn = 0;
};

// Answers from a script, recording every question. Questions and yes/no boxes
// take the next queued answer and throw when none is left; OK boxes are only
// recorded; forms run their handler, or close with OK when there is none.
class ScriptedAnswers : public chargen::Answers {
public:
    int choose(const std::string& title, const std::vector<chargen::ChoiceItem>& items, int defaultItem) override;
    bool message(const std::string& text, const std::string& caption, chargen::MessageKind kind) override;
    bool enterText(const std::string& prompt, std::string& text, std::size_t maxLength) override;
    bool editCharacteristics(chargen::CharacteristicsForm& form) override;
    std::array<bool, 4> purityFactors() override;
    bool chooseAssignment(chargen::AssignmentForm& form) override;
    void rollSkill(chargen::SkillRollForm& form) override;
    bool rollDice(chargen::DiceForm& form) override;
    bool editOptions(chargen::OptionsForm& form) override;

    std::deque<int> choices;
    std::deque<bool> replies;                      // Yes (true) or No
    std::deque<std::optional<std::string>> texts;  // the text entered, or Cancel
    std::deque<std::array<bool, 4>> purity;        // no factor checked when empty

    std::function<bool(chargen::DiceForm&)> onDice;
    std::function<bool(chargen::CharacteristicsForm&)> onCharacteristics;
    std::function<bool(chargen::AssignmentForm&)> onAssignment;
    std::function<void(chargen::SkillRollForm&)> onSkillRoll;
    std::function<bool(chargen::OptionsForm&)> onOptions;

    struct Question {
        std::string title;
        std::vector<chargen::ChoiceItem> items;
        int defaultItem;
    };
    struct Message {
        std::string text, caption;
        chargen::MessageKind kind;
    };
    std::vector<Question> questions;
    std::vector<Message> messages;
    std::vector<std::string> diceTexts;  // "10+ for Survival" of every dice dialog
};

}  // namespace chargen_test
