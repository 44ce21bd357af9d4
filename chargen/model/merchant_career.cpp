/*
 * Plays out a merchant career: enlistment in a line, a department, yearly assignments and
 * mustering out. Merchant::run() sets up line, department and rank, then hands year() and
 * reenlist() to ServeYears as callbacks and closes with EndCareer. The line's type selects the
 * assignment table, while department and assignment select the targets for survival, bonus and
 * skill. Rank is one number from 0 to 16, where 0 to 8 are enlisted and 9 up are officers, and its
 * name depends on the department. Most tables are indexed directly by the enums, so the order of
 * both must agree.
 */
#include "merchant_career.h"

#include "assignment.h"
#include "career.h"
#include "choice.h"
#include "college.h"
#include "muster.h"
#include "race_rules.h"
#include "roll.h"
#include "skill_roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace chargen {
namespace {

// Indexes the department tables and the first six rows of kSkillTables. FreeTrader must stay last,
// because reenlist() treats the values below it as the company departments.
enum Department { Administration, Deck, Engineering, Purser, Sales, FreeTrader };
constexpr int kDepartmentCount = 6;
constexpr std::array<const char*, kDepartmentCount> kDepartments = {"Administration", "Deck",  "Engineering",
                                                                    "Purser",         "Sales", "Free Trader"};
constexpr std::array<int, kDepartmentCount> kHighestRank = {13, 16, 13, 13, 13, 15};

// Indexed by rank - 9. In the Purser row, places 5 and 6 hold the medical titles that
// MerchantRankName() uses for ranks 11 and 12.
constexpr std::array<std::array<const char*, 8>, kDepartmentCount> kOfficerRanks = {{
    {"O0 Apprentice", "O1 Asst Manager", "O2 Manager", "O3 Asst Station Head", "O4 Station Head", "O5 !", "O6 !",
     "E  Deck Hand"},
    {"O0 Apprentice", "O1 4th Officer", "O2 3rd Officer", "O3 2nd Officer", "O4 1st Officer", "O5 Captain",
     "O6 Senior Captain", "O7 Line Commodore"},
    {"O0 Asst Drive Hand", "O1 Drive Hand", "O2 Asst Engineer", "O3 Engineer", "O4 Chief Engineer", "O5 !", "O6 !",
     "O7 !"},
    {"O0 Steward", "O1 Junior Purser", "O2 Asst Purser", "O3 Purser", "O4 Chief Purser", "O2 Asst Medic", "O3 Medic",
     "O7 !"},
    {"O0 Apprentice", "O1 Clerk", "O2 Asst Broker", "O3 Broker", "O4 Senior Broker", "O5 !", "O6 !", "O7 !"},
    {"E9 Deck Hand", "O1 4th Officer", "O2 3rd Officer", "O3 2nd Officer", "O4 1st Officer", "O5 Captain",
     "O6 Senior Captain", "O7 !"},
}};

// `type` picks the row of kYearTables: 0 and 1 are company lines, 2 is the free trader. `target`
// is the enlistment throw before characteristic modifiers.
struct Line {
    const char* name;
    int type;
    int target;
    char lowestPort;  // the smallest starport that qualifies
};
// Ordered from the top line to the free trader, since a transfer up or down moves one place. Type
// 1 has no Transfer Up in its year table and type 2 no Transfer Down, so the index stays within 0
// to 5.
constexpr std::array<Line, 6> kLines = {{{"Megacorporation", 1, 9, 'B'},
                                         {"Sector-wide", 1, 8, 'C'},
                                         {"Subsector-wide", 0, 7, 'D'},
                                         {"Interface", 0, 7, 'X'},
                                         {"Fledgling", 0, 7, 'X'},
                                         {"Free Trader", 2, 7, 'X'}}};
constexpr int kFreeTraderLine = 5;

// Route to Piracy must stay 1 to 7: year() subtracts 1 to get the column of the target tables.
enum Assignment {
    TransferUp,
    Route,
    Charter,
    Speculative,
    Exploratory,
    NoBusiness,
    Smuggling,
    Piracy,
    Special,
    TransferDown
};
constexpr std::array<const char*, 10> kAssignments = {
    "Transfer Up", "Route",     "Charter", "Speculative Trade", "Exploratory Trade",
    "No Business", "Smuggling", "Piracy",  "Special",           "Transfer Down"};

// By line type, index 1 to 13.
constexpr std::array<std::array<int, 13>, 3> kYearTables = {{
    {TransferDown, TransferDown, Route, Route, Route, Route, Charter, Speculative, Speculative, Exploratory,
     Exploratory, Special, TransferUp},
    {TransferDown, TransferDown, Route, Route, Route, Route, Route, Route, Charter, Exploratory, Speculative, Special,
     Special},
    {TransferUp, TransferUp, Route, Exploratory, Route, NoBusiness, Route, NoBusiness, Charter, Speculative,
     Exploratory, Smuggling, Piracy},
}};

// By department, assignment Route to Piracy.
using Targets = std::array<int, 7>;
// A target of -99 cannot be missed with two dice. Company departments fill four columns because
// their year tables contain no No Business, Smuggling or Piracy.
constexpr std::array<Targets, kDepartmentCount> kSurvival = {
    {{-99, -99, 3, 3}, {-99, 3, 3, 4}, {-99, -99, 3, 4}, {-99, -99, -99, 3}, {-99, -99, 3, 4}, {3, 4, 5, 5, 3, 6, 7}}};
// A target of 99 is beyond two dice, so bonus() ends such a year without a throw when IsPossible
// says no.
constexpr std::array<Targets, kDepartmentCount> kBonus = {{{99, 99, 11, 12},
                                                           {99, 99, 12, 11},
                                                           {99, 99, 11, 12},
                                                           {99, 99, 11, 12},
                                                           {99, 99, 8, 10},
                                                           {11, 10, 7, 8, 6, 5, 99}}};
constexpr std::array<Targets, kDepartmentCount> kSkill = {
    {{6, 5, 7, 8}, {7, 7, 6, 5}, {7, 6, 6, 5}, {6, 5, 7, 8}, {7, 6, 5, 5}, {7, 6, 5, 5, 5, 4, 3}}};
// Officers' available position by line type 0 and 1 and department 0 to 4.
constexpr std::array<std::array<int, 5>, 2> kPosition = {{{9, 10, 8, 6, 6}, {8, 9, 8, 7, 6}}};

constexpr std::array<const char*, 6> kBonusAmounts = {" 500", "1000", "2500", "5000", "5000", "5000"};

// Exam targets for the new rank 9 to 16.
constexpr std::array<std::array<int, 8>, kDepartmentCount> kExams = {{{5, 6, 7, 6, 7, 99, 99, 99},
                                                                      {6, 6, 6, 7, 7, 9, 8, 8},
                                                                      {5, 8, 7, 7, 9, 99, 99, 99},
                                                                      {5, 5, 5, 6, 6, 6, 7, 99},
                                                                      {5, 6, 7, 6, 7, 99, 99, 99},
                                                                      {6, 6, 7, 7, 9, 8, 99, 99}}};
// The level of a named skill that a candidate needs for the promotion exam; a null name, as used
// in promotionExam(), means no requirement.
struct Requirement {
    const char* skill;
    int level;
};
// For the new rank 10 to 13.
constexpr std::array<std::array<Requirement, 4>, kDepartmentCount> kRequirements = {{
    {{{"Administration", 1}, {"Administration", 2}, {"Administration", 3}, {"Liaison", 2}}},
    {{{"Navigation", 1}, {"Administration", 1}, {"Ships Boat", 1}, {"Pilot", 1}}},
    {{{"Electronics", 1}, {"Engineering", 1}, {"Engineering", 2}, {"Engineering", 3}}},
    {{{"Steward", 1}, {"Steward", 2}, {"Liaison", 1}, {"Administration", 1}}},
    {{{"Trader", 1}, {"Broker", 1}, {"Broker", 2}, {"Broker", 3}}},
    {{{"Engineering", 1}, {"Navigation", 1}, {"Pilot", 1}, {"Legal", 1}}},
}};

// The first ten values index kSchools. Commission and DepartmentTest come after them and are
// handled before that table is read.
enum SpecialAssignment {
    SecuritySchool,
    HelmTraining,
    DriveTraining,
    StewardTraining,
    CommandSchool,
    DeckSchool,
    EngineeringSchool,
    PurserSchool,
    BusinessSchool,
    TradeStation,
    Commission,
    DepartmentTest
};
constexpr std::array<const char*, 12> kSpecialNames = {
    "Security School",    "Helm Training", "Drive Training",  "Steward Training", "Command School", "Deck School",
    "Engineering School", "Purser School", "Business School", "Trade Station",    "Commission",     "Department Test"};
// Rows 0 and 1 are for enlisted ranks, 2 and 3 for officers; the second of each pair applies with
// the modifier worked out in specialAssignment(). Commission appears in the enlisted rows alone,
// so it cannot lower an officer's rank.
constexpr std::array<std::array<int, 6>, 4> kSpecialTables = {{
    {SecuritySchool, TradeStation, HelmTraining, DriveTraining, StewardTraining, Commission},
    {TradeStation, HelmTraining, DriveTraining, StewardTraining, Commission, Commission},
    {TradeStation, CommandSchool, DeckSchool, EngineeringSchool, PurserSchool, BusinessSchool},
    {CommandSchool, DeckSchool, EngineeringSchool, PurserSchool, BusinessSchool, DepartmentTest},
}};

// Graduates may be moved to `department`, which is why the schools name one where training leads
// to a transfer.
struct MerchantSchool {
    int target;
    std::initializer_list<const char*> skills;
    int department;  // -1 no transfer
};
const std::array<MerchantSchool, 10> kSchools = {{
    {4, {"Brawling", "Computer", "Vacuum Suit", "Zero-G Environ"}, -1},
    {5, {"Pilot", "Navigation", "Ship Sensors", "Ships Boat"}, Deck},
    {5, {"Electronics", "Engineering", "Gravitics", "Mechanic"}, Engineering},
    {4, {"Administration", "Liaison", "Steward"}, Purser},
    {5, {"Administration", "Leader", "Legal", "Ship Tactics"}, Deck},
    {5, {"Communications", "Computer", "Gunnery"}, Deck},
    {5, {"Administration", "Computer", "Electronics", "Engineering", "Gravitics", "Mechanic"}, Engineering},
    {4, {"Administration", "Computer", "Liaison"}, Purser},
    {5, {"Administration", "Computer", "Legal", "Liaison"}, Sales},
    {4, {"Broker", "Liaison"}, Administration},
}};

struct NamedSkills {
    const char* name;
    std::array<const char*, 6> skills;
};
// Continues the Department numbering, so a department value and one of these can stand side by
// side in the list of tables that skill() builds.
enum SkillTableIndex {
    MedicalTable = 6,
    MerchantLife,
    Shipboard,
    Officer,
    General,
    Master,
    PlanetLife,
    FreeTraderService,
    FreeTraderBusiness
};
const std::array<NamedSkills, 15> kSkillTables = {{
    {"Administration", {"Administration", "Liaison", "Bribery", "Administration", "Administration", "Streetwise"}},
    {"Deck", {"Trader", "Administration", "Pilot", "Legal", "Ships Boat", "Leader"}},
    {"Engineering", {"Mechanic", "Electronics", "Engineering", "Administration", "Engineering", "Gravitics"}},
    {"Purser", {"Steward", "Medical", "Liaison", "Gunnery", "Steward", "Liaison"}},
    {"Sales", {"Trader", "Broker", "Computer", "Liaison", "Trader", "Broker"}},
    {"Free Trader", {"Dexterity", "Brawling", "Streetwise", "Forgery", "Bribery", "Legal"}},
    {"Medical", {"Steward", "Medical", "Medical", "Medical", "Computer", "Medical"}},
    {"Merchant Life", {"Brawling", "Carousing", "Gambling", "Trader", "Education", "Carousing"}},
    {"Shipboard", {"Gambling", "Blade Combat", "Vacuum Suit", "Zero-G Environ", "Communications", "JOT"}},
    {"Officer", {"Brawling", "Vehicle", "Ships Boat", "Gun Combat", "Liaison", "Liaison"}},
    {"General", {"Streetwise", "Broker", "Trader", "Liaison", "Administration", "Legal"}},
    {"Master", {"Administration", "Computer", "Navigation", "Pilot", "Leader", "Bribery"}},
    {"Planet Life", {"Gun Combat", "Streetwise", "Vacuum Suit", "Vacuum Suit", "Gun Combat", "Brawling"}},
    {"Fr Trd Service", {"Steward", "Trader", "Broker", "Administration", "Gunnery", "Leader"}},
    {"Fr Trd Business", {"Engineering", "Navigation", "Steward", "Legal", "Pilot", "Broker"}},
}};

// Shared by every merchant, so run() changes a copy when it sets `automatic`.
const MusterRecord kMuster = {{0, 30, 33, 5, 5, 0, 21}, {10, 50, 50, 100, 200, 500, 500}, false};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

class Merchant {
public:
    explicit Merchant(Session& s) : s_(s), c_(s.character) {}

    // The department has to be chosen before the rank is confirmed, because the rank's name and
    // its upper limit both come from it.
    void run()
    {
        if (!enlist())
            return;
        ResetTermFlags(s_);
        selectDepartment();
        ConfirmRank(s_, rank_, scale(), kHighestRank[at(department_)]);
        AddHistoryLine(s_, std::string("Entered ") + kDepartments[at(department_)]);
        c_.term = 1;
        c_.year = 1;
        const int state = ServeYears(
            s_, [this] { return year(); }, [this] { return reenlist(); });
        MusterRecord record = kMuster;
        // Holds for free traders of rank 14 and 15, the O5 and O6 titles.
        record.automatic = department_ == FreeTrader && rank_ > 13;
        EndCareer(s_, record, rank_, kMerchantService, state, scale());
        if (department_ != FreeTrader)
            AddHistoryLine(s_, "Reduced passage on company ships");
    }

private:
    // The name function reads the current department and medical state whenever it is called, but
    // the highest rank is fixed when the scale is made. Ask for a new scale after a change of
    // department.
    RankScale scale()
    {
        return {[this](int rank) { return MerchantRankName(department_, rank, medic_); },
                kHighestRank[at(department_)]};
    }

    int level(const char* skill) const { return c_.skill(SkillCode(skill)); }
    // True when at least one of the skills is at level 2 or higher. Callers use the result as a
    // modifier of 0 or 1.
    bool above1(std::initializer_list<const char*> skills) const
    {
        return std::any_of(skills.begin(), skills.end(), [this](const char* k) { return level(k) > 1; });
    }
    bool executive() const { return above1({"Administration", "Liaison", "Bribery", "Streetwise"}); }
    bool sales() const { return above1({"Broker", "Trader"}); }
    int type() const { return kLines[at(line_)].type; }
    bool freeTraderLine() const { return line_ == kFreeTraderLine; }

    // Letters sort from best to worst, so port C passes a line with lowest port C or D but not B.
    // Port X passes only the lines marked X.
    bool portQualifies(int line) const
    {
        const char port = s_.homeworld.digit(WorldDigit::Starport);
        return port >= 'A' && port <= kLines[at(line)].lowestPort;
    }

    // Loops until a line accepts the character or "Other career" is picked, which returns false
    // and ends the career before anything is set. Honours graduates get the line they pick without
    // the port check or the throw.
    bool enlist()
    {
        const bool honours = GraduatedWithHonours(s_);
        std::array<bool, 6> tried{};
        for (;;) {
            for (int i = 0; i < 6; ++i)
                SetChoiceMarked(s_, i + 1, kLines[at(i)].name, portQualifies(i) && !tried[at(i)]);
            SetChoice(s_, 7, "Other career");
            const int line = Choose(s_, "Select a Merchant Line to enlist", 7, 0) - 1;
            if (line == 6)
                return false;
            bool enlisted = false;
            if (honours) {
                IsPossible(s_, -50, "Enlistment");
                enlisted = true;
            } else {
                // Refusing to bend the rule goes back to the menu with nothing recorded; agreeing
                // lets the attempt go on.
                if (!portQualifies(line) && !BendRules(s_, "Your homeworld starport is too small for that line"))
                    continue;
                if (tried[at(line)] && !BendRules(s_, "You have already failed entry for that line"))
                    continue;
                // Marked before the throw, so a failure shows in the next round of the menu as a
                // line already tried.
                tried[at(line)] = true;
                enlisted =
                    Enlist(s_, kMerchantService,
                           kLines[at(line)].target - CharacteristicDM(s_, STR, 7, 1) - CharacteristicDM(s_, INT, 6, 2));
            }
            if (enlisted) {
                line_ = line;
                AddHistoryLine(s_, std::string(kLines[at(line)].name) + " merchant line");
                rank_ = 0;
                position_ = 0;
                c_.service = kMerchantService;
                return true;
            }
        }
    }

    void setRank(const std::string& message) { SetRank(s_, message, scale(), rank_); }

    // Every change of department goes through here. It notes the department for later transfers,
    // judges the medical branch afresh from the Medical skill, and sets the rank again because the
    // same number has another title elsewhere. Department and medical state must be updated before
    // setRank(), which names the rank from them.
    void setDepartment(int d)
    {
        department_ = d;
        workedIn_[at(d)] = true;
        c_.branch = kDepartments[at(d)];
        medic_ = level("Medical") > 1;
        setRank("Re-ranked");
    }

    void selectDepartment()
    {
        if (freeTraderLine()) {
            setDepartment(FreeTrader);
            return;
        }
        // One row per company line type, read by a throw of 1 to 6. Administration is in neither
        // row; it is reached through the Trade Station assignment.
        static constexpr std::array<std::array<int, 6>, 2> kByType = {
            {{Purser, Purser, Purser, Engineering, Engineering, Deck},
             {Purser, Purser, Purser, Sales, Engineering, Engineering}}};
        const auto& table = kByType[at(type())];
        std::array<std::string, 6> names;
        for (std::size_t i = 0; i < 6; ++i)
            names[i] = kDepartments[at(table[i])];
        setDepartment(table[at(ChooseSpecialAssignment(s_, "Select Department", names) - 1)]);
    }

    // The result has to stay within -1 to 1: added to a throw of 2 to 12, less 1, it indexes the
    // 13 columns of kYearTables. Company officers of rank 13 and up escape the -1.
    int yearModifier() const
    {
        if (type() == 2)
            return CharacteristicDM(s_, SOC, 6, 1) - 1;
        return CharacteristicDM(s_, EDU, 7, 1) - (rank_ < 13 ? 1 : 0);
    }

    int drawAssignment()
    {
        const int modifier = yearModifier();
        const auto& table = kYearTables[at(type())];
        std::array<std::string, 11> names;
        // Labels each throw with the assignment it leads to, using the same index as the return
        // below; change both together. For line type 0 with modifier 1, a throw of 12 reads index
        // 12, Transfer Up; with modifier -1, a throw of 7 reads index 5, Route.
        for (int roll = 2; roll <= 12; ++roll)
            names[at(roll - 2)] = kAssignments[at(table[at(roll + modifier - 1)])];
        return table[at(ChooseYearAssignment(s_, "", names) + modifier - 1)];
    }

    // A move between two company lines keeps the department. Joining the free traders forces
    // theirs, and leaving them calls for a new company department.
    void changeLine(int line)
    {
        const bool wasFreeTrader = freeTraderLine();
        line_ = line;
        AddHistoryLine(s_, std::string("Recruited by a ") + kLines[at(line)].name + " merchant line");
        if (freeTraderLine()) {
            // The free trader's title at rank 9 is still a deck hand, so a company officer of that
            // rank enters at 10, the first officer title there.
            if (rank_ == 9)
                rank_ = 10;
            setDepartment(FreeTrader);
        } else if (wasFreeTrader) {
            selectDepartment();
        }
    }

    // Draws until an assignment stands: a transfer changes the line and draws again from the new
    // line's table, and a commission also earns another draw. The order after that matters, since
    // the position found first decides whether an officer may be examined, and a promotion already
    // counts for the skill tables of the same year.
    int year()
    {
        int assignment = 0;
        for (;;) {
            assignment = drawAssignment();
            if (assignment == TransferUp || assignment == TransferDown)
                changeLine(line_ + (assignment == TransferUp ? -1 : 1));
            else if (assignment != Special || !specialAssignment())
                break;
        }
        // A school or department test takes up the whole year, with no survival, bonus or skill
        // throw.
        if (assignment == Special)
            return career::Serving;
        AddHistoryLine(s_, AgedText(s_, std::string("Assigned to ") + kAssignments[at(assignment)]));
        availablePosition();
        const int column = assignment - 1;
        const int state = Survival(s_, position::Staff, kMerchantService, rank_, AssignmentKind::NonCombat,
                                   kSurvival[at(department_)][at(column)] - survivalModifier());
        // Any state other than Serving ends the year here, before bonus, exam and skill.
        if (state != career::Serving)
            return state;
        bonus(kBonus[at(department_)][at(column)]);
        promotionExam(assignment == Route, false);
        skill(kSkill[at(department_)][at(column)]);
        return state;
    }

    // Officers throw for a post at their own rank; on a failure they serve one rank lower this
    // year, which promotionExam() holds against them. Enlisted ranks get their own rank without a
    // throw.
    void availablePosition()
    {
        position_ = rank_;
        if (!IsOfficer(rank_))
            return;
        // INT helps everyone, EDU the company officers alone. A type 1 Deck officer starts from 9
        // and needs 7 when each modifier is 1; a free trader with the INT modifier needs 7 as
        // well.
        const int target =
            freeTraderLine() ? 8 : kPosition[at(type())][at(department_)] - CharacteristicDM(s_, EDU, 9, 1);
        if (Roll(s_, "Available position", 2, target - CharacteristicDM(s_, INT, 9, 1)) < 0) {
            position_ = rank_ - 1;
            AddHistoryLine(s_, "No available position: serving as " + MerchantRankName(department_, position_, medic_));
        }
    }

    // Subtracted from the survival target, so a suitable skill above level 1 makes survival easier
    // by 1. Deck and Purser get nothing.
    int survivalModifier() const
    {
        switch (department_) {
        case Administration: return executive();
        case Engineering: return above1({"Electronics", "Mechanic", "Engineering", "Administration", "Gravitics"});
        case Sales: return sales();
        case FreeTrader: return level("Pilot") > 1;
        default: return 0;
        }
    }

    void bonus(int target)
    {
        int modifier = 0;
        switch (department_) {
        case Administration: modifier = executive(); break;
        case Purser: modifier = level("Steward") > 1; break;
        case Sales: modifier = sales(); break;
        case FreeTrader: modifier = level("Trader") > 1; break;
        default: break;
        }
        // The throw is skipped when the bonus is impossible. On success a second throw of 1 to 6
        // picks the amount, half of its faces paying 5000.
        if (IsPossible(s_, target - modifier, "Bonus") && Roll(s_, "for Bonus", 2, target - modifier) >= 0) {
            std::array<std::string, 6> amounts;
            std::copy(kBonusAmounts.begin(), kBonusAmounts.end(), amounts.begin());
            AddHistoryLine(s_, std::string("Bonus of CR") +
                                   kBonusAmounts[at(ChooseSpecialAssignment(s_, "Bonus (CR)", amounts) - 1)]);
        }
    }

    // Tries for the next rank. `special` marks the department test, which waives the rules on
    // assignment, position and required skill but still needs the throw and a rank left to gain.
    void promotionExam(bool routeYear, bool special)
    {
        if (rank_ >= kHighestRank[at(department_)])
            return;
        if (!special) {
            // Enlisted ranks are examined in Route years and officers when they serve at their
            // full rank, unless the user agrees to bend the rule.
            if (!IsOfficer(rank_) && !routeYear && !BendRules(s_, "You can only be examined on Route assignments"))
                return;
            if (IsOfficer(rank_) && position_ < rank_ &&
                !BendRules(s_, "You cannot be examined when serving at a lower rank"))
                return;
        }
        // Passing lifts an enlisted character of whatever grade straight to the first officer
        // rank: 9, or 10 for a free trader. An officer rises by one.
        const int newRank = IsOfficer(rank_) ? rank_ + 1 : department_ == FreeTrader ? 10 : 9;
        // Kept apart from medic_ until the throw succeeds, so a failed exam does not change the
        // present title.
        bool medic = medic_;
        Requirement need{nullptr, 0};
        if (newRank >= 10 && newRank <= 13)
            need = kRequirements[at(department_)][at(newRank - 10)];
        else if (newRank == 14 && department_ == Deck)
            need = {"Legal", 1};
        // Electronics at level 1 meets the table's demand; without it Gravitics at level 1 serves
        // instead.
        if (department_ == Engineering && newRank == 10 && level("Electronics") <= 0)
            need = {"Gravitics", 1};
        // Ranks 11 and 12 have a medical title beside the purser's. Taking it replaces the Steward
        // or Liaison requirement with Medical 1 or 2.
        if (department_ == Purser && (newRank == 11 || newRank == 12)) {
            const int medical = newRank - 10;
            medic = OfferOption(s_, "Apply for medical work? Need Medic-" + NumberText(medical, 0));
            if (medic)
                need = {"Medical", medical};
        }
        if (!special && need.skill && level(need.skill) < need.level &&
            !BendRules(s_, std::string("The promotion exam requires you to have ") + need.skill + "-" +
                               NumberText(need.level, 0)))
            return;
        // Business School lowers the target by 1 for ranks 15 and 16: a Deck officer going for 15
        // then needs 7, not 8.
        const int target = kExams[at(department_)][at(newRank - 9)] - (newRank > 14 && businessSchool_ ? 1 : 0);
        if (Roll(s_, "Promotion exam", 2, target) >= 0) {
            rank_ = newRank;
            medic_ = medic;
            setRank("Promoted");
        }
    }

    void skill(int target)
    {
        const int modifier = department_ == Administration ? executive() : department_ == Sales ? sales() : 0;
        if (Roll(s_, " a Skill", 2, target - modifier) < 0) {
            AddHistoryLine(s_, "No Skill learnt this year");
            return;
        }
        // Collects the tables the character may throw on. An officer in medical work under the
        // Purser gets Merchant Life, Medical, Shipboard, Officer and General; an enlisted engineer
        // gets Merchant Life, Engineering and Shipboard.
        std::vector<int> tables = {MerchantLife, department_ == Purser && medic_ ? int{MedicalTable} : department_};
        tables.push_back(department_ == Administration || department_ == Sales ? PlanetLife : Shipboard);
        if (IsOfficer(rank_))
            tables.push_back(Officer);
        if (department_ == Deck && rank_ > 12)
            tables.push_back(Master);
        if (department_ == FreeTrader) {
            tables.push_back(FreeTraderService);
            tables.push_back(FreeTraderBusiness);
        }
        if (department_ != Engineering && department_ != FreeTrader)
            tables.push_back(General);
        SkillTables records;
        for (int t : tables) {
            SkillTable record{kSkillTables[at(t)].name, {}};
            for (std::size_t i = 0; i < 6; ++i)
                record.codes[i] = SkillCode(kSkillTables[at(t)].skills[i]);
            records.push_back(record);
        }
        GainSkill(s_, RollSkill(s_, records), 1);
    }

    // Answers whether the assignment is drawn again (after a commission).
    bool specialAssignment()
    {
        // An EDU modifier, or rank 13 and up outside Deck, moves to the second row of the pair. A
        // Sales officer of rank 13 reads row 2 + 1 = 3, an enlisted character without the modifier
        // row 0.
        const int modifier = CharacteristicDM(s_, EDU, 9, 1) == 1 || (rank_ >= 13 && department_ != Deck) ? 1 : 0;
        const auto& row = kSpecialTables[at((IsOfficer(rank_) ? 2 : 0) + modifier)];
        std::array<std::string, 6> names;
        for (std::size_t i = 0; i < 6; ++i)
            names[i] = kSpecialNames[at(row[i])];
        const int special = row[at(ChooseSpecialAssignment(s_, "Special Assignment", names) - 1)];
        AddHistoryLine(s_, AgedText(s_, std::string("Special assignment to ") + kSpecialNames[at(special)]));
        if (special == Commission) {
            rank_ = freeTraderLine() ? 10 : 9;
            setRank("Commissioned");
            // year() draws again after a commission, so the position must not be left at the old
            // enlisted rank.
            position_ = rank_;
            return true;
        }
        if (special == DepartmentTest) {
            promotionExam(false, true);
            return false;
        }
        const MerchantSchool& school = kSchools[at(special)];
        // Trade Station gives a level of Trader on top of the school's own skills.
        if (special == TradeStation)
            GainSkill(s_, SkillCode("Trader"), 1);
        if (special == BusinessSchool)
            businessSchool_ = true;
        School training{school.target, {}};
        for (const char* k : school.skills)
            training.skills.push_back(SkillCode(k));
        SchoolTraining(s_, training);
        // Ranks 14 and up stay where they are, as does anyone already in the school's department.
        if (school.department >= 0 && rank_ < 14 && school.department != department_) {
            setDepartment(school.department);
            AddHistoryLine(s_, std::string("Automatic transfer to ") + kDepartments[at(department_)]);
        }
        return false;
    }

    // Called as the term-end callback. A failed throw musters out before the promotion and the
    // transfer offer are reached; the target is 3 from rank 13 up, otherwise 4.
    int reenlist()
    {
        if (Roll(s_, "Re-enlist at Term end", 2, rank_ >= 13 ? 3 : 4) < 0)
            return career::MusteredOut;
        // Enlisted ranks rise by one each term up to 8, shown as E9. Officer ranks are gained by
        // exam or commission instead.
        if (rank_ < 8) {
            ++rank_;
            setRank("Term-end Promotion");
        }
        // Transfers stay among the company departments.
        std::vector<int> worked;
        for (int d = 0; d < FreeTrader; ++d)
            if (workedIn_[at(d)])
                worked.push_back(d);
        // A transfer needs at least two company departments already worked in, so there is a real
        // choice; free traders are not asked. Picking the present department changes nothing.
        if (!freeTraderLine() && worked.size() >= 2 && OfferTransfer(s_, 0)) {
            for (std::size_t i = 0; i < worked.size(); ++i)
                SetChoice(s_, static_cast<int>(i) + 1, kDepartments[at(worked[i])]);
            const int d = worked[at(
                Choose(s_, "Select new department (or same to continue)", static_cast<int>(worked.size()), 0) - 1)];
            if (d != department_) {
                setDepartment(d);
                AddHistoryLine(s_, AgedText(s_, std::string("Transfer to ") + kDepartments[at(d)], 1));
            }
        }
        return career::Serving;
    }

    Session& s_;
    Character& c_;
    // Index into kLines; department_ and rank_ index the department tables, so enlist() and
    // selectDepartment() must run before the first year.
    int line_ = 0;
    int department_ = 0;
    int rank_ = 0;
    // The rank served at this year: rank_, or one less when an officer finds no post.
    int position_ = 0;
    // Gives ranks 11 and 12 of the Purser their medical titles and swaps the Purser skill table
    // for the Medical one.
    bool medic_ = false;
    bool businessSchool_ = false;
    // Departments served in so far, filled by setDepartment() and read when a transfer is offered.
    std::array<bool, kDepartmentCount> workedIn_{};
};

}  // namespace

// Clamps both arguments, so out-of-range values still get a title. Rank 0 becomes E1 and rank 8
// E9, by replacing the blank after the E.
std::string MerchantRankName(int department, int rank, bool medic)
{
    rank = std::clamp(rank, 0, 16);
    if (rank <= 8) {
        std::string name = "E  Deck Hand";
        name[1] = static_cast<char>('1' + rank);
        return name;
    }
    // Moves ranks 11 and 12 to 14 and 15, which index places 5 and 6 of the Purser row: the Asst
    // Medic and Medic titles.
    if (department == Purser && medic && (rank == 11 || rank == 12))
        rank += 3;
    return kOfficerRanks[at(std::clamp(department, 0, kDepartmentCount - 1))][at(rank - 9)];
}

// The line, department and rank live in this temporary object, so a second merchant career starts
// afresh.
void MerchantCareer(Session& s) { Merchant(s).run(); }

}  // namespace chargen
