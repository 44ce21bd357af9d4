#pragma once

#include "codes.h"
#include "muster.h"
#include "skill_roll.h"

#include <array>
#include <string_view>
#include <vector>

namespace chargen {

// The services of the simple method.
inline constexpr int kFirstSimpleService = 7;
inline constexpr int kLastSimpleService = 72;
inline bool IsSimpleService(int service) { return service >= kFirstSimpleService && service <= kLastSimpleService; }

// What a modifier tests besides the characteristics STR to SOC.
inline constexpr int kPsiSource = 10;        // the Psi level
inline constexpr int kRitesSource = 11;      // the Rhassi rites of passage bonus
inline constexpr int kToleranceSource = 12;  // minus the Tolerance level above 0
inline constexpr int kTermSource = 13;       // minus the term

// A roll's modifier: `value` when the source is at least `threshold`.
struct Modifier {
    int source = kNoCharacteristic;
    int threshold = 0;
    int value = 0;
};

// Targets that are no number to roll against.
inline constexpr int kNoCheck = -1;       // no such roll
inline constexpr int kAutomatic = 0;      // succeeds without a roll
inline constexpr int kOutcomeTable = -2;  // the Lupar promotion outcome table
inline constexpr int kSameAsRow = -3;     // a Rhassi male value that keeps the row's

struct Check {
    int target = kNoCheck;
    std::array<Modifier, 3> dms{};
};

// The homeworld (and social) requirement of a service.
enum class Need {
    None,
    Tech4,
    Tech4NotHelsec,
    Tech6,
    Tech9,
    Tech3OrLess,
    Atmosphere4,
    TechPopAtmosphere4,
    Hydrographics4,
    Tech4Law1,
    Pop4Law1,
    Tech4Soc10,
    Tech4Soc9,
    Tech4Soc5,
};

// One service's row.
struct SimpleService {
    Check enlistment;
    Check position;
    int topRank;
    Check promotion;
    Check survival;
    int specialDuty;  // a target, or kNoCheck
    int reenlist;
    int rankSet;  // 1 to 25, 0 none
    Need need;
};

// What replaces a row's values for Rhassi males (kSameAsRow keeps the row's).
struct RhassiMaleService {
    int service;
    Check enlistment;
    Check position;
    Check promotion;
    Check survival;
};

const SimpleService& SimpleServiceRow(int service);
// The Rhassi male values of a service; nullptr when it has none.
const RhassiMaleService* RhassiMaleRow(int service);

// The service list of a list number 0 to 5 in the order shown.
const std::vector<int>& SimpleServiceList(int list);
// The message of an unmet requirement (without its prefix).
std::string_view NeedMessage(Need need);

// The name of rank 1 to 6 of a rank set 1 to 25.
std::string_view RankSetName(int set, int rank);

// The skills a service gives at its start, at level 0 and at level 1 (kNoSkill none).
struct DefaultSkillPair {
    int level0;
    int level1;
};
DefaultSkillPair SimpleDefaultSkills(int service);
// The Rhassi skills given at level 1 between the two, in order.
std::vector<int> RhassiDefaultSkills(int service, bool male, int soc);
// The skill of a commission; kNoSkill when none.
int SimplePositionSkill(int service);
// The skill of a promotion that reaches `rank`; kNoSkill when none.
int SimplePromotionSkill(int service, int rank);

// The Lupar promotion outcome of an index 2 to 14.
std::string_view LuparOutcome(int index, bool commissioned);

// Extra benefit rolls for the rank at the end of a career.
int SimpleExtraBenefitRolls(int rank);

// The four tables "Personal", "Service", "Education" and "Advanced Edu".
inline constexpr int kPersonalTable = 0, kServiceTable = 1, kEducationTable = 2, kAdvancedTable = 3;
const std::array<SkillTable, 4>& ServiceSkillTables(int service);
// The Home Guard table of the Army (27) or the Navy (25).
const SkillTable& HomeGuardSkillTable(int homeGuardService);

// A service's mustering out (no automatic benefit). Rhassi males in 37 to 43 and 54 have records of their own.
const MusterRecord& SimpleMusterRecord(int service, bool rhassiMale);

// Helsec types 1 "Agent", 2 "Secret Agent", 3 "Monitor", and the verbs of cover.
std::string_view HelsecTypeName(int type);
std::string_view HelsecCoverVerb(int type);

}  // namespace chargen
