#pragma once

#include "session.h"

#include <string>
#include <vector>

namespace chargen {

// The menu command Service (Simple): a whole career in four-year terms.
void SimpleCareer(Session& s);

void ResetSimpleState(Session& s);
// A service of list 0 to 5, or 0 for "Quit".
int SelectSimpleService(Session& s, int list);
// True when enlisted; a rejected application changes nothing but the history.
bool SimpleEnlist(Session& s, int service);
int RitesOfPassage(Session& s);
void BonusSkills(Session& s, int margin);
// A skill code rolled on the current service's tables of the numbers given.
int SimpleSkillTables(Session& s, const std::vector<int>& tables);
std::string SimpleRankName(int service, int rank);
void SetSimpleRank(Session& s, const std::string& message, int service, int rank, bool homeGuard);
void DefaultSkills(Session& s);
void SimpleCommission(Session& s, int service, int& rank, bool homeGuard);
// The career state: 3, or 7 for a Lupar discharge.
int SimplePromotion(Session& s, int group, int service, int& rank, bool homeGuard);
void SpecialDuty(Session& s);
int SimpleSurvival(Session& s);
void TermSkills(Session& s, int group);
int SimpleTerm(Session& s);
int SimpleReenlist(Session& s);
void EndSimpleCareer(Session& s, int state);
// A Heliani's Home Guard, once a term before the term.
void HomeGuard(Session& s);
// The service to serve in: Helsec (28) or a cover service.
int HelsecAssignment(Session& s);
// The Helsec rank of a Secret Agent or Monitor back from cover.
int HelsecRankAfterCover(int rank);

}  // namespace chargen
