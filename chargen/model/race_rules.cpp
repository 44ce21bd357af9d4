/*
 * Holds the race rules and the two yes-or-no questions that other rules put to the player. A
 * change of race shifts characteristics by the difference between two races, then applies what
 * belongs to the new one: purity for Duraki, and psionics with limits on Social Standing and
 * Education for Quessar. Psionic talents are attempted one at a time against targets that rise
 * with each attempt.
 */
#include "race_rules.h"

#include "choice.h"
#include "dialogs.h"
#include "roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace chargen {
namespace {

// STR, DEX, END and INT shifts of a change of race.
std::array<int, 4> changeModifiers(int race)
{
    switch (race) {
    case Rhassi: return {2, -1, 2, 0};
    case Lupar: return {-1, 2, -1, 0};
    case Gharrok: return {2, -1, 2, -1};
    default: return {0, 0, 0, 0};
    }
}

// One less than the first target of each talent, in the order that starts at kFirstTalent.
constexpr std::array<int, 6> kTalentBase = {6, 5, 9, 5, 4, 7};

}  // namespace

bool BendRules(Session& s, const std::string& message)
{
    if (s.options.rules == Options::Strict)
        return false;
    return s.answers().message(message, "Do you want to bend the rules?", MessageKind::YesNoDefaultNo);
}

bool OfferOption(Session& s, const std::string& message)
{
    return s.answers().message(message, "You have the option of:", MessageKind::YesNoDefaultNo);
}

int CreationModifier(int race, int index)
{
    // The first four columns repeat the shifts in changeModifiers(), so a change to one needs the
    // same change in the other. A kOneDieMarker entry is a signal and must not be added to a roll.
    static constexpr std::array<int, kCharacteristicCount> kRhassi = {2, -1, 2, 0, 0, 0, 0};
    static constexpr std::array<int, kCharacteristicCount> kLupar = {-1, 2, -1, 0, 0, kOneDieMarker, 0};
    static constexpr std::array<int, kCharacteristicCount> kGharrok = {2, -1, 2, -1, 0, kOneDieMarker, 0};
    const auto i = static_cast<std::size_t>(index);
    switch (race) {
    case Rhassi: return kRhassi[i];
    case Lupar: return kLupar[i];
    case Gharrok: return kGharrok[i];
    default: return 0;
    }
}

void ChangeRace(Session& s, int race)
{
    Character& c = s.character;
    // Takes the old race's shift off while adding the new one: Lupar to Rhassi gives STR 2 - (-1)
    // = +3 and DEX -1 - 2 = -3. Naming the same race shifts nothing, but the rules below still run
    // again.
    if (race != c.race) {
        const auto from = changeModifiers(c.race), to = changeModifiers(race);
        for (std::size_t i = 0; i < 4; ++i)
            c.characteristics[i] += to[i] - from[i];
    }
    c.race = race;
    s.side.purity = race == Duraki ? DeterminePurity(s) : 0;
    if (race == Quessar) {
        if (c.skill(kPsi) < 1) {
            const int first = D6(s);
            GainSkill(s, kPsi, first + D6(s));
            SelectPsionicTalent(s);
        }
        // Has to come before the Education cap, which compares with the raised value: SOC 6 and
        // EDU 9 with psi 10 become SOC 10 and EDU 9, with no cut.
        if (c.skill(kPsi) > 8 && c.stat(SOC) < 10) {
            AddHistoryLine(s, "Raised to Intendant (high psi)");
            c.stat(SOC) = 10;
        }
        if (c.stat(EDU) > c.stat(SOC)) {
            AddHistoryLine(s, "Education reduced (cannot exceed Social Standing)");
            c.stat(EDU) = c.stat(SOC);
        }
        if (c.stat(SOC) > 9 && c.stat(EDU) < 8) {
            AddHistoryLine(s, "Education increased (high Social Standing)");
            c.stat(EDU) = 8;
        }
    }
    s.redraw(Region::Characteristics);
    s.redraw(Region::Identity);
}

int QuessarClass(const Session& s)
{
    if (s.character.race != Quessar)
        return 0;
    const int soc = s.character.stat(SOC);
    return soc <= 9 ? 1 : soc == 10 ? 2 : 3;
}

std::string_view QuessarClassName(int quessarClass)
{
    static constexpr std::array<std::string_view, 4> kNames = {"", "Prole", "Intendant", "Noble"};
    return kNames[static_cast<std::size_t>(std::clamp(quessarClass, 0, 3))];
}

// Two dice cannot pass 12, so the loop ends once every target is above it. A tried talent jumps to
// 99 and the others rise by 1, which allows six attempts at most. The third talent starts at 10
// and closes at 13 if three others are tried first.
void SelectPsionicTalent(Session& s)
{
    std::array<int, 6> targets{};
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i] = kTalentBase[i] + 1;
    while (std::any_of(targets.begin(), targets.end(), [](int t) { return t <= 12; })) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const std::string name(SkillName(kFirstTalent + static_cast<int>(i)));
            if (targets[i] <= 12)
                SetChoiceEnabled(s, static_cast<int>(i) + 1, name + " (" + NumberText(targets[i], 0) + "+)", true);
            else
                SetChoiceEnabled(s, static_cast<int>(i) + 1, name, false);
        }
        const auto k = static_cast<std::size_t>(Choose(s, "Select Psionic Talent to be attempted", 6, 0) - 1);
        const int talent = kFirstTalent + static_cast<int>(k);
        const std::string name(SkillName(talent));
        if (Roll(s, name, 2, targets[k]) < 0)
            AddHistoryLine(s, "Failed to acquire " + name);
        else
            GainSkill(s, talent, 0);
        targets[k] = 99;
        for (int& t : targets)
            ++t;
    }
}

}  // namespace chargen
