#pragma once

#include "dialog.h"
#include "dialogs.h"

#include <array>
#include <string>

class wxCheckBox;
class wxTextCtrl;

// Text entry: the prompt above an edit of at most `maxLength` characters.
class TTextDialog : public platform::ui::Dialog {
public:
    static constexpr int kPrompt = 271, kEdit = 272;
    TTextDialog(wxWindow* parent, const std::string& prompt, const std::string& text, std::size_t maxLength);
    std::string text() const;
};

// The seven characteristics, each with a Fix box.
class TCharacteristicsDialog : public platform::ui::Dialog {
public:
    static constexpr int kFirstFix = 241, kFirstValue = 248, kOk = 255, kCancel = 256, kRoll = 257;
    TCharacteristicsDialog(wxWindow* parent, chargen::CharacteristicsForm& form);

    wxTextCtrl* valueEdit(int i) const;
    wxCheckBox* fixBox(int i) const;

private:
    void toForm();
    void fromForm();

    chargen::CharacteristicsForm& form_;
};

// The Duraki purity factors of the homeworld.
class TPurityDialog : public platform::ui::Dialog {
public:
    static constexpr int kFirstFactor = 281;
    explicit TPurityDialog(wxWindow* parent);
    std::array<bool, 4> factors() const;
};

// The generation options.
class TOptionsDialog : public platform::ui::Dialog {
public:
    TOptionsDialog(wxWindow* parent, chargen::OptionsForm& form);

private:
    void enableChoices();
    void store();

    chargen::OptionsForm& form_;
};
