/*
 * Runs two side careers next to the main one: a Helsec member's assignment, with an optional cover
 * service, and the Home Guard. Both work by menu choices and leave their results in s.simple,
 * while history lines record what was decided. HelsecAssignment returns the service number to
 * serve in, and HomeGuard returns nothing and keeps its own service and rank there from one call
 * to the next.
 */
#include "simple_career.h"

#include "assignment.h"
#include "choice.h"
#include "race_rules.h"
#include "simple_tables.h"
#include "skill_roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <array>

namespace chargen {
namespace {

constexpr int kHelsec = 28, kNavyHomeGuard = 25, kArmyHomeGuard = 27;

const std::array<std::string, 6> kHelsecRows = {"Agent", "Agent", "Secret Agent", "Secret Agent", "Monitor", "Monitor"};

// Rows count from 1, two to a type. Integer division turns 1 and 2 into 1, 3 and 4 into 2, 5 and 6
// into 3.
int typeOfRow(int row) { return (row + 1) / 2; }

void enterHomeGuard(Session& s)
{
    Character& c = s.character;
    SimpleState& st = s.simple;
    SetChoice(s, 1, "Army");
    SetChoice(s, 2, "Navy");
    st.homeGuardService = Choose(s, "Select Home Guard service", 2, 0) == 1 ? kArmyHomeGuard : kNavyHomeGuard;
    st.homeGuardRank = 0;
    const std::string service(ServiceName(st.homeGuardService));
    AddHistoryLine(s, "Entered the " + service + " Home Guard");
    c.rank = SimpleRankName(st.homeGuardService, st.homeGuardRank);
    AddHistoryLine(s, "at rank of " + c.rank);
    s.redraw(Region::Service);
    const SkillTables table = {HomeGuardSkillTable(st.homeGuardService)};
    int code = RollSkill(s, table);
    // Only a skill already at level 1 or more raises the question, so a level-0 skill is accepted
    // at once. Declining to bend the rules rolls again.
    while (c.skill(code) >= 1 && !BendRules(s, "Acquired skill should be one you do not already have"))
        code = RollSkill(s, table);
    GainSkill(s, code, 1);
}

}  // namespace

int HelsecAssignment(Session& s)
{
    SimpleState& st = s.simple;
    st.helsecType = typeOfRow(ChooseSpecialAssignment(s, "Helsec Assignment", kHelsecRows));
    AddHistoryLine(s, "Assigned as a " + std::string(HelsecTypeName(st.helsecType)));
    // An Agent has no cover and leaves here, so careerBonus keeps its earlier value.
    if (st.helsecType == 1)
        return kHelsec;
    int service = kHelsec;
    const std::string verb(HelsecCoverVerb(st.helsecType));
    const int cover = SelectSimpleService(s, 2);
    // Helsec as its own cover only picks a section to name in the history. Like Quit (0), it
    // leaves service at Helsec.
    if (cover == kHelsec) {
        const int section = typeOfRow(ChooseSpecialAssignment(s, verb + " which section:", kHelsecRows));
        AddHistoryLine(s, verb + " the " + std::string(HelsecTypeName(section)) + " section");
    } else if (cover != 0) {
        AddHistoryLine(s, verb + " the " + std::string(ServiceName(cover)));
        service = cover;
    }
    const std::array<const char*, 5> items = {" 0", "+1", "+2", "+3", "Random"};
    for (std::size_t i = 0; i < items.size(); ++i)
        SetChoice(s, static_cast<int>(i) + 1, items[i]);
    const int item = Choose(s, "Set modifier for promotions, etc.", 5, 1);
    // Items 1 to 4 give 0 to +3. Random gives the die less 3, so a 1 becomes -2 and a 6 becomes
    // +3.
    st.careerBonus = item == 5 ? D6(s) - 3 : item - 1;
    AddHistoryLine(s, "Career roll bonus set at " + SignedNumberText(st.careerBonus, 0));
    return service;
}

void HomeGuard(Session& s)
{
    SimpleState& st = s.simple;
    const int service = s.character.service;
    if (st.homeGuardService == kNoService) {
        if (service >= 25 && service <= 27)
            return;
        if (OfferOption(s, "Enter the Home Guard"))
            enterHomeGuard(s);
        // Entering ends the call, so commission and promotion are first tried at the next one.
        return;
    }
    // Commission comes first because promotion works on the same homeGuardRank, passed by
    // reference.
    SimpleCommission(s, st.homeGuardService, st.homeGuardRank, true);
    SimplePromotion(s, 2, st.homeGuardService, st.homeGuardRank, true);
    if (!OfferOption(s, "Continue in the Home Guard?"))
        st.homeGuardService = kNoService;
}

}  // namespace chargen
