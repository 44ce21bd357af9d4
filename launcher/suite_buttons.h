#pragma once

#include <array>
#include <string_view>

namespace launcher {

// One of the launcher's picture buttons: its control id, its place in dialog
// units, the stem of its pictures and its key in stelsuit.ini.
struct SuiteButton {
    int id;
    int x, y;
    std::string_view caption;
    std::string_view key;
};

inline constexpr std::array<SuiteButton, 14> kSuiteButtons{{
    {1000, 12, 88, "IMPBTN", "Book1"},
    {1001, 12, 100, "IMPBTN", "Book2"},
    {1002, 12, 112, "IMPBTN", "Book3"},
    {1003, 12, 124, "IMPBTN", "LibData"},
    {1004, 12, 136, "IMPBTN", "Starmap"},
    {1005, 128, 88, "IMPBTN", "Chars"},
    {1007, 128, 100, "IMPBTN", "Ships"},
    {1008, 128, 112, "IMPBTN", "Animals"},
    {1006, 192, 88, "IMPBTN", "Npcs"},
    {1009, 192, 100, "IMPBTN", "Plans"},
    {1010, 192, 112, "IMPBTN", "Maps"},
    {1011, 192, 124, "IMPBTN", "Handouts"},
    {1012, 192, 136, "IMPBTN", "Trade"},
    {1013, 260, 168, "DICE", "Dice"},
}};

// The template's size of every button before it takes its pictures' size.
inline constexpr int kButtonUnits = 10;

}  // namespace launcher
