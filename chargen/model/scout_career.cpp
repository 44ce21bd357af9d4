/*
 * Runs a scout's career from enlistment to mustering out. One short-lived Scout object keeps the
 * numeric rank, the division and the office, while age, term, year and skills live in the
 * session's character. Enlistment fixes division and rank, the division picks the table that gives
 * the office, and the office then selects the rows for survival, promotion, skills and schools.
 * ServeYears drives the career through two callbacks, year() and reenlist(), and its final state
 * goes to EndCareer. Nearly every table is indexed by the Office and Assignment enums, so their
 * order has to match the rows and columns.
 */
#include "scout_career.h"

#include "aging.h"
#include "assignment.h"
#include "career.h"
#include "college.h"
#include "muster.h"
#include "race_rules.h"
#include "roll.h"
#include "skill_roll.h"
#include "skills.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace chargen {
namespace {

// The values index kOffices, kSurvival, kSkill, kOfficeTable, kInitialSkill and kSchoolTables. The
// Field offices come first: year() treats everything from Adminstration on as a Bureau office with
// promotion, and subtracts Adminstration to find the kPromotion row.
enum Office { Exploration, Communications, Survey, Adminstration, Operations, Technical, DetachedDuty };
constexpr std::array<const char*, 7> kOffices = {"Exploration", "Communications", "Survey",       "Adminstration",
                                                 "Operations",  "Technical",      "Detached Duty"};
// Divisions are turned into table rows by subtracting kField, so the two values must stay
// consecutive.
constexpr int kField = 10, kBureau = 11;

// 2D6 2 to 12 to the office, by division.
constexpr std::array<std::array<int, 11>, 2> kOfficeTables = {{
    {Survey, Survey, Survey, Survey, Communications, Communications, Communications, Communications, Exploration,
     Exploration, Exploration},
    {DetachedDuty, DetachedDuty, Technical, Technical, Operations, Operations, Operations, Adminstration, Adminstration,
     Adminstration, Adminstration},
}};

// The first six values are the columns of a Targets row, in this order. Transfer stands last
// because it has no column; year() replaces it before any target is looked up.
enum Assignment { WartimeMission, Training, Base, Routine, Mission, SpecialMission, Transfer };
constexpr std::array<const char*, 7> kAssignments = {"Wartime Mission", "Training",        "Base",    "Routine",
                                                     "Mission",         "Special Mission", "Transfer"};
// Officers, Field, Bureau.
constexpr std::array<std::array<int, 11>, 3> kYearTables = {{
    {WartimeMission, Training, Routine, Routine, Base, Mission, Mission, Mission, SpecialMission, SpecialMission,
     SpecialMission},
    {WartimeMission, Training, Training, Base, Routine, Routine, Mission, Mission, SpecialMission, SpecialMission,
     Transfer},
    {WartimeMission, Training, Base, Training, Routine, Routine, Base, Mission, Mission, Mission, SpecialMission},
}};

using Targets = std::array<int, 6>;
// Rows are offices, columns assignments. A target of -99 lies below every throw of two dice, so no
// throw can miss it; year() still subtracts survivalModifier() from the entry.
constexpr std::array<Targets, 7> kSurvival = {{{6, 3, 3, 4, 5, 7},
                                               {6, 3, 4, 4, 5, 6},
                                               {6, 3, 3, 3, 4, 5},
                                               {5, -99, -99, -99, 3, 3},
                                               {5, -99, -99, -99, 3, 4},
                                               {6, -99, -99, -99, 3, 5},
                                               {7, -99, -99, -99, 4, 6}}};
// Bureau offices 3 to 6.
constexpr std::array<Targets, 4> kPromotion = {
    {{5, 99, 7, 7, 7, 6}, {4, 8, 9, 8, 7, 6}, {6, 10, 9, 9, 8, 7}, {5, 99, 99, 8, 7, 5}}};
// 99 is out of reach of two dice: no skill comes from the ordinary check in such a year. Training
// years never read their column, because year() goes to school() first.
constexpr std::array<Targets, 7> kSkill = {{{6, 99, 99, 8, 7, 5},
                                            {6, 99, 99, 7, 7, 6},
                                            {7, 99, 8, 7, 6, 6},
                                            {7, 99, 7, 7, 7, 7},
                                            {4, 99, 8, 8, 6, 5},
                                            {6, 99, 7, 7, 6, 7},
                                            {3, 99, 99, 7, 6, 6}}};

// Positions in kSkillTables; a table added or moved there must be added or moved here as well.
// Mixing the two orders would offer skills under the wrong table without any error.
enum SkillTableIndex {
    ScoutLife,
    ExplorationTable,
    CommunicationsTable,
    SurveyTable,
    WarSpecial,
    AdminTable,
    OperationsTable,
    TechnicalTable,
    DetachedTable,
    AdminRank,
    FieldTable,
    BureauTable
};
// The skill table of each office.
constexpr std::array<int, 7> kOfficeTable = {ExplorationTable, CommunicationsTable, SurveyTable,  AdminTable,
                                             OperationsTable,  TechnicalTable,      DetachedTable};

// Ten names hold two overlapping sets of six: entries 1 to 6 and entries 5 to 10. The schools fill
// only the first six, which leaves null pointers in the last four, so school() must not read
// beyond the sixth.
struct ScoutTable {
    const char* name;
    std::array<const char*, 10> skills;
};
const std::array<ScoutTable, 12> kSkillTables = {{
    {"Scout Life",
     {"Strength", "Gambling", "Gun Combat", "Carousing", "Gun Combat", "Hand Combat", "Education", "Physical",
      "Physical", "Physical"}},
    {"Exploration",
     {"Grav Vehicle", "Vehicle", "Gun Combat", "Vacuum Suit", "Reconaissance", "Space", "Survival", "Inborn", "Vehicle",
      "Gun Combat"}},
    {"Communications",
     {"Zero-G Environ", "Pilot", "Ships Boat", "Vacuum Suit", "Communications", "Space", "Survival", "Pilot",
      "Navigation", "Navigation"}},
    {"Survey",
     {"Inborn", "Pilot", "Vacuum Suit", "Vacuum Suit", "Survey", "Space", "Environ", "Navigation", "Engineering",
      "Survey"}},
    {"War/Special",
     {"Hunting", "Bribery", "Animal Handler", "Artisan", "Vice", "Liaison", "Survival", "Gun Combat", "Space",
      "Social"}},
    {"Adminstration",
     {"Electronics", "Administration", "Communications", "Computer", "Robot Operator", "Broker", "Intelligence",
      "Education", "Liaison", "Academic"}},
    {"Operations",
     {"Mechanic", "Gun Combat", "Vehicle", "Engineering", "Computer", "Navigation", "Pilot", "Ships Boat", "Gunnery",
      "Ship Tactics"}},
    {"Technical",
     {"Ship Sensors", "Mechanic", "Vehicle", "Vacuum Suit", "Electronics", "Technical", "Engineering", "Academic",
      "Technical", "Medical"}},
    {"Detached Duty",
     {"Electronics", "Administration", "Communications", "Computer", "Robot Operator", "Gun Combat", "Artisan",
      "Brawling", "Streetwise", "Vice"}},
    {"Admin (Rank)",
     {"Administration", "Administration", "Computer", "Vacuum Suit", "Gun Combat", "Space", "Liaison", "Academic",
      "Leader", "Social"}},
    {"Field",
     {"Technical", "Education", "Gun Combat", "Carousing", "Gun Combat", "Gambling", "Education", "Inborn",
      "Streetwise", "Mental"}},
    {"Bureau",
     {"Intelligence", "Gambling", "Carousing", "Education", "Computer", "Vehicle", "Intelligence", "Education",
      "Streetwise", "Intelligence"}},
}};

// By office: the single skill that basic training gives. Skipping the training in run() also
// forgoes this skill.
constexpr std::array<const char*, 7> kInitialSkill = {"Pilot",  "Pilot",    "Pilot",         "Administration",
                                                      "Leader", "Computer", "Administration"};

// Positions in kSchools, except AdminSchool: it has no entry there, since it gives a rank and a
// new office instead of skills. Its value is one past the end of kSchools, so it must be tested
// for before indexing.
enum SchoolIndex {
    ShipSchool,
    IntelligenceSchool,
    TechnicalSchool,
    SpecialistSchool,
    FieldTraining,
    ContactSchool,
    AdminSchool
};
const std::array<ScoutTable, 6> kSchools = {{
    {"Ship School", {"Pilot", "Navigation", "Engineering", "Gunnery", "Space", "Space"}},
    {"Intelligence School", {"Disguise", "Streetwise", "Hand Combat", "Vice", "Gun Combat", "Survival"}},
    {"Technical School", {"Computer", "Electronics", "Gravitics", "Mechanic", "Navy Architect", "Technical"}},
    {"Specialist School", {"Medical", "Mechanic", "Robot Operator", "Gunnery", "Ship Sensors", "Academic"}},
    {"Field Training", {"Vehicle", "Grav Belt", "Reconaissance", "Survival", "Navigation", "Survey"}},
    {"Contact School", {"Survey", "Liaison", "Linguistics", "Streetwise", "Survival", "Gun Combat"}},
}};
// One row for each office, one column for each result 1 to 6. AdminSchool appears only in rows of
// Bureau offices.
constexpr std::array<std::array<int, 6>, 7> kSchoolTables = {{
    {SpecialistSchool, SpecialistSchool, ContactSchool, ContactSchool, FieldTraining, FieldTraining},
    {SpecialistSchool, SpecialistSchool, ShipSchool, ShipSchool, FieldTraining, FieldTraining},
    {SpecialistSchool, IntelligenceSchool, SpecialistSchool, FieldTraining, FieldTraining, FieldTraining},
    {SpecialistSchool, SpecialistSchool, SpecialistSchool, ShipSchool, FieldTraining, AdminSchool},
    {SpecialistSchool, SpecialistSchool, ShipSchool, ShipSchool, FieldTraining, AdminSchool},
    {SpecialistSchool, SpecialistSchool, TechnicalSchool, TechnicalSchool, TechnicalSchool, AdminSchool},
    {SpecialistSchool, SpecialistSchool, SpecialistSchool, IntelligenceSchool, IntelligenceSchool, FieldTraining},
}};

const MusterRecord kMuster = {{0, 31, 33, 5, 5, 20, 20}, {200, 200, 300, 300, 500, 500, 500}, false};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Serves for a single call of ScoutCareer. The three plain members are valid in stages: enlist()
// sets division and rank, and only then can an office be drawn.
class Scout {
public:
    explicit Scout(Session& s) : s_(s), c_(s.character) {}

    void run()
    {
        if (!enlist())
            return;
        // From here the order matters: the rank confirmed is the one enlist() set, the office is
        // drawn from the division's table, and the initial skill below depends on the office.
        ResetTermFlags(s_);
        ConfirmRank(s_, rank_, ServiceRanks(kScoutService));
        setOffice(selectOffice(division_));
        AddHistoryLine(s_, std::string("Entered ") + kOffices[at(office_)]);
        c_.term = 1;
        c_.year = 1;
        // Bending the rules leaves the career at year 1 with no ageing and no skill. Otherwise
        // training takes up the first year, and ServeYears starts with year 2.
        if (BendRules(s_, "Avoid Initial training?")) {
            AddHistoryLine(s_, "Skipped Basic Training");
        } else {
            AddHistoryLine(s_, AgedText(s_, "Basic Training"));
            AgeCharacter(s_, 1);
            c_.year = 2;
            GainSkill(s_, SkillCode(kInitialSkill[at(office_)]), 1);
        }
        s_.redraw(Region::Service);
        const int state = ServeYears(
            s_, [this] { return year(); }, [this] { return reenlist(); });
        // A copy, because the ship benefit below may be switched on for this character while the
        // shared constant has to stay as it is.
        MusterRecord record = kMuster;
        // Each term served makes the posting easier: in term 3 the target is 9 - 3 = 6, in term 5
        // it is 4. Only a scout whose office at the end of the career is Detached Duty gets the
        // throw.
        if (office_ == DetachedDuty && Roll(s_, "for Permanent Detached Duty", 2, 9 - c_.term) >= 0) {
            AddHistoryLine(s_, "Assigned to permanent Detached Duty");
            AddHistoryLine(s_, "Automatic Muster Benefit: Scout Ship");
            record.automatic = true;
        }
        EndCareer(s_, record, rank_, kScoutService, state, ServiceRanks(kScoutService));
    }

private:
    bool bureau() const { return division_ == kBureau; }

    bool enlist()
    {
        // Stays true when the character has passed a first year of schooling: then no enlistment
        // throw is made, and IsPossible is called without using its answer. For the others INT 6+
        // lowers the target of 7 by 1 and STR 8+ by 2, so a character with both needs 4.
        bool enlisted = true;
        if (PassedAnyFirstYear(s_))
            IsPossible(s_, -50, "Enlistment");
        else
            enlisted = Enlist(s_, kScoutService, 7 - CharacteristicDM(s_, INT, 6, 1) - CharacteristicDM(s_, STR, 8, 2));
        if (!enlisted)
            return false;
        c_.service = kScoutService;
        // Honours open the Bureau at rank 9; everyone else starts in the Field at rank 0. This is
        // decided separately from the enlistment throw above.
        const bool qualified = GraduatedWithHonours(s_);
        division_ = qualified ? kBureau : kField;
        rank_ = qualified ? 9 : 0;
        return true;
    }

    // Takes the division as an argument but does not store the result; callers pass it to
    // setOffice(). The names are laid out by throw so that the question can show what each total
    // means. Totals run from 2 to 12, hence the - 2: a 7 in the Field reads entry 5,
    // Communications, and an 8 in the Bureau reads entry 6, Operations.
    int selectOffice(int division)
    {
        const auto& table = kOfficeTables[at(division - kField)];
        std::array<std::string, 11> names;
        for (std::size_t i = 0; i < 11; ++i)
            names[i] = kOffices[at(table[i])];
        return table[at(ChooseYearAssignment(s_, "Select Office", names) - 2)];
    }

    // The one place that changes the office, so that the branch name on the character and the
    // panel keep up with office_.
    void setOffice(int office)
    {
        office_ = office;
        c_.branch = kOffices[at(office)];
        s_.redraw(Region::Service);
    }

    // The division is set before the office is drawn, and the rank is left to the callers, which
    // set it first because it differs between them.
    void toBureau()
    {
        AddHistoryLine(s_, "Transfer to Bureaucracy");
        division_ = kBureau;
        setOffice(selectOffice(kBureau));
    }

    int drawAssignment()
    {
        // An officer uses row 0 whatever the division; otherwise the Field gives 10 - 10 + 1 = row
        // 1 and the Bureau row 2. Transfer occurs only in the Field row, on a throw of 12.
        const auto& table = kYearTables[at(IsOfficer(rank_) ? 0 : division_ - kField + 1)];
        std::array<std::string, 11> names;
        for (std::size_t i = 0; i < 11; ++i)
            names[i] = kAssignments[at(table[i])];
        return table[at(ChooseYearAssignment(s_, "", names) - 2)];
    }

    // A table's six skills: entries 5 to 10 when its condition holds.
    SkillTable table(int t) const
    {
        // CharacteristicDM with a modifier of 1 serves as a yes or no test here. The rank and term
        // tests read the present values, so a promotion earlier in the same year can already open
        // the upper set. A graduate with honours, at rank 9, passes the default test from the
        // start.
        bool upper = false;
        switch (t) {
        case ScoutLife: upper = CharacteristicDM(s_, STR, 9, 1) == 1; break;
        case TechnicalTable: upper = CharacteristicDM(s_, EDU, 9, 1) == 1; break;
        case AdminRank: upper = rank_ > 11; break;
        case ExplorationTable:
        case CommunicationsTable:
        case SurveyTable:
        case FieldTable: upper = c_.term > 2; break;
        default: upper = rank_ > 8;
        }
        const ScoutTable& source = kSkillTables[at(t)];
        SkillTable record{source.name, {}};
        // The upper set starts four entries later, so entries 5 and 6 belong to both. For
        // Exploration it runs from Reconaissance to the second Gun Combat.
        for (std::size_t i = 0; i < 6; ++i)
            record.codes[i] = SkillCode(source.skills[i + (upper ? 4 : 0)]);
        return record;
    }

    // Builds the tables afresh for each gain, since rank, term or characteristics may have changed
    // since the last one. One skill is thrown over all the tables offered and raised by one level.
    void gainFrom(const std::vector<int>& tables)
    {
        SkillTables records;
        for (int t : tables)
            records.push_back(table(t));
        GainSkill(s_, RollSkill(s_, records), 1);
    }

    // Serves one year in a fixed order: assignment, survival, promotion, then school or skills.
    // Any state but Serving from the survival check ends the year at once, with no promotion or
    // skill.
    int year()
    {
        int assignment = drawAssignment();
        // Runs at most once: after toBureau() the next draw uses the officer or the Bureau row,
        // and neither holds Transfer. Field offices have no promotion throw, so the rank was still
        // 0; it becomes the current term number, just enough for the rank test in reenlist().
        while (assignment == Transfer && OfferOption(s_, "Transfer to the Bureaucracy office")) {
            rank_ = c_.term;
            SetRank(s_, "Re-ranked", kScoutService, rank_);
            toBureau();
            assignment = drawAssignment();
        }
        AddHistoryLine(s_, AgedText(s_, std::string("Assigned to ") + kAssignments[at(assignment)]));
        // A Transfer year that stays in the Field is served as a Routine year.
        const int column = assignment == Transfer ? Routine : assignment;
        const int state = Survival(s_, position::Staff, kScoutService, rank_, AssignmentKind::NonCombat,
                                   kSurvival[at(office_)][at(column)] - survivalModifier());
        if (state != career::Serving)
            return state;
        if (office_ >= Adminstration) {
            // PromotionRoll changes rank_ in place, so comparing it with the old value tells
            // whether the promotion came. It brings an extra skill, with the officers' table
            // judged by the new rank.
            const int before = rank_;
            const int modifier = office_ == Operations && CharacteristicDM(s_, INT, 9, 1) == 1 ? 1 : 0;
            PromotionRoll(s_, kScoutService, rank_, false,
                          kPromotion[at(office_ - Adminstration)][at(column)] - modifier);
            if (rank_ > before) {
                std::vector<int> tables = {ScoutLife, kOfficeTable[at(office_)]};
                if (IsOfficer(rank_))
                    tables.push_back(AdminRank);
                gainFrom(tables);
            }
        }
        // School takes the place of the year's ordinary skill check. It comes after the promotion
        // throw, so a Bureau scout can gain from both in one year.
        if (assignment == Training) {
            school();
            return state;
        }
        const int target = kSkill[at(office_)][at(column)];
        const bool war = assignment == WartimeMission || assignment == SpecialMission;
        // The dice are thrown only if IsPossible agrees, and a refusal ends in the same history
        // line as a failed throw. The tables add up: a Bureau officer on a Mission chooses among
        // five.
        if (IsPossible(s_, target, "Skill") && Roll(s_, " a Skill", 2, target) >= 0) {
            std::vector<int> tables = {ScoutLife, kOfficeTable[at(office_)]};
            if (war)
                tables.push_back(WarSpecial);
            if (IsOfficer(rank_))
                tables.push_back(AdminRank);
            if (bureau())
                tables.push_back(BureauTable);
            if (assignment == Mission)
                tables.push_back(FieldTable);
            gainFrom(tables);
        } else {
            AddHistoryLine(s_, "No Skill learnt this year");
        }
        // Wartime and special missions give this skill whether or not the check above succeeded,
        // so such a year can yield two.
        if (war) {
            AddHistoryLine(s_, "Additional training for mission:");
            gainFrom({WarSpecial});
        }
        return state;
    }

    // Subtracted from the survival target, so 1 is a help. Operations looks for Pilot at level 2
    // or more: a Special Mission there drops from 4 to 3.
    int survivalModifier() const
    {
        switch (office_) {
        case Adminstration: return CharacteristicDM(s_, INT, 9, 1);
        case Technical: return CharacteristicDM(s_, EDU, 10, 1);
        case DetachedDuty: return IsOfficer(rank_) ? 1 : 0;
        case Operations: return c_.skill(SkillCode("Pilot")) > 1 ? 1 : 0;
        default: return CharacteristicDM(s_, END, 9, 1);
        }
    }

    void school()
    {
        const auto& row = kSchoolTables[at(office_)];
        std::array<std::string, 6> names;
        for (std::size_t i = 0; i < 6; ++i)
            names[i] = row[i] == AdminSchool ? "Admin School" : kSchools[at(row[i])].name;
        // The answer runs from 1 to 6, one more than the index into the row. AdminSchool has to be
        // handled before kSchools is indexed, and it returns without any skill.
        const int school = row[at(ChooseSpecialAssignment(s_, "School Assignment", names) - 1)];
        if (school == AdminSchool) {
            // The school makes an administrator; it never lowers a rank held.
            rank_ = std::max(rank_, 9);
            SetRank(s_, "Promotion", kScoutService, rank_);
            toBureau();
            return;
        }
        const ScoutTable& source = kSchools[at(school)];
        SkillTable record{source.name, {}};
        for (std::size_t i = 0; i < 6; ++i)
            record.codes[i] = SkillCode(source.skills[i]);
        // Three of the schools give two skills. Each is thrown separately from the same six, so
        // the same skill can come up twice.
        const int count = school == ShipSchool || school == IntelligenceSchool || school == ContactSchool ? 2 : 1;
        for (int i = 0; i < count; ++i)
            GainSkill(s_, RollSkill(s_, {record}), 1);
    }

    int reenlist()
    {
        // A Bureau scout must have a rank no lower than the term number: rank 3 in term 4 means
        // leaving unless the rules are bent. Field scouts are exempt, as their rank stays at 0.
        // Passing this test does not replace the throw of 3 or more below.
        if (bureau() && rank_ < c_.term && !BendRules(s_, "You should fail re-enlistment for lack of promotions!"))
            return career::MusteredOut;
        if (Roll(s_, "Re-enlist at Term end", 2, 3) < 0)
            return career::MusteredOut;
        // The new office comes from the present division's table, so this never moves a scout
        // between Field and Bureau, and the draw may return the same office.
        if (OfferOption(s_, "Attempt to transfer office?")) {
            setOffice(selectOffice(division_));
            AddHistoryLine(s_, AgedText(s_, std::string("Transfer to ") + kOffices[at(office_)], 1));
        }
        return career::Serving;
    }

    // c_ refers to the character inside s_, so changes made by the shared rules are seen here at
    // once. The Session must outlive the Scout object.
    Session& s_;
    Character& c_;
    int division_ = kField;
    int office_ = 0;
    int rank_ = 0;
};

}  // namespace

void ScoutCareer(Session& s) { Scout(s).run(); }

}  // namespace chargen
