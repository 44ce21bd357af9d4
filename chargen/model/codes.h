#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chargen {

// Skill codes: 0-29 cascades, 30-173 skills, 174 "Psi +2", 175 Psi, 176-181
// the psionic talents, 182-187 the characteristics STR to SOC, 188-192 college
// entries, 193 none.
inline constexpr int kSkillCount = 194;
inline constexpr int kFirstSkill = 30;
inline constexpr int kLastPlainSkill = 173;
inline constexpr int kPsiPlus2 = 174;
inline constexpr int kPsi = 175;
inline constexpr int kFirstTalent = 176;
inline constexpr int kLastTalent = 181;
inline constexpr int kFirstCharacteristicCode = 182;
inline constexpr int kLastCharacteristicCode = 187;
inline constexpr int kNoSkill = 193;

// Skills named elsewhere in the rules.
inline constexpr int kComputer = 58;
inline constexpr int kGravVehicle = 82;
inline constexpr int kWheeldVehicle = 172;

inline constexpr int kCharacteristicCount = 7;
enum Characteristic { STR, DEX, END, INT, EDU, SOC, CHR };
// CharacteristicDM's index for "no characteristic".
inline constexpr int kNoCharacteristic = 8;

inline constexpr int kRaceCount = 11;
enum Race { Rhassi, Ozzith, Heliani, Duraki, Quessar, MixedHuman, Hyumian, Tvarra, Lupar, Gharrok, OtherRace };

inline constexpr int kServiceCount = 74;
inline constexpr int kNoService = 73;

inline constexpr int kDecorationCount = 7;  // 0 "None", 1-6 the decorations

// Names as every message, list and sheet shows them.
std::string_view SkillName(int code);
std::string_view ServiceName(int code);
std::string_view RaceName(int race);
// The race group of service lists, cascades and aging (Rhassi 3, Lupar 1,
// Heliani 2, Quessar 5, all others 0).
int RaceGroup(int race);
std::string_view SexName(int sex);
std::string_view CharacteristicAbbreviation(int index);
std::string_view DecorationName(int index);

// The code of a skill name; kNoSkill when none has it.
int SkillCode(std::string_view name);

}  // namespace chargen
