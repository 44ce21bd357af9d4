/*
 * Runs the dialogs that edit a session: text fields, characteristics, racial purity and options.
 * The characteristics and options dialogs work on a form holding a copy, which goes back into the
 * session only on OK. Inside the characteristics form, the edit texts and the values are kept in
 * step by read(), roll() and show().
 */
#include "dialogs.h"

#include "choice.h"
#include "race_rules.h"
#include "text_helpers.h"

#include <algorithm>

namespace chargen {
namespace {

constexpr std::array<std::string_view, 6> kPurityNames = {
    "Very low/none", "Very Low", "Low", "Below Average", "Average", "Renowned longevity",
};

// At most `count` characters of UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    // Counts characters, not bytes: bytes of the form 10xxxxxx continue a UTF-8 character and go
    // with its first byte, so a two-byte letter is never cut in half.
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return text.substr(0, i);
}

}  // namespace

bool AskText(Session& s, const std::string& prompt, std::string& field, int length)
{
    const auto most = static_cast<std::size_t>(std::max(length - 1, 0));
    std::string text = field;
    if (!s.answers().enterText(prompt, text, most))
        return false;
    field = firstCharacters(text, most);
    return true;
}

CharacteristicsForm::CharacteristicsForm(Session& s, const std::array<int, kCharacteristicCount>& values)
    : s_(s), values_(values)
{
    show();
}

// Spaces around the number are dropped. "0" gives 1, "250" gives 15, and "-3", "7a" or an empty
// text gives `previous`.
int CharacteristicsForm::typedValue(const std::string& text, int previous)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return previous;
    const auto last = text.find_last_not_of(' ');
    long value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return previous;
        // The cap at 100 keeps a long row of digits from overflowing and still lies above the
        // clamp's upper limit.
        value = std::min(value * 10 + (text[i] - '0'), 100L);
    }
    return static_cast<int>(std::clamp(value, 1L, 15L));
}

void CharacteristicsForm::read()
{
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = typedValue(edits[i], values_[i]);
    // Writes the values back, so rejected or clamped text is replaced by what was really taken.
    show();
}

void CharacteristicsForm::roll()
{
    // Typed values must be taken first, or show() would overwrite the text of the fixed
    // characteristics with old values.
    read();
    for (int i = 0; i < kCharacteristicCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (fixed[k])
            continue;
        const int modifier = CreationModifier(s_.character.race, i);
        if (modifier == kOneDieMarker) {
            values_[k] = D6(s_);
        } else {
            // Drawn in a statement of its own because the order of two calls within one sum is
            // unspecified.
            const int first = D6(s_);
            values_[k] = first + D6(s_) + modifier;
        }
    }
    show();
}

void CharacteristicsForm::show()
{
    for (std::size_t i = 0; i < values_.size(); ++i)
        edits[i] = std::to_string(values_[i]);
}

bool EditCharacteristics(Session& s)
{
    CharacteristicsForm form(s, s.character.characteristics);
    if (!s.answers().editCharacteristics(form))
        return false;
    // Takes text typed since the last roll, which is not in the values yet.
    form.read();
    s.character.characteristics = form.values();
    s.redraw(Region::Characteristics);
    return true;
}

std::string_view PurityName(int purity) { return kPurityNames[static_cast<std::size_t>(std::clamp(purity, 0, 5))]; }

int DeterminePurity(Session& s)
{
    const auto checked = s.answers().purityFactors();
    int factors = static_cast<int>(std::count(checked.begin(), checked.end(), true));
    const char government = s.homeworld.digit(WorldDigit::Government);
    if (government == '1' || government == '9')
        ++factors;
    // Marks the purities below the number of factors: with 3 factors, the first three entries.
    for (int i = 0; i < 6; ++i)
        SetChoiceMarked(s, i + 1, std::string(kPurityNames[static_cast<std::size_t>(i)]), i < factors);
    SetChoice(s, 7, "Random");
    const int answer = Choose(s, "Determine racial purity:", 7, 7);
    int purity = answer - 1;
    if (answer == 7) {
        const int first = D6(s);
        const int sum = first + D6(s) + factors;
        // Throws of 4 and 5 with 3 factors sum to 12 and give purity 2, "Low"; sums up to 10 give
        // 0.
        purity = sum > 10 ? std::min(sum - 10, 5) : 0;
    }
    s.character.note1 = "Racial Purity: " + std::string(PurityName(purity));
    s.side.purity = purity;
    return purity;
}

void EditOptions(Session& s)
{
    OptionsForm form(s.options);
    if (s.answers().editOptions(form))
        s.options = form.options;
}

}  // namespace chargen
