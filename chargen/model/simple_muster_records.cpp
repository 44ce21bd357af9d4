/*
 * Holds what each simple service pays on leaving it: for every row from 1 to 7 a benefit code and
 * a sum of cash. A lookup takes the service number and whether the character is a Rhassi male,
 * tries a small table of exceptions first and then falls back on the main table. The main table is
 * found by position and the exceptions by a parallel list of service numbers, so the order of the
 * rows carries meaning in both.
 */
#include "simple_tables.h"

#include <stdexcept>
#include <string>

namespace chargen {
namespace {

// Benefit codes by name.
enum : int {
    // Codes count up from 0 in the order written, so Low is 0, Weapon is 5 and Psi1 is 40. The
    // records store these bare numbers, so adding or moving a name in the middle shifts every
    // later code, and whatever reads the records must then agree with the new values. Low fills
    // row 1 of every record in the main table.
    Low,
    Middle,
    High,
    // A code of its own, since a record has no place for a quantity. Service 15 has High in row 5
    // and HighX2 in row 6.
    HighX2,
    HighX4,
    // Some records hold this twice, as service 10 does in rows 4 and 5. Repeating a code is how a
    // benefit is given more than one of the seven rows, so a repeated entry is not a slip to be
    // merged.
    Weapon,
    // Stands only in row 5 of the records that have it, such as 7, 18 and 64.
    Aid,
    LetterOfMarque,
    EngravedWatch,
    Medallion,
    HandComputer,
    MedicalInstruments,
    ForensicKit,
    // Found in one record only, row 6 of service 36.
    Voucher,
    // Appears only in row 7: in services 45, 47, 51, 52 and 53, and in every record for Rhassi
    // males.
    Land,
    Corporation,
    ToleranceBenefit,
    IndependenceBenefit,
    // Distinct from Weapon, and wherever it occurs it takes the row right after a Weapon. Service
    // 53 has Weapon in row 2 and this in row 3.
    PersonalWeapon,
    LegionOfMerit,
    // Fills both row 6 and row 7 in services 10 and 60, where other ships, such as LabShip, take
    // row 7 alone.
    ScoutShip,
    TraderShip,
    SeekerShip,
    CorsairShip,
    LabShip,
    Yacht,
    SafariShip,
    AnyStarship,
    EscortShip,
    CourierShip,
    // From here on the digit is part of the code, because a record lists no amount beside it.
    // Service 30 therefore needs two codes, Soc1 in row 6 and Soc2 in row 7.
    Int1,
    Int2,
    Edu1,
    Edu2,
    Soc1,
    Soc2,
    SocLess1,
    Soc6,
    End1,
    Dex1,
    // Used by services 31, 32, 33 and 35 alone, in row 5 or 6.
    Psi1
};

// Benefits and cash (hundreds of credits) of rows 1 to 7, every service from 7.
constexpr std::array<MusterRecord, kLastSimpleService - kFirstSimpleService + 1> kRecords = {{
    // 7 Navy
    {{Low, Int1, Edu2, Weapon, Aid, High, Soc2}, {10, 50, 50, 100, 200, 500, 500}},
    // 8 Marines
    {{Low, Int2, Edu1, Weapon, Aid, High, Soc2}, {20, 50, 50, 100, 200, 300, 500}},
    // 9 Army
    {{Low, Int1, Edu2, Weapon, Middle, High, Soc1}, {20, 50, 50, 100, 200, 300, 300}},
    // 10 Scouts
    {{Low, Int2, Edu2, Weapon, Weapon, ScoutShip, ScoutShip}, {20, 50, 50, 100, 100, 300, 300}},
    // 11 Flyer
    {{Low, Int1, Edu1, Weapon, Middle, High, Soc1}, {10, 50, 50, 100, 200, 300, 500}},
    // 12 Sailor
    {{Low, Int1, Edu1, Weapon, Middle, High, Soc1}, {10, 20, 50, 50, 100, 200, 300}},
    // 13 Law Enforcer
    {{Low, Int1, Edu1, Weapon, ForensicKit, Middle, Soc1}, {10, 20, 50, 50, 100, 200, 300}},
    // 14 Doctor
    {{Low, Edu1, Edu2, MedicalInstruments, Middle, High, Soc1}, {20, 50, 100, 200, 300, 500, 1000}},
    // 15 Diplomat
    {{Low, Edu1, Middle, EngravedWatch, High, HighX2, Soc1}, {50, 100, 100, 200, 300, 500, 1000}},
    // 16 Bureaucrat
    {{Low, Edu1, HandComputer, Middle, EngravedWatch, High, Soc1}, {20, 50, 100, 100, 200, 300, 500}},
    // 17 Scientist
    {{Low, Int1, Edu2, HandComputer, Middle, High, LabShip}, {20, 50, 100, 100, 200, 300, 500}},
    // 18 Noble
    {{Low, High, Weapon, Weapon, Aid, Yacht, Yacht}, {100, 100, 500, 500, 1000, 1000, 2000}},
    // 19 Merchants
    {{Low, Int1, Edu1, Weapon, Middle, High, TraderShip}, {10, 20, 50, 50, 100, 200, 500}},
    // 20 Belter
    {{Low, Int1, Weapon, Middle, High, SeekerShip, SeekerShip}, {10, 20, 50, 100, 200, 500, 1000}},
    // 21 Pirate
    {{Low, Int1, Weapon, Weapon, Middle, CorsairShip, CorsairShip}, {10, 20, 50, 100, 200, 500, 500}},
    // 22 Rogue
    {{Low, Weapon, Int1, Weapon, Middle, High, HighX2}, {10, 20, 50, 100, 200, 500, 1000}},
    // 23 Hunter
    {{Low, End1, Weapon, Weapon, Middle, High, SafariShip}, {10, 20, 50, 100, 200, 300, 500}},
    // 24 Barbarian
    {{Low, End1, Dex1, Weapon, Weapon, Middle, High}, {5, 10, 20, 50, 50, 100, 200}},
    // 25 Navy
    {{Low, Int1, Edu2, Weapon, Aid, High, Soc2}, {10, 50, 50, 100, 200, 500, 500}},
    // 26 Marines
    {{Low, Int2, Edu1, Weapon, Aid, High, Soc2}, {20, 50, 50, 100, 200, 300, 500}},
    // 27 Army
    {{Low, Int1, Edu2, Weapon, Middle, High, Soc1}, {20, 50, 50, 100, 200, 300, 300}},
    // 28 Helsec
    {{Low, Int1, Weapon, HandComputer, Middle, High, CourierShip}, {20, 50, 100, 100, 200, 300, 500}},
    // 29 Merchants
    {{Low, Int1, Edu1, Weapon, Middle, High, TraderShip}, {10, 20, 50, 50, 100, 200, 500}},
    // 30 Party
    {{Low, Edu1, Middle, Medallion, High, Soc1, Soc2}, {20, 50, 100, 200, 300, 500, 1000}},
    // 31 Navy
    {{Low, Int1, Edu2, Weapon, Psi1, High, Soc2}, {10, 50, 50, 100, 200, 500, 500}},
    // 32 Guard
    {{Low, Int1, Weapon, PersonalWeapon, Psi1, High, Soc1}, {20, 50, 100, 100, 200, 300, 500}},
    // 33 Army
    {{Low, Int1, Edu1, Weapon, Middle, Psi1, Soc1}, {20, 50, 50, 100, 200, 300, 300}},
    // 34 Merchants
    {{Low, Int1, Edu1, Weapon, Middle, High, TraderShip}, {10, 20, 50, 100, 200, 300, 500}},
    // 35 Government
    {{Low, Edu1, Middle, EngravedWatch, High, Psi1, Soc1}, {20, 50, 100, 200, 300, 500, 1000}},
    // 36 Prole
    {{Low, Low, Edu1, Middle, Weapon, Voucher, Soc1}, {5, 10, 10, 20, 50, 100, 200}},
    // 37 Space
    {{Low, Int1, Edu1, Weapon, PersonalWeapon, Middle, Soc1}, {5, 10, 10, 50, 50, 100, 200}},
    // 38 Space Officer
    {{Low, Int1, Edu2, Weapon, PersonalWeapon, High, Soc1}, {10, 20, 20, 50, 100, 200, 300}},
    // 39 Military
    {{Low, Int1, Edu1, Weapon, PersonalWeapon, Middle, Soc1}, {5, 10, 10, 50, 50, 100, 200}},
    // 40 Military Officer
    {{Low, Int1, Edu2, Weapon, PersonalWeapon, High, Soc1}, {10, 20, 20, 50, 100, 200, 300}},
    // 41 Management
    {{Low, Edu1, HandComputer, Middle, High, Soc1, Corporation}, {10, 20, 50, 100, 200, 300, 500}},
    // 42 Artist
    {{Low, Int1, Edu1, Middle, Medallion, High, Soc1}, {5, 10, 20, 50, 100, 200, 300}},
    // 43 Pirate
    {{Low, Int1, Weapon, PersonalWeapon, Middle, CorsairShip, CorsairShip}, {10, 20, 50, 100, 200, 300, 500}},
    // 44 Scientist
    {{Low, Int1, Edu1, HandComputer, Middle, High, LabShip}, {5, 10, 20, 50, 100, 200, 300}},
    // 45 Envoy
    {{Low, Edu1, ToleranceBenefit, Middle, High, Soc1, Land}, {5, 10, 20, 50, 100, 200, 300}},
    // 46 Medic
    {{Low, Int1, Edu1, MedicalInstruments, Middle, High, Soc1}, {5, 10, 20, 50, 100, 200, 300}},
    // 47 Flyer
    {{Low, Int1, Edu1, Weapon, PersonalWeapon, Middle, Land}, {5, 10, 10, 50, 50, 100, 200}},
    // 48 Belter
    {{Low, Int1, Weapon, Middle, High, SeekerShip, SeekerShip}, {5, 10, 20, 50, 100, 200, 500}},
    // 49 Wanderer
    {{Low, Int1, IndependenceBenefit, Weapon, Middle, High, TraderShip}, {5, 10, 20, 50, 100, 200, 300}},
    // 50 Technician
    {{Low, Int1, Edu1, HandComputer, Middle, Edu2, Soc1}, {5, 10, 20, 50, 100, 200, 300}},
    // 51 Mariner
    {{Low, Int1, Edu1, Weapon, PersonalWeapon, Middle, Land}, {5, 10, 10, 50, 50, 100, 200}},
    // 52 Teacher
    {{Low, Edu1, Edu2, Middle, Medallion, Soc1, Land}, {5, 10, 20, 50, 100, 100, 200}},
    // 53 Assassin
    {{Low, Weapon, PersonalWeapon, IndependenceBenefit, Middle, High, Land}, {10, 20, 50, 100, 200, 300, 500}},
    // 54 Outcast
    {{Low, Low, Weapon, PersonalWeapon, IndependenceBenefit, ToleranceBenefit, Middle}, {1, 2, 5, 10, 10, 20, 50}},
    // 55 Militia
    {{Low, Int1, Edu1, Weapon, Middle, High, Soc1}, {10, 20, 50, 100, 200, 300, 300}},
    // 56 Raider
    {{Low, Int2, Edu1, Weapon, Weapon, High, CorsairShip}, {20, 50, 50, 100, 200, 300, 500}},
    // 57 Navy
    {{Low, Int1, Edu2, Weapon, Aid, High, Soc2}, {10, 50, 50, 100, 200, 500, 500}},
    // 58 Law Enforcer
    {{Low, Int1, Edu1, Weapon, ForensicKit, Middle, Soc1}, {10, 20, 50, 50, 100, 200, 300}},
    // 59 Emissary
    {{Low, Edu1, Middle, EngravedWatch, High, HighX2, Soc1}, {50, 100, 100, 200, 300, 500, 1000}},
    // 60 Explorer
    {{Low, Int1, Edu2, Weapon, Weapon, ScoutShip, ScoutShip}, {20, 50, 50, 100, 100, 300, 300}},
    // 61 Administrator
    {{Low, Edu1, HandComputer, Middle, EngravedWatch, High, Soc1}, {20, 50, 100, 100, 200, 300, 500}},
    // 62 Doctor
    {{Low, Edu1, Edu2, MedicalInstruments, Middle, High, Soc1}, {20, 50, 100, 200, 300, 500, 1000}},
    // 63 Loner
    {{Low, End1, Weapon, Weapon, Middle, High, SeekerShip}, {5, 10, 20, 50, 100, 200, 300}},
    // 64 Aristocrat
    {{Low, High, Weapon, Weapon, Aid, Yacht, Yacht}, {100, 100, 500, 500, 1000, 1000, 2000}},
    // 65 Scientist
    {{Low, Int1, Edu2, HandComputer, Middle, High, LabShip}, {20, 50, 100, 100, 200, 300, 500}},
    // 66 Leader
    {{Low, Int1, Edu1, Weapon, Middle, High, Soc1}, {20, 50, 100, 100, 200, 300, 500}},
    // 67 Merchants
    {{Low, Int1, Edu1, Weapon, Middle, High, TraderShip}, {10, 20, 50, 50, 100, 200, 500}},
    // 68 Belter
    {{Low, Int1, Weapon, Middle, High, SeekerShip, SeekerShip}, {10, 20, 50, 100, 200, 500, 1000}},
    // 69 Corsair
    {{Low, Int1, Weapon, Weapon, Middle, CorsairShip, CorsairShip}, {10, 20, 50, 100, 200, 500, 500}},
    // 70 Rogue
    {{Low, Weapon, Int1, Weapon, Middle, High, HighX2}, {10, 20, 50, 100, 200, 500, 1000}},
    // 71 Hunter
    {{Low, End1, Weapon, Weapon, Middle, High, SafariShip}, {10, 20, 50, 100, 200, 300, 500}},
    // 72 Barbarian
    {{Low, End1, Dex1, Weapon, Weapon, Middle, High}, {5, 10, 20, 50, 50, 100, 200}},
}};

// Rhassi males in 37 to 43 and 54.
constexpr std::array<int, 8> kRhassiMaleServices = {37, 38, 39, 40, 41, 42, 43, 54};
// Must stay in step with kRhassiMaleServices, since the index found there is used here: 54 is at
// index 7 and so takes the last record. The benefits are those of the main table moved up one row,
// with Land added in row 7. For service 37, Low drops out and Int1 moves from row 2 to row 1. Cash
// in 37 to 43 is half the usual, with halves rounded up, so 5 becomes 3 and 200 becomes 100. A
// change to the main record of one of these services has to be made here by hand too.
constexpr std::array<MusterRecord, 8> kRhassiMaleRecords = {{
    // 37 Space
    {{Int1, Edu1, Weapon, PersonalWeapon, Middle, Soc1, Land}, {3, 5, 5, 25, 25, 50, 100}},
    // 38 Space Officer
    {{Int1, Edu2, Weapon, PersonalWeapon, High, Soc1, Land}, {5, 10, 10, 25, 50, 100, 150}},
    // 39 Military
    {{Int1, Edu1, Weapon, PersonalWeapon, Middle, Soc1, Land}, {3, 5, 5, 25, 25, 50, 100}},
    // 40 Military Officer
    {{Int1, Edu2, Weapon, PersonalWeapon, High, Soc1, Land}, {5, 10, 10, 25, 50, 100, 150}},
    // 41 Management
    {{Edu1, HandComputer, Middle, High, Soc1, Corporation, Land}, {5, 10, 25, 50, 100, 150, 250}},
    // 42 Artist
    {{Int1, Edu1, Middle, Medallion, High, Soc1, Land}, {3, 5, 10, 25, 50, 100, 150}},
    // 43 Pirate
    {{Int1, Weapon, PersonalWeapon, Middle, CorsairShip, CorsairShip, Land}, {5, 10, 25, 50, 100, 150, 250}},
    // 54 Outcast
    {{Low, Weapon, PersonalWeapon, IndependenceBenefit, ToleranceBenefit, Middle, Land}, {1, 2, 3, 5, 5, 10, 25}},
}};

}  // namespace

// The reference points into a constant table that lasts as long as the program, so callers may
// keep it but cannot change it. Cash is in hundreds: row 7 of service 18 reads 2000, which is
// 200,000 credits.
const MusterRecord& SimpleMusterRecord(int service, bool rhassiMale)
{
    // The flag alone does not select the exceptions. A Rhassi male in a service outside the list,
    // such as 45, runs through the loop without a match and gets the same record as everyone else.
    if (rhassiMale)
        for (std::size_t i = 0; i < kRhassiMaleServices.size(); ++i)
            if (kRhassiMaleServices[i] == service)
                return kRhassiMaleRecords[i];
    // The check has to come before the subtraction and cast below, because a service under the
    // first would wrap to a huge index and operator[] does not check its range.
    if (!IsSimpleService(service))
        throw std::out_of_range("no simple service " + std::to_string(service));
    // The first record belongs to service 7, so service 28 is found at index 21. The numbers
    // beside the records are comments only: a record left out in the middle still compiles, moves
    // all later services by one and leaves a default record at the end. Services 7, 25 and 57 have
    // equal records, as do 8 and 26, but each is a separate copy to be edited on its own.
    return kRecords[static_cast<std::size_t>(service - kFirstSimpleService)];
}

}  // namespace chargen
