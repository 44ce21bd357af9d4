/*
 * Ages a character one year at a time: AgeCharacter repeats ageOneYear, which raises the actual
 * age and looks up a phase from the race group and the new age. In a phase year it picks a table
 * row by class and phase and rolls for each characteristic that has a target there. Use of
 * anagathics is kept in the session, so a supply found in one phase year lasts until a later
 * search fails, and the apparent age stands still meanwhile.
 */
#include "aging.h"

#include "codes.h"
#include "race_rules.h"
#include "roll.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace chargen {
namespace {

struct AgingRow {
    std::array<int, 4> targets;  // STR, DEX, END, INT; 0 not checked
    std::array<int, 4> losses;
};

// By class 1 to 3 and phase 1 to 4.
constexpr std::array<std::array<AgingRow, 4>, 3> kAging = {{
    {{{{8, 7, 8, 0}, {1, 1, 1, 0}},
      {{9, 8, 9, 0}, {1, 1, 1, 0}},
      {{9, 9, 9, 9}, {2, 2, 2, 2}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {{{{7, 6, 7, 0}, {1, 1, 1, 0}},
      {{8, 7, 8, 0}, {1, 1, 1, 0}},
      {{9, 8, 9, 9}, {2, 2, 2, 1}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {{{{8, 8, 7, 0}, {1, 1, 1, 0}},
      {{8, 9, 8, 0}, {1, 1, 1, 0}},
      {{9, 9, 9, 0}, {1, 1, 1, 0}},
      {{10, 10, 10, 9}, {2, 2, 2, 1}}}},
}};

// The anagathics search's modifier: starport A, B and C and tech levels 9, B and E.
int anagathicsModifier(const Session& s)
{
    const char port = s.homeworld.digit(WorldDigit::Starport);
    const int tech = s.homeworld.value(WorldDigit::Tech);
    int m = 0;
    // The port tests overlap, so A scores 3, B 2 and C 1; tech adds up to 3 more. Port B at tech
    // 11 gives 2 + 2 = 4, which lowers the search target from 12 to 8.
    m += port == 'A' || port == 'B' || port == 'C';
    m += port == 'A' || port == 'B';
    m += port == 'A';
    m += tech >= 9;
    m += tech >= 11;
    m += tech >= 14;
    return m;
}

void ageOneYear(Session& s)
{
    Character& c = s.character;
    ++c.actualAge;
    const int group = RaceGroup(c.race);
    const int phase = AgingPhase(group, c.actualAge);
    if (phase > 0) {
        int rolls = 1, free = 0;
        // A character already on anagathics is not asked: the search is repeated in each phase
        // year. Failing it then ends the use and doubles the checks of this year.
        if (s.side.anagathics || OfferOption(s, "Try to find anagathics to reduce aging?")) {
            if (Roll(s, "find anagathics", 2, 12 - anagathicsModifier(s)) < 0) {
                AddHistoryLine(s, "Could not find anagathics this term");
                if (s.side.anagathics) {
                    s.side.anagathics = false;
                    rolls = 2;
                }
            } else {
                AddHistoryLine(s, "Found an anagathics supply for the term");
                s.side.anagathics = true;
                free = 2;
            }
        }
        // Class and phase count from 1. Race group 3 at age 63 is class 3, phase 2, so
        // kAging[2][1] with targets 8, 9 and 8.
        const AgingRow& row =
            kAging[static_cast<std::size_t>(AgingClass(group) - 1)][static_cast<std::size_t>(phase - 1)];
        for (int i = STR; i <= INT; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (row.targets[k] <= 0)
                continue;
            const std::string abbreviation(CharacteristicAbbreviation(i));
            const std::string message = "Avoid aging on " + abbreviation;
            bool spared = false;
            if (s.side.anagathics) {
                // The supply spares END in phases 1 and 2 and INT in phase 3 without a question;
                // phase 4 has no exemption.
                if (phase <= 2 && i == END)
                    spared = true;
                else if (phase == 3 && i == INT)
                    spared = true;
                else if (phase <= 3 && free > 0)
                    spared = OfferOption(s, message);
            }
            if (spared)
                continue;
            for (int r = 0; r < rolls; ++r) {
                // A negative result is a failure. Purity eases the check, so a target of 8 with
                // purity 2 becomes 6. With two rolls the loss can strike twice.
                if (Roll(s, message, 2, row.targets[k] - s.side.purity) >= 0) {
                    --free;
                    continue;
                }
                c.stat(i) -= row.losses[k];
                AddHistoryLine(s, "! Aging: -" + NumberText(row.losses[k], 0) + " " + abbreviation);
                if (c.stat(i) <= 0) {
                    AddHistoryLine(s, "This would kill character! Characteristic reset to 1");
                    c.stat(i) = 1;
                }
            }
        }
        if (phase >= 3 && c.skill(kPsi) > 0 && Roll(s, "Avoid reduction in Psi", 2, 9) < 0) {
            --c.skill(kPsi);
            AddHistoryLine(s, "! Aging: -1 Psi");
        }
    }
    // Outside the phase block, so it also applies in years without checks.
    if (!s.side.anagathics)
        ++c.apparentAge;
}

}  // namespace

int AgingPhase(int raceGroup, int age)
{
    auto among = [age](std::initializer_list<int> ages) {
        return std::find(ages.begin(), ages.end(), age) != ages.end();
    };
    if (raceGroup == 3) {
        if (among({56, 58, 60, 62}))
            return 1;
        if (among({63, 65, 67, 69}))
            return 2;
        if (among({70, 72, 74, 76}))
            return 3;
        if (among({77, 79, 81, 83, 84, 86, 88, 90, 91, 93, 95, 97}))
            return 4;
        return 0;
    }
    if (among({34, 38, 42, 46}))
        return 1;
    if (among({50, 54, 58, 62}))
        return 2;
    // The ages are exact, so years must be passed one by one or a check is missed. Age 90 counts,
    // as 90 - 66 = 24 divides by 4; after 106 there are none.
    if (age >= 66 && age <= 106 && (age - 66) % 4 == 0)
        return 3;
    return 0;
}

int AgingClass(int raceGroup)
{
    if (raceGroup == 3)
        return 3;
    return raceGroup == 1 || raceGroup == 2 ? 2 : 1;
}

void AgeCharacter(Session& s, int years)
{
    for (int y = 0; y < years; ++y)
        ageOneYear(s);
    s.redraw(Region::Characteristics);
    s.redraw(Region::Service);
    s.redraw(Region::AgeLine);
}

}  // namespace chargen
