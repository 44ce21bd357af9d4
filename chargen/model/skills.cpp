/*
 * Applies skill gains to a character and fills in the skills that others imply. GainSkill first
 * has ResolveCascade narrow a cascade code to a concrete one, by dice or by choice, then raises a
 * characteristic or a skill and writes a history line. ShowAllSkills works on the levels gathered
 * that way, adds the implied ones and lists the result. Both rule tables name skills as text and
 * reach their codes through SkillCode, so the spellings must match the names it knows. A level
 * below 0 means an unknown skill, which is why levels are tested before they are added to.
 */
#include "skills.h"

#include "choice.h"
#include "race_rules.h"
#include "text_helpers.h"

#include <algorithm>
#include <initializer_list>

namespace chargen {
namespace {

// One cascade as written in the table: its member names and, per race group, the first and last
// member offered, counted from 1 with both ends included. In the first row {2, 7} leaves out
// "History".
struct CascadeSpec {
    std::initializer_list<std::string_view> members;
    std::array<std::pair<int, int>, 4> ranges;
};

// A range that starts at the first member. It need not reach the end: all(5) on a list of six
// leaves the sixth out.
constexpr std::pair<int, int> all(int last) { return {1, last}; }

// Built once, on the first call. A row's position is its cascade code, so rows must keep their
// order.
const std::array<CascadeRow, kFirstSkill>& cascades()
{
    static const auto table = [] {
        // A range is one unbroken run, so a list may repeat names to serve different groups. The
        // "Infighting" row gives group 0 members 8 to 12 and group 1 members 1 to 5, two runs that
        // differ only in their first name.
        const std::array<CascadeSpec, kFirstSkill> specs = {{
            {{"History", "Administration", "Linguistics", "Persuasion", "Science", "Education", "Tradition"},
             {{{1, 6}, {1, 6}, {1, 6}, {2, 7}}}},
            {{"Helicopter", "Jet Aircraft", "L-T-A Aircraft", "Prop Aircraft"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Train Animal", "Equestrian", "Herding", "Falconry"}, {{all(3), all(3), all(3), all(4)}}},
            {{"Blowgun", "Bola", "Boomerang", "Bow", "Crossbow", "Early Firearms", "Sling"},
             {{all(7), all(7), all(7), all(7)}}},
            {{"Axe", "Cudgel", "Foil", "Large Blade", "Polearm", "Small Blade"}, {{all(6), all(6), all(6), all(6)}}},
            {{"Combat Engineer", "Demolitions", "FA Gunnery", "Fwd Observer", "Heavy Weapons"},
             {{all(5), all(5), all(5), all(5)}}},
            {{"Scrounging", "Administration", "Broker", "Legal", "Trader", "Independence"},
             {{{2, 5}, {1, 5}, {2, 5}, {2, 6}}}},
            {{"Archaic Weapon", "Animal Handler", "Hunting", "Stealth", "Survival", "Reconaissance", "Personal Weapon",
              "High-G Environ"},
             {{all(5), all(5), all(6), {2, 8}}}},
            {{"Pilot", "Ship Sensors", "Survey", "Survival", "Vacuum Suit", "Vehicle"},
             {{all(6), all(6), all(6), all(6)}}},
            {{"Hi-Energy Wpn", "Mass Driver", "Meson Gun", "Mortar/Howitzr"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Energy Weapons", "Handgun", "Laser Weapons", "Rifleman", "Combat Rifleman", "SMG", "Shotgun"},
             {{all(6), {2, 7}, {2, 7}, {2, 7}}}},
            {{"Ship Screens", "Spinal Weapons", "Turret Weapons"}, {{all(3), all(3), all(3), all(3)}}},
            {{"Blade Combat", "Brawling", "Strength", "Endurance"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Artisan", "Carousing", "Instructor", "JOT", "Leader", "Tactics"}, {{all(5), all(6), all(6), all(6)}}},
            {{"Administration", "Interview", "Liaison", "Linguistics", "Steward", "Tolerance"},
             {{all(5), all(5), all(5), all(6)}}},
            {{"Intelligence", "Education", "Meditation"}, {{all(2), all(2), all(2), all(3)}}},
            {{"Forensic", "Medical", "Reconaissance", "Survival"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Infighting", "Blade Combat", "Gun Combat", "Strength", "Endurance", "Dew Claw", "Personal Weapon",
              "Brawling", "Blade Combat", "Gun Combat", "Strength", "Endurance"},
             {{{8, 12}, {1, 5}, {8, 12}, {3, 7}}}},
            {{"Dexterity", "Endurance", "Strength"}, {{all(3), all(3), all(3), all(3)}}},
            {{"Administration", "Broker", "Computer", "Electronics", "Mechanic", "Medical", "Steward", "Trader"},
             {{all(8), all(8), all(8), all(8)}}},
            {{"Biology", "Chemistry", "Genetics", "Forensic", "Medical", "Physics", "Robotics"},
             {{all(7), all(7), all(7), all(7)}}},
            {{"Engineering", "Navigation", "Pilot", "Ship Sensors", "Ships Boat", "Vacuum Suit", "Zero-G Environ"},
             {{all(6), all(7), all(7), all(7)}}},
            {{"Gunnery", "Ship Sensors", "Fleet Tactics", "Ship Tactics", "Tactics"},
             {{all(5), all(4), all(4), all(4)}}},
            {{"Communications", "Computer", "Engineering", "Gravitics"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Survival", "Battledress", "Combat Rifleman", "Grav Belt", "Hi-Energy Wpn", "High-G Environ", "Stealth",
              "Zero-G Environ", "Combat Engineer", "Demolitions", "FA Gunnery", "Fwd Observer", "Heavy Weapons"},
             {{{2, 13}, all(13), all(13), all(8)}}},
            {{"Clairvoyance", "Telepathy", "Telekinesis", "Teleport", "Awareness"}, {{all(5), all(5), all(5), all(5)}}},
            {{"Communications", "Computer", "Electronics", "Gravitics"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Aircraft", "Grav Belt", "Grav Vehicle", "Ships Boat", "Trackd Vehicle", "Watercraft", "Wheeld Vehicle"},
             {{all(7), all(7), all(7), all(7)}}},
            {{"Hovercraft", "Sml Watercraft", "Lrg Watercraft", "Submersible"}, {{all(4), all(4), all(4), all(4)}}},
            {{"Scrounging", "Bribery", "Disguise", "Forgery", "Intrusion", "Streetwise", "Gambling"},
             {{{2, 7}, all(7), {2, 7}, {2, 6}}}},
        }};
        std::array<CascadeRow, kFirstSkill> rows;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            // Names become codes here, so later lookups need no text search. Copying into vectors
            // also matters because the specs and their lists end with this lambda.
            for (std::string_view name : specs[i].members)
                rows[i].members.push_back(SkillCode(name));
            rows[i].ranges = specs[i].ranges;
        }
        return rows;
    }();
    return table;
}

// One implied skill: its code and its rule (0 or below: the source's level
// plus the rule; above 0: the level rule - 1).
struct Implied {
    std::string_view skill;
    // From a source at level 3, rule 0 gives level 3 and rule -1 gives level 2.
    int rule;
};

struct ImpliedRow {
    std::string_view source;
    std::initializer_list<Implied> implied;
};

const std::array<ImpliedRow, 38>& impliedRows()
{
    // Static storage keeps the arrays behind the initializer lists alive as long as the rows that
    // refer to them.
    static const std::array<ImpliedRow, 38> rows = {{
        {"ATV", {{"Wheeld Vehicle", 0}, {"Trackd Vehicle", 0}}},
        {"Axe", {{"Battle Axe", 0}, {"Hand Axe", 0}}},
        {"Battledress", {{"Vacuum Suit", 0}}},
        {"Biology", {{"Genetics", -1}}},
        {"Carousing", {{"Steward", -1}}},
        {"Combat Rifleman",
         {{"Adv Cbt Rifle", 0}, {"Assault Rifle", 0}, {"Carbine", 0}, {"Gauss Rifle", 0}, {"Rifle", 0}}},
        {"Computer", {{"Robot Operator", -1}}},
        {"Energy Weapons", {{"Fusion Gun", 0}, {"Plasma Gun", 0}}},
        {"Grav Vehicle", {{"Grav Belt", -1}}},
        {"Handgun", {{"Body Pistol", 0}, {"Pistol", 0}, {"Revolver", 0}, {"Snub Pistol", 0}}},
        {"Heavy Weapons",
         {{"Autocannon", 0}, {"Gren Launcher", 0}, {"Lt Assault Gun", 0}, {"Machine Gun", 0}, {"VRF Gauss Gun", 0}}},
        {"Helicopter", {{"L-T-A Aircraft", -1}, {"Jet Aircraft", -1}, {"Prop Aircraft", -1}}},
        {"Hi-Energy Wpn", {{"Mass Driver", -1}, {"Meson Gun", -1}, {"Mortar/Howitzr", -1}}},
        {"Hovercraft", {{"Sml Watercraft", -1}, {"Lrg Watercraft", -1}}},
        {"Interview", {{"Interrogation", -1}}},
        {"Jet Aircraft", {{"Helicopter", -1}, {"L-T-A Aircraft", -1}, {"Prop Aircraft", -1}}},
        {"Large Blade", {{"Broad Sword", -1}}},
        {"Lrg Watercraft", {{"Hovercraft", -1}, {"Sml Watercraft", -1}}},
        {"Laser Weapons", {{"Laser Pistol", 0}, {"Laser Rifle", 0}}},
        {"Legal", {{"Administration", -1}}},
        {"Liaison", {{"Administration", -1}, {"Streetwise", -1}}},
        {"L-T-A Aircraft", {{"Helicopter", -1}, {"Jet Aircraft", -1}, {"Prop Aircraft", -1}}},
        {"Mass Driver", {{"Hi-Energy Wpn", -1}, {"Meson Gun", -1}, {"Mortar/Howitzr", -1}}},
        {"Meson Gun", {{"Hi-Energy Wpn", -1}, {"Mass Driver", -1}, {"Mortar/Howitzr", -1}}},
        {"Mortar/Howitzr", {{"Hi-Energy Wpn", -1}, {"Meson Gun", -1}, {"Mass Driver", -1}}},
        {"Navigation", {{"Ship Sensors", -1}}},
        {"Pilot", {{"Ships Boat", -1}}},
        {"Polearm", {{"Bayonet", 0}, {"Halberd", 0}, {"Pike", 0}, {"Spear", 0}}},
        {"Prop Aircraft", {{"L-T-A Aircraft", -1}, {"Jet Aircraft", -1}, {"Helicopter", -1}}},
        {"Reconaissance", {{"Ship Sensors", -1}}},
        {"Rifleman", {{"Auto Rifle", 0}, {"Carbine", 0}, {"Rifle", 0}, {"Shotgun", 0}}},
        {"Robotics", {{"Computer", -1}, {"Robot Operator", -1}}},
        {"Small Blade", {{"Blade", 0}, {"Dagger", 0}}},
        {"Sml Watercraft", {{"Hovercraft", -1}, {"Lrg Watercraft", -1}}},
        {"Survey", {{"Ship Sensors", -1}}},
        {"Tactics", {{"Ship Tactics", -1}}},
        {"Trackd Vehicle", {{"Wheeld Vehicle", -1}}},
        {"Wheeld Vehicle", {{"Trackd Vehicle", -1}}},
    }};
    return rows;
}

int cascadeGroup(int race)
{
    const int group = RaceGroup(race);
    // A group outside 0 to 3 falls back to 0, since the result indexes the four ranges of a row.
    return group >= 0 && group <= 3 ? group : 0;
}

// The Duraki specialist rule: while a later non-specialist member stands above
// the first one, the members at the highest level are not offered.
std::vector<bool> availableMembers(const Session& s, const std::vector<int>& members)
{
    std::vector<bool> available(members.size(), true);
    const int specialist = s.side.specialistSkill;
    // The rule applies only when the specialist skill is itself among the members offered.
    if (s.character.race != Duraki || std::find(members.begin(), members.end(), specialist) == members.end())
        return available;
    const int start = s.character.skill(members.front());
    int highest = start;
    for (std::size_t i = 1; i < members.size(); ++i)
        if (members[i] != specialist)
            highest = std::max(highest, s.character.skill(members[i]));
    // No later member stands above the first, so nothing is withheld.
    if (highest == start)
        return available;
    // With levels 1, 2 and 1 and no specialist among them, only the second is withheld. The first
    // member is below the highest level here, so at least one choice remains and the random draw
    // in ResolveCascade can end.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] != specialist && s.character.skill(members[i]) >= highest)
            available[i] = false;
    return available;
}

}  // namespace

// The code must be from 0 to kFirstSkill - 1, as it indexes the array directly; ResolveCascade
// tests this before it calls.
const CascadeRow& Cascade(int code) { return cascades()[static_cast<std::size_t>(code)]; }

int ResolveCascade(Session& s, int code)
{
    const int group = cascadeGroup(s.character.race);
    // A member can be a cascade too, so the loop goes on until the code leaves the cascade range.
    // A code that is outside it from the start comes back unchanged.
    while (code >= 0 && code < kFirstSkill) {
        const CascadeRow& row = Cascade(code);
        const auto [first, last] = row.ranges[static_cast<std::size_t>(group)];
        // The range {2, 5} copies from begin + 1 up to, but not including, begin + 5, which is
        // members 2 to 5, and the count is 4.
        const std::vector<int> members(row.members.begin() + first - 1, row.members.begin() + last);
        const int count = last - first + 1;
        const std::vector<bool> available = availableMembers(s, members);
        // Withheld members keep their place in the list, so answer n still means members[n - 1].
        for (int i = 0; i < count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            SetChoiceMarked(s, i + 1, std::string(SkillName(members[k])), available[k]);
        }
        int answer = 0;
        // The dice decide only when they are not interactive and skill selection is random; any
        // other setting asks.
        if (s.options.diceRolls != Options::Interactive && s.options.skillSelection == Options::RandomSkills) {
            do
                answer = s.dice().draw(count);
            while (!available[static_cast<std::size_t>(answer - 1)]);
        } else {
            const std::string title = "Select " + std::string(SkillName(code)) + " Cascade skill";
            do
                answer = Choose(s, title, count, 0);
            // BendRules is consulted only for a withheld member. If it refuses, the question is
            // put again.
            while (!available[static_cast<std::size_t>(answer - 1)] &&
                   !BendRules(s, "Raise other non-specialist skills to the same level"));
        }
        code = members[static_cast<std::size_t>(answer - 1)];
    }
    return code;
}

// The amount carries three meanings: 0 makes the skill known at level 0 at least, 1 to 64 adds
// levels, and above 64 sets a minimum of amount - 64. So 66 lifts level 1 to 2 but leaves level 3
// alone. Characteristics just add the amount.
void GainSkill(Session& s, int code, int amount)
{
    code = ResolveCascade(s, code);
    // This code stands for a fixed gain of 2 that replaces the caller's amount. It is swapped
    // before the range test below, which must see kPsi.
    if (code == kPsiPlus2) {
        code = kPsi;
        amount = 2;
    }
    Character& c = s.character;
    if (code >= kFirstCharacteristicCode && code <= kLastCharacteristicCode) {
        // Read before the stat changes, so the cap follows the class held before the gain. A prole
        // raised from 9 to 10 drops back to 9 unless BendRules allows it.
        const bool prole = QuessarClass(s) == 1;
        c.stat(code - kFirstCharacteristicCode) += amount;
        if (prole && c.stat(SOC) > 9 && !BendRules(s, "Prole Social Standing should not exceed 9"))
            c.stat(SOC) = 9;
        s.redraw(Region::Characteristics);
    } else {
        int& level = c.skill(code);
        if (amount == 0) {
            level = std::max(level, 0);
        } else if (amount > 64) {
            // Changes the amount itself, so the history line shows 2 rather than 66.
            amount -= 64;
            level = std::max(level, amount);
        } else {
            // An unknown skill takes the amount as its level; adding to its negative level would
            // lose part of the gain.
            level = level < 0 ? amount : level + amount;
        }
        s.redraw(Region::Skills);
    }
    AddHistoryLine(s, "+Gained " + NumberText(amount, 0) + " level(s) of " + std::string(SkillName(code)));
}

// Writes the implied levels into the character, not just into the listing, while the marks in
// `raised` last for this call only.
void ShowAllSkills(Session& s)
{
    Character& c = s.character;
    std::array<bool, kSkillCount> raised{};
    // Repeats until a pass changes nothing, because a row may raise the source of an earlier one:
    // "Robotics" raises "Computer", whose row has already been passed. The loop ends because no
    // rule in the table gives more than the source's level, so skills that imply each other cannot
    // climb.
    for (bool changed = true; changed;) {
        changed = false;
        for (const ImpliedRow& row : impliedRows()) {
            const int source = c.skill(SkillCode(row.source));
            if (source < 0)
                continue;
            for (const Implied& implied : row.implied) {
                const int value = implied.rule <= 0 ? source + implied.rule : implied.rule - 1;
                const int code = SkillCode(implied.skill);
                // Levels are only ever raised here. "Pilot" at 2 gives "Ships Boat" 1, but at 0
                // the value is -1 and the skill stays as it is.
                if (value >= 0 && c.skill(code) < value) {
                    c.skill(code) = value;
                    raised[static_cast<std::size_t>(code)] = true;
                    changed = true;
                }
            }
        }
    }
    for (int code = kFirstSkill; code <= kLastTalent; ++code) {
        if (c.skill(code) < 0)
            continue;
        std::string line = "  " + std::string(SkillName(code));
        // Pads with dots to 20 columns, so "  Pilot" gets 13. The test is needed because the
        // subtraction is unsigned and would wrap for a longer line.
        if (line.size() < 20)
            line.append(20 - line.size(), '.');
        // The first of the two leading spaces holds the mark: a star for a level the character
        // already had, a blank for one raised by implication above.
        line[0] = raised[static_cast<std::size_t>(code)] ? ' ' : '*';
        AddHistoryLine(s, line + NumberText(c.skill(code), 2));
    }
    s.redraw(Region::Skills);
}

}  // namespace chargen
