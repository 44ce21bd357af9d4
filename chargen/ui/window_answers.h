/*
 * Declares the implementation of chargen::Answers that asks through dialogs, so code written
 * against that interface needs no knowledge of windows.
 */
#pragma once

#include "answers.h"

class wxWindow;

// The generator's questions asked of a person, in dialogs over the main window.
class WindowAnswers : public chargen::Answers {
public:
    explicit WindowAnswers(wxWindow* mainWindow) : main_(mainWindow) {}

    int choose(const std::string& title, const std::vector<chargen::ChoiceItem>& items, int defaultItem) override;
    bool message(const std::string& text, const std::string& caption, chargen::MessageKind kind) override;
    bool enterText(const std::string& prompt, std::string& text, std::size_t maxLength) override;
    bool editCharacteristics(chargen::CharacteristicsForm& form) override;
    std::array<bool, 4> purityFactors() override;
    bool chooseAssignment(chargen::AssignmentForm& form) override;
    void rollSkill(chargen::SkillRollForm& form) override;
    bool rollDice(chargen::DiceForm& form) override;
    bool editOptions(chargen::OptionsForm& form) override;

private:
    // Held but not owned: nothing here deletes it. It is the parent of the dialogs, so it must
    // stay alive while questions are asked.
    wxWindow* main_;
};
