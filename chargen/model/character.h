#pragma once

#include "codes.h"

#include <array>
#include <string>

namespace chargen {

// The one character being generated.
struct Character {
    std::array<int, kCharacteristicCount> characteristics{};  // STR to CHR, normally 1 to 15
    int race = 0;
    int sex = 0;  // 0 male, 1 female
    std::string name;
    std::string rank;    // name of the current rank
    std::string branch;  // branch, line, office or department
    std::string skin, eyes, hair;
    std::string note1;  // Quessar class or racial purity
    std::string note2;  // specialist skill
    int term = 0;       // from 1; 0 before any service
    int year = 0;       // within the term, from 1
    int weightStones = 0, weightPounds = 0;
    int heightFeet = 0, heightInches = 0;
    int apparentAge = 0, actualAge = 0;
    int service = 0;                        // kNoService for none
    std::array<int, kSkillCount> skills{};  // level per code; -1 lacks the skill
    int browniePoints = 0;

    int& skill(int code) { return skills[static_cast<std::size_t>(code)]; }
    int skill(int code) const { return skills[static_cast<std::size_t>(code)]; }
    int& stat(int index) { return characteristics[static_cast<std::size_t>(index)]; }
    int stat(int index) const { return characteristics[static_cast<std::size_t>(index)]; }
};

// Values kept beside the record.
struct SideValues {
    std::array<int, kDecorationCount> decorations{};  // counts of decorations 1 to 6
    bool anagathics = false;                          // holds an anagathics supply
    int specialistSkill = kNoSkill;
    int purity = 0;  // Duraki racial purity, 0 to 5
};

// The generation options; all 0 at start.
struct Options {
    enum DiceRolls { Interactive, RandomNormal, RandomHigh };
    enum SkillSelection { SkillTable, CascadesOnly, RandomSkills };
    enum Benefits { BenefitTable, RandomBenefits };
    enum Rules { Relaxed, Strict };

    int diceRolls = Interactive;
    int skillSelection = SkillTable;
    int benefits = BenefitTable;
    int rules = Relaxed;
    bool autoEnlist = false;
    bool autoReenlist = false;
};

}  // namespace chargen
