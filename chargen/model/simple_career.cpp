/*
 * Runs the careers that are served in whole terms and described by table rows rather than by code
 * of their own. SimpleCareer selects a service, enlists, gives default skills and then repeats
 * SimpleTerm until the state is no longer Serving, after which EndSimpleCareer musters the
 * character out. The rank number, the bonus skills still to be thrown and the Helsec type are
 * shared through s.simple, while the character holds the service code and the rank as text. Within
 * a term, the steps that earn bonus skills must come before TermSkills, which spends them. Race
 * decides which modifiers and tables apply.
 */
#include "simple_career.h"

#include "aging.h"
#include "assignment.h"
#include "career.h"
#include "choice.h"
#include "muster.h"
#include "race_rules.h"
#include "roll.h"
#include "simple_tables.h"
#include "skills.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace chargen {
namespace {

constexpr int kHelsec = 28;

bool isRhassiMale(const Session& s) { return s.character.race == Rhassi && s.character.sex == 0; }

// The row's check, or the Rhassi male one where `from` to `to` give it.
Check check(const Session& s, int service, Check SimpleService::*rowField, Check RhassiMaleService::*maleField,
            int from, int to)
{
    // The male row replaces single checks, not the whole service. Callers give the range of
    // services in which their check may differ, and kSameAsRow hands an entry back to the common
    // row.
    const RhassiMaleService* male = RhassiMaleRow(service);
    if (male && isRhassiMale(s) && service >= from && service <= to && (male->*maleField).target != kSameAsRow)
        return male->*maleField;
    return SimpleServiceRow(service).*rowField;
}

// A characteristic or Psi modifier; the other sources count 0 here.
int modifier(const Session& s, const Modifier& m)
{
    // Term, Tolerance and Rites sources need the handling found in SimpleSurvival and
    // SimpleEnlist; passing one here silently adds nothing.
    if (m.source >= STR && m.source <= SOC)
        return CharacteristicDM(s, m.source, m.threshold, m.value);
    if (m.source == kPsiSource)
        return s.character.skill(kPsi) >= m.threshold ? m.value : 0;
    return 0;
}

std::string suffix(bool homeGuard) { return homeGuard ? " (Home Guard)" : ""; }

// The labels already include the shift, so the entry for each throw shows what it will really
// bring. With a shift of 2, the entry for a throw of 7 is the outcome of 9.
std::array<std::string, 11> luparNames(int shift, bool commissioned)
{
    std::array<std::string, 11> names;
    for (int roll = 2; roll <= 12; ++roll)
        names[static_cast<std::size_t>(roll - 2)] = std::string(LuparOutcome(roll + shift, commissioned));
    return names;
}

void gainSocial(Session& s, int amount) { GainSkill(s, kFirstCharacteristicCode + SOC, amount); }

// The Lupar outcome of the term; answers the margin of the promotion.
int luparOutcome(Session& s, int service, int& rank, int& state, bool& twoRanks)
{
    const Check& promotion = SimpleServiceRow(service).promotion;
    // Moves the result along the outcome table instead of lowering a target. It must be added to
    // the answer as well as to the labels, or the result would differ from the label chosen.
    const int shift = modifier(s, promotion.dms[0]) + modifier(s, promotion.dms[1]);
    const bool commissioned = rank > 0;
    const int index = ChooseYearAssignment(s, "Success", luparNames(shift, commissioned)) + shift;
    const std::string outcome(LuparOutcome(index, commissioned));
    AddHistoryLine(s, "Success: " + outcome);
    // The outcome text itself is the key: these strings must match what LuparOutcome returns to
    // the letter, or the effect is silently lost. Only the standing, a demotion or a discharge is
    // applied here; raising the rank is left to SimplePromotion.
    if (outcome == "Discharge -2 Soc" || outcome == "Discharge -1 Soc") {
        gainSocial(s, outcome == "Discharge -2 Soc" ? -2 : -1);
        state = career::MusteredOut;
    } else if (outcome == "Demoted 1 rank") {
        if (rank > 0)
            SetSimpleRank(s, "Demoted", service, --rank, false);
    } else if (outcome == "No effect") {
        AddHistoryLine(s, "No effect this term");
    } else if (outcome == "Promoted +1 Soc" || outcome == "Prom 2 ranks +1 Soc" || outcome == "+1 Soc") {
        gainSocial(s, 1);
    } else if (outcome == "Prom 2 ranks +2 Soc" || outcome == "+2 Soc") {
        gainSocial(s, 2);
    }
    twoRanks = outcome.starts_with("Prom 2 ranks");
    // An outcome index of 8 gives margin 0, which SimplePromotion takes as success. A throw of 7
    // with a shift of 3 gives 10 and a margin of 2, which also counts towards bonus skills.
    return index - 8;
}

// Decides which tables a term's bonus skills may use. In group 3, services 37 to 42 swap the
// education table for the advanced one by sex, and other services offer all four. Elsewhere the
// advanced table has to be earned: SOC 8 in group 1, SOC 10 in group 5, EDU 8 in the rest.
std::vector<int> termTables(const Session& s, int group)
{
    const Character& c = s.character;
    if (group == 3) {
        if (c.service >= 37 && c.service <= 42)
            return {kPersonalTable, kServiceTable, c.sex == 0 ? kAdvancedTable : kEducationTable};
        return {kPersonalTable, kServiceTable, kEducationTable, kAdvancedTable};
    }
    std::vector<int> tables = {kPersonalTable, kServiceTable, kEducationTable};
    const bool advanced = group == 1 ? c.stat(SOC) >= 8 : group == 5 ? c.stat(SOC) >= 10 : c.stat(EDU) >= 8;
    if (advanced)
        tables.push_back(kAdvancedTable);
    return tables;
}

// A Duraki without a specialist skill picks one of the skills known.
void chooseSpecialist(Session& s)
{
    // A skill counts as known from level 0; a negative level means it was never learnt. With none
    // known the choice stays open, and TermSkills tries again at the end of the next term.
    std::vector<int> known;
    for (int code = kFirstSkill; code <= kLastPlainSkill; ++code)
        if (s.character.skill(code) >= 0)
            known.push_back(code);
    if (known.empty()) {
        AddHistoryLine(s, "No specialist skill: no skill known yet");
        return;
    }
    for (std::size_t i = 0; i < known.size(); ++i)
        SetChoice(s, static_cast<int>(i) + 1, std::string(SkillName(known[i])));
    const int answer = Choose(s, "Select specialist skill", static_cast<int>(known.size()), 0);
    s.side.specialistSkill = known[static_cast<std::size_t>(answer - 1)];
    s.character.note2 = "Specialist skill: " + std::string(SkillName(s.side.specialistSkill));
    s.redraw(Region::Identity);
}

// Rhassi tables that favour one sex: males roll entry 1 on rows 1 and 2,
// females entry 6 on rows 5 and 6.
bool bySex(int service, int table)
{
    // In services 43 and 54 every table is shifted; in the others listed only the personal and
    // service tables are.
    if (service == 43 || service == 54)
        return true;
    return ((service >= 37 && service <= 40) || service == 42) && (table == kPersonalTable || table == kServiceTable);
}

// Whether the homeworld (and the character) meet the service's requirement.
bool MeetsSimpleRequirement(const Session& s, int service)
{
    const Homeworld& w = s.homeworld;
    // World digits are characters, not numbers, and are compared in character order. A letter
    // digit such as 'A' sorts above '9', so it meets every lower limit given as a figure.
    const char tech = w.digit(WorldDigit::Tech);
    const char pop = w.digit(WorldDigit::Population);
    const char law = w.digit(WorldDigit::Law);
    const int soc = s.character.stat(SOC);
    switch (SimpleServiceRow(service).need) {
    case Need::None: return true;
    case Need::Tech4: return tech >= '4';
    case Need::Tech4NotHelsec: return tech >= '4' && s.simple.helsecType == 0;
    case Need::Tech6: return tech >= '6';
    case Need::Tech9: return tech >= '9';
    case Need::Tech3OrLess: return tech <= '3';
    case Need::Atmosphere4: return w.digit(WorldDigit::Atmosphere) >= '4';
    case Need::TechPopAtmosphere4: return tech >= '4' && pop >= '4' && w.digit(WorldDigit::Atmosphere) >= '4';
    case Need::Hydrographics4: return w.digit(WorldDigit::Hydrographics) >= '4';
    case Need::Tech4Law1: return tech >= '4' && law >= '1';
    case Need::Pop4Law1: return pop >= '4' && law >= '1';
    case Need::Tech4Soc10: return tech >= '4' && soc >= 10;
    case Need::Tech4Soc9: return tech >= '4' && soc >= 9;
    case Need::Tech4Soc5: return tech >= '4' && soc >= 5;
    }
    // Reached only if the row holds a value that no case names; the service then counts as not
    // open to the character.
    return false;
}

}  // namespace

// SimpleCareer calls this first, since the choice of service already reads the Helsec type and
// enlistment may reuse a stored Rites bonus.
void ResetSimpleState(Session& s) { s.simple = SimpleState{}; }

// Answers a service code, or 0 for Quit. Services whose requirement is not met stay in the list
// and can be picked, but then need the rules bent; a refusal asks the whole question again, with
// the choices filled in anew.
int SelectSimpleService(Session& s, int list)
{
    const std::vector<int>& services = SimpleServiceList(list);
    const int count = static_cast<int>(services.size());
    for (;;) {
        for (int i = 0; i < count; ++i) {
            const int code = services[static_cast<std::size_t>(i)];
            SetChoiceMarked(s, i + 1, std::string(ServiceName(code)), MeetsSimpleRequirement(s, code));
        }
        SetChoice(s, count + 1, "Quit");
        const int answer = Choose(s, "Select Service", count + 1, 0);
        if (answer == count + 1)
            return 0;
        const int service = services[static_cast<std::size_t>(answer - 1)];
        if (MeetsSimpleRequirement(s, service))
            return service;
        // For these two services the message speaks of the character rather than the homeworld.
        const std::string prefix = service == 18 || service == 64 ? "Character: " : "Homeworld: ";
        if (BendRules(s, prefix + std::string(NeedMessage(SimpleServiceRow(service).need))))
            return service;
    }
}

// Makes the enlistment throw and sets the rank to 0 on success. The character's service is not
// changed here; SimpleCareer does that afterwards, so a rejected application leaves it alone.
bool SimpleEnlist(Session& s, int service)
{
    const std::string name(ServiceName(service));
    AddHistoryLine(s, AgedText(s, "Enlisting in " + name));
    const Check enlistment = check(s, service, &SimpleService::enlistment, &RhassiMaleService::enlistment, 37, 42);
    if (enlistment.target == kAutomatic || s.options.autoEnlist) {
        AddHistoryLine(s, "Enlistment automatic");
    } else {
        int dm = 0;
        // A Rhassi gets only the Rites bonus, and only where the check asks for it. The bonus is
        // thrown once and kept: a negative value means not yet thrown, while 0 is a valid result
        // that must not be thrown again.
        if (s.character.race == Rhassi) {
            if (enlistment.dms[0].source == kRitesSource)
                dm = s.simple.ritesBonus >= 0 ? s.simple.ritesBonus : RitesOfPassage(s);
        } else {
            // The third modifier of a row counts for a Quessar alone. Modifiers lower the target:
            // 8 with a dm of 2 becomes 6.
            const std::size_t count = s.character.race == Quessar ? 3 : 2;
            for (std::size_t i = 0; i < count; ++i)
                dm += modifier(s, enlistment.dms[i]);
        }
        if (Roll(s, "enlistment as a " + name, 2, enlistment.target - dm) < 0) {
            AddHistoryLine(s, "Application rejected");
            return false;
        }
        AddHistoryLine(s, "Enlistment successful");
        if (QuessarClass(s) == 3)
            GainSkill(s, kPsi, 1);
    }
    s.simple.rank = 0;
    return true;
}

int RitesOfPassage(Session& s)
{
    int roll = 0;
    // A low throw is the good one here, since characteristics have to exceed it. The high-result
    // option therefore throws one die plus 1, from 2 to 7. The last case uses a target of 0, so
    // that the margin Roll returns is the total itself.
    switch (s.options.diceRolls) {
    case Options::RandomHigh: roll = D6(s) + 1; break;
    case Options::RandomNormal:
        roll = D6(s);
        roll += D6(s);
        break;
    default: roll = Roll(s, "Rites of Passage Roll", 2, 0); break;
    }
    const Character& c = s.character;
    int bonus = 0;
    // Males score 1 for each characteristic above the throw, females 2 for each of INT, EDU and
    // SOC. With a throw of 7, a female with INT 8, EDU 7 and SOC 9 scores 4, because an equal
    // value does not count.
    if (c.sex == 0) {
        for (int i = STR; i <= SOC; ++i)
            bonus += c.stat(i) > roll ? 1 : 0;
    } else {
        for (int i : {INT, EDU, SOC})
            bonus += c.stat(i) > roll ? 2 : 0;
    }
    s.simple.ritesBonus = bonus;
    AddHistoryLine(s, "Rites of Passage bonus = " + SignedNumberText(bonus, 0));
    return bonus;
}

void BonusSkills(Session& s, int margin)
{
    if (margin < 0)
        return;
    const bool rhassi = s.character.race == Rhassi;
    // A margin of 0 or 1 gives one skill, 2 or 3 gives a Rhassi two and others one, and 4 or more
    // gives three or two. They are only counted here and thrown later in TermSkills.
    const int n = margin <= 1 ? 1 : margin <= 3 ? (rhassi ? 2 : 1) : (rhassi ? 3 : 2);
    AddHistoryLine(s, "(" + NumberText(n, 0) + " bonus skills)");
    s.simple.bonusCount += n;
}

// Offers the given tables of the character's present service and answers the skill code thrown.
// That code can be kNoSkill for an empty row, so callers must test it before calling GainSkill.
int SimpleSkillTables(Session& s, const std::vector<int>& tables)
{
    const int service = s.character.service;
    const auto& all = ServiceSkillTables(service);
    SkillTables offered;
    for (int t : tables) {
        // A copy, so that the shift by sex does not alter the service's shared tables. Males lose
        // the last entry and have the first twice; females lose the first and have the last twice.
        SkillTable table = all[static_cast<std::size_t>(t)];
        if (s.character.race == Rhassi && bySex(service, t)) {
            const auto e = table.codes;
            table.codes = s.character.sex == 0 ? std::array<int, 6>{e[0], e[0], e[1], e[2], e[3], e[4]}
                                               : std::array<int, 6>{e[1], e[2], e[3], e[4], e[5], e[5]};
        }
        offered.push_back(std::move(table));
    }
    return RollSkill(s, offered);
}

std::string SimpleRankName(int service, int rank)
{
    // Services without a rank set, and ranks outside 1 to 6, all read as enlisted, so the result
    // can be shown for any rank.
    const int set = IsSimpleService(service) ? SimpleServiceRow(service).rankSet : 0;
    if (set == 0 || rank < 1 || rank > 6)
        return "(Enlisted)";
    return std::string(RankSetName(set, rank));
}

// Updates only the text, the history and the panel. The numeric rank belongs to the caller, which
// must change it before calling.
void SetSimpleRank(Session& s, const std::string& message, int service, int rank, bool homeGuard)
{
    s.character.rank = SimpleRankName(service, rank);
    AddHistoryLine(s, message + " to " + s.character.rank + suffix(homeGuard));
    s.redraw(Region::Service);
}

// Starts the term and year count, so it runs once, before the first term. The character's service
// must already be set, as both skill lists are looked up by it.
void DefaultSkills(Session& s)
{
    Character& c = s.character;
    c.term = 1;
    c.year = 1;
    AddHistoryLine(s, "Default Skills:");
    const DefaultSkillPair pair = SimpleDefaultSkills(c.service);
    bool given = false;
    if (pair.level0 != kNoSkill) {
        GainSkill(s, pair.level0, 0);
        given = true;
    }
    const bool rhassi = c.race == Rhassi;
    if (rhassi)
        for (int code : RhassiDefaultSkills(c.service, c.sex == 0, c.stat(SOC)))
            GainSkill(s, code, 1);
    if (pair.level1 != kNoSkill) {
        GainSkill(s, pair.level1, 1);
        given = true;
    }
    if (!given && !rhassi)
        AddHistoryLine(s, "None");
    s.redraw(Region::Service);
}

// Gives a first rank to someone still at rank 0. The rank is passed by reference so that Home
// Guard service can use the same rules; with homeGuard set, no bonus or position skills are given.
void SimpleCommission(Session& s, int service, int& rank, bool homeGuard)
{
    const SimpleService& row = SimpleServiceRow(service);
    if (rank != 0 || row.position.target == kNoCheck)
        return;
    Character& c = s.character;
    const Check position = check(s, service, &SimpleService::position, &RhassiMaleService::position, 37, 39);
    int dm = modifier(s, position.dms[0]);
    if (c.race == Quessar)
        dm += modifier(s, position.dms[1]);
    else if (!(isRhassiMale(s) && service >= 37 && service <= 39))
        dm += s.simple.careerBonus;
    const int margin = Roll(s, "Position" + suffix(homeGuard), 2, position.target - dm);
    if (margin < 0)
        return;
    // In these two services rank follows social standing, which is first raised to at least 10.
    // SOC 10 gives rank 1, SOC 12 rank 3 and SOC 15 rank 6; above 15 it is the service's top rank.
    if (service == 18 || service == 64) {
        if (c.stat(SOC) < 10) {
            c.stat(SOC) = 10;
            s.redraw(Region::Characteristics);
        }
        rank = c.stat(SOC) > 15 ? row.topRank : c.stat(SOC) - 9;
    } else {
        rank = 1;
    }
    SetSimpleRank(s, "Commissioned", service, rank, homeGuard);
    if (!homeGuard) {
        BonusSkills(s, margin);
        if (const int skill = SimplePositionSkill(service); skill != kNoSkill)
            GainSkill(s, skill, 1);
    }
    if (c.race == Rhassi && c.stat(SOC) < 9) {
        c.stat(SOC) = 9;
        AddHistoryLine(s, "Social Standing increased to 9");
        s.redraw(Region::Characteristics);
    }
}

// Answers the career state, because a Lupar outcome can also discharge the character. The margin
// starts at -1, so whoever is not eligible simply fails. Group 1 throws even without a rank, since
// its outcomes affect social standing too.
int SimplePromotion(Session& s, int group, int service, int& rank, bool homeGuard)
{
    const SimpleService& row = SimpleServiceRow(service);
    const int before = rank;
    const bool eligible = before > 0 && before < row.topRank && row.promotion.target != kNoCheck;
    int state = career::Serving;
    int margin = -1;
    bool twoRanks = false;
    if (group == 3) {
        const Check promotion = check(s, service, &SimpleService::promotion, &RhassiMaleService::promotion, 37, 40);
        if (eligible)
            margin = Roll(s, "Promotion", 2, promotion.target - modifier(s, promotion.dms[0]));
    } else if (group == 0 || group == 2 || group == 5) {
        if (eligible)
            margin = Roll(s, "Promotion" + suffix(homeGuard), 2,
                          row.promotion.target - modifier(s, row.promotion.dms[0]) - s.simple.careerBonus);
    } else if (group == 1) {
        margin = luparOutcome(s, service, rank, state, twoRanks);
    } else {
        s.answers().message("Illegal Race type in Promotion", "AARGH!", MessageKind::Info);
    }
    // Tests the rank held before the throw, so an enlisted character is never promoted by a good
    // Lupar outcome. The second rank is dropped if the first already reached the top, and the
    // promotion skill is looked up once, for the final rank: going from 2 to 4 skips the skill of
    // rank 3.
    if (before > 0 && rank < row.topRank && margin >= 0) {
        ++rank;
        if (twoRanks && rank < row.topRank)
            ++rank;
        SetSimpleRank(s, "Promoted", service, rank, homeGuard);
        if (!homeGuard) {
            BonusSkills(s, margin);
            if (const int skill = SimplePromotionSkill(service, rank); skill != kNoSkill)
                GainSkill(s, skill, 1);
        }
    }
    return state;
}

void SpecialDuty(Session& s)
{
    const int target = SimpleServiceRow(s.character.service).specialDuty;
    if (target == kNoCheck)
        return;
    const int margin = Roll(s, "Special Duty", 2, target);
    if (margin >= 0)
        AddHistoryLine(s, "Assigned to Special Duties");
    // A failed throw needs no test of its own: BonusSkills ignores negative margins.
    BonusSkills(s, margin);
}

// Only the first modifier of the check is used. Where its source is the term, survival gets easier
// with service: a target of 6 is 3 in term 3, and 4 with anagathics. An unknown Tolerance skill is
// negative and is raised to 0, so that it cannot make the throw harder.
int SimpleSurvival(Session& s)
{
    Character& c = s.character;
    const Check survival = check(s, c.service, &SimpleService::survival, &RhassiMaleService::survival, 37, 40);
    const Modifier& dm = survival.dms[0];
    int target = survival.target;
    if (dm.source == kTermSource)
        target -= c.term;
    else if (dm.source == kToleranceSource)
        target -= std::max(c.skill(SkillCode("Tolerance")), 0);
    else
        target -= c.race == Rhassi ? CharacteristicDM(s, dm.source, dm.threshold, 3) : modifier(s, dm);
    if (s.side.anagathics)
        ++target;
    const int margin = Roll(s, "Survival", 2, target);
    if (margin >= 0)
        return career::Serving;
    return SurvivalFailure(s, margin, false, position::Enlisted, AssignmentKind::NonCombat, c.service, s.simple.rank);
}

void TermSkills(Session& s, int group)
{
    SimpleState& st = s.simple;
    const int specialist = s.side.specialistSkill;
    // Two bonus skills buy one level of the specialist skill. With five in hand the choices are 0,
    // 1 or 2 levels; taking 2 leaves one skill to throw. Choices count from 1, hence the - 1 on
    // the answer.
    if (st.bonusCount >= 2 && specialist != kNoSkill) {
        const int k = st.bonusCount / 2;
        for (int i = 0; i <= k; ++i)
            SetChoice(s, i + 1, NumberText(i, 0));
        const int levels = Choose(s, "Select # levels to raise specialise skill", k + 1, 1) - 1;
        if (levels > 0) {
            GainSkill(s, specialist, levels);
            st.bonusCount -= 2 * levels;
        }
    }
    // Chosen once, before the throws: SOC or EDU gained in the loop opens the advanced table only
    // from the next term. An empty row still uses up a bonus skill.
    const std::vector<int> tables = termTables(s, group);
    for (; st.bonusCount > 0; --st.bonusCount) {
        const int code = SimpleSkillTables(s, tables);
        if (code == kNoSkill)
            AddHistoryLine(s, "No skill on this row");
        else
            GainSkill(s, code, 1);
    }
    if (s.character.race == Duraki && s.side.specialistSkill == kNoSkill)
        chooseSpecialist(s);
}

// Plays one term and answers the state after survival and promotion. Skills, special duty and
// ageing also follow when the career has just ended.
int SimpleTerm(Session& s)
{
    Character& c = s.character;
    SimpleState& st = s.simple;
    const int group = RaceGroup(c.race);
    AddHistoryLine(s,
                   NumberText(c.apparentAge, 2) + ":Term " + NumberText(c.term, 0) + ", Year " + NumberText(c.year, 0));
    // The term's starting number of bonus skills, which overwrites any rest. Commission, promotion
    // and special duty add to it before TermSkills brings it down to 0.
    st.bonusCount = c.term == 1 || SimpleServiceRow(c.service).rankSet == 0 ? 2 : 1;
    if (c.race == Rhassi)
        ++st.bonusCount;
    if (c.term == 3 && (c.service == 20 || c.service == 68))
        GainSkill(s, SkillCode("Zero-G Environ"), 1);
    int state = SimpleSurvival(s);
    // A failed survival ends the term after two years. Survivors serve four, even if a Lupar
    // outcome then discharges them, and a Rhassi three more in either case. A commission comes
    // first, so the new rank can be promoted in the same term.
    int years = 2;
    if (state == career::Serving) {
        SimpleCommission(s, c.service, st.rank, false);
        state = SimplePromotion(s, group, c.service, st.rank, false);
        years = 4;
    }
    if (c.race == Rhassi)
        years += 3;
    SpecialDuty(s);
    TermSkills(s, group);
    AgeCharacter(s, years);
    // Changes the service in mid-career: re-enlistment, later terms and mustering out then use the
    // Helsec row. Service and numeric rank must both be set before the rank text is rebuilt.
    if (st.helsecType == 2 && Roll(s, "avoid blowing cover", 2, 5) < 0) {
        AddHistoryLine(s, "Cover blown: transferred to Helsec Admin");
        c.service = kHelsec;
        st.helsecType = 1;
        st.rank = HelsecRankAfterCover(st.rank);
        c.rank = SimpleRankName(kHelsec, st.rank);
        s.redraw(Region::Service);
    }
    return state;
}

int SimpleReenlist(Session& s)
{
    // With automatic re-enlistment on, the dice are not thrown at all.
    if (s.options.autoReenlist ||
        Roll(s, "Re-enlist at Term end", 2, SimpleServiceRow(s.character.service).reenlist) >= 0)
        return career::Serving;
    AddHistoryLine(s, "Failed re-enlistment");
    return career::MusteredOut;
}

// Ranks 4 and 5 go up by one, 6 stays, and anything lower becomes 4, so leaving cover never costs
// a rank.
int HelsecRankAfterCover(int rank)
{
    if (rank == 4 || rank == 5)
        return rank + 1;
    return rank == 6 ? 6 : 4;
}

void EndSimpleCareer(Session& s, int state)
{
    Character& c = s.character;
    SimpleState& st = s.simple;
    // A character still under cover takes the Helsec service and rank first, because the muster
    // record and the number of extra benefit rolls below are looked up from them.
    if (st.helsecType == 2 || st.helsecType == 3) {
        c.service = kHelsec;
        st.rank = HelsecRankAfterCover(st.rank);
        c.rank = SimpleRankName(kHelsec, st.rank);
        AddHistoryLine(s, "Assume Helsec rank: " + c.rank);
        s.redraw(Region::Service);
        st.helsecType = 1;
    }
    MusterRecord record = SimpleMusterRecord(c.service, isRhassiMale(s));
    record.automatic = false;
    MusterOut(s, state, c.service, SimpleExtraBenefitRolls(st.rank), record);
}

void SimpleCareer(Session& s)
{
    ResetSimpleState(s);
    Character& c = s.character;
    const int list = isRhassiMale(s) ? 4 : RaceGroup(c.race);
    int service = SelectSimpleService(s, list);
    if (service == 0 || !SimpleEnlist(s, service))
        return;
    // Has to follow SimpleEnlist, which sets the rank to 0, and come before the rank text is made.
    if (service == 38 || service == 40)
        s.simple.rank = 1;
    // HelsecAssignment may answer a different service code, and that one is used for the rest of
    // the career.
    if (service == kHelsec)
        service = HelsecAssignment(s);
    c.service = service;
    c.rank = SimpleRankName(service, s.simple.rank);
    DefaultSkills(s);
    int state = career::Serving;
    while (state == career::Serving) {
        s.redraw(Region::Service);
        if (c.race == Heliani)
            HomeGuard(s);
        state = SimpleTerm(s);
        // Re-enlistment is tried only if both the term and TermEnd leave the character serving.
        // The term number rises only when another term really follows, so at mustering out it
        // still names the last one served.
        if (state == career::Serving) {
            state = TermEnd(s, state);
            if (state == career::Serving)
                state = SimpleReenlist(s);
            if (state == career::Serving) {
                c.year = 1;
                ++c.term;
            }
        }
        s.redraw(Region::Service);
    }
    EndSimpleCareer(s, state);
    s.redraw(Region::Service);
}

}  // namespace chargen
