/*
 * Plays one navy career on the session's character, from enlistment to mustering out. Enlistment
 * settles the navy and a starting rank, then come the entry branch and optional basic training.
 * ServeYears is then handed two callbacks, one that plays a year and one that decides on
 * re-enlistment, and the state it answers goes on to EndCareer. Branches and assignments are plain
 * numbers that index the constant tables, so enum orders and table rows have to change together.
 * Navy, branch, rank number and cross-training are held in one Navy object that lasts as long as
 * the career.
 */
#include "navy_career.h"

#include "aging.h"
#include "assignment.h"
#include "career.h"
#include "choice.h"
#include "college.h"
#include "muster.h"
#include "race_rules.h"
#include "reset.h"
#include "roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace chargen {
namespace {

// This order is shared by kBranches, the rows of kTargets, kCommand and the branch tables in
// kTables; moving one value means moving its entry in all four.
enum Branch { Crew, Line, Flight, Gunnery, Engineering, Medical, Technical };
constexpr int kBranchCount = 7;
constexpr std::array<const char*, kBranchCount> kBranches = {"Crew",        "Line",    "Flight",   "Gunnery",
                                                             "Engineering", "Medical", "Technical"};
// Consecutive, because enlist() counts up from kImperial for its three menu items and takes the
// number from 10 to get the entry target.
constexpr int kImperial = 2, kReserve = 3, kSystem = 4;

// The first seven index kKinds and the columns of kTargets. Special has no entry in either, so
// year() has to branch off before it looks there.
enum Assignment { Battle, FrozenWatch, Siege, Strike, Patrol, Training, ShoreDuty, Special };
constexpr std::array<const char*, 8> kAssignments = {"Battle", "Frozen Watch", "Siege",      "Strike",
                                                     "Patrol", "Training",     "Shore Duty", "Special"};
constexpr std::array<AssignmentKind, 7> kKinds = {
    AssignmentKind::Combat,    AssignmentKind::NonCombat, AssignmentKind::Combat,   AssignmentKind::Combat,
    AssignmentKind::NonCombat, AssignmentKind::Training,  AssignmentKind::NonCombat};
// Slot 0 belongs to an answer of 2 and slot 10 to 12. So 7 gives Training, 6 and 8 both give
// Patrol, and 11 and 12 give a special assignment.
constexpr std::array<int, 11> kYearTable = {Battle, FrozenWatch, Siege,     Strike,  Patrol, Training,
                                            Patrol, Strike,      ShoreDuty, Special, Special};

using Targets = std::array<int, 7>;
// Each list has one column per assignment, from Battle to Shore Duty. On two dice a target of 99
// is out of reach and one of -40 lies below every total.
struct BranchTargets {
    Targets survival, decoration, promotion, skill;
};
constexpr std::array<BranchTargets, kBranchCount> kTargets = {{
    {{6, -40, 5, 6, 4, -40, 4}, {6, 99, 10, 7, 11, 99, 12}, {6, 99, 8, 7, 7, 6, 7}, {5, 99, 6, 5, 6, 7, 7}},
    {{6, -40, 5, 6, 4, -40, 4}, {6, 99, 10, 7, 11, 99, 12}, {6, 99, 8, 7, 7, 6, 7}, {5, 99, 6, 5, 6, 7, 7}},
    {{4, -40, 3, 3, 3, 3, 3}, {8, 99, 9, 9, 10, 99, 99}, {9, 99, 10, 9, 11, 99, 11}, {6, 99, 7, 6, 7, 7, 99}},
    {{6, -40, 5, 5, 4, -40, 3}, {7, 99, 10, 9, 11, 99, 12}, {6, 99, 8, 7, 8, 6, 6}, {6, 99, 5, 6, 7, 8, 99}},
    {{5, -40, 4, 5, 3, -40, -40}, {7, 99, 11, 7, 12, 99, 99}, {6, 99, 8, 6, 5, 7, 7}, {5, 99, 7, 6, 6, 7, 8}},
    {{4, -40, 3, 3, 3, -40, -40}, {10, 99, 99, 11, 99, 99, 99}, {6, 99, 8, 6, 7, 7, 6}, {6, 99, 7, 7, 7, 8, 6}},
    {{3, -40, 3, 3, 3, -40, 3}, {8, 99, 99, 9, 99, 99, 99}, {7, 99, 8, 7, 9, 7, 8}, {7, 99, 7, 7, 9, 7, 8}},
}};
constexpr std::array<int, kBranchCount> kCommand = {0, 7, 8, 9, 10, 11, 12};

// FirstBranchTable plus a branch number covers 6 to 12, which is why TrainingTable is set to 13.
// An eighth branch would collide with it unless that value moves up too.
enum Table {
    NavyLife,
    Shipboard,
    ShoreDutyTable,
    PettyOfficer,
    CommandSkills,
    StaffSkills,
    FirstBranchTable,
    TrainingTable = 13,
    Schooling
};
using Skills = std::array<const char*, 10>;
// Holds ten places, of which offset() picks the starting one. The highest start, 4, still leaves
// six places. Branch tables start at 2 at most, and Training and Schooling at 0, so six places
// counted from there end before the filler names.
struct NavyTable {
    const char* name;
    Skills skills;
};
constexpr Skills kCrewSkills = {"Mechanic",      "Electronics",    "Gun Combat",  "Navigation",    "Computer",
                                "Interpersonal", "Zero-G Environ", "Vacuum Suit", "UNKNOWN SKILL", "UNKNOWN SKILL"};
const std::array<NavyTable, 15> kTables = {{
    {"Navy Life",
     {"Brawling", "Strength", "Carousing", "Gambling", "Endurance", "Dexterity", "Endurance", "Education", "Inborn",
      "Vacuum Suit"}},
    {"Shipboard",
     {"Gambling", "Dexterity", "Hand Combat", "Mechanic", "Ships Boat", "Vacuum Suit", "Zero-G Environ",
      "Communications", "Administration", "Inborn"}},
    {"Shore Duty",
     {"Vice", "Vehicle", "Fwd Observer", "Vacuum Suit", "Liaison", "Vacuum Suit", "Fwd Observer", "Environ",
      "Vacuum Suit", "Battledress"}},
    {"Petty Officer",
     {"Vacuum Suit", "Blade Combat", "Gun Combat", "Mechanic", "Medical", "Vehicle", "Zero-G Environ", "Education",
      "Instructor", "Interpersonal"}},
    {"Command Skills",
     {"Vehicle", "Endurance", "Gun Combat", "Ships Boat", "Pilot", "Leader", "Leader", "Social", "Inborn",
      "Ship Tactics"}},
    {"Staff Skills",
     {"Computer", "Electronics", "Gun Combat", "Academic", "Bribery", "Ship Tactics", "Fleet Tactics", "Intelligence",
      "Ship Tactics", "Fleet Tactics"}},
    {"Crew", kCrewSkills},
    {"Line", kCrewSkills},
    {"Flight",
     {"Vacuum Suit", "Administration", "Gun Combat", "Communications", "Ships Boat", "Space", "Pilot", "Pilot",
      "UNKNOWN SKILL", "UNKNOWN SKILL"}},
    {"Gunnery",
     {"Fwd Observer", "Gun Combat", "Communications", "Computer", "Ship Sensors", "Special Combat", "Gunnery",
      "Gunnery", "UNKNOWN SKILL", "UNKNOWN SKILL"}},
    {"Engineering",
     {"Mechanic", "Electronics", "Engineering", "Mechanic", "Vacuum Suit", "Space Techncal", "Engineering",
      "Engineering", "UNKNOWN SKILL", "UNKNOWN SKILL"}},
    {"Medical",
     {"Administration", "Technical", "Electronics", "Administration", "Medical", "Computer", "Medical", "Medical",
      "UNKNOWN SKILL", "UNKNOWN SKILL"}},
    {"Technical",
     {"Mechanic", "Mechanic", "Electronics", "Electronics", "Computer", "Computer", "Gravitics", "Technical",
      "UNKNOWN SKILL", "UNKNOWN SKILL"}},
    {"Training",
     {"Mechanic", "Electronics", "Gravitics", "Communications", "Engineering", "Ships Boat", "UNKNOWN SKILL",
      "UNKNOWN SKILL", "UNKNOWN SKILL", "UNKNOWN SKILL"}},
    {"Schooling",
     {"Academic", "Medical", "Space Techncal", "Space", "Computer", "Liaison", "UNKNOWN SKILL", "UNKNOWN SKILL",
      "UNKNOWN SKILL", "UNKNOWN SKILL"}},
}};

enum SpecialAssignment {
    CrossTraining,
    SpecialistSchool,
    GunnerySchool,
    EngineeringSchool,
    IntelligenceSchool,
    CommandCollege,
    StaffCollege,
    Recruitment,
    OfficerCadetSchool,
    NavAide
};
constexpr std::array<const char*, 10> kSpecialNames = {
    "Cross Training",  "Specialist School", "Gunnery School", "Engineering School",   "Intelligence School",
    "Command College", "Staff College",     "Recruitment",    "Officer Cadet School", "Nav Aide/Attache"};
// Rows 0 and 1 serve enlisted ranks, 2 and 3 officers, and the second row of each pair is used
// with EDU 8+. An officer with EDU 9 gets row 2 + 1 = 3. A repeated entry fills two of the six
// places.
constexpr std::array<std::array<int, 6>, 4> kSpecialTables = {{
    {CrossTraining, SpecialistSchool, Recruitment, GunnerySchool, EngineeringSchool, OfficerCadetSchool},
    {SpecialistSchool, Recruitment, GunnerySchool, EngineeringSchool, OfficerCadetSchool, OfficerCadetSchool},
    {CrossTraining, IntelligenceSchool, Recruitment, NavAide, CommandCollege, StaffCollege},
    {IntelligenceSchool, Recruitment, NavAide, CommandCollege, StaffCollege, StaffCollege},
}};

// Cash is in hundreds, so the first row's 10 is 1,000 credits and the last row's 500 is 50,000.
const MusterRecord kMuster = {{0, 30, 33, 5, 6, 2, 35}, {10, 50, 50, 100, 200, 500, 500}, false};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

class Navy {
public:
    explicit Navy(Session& s) : s_(s), c_(s.character) {}

    void run()
    {
        // Choosing another service leaves here, before the term flags, term, year or branch are
        // touched. Failed attempts stay in the history.
        if (!enlist())
            return;
        ResetTermFlags(s_);
        entryBranch();
        // Has to follow enlist(), since the rank scale depends on the navy, and entryBranch(),
        // which can still raise the rank of a character with medical training.
        ConfirmRank(s_, rank_, ServiceRanks(service_));
        // The entry branch counts as cross-trained, so an enlisted character who transfers away
        // can later come back to it.
        crossTrained_[at(branch_)] = true;
        AddHistoryLine(s_, std::string("Entered ") + kBranches[at(branch_)]);
        c_.term = 1;
        SetChoice(s_, 1, "Enter Basic Training");
        SetChoice(s_, 2, "Skip Basic Training");
        if (Choose(s_, "Select Initial training after enlistment", 2, 1) == 1) {
            AddHistoryLine(s_, AgedText(s_, "Basic Training"));
            AgeCharacter(s_, 1);
            // Basic training is worth two skills, each rolled on the branch table, with Staff
            // Skills added for officers.
            for (int i = 0; i < 2; ++i) {
                std::vector<int> tables = {branchTable(branch_)};
                if (IsOfficer(rank_))
                    tables.push_back(StaffSkills);
                gain(tables);
            }
        } else {
            AddHistoryLine(s_, "Skipped Basic Training");
        }
        s_.redraw(Region::Service);
        // Places the character in a four-year cycle by age, after any ageing in basic training: 18
        // gives 18 % 4 + 1 = 3, 19 gives 4 and 20 gives 1.
        c_.year = c_.actualAge % 4 + 1;
        const int state = ServeYears(
            s_, [this] { return year(); }, [this] { return reenlist(); });
        // rank_ goes in by reference, because a promotion can still come before the mustering out
        // rolls.
        EndCareer(s_, kMuster, rank_, service_, state, ServiceRanks(service_));
    }

private:
    static int branchTable(int branch) { return FirstBranchTable + branch; }

    // Answers the place where the skill window starts. Higher ranks start further in: on Command
    // Skills rank 12 starts at 2, Gun Combat, and rank 15 at 4, Pilot.
    int offset(int table) const
    {
        switch (table) {
        case NavyLife:
        case Shipboard: return IsOfficer(rank_) ? 4 : 0;
        case ShoreDutyTable: return rank_ >= 15 ? 4 : rank_ >= 12 ? 1 : 0;
        case PettyOfficer: return rank_ >= 15 ? 4 : rank_ >= 13 ? 2 : 0;
        case CommandSkills:
        case StaffSkills: return rank_ >= 15 ? 4 : rank_ >= 12 ? 2 : 0;
        case TrainingTable:
        case Schooling: return 0;
        // The branch tables go by navy and not by rank: Imperial starts at 2, Reserve at 1 and
        // System at 0.
        default: return service_ == kImperial ? 2 : service_ == kReserve ? 1 : 0;
        }
    }

    // Answers the rolled skill without giving it, so a caller can put a check in between, as
    // Specialist School does with CheckInstructor.
    int roll(const std::vector<int>& tables)
    {
        SkillTables records;
        for (int t : tables)
            records.push_back(WindowTable(kTables[at(t)].name, kTables[at(t)].skills, offset(t)));
        return RollSkill(s_, records);
    }
    void gain(const std::vector<int>& tables) { GainSkill(s_, roll(tables), 1); }

    // Repeats the menu until a navy takes the character or "Other Service" is picked. On true,
    // service_ and rank_ are set; on false both are as they were before.
    bool enlist()
    {
        const bool n = PassedFirstYear(s_, NavalAcademy) || PassedFirstYear(s_, FlightSchool);
        const bool o = s_.college[College].qualification == 3;
        const bool m = PassedFirstYear(s_, MedicalSchool);
        // Naval or flight training alone leaves just Imperial open, and the college qualification
        // alone just Reserve; with both, those two are open. System needs tech level 9+ and
        // neither of them. Medical training closes nothing.
        const std::array<bool, 3> fit = {n || !o, o || !n, s_.homeworld.value(WorldDigit::Tech) > 8 && !n && !o};
        std::array<bool, 3> tried{};
        for (;;) {
            for (int i = 0; i < 3; ++i)
                SetChoiceMarked(s_, i + 1, std::string(ServiceName(kImperial + i)), fit[at(i)] && !tried[at(i)]);
            SetChoice(s_, 4, "Other Service");
            const int answer = Choose(s_, "Select navy type to enter", 4, 0);
            if (answer == 4)
                return false;
            const int i = answer - 1;
            const int navy = kImperial + i;
            // A closed navy, or one that has already turned the character down, can still be tried
            // by bending the rules; a refusal goes back to the menu.
            if (!fit[at(i)] || tried[at(i)]) {
                std::string message = tried[at(i)] ? "You have already failed entry for that navy"
                                      : navy == kSystem
                                          ? "Your system TL is too low for a navy"
                                          : "Your college training is for the " +
                                                std::string(ServiceName(navy == kImperial ? kReserve : kImperial));
                if (!BendRules(s_, message))
                    continue;
            }
            AddHistoryLine(s_, "Enlisting in " + std::string(ServiceName(navy)));
            // Set before the outcome is known, so that after a failed roll the next pass shows
            // this navy as used up.
            tried[at(i)] = true;
            // Any of the three kinds of training skips the roll and starts at rank 9. Otherwise
            // the target is 10 less the navy number, which is 8 for Imperial, 7 for Reserve and 6
            // for System, lowered by 1 for INT 8+ and by 2 for EDU 9+. With both, Imperial needs 8
            // - 1 - 2 = 5.
            if (n || o || m) {
                AddHistoryLine(s_, "Automatic enlistment (college education)");
                rank_ = 9;
            } else if (Enlist(s_, navy,
                              10 - navy - CharacteristicDM(s_, INT, 8, 1) - CharacteristicDM(s_, EDU, 9, 2))) {
                rank_ = 0;
            } else {
                continue;
            }
            service_ = navy;
            c_.service = navy;
            return true;
        }
    }

    // The one place that changes branch_ after construction, which keeps the character's branch
    // name in step with it.
    void setBranch(int b)
    {
        branch_ = b;
        c_.branch = kBranches[at(b)];
        s_.redraw(Region::Service);
    }

    // Items 1 to 7: Line, Crew, then Flight to Technical; the branch each names.
    void branchItems(const std::array<bool, kBranchCount>& available)
    {
        const bool officer = IsOfficer(rank_);
        SetChoiceRule(s_, 1, "Line", available[Line], officer);
        SetChoiceRule(s_, 2, "Crew", available[Crew], !officer);
        for (int b = Flight; b <= Technical; ++b)
            SetChoiceRule(s_, b + 1, kBranches[at(b)], available[at(b)]);
    }
    // Turns a menu item back into a branch. Line and Crew stand in the opposite order to the enum,
    // so they are named outright; from item 3 on the branch is one less, as in item 7 for
    // Technical, 6.
    static int itemBranch(int item) { return item == 1 ? Line : item == 2 ? Crew : item - 1; }

    bool settles(const std::array<bool, kBranchCount>& available, int branch)
    {
        return available[at(branch)] || BendRules(s_, "That Branch would not be available to you");
    }

    // Offers no way to cancel, so a caller has to ask beforehand whether a transfer is wanted.
    // Refusing to bend the rules brings the menu back.
    void chooseBranch(const std::array<bool, kBranchCount>& available)
    {
        int branch = 0;
        do {
            branchItems(available);
            branch = itemBranch(Choose(s_, "Select Branch", 7, 0));
        } while (!settles(available, branch));
        setBranch(branch);
    }

    void entryBranch()
    {
        // Social Standing 9+ opens every branch. Below that, Flight and Medical each need their
        // own school, and training at either one closes the remaining branches: with flight
        // training alone, Flight is all that is left.
        const bool high = c_.stat(SOC) > 8;
        const bool flight = PassedFirstYear(s_, FlightSchool), medical = PassedFirstYear(s_, MedicalSchool);
        std::array<bool, kBranchCount> available;
        available.fill(high || (!flight && !medical));
        available[Flight] = high || flight;
        available[Medical] = high || medical;
        int branch = 0;
        for (;;) {
            branchItems(available);
            SetChoice(s_, 8, "RANDOM");
            const int answer =
                Choose(s_, high ? "You may choose any branch (Social Standing 9+)" : "Select entry branch", 8, 0);
            // A random branch skips the settles() test, so it can be one that the menu lists as
            // not available.
            if (answer == 8) {
                branch = randomBranch();
                break;
            }
            branch = itemBranch(answer);
            if (settles(available, branch))
                break;
        }
        setBranch(branch);
        // Medical training used in its own branch is worth rank 11 in place of the 9 given by
        // enlist(), whether the branch was chosen or random.
        if (branch == Medical && medical)
            rank_ = 11;
    }

    int randomBranch()
    {
        // The sum runs from -1 to 10. An Imperial character without bonuses who throws 2 gets 0
        // and goes to Technical; one with both bonuses who throws 6 gets 6 + 4 - 2 = 8 and goes to
        // Medical.
        const int d = CharacteristicDM(s_, EDU, 9, 2) + CharacteristicDM(s_, INT, 10, 2) + D6(s_) -
                      (service_ == kImperial ? 2 : 0);
        if (d >= 1 && d <= 6) {
            static constexpr std::array<int, 6> kEnlisted = {Crew, Crew, Engineering, Engineering, Gunnery, Gunnery};
            static constexpr std::array<int, 6> kOfficers = {Line, Line, Engineering, Gunnery, Line, Flight};
            return (IsOfficer(rank_) ? kOfficers : kEnlisted)[at(d - 1)];
        }
        return d >= 7 && d <= 12 ? Medical : Technical;
    }

    // Tells whether one of the branch's eight named skills is at level 2 or more. The last two
    // places hold filler and are left out of the search.
    bool skilled() const
    {
        const auto& skills = kTables[at(branchTable(branch_))].skills;
        return std::any_of(skills.begin(), skills.begin() + 8,
                           [this](const char* k) { return c_.skill(SkillCode(k)) >= 2; });
    }

    // Plays one year in a fixed order: command position, survival, decoration, promotion, skill. A
    // state other than Serving ends it at once, so neither promotion nor skill follows.
    int year()
    {
        std::array<std::string, 11> names;
        for (std::size_t i = 0; i < 11; ++i)
            names[i] = kAssignments[at(kYearTable[i])];
        const int assignment = kYearTable[at(ChooseYearAssignment(s_, "", names) - 2)];
        // A special assignment takes up the whole year: the survival, decoration, promotion and
        // skill steps below are passed over and the career goes on.
        if (assignment == Special) {
            special();
            return career::Serving;
        }
        AddHistoryLine(s_, AgedText(s_, std::string("Assigned to ") + kAssignments[at(assignment)]));
        const AssignmentKind kind = kKinds[at(assignment)];
        const BranchTargets& t = kTargets[at(branch_)];
        const int pos = CommandRoll(s_, rank_, kCommand[at(branch_)]);
        // Awarded ahead of the survival roll, so it is given even in a year that ends the career.
        if (kind == AssignmentKind::Combat) {
            AwardDecoration(s_, 5);
            if (pos == position::Command)
                AwardDecoration(s_, 6);
        }
        // A practised Crew or Gunnery character survives more easily: Crew in Battle needs 6, or 5
        // with such a skill.
        const int survival =
            t.survival[at(assignment)] - ((branch_ == Crew || branch_ == Gunnery) && skilled() ? 1 : 0);
        int state = Survival(s_, pos, service_, rank_, kind, survival);
        // Rolled just when the character has survived. Its answer replaces the state and may end
        // the career too, which is why the state is tested again below.
        if (state == career::Serving)
            state = DecorationRoll(s_, kind, pos, service_, rank_, t.decoration[at(assignment)]);
        if (state != career::Serving)
            return state;
        // Lowers the promotion target by 1 for a characteristic that suits the branch; Flight and
        // Technical have none. Crew with EDU 7 in Battle needs 6 - 1 = 5.
        int modifier = 0;
        if (branch_ == Crew || branch_ == Line)
            modifier = CharacteristicDM(s_, EDU, 7, 1);
        else if (branch_ == Gunnery)
            modifier = CharacteristicDM(s_, END, 8, 1);
        else if (branch_ == Engineering || branch_ == Medical)
            modifier = CharacteristicDM(s_, INT, 8, 1);
        PromotionRoll(s_, service_, rank_, assignment == Training, t.promotion[at(assignment)] - modifier);
        const int target = t.skill[at(assignment)];
        // IsPossible comes first, and when it says no, no dice are thrown. Roll answers the margin
        // over the target, so 0 is still a success.
        if (!IsPossible(s_, target, "Skill") || Roll(s_, " a Skill", 2, target) < 0) {
            AddHistoryLine(s_, "No Skill learnt this year");
            return state;
        }
        // Three tables are open to everybody. A fourth comes with rank: Petty Officer from
        // enlisted rank 3, and for officers Command Skills in a command position or Staff Skills
        // outside one.
        std::vector<int> tables = {NavyLife,
                                   assignment == Training || assignment == ShoreDuty ? ShoreDutyTable : Shipboard,
                                   branchTable(branch_)};
        if (IsOfficer(rank_))
            tables.push_back(pos == position::Command ? CommandSkills : StaffSkills);
        else if (rank_ >= 3)
            tables.push_back(PettyOfficer);
        gain(tables);
        return state;
    }

    void special()
    {
        AddBrowniePoints(s_, 1);
        const int modifier = CharacteristicDM(s_, EDU, 8, 1);
        const auto& row = kSpecialTables[at((IsOfficer(rank_) ? 2 : 0) + modifier)];
        std::array<std::string, 6> names;
        for (std::size_t i = 0; i < 6; ++i)
            names[i] = kSpecialNames[at(row[i])];
        int special = 0;
        // From apparent age 39, Officer Cadet School needs the rules bent; a refusal asks for
        // another assignment.
        do
            special = row[at(ChooseSpecialAssignment(s_, "Special Assignment", names) - 1)];
        while (special == OfficerCadetSchool && c_.apparentAge >= 39 &&
               !BendRules(s_, "In theory you are too old for OCS!"));
        AddHistoryLine(s_, AgedText(s_, std::string("Special assignment to ") + kSpecialNames[at(special)]));
        switch (special) {
        case CrossTraining: {
            // Leaves out the present branch, so item numbers and branch numbers drift apart and
            // this list maps them back. For a Gunnery character item 4 is others[3], which is
            // Engineering.
            std::vector<int> others;
            for (int b = 0; b < kBranchCount; ++b)
                if (b != branch_) {
                    others.push_back(b);
                    SetChoice(s_, static_cast<int>(others.size()), kBranches[at(b)]);
                }
            const int b = others[at(Choose(s_, "Select branch to cross-train", 6, 0) - 1)];
            // Remembered for reenlist(), where it opens this branch to an enlisted character.
            crossTrained_[at(b)] = true;
            AddHistoryLine(s_, std::string("Cross-trained in ") + kBranches[at(b)]);
            gain({branchTable(b)});
            break;
        }
        case SpecialistSchool: {
            // EDU and INT adding up to 16 or less roll on Training, 17 or more on Schooling. When
            // CheckInstructor answers true, the ordinary gain is skipped.
            const int skill = roll({c_.stat(EDU) + c_.stat(INT) <= 16 ? TrainingTable : Schooling});
            if (!CheckInstructor(s_, skill))
                GainSkill(s_, skill, 1);
            break;
        }
        case GunnerySchool: gunnerySchool(); break;
        case EngineeringSchool:
            SchoolTraining(s_, SchoolOf(5, {"Mechanic", "Electronics", "Gravitics", "Engineering", "Navy Architect"}));
            break;
        case IntelligenceSchool:
            SchoolTraining(s_, SchoolOf(4, {"Forgery", "Gun Combat", "Bribery", "Streetwise", "Interrogation"}));
            break;
        case CommandCollege:
            SchoolTraining(s_, SchoolOf(4, {"Ship Tactics", "Fleet Tactics", "Leader", "Administration"}));
            break;
        case StaffCollege:
            SchoolTraining(s_,
                           SchoolOf(4, {"Fleet Tactics", "Administration", "Liaison", "Computer", "Robot Operator"}));
            break;
        case Recruitment: GainSkill(s_, SkillCode("Recruiting"), 1); break;
        case OfficerCadetSchool:
            // Ranks up to 5 become 9, rank 6 becomes 10 and anything higher becomes 11.
            rank_ = rank_ <= 5 ? 9 : rank_ == 6 ? 10 : 11;
            SetRank(s_, "Commissioned", service_, rank_);
            // The three skills go to new ranks 9 and 10; a character commissioned at 11 gets none
            // of them.
            if (rank_ <= 10) {
                gain({CommandSkills, StaffSkills});
                gain({CommandSkills, StaffSkills});
                gain({branchTable(branch_)});
            }
            break;
        // Reached by NavAide, the one assignment without a case of its own.
        default: AttacheRoll(s_, service_, rank_);
        }
    }

    // Runs up to four rounds, each ending in a one-die roll of 5+ for Gunnery. Before each roll
    // CheckInstructor is asked about three weapons, and the first yes ends the school; what
    // earlier rounds gave is kept.
    void gunnerySchool()
    {
        for (int round = 0; round < 4; ++round) {
            for (const char* weapon : {"Turret Weapons", "Spinal Weapons", "Ship Screens"})
                if (CheckInstructor(s_, SkillCode(weapon)))
                    return;
            if (Roll(s_, "Skill Gunnery", 1, 5) >= 0)
                GainSkill(s_, SkillCode("Gunnery"), 1);
        }
    }

    // Decides at a term's end whether service goes on: 6+ on two dice, or 5+ from rank 3. The
    // brownie point comes before the roll, so a character who is turned away gets it as well.
    int reenlist()
    {
        AddBrowniePoints(s_, 1);
        if (Roll(s_, "Re-enlist at Term end", 2, 6 - (rank_ > 2 ? 1 : 0)) < 0)
            return career::MusteredOut;
        std::array<bool, kBranchCount> available{};
        bool other = false;
        // Officers may move to any branch, others to those they are cross-trained in. The present
        // branch can be among them, so `other` looks for a different one; without it a transfer
        // could be offered with nowhere to go.
        for (int b = 0; b < kBranchCount; ++b) {
            available[at(b)] = IsOfficer(rank_) || crossTrained_[at(b)];
            other = other || (b != branch_ && available[at(b)]);
        }
        if (other && OfferOption(s_, IsOfficer(rank_) ? "Transfer branches (officer privilege)"
                                                      : "Transfer to a Cross-Trained Branch")) {
            chooseBranch(available);
            AddHistoryLine(s_, AgedText(s_, std::string("Transfer to ") + kBranches[at(branch_)], 1));
        }
        return career::Serving;
    }

    Session& s_;
    Character& c_;
    int service_ = kImperial;
    int branch_ = Crew;
    // The number that the rules compare; the character's own rank field holds text.
    int rank_ = 0;
    // Indexed by branch and kept from term to term, but dropped with this object when the career
    // ends.
    std::array<bool, kBranchCount> crossTrained_{};
};

}  // namespace

void NavyCareer(Session& s) { Navy(s).run(); }

}  // namespace chargen
