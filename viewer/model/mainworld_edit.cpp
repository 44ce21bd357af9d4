/*
 * Lets a main world be edited on working copies. The constructor loads them, Press and DoublePress
 * look a button id up in EDIT_VALUE_ROWS, step changes the value of the row found, and Texts
 * renders the current state. Only Apply writes to the world, which is held by reference and must
 * outlive this object. The row index links it all: 0 to 7 are digits, 8 to 10 counts, and from 11
 * on each star has two rows, so the table, the constants and digitAt must keep the same order.
 */
#include "mainworld_edit.h"

#include "library_text.h"

#include "universe/mainworld.h"

#include <string>

namespace viewer {
namespace {

constexpr int DIGITS = 8;
constexpr int BELTS = 8, GAS_GIANTS = 9, POP_MULTIPLIER = 10, FIRST_STAR = 11;
constexpr int16_t HIGHEST_SPECTRAL = 69;
constexpr int16_t DOUBLE_STEP = 9;
constexpr int16_t DEFAULT_SPECTRAL = 55;  // K5 V

// Every field of a star but its name.
void copyStar(TSTAR& to, const TSTAR& from)
{
    to.type = from.type;
    to.tag = from.tag;
    to.typeRoll = from.typeRoll;
    to.sizeRoll = from.sizeRoll;
    to.spectral = from.spectral;
    to.sizeClass = from.sizeClass;
}

std::string count(int16_t v) { return std::to_string(v); }

}  // namespace

MainworldEdit::MainworldEdit(TMAINWORLD& world) : world_(world)
{
    por_ = world.upp.por;
    siz_ = world.upp.siz;
    atm_ = world.upp.atm;
    hyd_ = world.upp.hyd;
    pop_ = world.upp.pop;
    gov_ = world.upp.gov;
    law_ = world.upp.law;
    tec_ = world.upp.tec;
    belts_ = world.belts;
    popMultiplier_ = world.popMultiplier;
    gasGiants_ = world.gasGiants;
    for (std::size_t k = 0; k < stars_.size(); ++k)
        copyStar(stars_[k], world.stars[k]);
    name_ = libraryText(world.SNAME());
    for (std::size_t k = 0; k < FACILITIES.size(); ++k)
        facilities_[k] = (world.bases & FACILITIES[k].bit) != 0;
    star2_ = stars_[1].present();
    // Star 3 counts only when star 2 is there, the same rule that SetStar2 and Apply keep.
    star3_ = star2_ && stars_[2].present();
}

TDIGIT& MainworldEdit::digitAt(int k)
{
    // The order must be that of the first eight rows of EDIT_VALUE_ROWS.
    TDIGIT* digits[DIGITS] = {&por_, &siz_, &atm_, &hyd_, &pop_, &gov_, &law_, &tec_};
    return *digits[k];
}

void MainworldEdit::setName(std::string name)
{
    // Only names set here are cut; the one loaded from the world is kept at its full length.
    if (name.size() > LONGEST_NAME)
        name.resize(LONGEST_NAME);
    name_ = std::move(name);
}

void MainworldEdit::step(int row, int direction)
{
    // The starport is held as a character code, and G and X are neighbours in the stepping order,
    // so the letters between them are jumped over in both directions.
    if (row == 0 && direction > 0 && por_.value == 'G') {
        por_.value = 'X';
    } else if (row == 0 && direction < 0 && por_.value == 'X') {
        por_.value = 'G';
    } else if (row < DIGITS) {
        TDIGIT& d = digitAt(row);
        d.value = static_cast<int16_t>(d.value + direction);
        d.VALIDATE();
    } else if (row == BELTS || row == GAS_GIANTS) {
        int16_t& n = row == BELTS ? belts_ : gasGiants_;
        // Only the limit in the direction of the step is tested. At 9 Up does nothing, and a
        // loaded value above 9 can still be stepped down.
        if (direction > 0 ? n < COUNT_MAX : n > 0)
            n = static_cast<int16_t>(n + direction);
    } else if (row == POP_MULTIPLIER) {
        // The lower limit is 1 here, but a loaded 0 can still be stepped up.
        if (direction > 0 ? popMultiplier_ < 9 : popMultiplier_ > 1)
            popMultiplier_ = static_cast<int16_t>(popMultiplier_ + direction);
    } else {
        // Even offsets are the spectral type, odd ones the size class: row 15 gives offset 4, so
        // star index 2 and its spectral type.
        TSTAR& s = stars_[static_cast<std::size_t>((row - FIRST_STAR) / 2)];
        if ((row - FIRST_STAR) % 2 == 0) {
            if (direction > 0 ? s.spectral < HIGHEST_SPECTRAL : s.spectral > 0)
                s.spectral = static_cast<int16_t>(s.spectral + direction);
        } else if (direction > 0 ? s.sizeClass < STAR_D : s.sizeClass > STAR_IA) {
            s.sizeClass = static_cast<TSTARCLASS>(s.sizeClass + direction);
        }
    }
}

bool MainworldEdit::Press(int button)
{
    for (int row = 0; row < static_cast<int>(EDIT_VALUE_ROWS.size()); ++row) {
        const EditValueRow& r = EDIT_VALUE_ROWS[static_cast<std::size_t>(row)];
        if (button == r.up || button == r.down) {
            step(row, button == r.up ? 1 : -1);
            return true;
        }
    }
    return false;
}

void MainworldEdit::DoublePress(int button)
{
    for (int k = 0; k < 3; ++k) {
        const EditValueRow& r = EDIT_VALUE_ROWS[static_cast<std::size_t>(FIRST_STAR + 2 * k)];
        TSTAR& s = stars_[static_cast<std::size_t>(k)];
        // Together with the single step of a Press this makes ten, so 55 becomes 65. The limits
        // keep the result in range: at most 59 + 9 = 68 upwards, at least 10 - 9 = 1 downwards.
        if (button == r.up && s.spectral < 60)
            s.spectral = static_cast<int16_t>(s.spectral + DOUBLE_STEP);
        if (button == r.down && s.spectral > 9)
            s.spectral = static_cast<int16_t>(s.spectral - DOUBLE_STEP);
    }
}

void MainworldEdit::clearStar(int k)
{
    // These two values stand for no star; the star's other fields stay as they were.
    stars_[static_cast<std::size_t>(k)].spectral = -1;
    stars_[static_cast<std::size_t>(k)].sizeClass = STAR_NONE;
}

void MainworldEdit::defaultStar(int k)
{
    TSTAR& s = stars_[static_cast<std::size_t>(k)];
    // A star that is already there keeps its type, so ticking a box again does not reset it.
    if (!s.present()) {
        s.spectral = DEFAULT_SPECTRAL;
        s.sizeClass = STAR_V;
    }
}

void MainworldEdit::SetStar2(bool ticked)
{
    star2_ = ticked;
    star3CheckEnabled_ = star2Buttons_ = ticked;
    if (ticked) {
        defaultStar(1);
    } else {
        // Star 3 cannot stand without star 2, so both go.
        clearStar(1);
        clearStar(2);
    }
}

void MainworldEdit::SetStar3(bool ticked)
{
    star3_ = ticked;
    star3Buttons_ = ticked;
    if (ticked)
        defaultStar(2);
    else
        clearStar(2);
}

DetailTexts MainworldEdit::Texts()
{
    DetailTexts t;
    for (int k = 0; k < DIGITS; ++k) {
        const EditValueRow& r = EDIT_VALUE_ROWS[static_cast<std::size_t>(k)];
        TDIGIT& d = digitAt(k);
        // The starport calls CVAL on por_ itself, so TUWPPOR's own version is used whether or not
        // the function is virtual.
        t.push_back({r.shown, std::string(1, k == 0 ? por_.CVAL() : d.CVAL())});
        t.push_back({r.name, libraryText(d.SVALNAME(d.value))});
    }
    t.push_back({EDIT_VALUE_ROWS[BELTS].shown, count(belts_)});
    t.push_back({EDIT_VALUE_ROWS[GAS_GIANTS].shown, count(gasGiants_)});
    t.push_back({EDIT_VALUE_ROWS[POP_MULTIPLIER].shown, count(popMultiplier_)});
    for (std::size_t k = 0; k < stars_.size(); ++k) {
        // Two rows for each star: star index 1 uses rows 13 and 14.
        const std::size_t row = static_cast<std::size_t>(FIRST_STAR) + 2 * k;
        t.push_back({EDIT_VALUE_ROWS[row].shown, libraryText(stars_[k].STYPE())});
        t.push_back({EDIT_VALUE_ROWS[row + 1].shown, libraryText(stars_[k].SCLASS())});
    }
    return t;
}

void MainworldEdit::Apply()
{
    // Repeats the rule at the last moment, because SetStar3 does not check that star 2 is there.
    if (!stars_[1].present())
        clearStar(2);
    world_.upp.por = por_;
    world_.upp.siz = siz_;
    world_.upp.atm = atm_;
    world_.upp.hyd = hyd_;
    world_.upp.pop = pop_;
    world_.upp.gov = gov_;
    world_.upp.law = law_;
    world_.upp.tec = tec_;
    world_.belts = belts_;
    world_.popMultiplier = popMultiplier_;
    world_.gasGiants = gasGiants_;
    for (std::size_t k = 0; k < stars_.size(); ++k)
        copyStar(world_.stars[k], stars_[k]);
    world_.SETNAME(name_.c_str());
    // The word is built again from zero, so a facility that was unticked loses its bit.
    world_.bases = 0;
    for (std::size_t k = 0; k < FACILITIES.size(); ++k)
        if (facilities_[k])
            world_.bases |= FACILITIES[k].bit;
}

}  // namespace viewer
