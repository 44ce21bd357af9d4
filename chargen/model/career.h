#pragma once

#include "session.h"
#include "skill_roll.h"
#include "codes.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace chargen {

// What a year of service leaves; a career ends on anything but Serving.
namespace career {
inline constexpr int Dead = 0, LightlyWounded = 1, BadlyWounded = 2, Serving = 3, Jailed = 5, Escaped = 6,
                     MusteredOut = 7;
}  // namespace career

// The kind of a year's assignment.
enum class AssignmentKind { Combat, NonCombat, Training };

// The position of a year: the result of CommandRoll.
namespace position {
inline constexpr int Command = 0, Staff = 1, Enlisted = 2;
}  // namespace position

inline constexpr int kMerchantService = 6;
inline constexpr int kScoutService = 5;
inline constexpr int kHighestRank = 18;
// Ranks 0 to 8 are enlisted.
inline bool IsOfficer(int rank) { return rank > 8; }

// The rank names of a service and its highest rank.
struct RankScale {
    std::function<std::string(int)> name;
    int highest;
};
std::string RankName(int service, int rank);
RankScale ServiceRanks(int service);

void ResetTermFlags(Session& s);
// True when the target can be rolled; beyond +-30 says why it is not.
bool IsPossible(Session& s, int target, const std::string& what);
bool Enlist(Session& s, int service, int target);
void SetRank(Session& s, const std::string& message, const RankScale& scale, int rank);
void SetRank(Session& s, const std::string& message, int service, int rank);
// Asks for the rank at enlistment, from 0 to `upper`.
void ConfirmRank(Session& s, int& rank, const RankScale& scale, int upper = kHighestRank);
bool OfferTransfer(Session& s, int rank);
// Kind 0 a promotion roll's success, 1 a promotion outside the rules.
void Promote(Session& s, int kind, const RankScale& scale, int& rank);
void PromotionRoll(Session& s, int service, int& rank, bool officerBlocked, int target);
void AwardDecoration(Session& s, int n);
int DecorationRoll(Session& s, AssignmentKind kind, int position, int service, int& rank, int target);
int CommandRoll(Session& s, int rank, int target);
int Survival(Session& s, int position, int service, int& rank, AssignmentKind kind, int target);
// The choice after a failed survival roll by `margin`.
int SurvivalFailure(Session& s, int margin, bool coward, int position, AssignmentKind kind, int service, int& rank);
int CourtMartial(Session& s, int position, AssignmentKind kind, int service, int& rank);
bool CheckInstructor(Session& s, int skill);

struct School {
    int target;
    std::vector<int> skills;
};
// A school of `target` teaching the named skills.
School SchoolOf(int target, std::initializer_list<const char*> skills);
void SchoolTraining(Session& s, const School& school);
void AttacheRoll(Session& s, int service, int& rank);
// The end of a term: state 3 may be turned into a muster out (7).
int TermEnd(Session& s, int state);

// Six consecutive skills of a list, from entry `offset` (from 0).
template <std::size_t N>
SkillTable WindowTable(const char* name, const std::array<const char*, N>& skills, int offset)
{
    SkillTable table{name, {}};
    for (std::size_t i = 0; i < 6; ++i)
        table.codes[i] = SkillCode(skills[i + static_cast<std::size_t>(offset)]);
    return table;
}

// Item `item` of a choice that the rules may not offer (braces) or forbid (disabled).
void SetChoiceRule(Session& s, int item, const std::string& text, bool available, bool enabled = true);

// "<age>: Term <t>, Year<y>"
void YearLine(Session& s);
// "<age two wide> <text>", the age as it will be `ahead` years on.
std::string AgedText(const Session& s, const std::string& text, int ahead = 0);

// Serves year after year from the character's term and year until a year
// leaves anything but Serving: the year line, the year, a year of age; after
// year 4 the term end and, to continue, the re-enlistment.
int ServeYears(Session& s, const std::function<int()>& year, const std::function<int()>& reenlist);

}  // namespace chargen
