#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace chargen {

class AssignmentForm;
class CharacteristicsForm;
class DiceForm;
class OptionsForm;
class SkillRollForm;

struct ChoiceItem {
    std::string text;
    bool enabled = true;
};

enum class MessageKind {
    Info,            // OK
    Exclamation,     // OK, with the exclamation icon
    YesNo,           // Yes and No, Yes the default
    YesNoDefaultNo,  // Yes and No, No the default
};

// Everything the generator asks its user. The windows answer for a person,
// tests answer from a script. A form holds the state and button logic of its
// dialog; the answer presses the form's buttons and reports how it closed.
class Answers {
public:
    virtual ~Answers() = default;

    // The number (1 to items.size()) of the answer; a default of 0 means none.
    virtual int choose(const std::string& title, const std::vector<ChoiceItem>& items, int defaultItem) = 0;
    // True for OK or Yes.
    virtual bool message(const std::string& text, const std::string& caption, MessageKind kind) = 0;
    // Edits `text` (at most `maxLength` characters); true for OK.
    virtual bool enterText(const std::string& prompt, std::string& text, std::size_t maxLength) = 0;
    // True when closed with OK.
    virtual bool editCharacteristics(CharacteristicsForm& form) = 0;
    // The Duraki purity factors checked: Old Empire, Durak Domain, Durak Sector, cultural region.
    virtual std::array<bool, 4> purityFactors() = 0;
    // True when closed with OK.
    virtual bool chooseAssignment(AssignmentForm& form) = 0;
    // Ends with the form's OK in any case.
    virtual void rollSkill(SkillRollForm& form) = 0;
    // True when closed with OK.
    virtual bool rollDice(DiceForm& form) = 0;
    // True when closed with OK.
    virtual bool editOptions(OptionsForm& form) = 0;
};

}  // namespace chargen
