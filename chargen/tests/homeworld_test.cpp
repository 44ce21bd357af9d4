/*
 * Checks the homeworld wizard in its random and its question mode, and the background skills that
 * follow from the tech level. The result is read from the profile text: starport, then size,
 * atmosphere and water, then population, government and law, then tech. Digits above 9 are
 * letters, A for 10 up to F for 15. The wizard starts from the profile already in the session, so
 * the random cases reset it before each run.
 */
#include "generation.h"
#include "homeworld_wizard.h"

namespace chargen {
namespace {

using chargen_test::Generation;
using HomeworldTest = Generation;

TEST_F(HomeworldTest, RandomProfilesFollowTheirTables)
{
    struct Case {
        std::initializer_list<int> faces;
        const char* profile;
    };
    const Case cases[] = {
        // Starport 12 then 6 is X; size 0 gives atmosphere 2D6 - 9 and less water.
        {{6, 6, 6, 1, 1, 6, 6, 3, 3, 1, 2, 6, 6, 6, 6}, "X 012 209 8"},
        {{6, 6, 3, 1, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, "D 018 B0A D"},
        // A size 9 world: atmosphere 4 + 2 = 6; water + 2; population 11 raises law and tech.
        {{1, 1, 5, 6, 2, 2, 6, 6, 6, 6, 5, 6, 6, 6}, "A 96A B0A F"},
        // Atmosphere 4 rolls one die more.
        {{3, 4, 3, 4, 2, 2, 5, 5, 3, 4, 1, 2, 3, 3, 3}, "B 546 403 8"},
    };
    for (const Case& c : cases) {
        // The case must use up its faces exactly, since the number thrown depends on earlier
        // results. Clearing the rest keeps a failed case from shifting the next one.
        throwFaces(c.faces);
        InitHomeworld(s.homeworld);
        HomeworldWizard(s, true);
        EXPECT_EQ(s.homeworld.profile, c.profile);
        EXPECT_TRUE(dice.faces.empty()) << c.profile;
        dice.faces.clear();
    }
    // In random mode, the true argument, the wizard asks nothing.
    EXPECT_TRUE(answers.questions.empty());
}

TEST_F(HomeworldTest, LuparAndRhassiHaveLowerLaw)
{
    s.character.race = Gharrok;
    // B, size 7, atmosphere 8 - 1, water 5, population 9; law 8 - 1 + 1; tech 12 + 2 + 2, less 1, cut to 15.
    throwFaces({4, 4, 4, 5, 4, 4, 4, 3, 5, 5, 4, 6, 6, 6});
    HomeworldWizard(s, true);
    EXPECT_EQ(s.homeworld.profile, "B 775 908 F");
    expectScriptDone();
}

TEST_F(HomeworldTest, TheWizardAsksStepByStepAndGoesBack)
{
    // Starport C; back from the size to the starport: B; size RANDOM (5); then atmosphere 6,
    // water 35-44%, population Millions, law Extreme and TL C.
    answer({3, 14, 2, 12, 7, 5, 7, 11, 10});
    throwFaces({3, 4});
    HomeworldWizard(s, false);
    EXPECT_EQ(s.homeworld.profile, "B 564 60A C");
    ASSERT_EQ(answers.questions.size(), 9u);
    EXPECT_EQ(answers.questions[0].title, "Select world starport - X 000 000 0");
    EXPECT_EQ(items(0), (std::vector<std::string>{"Starport A", "Starport B", "Starport C", "Starport D", "Starport E",
                                                  "No Starport (X)", "RANDOM", "CANCEL"}));
    EXPECT_EQ(answers.questions[0].defaultItem, 7);
    EXPECT_EQ(answers.questions[1].title, "Select world diameter - C 000 000 0");
    EXPECT_EQ(items(1)[0], "Asteroids");
    EXPECT_EQ(items(1)[1], " 1000 miles");
    EXPECT_EQ(items(1)[10], "10000 miles");
    EXPECT_EQ(items(1)[13], "(Starport)");
    // Going back keeps the starport already chosen, as the C in the title shows, until the new
    // answer replaces it.
    EXPECT_EQ(answers.questions[2].title, "Select world starport - C 000 000 0");
    EXPECT_EQ(answers.questions[4].title, "Select atmosphere (*=Tainted) - B 500 000 0");
    const auto water = items(5);
    EXPECT_EQ(water[1], " 5-14%");
    EXPECT_EQ(water[9], "85-94%");
    EXPECT_EQ(water[10], "Water World");
    EXPECT_EQ(water[13], "(Atmosphere)");
    EXPECT_EQ(items(6).size(), 15u);
    EXPECT_EQ(items(6)[14], "(Hydro)");
    EXPECT_EQ(items(8)[0], "TL 3");
    EXPECT_EQ(items(8)[12], "TL F");
    EXPECT_EQ(items(8)[15], "(Law)");
    EXPECT_EQ(answers.questions[8].defaultItem, 14);
    // Tech C leaves both skills at level 0 once the wizard ends.
    EXPECT_EQ(s.character.skill(kComputer), 0);
    EXPECT_EQ(s.character.skill(kGravVehicle), 0);
    expectScriptDone();
}

TEST_F(HomeworldTest, CancelRestoresTheProfileAndTheSkills)
{
    s.homeworld.profile = "C 555 555 7";
    s.character.skill(kWheeldVehicle) = 0;
    // Six steps are answered with their first item, and 15 in the tech list is CANCEL. The profile
    // must return to its value from before the wizard, with the skill still at 0.
    answer({1, 1, 1, 1, 1, 1, 15});
    HomeworldWizard(s, false);
    EXPECT_EQ(s.homeworld.profile, "C 555 555 7");
    EXPECT_EQ(s.character.skill(kWheeldVehicle), 0);
    expectScriptDone();
}

TEST_F(HomeworldTest, BackgroundSkillsFollowTheTechLevel)
{
    struct Case {
        char tech;
        int wheeled, computer, grav;
    };
    // All cases run on the same character, so a level 0 skill must also be taken away again: tech
    // 7 gives the wheeled vehicle skill, B removes it and gives the other two, and 3 removes
    // those.
    const Case cases[] = {{'7', 0, -1, -1}, {'B', -1, 0, 0}, {'3', -1, -1, -1}, {'A', 0, 0, -1}};
    for (const Case& c : cases) {
        s.homeworld.setDigit(WorldDigit::Tech, c.tech);
        ApplyBackgroundSkills(s);
        EXPECT_EQ(s.character.skill(kWheeldVehicle), c.wheeled) << c.tech;
        EXPECT_EQ(s.character.skill(kComputer), c.computer) << c.tech;
        EXPECT_EQ(s.character.skill(kGravVehicle), c.grav) << c.tech;
    }
    // Levels above 0 stay.
    s.character.skill(kWheeldVehicle) = 2;
    s.homeworld.setDigit(WorldDigit::Tech, 'E');
    ApplyBackgroundSkills(s);
    EXPECT_EQ(s.character.skill(kWheeldVehicle), 2);
}

}  // namespace
}  // namespace chargen
