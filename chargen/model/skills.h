#pragma once

#include "session.h"

#include <array>
#include <string_view>
#include <vector>

namespace chargen {

// Gains a skill, cascade or characteristic code by `amount`; an amount above
// 64 means at least the level amount - 64.
void GainSkill(Session& s, int code, int amount);

// A code that is no cascade skill: the cascades resolved by the player's
// choice, or at random under random dice with random skill selection.
int ResolveCascade(Session& s, int code);

// One cascade: its members in order and the range offered to each cascade group.
struct CascadeRow {
    std::vector<int> members;
    std::array<std::pair<int, int>, 4> ranges;  // first and last member, from 1
};
const CascadeRow& Cascade(int code);

// Fills in the skills that known skills imply and lists every known skill in
// the history.
void ShowAllSkills(Session& s);

}  // namespace chargen
