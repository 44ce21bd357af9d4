#pragma once

#include "session.h"

#include <array>
#include <string>

namespace chargen {

// The text entry: edits `field` to at most `length` - 1 characters; Cancel
// leaves it as it was. True for OK.
bool AskText(Session& s, const std::string& prompt, std::string& field, int length);

// The characteristics dialog: an edit and a Fix box per characteristic.
class CharacteristicsForm {
public:
    CharacteristicsForm(Session& s, const std::array<int, kCharacteristicCount>& values);

    std::array<std::string, kCharacteristicCount> edits;
    std::array<bool, kCharacteristicCount> fixed{};

    // Reads the edits, then throws every characteristic not fixed.
    void roll();
    // Reads the edits into the values.
    void read();
    const std::array<int, kCharacteristicCount>& values() const { return values_; }

    // A typed value: a whole number clamped to 1..15, or `previous` for any
    // other text.
    static int typedValue(const std::string& text, int previous);

private:
    void show();

    Session& s_;
    std::array<int, kCharacteristicCount> values_;
};

// Edits the character's characteristics; true when they were taken.
bool EditCharacteristics(Session& s);

// The Duraki racial purity (0 to 5) by its factors; sets note line 1.
int DeterminePurity(Session& s);
std::string_view PurityName(int purity);

// The options dialog.
class OptionsForm {
public:
    explicit OptionsForm(const Options& current) : options(current) {}
    Options options;
    // The Skill Selection and Benefits buttons are enabled only with random dice.
    bool choicesEnabled() const { return options.diceRolls != Options::Interactive; }
};

void EditOptions(Session& s);

}  // namespace chargen
