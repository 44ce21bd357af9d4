#pragma once

#include "world_details.h"

#include "profile/uwpdigits.h"
#include "universe/star.h"

#include <array>
#include <cstdint>
#include <string>

class TMAINWORLD;

namespace viewer {

// One value of the Mainworld Edit dialog: where it shows, its Up and Down
// buttons and, for a digit, where its value's name shows.
struct EditValueRow {
    int shown, up, down, name;
};

// Starport, size, atmosphere, hydrographics, population, government, law and
// tech level; belts, gas giants, population multiplier; each star's spectral
// type and size class.
inline constexpr std::array<EditValueRow, 17> EDIT_VALUE_ROWS = {{
    {1004, 1094, 1095, 1009},
    {1005, 1096, 1097, 1010},
    {1007, 1098, 1099, 1011},
    {1008, 1100, 1101, 1013},
    {1014, 1102, 1103, 1015},
    {1016, 1104, 1105, 1017},
    {1018, 1106, 1107, 1019},
    {1012, 1108, 1109, 1020},
    {1021, 1110, 1111, 0},
    {1022, 1112, 1113, 0},
    {1023, 1114, 1115, 0},
    {1120, 1116, 1117, 0},
    {1121, 1118, 1119, 0},
    {1122, 1123, 1124, 0},
    {1125, 1126, 1127, 0},
    {1129, 1130, 1131, 0},
    {1132, 1133, 1134, 0},
}};

struct Facility {
    int32_t bit;
    int id;
    const char* text;
};

inline constexpr std::array<Facility, 8> FACILITIES = {{
    {1, 1086, "Naval Base"},
    {2, 1087, "Scout Base"},
    {4, 1089, "Local Base"},
    {8, 1090, "Way Station"},
    {16, 1088, "Farming"},
    {32, 1091, "Mining"},
    {64, 1092, "Colony"},
    {128, 1093, "Lab"},
}};

inline constexpr int STAR2_CHECK = 1128;
inline constexpr int STAR3_CHECK = 1135;

// Working copies of a main world's name, digits, counts, stars and
// facilities, written back only by Apply.
class MainworldEdit {
public:
    // Every one-line text and export keeps its columns with these.
    static constexpr std::size_t LONGEST_NAME = 14;
    static constexpr int16_t COUNT_MAX = 9;

    explicit MainworldEdit(TMAINWORLD& world);
    MainworldEdit(const MainworldEdit&) = delete;
    MainworldEdit& operator=(const MainworldEdit&) = delete;

    // An Up or Down button; false for any other id.
    bool Press(int button);
    // The double-click notice of a button: star types move by 9 more.
    void DoublePress(int button);
    void SetStar2(bool ticked);
    void SetStar3(bool ticked);

    // The letters, value names, counts and star texts.
    DetailTexts Texts();

    const std::string& name() const { return name_; }
    void setName(std::string name);
    bool facility(std::size_t k) const { return facilities_[k]; }
    void setFacility(std::size_t k, bool ticked) { facilities_[k] = ticked; }
    bool star2() const { return star2_; }
    bool star3() const { return star3_; }
    // Star 3's check box, and the four buttons of star 2 and of star 3.
    bool star3CheckEnabled() const { return star3CheckEnabled_; }
    bool starButtonsEnabled(int star) const { return star == 1 ? star2Buttons_ : star == 2 ? star3Buttons_ : true; }

    // Writes the working values back into the world.
    void Apply();

    const TSTAR& star(int k) const { return stars_[static_cast<std::size_t>(k)]; }

private:
    TDIGIT& digitAt(int k);
    void step(int row, int direction);
    void clearStar(int k);
    void defaultStar(int k);

    TMAINWORLD& world_;
    TUWPPOR por_;
    TUWPSIZ siz_;
    TUWPATM atm_;
    TUWPHYD hyd_;
    TUWPPOP pop_;
    TUWPGOV gov_;
    TUWPLAW law_;
    TUWPTEC tec_;
    int16_t belts_ = 0, popMultiplier_ = 0, gasGiants_ = 0;
    std::array<TSTAR, 3> stars_;
    std::string name_;
    std::array<bool, 8> facilities_{};
    bool star2_ = false, star3_ = false;
    bool star3CheckEnabled_ = true, star2Buttons_ = true, star3Buttons_ = true;
};

}  // namespace viewer
