/*
 * Lists what each simple service can teach, as names, and turns the names into skill codes once so
 * that callers work with codes. kTables holds four rows of six names per service; on its first
 * call, ServiceSkillTables passes them through resolve and keeps the results in a local static.
 * HomeGuardSkillTable does the same for two further single rows. A name without a skill code stops
 * this step with an exception, so a typing error shows up on first use of the tables and not when
 * the entry is picked. Later calls just select a finished table and return a reference.
 */
#include "simple_tables.h"

#include <stdexcept>
#include <string>

namespace chargen {
namespace {

using Row = std::array<std::string_view, 6>;
// Fills a slot that has no skill; the six slots of the fourth table of service 36 hold it. resolve
// compares names with this text and lets it pass, where another name without a code throws. The
// unnamed namespace keeps it apart from the constant of the same name in simple_services.cpp, but
// compiling both files as one unit would make the two collide.
constexpr std::string_view none = "UNKNOWN SKILL";

// "Personal", "Service", "Education" and "Advanced Edu" of every service from 7:
// cascades, skills or characteristics by name.
constexpr std::array<std::array<Row, 4>, kLastSimpleService - kFirstSimpleService + 1> kTables = {{
    // 7 Navy
    {{{"Physical", "Dexterity", "Endurance", "Vice", "Mental", "Social"},
      {"Ships Boat", "Vacuum Suit", "Fwd Observer", "Space Combat", "Hand Combat", "Gun Combat"},
      {"Vacuum Suit", "Mechanic", "Electronics", "Space", "Space Combat", "Inborn"},
      {"Medical", "Navigation", "Space Techncal", "Technical", "Space", "Interpersonal"}}},
    // 8 Marines
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Hand Combat", "Vice"},
      {"Vacuum Suit", "Blade Combat", "Gun Combat", "Hand Combat", "Special Combat", "Combat Support"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Blade Combat", "Gun Combat"},
      {"Medical", "Tactics", "Leader", "Computer", "Administration", "Special Combat"}}},
    // 9 Army
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Vehicle", "Combat Support", "Gun Combat", "Hand Combat", "Mixed Combat", "Fwd Observer"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Military Medic", "Combat Rifleman"},
      {"Medical", "Tactics", "Leader", "Computer", "Administration", "Combat Support"}}},
    // 10 Scouts
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Intelligence", "Vice"},
      {"Vehicle", "Vacuum Suit", "Mechanic", "Navigation", "Exploratory", "Gun Combat"},
      {"Vehicle", "Mechanic", "Electronics", "Space", "Space Techncal", "JOT"},
      {"Medical", "Navigation", "Space Techncal", "Computer", "Pilot", "Exploratory"}}},
    // 11 Flyer
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Aircraft", "Aircraft", "Gun Combat", "Mechanic", "Fwd Observer", "Vacuum Suit"},
      {"Aircraft", "Mechanic", "Electronics", "Communications", "Navigation", "Heavy Weapons"},
      {"Medical", "Navigation", "Aircraft", "Computer", "Leader", "Tactics"}}},
    // 12 Sailor
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Watercraft", "Watercraft", "Gun Combat", "Hand Combat", "Mechanic", "Vehicle"},
      {"Watercraft", "Mechanic", "Electronics", "Navigation", "Communications", "Survival"},
      {"Medical", "Navigation", "Lrg Watercraft", "Computer", "Leader", "Tactics"}}},
    // 13 Law Enforcer
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Gun Combat", "Hand Combat", "Vehicle", "Streetwise", "Interpersonal", "Forensic"},
      {"Vehicle", "Computer", "Forensic", "Interrogation", "Streetwise", "Legal"},
      {"Legal", "Administration", "Interrogation", "Computer", "Leader", "Interpersonal"}}},
    // 14 Doctor
    {{{"Physical", "Dexterity", "Intelligence", "Education", "Vice", "Mental"},
      {"Medical", "Medical", "Interpersonal", "Science", "Computer", "Vehicle"},
      {"Medical", "Biology", "Chemistry", "Computer", "Administration", "Interview"},
      {"Medical", "Medical", "Genetics", "Psychology", "Science", "Forensic"}}},
    // 15 Diplomat
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Mental"},
      {"Liaison", "Interpersonal", "Administration", "Gun Combat", "Vehicle", "Carousing"},
      {"Interpersonal", "Linguistics", "Computer", "Legal", "Academic", "History"},
      {"Liaison", "Persuasion", "Linguistics", "Legal", "Leader", "Social"}}},
    // 16 Bureaucrat
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Mental"},
      {"Administration", "Administration", "Computer", "Interpersonal", "Legal", "Vehicle"},
      {"Administration", "Computer", "Economic", "Legal", "Academic", "Interview"},
      {"Administration", "Legal", "Leader", "Economic", "Liaison", "Social"}}},
    // 17 Scientist
    {{{"Physical", "Intelligence", "Education", "Endurance", "Vice", "Mental"},
      {"Science", "Science", "Computer", "Technical", "Vehicle", "Survey"},
      {"Science", "Computer", "Electronics", "Mechanic", "Academic", "Technical"},
      {"Science", "Science", "Robotics", "Physics", "Computer", "Instructor"}}},
    // 18 Noble
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Carousing"},
      {"Interpersonal", "Blade Combat", "Gun Combat", "Animal Handler", "Vehicle", "Leader"},
      {"Academic", "Interpersonal", "Linguistics", "Liaison", "Administration", "History"},
      {"Leader", "Administration", "Legal", "Persuasion", "Social", "JOT"}}},
    // 19 Merchants
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Intelligence", "Vice"},
      {"Vacuum Suit", "Gun Combat", "Blade Combat", "Economic", "Space Techncal", "Space"},
      {"Economic", "Electronics", "Mechanic", "Space", "Computer", "Steward"},
      {"Medical", "Navigation", "Space Techncal", "Pilot", "Economic", "Administration"}}},
    // 20 Belter
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Vacuum Suit", "Zero-G Environ", "Prospecting", "Ships Boat", "Mechanic", "Gun Combat"},
      {"Prospecting", "Mechanic", "Electronics", "Space", "Survey", "Vacuum Suit"},
      {"Navigation", "Pilot", "Space Techncal", "Computer", "Prospecting", "Medical"}}},
    // 21 Pirate
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Vacuum Suit", "Gun Combat", "Blade Combat", "Space Combat", "Ships Boat", "Streetwise"},
      {"Space", "Mechanic", "Electronics", "Gunnery", "Vice", "Space Combat"},
      {"Navigation", "Pilot", "Leader", "Tactics", "Medical", "Space Techncal"}}},
    // 22 Rogue
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Vice"},
      {"Streetwise", "Gun Combat", "Blade Combat", "Brawling", "Vehicle", "Vice"},
      {"Vice", "Vehicle", "Computer", "Electronics", "Streetwise", "Gambling"},
      {"Computer", "Forgery", "Intrusion", "Bribery", "Leader", "Interpersonal"}}},
    // 23 Hunter
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Hunting", "Environ", "Gun Combat", "Archaic Weapon", "Animal Handler", "Vehicle"},
      {"Environ", "Survival", "Animal Handler", "Vehicle", "Mechanic", "Reconaissance"},
      {"Environ", "Hunting", "Survival", "Medical", "Leader", "Stealth"}}},
    // 24 Barbarian
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Blade Combat", "Archaic Weapon", "Environ", "Hand Combat", "Animal Handler", "Hunting"},
      {"Environ", "Survival", "Animal Handler", "Archaic Weapon", "Blade Combat", "Tradition"},
      {"Leader", "Tactics", "Survival", "Medical", "Tradition", "Environ"}}},
    // 25 Navy
    {{{"Physical", "Dexterity", "Endurance", "Vice", "Mental", "Social"},
      {"Ships Boat", "Vacuum Suit", "Fwd Observer", "Space Combat", "Hand Combat", "Gun Combat"},
      {"Vacuum Suit", "Mechanic", "Electronics", "Space", "Space Combat", "Special Combat"},
      {"Medical", "Navigation", "Space Techncal", "Technical", "Space", "Leader"}}},
    // 26 Marines
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Hand Combat", "Vice"},
      {"Vacuum Suit", "Blade Combat", "Gun Combat", "Special Combat", "Combat Rifleman", "Combat Support"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Special Combat", "Gun Combat"},
      {"Medical", "Tactics", "Leader", "Computer", "Administration", "Special Combat"}}},
    // 27 Army
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Vehicle", "Combat Support", "Gun Combat", "Combat Rifleman", "Special Combat", "Environ"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Military Medic", "Environ"},
      {"Medical", "Tactics", "Leader", "Computer", "Administration", "Interpersonal"}}},
    // 28 Helsec
    {{{"Physical", "Dexterity", "Intelligence", "Education", "Vice", "Mental"},
      {"Gun Combat", "Hand Combat", "Vice", "Interpersonal", "Stealth", "Computer"},
      {"Computer", "Electronics", "Interrogation", "Disguise", "Forgery", "Intrusion"},
      {"Interrogation", "Administration", "Leader", "Computer", "Tactics", "Interpersonal"}}},
    // 29 Merchants
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Intelligence", "Vice"},
      {"Vacuum Suit", "Gun Combat", "Space", "Economic", "Space Techncal", "Hand Combat"},
      {"Economic", "Electronics", "Mechanic", "Space", "Computer", "Steward"},
      {"Medical", "Navigation", "Space Techncal", "Exploratory", "Economic", "Administration"}}},
    // 30 Party
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Mental"},
      {"Interpersonal", "Administration", "Academic", "Vehicle", "Gun Combat", "Persuasion"},
      {"Academic", "Interpersonal", "Administration", "Legal", "Economic", "Computer"},
      {"Leader", "Persuasion", "Administration", "Liaison", "Interpersonal", "Social"}}},
    // 31 Navy
    {{{"Physical", "Dexterity", "Endurance", "Mental", "Talent", "Social"},
      {"Ships Boat", "Vacuum Suit", "Space Combat", "Gun Combat", "Hand Combat", "Talent"},
      {"Vacuum Suit", "Mechanic", "Electronics", "Space", "Space Combat", "Inborn"},
      {"Medical", "Navigation", "Space Techncal", "Technical", "Space", "Leader"}}},
    // 32 Guard
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Talent", "Mental"},
      {"Blade Combat", "Hand Combat", "Gun Combat", "Talent", "Talent", "Interpersonal"},
      {"Blade Combat", "Vehicle", "Electronics", "Tactics", "Talent", "Military Medic"},
      {"Leader", "Tactics", "Talent", "Psi +2", "Administration", "Meditation"}}},
    // 33 Army
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Talent"},
      {"Vehicle", "Combat Support", "Gun Combat", "Hand Combat", "Rifleman", "Mixed Combat"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Military Medic", "Rifleman"},
      {"Medical", "Tactics", "Leader", "Computer", "Administration", "Talent"}}},
    // 34 Merchants
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Intelligence", "Talent"},
      {"Vacuum Suit", "Gun Combat", "Economic", "Space Techncal", "Space", "Steward"},
      {"Economic", "Electronics", "Mechanic", "Space", "Computer", "Trader"},
      {"Medical", "Navigation", "Space Techncal", "Pilot", "Economic", "Administration"}}},
    // 35 Government
    {{{"Physical", "Intelligence", "Education", "Social", "Mental", "Talent"},
      {"Administration", "Interpersonal", "Legal", "Computer", "Vehicle", "Liaison"},
      {"Administration", "Computer", "Economic", "Legal", "Academic", "Linguistics"},
      {"Administration", "Leader", "Legal", "Persuasion", "Social", "Talent"}}},
    // 36 Prole
    {{{"Strength", "Dexterity", "Endurance", "Brawling", "Education", "Prole"},
      {"Vehicle", "Mechanic", "Brawling", "Prole", "Prole", "Prole"},
      {"Prole", "Prole", "Prole", "Computer", "Brawling", "JOT"},
      {none, none, none, none, none, none}}},
    // 37 Space
    {{{"Independence", "Strength", "Dexterity", "Physical", "Mental", "Administration"},
      {"Space Combat", "Vacuum Suit", "Gun Combat", "Mixed Combat", "Gun Combat", "Interpersonal"},
      {"Computer", "Mechanic", "Space", "Inborn", "Technical", "Military Medic"},
      {"Space Combat", "Vehicle", "Space", "Space", "Inborn", "Interpersonal"}}},
    // 38 Space Officer
    {{{"Leader", "Strength", "Dexterity", "Physical", "Mental", "Administration"},
      {"Space Combat", "Vacuum Suit", "Gun Combat", "Fleet Tactics", "Ship Tactics", "Interpersonal"},
      {"Computer", "Navigation", "Space", "Inborn", "Technical", "Administration"},
      {"Fleet Tactics", "Leader", "Space", "Navigation", "Inborn", "Interpersonal"}}},
    // 39 Military
    {{{"Dew Claw", "Strength", "Dexterity", "Physical", "Endurance", "Mental"},
      {"Mixed Combat", "Gun Combat", "Combat Support", "Vehicle", "Hand Combat", "Military Medic"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Military Medic", "Computer"},
      {"Tactics", "Leader", "Mixed Combat", "Vehicle", "Inborn", "Interpersonal"}}},
    // 40 Military Officer
    {{{"Tactics", "Strength", "Dexterity", "Physical", "Mental", "Administration"},
      {"Mixed Combat", "Gun Combat", "Leader", "Tactics", "Combat Support", "Interpersonal"},
      {"Computer", "Vehicle", "Tactics", "Inborn", "Administration", "Military Medic"},
      {"Leader", "Tactics", "Administration", "Mixed Combat", "Inborn", "Interpersonal"}}},
    // 41 Management
    {{{"Strength", "Dexterity", "Endurance", "Mental", "Independence", "Interpersonal"},
      {"Administration", "Economic", "Interpersonal", "Computer", "Vehicle", "Leader"},
      {"Administration", "Computer", "Economic", "Legal", "Academic", "Broker"},
      {"Administration", "Economic", "Leader", "Legal", "Liaison", "Independence"}}},
    // 42 Artist
    {{{"Independence", "Strength", "Dexterity", "Physical", "Mental", "Artisan"},
      {"Artisan", "Artisan", "Interpersonal", "Tradition", "Vehicle", "Carousing"},
      {"Artisan", "Academic", "Tradition", "Computer", "History", "Linguistics"},
      {"Artisan", "Artisan", "Leader", "Persuasion", "Tradition", "Inborn"}}},
    // 43 Pirate
    {{{"Dew Claw", "Strength", "Dexterity", "Endurance", "Physical", "Vice"},
      {"Dew Claw", "Vacuum Suit", "Gun Combat", "Space Combat", "Ships Boat", "Streetwise"},
      {"Gun Combat", "Space", "Mechanic", "Electronics", "Space Combat", "Vice"},
      {"Leader", "Navigation", "Pilot", "Tactics", "Space Techncal", "Medical"}}},
    // 44 Scientist
    {{{"Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Mental"},
      {"Science", "Science", "Computer", "Technical", "Vehicle", "Survey"},
      {"Science", "Computer", "Electronics", "Mechanic", "Academic", "Technical"},
      {"Science", "Science", "Robotics", "Physics", "Computer", "Instructor"}}},
    // 45 Envoy
    {{{"Strength", "Dexterity", "Endurance", "Independence", "Tolerance", "Social"},
      {"Liaison", "Interpersonal", "Tolerance", "Linguistics", "Dew Claw", "Vehicle"},
      {"Interpersonal", "Linguistics", "Legal", "Academic", "Computer", "History"},
      {"Liaison", "Persuasion", "Tolerance", "Leader", "Linguistics", "Social"}}},
    // 46 Medic
    {{{"Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Mental"},
      {"Medical", "Military Medic", "Vehicle", "Interpersonal", "Computer", "Survival"},
      {"Medical", "Biology", "Chemistry", "Computer", "Military Medic", "Forensic"},
      {"Medical", "Medical", "Genetics", "Psychology", "Science", "Instructor"}}},
    // 47 Flyer
    {{{"Strength", "Dexterity", "Endurance", "Physical", "Mental", "Dew Claw"},
      {"Aircraft", "Aircraft", "Gun Combat", "Mechanic", "Fwd Observer", "Mixed Combat"},
      {"Aircraft", "Mechanic", "Electronics", "Communications", "Navigation", "Heavy Weapons"},
      {"Aircraft", "Navigation", "Leader", "Tactics", "Computer", "Medical"}}},
    // 48 Belter
    {{{"Strength", "Dexterity", "Endurance", "Physical", "Mental", "Vice"},
      {"Vacuum Suit", "Zero-G Environ", "Prospecting", "Ships Boat", "Mechanic", "Gun Combat"},
      {"Prospecting", "Mechanic", "Electronics", "Space", "Survey", "Vacuum Suit"},
      {"Navigation", "Pilot", "Space Techncal", "Computer", "Prospecting", "Medical"}}},
    // 49 Wanderer
    {{{"Strength", "Dexterity", "Endurance", "Physical", "Independence", "Vice"},
      {"Pilot", "Vacuum Suit", "Gun Combat", "Dew Claw", "Streetwise", "Exploratory"},
      {"Space", "Mechanic", "Electronics", "Navigation", "Survival", "Vice"},
      {"Navigation", "Pilot", "Space Techncal", "Exploratory", "Independence", "Medical"}}},
    // 50 Technician
    {{{"Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Mental"},
      {"Technical", "Technical", "Mechanic", "Electronics", "Computer", "Vehicle"},
      {"Technical", "Computer", "Electronics", "Mechanic", "Space Techncal", "Science"},
      {"Technical", "Robotics", "Engineering", "Gravitics", "Computer", "Science"}}},
    // 51 Mariner
    {{{"Strength", "Dexterity", "Endurance", "Physical", "Dew Claw", "Vice"},
      {"Watercraft", "Watercraft", "Gun Combat", "Mixed Combat", "Mechanic", "Survival"},
      {"Watercraft", "Mechanic", "Electronics", "Navigation", "Communications", "Survival"},
      {"Navigation", "Lrg Watercraft", "Leader", "Tactics", "Computer", "Medical"}}},
    // 52 Teacher
    {{{"Strength", "Dexterity", "Endurance", "Intelligence", "Education", "Mental"},
      {"Instructor", "Academic", "Interpersonal", "Tradition", "Computer", "Vehicle"},
      {"Academic", "Academic", "Tradition", "History", "Linguistics", "Computer"},
      {"Instructor", "Academic", "Tradition", "Science", "Leader", "Psychology"}}},
    // 53 Assassin
    {{{"Strength", "Dexterity", "Endurance", "Physical", "Dew Claw", "Independence"},
      {"Mixed Combat", "Gun Combat", "Blade Combat", "Stealth", "Disguise", "Dew Claw"},
      {"Stealth", "Disguise", "Intrusion", "Demolitions", "Vehicle", "Vice"},
      {"Mixed Combat", "Tactics", "Stealth", "Independence", "Forgery", "Leader"}}},
    // 54 Outcast
    {{{"Dew Claw", "Strength", "Dexterity", "Endurance", "Physical", "Vice"},
      {"Independence", "Survival", "Streetwise", "Scrounging", "Hand Combat", "Vice"},
      {"Dew Claw", "Survival", "Vice", "Vehicle", "Mechanic", "Streetwise"},
      {"Independence", "Survival", "Stealth", "Environ", "Leader", "Interpersonal"}}},
    // 55 Militia
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Vehicle", "Combat Support", "Gun Combat", "Mixed Combat", "Combat Rifleman", "Fwd Observer"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Military Medic", "Mixed Combat"},
      {"Medical", "Tactics", "Leader", "Computer", "Administration", "Recruiting"}}},
    // 56 Raider
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Hand Combat", "Vice"},
      {"Vacuum Suit", "Mixed Combat", "Gun Combat", "Hand Combat", "Ships Boat", "Blade Combat"},
      {"Vehicle", "Mechanic", "Electronics", "Tactics", "Mixed Combat", "Space"},
      {"Medical", "Tactics", "Leader", "Navigation", "Pilot", "Space Combat"}}},
    // 57 Navy
    {{{"Physical", "Dexterity", "Endurance", "Vice", "Mental", "Social"},
      {"Ships Boat", "Vacuum Suit", "Fwd Observer", "Space Combat", "Hand Combat", "Gun Combat"},
      {"Vacuum Suit", "Mechanic", "Electronics", "Space", "Space Combat", "Inborn"},
      {"Medical", "Navigation", "Space Techncal", "Technical", "Space", "Interpersonal"}}},
    // 58 Law Enforcer
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Gun Combat", "Hand Combat", "Vehicle", "Streetwise", "Interpersonal", "Forensic"},
      {"Vehicle", "Computer", "Forensic", "Interrogation", "Streetwise", "Legal"},
      {"Legal", "Administration", "Interrogation", "Computer", "Leader", "Interpersonal"}}},
    // 59 Emissary
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Mental"},
      {"Liaison", "Interpersonal", "Administration", "Gun Combat", "Vehicle", "Carousing"},
      {"Interpersonal", "Linguistics", "Computer", "Legal", "Academic", "History"},
      {"Liaison", "Persuasion", "Linguistics", "Legal", "Leader", "Social"}}},
    // 60 Explorer
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Intelligence", "Vice"},
      {"Exploratory", "Vehicle", "Vacuum Suit", "Survey", "Gun Combat", "Environ"},
      {"Exploratory", "Mechanic", "Electronics", "Space", "Survival", "JOT"},
      {"Navigation", "Exploratory", "Pilot", "Computer", "Medical", "Leader"}}},
    // 61 Administrator
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Mental"},
      {"Administration", "Administration", "Computer", "Interpersonal", "Legal", "Vehicle"},
      {"Administration", "Computer", "Economic", "Legal", "Academic", "Interview"},
      {"Administration", "Legal", "Leader", "Economic", "Liaison", "Social"}}},
    // 62 Doctor
    {{{"Physical", "Dexterity", "Intelligence", "Education", "Vice", "Mental"},
      {"Medical", "Medical", "Interpersonal", "Science", "Computer", "Vehicle"},
      {"Medical", "Biology", "Chemistry", "Computer", "Administration", "Interview"},
      {"Medical", "Medical", "Genetics", "Psychology", "Science", "Forensic"}}},
    // 63 Loner
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Mixed Combat", "Survival", "Streetwise", "Vehicle", "Stealth", "Environ"},
      {"Survival", "Vehicle", "Mechanic", "Vice", "Hunting", "JOT"},
      {"Survival", "Stealth", "Environ", "Medical", "Independence", "Computer"}}},
    // 64 Aristocrat
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Carousing"},
      {"Interpersonal", "Blade Combat", "Gun Combat", "Animal Handler", "Vehicle", "Leader"},
      {"Academic", "Interpersonal", "Linguistics", "Liaison", "Administration", "History"},
      {"Leader", "Administration", "Legal", "Persuasion", "Social", "JOT"}}},
    // 65 Scientist
    {{{"Physical", "Intelligence", "Education", "Endurance", "Vice", "Mental"},
      {"Science", "Science", "Computer", "Technical", "Vehicle", "Survey"},
      {"Science", "Computer", "Electronics", "Mechanic", "Academic", "Technical"},
      {"Science", "Science", "Robotics", "Physics", "Computer", "Instructor"}}},
    // 66 Leader
    {{{"Physical", "Intelligence", "Education", "Social", "Vice", "Endurance"},
      {"Recruiting", "Leader", "Interpersonal", "Mixed Combat", "Vehicle", "Tactics"},
      {"Interpersonal", "Administration", "Academic", "Tactics", "Computer", "Persuasion"},
      {"Leader", "Leader", "Recruiting", "Tactics", "Persuasion", "Social"}}},
    // 67 Merchants
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Intelligence", "Vice"},
      {"Vacuum Suit", "Gun Combat", "Blade Combat", "Economic", "Space Techncal", "Space"},
      {"Economic", "Electronics", "Mechanic", "Space", "Computer", "Steward"},
      {"Medical", "Navigation", "Space Techncal", "Pilot", "Economic", "Administration"}}},
    // 68 Belter
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Vacuum Suit", "Zero-G Environ", "Prospecting", "Ships Boat", "Mechanic", "Gun Combat"},
      {"Prospecting", "Mechanic", "Electronics", "Space", "Survey", "Vacuum Suit"},
      {"Navigation", "Pilot", "Space Techncal", "Computer", "Prospecting", "Medical"}}},
    // 69 Corsair
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Vacuum Suit", "Gun Combat", "Blade Combat", "Space Combat", "Ships Boat", "Vice"},
      {"Space", "Mechanic", "Electronics", "Gunnery", "Ships Boat", "Space Combat"},
      {"Navigation", "Pilot", "Leader", "Ship Tactics", "Medical", "Space Techncal"}}},
    // 70 Rogue
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Vice"},
      {"Streetwise", "Gun Combat", "Blade Combat", "Brawling", "Vehicle", "Vice"},
      {"Vice", "Vehicle", "Computer", "Electronics", "Streetwise", "Gambling"},
      {"Computer", "Forgery", "Intrusion", "Bribery", "Leader", "Interpersonal"}}},
    // 71 Hunter
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Mental"},
      {"Hunting", "Environ", "Gun Combat", "Archaic Weapon", "Animal Handler", "Vehicle"},
      {"Environ", "Survival", "Animal Handler", "Vehicle", "Mechanic", "Reconaissance"},
      {"Environ", "Hunting", "Survival", "Medical", "Leader", "Stealth"}}},
    // 72 Barbarian
    {{{"Physical", "Strength", "Dexterity", "Endurance", "Vice", "Brawling"},
      {"Blade Combat", "Archaic Weapon", "Environ", "Hand Combat", "Animal Handler", "Hunting"},
      {"Environ", "Survival", "Animal Handler", "Archaic Weapon", "Blade Combat", "Tradition"},
      {"Leader", "Tactics", "Survival", "Medical", "Tradition", "Environ"}}},
}};

// A single row, not four, with the same six-slot layout as the rows of kTables. It is reached only
// through HomeGuardSkillTable and has no service code of its own. The order written here is the
// order of the resulting codes: Exploratory becomes entry 0 and Leader entry 5.
constexpr Row kArmyHomeGuard = {"Exploratory", "Environ", "Space Techncal", "Space Combat", "Technical", "Leader"};
// Chosen for service 25 alone. It shares Environ, Technical and Leader with the army row, but
// partly at other positions: Environ is entry 1 there and entry 4 here. An entry number therefore
// means nothing until the right table has been chosen.
constexpr Row kNavyHomeGuard = {"Special Combat", "Vehicle", "Gun Combat", "Technical", "Environ", "Leader"};

// The order has to match the four rows inside each kTables entry, because one index picks both the
// name and the row. If the last two names changed places, the third row of service 10, which
// starts with Vehicle and Mechanic, would be labelled Advanced Edu while its codes stayed the
// same, and nothing would report it.
constexpr std::array<std::string_view, 4> kTableNames = {"Personal", "Service", "Education", "Advanced Edu"};

// Turns one row of names into a SkillTable, with the code of each name in the same slot. For the
// first row of service 7, Physical goes to entry 0 and Social to entry 5. Duplicates are kept,
// because a repeated name takes up more of the six places: Aircraft fills entries 0 and 1 in the
// second row of service 11. An unknown name throws std::logic_error, since it is a mistake in the
// tables and not something a caller caused.
SkillTable resolve(std::string_view name, const Row& row)
{
    // The name is copied into a std::string, so the table owns its label and does not depend on
    // the view passed in. The empty braces give codes a defined starting state before the loop
    // writes the slots one by one.
    SkillTable table{std::string(name), {}};
    // The bound comes from the row, which has six entries, and the same i indexes codes. If Row
    // were made longer, the codes in SkillTable would have to grow with it.
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The lookup goes by the text of the name, so the strings in the tables are keys and not
        // just labels. Rewording or respelling one has to go together with the names that
        // SkillCode recognises. Characteristics such as Strength, and the entry Psi +2, take the
        // same path as skills, so they need a code too.
        table.codes[i] = SkillCode(row[i]);
        // Both parts of the test are needed. Without the first, ordinary names would be refused;
        // without the second, a none slot would be refused as soon as it had no code. string_view
        // compares characters, so equal text is enough to count as the marker. A row written with
        // fewer than six names is padded with empty views, which do not equal the marker and so
        // throw if they have no code.
        if (table.codes[i] == kNoSkill && row[i] != none)
            throw std::logic_error("unknown skill in a service table: " + std::string(row[i]));
    }
    // Reached only when the six names have passed, so the caller gets a complete table or an
    // exception, not a half-filled one.
    return table;
}

}  // namespace

// Gives the four tables of one service in the order of kTableNames: element 0 is Personal and
// element 3 is Advanced Edu. Callers may hold the reference until the program ends but cannot
// modify the tables through it. A code outside the range throws std::out_of_range. The first call
// costs more than later ones, because it resolves the tables of the whole range and not just those
// of the service asked for.
const std::array<SkillTable, 4>& ServiceSkillTables(int service)
{
    // The lambda is called on the spot, which lets loops fill a value that is const from then on.
    // The language runs this initialisation once, and other threads that arrive meanwhile wait for
    // it. If resolve throws, the static counts as not initialised and the next call starts again,
    // so one bad name in any row blocks the tables of every service, not only its own.
    static const auto tables = [] {
        // Its size comes from kTables, so it follows when the range of services changes. It has no
        // initialiser and relies on the loops below to assign each table before it is returned.
        std::array<std::array<SkillTable, 4>, kTables.size()> resolved;
        // Here s is a place in the array and not a service code: s = 0 is service 7 and s = 3 is
        // service 10. For services 7 to 72 that is 66 entries, so the loops make 66 x 4 = 264
        // calls to resolve and look up 1584 names. The bound 4 on t is shared by kTables,
        // kTableNames and the result; a fifth table per service would need a change in each of
        // them and here.
        for (std::size_t s = 0; s < kTables.size(); ++s)
            for (std::size_t t = 0; t < 4; ++t)
                resolved[s][t] = resolve(kTableNames[t], kTables[s][t]);
        // By now each slot has been resolved. The array becomes the value of the const static, and
        // later calls do no lookup by name for these tables.
        return resolved;
    }();
    // This check comes after the tables are built, so a wrong code in the very first call still
    // triggers the whole build, and a bad name would be reported before the bad code. It must stay
    // ahead of the indexing below, where a code under the first one would wrap to a huge unsigned
    // index.
    if (!IsSimpleService(service))
        throw std::out_of_range("no simple service " + std::to_string(service));
    // With 7 as the first code, service 10 gives place 3 and service 72 gives 65, the last entry.
    // The rows of kTables carry no code, so they must stay in the same order as kServices in
    // simple_services.cpp, which uses the same subtraction; otherwise a character would get one
    // career's checks with another career's skills.
    return tables[static_cast<std::size_t>(service - kFirstSimpleService)];
}

// Returns one of two tables and does not check its argument. Only 25 selects the navy table; 26,
// 27 and any other number, even one that is no service at all, gives the army table without an
// exception. The caller therefore has to decide first whether the home guard applies.
const SkillTable& HomeGuardSkillTable(int homeGuardService)
{
    // Both tables are resolved on the first call, whichever one is asked for. Each static is
    // initialised separately: if the navy row held an unknown name, the army table would stay
    // built and later calls would retry only the navy one, throwing each time before either table
    // could be returned.
    static const SkillTable army = resolve("Army", kArmyHomeGuard);
    // The stored name is the plain text Navy and not one of the four in kTableNames, so code that
    // goes by a table's name sees the home guard tables as a separate kind.
    static const SkillTable navy = resolve("Navy", kNavyHomeGuard);
    // The 25 is one of several codes labelled Navy in kServices; 7, 31 and 57 do not match and
    // give the army table. If the services were renumbered, this literal would have to be changed
    // by hand, since nothing ties it to the tables.
    return homeGuardService == 25 ? navy : army;
}

}  // namespace chargen
