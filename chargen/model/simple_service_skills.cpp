/*
 * Answers which skills a simple service gives without a roll: by default, for a position, on
 * promotion and as extras for Rhassi. Each function scans a small table for the service number and
 * turns the skill's name into its code. A service with no row is normal and yields kNoSkill, or an
 * empty list for the Rhassi extras. The functions only report codes, so the caller must test for
 * kNoSkill and grant the skill itself.
 */
#include "simple_tables.h"

#include <algorithm>
#include <initializer_list>

namespace chargen {
namespace {

// Service, its level-0 skill and its level-1 skill ("" none).
struct DefaultRow {
    int service;
    std::string_view level0;
    std::string_view level1;
};

// Services without a default are left out: 16, 18, 28, 31, 34, 36, 54, 67 and 69. The array size
// has to be raised along with a new row, or the code won't compile.
constexpr std::array<DefaultRow, 57> kDefaults = {{
    {7, "Vacuum Suit", ""},
    {8, "Vacuum Suit", "Large Blade"},
    {9, "", "Combat Rifleman"},
    {10, "Vacuum Suit", "Pilot"},
    {11, "Vacuum Suit", "Aircraft"},
    {12, "", "Sml Watercraft"},
    {13, "", "Streetwise"},
    {14, "", "Medical"},
    {15, "", "Liaison"},
    {17, "", "Technical"},
    {19, "Vacuum Suit", ""},
    {20, "", "Vacuum Suit"},
    {21, "Vacuum Suit", "Brawling"},
    {22, "", "Streetwise"},
    {23, "", "Hunting"},
    {24, "", "Large Blade"},
    {25, "Vacuum Suit", ""},
    {26, "Vacuum Suit", "Combat Rifleman"},
    {27, "", "Combat Rifleman"},
    {29, "Vacuum Suit", "Space"},
    {30, "Academic", "Interpersonal"},
    {32, "", "Blade Combat"},
    {33, "", "Rifleman"},
    {35, "", "Administration"},
    {37, "Vacuum Suit", ""},
    {38, "Vacuum Suit", "Administration"},
    {39, "", "Rifleman"},
    {40, "", "Administration"},
    {41, "", "Administration"},
    {42, "", "Leader"},
    {43, "", "Dew Claw"},
    {44, "", "Technical"},
    {45, "", "Tolerance"},
    {46, "", "Medical"},
    {47, "", "Aircraft"},
    {48, "", "Vacuum Suit"},
    {49, "", "Pilot"},
    {50, "", "Technical"},
    {51, "", "Watercraft"},
    {52, "", "Tradition"},
    {53, "", "Mixed Combat"},
    {55, "", "Combat Rifleman"},
    {56, "Vacuum Suit", "Mixed Combat"},
    {57, "Vacuum Suit", ""},
    {58, "", "Streetwise"},
    {59, "", "Liaison"},
    {60, "", "Exploratory"},
    {61, "", "Administration"},
    {62, "", "Medical"},
    {63, "", "Mixed Combat"},
    {64, "", "Social"},
    {65, "", "Technical"},
    {66, "", "Recruiting"},
    {68, "", "Vacuum Suit"},
    {70, "", "Streetwise"},
    {71, "", "Hunting"},
    {72, "", "Environ"},
}};

// The Rhassi extras: males in a service, males of SOC 9+, every Rhassi in a service.
struct RhassiRow {
    int service;
    std::string_view skill;
};
constexpr std::array<RhassiRow, 4> kRhassiMaleDefaults = {
    {{38, "Leader"}, {39, "Dew Claw"}, {40, "Tactics"}, {54, "Independence"}}};
// Depends on SOC alone, whatever the service, so it needs no row with a service number.
constexpr std::string_view kRhassiNobleDefault = "Leader";
constexpr std::array<RhassiRow, 3> kRhassiDefaults = {{{51, "Dew Claw"}, {52, "Dew Claw"}, {53, "Independence"}}};

struct PositionRow {
    int service;
    std::string_view skill;
};
constexpr std::array<PositionRow, 7> kPositionSkills = {{{8, "Handgun"},
                                                         {26, "Handgun"},
                                                         {56, "Handgun"},
                                                         {9, "SMG"},
                                                         {33, "SMG"},
                                                         {55, "Mixed Combat"},
                                                         {69, "Ships Boat"}}};

// Services, the rank reached (0 any rank) and its skill.
struct PromotionRow {
    // An initializer_list refers to its numbers without owning them, so a row copied out of the
    // table must not outlive it.
    std::initializer_list<int> services;
    int rank;
    std::string_view skill;
};
// The first matching row wins, so a rank 0 row placed ahead of a service's ranked rows would hide
// them.
const std::initializer_list<PromotionRow> kPromotionSkills = {
    {{7, 35, 57}, 4, "Social"},
    {{12}, 2, "Lrg Watercraft"},
    {{13, 58}, 4, "Interrogation"},
    {{13, 58}, 5, "Administration"},
    {{13, 58}, 6, "Liaison"},
    {{18}, 0, "Social"},
    {{19, 21, 43, 67}, 4, "Pilot"},
    {{24}, 2, "Blade Combat"},
    {{24}, 5, "Leader"},
    {{25}, 4, "Social"},
    {{25}, 6, "Social"},
    {{27}, 6, "Interpersonal"},
    {{29}, 3, "Exploratory"},
    {{29}, 4, "Economic"},
    {{30}, 5, "Leader"},
    {{31}, 2, "Leader"},
    {{31}, 6, "Social"},
    {{34}, 3, "Engineering"},
    {{34}, 4, "Pilot"},
    {{47}, 4, "Leader"},
    {{61}, 3, "Interview"},
};

// Blank names stop here and are never looked up. The others must be spelled as SkillCode knows
// them, short forms such as "Sml Watercraft" included.
int code(std::string_view name) { return name.empty() ? kNoSkill : SkillCode(name); }

}  // namespace

DefaultSkillPair SimpleDefaultSkills(int service)
{
    for (const DefaultRow& row : kDefaults)
        if (row.service == service)
            return {code(row.level0), code(row.level1)};
    return {kNoSkill, kNoSkill};
}

// Race is not checked, so this is to be called for Rhassi only. Matches are added without removing
// repeats: a male of SOC 9 in service 38 gets "Leader" twice, once for the service and once for
// his standing. A male of SOC 9 in service 53 gets "Leader" and then "Independence", and one of
// SOC 8 in service 7 gets nothing.
std::vector<int> RhassiDefaultSkills(int service, bool male, int soc)
{
    std::vector<int> skills;
    if (male) {
        for (const RhassiRow& row : kRhassiMaleDefaults)
            if (row.service == service)
                skills.push_back(code(row.skill));
        if (soc >= 9)
            skills.push_back(code(kRhassiNobleDefault));
    }
    for (const RhassiRow& row : kRhassiDefaults)
        if (row.service == service)
            skills.push_back(code(row.skill));
    return skills;
}

int SimplePositionSkill(int service)
{
    for (const PositionRow& row : kPositionSkills)
        if (row.service == service)
            return code(row.skill);
    return kNoSkill;
}

// Both the rank and the service must match, and rank means the exact rank, not that rank or
// higher. Service 13 at rank 5 passes over the rank 4 row and returns "Administration", while at
// rank 3 it returns kNoSkill. Service 18 gives "Social" at any rank.
int SimplePromotionSkill(int service, int rank)
{
    for (const PromotionRow& row : kPromotionSkills)
        if ((row.rank == 0 || row.rank == rank) &&
            std::find(row.services.begin(), row.services.end(), service) != row.services.end())
            return code(row.skill);
    return kNoSkill;
}

}  // namespace chargen
