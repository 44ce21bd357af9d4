#pragma once

#include <array>

namespace chargen {

// Flags of one term, cleared when a career starts.
struct TermFlags {
    bool promoted = false;
    int heroCoward = 0;        // -9 to +9, the last survival choice
    int promotionPenalty = 0;  // 0, 1 or 3, for the next promotion roll
};

// One institution's record of the character's education.
struct CollegeRecord {
    int admission = 1;  // 0 closed, 1 open, 2 failed admission, 3 admitted
    bool firstYear = false;
    int qualification = 0;  // College: 0 none, 1 failed OTC, 2 Army OTC, 3 Naval OTC; others their own
    bool honours = false;
};

enum Institution { College, MilitaryAcademy, NavalAcademy, MerchantAcademy, FlightSchool, MedicalSchool };
inline constexpr int kInstitutionCount = 6;
using CollegeRecords = std::array<CollegeRecord, kInstitutionCount>;

}  // namespace chargen
