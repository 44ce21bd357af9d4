/*
 * Generates complete worlds and star systems from seeded dice and checks what must hold for the
 * result: names, satellite links and order, text layout, and above all repeatability. describe and
 * wholeTree flatten a body and what hangs below it into one string, so two runs can be compared
 * with a single equality. Each run needs its dice restarted from the same seed.
 */
#include "bodyworld_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using bodyworld_test::diceFrom;
using bodyworld_test::Digits;
using bodyworld_test::StarAndWorld;

TMAINWORLD mainWorldFrom(uint32_t seed)
{
    TMAINWORLD main;
    TRAND dice = diceFrom(seed);
    main.GENERATE(dice, 3);
    return main;
}

// Every figure and text of a world and its satellites, for comparing runs.
std::string describe(TBODYWORLD& w)
{
    std::string text = w.SONELINE(nullptr);
    char figures[512];
    // %a writes a double in hexadecimal without rounding, so a difference in the last bit shows up
    // in the text. AWholeTreeIsTheSameTwice also searches for the 0x this prints, so a change of
    // format affects that test.
    std::snprintf(figures, sizeof figures, " %a %a %a %a %a %a %a %d %d %c %d %d %d %d %a %d %d %d %d %d", w.diameter,
                  w.density, w.mass, w.dayLength, w.seismicStress, w.temperature, w.pressure, w.core, w.atmosphereTaint,
                  w.nativeLife, w.waterPercent, w.plates, w.volcanoes, w.resources[5], w.population, w.cities[0],
                  w.customs[0].format, w.govOrgs[0], w.lawGrade, w.techSpace);
    text += figures;
    for (TBODY* s = w.satellites; s; s = s->next)
        text += "\n  " + describe(static_cast<TBODYWORLD&>(*s));
    return text;
}

TEST(TBODYWORLDGeneration, APlanetSeedsItsNameAndBringsItsSatellites)
{
    stelvane_test::MessageRecorder recorder;
    int withSatellites = 0;
    for (uint32_t seed = 1; seed < 100; ++seed) {
        TMAINWORLD main = mainWorldFrom(seed);
        StarAndWorld s;
        TRAND dice = diceFrom(seed * 7919);
        // The state is taken before the call because the world must store it as its own seed,
        // while the call itself moves the stream on.
        const uint32_t start = dice.state;
        s.world->GENERATEASWORLD(dice, 3.0, 42, 'H', main);
        TBODYWORLD& w = *s.world;
        EXPECT_EQ(static_cast<uint32_t>(w.seed), start);
        EXPECT_EQ(w.world.s1, 8691080);
        EXPECT_EQ(w.world.s2, 8252215);
        EXPECT_EQ(w.isMainWorld, 0);

        int count = 0;
        // Starts below orbit -1, the radius-zero orbit, so a first satellite there still passes;
        // after that the list may repeat an orbit but must not go down.
        double lastOrbit = -2.0;
        for (TBODY* moon = w.satellites; moon; moon = moon->next) {
            ++count;
            EXPECT_EQ(moon->kind, 1);
            EXPECT_EQ(moon->parent, &w);
            EXPECT_GE(moon->orbit, lastOrbit);
            lastOrbit = moon->orbit;
            auto& m = static_cast<TBODYWORLD&>(*moon);
            EXPECT_EQ(m.world.s1, 8691080);
            EXPECT_GT(m.diameter, 0.0);
            EXPECT_EQ(m.satellites, nullptr);
        }
        EXPECT_LE(count, 3);
        if (w.world.upp.siz.value <= 0) {
            EXPECT_EQ(count, 0);
        }
        withSatellites += count > 0;
    }
    // Without this the satellite checks could pass by never running: more than 10 of the 99 seeds
    // must give at least one satellite.
    EXPECT_GT(withSatellites, 10);
}

TEST(TBODYWORLDGeneration, TheSameDiceGiveTheSameWorldByteForByte)
{
    for (uint32_t seed = 1; seed < 60; ++seed) {
        TMAINWORLD main = mainWorldFrom(seed);
        StarAndWorld first, second;
        TRAND dice = diceFrom(seed);
        first.world->GENERATEASWORLD(dice, 3.0, 42, 'H', main);
        // Equal end states show that both runs used the stream alike, which equal figures alone
        // would not prove.
        const uint32_t end = dice.state;
        dice = diceFrom(seed);
        second.world->GENERATEASWORLD(dice, 3.0, 42, 'H', main);
        EXPECT_EQ(dice.state, end);
        EXPECT_EQ(describe(*first.world), describe(*second.world)) << seed;
    }
}

TEST(TBODYWORLDGeneration, TheMainWorldKeepsItsProfileAndName)
{
    TMAINWORLD main = mainWorldFrom(5);
    const std::string name = main.SNAME();
    StarAndWorld s;
    // GENERATE must leave this seed alone, unlike GENERATEASWORLD, which stores the dice state
    // there.
    s.world->seed = 1234;
    TRAND dice = diceFrom(5);
    s.world->GENERATE(dice, main);
    EXPECT_EQ(s.world->isMainWorld, 1);
    EXPECT_EQ(s.world->seed, 1234);
    EXPECT_EQ(s.world->SNAME(), name);
    EXPECT_STREQ(s.world->world.upp.SUPP(), main.upp.SUPP());
    EXPECT_GT(s.world->diameter, 0.0);
}

TEST(TBODYWORLDGeneration, TheOneLineTextGoesIntoTheCallersBuffer)
{
    TMAINWORLD main = mainWorldFrom(8);
    StarAndWorld s;
    TRAND dice = diceFrom(8);
    s.world->GENERATEASWORLD(dice, 3.0, 42, 'H', main);
    char buffer[XRG_BODY_TEXT];
    ASSERT_EQ(s.world->SONELINE(buffer), buffer);
    const std::string line = buffer;
    std::string name = s.world->SNAME();
    // resize pads a short name with spaces and cuts a long one, giving columns 0 to 13; a space
    // follows, and the nine-character profile starts at column 15.
    name.resize(14, ' ');
    EXPECT_EQ(line.substr(0, 15), name + " ");
    EXPECT_EQ(line.substr(15, 9), std::string(s.world->world.upp.SUPP()));
    const std::string tail = std::string(" ") + s.world->world.zone + " 00" + char('0' + s.world->world.popMultiplier);
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
}

}  // namespace

namespace {

// Every line and world figure of a whole tree grown from one place's dice.
std::string wholeTree(uint32_t place)
{
    TMAINWORLD main;
    main.GENERATE(3, static_cast<int32_t>(place), 17, 23);
    TBODYSTAR root(nullptr);
    TRAND dice;
    dice.MAGIC(static_cast<int32_t>(place), 8);
    root.GENERATE(dice, main, 0);
    std::string text;
    for (TBODY* body = &root; body; body = body->NEXT(&root)) {
        text += body->SONELINE(nullptr);
        if (body->kind == 1)
            text += describe(static_cast<TBODYWORLD&>(*body));
        text += '\n';
    }
    return text;
}

TEST(TBODYWORLDGeneration, AWholeTreeIsTheSameTwice)
{
    stelvane_test::MessageRecorder recorder;
    int withWorlds = 0;
    for (uint32_t place = 1; place <= 300; ++place) {
        // The product wraps at 32 bits; because the multiplier is odd, the 300 places stay
        // distinct while being scattered over the range.
        const std::string first = wholeTree(place * 2654435761u);
        EXPECT_EQ(first, wholeTree(place * 2654435761u)) << place;
        withWorlds += first.find(" 0x") != std::string::npos;
    }
    EXPECT_GT(withWorlds, 250);
    // Other recorded messages are tolerated here; only failed assertions count against the trees.
    for (const auto& shown : recorder.texts())
        EXPECT_FALSE(shown.starts_with("Assertion failed")) << shown;
}

}  // namespace
