/*
 * Holds the fixed name tables of the game and translates between codes and names. Skills, races,
 * characteristics and decorations are looked up directly by position, while a service code first
 * goes through an index into a shorter list of texts. Lookups by code go through one
 * bounds-checked helper, so a code outside its table gives that table's fallback entry and no
 * error; SexName alone uses a plain comparison. Only skills can also be looked up by name, with
 * SkillCode.
 */
#include "codes.h"

#include <algorithm>

namespace chargen {
namespace {

// The position of a name is its skill code, so the order must match the constants in codes.h:
// "Computer" stands at 58, which is kComputer. Inserting or moving an entry shifts every later
// code. The shortened spellings count as well, since SkillCode compares the whole text; changing
// one here means changing the literals that look it up, such as "Fwd Observer" in the college
// rules.
constexpr std::array<std::string_view, kSkillCount> kSkillNames = {
    "Academic",
    "Aircraft",
    "Animal Handler",
    "Archaic Weapon",
    "Blade Combat",
    "Combat Support",
    "Economic",
    "Environ",
    "Exploratory",
    "FA Gunnery",
    "Gun Combat",
    "Gunnery",
    "Hand Combat",
    "Inborn",
    "Interpersonal",
    "Mental",
    "Military Medic",
    "Mixed Combat",
    "Physical",
    "Prole",
    "Science",
    "Space",
    "Space Combat",
    "Space Techncal",
    "Special Combat",
    "Talent",
    "Technical",
    "Vehicle",
    "Watercraft",
    "Vice",
    "Administration",
    "Adv Cbt Rifle",
    "Artisan",
    "Assault Rifle",
    "ATV",
    "Autocannon",
    "Auto Rifle",
    "Axe",
    "Battle Axe",
    "Battledress",
    "Bayonet",
    "Biology",
    "Blade",
    "Blowgun",
    "Body Pistol",
    "Bola",
    "Boomerang",
    "Bow",
    "Brawling",
    "Bribery",
    "Broad Sword",
    "Broker",
    "Carbine",
    "Carousing",
    "Chemistry",
    "Combat Engineer",
    "Combat Rifleman",
    "Communications",
    "Computer",
    "Crossbow",
    "Cudgel",
    "Cutlass",
    "Dagger",
    "Demolitions",
    "Dew Claw",
    "Disguise",
    "Early Firearms",
    "Electronics",
    "Energy Weapons",
    "Engineering",
    "Equestrian",
    "Falconry",
    "Fleet Tactics",
    "Foil",
    "Forensic",
    "Forgery",
    "Fwd Observer",
    "Fusion Gun",
    "Gambling",
    "Gauss Rifle",
    "Genetics",
    "Grav Belt",
    "Grav Vehicle",
    "Gravitics",
    "Gren Launcher",
    "Train Animal",
    "Halberd",
    "Hand Axe",
    "Handgun",
    "Heavy Weapons",
    "Helicopter",
    "Herding",
    "Hi-Energy Wpn",
    "High-G Environ",
    "History",
    "Hovercraft",
    "Hunting",
    "Independence",
    "Infighting",
    "Instructor",
    "Interrogation",
    "Interview",
    "Intrusion",
    "JOT",
    "Jet Aircraft",
    "Large Blade",
    "Lrg Watercraft",
    "Laser Pistol",
    "Laser Rifle",
    "Laser Weapons",
    "Leader",
    "Legal",
    "Liaison",
    "Lt Assault Gun",
    "L-T-A Aircraft",
    "Linguistics",
    "Machine Gun",
    "Mass Driver",
    "Mechanic",
    "Medical",
    "Meditation",
    "Meson Gun",
    "Mortar/Howitzr",
    "Navy Architect",
    "Navigation",
    "Non-Vrbl Comm",
    "Personal Weapon",
    "Persuasion",
    "Physics",
    "Pike",
    "Pilot",
    "Pistol",
    "Plasma Gun",
    "Polearm",
    "Prop Aircraft",
    "Prospecting",
    "Psychology",
    "Reconaissance",
    "Recruiting",
    "Revolver",
    "Rifle",
    "Rifleman",
    "Robot Operator",
    "Robotics",
    "Ship Sensors",
    "Ship Screens",
    "Scrounging",
    "Ship Tactics",
    "Ships Boat",
    "Shotgun",
    "Sling",
    "Small Blade",
    "Sml Watercraft",
    "Snub Pistol",
    "Spear",
    "Spinal Weapons",
    "Stealth",
    "Steward",
    "Streetwise",
    "SMG",
    "Submersible",
    "Survey",
    "Survival",
    "Sword",
    "Tactics",
    "Tolerance",
    "Trader",
    "Trackd Vehicle",
    "Tradition",
    "Turret Weapons",
    "Vacuum Suit",
    "VRF Gauss Gun",
    "Wheeld Vehicle",
    "Zero-G Environ",
    "Psi +2",
    "Psi",
    "Awareness",
    "Clairvoyance",
    "Special",
    "Telekinesis",
    "Telepathy",
    "Teleport",
    "Strength",
    "Dexterity",
    "Endurance",
    "Intelligence",
    "Education",
    "Social",
    "Social -1",
    "Education +2",
    "Education +3",
    "Education +4",
    "Education +5",
    "UNKNOWN SKILL",
};

// The service names are held once and reached through the code's index.
constexpr std::array<std::string_view, 50> kServiceTexts = {
    "Army",       "Marines",    "Navy (Imperial)", "Navy (Reserve)", "Navy (System)", "Scouts",
    "Merchants",  "Navy",       "Flyer",           "Sailor",         "Law Enforcer",  "Doctor",
    "Diplomat",   "Bureaucrat", "Scientist",       "Noble",          "Belter",        "Pirate",
    "Rogue",      "Hunter",     "Barbarian",       "Helsec",         "Party",         "Guard",
    "Government", "Prole",      "Space",           "Space Officer",  "Military",      "Military Officer",
    "Management", "Artist",     "Envoy",           "Medic",          "Wanderer",      "Technician",
    "Mariner",    "Teacher",    "Assassin",        "Outcast",        "Militia",       "Raider",
    "Emissary",   "Explorer",   "Administrator",   "Loner",          "Aristocrat",    "Leader",
    "Corsair",    "-",
};

// One entry per service code, giving a position in kServiceTexts, so several codes can share one
// text: codes 1 and 8 both hold 1 and read "Marines". A name therefore does not identify a service
// code. Each value must stay below 50, because ServiceName uses it without a further check. The
// last entry, for kNoService, leads to "-".
constexpr std::array<unsigned char, kServiceCount> kServiceIndex = {
    0,  1,  2,  3,  4,  5,  6,  7,  1,  0,  5,  8,  9,  10, 11, 12, 13, 14, 15, 6,  16, 17, 18, 19, 20,
    7,  1,  0,  21, 6,  22, 7,  23, 0,  6,  24, 25, 26, 27, 28, 29, 30, 31, 17, 14, 32, 33, 8,  16, 34,
    35, 36, 37, 38, 39, 40, 41, 7,  10, 42, 43, 44, 11, 45, 46, 14, 47, 6,  16, 48, 18, 19, 20, 49,
};

// A race's display name together with the group that RaceGroup reports, kept in one row so that
// the two cannot get out of step.
struct RaceInfo {
    std::string_view name;
    int group;
};

// In the order of enum Race. The last row is OtherRace, which also serves any race number outside
// the table.
constexpr std::array<RaceInfo, kRaceCount> kRaces = {{
    {"Rhassi", 3},
    {"Ozzith", 0},
    {"Heliani", 2},
    {"Duraki", 0},
    {"Quessar", 5},
    {"Mixed Human", 0},
    {"Hyumian", 0},
    {"T'varra", 0},
    {"Lupar", 1},
    {"Lupar (Gharrok)", 1},
    {"-", 0},
}};

// In the order of enum Characteristic, which also indexes Character::characteristics.
constexpr std::array<std::string_view, kCharacteristicCount> kAbbreviations = {"STR", "DEX", "END", "INT",
                                                                               "EDU", "SOC", "CHR"};
constexpr std::array<std::string_view, kDecorationCount> kDecorations = {"None", "Purple Heart", "MCUF",    "MCG",
                                                                         "SEH",  "Cbt Ribb",     "Cmd Clus"};

// Reads a table entry, or the one at `fallback` when the index is negative or past the end. The
// sign is tested before the cast, since a negative int would turn into a huge size_t. `fallback`
// itself is not checked and must lie inside the table. The entry is returned by value; the string
// views in it point to literals, so they stay valid for the whole run.
template <typename Table>
auto at(const Table& table, int index, std::size_t fallback)
{
    const auto i =
        index >= 0 && static_cast<std::size_t>(index) < table.size() ? static_cast<std::size_t>(index) : fallback;
    return table[i];
}

}  // namespace

std::string_view SkillName(int code) { return at(kSkillNames, code, kNoSkill); }

// Two steps: the code gives a position, the position gives the text. Only the first needs the
// bounds check; a code such as -1 or 74 is read as kNoService and shows "-".
std::string_view ServiceName(int code) { return kServiceTexts[at(kServiceIndex, code, kNoService)]; }

std::string_view RaceName(int race) { return at(kRaces, race, OtherRace).name; }

int RaceGroup(int race) { return at(kRaces, race, OtherRace).group; }

std::string_view SexName(int sex) { return sex == 0 ? "Male" : "Female"; }

// An index outside 0 to 6 reads as "STR", and that includes kNoCharacteristic (8), so the result
// does not show that no characteristic was meant.
std::string_view CharacteristicAbbreviation(int index) { return at(kAbbreviations, index, 0); }

std::string_view DecorationName(int index) { return at(kDecorations, index, 0); }

// Searches from the front because the names are not fully sorted: "Vice" follows "Watercraft" and
// "Train Animal" stands before "Halberd". The match is exact, including case and spaces. A
// misspelt name raises no error but yields kNoSkill, the same code that "UNKNOWN SKILL" has.
int SkillCode(std::string_view name)
{
    const auto it = std::find(kSkillNames.begin(), kSkillNames.end(), name);
    return it == kSkillNames.end() ? kNoSkill : static_cast<int>(it - kSkillNames.begin());
}

}  // namespace chargen
