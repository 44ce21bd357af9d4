/*
 * Runs the parts of a service career that branches share: ranks, survival, decorations,
 * courts-martial, schools and the year loop. ServeYears drives a career by calling the given year
 * function until it returns a state other than Serving. Roll results are used as margins, with
 * zero or more a success. The numeric rank belongs to the caller and is changed through a
 * reference, while the character holds its text. Survival, DecorationRoll, CourtMartial and
 * PromotionRoll pass modifiers on through s.termFlags, so Survival has to run before the
 * decoration roll of the same year.
 */
#include "career.h"

#include "aging.h"
#include "choice.h"
#include "race_rules.h"
#include "reset.h"
#include "roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>

namespace chargen {
namespace {

// A rank is an index from 0 into these tables: 0 to 8 are the E grades and 9 to 18 the O grades.
// Promote stops at 8 on that basis, so the position of each entry matters as well as its text.
constexpr std::array<const char*, 19> kArmyRanks = {
    "E1 Private",          "E2 Lance Corporal",     "E3 Corporal",         "E4 Lance Sergeant",
    "E5 Sergeant",         "E6 Gunnery Sergeant",   "E7 Leading Sergeant", "E8 First Sergeant",
    "E9 Sergeant Major",   "O1 Second Lieutenant",  "O2 First Lieutenant", "O3 Captain",
    "O4 Major/Force Cmdr", "O5 Lieutenant Colonel", "O6 Colonel",          "O7 Brigadier General",
    "O8 Major General",    "O9 Lieutenant General", "O10 General"};
constexpr std::array<const char*, 19> kNavyRanks = {"E1 Spacehand Recruit",
                                                    "E2 Spacehand Apprentice",
                                                    "E3 Able Spacehand",
                                                    "E4 Petty Officer 3rd Class",
                                                    "E5 Petty Officer 2nd Class",
                                                    "E6 Petty Officer 1st Class",
                                                    "E7 Chief Petty Officer",
                                                    "E8 Snr Chf Petty Officer",
                                                    "E9 Master Chf Petty Officer",
                                                    "O1 Ensign",
                                                    "O2 Sublieutenant",
                                                    "O3 Lieutenant",
                                                    "O4 Lieutenant Commander",
                                                    "O5 Commander",
                                                    "O6 Captain",
                                                    "O7 Commodore",
                                                    "O8 Fleet Admiral",
                                                    "O9 Sector Admiral",
                                                    "O10 Grand Admiral"};
constexpr std::array<const char*, 19> kScoutRanks = {"IS-1 Recruit",
                                                     "IS-2 Apprentice Clerk",
                                                     "IS-3 Journeyman",
                                                     "IS-4 Skilled Worker",
                                                     "IS-5 Asst Team Leader",
                                                     "IS-6 Team Leader",
                                                     "IS-7 Asst Supervisor",
                                                     "IS-8 Supervisor",
                                                     "IS-9 Senior Supervisor",
                                                     "IS-10 Admin Trainee",
                                                     "IS-11 Jnr Administrator",
                                                     "IS-12 Administrator",
                                                     "IS-13 Group Administrator",
                                                     "IS-14 Senior Administrator",
                                                     "IS-15 Scout Commander",
                                                     "IS-16 Scout Leader",
                                                     "IS-17 Senior Scout Leader",
                                                     "IS-18 Sector Scout Leader",
                                                     "IS-19 INVALID!"};

// By service code 0 to 6.
constexpr std::array<int, 7> kHighest = {18, 18, 18, 16, 15, 17, 18};

void woundOnce(Session& s)
{
    int index = D6(s);
    // A 5 counts as a 6, so characteristic 5 is never wounded here and 6 is hit on two faces of
    // the die.
    if (index == 5)
        index = 6;
    int& value = s.character.stat(index);
    // Half a die rounded up: 1 or 2 costs 1 point, 3 or 4 costs 2, 5 or 6 costs 3.
    int loss = (D6(s) + 1) / 2;
    if (loss < value) {
        value -= loss;
    } else {
        // A wound cannot take the value below 1. With a value of 2 and a loss of 3, the loss is
        // cut to 1 so that the history line reports the points really taken.
        loss = value - 1;
        value = 1;
    }
    AddHistoryLine(s, "! Lost " + NumberText(loss, 0) + " points of " + std::string(CharacteristicAbbreviation(index)));
    s.redraw(Region::Characteristics);
}

// Asks again until an outcome is chosen. Each brownie point spent raises the margin by one and can
// open a milder row: at -6 a character who was no coward is killed, but one point makes it -5,
// Badly Wounded. A coward faces court-martial where others would be killed.
int survivalFailure(Session& s, int margin, bool coward, int position, AssignmentKind kind, int service, int& rank)
{
    for (;;) {
        const int points = s.character.browniePoints;
        SetChoiceEnabled(s, 1, "Survived OK!", margin >= 0);
        SetChoiceEnabled(s, 2, "Lightly Wounded", margin == -1);
        SetChoiceEnabled(s, 3, "Badly Wounded", margin >= -5 && margin <= -2);
        SetChoiceEnabled(s, 4, "Killed", margin < -5 && !coward);
        SetChoiceEnabled(s, 5, "Court-Martial for Cowardice", margin < 0 && coward);
        SetChoiceEnabled(s, 6, "Use Brownie Points", points > 0);
        int state = career::Serving;
        const int answer = Choose(s, "Confirm type of Survival failure", 6, 0);
        switch (answer) {
        case 1: break;
        case 2:
        case 3: {
            // Answers 2 and 3 become 1 and 2, used both as the number of wounds and as the state
            // returned if the character musters out.
            const int wounds = answer - 1;
            state = wounds;
            AddHistoryLine(s, "! Permanent Wounds Received:");
            for (int w = 0; w < wounds; ++w)
                woundOnce(s);
            SetChoice(s, 1, "Continue");
            SetChoice(s, 2, "Muster Out");
            if (Choose(s, "You may continue in Service or Muster Out", 2, 2) == 1)
                state = career::Serving;
            // The decoration for combat wounds is given whether the character stays or leaves.
            // Number 1 adds no brownie points.
            if (kind == AssignmentKind::Combat)
                AwardDecoration(s, 1);
            break;
        }
        case 4: state = career::Dead; break;
        // The court-martial writes its own history and decides the state, so the outcome line
        // below is skipped.
        case 5: return CourtMartial(s, position, kind, service, rank);
        default:
            if (points > 0) {
                AddBrowniePoints(s, -1);
                ++margin;
            }
            continue;
        }
        // Indexed by the state, so Dead, the two wound counts and Serving must keep the values 0,
        // 1, 2 and 3 for the texts to match.
        static constexpr std::array<const char*, 4> kOutcome = {"Killed in Action", "Lightly Wounded", "Badly Wounded",
                                                                "Declared Fit for Duty"};
        AddHistoryLine(s, kOutcome[static_cast<std::size_t>(state)]);
        return state;
    }
}

// The escape question after a jail or death sentence of `years`; answer 7,
// 8 or 9 of the court-martial.
int escapeQuestion(Session& s, int answer, int years, int result)
{
    SetChoice(s, 1, "No Escape");
    for (int k = 1; k <= years; ++k)
        SetChoice(s, k + 1, "Year " + NumberText(k, 2));
    // Item 1 is "No Escape", so subtracting 1 leaves 0 for staying and otherwise the year of
    // escape.
    const int k = Choose(s, "Escape after a given number of years?", years + 1, 1) - 1;
    if (k == 0) {
        // An execution adds no age, while a jail sentence is served in full. An escape ages the
        // character by the years before it: 3 for an escape in year 3 of 8.
        if (answer == 9)
            AddHistoryLine(s, "* Executed *");
        else
            AgeCharacter(s, years);
        return result;
    }
    AddHistoryLine(s, "Escaped after " + NumberText(k, 2) + " years.");
    // In thousands, as the history line appends ",000": the death sentence puts 1,000,000 on the
    // character's head.
    const int bounty = answer == 7 ? 10 : answer == 8 ? 100 : 1000;
    AddHistoryLine(s, "Bounty on head: " + NumberText(bounty, 3) + ",000 CR");
    AgeCharacter(s, k);
    return career::Escaped;
}

void demote(Session& s, int service, int& rank, int by)
{
    // Stops at the lowest rank. The scale is continuous, so an O1 at 9 demoted by one becomes an
    // E9 at 8.
    rank = std::max(rank - by, 0);
    SetRank(s, "Demoted", service, rank);
}

}  // namespace

std::string RankName(int service, int rank)
{
    // Out-of-range ranks take the nearest end of the scale instead of reading past a table.
    // Services other than 0, 1 and the scouts get the Navy names.
    const auto r = static_cast<std::size_t>(std::clamp(rank, 0, kHighestRank));
    if (service == 0 || service == 1)
        return kArmyRanks[r];
    if (service == kScoutService)
        return kScoutRanks[r];
    return kNavyRanks[r];
}

RankScale ServiceRanks(int service)
{
    const int highest = service >= 0 && service < 7 ? kHighest[static_cast<std::size_t>(service)] : kHighestRank;
    // The service is captured by value, so the returned scale stays usable after this call ends.
    return {[service](int rank) { return RankName(service, rank); }, highest};
}

void ResetTermFlags(Session& s) { s.termFlags = TermFlags{}; }

bool IsPossible(Session& s, int target, const std::string& what)
{
    // False means that there is no roll to make, whether the task is automatic or impossible.
    // Beyond 30 either way the player is told which; from 25 to 30, and from -25 to -30, it is
    // skipped silently.
    if (target >= -24 && target <= 24)
        return true;
    if (target > 30)
        s.answers().message("is not possible this assignment", what, MessageKind::Info);
    else if (target < -30)
        s.answers().message("is automatic this assignment", what, MessageKind::Info);
    return false;
}

bool Enlist(Session& s, int service, int target)
{
    AddHistoryLine(s, AgedText(s, "Enlisting in " + std::string(ServiceName(service))));
    const bool enlisted = Roll(s, "Enlistment", 2, target) >= 0;
    AddHistoryLine(s, enlisted ? "Enlistment successful" : "Application rejected");
    return enlisted;
}

void SetRank(Session& s, const std::string& message, const RankScale& scale, int rank)
{
    // Only the text is stored here. The caller has to change its own numeric rank first, or the
    // two will disagree.
    s.character.rank = scale.name(rank);
    AddHistoryLine(s, message + " to " + s.character.rank);
    s.redraw(Region::Service);
}

void SetRank(Session& s, const std::string& message, int service, int rank)
{
    SetRank(s, message, ServiceRanks(service), rank);
}

void ConfirmRank(Session& s, int& rank, const RankScale& scale, int upper)
{
    // The changes are made on a copy, so that "Default Rank" can go back to the rank passed in.
    // The caller's rank is replaced once the loop ends.
    int r = rank;
    for (;;) {
        s.character.rank = scale.name(r);
        SetChoice(s, 1, "Increase Rank");
        SetChoice(s, 2, "Decrease Rank");
        SetChoice(s, 3, "Default Rank");
        SetChoice(s, 4, "OK");
        const int answer = Choose(s, "Confirm rank " + s.character.rank + " at enlistment", 4, 4);
        if (answer == 1)
            r = std::min(r + 1, upper);
        else if (answer == 2)
            r = std::max(r - 1, 0);
        else if (answer == 3)
            r = rank;
        else
            break;
    }
    rank = r;
    AddHistoryLine(s, "Enlisted at rank " + s.character.rank);
    s.redraw(Region::Service);
}

bool OfferTransfer(Session& s, int rank)
{
    SetChoice(s, 1, "Transfer");
    SetChoice(s, 2, "Continue");
    const char* title =
        IsOfficer(rank) ? "As an officer you may transfer Branch" : "You may transfer to a cross-trained Branch";
    return Choose(s, title, 2, 2) == 1;
}

void Promote(Session& s, int kind, const RankScale& scale, int& rank)
{
    // This test comes before the ceiling and applies to every kind, so no route through here turns
    // an E9 into an officer.
    if (rank == 8) {
        AddHistoryLine(s, "You cannot be promoted without attending OCS");
        return;
    }
    if (rank >= scale.highest) {
        AddHistoryLine(s, "You cannot be promoted further in this service.");
        AddHistoryLine(s, "(Try running for Governor instead)");
        return;
    }
    TermFlags& flags = s.termFlags;
    // Kind 0 is limited to one promotion a term for officers, unless the player agrees to bend the
    // rules. Kind 1 passes the limit without asking, and enlisted ranks are not held by it.
    if (kind == 0 && IsOfficer(rank) && flags.promoted && BendRules(s, "You cannot be promoted again this term"))
        flags.promoted = false;
    if (kind != 1 && flags.promoted && IsOfficer(rank))
        return;
    // A promotion of another kind clears the flag, so an officer can still get a kind 0 promotion
    // later in the term.
    flags.promoted = kind == 0;
    ++rank;
    SetRank(s, "Promoted", scale, rank);
}

void PromotionRoll(Session& s, int service, int& rank, bool officerBlocked, int target)
{
    // A reprimand adds 1 and a severe one 3: a target of 8 becomes 11. This happens before
    // IsPossible, so the penalty can also push a high target out of the range that is rolled.
    target += s.termFlags.promotionPenalty;
    // The target of 40 lies above the limit in IsPossible, which makes it show the "not possible"
    // message.
    if (IsOfficer(rank) && officerBlocked)
        IsPossible(s, 40, "Promotion");
    else if (IsPossible(s, target, "Promotion") && Roll(s, "Promotion", 2, target) >= 0)
        Promote(s, 0, ServiceRanks(service), rank);
    // The penalty is used up by this one call, even if no roll was made.
    s.termFlags.promotionPenalty = 0;
}

void AwardDecoration(Session& s, int n)
{
    // Decorations 1 to 4 bring 0 to 3 brownie points. From 5 up they are just counted, with no
    // history line.
    if (n < 5) {
        AddHistoryLine(s, "Received " + std::string(DecorationName(n)) + " decoration");
        AddBrowniePoints(s, n - 1);
    }
    ++s.side.decorations[static_cast<std::size_t>(n)];
    s.redraw(Region::Decorations);
}

int DecorationRoll(Session& s, AssignmentKind kind, int position, int service, int& rank, int target)
{
    if (!IsPossible(s, target, "Decoration"))
        return career::Serving;
    // Here heroism lowers the target and cowardice raises it, the reverse of Survival. With a
    // target of 8, a DM of +3 needs 5 and a DM of -3 needs 11.
    const int m = Roll(s, "decoration", 2, target - s.termFlags.heroCoward);
    // Margins of 0 to 2, 3 to 5, and 6 or more give decorations 2, 3 and 4. A miss by 1 to 6 has
    // no effect, and by 7 or more leads to a court-martial.
    if (m >= 0)
        AwardDecoration(s, m <= 2 ? 2 : m <= 5 ? 3 : 4);
    else if (m <= -7)
        return CourtMartial(s, position, kind, service, rank);
    return career::Serving;
}

int CommandRoll(Session& s, int rank, int target)
{
    if (!IsOfficer(rank))
        return position::Enlisted;
    const bool command = Roll(s, "for Command position", 2, target) >= 0;
    AddHistoryLine(s, command ? "Command position" : "Staff position");
    return command ? position::Command : position::Staff;
}

int Survival(Session& s, int position, int service, int& rank, AssignmentKind kind, int target)
{
    // Cleared before the early return, or last year's choice would still count in this year's
    // decoration roll.
    s.termFlags.heroCoward = 0;
    if (!IsPossible(s, target, "Survival"))
        return career::Serving;
    if (service >= 0 && service <= 4) {
        for (int i = 1; i <= 19; ++i) {
            // Items 1 to 19 stand for -9 to +9, with item 10, the default, as 0.
            const int m = i - 10;
            SetChoice(s, i, m == 0 ? "Normal" : (m < 0 ? "-" : "+") + NumberText(m < 0 ? -m : m, 0));
        }
        s.termFlags.heroCoward = Choose(s, "Select Hero (+) or Coward (-) DM for Survival", 19, 10) - 10;
    }
    // Added after the IsPossible test, so a target of 24 is still rolled, at 25.
    if (s.side.anagathics)
        ++target;
    const int modifier = s.termFlags.heroCoward;
    // A hero's positive DM makes survival harder and a coward's negative one easier, at the price
    // of a possible court-martial on failure.
    const int m = Roll(s, "Survival", 2, target + modifier);
    if (m >= 0) {
        AddHistoryLine(s, "Survived the year");
        return career::Serving;
    }
    return survivalFailure(s, m, modifier < 0, position, kind, service, rank);
}

// Gives callers that already have a margin the same outcome dialog without a survival roll.
int SurvivalFailure(Session& s, int margin, bool coward, int position, AssignmentKind kind, int service, int& rank)
{
    return survivalFailure(s, margin, coward, position, kind, service, rank);
}

int CourtMartial(Session& s, int position, AssignmentKind kind, int service, int& rank)
{
    int d = 0;
    if (position == position::Enlisted) {
        d = rank > 5 ? 1 : 0;
    } else {
        // Administration lowers the target for avoiding the trial: skill 3 makes it 7. A negative
        // skill counts as 0, so it does not raise the target above 10. Enlisted characters get no
        // such roll.
        d = std::max(s.character.skill(SkillCode("Administration")), 0);
        if (Roll(s, "avoid Court-martial", 2, 10 - d) >= 0) {
            AddHistoryLine(s, "Slimed way out of Court-martial");
            return career::Serving;
        }
        // From here d is a modifier to the verdict and no longer the skill. Command adds 2, and
        // ranks from 15 up take off 1.
        d = (position == position::Command ? 2 : 0) - (rank > 14 ? 1 : 0);
    }
    AddHistoryLine(s, "Court-Martial:");
    // Higher is worse. A command officer of rank 10 who rolls 4 after a combat assignment gets 4 +
    // 2 + 2 = 8, a death sentence; one brownie point brings it to 7, Solitary/Discharge.
    int r = D6(s) + d;
    if (kind == AssignmentKind::Combat)
        r += 2;
    else if (kind == AssignmentKind::Training)
        r -= 2;
    for (;;) {
        const int points = s.character.browniePoints;
        SetChoiceEnabled(s, 1, "Case Dismissed", r < 0);
        SetChoiceEnabled(s, 2, "Reprimand", r == 0);
        SetChoiceEnabled(s, 3, "Severe Reprimand", r == 1);
        SetChoiceEnabled(s, 4, "Demotion", r == 2);
        SetChoiceEnabled(s, 5, "Serious Demotion", r == 3);
        SetChoiceEnabled(s, 6, "Jail", r == 4);
        SetChoiceEnabled(s, 7, "Jail/Discharge", r == 5);
        SetChoiceEnabled(s, 8, "Solitary/Discharge", r == 6 || r == 7);
        SetChoiceEnabled(s, 9, "Death Sentence", r > 7);
        SetChoiceEnabled(s, 10, "Use Brownie Points", points > 0);
        const int answer = Choose(s, "Confirm Court-martial result roll:" + NumberText(r, 3), 10, 0);
        switch (answer) {
        case 1: AddHistoryLine(s, "Case Dismissed"); return career::Serving;
        case 2:
            AddHistoryLine(s, "Reprimanded (-1 next promotion)");
            s.termFlags.promotionPenalty = 1;
            return career::Serving;
        case 3:
            AddHistoryLine(s, "Severely Reprimanded (-3 next promotion)");
            s.termFlags.promotionPenalty = 3;
            return career::Serving;
        case 4: demote(s, service, rank, 1); return career::Serving;
        case 5: demote(s, service, rank, 2); return career::Serving;
        case 6: {
            const int first = D6(s);
            const int months = first + D6(s);
            AddHistoryLine(s, "Jailed " + NumberText(months, 2) + " months then returned to Service");
            // A full year is added however many months were rolled, on top of the year that
            // ServeYears adds afterwards.
            AgeCharacter(s, 1);
            demote(s, service, rank, 2);
            return career::Serving;
        }
        case 7:
        case 8: {
            // One die for solitary, two for plain jail, so the harsher sentence tends to be
            // shorter. The answer is passed on because the bounty depends on it.
            int years = D6(s);
            if (answer == 7)
                years += D6(s);
            AddHistoryLine(s, "Jailed for " + NumberText(years, 2) + " years with Dishonourable Discharge");
            return escapeQuestion(s, answer, years, career::Jailed);
        }
        // The single year gives one chance to escape before the execution.
        case 9: AddHistoryLine(s, "Sentenced to Death"); return escapeQuestion(s, answer, 1, career::Dead);
        default:
            if (points > 0) {
                AddBrowniePoints(s, -1);
                --r;
            }
        }
    }
}

bool CheckInstructor(Session& s, int skill)
{
    // Level 4 or more in the skill earns a level of Instructor instead of training.
    if (s.character.skill(skill) <= 3)
        return false;
    AddHistoryLine(s, "Instructor for " + std::string(SkillName(skill)));
    GainSkill(s, SkillCode("Instructor"), 1);
    return true;
}

School SchoolOf(int target, std::initializer_list<const char*> skills)
{
    School result{target, {}};
    for (const char* k : skills)
        result.skills.push_back(SkillCode(k));
    return result;
}

void SchoolTraining(Session& s, const School& school)
{
    // Every skill is checked before the first roll. One skill above 3 makes the character an
    // instructor for the whole school, and none of its skills is then trained.
    for (int skill : school.skills)
        if (CheckInstructor(s, skill))
            return;
    for (int skill : school.skills)
        if (Roll(s, "Skill " + std::string(SkillName(skill)), 1, school.target) >= 0)
            GainSkill(s, skill, 1);
}

void AttacheRoll(Session& s, int service, int& rank)
{
    GainSkill(s, SkillCode("Social"), 1);
    // Kind 1 lets this promotion pass the limit of one a term, though Promote still refuses at
    // rank 8 and at the top of the scale.
    if (Roll(s, "for Attache status", 1, 3) >= 0)
        Promote(s, 1, ServiceRanks(service), rank);
    else
        AddHistoryLine(s, "Aides are permitted to choose their next assignment");
}

int TermEnd(Session& s, int state)
{
    // A career that has already ended keeps its state, and the player is not asked.
    if (state != career::Serving)
        return state;
    SetChoice(s, 1, "Muster Out");
    SetChoice(s, 2, "Continue");
    return Choose(s, "At the end of the term you may:", 2, 2) == 1 ? career::MusteredOut : state;
}

void SetChoiceRule(Session& s, int item, const std::string& text, bool available, bool enabled)
{
    // Braces mark an item the rules do not offer. Whether it can be picked is set separately by
    // enabled, so a marked item may still be open.
    SetChoiceEnabled(s, item, available ? text : "{" + text + "}", enabled);
}

void YearLine(Session& s)
{
    const Character& c = s.character;
    AddHistoryLine(s,
                   NumberText(c.apparentAge, 0) + ": Term " + NumberText(c.term, 0) + ", Year" + NumberText(c.year, 0));
}

std::string AgedText(const Session& s, const std::string& text, int ahead)
{
    // A positive ahead dates the text that many years after the present age.
    return NumberText(s.character.apparentAge + ahead, 2) + " " + text;
}

int ServeYears(Session& s, const std::function<int()>& year, const std::function<int()>& reenlist)
{
    Character& c = s.character;
    int state = career::Serving;
    while (state == career::Serving) {
        s.redraw(Region::Service);
        YearLine(s);
        state = year();
        // The year is added whatever state it ended in, so a character who dies or leaves is aged
        // for it too.
        AgeCharacter(s, 1);
        ++c.year;
        // Year 4 ends with the counter at 5, which closes the term. The player is asked first, and
        // reenlist runs only if the answer is to continue; it must return Serving for the next
        // term to start at year 1.
        if (c.year >= 5 && state == career::Serving) {
            state = TermEnd(s, state);
            if (state == career::Serving)
                state = reenlist();
            if (state == career::Serving) {
                c.year = 1;
                ++c.term;
            }
        }
    }
    return state;
}

}  // namespace chargen
