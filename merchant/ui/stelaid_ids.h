#pragma once

// Command ids of the merchant program's menus and toolbar.
namespace stelaid {

inline constexpr int ID_VIEW_CARGO = 32768;
inline constexpr int ID_VIEW_FREIGHT = 32769;
inline constexpr int ID_VIEW_HOLD = 32770;
inline constexpr int ID_VIEW_ACCOUNTS = 32771;
inline constexpr int ID_EDIT_DESTINATION = 32772;
inline constexpr int ID_EDIT_JUMP = 32773;
inline constexpr int ID_EDIT_NEXTDAY = 32774;
inline constexpr int ID_ADMIN = 32775;
inline constexpr int ID_ADMIN_SHIPSTATS = 32776;
inline constexpr int ID_ADMIN_SHIPVALUES = 32777;
inline constexpr int ID_ADMIN_CLEARACCOUNTS = 32778;
inline constexpr int ID_EDIT_BUYFUEL = 32779;
inline constexpr int ID_EDIT_MAINTENANCE = 32780;
inline constexpr int ID_ADMIN_CREWSKILLS = 32781;
inline constexpr int ID_QUICK_WORDS = 32782;
inline constexpr int ID_QUICK_NPC = 32783;
inline constexpr int ID_QUICK_PATRON = 32784;
inline constexpr int ID_QUICK_URBAN = 32785;
inline constexpr int ID_QUICK_WILDERNESS = 32786;
inline constexpr int ID_QUICK_SPACE = 32787;

// The Undelivered Cargo dialog's "&Ditch" button, which also ends it.
inline constexpr int ID_DITCH = 3;

}  // namespace stelaid
