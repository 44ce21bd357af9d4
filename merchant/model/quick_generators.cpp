/*
 * Draws random text for a world: words of its language, a character, patrons, rumours, groups and
 * encounters. Each encounter function throws 2D, shifts the total by figures of the world, caps it
 * and maps it to a fixed word or to a text builder, which goes on drawing from the same dice. The
 * state lives in the TRAND and the world passed in, so an added, dropped or swapped draw changes
 * what follows for the same dice state.
 */
#include "quick_generators.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

namespace merchant {
namespace {

using Table = std::span<const char* const>;

// pick gives each entry one slot, so a repeated name is a likelier one: Rumor and Naval Officer
// stand here three times each, 3 slots in 71 against 1 for Arsonist.
constexpr const char* kPatrons[] = {
    "Arsonist",       "Cutthroat",      "Assassin",    "Hijacker",     "Smuggler",      "Terrorist",
    "Crewmember",     "Peasant",        "Rumor",       "Clerk",        "Soldier",       "Shopkeeper",
    "Shipowner",      "Tourist",        "Merchant",    "Police",       "Scout",         "Rumor",
    "Diplomat",       "Courier",        "Spy",         "Scholar",      "Administrator", "Mercenary",
    "Naval Officer",  "Marine Officer", "Scout",       "Army Officer", "Mercenary",     "Noble",
    "Playboy",        "Avenger",        "Emigre",      "Speculator",   "Rumor",         "Naval Officer",
    "Scout Official", "Marine Officer", "Hunter",      "Port Warden",  "Naval Officer", "Reporter",
    "Technician",     "Doctor",         "Rogue",       "Noble",        "Govt Official", "Barbarian",
    "Scout Pilot",    "Pirate",         "Researcher",  "Writer",       "Professor",     "Crime Leader",
    "Scientist",      "Belter",         "Architect",   "Steward",      "Financier",     "Navigator",
    "Swindler",       "Broker",         "Arms Broker", "Doctor",       "Pilot",         "Merchant",
    "Rogue",          "Embezzler",      "Belter",      "Bureaucrat",   "Diplomat"};
// pick takes the remainder by the table's size, so an entry added or lost would change which
// patron a given RAND value yields, well beyond the one slot.
static_assert(std::size(kPatrons) == 71);

constexpr const char* kMissions[] = {"Transport Self",
                                     "Transport Others",
                                     "Transport Cargo",
                                     "Pick Up Others",
                                     "Pick Up Cargo",
                                     "Vehicle Crew",
                                     "Capture Animal",
                                     "Rescue Another",
                                     "Find Lost Cargo",
                                     "Find Lost Person",
                                     "Surveilance",
                                     "Infiltration",
                                     "Act as Agent",
                                     "Guard Self",
                                     "Guard Others",
                                     "Guarl Place",
                                     "Guard Cargo",
                                     "Guard Vehcle",
                                     "Provide Opinion",
                                     "Investigate Mystery",
                                     "Join Expedition",
                                     "Smuggling",
                                     "Sabotage",
                                     "Kidnap Another",
                                     "Kill Another",
                                     "Steal Cargo",
                                     "Destroy Cargo",
                                     "Steal Vehicle",
                                     "Harrass Others",
                                     "Frame Others",
                                     "Coerce Others",
                                     "Perform Repairs",
                                     "Aid in Speculation",
                                     "Perform Military Action",
                                     "Find Place",
                                     "Act as Guides",
                                     "Provide Expert Skill",
                                     "Manage Assets"};
static_assert(std::size(kMissions) == 38);

// dice is how many dice give the head count, and 0 marks an event that has none. code is read one
// character at a time by GroupText; an empty code adds nothing.
struct Group {
    int16_t dice;
    const char* name;
    const char* code;
};
constexpr Group kGroups[] = {{1, "Peasants", "-3"},
                             {2, "Peasants", "-2"},
                             {2, "Workers", "-1"},
                             {3, "Rowdies", "L"},
                             {2, "Thugs", "L"},
                             {4, "Riotous Mob", "-1"},
                             {2, "Soldiers", "+1LG"},
                             {2, "Soldiers", "LGAV"},
                             {1, "Police Patrol", "+1GA"},
                             {2, "Marines", "LGA"},
                             {3, "Security Troops", "+1GA"},
                             {2, "Soldiers", "LGA"},
                             {1, "Adventurers", "+2GA"},
                             {2, "Nobles", "LGAV"},
                             {2, "Hunters", "+1LG"},
                             {2, "Tourists", "+2"},
                             {1, "Researchers", "+3V"},
                             {1, "Police Patrol", "VG"},
                             {1, "Fugitives", "V"},
                             {2, "Fugitives", "G"},
                             {3, "Fugitives", "G"},
                             {2, "Vigilantes", "G"},
                             {3, "Bandits", "L"},
                             {3, "Brigand Ambush", "LGA"},
                             {1, "Merchants", "+1LA"},
                             {2, "Traders", "GV"},
                             {2, "Religious Group", ""},
                             {1, "Beggars", "L"},
                             {5, "Pilgrims", "A"},
                             {3, "Guards", "A"},
                             {1, "Media Crew", "LV"},
                             {2, "Students", ""},
                             {1, "Athletes", ""},
                             {0, "Event: Witness Accident", ""},
                             {0, "Event: Trash Dump", ""},
                             {0, "Event: Local Shop", ""}};
static_assert(std::size(kGroups) == 36);

// Entries indexed by a throw of 2D less 2.
using ByThrow = std::array<const char*, 11>;

// The remainder keeps the index inside the table: a RAND of 75 over 71 patrons gives index 4,
// Smuggler. The table must not be empty, since the division is by its size.
const char* pick(TRAND& dice, Table table) { return table[dice.RAND() % table.size()]; }
// roll must lie in 2 to 12, because the index is not checked; callers pass a plain 2D throw, never
// an adjusted encounter total.
const char* byThrow(const ByThrow& table, int roll) { return table[static_cast<std::size_t>(roll - 2)]; }

std::string patronAndMission(TRAND& dice, const char* between)
{
    // Held in its own statement so that the patron is drawn before the mission; within a single
    // chain of + the language leaves the order of the two draws open.
    const std::string patron = pick(dice, kPatrons);
    return "Patron: " + patron + between + pick(dice, kMissions);
}

// A ship's type and mission tables; a mission of nullptr on 9 to 11 is
// `special` when the type is `specialType`, else `otherwise`.
struct ShipTable {
    ByThrow type, mission;
    const char* specialType;
    const char* special;
    const char* otherwise;
};

// A Seeker with a mission throw of 9 to 11 is Prospecting; any other type with that throw is on
// Transport.
const ShipTable kMerchant = {
    {"Freighter (1000+ tons)", "Subsidized Merchant", "Nonstandard", "Subsidized Merchant", "Seeker", "Free Trader",
     "Subsidized Liner", "Far Trader", "Far Trader", "Freighter (1000+ tons)", "Freighter (5000+ tons)"},
    {"Distress", "Smuggling", "Trade", "Trade", "Trade and Transport", "Trade and Transport", "Trade and Transport",
     nullptr, nullptr, nullptr, "Piracy"},
    "Seeker",
    "Prospecting",
    "Transport"};
const ShipTable kPrivate = {{"Liner (1000+ tons)", "Yacht", "Nonstandard", "Yacht", "Seeker", "Detached Scout",
                             "Safari Ship", "Mercenary Cruiser", "Mercenary Cruiser", "Lab Ship", "Liner (5000+ tons)"},
                            {"Distress", "Smuggling", "Courier", "Charter", "Transport", "Transport", "Pleasure Tour",
                             nullptr, nullptr, nullptr, "Piracy"},
                            "Lab Ship",
                            "Research",
                            "Business"};
// No mission slot is nullptr, so the three closing fields are never read and may be null. The same
// holds for kMilitary and kExpressBoat.
const ShipTable kSmallCraft = {{"Bulk Transport", "Pinnace", "Nonstandard", "Launch", "Shuttle", "Shuttle", "Cutter",
                                "Tug", "Ship's Boat", "System Defense Boat", "System Defense Boat"},
                               {"Distress", "Smuggling", "Courier", "Charter", "Courier", "Courier", "Transport",
                                "Transport", "Transport", "Transport", "Piracy"},
                               nullptr,
                               nullptr,
                               nullptr};
const ShipTable kMilitary = {
    {"Fuel Shuttle", "Fighter", "Carrier (100,000 tons)", "Escort (5000 tons)", "Fast Courier", "Patrol Escort",
     "Escort (1000 tons)", "Cruiser (20,000 tons)", "Cruiser (50,000 tons)", "Cruiser (100,000 tons)", "Battleship"},
    {"Distress", "Escort", "Escort", "Courier", "Courier", "Patrol", "Patrol", "Transfer", "Maneuvers", "Transport",
     "Privateering"},
    nullptr,
    nullptr,
    nullptr};
const ShipTable kScout = {
    {"Mail Boat Tender", "Scout Courier", "Nonstandard", "Scout Courier", "Scout Courier", "Scout Surveyor",
     "Scout Surveyor", "Scout Surveyor", "Scout Surveyor", "Scout Cruiser", "Scout Cruiser"},
    {"Distress", "Smuggling", "Escort", "Courier", "Courier", "Courier", "Transfer", nullptr, nullptr, nullptr,
     "Privateering"},
    "Scout Surveyor",
    "Survey",
    "Patrol"};
const ShipTable kExpressBoat = {
    {"Scout Coutier", "Scout Coutier", "Nonstandard", "Mail Boat", "Mail Boat", "Mail Boat", "Mail Boat Tender",
     "Mail Boat Tender", "Mail Boat Tender", "Mail Boat Tender", "Mail Boat and Tender"},
    {"Distress", "Courier", "Courier", "Communication", "Communication", "Communication", "Communication",
     "Communication", "Communication", "Communication", "Piracy"},
    nullptr,
    nullptr,
    nullptr};

std::string shipText(TRAND& dice, const ShipTable& table)
{
    const std::string type = byThrow(table.type, dice.D(2));
    const char* mission = byThrow(table.mission, dice.D(2));
    // The comparison with specialType is reached only for a nullptr mission. A table with a null
    // specialType must therefore have no nullptr mission, or a string would be compared with a
    // null pointer.
    if (!mission)
        mission = type == table.specialType ? table.special : table.otherwise;
    static constexpr ByThrow kActivity = {"Hasty Departure", "Hasty Departure", "Leaving",      "Leaving",
                                          "Standing By",     "Standing By",     "Standing By",  "Arriving",
                                          "Arriving",        "Hasty Arrival",   "Hasty Arrival"};
    return type + "\r\n" + mission + "\r\n" + byThrow(kActivity, dice.D(2));
}

}  // namespace

std::string QuickWords(TMAINWORLD& world)
{
    // Called only for its effect on the world's language, so it has to come before the first
    // GETNAME.
    world.SNAME();  // the language is seeded with the name
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += world.language.GETNAME();
        // The break follows words 7, 14 and so on to 49, and its second line feed leaves an empty
        // line. Word 50 stands alone on the eighth line with a space after it.
        text += i % 7 == 6 ? "\r\n\n" : " ";
    }
    return text;
}

// upp gets three characters from one throw, two from the next and one from a third. Throws of 7, 7
// and 10 give 777, 77 and A, so 77777A. Two more draws follow, for the age and the skills.
QuickNpc DrawNpc(TRAND& dice)
{
    static constexpr ByThrow kFirst = {"333", "474", "744", "447", "774", "777", "77A", "7AA", "AA7", "AAA", "CCC"};
    static constexpr ByThrow kNext = {"33", "55", "66", "47", "74", "77", "99", "7A", "A7", "AA", "CC"};
    static constexpr int kAges[] = {18, 22, 28, 30, 34, 38, 40, 44, 52, 60, 66};
    QuickNpc npc;
    npc.upp = byThrow(kFirst, dice.D(2));
    npc.upp += byThrow(kNext, dice.D(2));
    char sixth[8];
    // Hexadecimal keeps the figure to one character, since 10, 11 and 12 become A, B and C;
    // decimal could make upp seven long.
    std::snprintf(sixth, sizeof sixth, "%X", unsigned(dice.D(2)));
    npc.upp += sixth;
    const int age = kAges[dice.D(2) - 2];
    npc.age = std::to_string(age);
    // Tens of years rounded up plus one die: age 38 gives 47 / 10 = 4, and a die of 3 makes 7.
    // Across kAges the result runs from 3 to 13.
    npc.skills = std::to_string((age + 9) / 10 + dice.D(1));
    return npc;
}

std::string PatronText(TRAND& dice) { return patronAndMission(dice, "\r\nMission: "); }

std::string RumourText(TRAND& dice)
{
    static constexpr const char* kKinds[] = {"True Information",       "False Information",
                                             "Misleading Information", "Irrelevant Information",
                                             "Background Information", "Potential Clue"};
    static constexpr const char* kSubjects[] = {"Lead to potential job",
                                                "Lead to potential patron",
                                                "Location of potentially valuable find",
                                                "Location of potentially valuable discovery",
                                                "Warnings about hazards",
                                                "Education about the universe"};
    const std::string kind = kKinds[dice.D(1) - 1];
    return "Rumour: " + kind + "\r\n" + kSubjects[dice.D(1) - 1];
}

// Draws a group, then its head count when it has dice, and spells out its code against the world's
// tech level. The Soldiers coded +1LG, on a world of tech 9 with a 2D throw of 8, read: 8
// Soldiers, Equiped to TL10, Leader, Guns.
std::string GroupText(TRAND& dice, const TMAINWORLD& world)
{
    const Group& group = kGroups[dice.RAND() % std::size(kGroups)];
    std::string text;
    if (group.dice > 0) {
        char count[32];
        std::snprintf(count, sizeof count, "%d ", int(dice.D(group.dice)));
        text = count;
    }
    text += group.name;
    const int tech = world.upp.tec.IVAL();
    // The digit after a sign is used through c[1] and then met again as its own character, which
    // the default case passes over.
    for (const char* c = group.code; *c; ++c) {
        switch (*c) {
        case '+':
        case '-':
            // At the last character c[1] is the closing NUL, which fails the digit test, so the
            // read stays inside the string.
            if (c[1] >= '0' && c[1] <= '9') {
                const int k = c[1] - '0';
                char equipped[48];
                // Only the lowered level needs a floor: -3 on a world of tech 2 gives TL0, not
                // TL-1.
                std::snprintf(equipped, sizeof equipped, ", Equiped to TL%d",
                              *c == '+' ? tech + k : std::max(tech - k, 0));
                text += equipped;
            }
            break;
        case 'A': text += ", Armour"; break;
        case 'G': text += ", Guns"; break;
        case 'L': text += ", Leader"; break;
        case 'V': text += ", Vehicle"; break;
        default: break;
        }
    }
    return text;
}

std::string UrbanEncounter(TRAND& dice, const TMAINWORLD& world)
{
    const int law = world.upp.law.IVAL();
    // A throw of 6 becomes 7, a group, at law 2, but 8, a rumour, at law 5.
    const int modifier = law >= 1 && law <= 3 ? 1 : law >= 4 && law <= 7 ? 2 : law == 8 || law == 9 ? 3 : 4;
    // Totals run from 3 to 16 before the cap; 13 and above all become Legal. Only 5 and 9 are left
    // for the default.
    switch (std::min(dice.D(2) + modifier, 13)) {
    case 6:
    case 8:
    case 12: return RumourText(dice);
    case 3:
    case 7:
    case 11: return GroupText(dice, world);
    case 4: return "Animal";
    case 10: return patronAndMission(dice, "\r\n");
    case 13: return "Legal";
    default: return "Predetermined";
    }
}

std::string WildernessEncounter(TRAND& dice, const TMAINWORLD& world)
{
    const int pop = world.upp.pop.IVAL();
    // A population of 0 to 3 adds 1, so Legal needs a throw of 12, 1 chance in 36. Otherwise 3 is
    // added and throws of 10 to 12 all reach it, 6 in 36.
    switch (std::min(dice.D(2) + (pop >= 0 && pop <= 3 ? 1 : 3), 13)) {
    case 5:
    case 9: return "Predetermined";
    case 10: return RumourText(dice);
    case 11: return GroupText(dice, world);
    case 12: return PatronText(dice);
    case 13: return "Legal";
    default: return "Animal";
    }
}

std::string SpaceEncounter(TRAND& dice, const TMAINWORLD& world)
{
    int roll = dice.D(2);
    switch (world.upp.por.CVAL()) {
    case 'A':
    case 'B': roll += 1; break;
    case 'E': roll -= 1; break;
    case 'X': roll -= 5; break;
    default: break;
    }
    if (world.ISCOUTBASE())
        roll += 2;
    if (world.INAVALBASE())
        roll += 2;
    if (world.upp.pop.IVAL() >= 9)
        roll += 1;
    // The cap matters: 14 or more would otherwise fall to the default and read No encounter. A
    // throw of 8 at an A port with both bases and a population of 9 makes 14, held at 13, a ship
    // from kNavy.
    switch (std::clamp(roll, 2, 13)) {
    case 5:
    case 9: return "Predetermined";
    case 6:
    case 7:
    case 8: return shipText(dice, kMerchant);
    case 10: return shipText(dice, kPrivate);
    case 11: return shipText(dice, kSmallCraft);
    case 12:
    case 13: {
        static constexpr const ShipTable* kNavy[] = {&kMilitary, &kScout, &kExpressBoat};
        return shipText(dice, *kNavy[dice.RAND() % 3]);
    }
    default: return "No encounter";
    }
}

}  // namespace merchant
