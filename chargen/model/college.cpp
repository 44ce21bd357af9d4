/*
 * Plays the education a character may seek before or beside a career: choosing an institution,
 * admission, the first year, graduation and the skills gained. SelectCollege loops over the menu
 * and calls attend, which handles refusals and then runs the routine of the chosen institution.
 * These routines share an Attempt, whose steps make the rolls, write the history and store the
 * results in that institution's CollegeRecord. The stored results decide which schools the next
 * pass of the menu offers, so the steps must run in order: admission, first year, graduation.
 */
#include "college.h"

#include "aging.h"
#include "career.h"
#include "choice.h"
#include "reset.h"
#include "roll.h"
#include "skill_roll.h"
#include "skills.h"
#include "text_helpers.h"

#include <array>
#include <initializer_list>

namespace chargen {
namespace {

// In the order of enum Institution, whose values index this table as well as Session::college.
constexpr std::array<std::string_view, kInstitutionCount> kNames = {
    "College", "Military Academy", "Naval Academy", "Merchant Academy", "Flight School", "Medical School"};

// A characteristic check: the modifier when the characteristic reaches the threshold.
struct Dm {
    int index, threshold, modifier;
};

// Callers subtract the result from a target, so a positive modifier makes the roll easier: a
// target of 9 with a modifier of 2 becomes 7.
int dm(const Session& s, Dm d) { return CharacteristicDM(s, d.index, d.threshold, d.modifier); }

// One try at one institution. It keeps references to the session and to the record inside it, so
// it must not outlive the session; attend creates one for each application.
class Attempt {
public:
    Attempt(Session& s, int e) : s_(s), e_(e), record_(s.college[static_cast<std::size_t>(e)]) {}

    std::string name() const { return std::string(kNames[static_cast<std::size_t>(e_)]); }

    // Overwrites the record's earlier state. A failure leaves 2, which makes attend ask about a
    // retry the next time and keeps SelectCollege from reopening the school.
    bool admission(int target, Dm d)
    {
        const bool admitted = Roll(s_, "Admission to " + name(), 2, target - dm(s_, d)) >= 0;
        AddHistoryLine(s_, admitted ? "-Admitted to " + name() : std::string("-Failed Admission"));
        record_.admission = admitted ? 3 : 2;
        return admitted;
    }

    bool firstYear(int target, Dm d)
    {
        // The year passes before the roll, so a failed first year costs a year of age too.
        AgeCharacter(s_, 1);
        const bool passed = Roll(s_, "Success in first year", 2, target - dm(s_, d)) >= 0;
        AddHistoryLine(s_, passed ? "-Succeeded in first year" : "-Failed first year exams");
        record_.firstYear = passed;
        if (passed)
            AddBrowniePoints(s_, 1);
        return passed;
    }

    // Rolls once on a table of six education gains. The first 1 - a entries give +1 and the later
    // ones rise by one each: a = -1 gives 1, 1, 2, 3, 4, 5 and a = -3 gives 1, 1, 1, 1, 2, 3. `a`
    // must be -1 or less, because 0 would need a +6 entry and the skill list ends at "Education
    // +5".
    void educationGain(int a)
    {
        SkillTable table{"Education", {}};
        const int plain = 1 - a;
        for (int i = 0; i < 6; ++i) {
            const int gain = i < plain ? 1 : i - plain + 2;
            table.codes[static_cast<std::size_t>(i)] = gain == 1 ? SkillCode("Education") : educationPlus(gain);
        }
        const int code = RollSkill(s_, {table});
        // Turns the rolled code back into an amount. The codes of "Education +2" to "Education +5"
        // are consecutive, so "Education +4" lies 2 above the first and gives 4; plain "Education"
        // lies outside that run and is handled apart.
        GainSkill(s_, SkillCode("Education"), code == SkillCode("Education") ? 1 : code - educationPlus(2) + 2);
    }

    // Failing this roll only loses the honours and their point; the character has graduated either
    // way.
    bool graduation(int target, Dm d)
    {
        const bool honours = Roll(s_, "Graduation with Honours", 2, target - dm(s_, d)) >= 0;
        AddHistoryLine(s_, honours ? "-Graduated with Honours" : "-Graduated (no honours)");
        record_.honours = honours;
        if (honours)
            AddBrowniePoints(s_, 1);
        return honours;
    }

    // Returns true when the player goes on against the rules and false when the refusal is
    // accepted, which is also the default button. Both outcomes go into the history.
    bool acceptDefeat(const std::string& reason, const std::string& word)
    {
        SetChoice(s_, 1, word + " entry");
        SetChoice(s_, 2, "Accept Defeat");
        if (Choose(s_, "You have " + reason + " for the " + name(), 2, 2) == 1) {
            AddHistoryLine(s_, "Forced Application (" + reason + ")");
            return true;
        }
        AddHistoryLine(s_, "Rejected - " + reason);
        return false;
    }

    // Each entry is a roll of its own, so a skill listed twice can be gained twice.
    void skillRolls(std::initializer_list<const char*> skills)
    {
        for (const char* skill : skills)
            if (Roll(s_, "Skill " + std::string(skill), 1, 4) >= 0)
                GainSkill(s_, SkillCode(skill), 1);
    }

    void atLeastOne(const char* skill) { GainSkill(s_, SkillCode(skill), 65); }

    CollegeRecord& record() { return record_; }

private:
    // Relies on the four "Education +n" names standing next to each other in the skill list.
    static int educationPlus(int gain) { return SkillCode("Education +2") + gain - 2; }

    Session& s_;
    int e_;
    CollegeRecord& record_;
};

void college(Session& s, Attempt& a)
{
    // The || stops at a failed admission, so a refused character neither ages nor rolls for the
    // first year.
    if (!a.admission(9, {EDU, 9, 2}) || !a.firstYear(7, {INT, 8, 2}))
        return;
    AgeCharacter(s, 3);
    SetChoice(s, 1, "Army (OTC)");
    SetChoice(s, 2, "Navy (NOTC)");
    SetChoice(s, 3, "Don't Apply");
    // A reference into the record. With honours, a value above 1 here also opens the flight school
    // in SelectCollege, so a failed course (1) must stay distinct from a passed one (2 or 3).
    int& otc = a.record().qualification;
    switch (Choose(s, "If you wish you may apply for Officer Training", 3, 1)) {
    case 1: {
        const bool achieved = Roll(s, "Success at OTC", 2, 8 - CharacteristicDM(s, SOC, 8, 1)) >= 0;
        AddHistoryLine(s, achieved ? "-Achieved Army OTC" : "-Failed Army OTC");
        otc = achieved ? 2 : 1;
        break;
    }
    case 2: {
        const bool achieved = Roll(s, "Success at NOTC", 2, 9 - CharacteristicDM(s, SOC, 10, 1)) >= 0;
        AddHistoryLine(s, achieved ? "-Achieved Naval OTC" : "-Failed Naval OTC");
        otc = achieved ? 3 : 1;
        break;
    }
    default: otc = 0;
    }
    a.educationGain(CharacteristicDM(s, INT, 9, 1) - 2);
    if (a.graduation(10, {INT, 10, 1})) {
        // Honours bring a low EDU up to 10: at 7 the gain is 10 - 7 = 3, and from 9 upwards it is
        // 1. The value is read after educationGain, so the gap is measured from what that roll
        // left.
        const int edu = s.character.stat(EDU);
        GainSkill(s, SkillCode("Education"), edu > 9 ? 1 : 10 - edu);
    }
    s.redraw(Region::Characteristics);
}

// The course common to the three academies. Returns false when admission or the first year fails;
// true means the full course was served, with or without honours, so the caller may grant the
// academy's skills.
bool academy(Session& s, Attempt& a, int admission, Dm admissionDm, Dm firstYearDm, int qualification)
{
    if (!a.admission(admission, admissionDm) || !a.firstYear(9, firstYearDm))
        return false;
    AgeCharacter(s, 3);
    a.record().qualification = qualification;
    // One less than at the college, so the table has one more plain +1 entry: INT 9 or more
    // normally gives a = -2 here and -1 there.
    a.educationGain(CharacteristicDM(s, INT, 9, 1) - 3);
    a.graduation(9, {INT, 9, 1});
    return true;
}

void flightSchool(Session& s, Attempt& a)
{
    const CollegeRecord& naval = s.college[NavalAcademy];
    // Only a character who passed the naval first year but has no naval honours must roll; the
    // others enter without one.
    if (naval.firstYear && !naval.honours) {
        if (!a.admission(9, {DEX, 9, 1}))
            return;
    } else {
        AddHistoryLine(s, "-Automatic admission to School");
        // Attempt::admission is skipped on this path, so its result is stored by hand.
        a.record().admission = 3;
    }
    if (!a.firstYear(7, {INT, 8, 1}))
        return;
    a.record().qualification = 3;
    a.atLeastOne("Pilot");
    a.skillRolls({"Navigation", "Pilot", "Pilot", "Ships Boat"});
}

void medicalSchool(Session& s, Attempt& a)
{
    if (!a.admission(9, {EDU, 9, 2}) || !a.firstYear(8, {EDU, 8, 2}))
        return;
    a.atLeastOne("Medical");
    a.skillRolls({"Medical", "Medical"});
    GainSkill(s, SkillCode("Administration"), 1);
    // The skills above are already granted, so missing the honours loses only the two extra gains.
    if (a.graduation(11, {EDU, 11, 1})) {
        GainSkill(s, SkillCode("Medical"), 1);
        GainSkill(s, kComputer, 1);
    }
}

// Runs one application. Braces in the menu do not disable an item, so the entry conditions are
// checked here, and the player may override each of them. Accepting a refusal returns before any
// admission roll and leaves the record as it was.
void attend(Session& s, int e)
{
    Attempt a(s, e);
    if (a.record().admission == 2 && !a.acceptDefeat("already failed admission", "Retry"))
        return;
    switch (e) {
    case College: college(s, a); break;
    case MilitaryAcademy:
        if (s.character.stat(SOC) < 6 && !a.acceptDefeat("too low a SOC (require 6+)", "Force"))
            return;
        if (academy(s, a, 10, {STR, 10, 2}, {EDU, 8, 2}, 2)) {
            a.skillRolls({"Tactics", "Leader", "Administration", "Fwd Observer", "Heavy Weapons", "Computer"});
            // The homeworld's tech digit picks the weapon skill: 6 gives "Rifleman", 7 gives
            // "Combat Rifleman".
            a.atLeastOne(s.homeworld.value(WorldDigit::Tech) < 7 ? "Rifleman" : "Combat Rifleman");
        }
        break;
    case NavalAcademy:
        if (s.character.stat(SOC) < 8 && !a.acceptDefeat("too low a SOC (require 8+)", "Force"))
            return;
        if (academy(s, a, 10, {SOC, 10, 2}, {EDU, 8, 2}, 3))
            a.skillRolls({"Engineering", "Navigation", "Vacuum Suit"});
        break;
    case MerchantAcademy: academy(s, a, 9, {EDU, 10, 2}, {INT, 8, 2}, 4); break;
    case FlightSchool:
        // Every state but open (1) needs the override, including a school already entered (3).
        if (a.record().admission != 1 && !a.acceptDefeat("no appropriate qualifications", "Force"))
            return;
        flightSchool(s, a);
        break;
    // MedicalSchool is the one institution left for this branch.
    default:
        if (a.record().admission != 1 && !a.acceptDefeat("no appropriate qualifications", "Force"))
            return;
        medicalSchool(s, a);
    }
}

}  // namespace

// `institution` is not checked and must be 0 to 5.
std::string_view InstitutionName(int institution) { return kNames[static_cast<std::size_t>(institution)]; }

bool GraduatedWithHonours(const Session& s)
{
    for (const CollegeRecord& r : s.college)
        if (r.honours)
            return true;
    return false;
}

bool PassedAnyFirstYear(const Session& s)
{
    for (const CollegeRecord& r : s.college)
        if (r.firstYear)
            return true;
    return false;
}

// Shows the menu again after each application until EXIT is chosen, so one character can attend
// several institutions in turn.
void SelectCollege(Session& s)
{
    CollegeRecords& r = s.college;
    // Tested once per call, before the loop, and it replaces whatever state the record had. A SOC
    // that changes while the menu is running does not reopen an academy.
    if (s.character.stat(SOC) < 6)
        r[MilitaryAcademy].admission = 0;
    if (s.character.stat(SOC) < 8)
        r[NavalAcademy].admission = 0;
    for (;;) {
        // Worked out afresh on each pass, because honours won in the last application may open the
        // school. States 2 and 3 are results of an earlier try and are left alone.
        if (r[MedicalSchool].admission < 2)
            r[MedicalSchool].admission = r[College].honours || r[MilitaryAcademy].honours || r[NavalAcademy].honours ||
                                                 r[MerchantAcademy].honours
                                             ? 1
                                             : 0;
        // College opens this school only with honours and a passed officer course together, while
        // a passed first year at the naval or merchant academy is enough by itself.
        if (r[FlightSchool].admission < 2)
            r[FlightSchool].admission = (r[College].honours && r[College].qualification > 1) ||
                                                r[NavalAcademy].firstYear || r[MerchantAcademy].firstYear
                                            ? 1
                                            : 0;
        // Item e + 1 stands for institution e, hence the answer - 1 below and EXIT as item 7.
        for (int e = 0; e < kInstitutionCount; ++e)
            SetChoiceMarked(s, e + 1, std::string(kNames[static_cast<std::size_t>(e)]),
                            r[static_cast<std::size_t>(e)].admission == 1);
        SetChoice(s, 7, "EXIT");
        const int answer = Choose(s, "Select the College", 7, 1);
        if (answer == 7)
            return;
        AddHistoryLine(s, std::string(58, '-'));
        // Written before attend, which ages the character, so the line shows the age at
        // application.
        AddHistoryLine(s, AgedText(s, "Applied to " + std::string(kNames[static_cast<std::size_t>(answer - 1)])));
        attend(s, answer - 1);
    }
}

}  // namespace chargen
