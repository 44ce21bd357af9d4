/*
 * Takes a character through an army or marine career: enlistment, branch, first training, years of
 * service and mustering out. Army::run fixes that order; ServeYears calls back into year() and
 * reenlist(), and the state it returns goes on to EndCareer. The object holds service, branch,
 * rank and cross-training for the whole run, and copies service and branch name to the character.
 * Each year an assignment is drawn from the branch's table and then selects the targets for
 * survival, decoration, promotion and skill, while a special assignment takes a path of its own.
 */
#include "army_career.h"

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

#include <algorithm>
#include <array>
#include <vector>

namespace chargen {
namespace {

// The values are indices into kBranches, the rows of kYearTables, the columns of kCommand,
// crossTrained_ and, through branchTable, kTables. A change of order must be made in all of them.
enum Branch { Artillery, Cavalry, Commando, Infantry, Support };
constexpr int kBranchCount = 5;
constexpr std::array<const char*, kBranchCount> kBranches = {"Artillery", "Cavalry", "Commando", "Infantry", "Support"};
// Also the row numbers of kCommand and kMuster.
constexpr int kArmy = 0, kMarines = 1;

// The order is shared by kAssignments, kKinds and the columns of the targets. Special stays last:
// it has no target column, because year() turns off before reading one.
enum Assignment { Raid, Training, CtrInsurgency, PoliceAction, Garrison, IntlSecurity, ShipsTroops, Special };
constexpr std::array<const char*, 8> kAssignments = {"Raid",     "Training",      "Ctr-Insurgency", "Police Action",
                                                     "Garrison", "Intl Security", "Ships Troops",   "Special"};
constexpr std::array<AssignmentKind, 8> kKinds = {
    AssignmentKind::Combat,    AssignmentKind::Training,  AssignmentKind::Combat, AssignmentKind::Combat,
    AssignmentKind::NonCombat, AssignmentKind::NonCombat, AssignmentKind::Combat, AssignmentKind::NonCombat};
// Eleven entries for the answers 2 to 12, so an answer of 7 reads index 5, which is Garrison for
// Artillery.
constexpr std::array<std::array<int, 11>, kBranchCount> kYearTables = {{
    {Raid, Training, CtrInsurgency, PoliceAction, Garrison, Garrison, Training, PoliceAction, CtrInsurgency, Special,
     Special},
    {Raid, Training, CtrInsurgency, PoliceAction, Garrison, Garrison, Training, PoliceAction, IntlSecurity, Special,
     Special},
    {Raid, Raid, CtrInsurgency, PoliceAction, PoliceAction, IntlSecurity, Training, CtrInsurgency, Raid, Special,
     Special},
    {Raid, Raid, CtrInsurgency, CtrInsurgency, Garrison, Garrison, Training, PoliceAction, IntlSecurity, Special,
     Special},
    {Raid, IntlSecurity, CtrInsurgency, Garrison, Garrison, Garrison, Training, PoliceAction, IntlSecurity, Special,
     Special},
}};

using Targets = std::array<int, 7>;
// Each list has one target per assignment from Raid to ShipsTroops; group() tells which branch
// uses which entry of kTargets.
struct GroupTargets {
    Targets survival, decoration, promotion, skill;
};
// Groups 1 to 3.
constexpr std::array<GroupTargets, 3> kTargets = {{
    {{6, -40, 5, 5, -40, 4, 4}, {6, 99, 10, 9, 99, 12, 12}, {6, 6, 9, 8, 7, 6, 6}, {5, 7, 8, 7, 99, 99, 6}},
    {{6, -40, 5, 4, -40, 4, 3}, {7, 99, 11, 10, 99, 99, 12}, {7, 6, 10, 9, 7, 6, 6}, {6, 8, 7, 7, 99, 99, 6}},
    {{6, 3, 5, 4, -40, 4, 5}, {5, 99, 9, 9, 99, 99, 10}, {6, 8, 7, 8, 7, 7, 6}, {5, 6, 6, 7, 99, 99, 6}},
}};
constexpr std::array<std::array<int, kBranchCount>, 2> kCommand = {{{8, 7, 6, 7, 10}, {9, 7, 7, 7, 10}}};

// The five branch tables sit at 6 to 10 without names of their own, which is why ShipTroops is set
// to 11. Another branch would have to move it and everything behind it, here and in kTables.
enum Table {
    ArmyLife,
    MarineLife,
    NcoSkills,
    CommandSkills,
    StaffSkills,
    Shipboard,
    FirstBranchTable,
    ShipTroops = 11,
    TrainingTable,
    Schooling
};
using Skills = std::array<const char*, 9>;
struct ArmyTable {
    const char* name;
    Skills skills;
};
// Pads rows to nine entries. The filled part is six plus the highest offset that offset() gives
// the table: nine for the life and NCO tables, eight for command, staff and shipboard, seven for
// branches and ship troops, six for training and schooling.
constexpr const char* kNone = "UNKNOWN SKILL";
const std::array<ArmyTable, 14> kTables = {{
    {"Army Life",
     {"Brawling", "Strength", "Vice", "Dexterity", "Endurance", "Endurance", "Handgun", "Social", "Social"}},
    {"Marine Life",
     {"Brawling", "Vice", "Strength", "Dexterity", "Endurance", "Hand Combat", "Education", "Social", "Social"}},
    {"NCO Skills",
     {"Heavy Weapons", "Mechanic", "Tactics", "Heavy Weapons", "Mechanic", "Tactics", "Leader", "Inborn",
      "Interpersonal"}},
    {"Command Skills",
     {"Endurance", "Gun Combat", "Vehicle", "Heavy Weapons", "Leader", "Tactics", "Tactics", "Inborn", kNone}},
    {"Staff Skills",
     {"Mechanic", "Fwd Observer", "Computer", "Electronics", "Medical", "Instructor", "Administration", "Academic",
      kNone}},
    {"Shipboard",
     {"Fwd Observer", "Ships Boat", "Gunnery", "Vacuum Suit", "Gunnery", "Vacuum Suit", "Ship Tactics", "Fleet Tactics",
      kNone}},
    {"Artillery",
     {"FA Gunnery", "FA Gunnery", "Vehicle", "Mechanic", "Fwd Observer", "Computer", "Technical", kNone, kNone}},
    {"Cavalry",
     {"Vehicle", "Vehicle", "Vehicle", "Heavy Weapons", "Heavy Weapons", "Mechanic", "Technical", kNone, kNone}},
    {"Commando",
     {"Gun Combat", "Gun Combat", "Heavy Weapons", "Demolitions", "Environ", "Reconaissance", "Battledress", kNone,
      kNone}},
    {"Infantry",
     {"Gun Combat", "Gun Combat", "Heavy Weapons", "Heavy Weapons", "Vehicle", "Environ", "Vacuum Suit", kNone, kNone}},
    {"Support",
     {"Vehicle", "Combat Engineer", "Vehicle", "Mechanic", "Electronics", "Medical", "Technical", kNone, kNone}},
    {"Ship Troops",
     {"Gun Combat", "Gun Combat", "Zero-G Environ", "Environ", "High-G Environ", "Fwd Observer", "Battledress", kNone,
      kNone}},
    {"Training",
     {"Mechanic", "Electronics", "Gravitics", "Communications", "Vehicle", "Ships Boat", kNone, kNone, kNone}},
    {"Schooling", {"Academic", "Medical", "Space", "Environ", "Computer", "Liaison", kNone, kNone, kNone}},
}};

// Indexes kSpecialNames. MilAide has no case of its own in special() and is handled by the default
// there.
enum SpecialAssignment {
    CrossTraining,
    SpecialistSchool,
    CommandoSchool,
    ProtectedForces,
    IntelligenceSchool,
    CommandCollege,
    StaffCollege,
    Recruitment,
    OfficerCadetSchool,
    MilAide
};
constexpr std::array<const char*, 10> kSpecialNames = {
    "Cross Training",  "Specialist School", "Commando School", "Protected Forces",     "Intelligence School",
    "Command College", "Staff College",     "Recruitment",     "Officer Cadet School", "Mil Aide/Attache"};
// Rows 0 and 1 are for enlisted ranks without and with the characteristic modifier, row 2 is for
// officers.
constexpr std::array<std::array<int, 6>, 3> kSpecialTables = {{
    {CrossTraining, SpecialistSchool, CommandoSchool, ProtectedForces, Recruitment, OfficerCadetSchool},
    {SpecialistSchool, CommandoSchool, ProtectedForces, Recruitment, OfficerCadetSchool, OfficerCadetSchool},
    {IntelligenceSchool, CommandCollege, CommandoSchool, StaffCollege, Recruitment, MilAide},
}};

School commandoSchool()
{
    return SchoolOf(5, {"Brawling", "Gun Combat", "Demolitions", "Intrusion", "Stealth", "Survival", "Reconaissance",
                        "Vacuum Suit", "Blade Combat"});
}

const std::array<MusterRecord, 2> kMuster = {{
    {{0, 30, 33, 5, 2, 1, 34}, {20, 50, 100, 100, 100, 200, 300}, false},
    {{0, 31, 32, 5, 6, 2, 35}, {20, 50, 50, 100, 200, 300, 400}, false},
}};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Lives for one career only and keeps references into the session, which must outlive it.
class Army {
public:
    explicit Army(Session& s) : s_(s), c_(s.character) {}

    void run()
    {
        if (!enlist())
            return;
        // Reached only after a successful enlistment, so backing out leaves the term flags alone.
        ResetTermFlags(s_);
        ConfirmRank(s_, rank_, ServiceRanks(service_));
        const bool commandoHonours = s_.college[MilitaryAcademy].honours;
        // In the order of Branch: Artillery and Cavalry are for the army only, Commando needs
        // academy honours, Infantry and Support are open to both services.
        std::array<bool, kBranchCount> available = {service_ == kArmy, service_ == kArmy, commandoHonours, true, true};
        chooseBranch(available);
        // The first branch counts as trained, so an enlisted character who leaves it can later
        // transfer back.
        crossTrained_[at(branch_)] = true;
        AddHistoryLine(s_, std::string("Entered ") + kBranches[at(branch_)]);
        initialTraining(branch_ == Commando || commandoHonours);
        const int state = ServeYears(
            s_, [this] { return year(); }, [this] { return reenlist(); });
        EndCareer(s_, kMuster[at(service_)], rank_, service_, state, ServiceRanks(service_));
    }

private:
    // Infantry is 3, so its table is 6 + 3 = 9.
    static int branchTable(int branch) { return FirstBranchTable + branch; }
    int group() const { return branch_ == Commando ? 3 : branch_ == Support ? 2 : 1; }

    // How far the window into a skill table is shifted: higher rank reaches later entries and
    // loses the first ones. Rank 12 on Army Life gives 2, so the window starts at Vice. Branch and
    // ship troop tables go by the homeworld's tech level instead of rank.
    int offset(int table) const
    {
        switch (table) {
        case ArmyLife:
        case MarineLife: return rank_ >= 15 ? 3 : rank_ >= 12 ? 2 : rank_ >= 9 ? 1 : 0;
        case NcoSkills: return rank_ >= 8 ? 3 : rank_ >= 6 ? 2 : rank_ >= 3 ? 1 : 0;
        case CommandSkills:
        case StaffSkills: return rank_ >= 15 ? 2 : rank_ >= 12 ? 1 : 0;
        case Shipboard: return rank_ >= 12 ? 2 : rank_ >= 10 ? 1 : 0;
        case TrainingTable:
        case Schooling: return 0;
        default: return s_.homeworld.value(WorldDigit::Tech) > 6 ? 1 : 0;
        }
    }

    // Turns each table into one window and rolls on them together, returning the skill without
    // granting it; gain() adds the level.
    int roll(const std::vector<int>& tables)
    {
        SkillTables records;
        for (int t : tables)
            records.push_back(WindowTable(kTables[at(t)].name, kTables[at(t)].skills, offset(t)));
        return RollSkill(s_, records);
    }
    void gain(const std::vector<int>& tables) { GainSkill(s_, roll(tables), 1); }

    // Returns false if the character picks another service or fails the enlistment roll; run()
    // then ends with nothing served. Service is set only on success.
    bool enlist()
    {
        const int otc = s_.college[College].qualification;
        const bool army = PassedFirstYear(s_, MilitaryAcademy) || otc == 2 || PassedFirstYear(s_, MedicalSchool);
        const bool naval = PassedFirstYear(s_, NavalAcademy) || PassedFirstYear(s_, FlightSchool) || otc == 3;
        // Equal flags mean qualified for both or for neither, and then no service is recommended.
        const std::string title = army == naval
                                      ? "You may enter either Service"
                                      : std::string("You are best qualified for the ") + (army ? "Army" : "Marines");
        for (;;) {
            SetChoiceMarked(s_, 1, "Army", !naval);
            SetChoiceMarked(s_, 2, "Marines", !army);
            SetChoice(s_, 3, "Other Service");
            const int answer = Choose(s_, title, 3, 0);
            if (answer == 3)
                return false;
            const int service = answer == 1 ? kArmy : kMarines;
            const bool qualified = service == kArmy ? army : naval;
            const bool other = service == kArmy ? naval : army;
            if (qualified) {
                AddHistoryLine(s_, "Automatic enlistment (college qualifications)");
                // Rank 9 is where the officer ranks begin here; it is also the lowest rank cadet
                // school gives.
                rank_ = 9;
            } else {
                // Someone qualified only for the other service must bend the rules; refusing leads
                // back to the menu, not out of it.
                if (other && !BendRules(s_, service == kArmy ? "Your qualifications are for the marines!"
                                                             : "Your qualifications are for the army!"))
                    continue;
                rank_ = 0;
                // With both modifiers earned the army target falls from 5 to 2 and the marine
                // target from 9 to 6.
                const int target = service == kArmy
                                       ? 5 - CharacteristicDM(s_, DEX, 6, 1) - CharacteristicDM(s_, END, 5, 2)
                                       : 9 - CharacteristicDM(s_, INT, 8, 1) - CharacteristicDM(s_, STR, 8, 2);
                if (!s_.options.autoEnlist && !Enlist(s_, service, target))
                    return false;
            }
            service_ = service;
            c_.service = service;
            return true;
        }
    }

    // Keeps the index and the character's branch text in step, so branch_ should be changed
    // through here.
    void setBranch(int b)
    {
        branch_ = b;
        c_.branch = kBranches[at(b)];
        s_.redraw(Region::Service);
    }

    void chooseBranch(const std::array<bool, kBranchCount>& available)
    {
        int b = 0;
        // Answers count from 1 and branches from 0. The question returns until the branch is
        // available or the rules are bent.
        do {
            for (int i = 0; i < kBranchCount; ++i)
                SetChoiceMarked(s_, i + 1, kBranches[at(i)], available[at(i)]);
            b = Choose(s_, "Select Branch", kBranchCount, 0) - 1;
        } while (!available[at(b)] && !BendRules(s_, "That Branch would not be available to you"));
        setBranch(b);
    }

    void offerBranchTransfer()
    {
        std::array<bool, kBranchCount> available{};
        bool other = false;
        for (int b = 0; b < kBranchCount; ++b) {
            // Officers may go to any branch, others only where they have trained.
            available[at(b)] = IsOfficer(rank_) || crossTrained_[at(b)];
            // The current branch does not count, so nothing is offered when there is nowhere else
            // to go.
            other = other || (b != branch_ && available[at(b)]);
        }
        if (other && OfferTransfer(s_, rank_)) {
            chooseBranch(available);
            AddHistoryLine(s_, AgedText(s_, std::string("Transfer to ") + kBranches[at(branch_)], 1));
        }
    }

    void initialTraining(bool commando)
    {
        c_.term = 1;
        // Training takes up the first year, so service starts in year 2; skipping it sets the year
        // back to 1 and adds no age.
        c_.year = 2;
        SetChoice(s_, 1, "Enter Basic Training");
        SetChoice(s_, 2, "Skip Basic Training");
        if (commando) {
            SetChoice(s_, 3, "Enter Commando School");
            crossTrained_[Commando] = true;
        }
        // The commando school is the default answer when it is offered, otherwise basic training
        // is.
        switch (Choose(s_, "Select Initial training after enlistment", commando ? 3 : 2, commando ? 3 : 1)) {
        case 1:
            AddHistoryLine(s_, AgedText(s_, "Basic Training"));
            AgeCharacter(s_, 1);
            GainSkill(s_, SkillCode("Gun Combat"), 1);
            gain({branchTable(branch_)});
            break;
        case 2:
            AddHistoryLine(s_, "Skipped Basic Training");
            c_.year = 1;
            break;
        default:
            AddHistoryLine(s_, AgedText(s_, "Basic Training at Commando School"));
            SchoolTraining(s_, commandoSchool());
            AgeCharacter(s_, 1);
        }
        s_.redraw(Region::Service);
    }

    bool skilled() const
    {
        const auto& skills = kTables[at(branchTable(branch_))].skills;
        // Only the first seven entries of a branch table are skills; the last two are padding. One
        // skill at level 2 or more is enough.
        return std::any_of(skills.begin(), skills.begin() + 7,
                           [this](const char* k) { return c_.skill(SkillCode(k)) >= 2; });
    }

    int drawAssignment()
    {
        // A copy, because marines have both Ctr-Insurgency and Intl Security replaced by Ships
        // Troops. A marine in Cavalry gets it at indices 2 and 8, that is for answers 4 and 10.
        std::array<int, 11> table = kYearTables[at(branch_)];
        if (service_ == kMarines)
            std::replace_if(
                table.begin(), table.end(), [](int a) { return a == CtrInsurgency || a == IntlSecurity; }, ShipsTroops);
        std::array<std::string, 11> names;
        for (std::size_t i = 0; i < 11; ++i)
            names[i] = kAssignments[at(table[i])];
        return table[at(ChooseYearAssignment(s_, "", names) - 2)];
    }

    // One year of service, returning whether the career goes on. Survival comes first and the
    // decoration roll can end the career as well, so promotion and skill are reached only by those
    // still serving.
    int year()
    {
        const int assignment = drawAssignment();
        // A special assignment has no survival, decoration or promotion roll.
        if (assignment == Special) {
            special();
            return career::Serving;
        }
        AddHistoryLine(s_, AgedText(s_, std::string("Assigned to ") + kAssignments[at(assignment)]));
        const AssignmentKind kind = kKinds[at(assignment)];
        const GroupTargets& t = kTargets[at(group() - 1)];
        const int pos = CommandRoll(s_, rank_, kCommand[at(service_)][at(branch_)]);
        // Given before the survival roll, so they are awarded even if the year ends the career.
        if (kind == AssignmentKind::Combat) {
            AwardDecoration(s_, 5);
            if (pos == position::Command)
                AwardDecoration(s_, 6);
        }
        // A skilled character outside Support has it easier by one: an infantry raid drops from 6
        // to 5.
        const int survival = t.survival[at(assignment)] - (branch_ != Support && skilled() ? 1 : 0);
        int state = Survival(s_, pos, service_, rank_, kind, survival);
        if (state == career::Serving)
            state = DecorationRoll(s_, kind, pos, service_, rank_, t.decoration[at(assignment)]);
        if (state != career::Serving)
            return state;
        // By target group: EDU 7 for the first, INT 8 for Support, END 8 for Commando.
        static constexpr std::array<std::array<int, 2>, 3> kPromotionDm = {{{EDU, 7}, {INT, 8}, {END, 8}}};
        const auto& dm = kPromotionDm[at(group() - 1)];
        PromotionRoll(s_, service_, rank_, assignment == Garrison,
                      t.promotion[at(assignment)] - CharacteristicDM(s_, dm[0], dm[1], 1));
        const int target = t.skill[at(assignment)];
        // Garrison and Intl Security carry 99 here, so the target is tested before any roll is
        // made.
        if (!IsPossible(s_, target, "Skill") || Roll(s_, " a Skill", 2, target) < 0) {
            AddHistoryLine(s_, "No Skill learnt this year");
            return state;
        }
        // A marine of rank 4 among the ship's troops, for example, rolls on Marine Life, NCO
        // Skills, Shipboard, Ship Troops and the branch table. Ranks 0 and 1 get neither NCO nor
        // officer tables.
        std::vector<int> tables = {service_ == kArmy ? ArmyLife : MarineLife};
        if (IsOfficer(rank_))
            tables.push_back(pos == position::Command ? CommandSkills : StaffSkills);
        else if (rank_ >= 2)
            tables.push_back(NcoSkills);
        if (assignment == ShipsTroops) {
            tables.push_back(Shipboard);
            tables.push_back(ShipTroops);
        }
        tables.push_back(branchTable(branch_));
        gain(tables);
        return state;
    }

    void special()
    {
        AddBrowniePoints(s_, 1);
        const int modifier = service_ == kArmy ? CharacteristicDM(s_, END, 7, 1) : CharacteristicDM(s_, EDU, 7, 1);
        // The modifier serves directly as a row number, so it must stay 0 or 1.
        const auto& row = kSpecialTables[at(IsOfficer(rank_) ? 2 : modifier)];
        std::array<std::string, 6> names;
        for (std::size_t i = 0; i < 6; ++i)
            names[i] = kSpecialNames[at(row[i])];
        int special = 0;
        // From an apparent age of 39, cadet school needs the rules bent, or the assignment is
        // chosen again. Anagathics help here, since they hold back that age.
        do
            special = row[at(ChooseSpecialAssignment(s_, "Special Assignment", names) - 1)];
        while (special == OfficerCadetSchool && c_.apparentAge >= 39 &&
               !BendRules(s_, "In theory you are too old for OCS!"));
        AddHistoryLine(s_, AgedText(s_, std::string("Special assignment to ") + kSpecialNames[at(special)]));
        switch (special) {
        case CrossTraining: {
            // chooseBranch changes branch_, so the old branch is kept and restored. The skill must
            // be gained before that, as it is rolled on the table of branch_.
            const int current = branch_;
            std::array<bool, kBranchCount> available;
            available.fill(true);
            available[at(current)] = false;
            chooseBranch(available);
            crossTrained_[at(branch_)] = true;
            AddHistoryLine(s_, std::string("Cross-trained in ") + kBranches[at(branch_)]);
            gain({branchTable(branch_)});
            setBranch(current);
            break;
        }
        case SpecialistSchool: {
            // Rolled apart from the gain, because the instructor check needs the skill first and
            // can take the place of the normal level. EDU and INT of 8 each total 16 and still
            // mean Training; 17 means Schooling.
            const int skill = roll({c_.stat(EDU) + c_.stat(INT) <= 16 ? TrainingTable : Schooling});
            if (!CheckInstructor(s_, skill))
                GainSkill(s_, skill, 1);
            break;
        }
        case CommandoSchool:
            SchoolTraining(s_, commandoSchool());
            if (branch_ != Commando && OfferOption(s_, "Transfer to commandos at end of year")) {
                AddHistoryLine(s_, AgedText(s_, "Transfer to Commandos", 1));
                setBranch(Commando);
            }
            // Set whether or not the transfer is taken, so the branch stays open for later ones.
            crossTrained_[Commando] = true;
            break;
        case ProtectedForces:
            SchoolTraining(s_, SchoolOf(4, {"Vacuum Suit", "High-G Environ", "Zero-G Environ"}));
            break;
        case IntelligenceSchool:
            SchoolTraining(s_, SchoolOf(4, {"Forgery", "Bribery", "Streetwise", "Interrogation", "Vice"}));
            break;
        case CommandCollege: SchoolTraining(s_, SchoolOf(4, {"Tactics", "Leader", "Reconaissance"})); break;
        case StaffCollege:
            SchoolTraining(s_, SchoolOf(4, {"Administration", "Combat Engineer", "Computer", "Robot Operator"}));
            break;
        case Recruitment: GainSkill(s_, SkillCode("Recruiting"), 1); break;
        case OfficerCadetSchool:
            // Rank 4 becomes 9, rank 6 becomes 10 and rank 8 becomes 11. Those who enter at 11 get
            // none of the skills below.
            rank_ = rank_ <= 5 ? 9 : rank_ <= 7 ? 10 : 11;
            SetRank(s_, "Commissioned", service_, rank_);
            if (rank_ <= 10) {
                gain({CommandSkills, StaffSkills});
                gain({CommandSkills, StaffSkills});
                gain({branchTable(branch_)});
            }
            // Must follow the new rank: as an officer the character may now choose among all
            // branches.
            offerBranchTransfer();
            break;
        default: AttacheRoll(s_, service_, rank_);
        }
    }

    int reenlist()
    {
        AddBrowniePoints(s_, 1);
        // The army asks 7 of officers and 9 of others; the marines ask 6, or 7 after training in
        // Artillery or Cavalry. A transfer is offered only once the roll succeeds.
        const int target = service_ == kArmy ? 7 + (IsOfficer(rank_) ? 0 : 2)
                                             : 6 + (crossTrained_[Artillery] || crossTrained_[Cavalry] ? 1 : 0);
        if (Roll(s_, "Re-enlist at Term end", 2, target) < 0)
            return career::MusteredOut;
        offerBranchTransfer();
        return career::Serving;
    }

    Session& s_;
    Character& c_;
    int service_ = kArmy;
    int branch_ = Infantry;
    int rank_ = 0;
    // Entries are only ever set during a career, never cleared. They open transfers to enlisted
    // ranks and raise the marines' re-enlistment target.
    std::array<bool, kBranchCount> crossTrained_{};
};

}  // namespace

void ArmyCareer(Session& s) { Army(s).run(); }

}  // namespace chargen
