/*
 * Draws a world and its encounter tables from one stream of dice and hands them out as text.
 * Worlds and random rows share that stream, so the order of calls decides what comes next.
 */
#include "animal_browser.h"

#include <algorithm>
#include <cstdio>

namespace animals {

AnimalBrowser::AnimalBrowser(int32_t clockSeconds)
{
    dice_.SRAND(clockSeconds);
    makeWorld();
}

void AnimalBrowser::makeWorld()
{
    world_.GENERATE(dice_, -1);
    world_.SNAME();  // seeds the world's language, which names the animals
    animals_.SETUP(dice_, world_);
}

void AnimalBrowser::change() { makeWorld(); }

// A roll of 7 gives row 5; the roll is drawn from the stream that makes the next world.
int AnimalBrowser::randomRow() { return dice_.D(2) - 2; }

std::vector<std::string> AnimalBrowser::terrainLines()
{
    std::vector<std::string> lines;
    for (int t = 0; t < TANIMALS::TERRAINS; ++t)
        lines.emplace_back(TANIMALS::STERRAIN(t));
    return lines;
}

std::vector<std::string> AnimalBrowser::animalLines(int terrain) const
{
    std::vector<std::string> lines;
    // Out-of-range terrains are clamped, so -1 reads terrain 0.
    const int t = std::clamp(terrain, 0, TANIMALS::TERRAINS - 1);
    for (int r = 0; r < TANIMALS::ROWS; ++r) {
        char prefix[8];
        // The prefix is four characters wide, " 2: " for row 0 and "12: " for row 10.
        std::snprintf(prefix, sizeof prefix, "%2d: ", r + 2);
        lines.push_back(prefix + std::string(animals_.animals[t][r].SNAME()));
    }
    return lines;
}

AnimalTexts AnimalBrowser::texts(int terrain, int row) const
{
    const TANIMAL& a =
        animals_.animals[std::clamp(terrain, 0, TANIMALS::TERRAINS - 1)][std::clamp(row, 0, TANIMALS::ROWS - 1)];
    return {a.SNAME(), a.SQUAN(),   a.STYPE(),   a.SSUBTYPE(), a.SMOVEMENTTYPE(), a.SWEIGHT(),
            a.SHITS(), a.SDAMAGE(), a.SWEAPON(), a.SFLEE(),    a.SATTACK(),       a.SSPEED()};
}

std::string AnimalBrowser::profile() { return world_.upp.SUPP(); }

}  // namespace animals
