/*
 * Holds the fixed figures for the numbered careers and looks them up by service code. Small
 * constexpr helpers build the checks that fill kServices, where a row's place in the array decides
 * its code. A much shorter table gives Rhassi males their own figures and is searched by a code
 * stored in each row. SimpleServiceList supplies codes, SimpleServiceRow the row for a code, and
 * NeedMessage the text for a requirement. The code rolls no dice and tests no requirement; it
 * hands out data that stays in place for the whole run.
 */
#include "simple_tables.h"

#include <stdexcept>
#include <string>

namespace chargen {
namespace {

// Argument order matters, because the three parameters are plain ints and a swap still compiles:
// dm(INT, 8, 1) has source INT, threshold 8 and value 1. The value can be negative, as in dm(STR,
// 9, -2) for service 16.
constexpr Modifier dm(int source, int threshold, int value) { return {source, threshold, value}; }
// This and the next two name a source but leave threshold and value at 0, so the tables give no
// amount for them. Code that applies modifiers has to recognise the source; read as an ordinary
// dm, each would add 0.
constexpr Modifier rites{kRitesSource, 0, 0};
constexpr Modifier lessTolerance{kToleranceSource, 0, 0};
constexpr Modifier lessTerm{kTermSource, 0, 0};

// Modifiers left out become default values, so each check has the same three slots. roll(8) for
// service 43 leaves them empty, while the enlistment checks of 32 to 35 fill all three.
constexpr Check roll(int target, Modifier a = {}, Modifier b = {}, Modifier c = {}) { return {target, {a, b, c}}; }
// The target slot holds a marker here, so readers must test for kAutomatic before comparing a roll
// with it. A modifier may still come along, as in automatic(rites) for Rhassi males of service 41.
constexpr Check automatic(Modifier a = {}) { return roll(kAutomatic, a); }
// Puts the marker kOutcomeTable where a target number would be and keeps two modifiers beside it.
// The promotion checks of 55 to 72 are built this way, such as dm(SOC, 6, 1) with dm(EDU, 9, 1)
// for 55.
constexpr Check table(Modifier a, Modifier b) { return roll(kOutcomeTable, a, b); }
// Fills the slot of a check that a row does not have. It does not by itself mean a career without
// ranks: 38 and 40 have none for position, yet a top rank of 6 and a promotion roll.
constexpr Check none{};
// Used in the Rhassi male table for checks that get no figures of their own there. It is not the
// same as none, so a reader must test the target for kSameAsRow before treating it as a number.
constexpr Check same{kSameAsRow, {}};

// Enlistment, position, top rank, promotion, survival, special duty, re-enlist,
// rank set and requirement, by service code from 7.
constexpr std::array<SimpleService, kLastSimpleService - kFirstSimpleService + 1> kServices = {{
    // 7 Navy
    {roll(8, dm(INT, 8, 1), dm(EDU, 9, 2)), roll(10, dm(SOC, 9, 1)), 6, roll(8, dm(EDU, 8, 1)), roll(5, dm(INT, 7, 2)),
     5, 6, 1, Need::Tech6},
    // 8 Marines
    {roll(9, dm(INT, 8, 1), dm(STR, 8, 2)), roll(9, dm(EDU, 7, 1)), 6, roll(9, dm(SOC, 8, 1)), roll(6, dm(END, 8, 2)),
     4, 6, 2, Need::Tech6},
    // 9 Army
    {roll(5, dm(DEX, 6, 1), dm(END, 5, 2)), roll(5, dm(END, 7, 1)), 6, roll(6, dm(EDU, 7, 1)), roll(5, dm(EDU, 6, 2)),
     6, 7, 3, Need::Tech6},
    // 10 Scouts
    {roll(7, dm(INT, 6, 1), dm(STR, 8, 2)), none, 0, none, roll(7, dm(END, 9, 2)), 4, 3, 0, Need::Tech9},
    // 11 Flyer
    {roll(6, dm(STR, 7, 1), dm(DEX, 9, 2)), roll(5, dm(EDU, 6, 1)), 6, roll(8, dm(EDU, 8, 1)), roll(5, dm(DEX, 8, 2)),
     6, 6, 4, Need::TechPopAtmosphere4},
    // 12 Sailor
    {roll(6, dm(END, 10, 1), dm(STR, 8, 2)), roll(5, dm(INT, 9, 1)), 6, roll(6, dm(EDU, 8, 1)), roll(5, dm(END, 8, 2)),
     6, 6, 1, Need::Hydrographics4},
    // 13 Law Enforcer
    {roll(6, dm(INT, 7, 1), dm(DEX, 10, 2)), roll(6, dm(EDU, 7, 1)), 6, roll(8, dm(EDU, 8, 1)), roll(6, dm(INT, 7, 2)),
     4, 6, 5, Need::Tech4},
    // 14 Doctor
    {roll(9, dm(INT, 8, 1), dm(DEX, 9, 2)), none, 0, none, roll(4, dm(INT, 8, 2)), 6, 4, 0, Need::Tech4},
    // 15 Diplomat
    {roll(8, dm(INT, 8, 1), dm(SOC, 9, 2)), roll(5, dm(INT, 8, 1)), 6, roll(10, dm(SOC, 10, 1)), roll(4, dm(EDU, 9, 2)),
     5, 5, 6, Need::Tech4Law1},
    // 16 Bureaucrat
    {roll(3, dm(EDU, 8, 1), dm(STR, 9, -2)), roll(6, dm(SOC, 9, 1)), 6, roll(7, dm(INT, 9, 1)), roll(4, dm(EDU, 10, 2)),
     6, 5, 7, Need::Pop4Law1},
    // 17 Scientist
    {roll(6, dm(EDU, 9, 1), dm(EDU, 10, 2)), none, 0, none, roll(5, dm(EDU, 9, 2)), 5, 5, 0, Need::Tech6},
    // 18 Noble
    {automatic(), roll(5, dm(EDU, 9, 1)), 5, roll(12, dm(INT, 10, 1)), roll(4, lessTolerance), 6, 4, 8,
     Need::Tech4Soc10},
    // 19 Merchants
    {roll(7, dm(STR, 7, 1), dm(INT, 6, 2)), roll(4, dm(INT, 6, 1)), 6, roll(10, dm(INT, 9, 1)), roll(5, dm(INT, 7, 2)),
     4, 4, 9, Need::Tech9},
    // 20 Belter
    {roll(8, dm(DEX, 9, 1), dm(INT, 6, 2)), none, 0, none, roll(9, lessTerm), 6, 6, 0, Need::Tech9},
    // 21 Pirate
    {roll(6, dm(SOC, 8, -1), dm(END, 9, 2)), roll(9, dm(STR, 10, 1)), 5, roll(8, dm(INT, 9, 1)), roll(6, dm(INT, 8, 2)),
     5, 7, 10, Need::Tech9},
    // 22 Rogue
    {roll(5, dm(SOC, 9, -1), dm(END, 7, 2)), none, 0, none, roll(7, dm(INT, 9, 2)), 5, 5, 0, Need::Tech4},
    // 23 Hunter
    {roll(9, dm(DEX, 10, 1), dm(END, 9, 2)), none, 0, none, roll(6, dm(STR, 10, 2)), 6, 5, 0, Need::Atmosphere4},
    // 24 Barbarian
    {roll(5, dm(END, 9, 1), dm(STR, 10, 2)), roll(6, dm(STR, 10, 1)), 6, roll(9, dm(INT, 6, 1)), roll(6, dm(STR, 8, 2)),
     7, 6, 12, Need::Tech3OrLess},
    // 25 Navy
    {roll(7, dm(INT, 8, 1), dm(EDU, 8, 2)), roll(9, dm(SOC, 5, 1)), 6, roll(8, dm(EDU, 8, 1)), roll(5, dm(END, 9, 2)),
     5, 6, 1, Need::Tech6},
    // 26 Marines
    {roll(8, dm(INT, 9, 1), dm(DEX, 9, 2)), roll(6, dm(SOC, 5, 1)), 6, roll(9, dm(EDU, 7, 1)), roll(6, dm(STR, 7, 2)),
     4, 6, 2, Need::Tech6},
    // 27 Army
    {roll(5, dm(DEX, 5, 1), dm(END, 6, 2)), roll(6, dm(SOC, 5, 1)), 6, roll(7, dm(INT, 9, 1)), roll(5, dm(DEX, 9, 2)),
     6, 6, 3, Need::Tech6},
    // 28 Helsec
    {roll(2), roll(7, dm(INT, 7, 1)), 6, roll(7, dm(INT, 8, 1)), roll(7, dm(INT, 10, 2)), 4, 3, 3,
     Need::Tech4NotHelsec},
    // 29 Merchants
    {roll(7, dm(EDU, 8, 1), dm(STR, 8, 2)), roll(5, dm(INT, 6, 1)), 5, roll(10, dm(SOC, 5, 1)), roll(6, dm(INT, 7, 2)),
     4, 5, 9, Need::Tech9},
    // 30 Party
    {roll(3, dm(EDU, 7, 1), dm(INT, 7, 2)), roll(8, dm(SOC, 5, 1)), 6, roll(8, dm(INT, 9, 1)), roll(7, dm(EDU, 9, 2)),
     5, 6, 13, Need::Tech4Soc5},
    // 31 Navy
    {roll(8, dm(INT, 8, 1), dm(EDU, 6, 2)), roll(12, dm(INT, 10, 1), dm(SOC, 10, 3)), 6, roll(9, dm(SOC, 11, 1)),
     roll(5, dm(INT, 7, 2)), kNoCheck, 5, 1, Need::None},
    // 32 Guard
    {roll(14, dm(STR, 7, 1), dm(SOC, 10, 3), dm(kPsiSource, 10, 2)), roll(10, dm(kPsiSource, 11, 1)), 6,
     roll(10, dm(SOC, 11, 1)), roll(6, dm(END, 8, 2)), kNoCheck, 5, 3, Need::None},
    // 33 Army
    {roll(6, dm(DEX, 6, 1), dm(END, 6, 2), dm(STR, 8, 3)), roll(11, dm(INT, 8, 1), dm(SOC, 10, 3)), 6,
     roll(8, dm(SOC, 11, 1)), roll(5, dm(EDU, 6, 2)), kNoCheck, 6, 3, Need::None},
    // 34 Merchants
    {roll(8, dm(STR, 7, 1), dm(INT, 6, 2), dm(EDU, 6, 3)), roll(6, dm(INT, 9, 1)), 6, roll(9, dm(INT, 8, 1)),
     roll(5, dm(INT, 7, 2)), kNoCheck, 4, 23, Need::None},
    // 35 Government
    {roll(7, dm(INT, 7, 1), dm(EDU, 8, 2), dm(SOC, 10, 3)), roll(9, dm(EDU, 10, 1), dm(SOC, 10, 3)), 6,
     roll(9, dm(SOC, 11, 1)), roll(5, dm(EDU, 8, 2)), kNoCheck, 6, 24, Need::None},
    // 36 Prole
    {roll(3, dm(DEX, 8, 1), dm(EDU, 7, 2)), roll(8, dm(INT, 7, 1)), 6, roll(8, dm(EDU, 8, 1)), roll(5, dm(INT, 9, 2)),
     kNoCheck, 5, 25, Need::None},
    // 37 Space
    {roll(8, rites), roll(10, dm(SOC, 6, 1)), 6, roll(7, dm(INT, 8, 1)), roll(7, dm(INT, 8, 2)), 6, 5, 14, Need::Tech9},
    // 38 Space Officer
    {roll(10, rites), none, 6, roll(7, dm(INT, 8, 1)), roll(7, dm(INT, 8, 2)), 4, 6, 15, Need::Tech9},
    // 39 Military
    {roll(7, rites), roll(9, dm(SOC, 9, 1)), 6, roll(7, dm(INT, 9, 1)), roll(8, dm(EDU, 7, 2)), 6, 5, 16, Need::Tech6},
    // 40 Military Officer
    {roll(9, rites), none, 6, roll(7, dm(INT, 9, 1)), roll(8, dm(INT, 9, 2)), 4, 5, 17, Need::Tech6},
    // 41 Management
    {roll(8, rites), roll(9, dm(EDU, 8, 1)), 6, roll(8, dm(INT, 8, 1)), roll(7, dm(INT, 8, 2)), 6, 6, 18,
     Need::Pop4Law1},
    // 42 Artist
    {roll(9, rites), none, 0, none, roll(7, dm(DEX, 8, 2)), 4, 4, 0, Need::None},
    // 43 Pirate
    {roll(8), roll(9, dm(STR, 10, 1)), 5, roll(8, dm(INT, 8, 1)), roll(9, dm(INT, 8, 2)), 6, 7, 19, Need::Tech9},
    // 44 Scientist
    {roll(6), none, 0, none, roll(5, dm(END, 9, 2)), 4, 5, 0, Need::Tech6},
    // 45 Envoy
    {roll(11, rites), none, 0, none, roll(6, lessTolerance), 6, 8, 0, Need::Tech4Soc9},
    // 46 Medic
    {roll(9, rites), none, 0, none, roll(6, dm(INT, 8, 2)), 4, 4, 0, Need::Tech4},
    // 47 Flyer
    {roll(11, rites), roll(10, dm(SOC, 9, 1)), 6, roll(7, dm(EDU, 8, 1)), roll(8, dm(DEX, 7, 2)), 6, 6, 20,
     Need::TechPopAtmosphere4},
    // 48 Belter
    {roll(8), none, 0, none, roll(9, lessTerm), 6, 6, 0, Need::Tech9},
    // 49 Wanderer
    {roll(8, rites), none, 0, none, roll(9, dm(INT, 8, 2)), 5, 5, 0, Need::Tech9},
    // 50 Technician
    {roll(7, rites), none, 0, none, roll(5, dm(EDU, 9, 2)), 4, 5, 0, Need::Tech4},
    // 51 Mariner
    {roll(11, rites), roll(10, dm(INT, 9, 1)), 6, roll(8, dm(EDU, 8, 1)), roll(8, dm(END, 8, 2)), 6, 6, 21,
     Need::Hydrographics4},
    // 52 Teacher
    {roll(9, rites), none, 6, none, roll(6, dm(INT, 8, 2)), 4, 4, 22, Need::None},
    // 53 Assassin
    {roll(11, rites), none, 0, none, roll(9, dm(INT, 9, 2)), 4, 6, 0, Need::Tech4},
    // 54 Outcast
    {automatic(), none, 0, none, roll(8, dm(EDU, 6, 2)), 5, 4, 0, Need::None},
    // 55 Militia
    {roll(5, dm(STR, 10, 1), dm(END, 6, 2)), roll(10, dm(SOC, 6, 1)), 6, table(dm(SOC, 6, 1), dm(EDU, 9, 1)),
     roll(5, dm(STR, 5, 2)), 6, 6, 3, Need::Tech6},
    // 56 Raider
    {roll(9, dm(INT, 8, 1), dm(STR, 8, 2)), roll(9, dm(EDU, 7, 1)), 6, table(dm(SOC, 6, 1), dm(SOC, 8, 1)),
     roll(6, dm(END, 8, 2)), 4, 6, 2, Need::Tech6},
    // 57 Navy
    {roll(5, dm(DEX, 6, 1), dm(END, 5, 2)), roll(5, dm(END, 7, 1)), 6, table(dm(SOC, 6, 1), dm(EDU, 7, 1)),
     roll(5, dm(EDU, 6, 2)), 6, 7, 1, Need::Tech6},
    // 58 Law Enforcer
    {roll(7, dm(INT, 6, 1), dm(STR, 8, 2)), roll(8, dm(INT, 7, 1)), 6, table(dm(SOC, 6, 1), dm(INT, 8, 1)),
     roll(7, dm(END, 9, 2)), 4, 3, 5, Need::Tech4},
    // 59 Emissary
    {roll(6, dm(STR, 7, 1), dm(DEX, 9, 2)), none, 0, table(dm(SOC, 6, 1), dm(EDU, 8, 1)), roll(5, dm(DEX, 8, 2)), 6, 6,
     0, Need::Tech4Law1},
    // 60 Explorer
    {roll(6, dm(END, 10, 1), dm(STR, 8, 2)), none, 0, table(dm(SOC, 6, 1), dm(EDU, 8, 1)), roll(5, dm(END, 8, 2)), 6, 6,
     0, Need::Tech9},
    // 61 Administrator
    {roll(5, dm(EDU, 8, 1), dm(STR, 9, -2)), roll(6, dm(SOC, 9, 1)), 6, table(dm(SOC, 8, 1), dm(INT, 9, 1)),
     roll(4, dm(EDU, 10, 2)), 6, 5, 7, Need::Pop4Law1},
    // 62 Doctor
    {roll(9, dm(INT, 8, 1), dm(DEX, 7, 2)), none, 0, table(dm(SOC, 7, 1), dm(EDU, 10, 1)), roll(5, dm(INT, 8, 2)), 6, 4,
     0, Need::Tech4},
    // 63 Loner
    {roll(7, dm(EDU, 7, 1), dm(SOC, 6, 2)), none, 0, table(dm(SOC, 4, 1), dm(INT, 9, 1)), roll(4, dm(SOC, 8, 2)), 6, 5,
     0, Need::Tech9},
    // 64 Aristocrat
    {automatic(), roll(6, dm(EDU, 9, 1)), 6, table(dm(SOC, 11, 1), dm(INT, 10, 1)), roll(4, lessTolerance), 4, 3, 8,
     Need::Tech4Soc10},
    // 65 Scientist
    {roll(6, dm(EDU, 9, 1), dm(EDU, 10, 2)), none, 0, table(dm(SOC, 9, 1), dm(EDU, 9, 1)), roll(5, dm(EDU, 9, 2)), 6, 5,
     0, Need::Tech6},
    // 66 Leader
    {roll(7, dm(END, 10, 1), dm(END, 9, 2)), none, 0, table(dm(SOC, 6, 1), dm(END, 10, 1)), roll(6, dm(INT, 9, 2)), 6,
     6, 0, Need::Tech4},
    // 67 Merchants
    {roll(3, dm(DEX, 8, 1), dm(INT, 8, 2)), roll(7, dm(INT, 8, 1)), 6, table(dm(SOC, 7, 1), dm(INT, 8, 1)),
     roll(4, dm(INT, 9, 2)), 4, 4, 9, Need::Tech9},
    // 68 Belter
    {roll(8, dm(DEX, 9, 1), dm(INT, 6, 2)), none, 0, table(dm(END, 9, 1), dm(INT, 10, 1)), roll(9, lessTerm), 7, 6, 0,
     Need::Tech9},
    // 69 Corsair
    {roll(6, dm(END, 9, 1), dm(DEX, 7, 2)), roll(8, dm(SOC, 7, 1)), 6, table(dm(SOC, 5, 1), dm(INT, 8, 1)),
     roll(6, dm(END, 9, 2)), 5, 6, 12, Need::Tech9},
    // 70 Rogue
    {roll(5, dm(SOC, 9, -1), dm(END, 7, 2)), roll(6, dm(EDU, 9, 1)), 0, table(dm(STR, 8, 1), dm(INT, 9, 1)),
     roll(7, dm(INT, 9, 2)), 5, 5, 0, Need::Tech4},
    // 71 Hunter
    {roll(9, dm(DEX, 10, 1), dm(END, 9, 2)), none, 0, table(dm(INT, 10, 1), dm(END, 10, 1)), roll(6, dm(STR, 10, 2)), 6,
     5, 0, Need::Atmosphere4},
    // 72 Barbarian
    {roll(5, dm(END, 9, 1), dm(STR, 10, 2)), none, 6, table(dm(SOC, 6, 1), dm(INT, 6, 1)), roll(6, dm(STR, 8, 2)), 7, 6,
     11, Need::Tech3OrLess},
}};

// Rhassi males: enlistment, position, promotion and survival.
constexpr std::array<RhassiMaleService, 6> kRhassiMales = {{
    {37, roll(8, rites), roll(11, dm(SOC, 9, 1)), roll(8, dm(EDU, 8, 1)), roll(7, dm(INT, 7, 3))},
    {38, roll(11, rites), same, roll(8, dm(EDU, 8, 1)), roll(8, dm(INT, 8, 3))},
    {39, roll(7, rites), roll(10, dm(SOC, 9, 1)), roll(7, dm(EDU, 7, 1)), roll(7, dm(END, 8, 3))},
    {40, roll(10, rites), same, roll(7, dm(EDU, 7, 1)), roll(8, dm(EDU, 6, 3))},
    {41, automatic(rites), same, same, same},
    {42, roll(12, rites), same, same, same},
}};

// Both ends are included: range(7, 24) yields 18 codes and range(31, 36) yields 6. If first is
// greater than last, the result is empty.
std::vector<int> range(int first, int last)
{
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

}  // namespace

// Picks one of six fixed lists by an index from 0 to 5. The order within a list is kept as
// written, so list 2 starts with 25 to 30 and then goes on with 10. The reference stays valid
// until the program ends.
const std::vector<int>& SimpleServiceList(int list)
{
    // Built once, on the first call, even with several threads. List 2 leaves out 7, 8, 9 and 19
    // and has 25, 26, 27 and 29 under the same career names instead. The place of a list is the
    // index callers pass, so inserting one in the middle renumbers those after it.
    static const std::array<std::vector<int>, 6> kLists = {
        range(7, 24),
        range(55, 72),
        {25, 26, 27, 28, 29, 30, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24},
        {37, 38, 39, 40, 41, 42, 43, 44, 46, 48, 50, 54},
        {37, 38, 39, 40, 42, 43, 45, 47, 49, 51, 52, 53, 54},
        range(31, 36),
    };
    // The cast makes a negative index huge and at() checks the upper bound, so both 6 and -1 throw
    // std::out_of_range instead of reading outside the array.
    return kLists.at(static_cast<std::size_t>(list));
}

// Translates a requirement into text without testing it. The views point at string literals, so
// they can be kept without a copy. The switch has no default, which lets compilers that warn about
// unhandled enumerators point out a Need added without a message.
std::string_view NeedMessage(Need need)
{
    switch (need) {
    case Need::None: return "";
    case Need::Tech4:
    case Need::Tech6:
    case Need::Tech9: return "Too low a Tech Level";
    case Need::Tech4NotHelsec: return "Need TL 4+ and not already in HelSec";
    // Works in the opposite direction from the other tech needs: here a high level fails. Services
    // 24 and 72 use it.
    case Need::Tech3OrLess: return "Too high a Tech Level";
    case Need::Atmosphere4: return "Too little atmosphere";
    case Need::TechPopAtmosphere4: return "Need TL 4+, Pop 4+, Atmos 4+";
    case Need::Hydrographics4: return "Too little water";
    case Need::Tech4Law1: return "Need TL4+ and Law 1+";
    case Need::Pop4Law1: return "Need Pop4+ and Law 1+";
    case Need::Tech4Soc10: return "Need TL 4+ and Social 10+";
    case Need::Tech4Soc9: return "Need TL 4+ and Social 9+";
    case Need::Tech4Soc5: return "Need TL 4+ and Social 5+";
    }
    // Reached only if need holds a value that no case lists, for instance after a cast from an
    // integer. Without this line, such a value would run off the end of the function, which is
    // undefined behaviour.
    return "";
}

// Reports a code without a row by throwing, so callers need no null check, unlike with
// RhassiMaleRow. The reference leads into the constant table.
const SimpleService& SimpleServiceRow(int service)
{
    // Must come before the indexing below, since operator[] on std::array checks nothing. The
    // codes accepted here have to match the first and last constants that size the table.
    if (!IsSimpleService(service))
        throw std::out_of_range("no simple service " + std::to_string(service));
    // Rows do not carry their code, so place alone decides it: with 7 as the first code, service
    // 10 is at index 3. A row inserted or removed in the middle would give the services after it
    // their neighbours' figures.
    return kServices[static_cast<std::size_t>(service - kFirstSimpleService)];
}

// Finds a row by its stored code, so the order of the rows does not matter. Code 40 finds the row
// with enlistment target 10; code 43 has no row and gives nullptr without an exception, which the
// caller must test for.
const RhassiMaleService* RhassiMaleRow(int service)
{
    // The loop variable has to be a reference, so that the address returned is that of the array
    // element, which outlives the call. With a copy, the pointer would refer to a local that is
    // gone.
    for (const RhassiMaleService& row : kRhassiMales)
        if (row.service == service)
            return &row;
    return nullptr;
}

}  // namespace chargen
