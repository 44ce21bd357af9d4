/*
 * Turns small numbers from the career rules into fixed texts and counts: rank names, Lupar
 * promotion outcomes, extra benefit rolls and the wording for Helsec types. Each function is a
 * plain lookup in a constant table and changes no state. They differ in how they treat numbers out
 * of range: rank names throw, while the others clamp to the nearest entry. The texts returned are
 * views of string literals, so they stay valid for the whole run.
 */
#include "simple_tables.h"

#include <algorithm>
#include <stdexcept>

namespace chargen {
namespace {

// Ranks 1 to 6 of the rank sets 1 to 25.
constexpr std::array<std::array<std::string_view, 6>, 25> kRankSets = {{
    {"Ensign", "Lieutenant", "Lt. Cmdr", "Commander", "Captain", "Admiral"},                           // 1
    {"Lieutenant", "Captain", "Force Cmdr", "Lt. Colonel", "Colonel", "Brigadier"},                    // 2
    {"Lieutenant", "Captain", "Major", "Lt. Colonel", "Colonel", "General"},                           // 3
    {"Pilot", "Flight Leader", "Squadron Leader", "Staff Major", "Group Leader", "Air Marshal"},       // 4
    {"Corporal", "Sergeant", "Lieutenant", "Detective", "Chief", "Commissioner"},                      // 5
    {"3rd Secretary", "2nd Secretary", "1st Secretary", "Councillor", "Minister", "Ambassador"},       // 6
    {"Clerk", "Supervisor", "Asst. Manager", "Manager", "Executive", "Director"},                      // 7
    {"Knight", "Baron", "Marquis", "Count", "Duke", "Arch-duke"},                                      // 8
    {"4th Officer", "3rd Officer", "2nd Officer", "1st Officer", "Captain", "Owner"},                  // 9
    {"Henchman", "Corporal", "Sergeant", "Lieutenant", "Leader", "Leader"},                            // 10
    {"Brave", "Warrior", "Leader", "Chieftain", "Chief", "Force Leader"},                              // 11
    {"Lieutenant", "Force Leader", "Staff Major", "Group Leader", "Commodore", "Leader"},              // 12
    {"Alternate", "Delegate", "Deputy", "Commissioner", "Leader", "High Leader"},                      // 13
    {"Intendent", "Lieutenant", "Senior Lieutenant", "Commandant Lt.", "Captain", "Admiral"},          // 14
    {"Intendent", "Lieutenant", "Senior Lieutenant", "Executive Lt.", "Executive", "Chief of Staff"},  // 15
    {"Cadet", "Lieutenant", "Captain", "Commandant", "Snr Commandant", "General"},                     // 16
    {"Cadet", "Lieutenant", "Captain", "Executive", "Snr Commandant", "Chief of Staff"},               // 17
    {"Administrator", "Supervisor", "Manager", "Executive", "Officer", "Director"},                    // 18
    {"Soldier", "Warrior", "Veteran", "Lieutenant", "Commandant", "Commandant"},                       // 19
    {"Pilot", "Flight Cmndnt", "Squadron Leader", "Wing Leader", "Group Leader", "Air Marshal"},       // 20
    {"Ensign", "Lieutenant", "Commandant Lt.", "Commandant", "Captain", "Admiral"},                    // 21
    {"3rd Counsel", "2nd Counsel", "1st Counsel", "Lead Counsel", "Master", "Head Master"},            // 22
    {"4th Officer", "3rd Officer", "2nd Officer", "1st Officer", "Captain", "Snr Captain"},            // 23
    {"Asst Supervisor", "Supervisor", "Executive", "Consul", "World Consul", "High Consul"},           // 24
    {"Asst Supervisor", "Supervisor", "Manager", "Executive", "Snr Executive", "Director"},            // 25
}};

// The Lupar outcomes of indexes 2 to 12 (13 and 14 as 12): commissioned, not commissioned.
constexpr std::array<std::array<std::string_view, 2>, 11> kLuparOutcomes = {{
    {"Discharge -2 Soc", "Discharge -2 Soc"},
    {"Discharge -1 Soc", "Discharge -1 Soc"},
    {"Demoted 1 rank", "No effect"},
    {"No effect", "No effect"},
    {"No effect", "No effect"},
    {"No effect", "No effect"},
    {"Promoted", "No effect"},
    {"Promoted", "No effect"},
    {"Promoted +1 Soc", "+1 Soc"},
    {"Prom 2 ranks +1 Soc", "+1 Soc"},
    {"Prom 2 ranks +2 Soc", "+2 Soc"},
}};

// Extra benefit rolls by rank 0 to 6.
constexpr std::array<int, 7> kExtraRolls = {0, 1, 1, 2, 2, 3, 3};

// Entry 0 is blank so that types 1 to 3 index the table directly.
constexpr std::array<std::string_view, 4> kHelsecTypes = {"", "Agent", "Secret Agent", "Monitor"};
// Type 1 has no verb because HelsecAssignment returns for an Agent before it uses one. In entry 3
// "Monitor" is the verb, though it reads the same as the type's name.
constexpr std::array<std::string_view, 4> kCoverVerbs = {"", "", "Infiltrate", "Monitor"};

}  // namespace

// Rank 0 has no name in these sets and throws like any other bad number, so callers must deal with
// the unranked case first. A name does not lead back to its rank: set 10 calls both 5 and 6
// "Leader".
std::string_view RankSetName(int set, int rank)
{
    if (set < 1 || set > 25 || rank < 1 || rank > 6)
        throw std::out_of_range("no rank " + std::to_string(rank) + " in rank set " + std::to_string(set));
    // Sets and ranks count from 1 and the arrays from 0, so set 5, rank 2 reads [4][1],
    // "Sergeant".
    return kRankSets[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(rank - 1)];
}

// Gives the wording only; applying the discharge, promotion or Soc change is left to the caller.
std::string_view LuparOutcome(int index, bool commissioned)
{
    // Clamping before subtracting keeps the cast from wrapping below zero. Index 7 gives row 5, 14
    // gives row 10, and anything under 2 counts as 2, the harsher discharge.
    const auto row = static_cast<std::size_t>(std::clamp(index, 2, 12) - 2);
    return kLuparOutcomes[row][commissioned ? 0 : 1];
}

// Ranks 1 and 2 earn one roll, 3 and 4 two, 5 and 6 three; a rank above 6 still earns three, and a
// negative one none.
int SimpleExtraBenefitRolls(int rank) { return kExtraRolls[static_cast<std::size_t>(std::clamp(rank, 0, 6))]; }

// Out-of-range types do not throw: -1 gives the blank entry and 9 gives "Monitor".
std::string_view HelsecTypeName(int type) { return kHelsecTypes[static_cast<std::size_t>(std::clamp(type, 0, 3))]; }

std::string_view HelsecCoverVerb(int type) { return kCoverVerbs[static_cast<std::size_t>(std::clamp(type, 0, 3))]; }

}  // namespace chargen
