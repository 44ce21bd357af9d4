/*
 * Builds a homeworld profile digit by digit, by menu or by dice, then matches the character's
 * background skills to its tech level. The step index ties everything together: it selects the
 * menu from steps(), the digit from kStepDigits and the throw in randomDigit(). Steps run from
 * starport to tech because later throws read digits set by earlier ones. Each choice is written to
 * the session at once, so Cancel has to put the saved profile back.
 */
#include "homeworld_wizard.h"

#include "choice.h"
#include "codes.h"
#include "text_helpers.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace chargen {
namespace {

int twoDice(Session& s)
{
    const int first = D6(s);
    return first + D6(s);
}

bool lupar(int race) { return race == Lupar || race == Gharrok; }

// Two dice give A up to 6, B up to 9 and C up to 11; a 12 takes a third die: 1 to 3 is D, 4 or 5
// is E, 6 is X.
char randomStarport(Session& s)
{
    const int r = twoDice(s);
    if (r <= 6)
        return 'A';
    if (r <= 9)
        return 'B';
    if (r <= 11)
        return 'C';
    const int d = D6(s);
    return d <= 3 ? 'D' : d <= 5 ? 'E' : 'X';
}

// Size shifts the throw before it is looked up. Asteroids (size 0) lose 9, so even a 12 becomes 3
// and gives atmosphere 1, and anything lower gives 0. A size 8 world with a throw of 9 reaches 11
// and gets 10, the exotic entry.
int randomAtmosphere(Session& s, int size)
{
    int r = twoDice(s);
    if (size == 0)
        r -= 9;
    else if (size <= 4)
        r -= 2;
    else if (size >= 8 && size <= 10)
        r += 2;
    if (r <= 2)
        return 0;
    if (r == 3)
        return 1;
    if (r == 4) {
        const int d = D6(s);
        return d == 1 ? 2 : d <= 4 ? 3 : 4;
    }
    if (r == 5)
        return 5;
    if (r <= 7)
        return 6;
    if (r <= 10)
        return r - 1;
    return r <= 14 ? 10 : 0;
}

// Stays within 0 to 10: the base is 0 to 10, small worlds are floored at 0 and large ones capped
// at 10.
int randomHydrographics(Session& s, int size)
{
    int r = twoDice(s) - 2;
    if (size < 5)
        r = std::max(r - 2, 0);
    if (size > 7)
        r = std::min(r + 2, 10);
    return r;
}

// The result can dip below 0 on the way, as with a throw of 2 for a Rhassi, so the floor comes
// last.
int randomLaw(Session& s, int population)
{
    int r = twoDice(s) - 2;
    const int race = s.character.race;
    if (race == Rhassi || lupar(race))
        --r;
    if (population < 4 && r > 0)
        --r;
    if (population > 8 && r < 10)
        ++r;
    return std::max(r, 0);
}

// Reads size, hydrographics, population and starport, which must be set already. Each true
// comparison counts as 1. A throw of 8 with starport A and population 9 gives 8 + 3 + 2 = 13,
// which the race rule lowers to 12 for Lupar and Gharrok.
int randomTech(Session& s, const Homeworld& w)
{
    int r = twoDice(s);
    r -= w.value(WorldDigit::Size) == 0;
    r -= w.value(WorldDigit::Hydrographics) == 10;
    const int population = w.value(WorldDigit::Population);
    r -= population < 4;
    switch (w.digit(WorldDigit::Starport)) {
    case 'A': r += 3; break;
    case 'B': r += 2; break;
    case 'C': r += 1; break;
    case 'X': r -= 2; break;
    default: break;
    }
    if (population > 8)
        r += 2;
    if (lupar(s.character.race) && r > 12)
        --r;
    return std::clamp(r, 3, 15);
}

// One step of the wizard: its items before RANDOM, CANCEL and the back item.
struct Step {
    std::string title;
    std::vector<std::string> items;
    std::string back;  // empty for the first step
};

// The position of an item decides the digit it stands for, so items cannot be reordered or
// inserted without changing chosenDigit(). Tech starts at 3, the others at 0 apart from the
// starport letters.
std::vector<Step> steps()
{
    Step starport{"Select world starport - ", {}, {}};
    for (char port = 'A'; port <= 'E'; ++port)
        starport.items.push_back(std::string("Starport ") + port);
    starport.items.push_back("No Starport (X)");
    Step size{"Select world diameter - ", {"Asteroids"}, "(Starport)"};
    for (int k = 1; k <= 10; ++k)
        size.items.push_back(NumberText(k, 2) + "000 miles");
    Step atmosphere{"Select atmosphere (*=Tainted) - ",
                    {"Vacuum (0)", "Trace (1)", "Very Thin* (2)", "Very Thin (3)", "Thin* (4)", "Thin (5)",
                     "Standard (6)", "Standard* (7)", "Dense (8)", "Dense* (9)", "Exotic"},
                    "(Size)"};
    Step hydrographics{"Select hydrographic % - ", {"Desert World"}, "(Atmosphere)"};
    for (int k = 1; k <= 9; ++k)
        hydrographics.items.push_back(NumberText(10 * k - 5, 2) + "-" + NumberText(10 * k + 4, 2) + "%");
    hydrographics.items.push_back("Water World");
    Step population{"Select population - ",
                    {"< 10", "10s", "100s", "1,000s", "10,000s", "100,000s", "Millions", "10 Millions", "100 Millions",
                     "Billions", "Ten Billions", "100 Billions"},
                    "(Hydro)"};
    Step law{"Select Law Level - ", {}, "(Population)"};
    for (int k = 0; k <= 9; ++k)
        law.items.push_back("Level " + std::to_string(k));
    law.items.push_back("Extreme");
    Step tech{"Select homeworld tech level - ", {}, "(Law)"};
    for (int k = 3; k <= 15; ++k)
        tech.items.push_back(std::string("TL ") + HexDigit(k));
    return {starport, size, atmosphere, hydrographics, population, law, tech};
}

// In step order, parallel to steps(). Government has no step, so the wizard leaves that digit as
// it was.
constexpr std::array<WorldDigit, 7> kStepDigits = {
    WorldDigit::Starport,   WorldDigit::Size, WorldDigit::Atmosphere, WorldDigit::Hydrographics,
    WorldDigit::Population, WorldDigit::Law,  WorldDigit::Tech};

void randomDigit(Session& s, std::size_t step)
{
    Homeworld& w = s.homeworld;
    const int size = w.value(WorldDigit::Size);
    switch (step) {
    case 0: w.setDigit(WorldDigit::Starport, randomStarport(s)); break;
    case 1: w.setValue(WorldDigit::Size, twoDice(s) - 2); break;
    case 2: w.setValue(WorldDigit::Atmosphere, randomAtmosphere(s, size)); break;
    case 3: w.setValue(WorldDigit::Hydrographics, randomHydrographics(s, size)); break;
    case 4: w.setValue(WorldDigit::Population, twoDice(s) - 1); break;
    case 5: w.setValue(WorldDigit::Law, randomLaw(s, w.value(WorldDigit::Population))); break;
    default: w.setValue(WorldDigit::Tech, randomTech(s, w)); break;
    }
}

// Items count from 1. Starport items 1 to 5 are A to E and 6 is X; tech item 1 is level 3;
// elsewhere item 1 is digit 0.
void chosenDigit(Session& s, std::size_t step, int item)
{
    Homeworld& w = s.homeworld;
    if (step == 0)
        w.setDigit(WorldDigit::Starport, item <= 5 ? static_cast<char>('A' + item - 1) : 'X');
    else if (step == 6)
        w.setValue(WorldDigit::Tech, item + 2);
    else
        w.setValue(kStepDigits[step], item - 1);
}

// A negative level means the skill is not held. Only level 0 is granted or withdrawn, so a skill
// learnt to level 1 or more survives a change of homeworld.
void setBackgroundSkill(Character& c, int code, bool given)
{
    if (given && c.skill(code) < 0)
        c.skill(code) = 0;
    else if (!given && c.skill(code) == 0)
        c.skill(code) = -1;
}

}  // namespace

void ApplyBackgroundSkills(Session& s)
{
    const int tech = s.homeworld.value(WorldDigit::Tech);
    // Classes are tech up to 3, 4 to 8, 9 and 10, and 11 up. Tech 9 gives wheeled vehicle and
    // computer; tech 12 gives computer and grav vehicle.
    const int techClass = tech <= 3 ? 0 : tech <= 8 ? 1 : tech <= 10 ? 2 : 3;
    setBackgroundSkill(s.character, kWheeldVehicle, techClass == 1 || techClass == 2);
    setBackgroundSkill(s.character, kComputer, techClass >= 2);
    setBackgroundSkill(s.character, kGravVehicle, techClass == 3);
    s.redraw(Region::Skills);
}

void HomeworldWizard(Session& s, bool random)
{
    const std::string kept = s.homeworld.profile;
    const std::vector<Step> all = steps();
    for (std::size_t step = 0; step < all.size();) {
        if (random) {
            randomDigit(s, step++);
            continue;
        }
        const Step& st = all[step];
        const int count = static_cast<int>(st.items.size());
        for (int i = 0; i < count; ++i)
            SetChoice(s, i + 1, st.items[static_cast<std::size_t>(i)]);
        SetChoice(s, count + 1, "RANDOM");
        SetChoice(s, count + 2, "CANCEL");
        const bool back = !st.back.empty();
        if (back)
            SetChoice(s, count + 3, st.back);
        const int answer = Choose(s, st.title + s.homeworld.profile, count + (back ? 3 : 2), count + 1);
        // Cancel leaves before ApplyBackgroundSkills(), so the skills keep matching the restored
        // profile.
        if (answer == count + 2) {
            s.homeworld.profile = kept;
            return;
        }
        // The back item is offered from the second step on, so `step` cannot drop below 0. The
        // digit already chosen stays in the profile until it is chosen again.
        if (answer == count + 3) {
            --step;
            continue;
        }
        if (answer == count + 1)
            randomDigit(s, step);
        else
            chosenDigit(s, step, answer);
        ++step;
    }
    ApplyBackgroundSkills(s);
}

}  // namespace chargen
