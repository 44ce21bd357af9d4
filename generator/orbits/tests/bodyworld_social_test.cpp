/*
 * Checks how a world's attitudes, government, law, religion and tech sublevels come out of seeded
 * dice. The exact tests copy the dice before the generator runs, then spend the copy on the same
 * throws in the same order and work out the expected values by the written rules. Comparing the
 * state of both dice afterwards shows that the generator took neither more nor fewer throws than
 * the rules ask for. Other tests run many seeds and check only ranges and links between fields.
 * Where one step reads the fields of an earlier one, the test sets those fields by hand and runs
 * the later step alone.
 */
#include "bodyworld_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using bodyworld_test::diceFrom;
using bodyworld_test::diceThrowing;
using bodyworld_test::Digits;
using bodyworld_test::StarAndWorld;
using bodyworld_test::Throw;

// The order matters: the law grade reads globalExtent, and the tech sublevels read both extents
// and the aggression pair, so those fields must have their final values before the last two calls.
// All four draw from one stream of dice, so an extra throw in one shifts everything after it.
void generateSocial(TBODYWORLD& world, TRAND& dice)
{
    world.GENERATEPOPDETAILS(dice, 'H');
    world.GENERATEGOVDETAILS(dice, 'H');
    world.GENERATELAWDETAILS(dice, 'H');
    world.GENERATETECHDETAILS(dice, 'H');
}

TEST(TBODYWORLDSocial, AnUnpeopledWorldHasNoAttitudesReligionOrLawGrade)
{
    // Population digits 0 and 1 both count as unpeopled. The law digit is 7 so that the sublevels
    // below can be told from fields merely left at 0.
    for (const int16_t population : {int16_t(0), int16_t(1)}) {
        for (uint32_t seed = 1; seed < 40; ++seed) {
            StarAndWorld s(Digits{.population = population, .law = 7});
            TBODYWORLD& w = *s.world;
            TRAND dice = diceFrom(seed);
            generateSocial(w, dice);
            for (const int16_t v : {w.progAttitude, w.progAction, w.aggrAttitude, w.aggrAction, w.globalExtent,
                                    w.interstellarExtent, w.godView, w.spiritualAim, w.devotionRequired,
                                    w.religiousOrganisation, w.liturgicalFormality, w.missionaryFervour})
                EXPECT_EQ(v, 0);
            // Without people the sublevels take the law digit itself, with no throw to spread
            // them.
            for (const int16_t v : {w.lawWeapons, w.lawTrade, w.lawCriminal, w.lawCivil, w.lawFreedom})
                EXPECT_EQ(v, 7);
            EXPECT_EQ(w.lawGrade, 0);
            EXPECT_GE(w.population, 1.0);
            EXPECT_EQ(w.govOrgs[0], 0);

            int present = 0;
            for (const TCUSTOM& c : w.customs) {
                if (c.format >= 0) {
                    // The pointer difference is the entry's index. It equals the number of present
                    // customs seen so far only if no gap came before it, so readers may stop at
                    // the first negative format.
                    EXPECT_EQ(present, &c - w.customs) << "present customs come first";
                    EXPECT_LT(c.format, 168);
                    EXPECT_LT(c.subject1, 19);
                    EXPECT_LT(c.subject2, 19);
                    ++present;
                } else {
                    EXPECT_EQ(c.subject1, -1);
                    EXPECT_EQ(c.subject2, -1);
                }
            }
            EXPECT_GE(present, 1);
            EXPECT_LE(present, 6);
        }
    }
}

// A population digit n stands for 10^n up to just under 10^(n+1) people: digit 3 gives 1000 to
// 9999. That is too few for any of the four city sizes, while digit 7 must fill each of them for
// every seed.
TEST(TBODYWORLDSocial, SmallPopulationsHaveNoCitiesAndMiddleOnesFillAllFour)
{
    for (uint32_t seed = 1; seed < 60; ++seed) {
        StarAndWorld three(Digits{.population = 3});
        TRAND dice = diceFrom(seed);
        three.world->GENERATECITIES(dice);
        EXPECT_GE(three.world->population, 1000.0);
        EXPECT_LT(three.world->population, 10000.0);
        for (const int32_t count : three.world->cities)
            EXPECT_EQ(count, 0);

        StarAndWorld seven(Digits{.population = 7});
        dice = diceFrom(seed);
        seven.world->GENERATECITIES(dice);
        for (const int32_t count : seven.world->cities)
            EXPECT_GT(count, 0) << seed;
    }
}

TEST(TBODYWORLDSocial, HugePopulationsStillEnd)
{
    StarAndWorld s(Digits{.population = 15});
    TRAND dice = diceFrom(2);
    // The check after this call is reached only if the city loop ends, even with 1e15 people to
    // share out.
    s.world->GENERATECITIES(dice);
    EXPECT_GE(s.world->population, 1e15);
}

// A Conservative attitude (first throw 8-11 at population 5) adds 6 to the
// action's throw: a throw of 4 makes 10, band 3 (Indifferent); 4 + 4 or 4 + 5
// would give band 2.
TEST(TBODYWORLDSocial, AConservativeWorldIsNeverEnterprising)
{
    for (const int attitudeThrow : {8, 11}) {
        uint32_t seed = 1;
        // Looks for a seed whose first two throws are the wanted ones. A fresh probe for each seed
        // keeps the throws at the start of the stream, where the generator will take them. 8 and
        // 11 are the two ends of the Conservative band.
        for (;; ++seed) {
            TRAND probe = diceFrom(seed);
            if (probe.D(2) == attitudeThrow && probe.D(2) == 4)
                break;
        }
        StarAndWorld s(Digits{.population = 5});
        TRAND dice = diceFrom(seed);
        s.world->GENERATEATTITUDES(dice);
        EXPECT_EQ(s.world->progAttitude, 3);
        EXPECT_EQ(s.world->progAction, 3) << attitudeThrow;
    }
}

TEST(TBODYWORLDSocial, OrganisationsHoldEveryBranchBetweenThem)
{
    for (int16_t government = 0; government <= 16; ++government) {
        for (uint32_t seed = 1; seed < 60; ++seed) {
            StarAndWorld s(Digits{.government = government});
            TRAND dice = diceFrom(seed);
            s.world->GENERATEREPRESENTATION(dice);
            const int16_t* orgs = s.world->govOrgs;
            const int16_t* branches = s.world->govBranches;
            // These governments have no ruling body, so the first slot stays 0 and the branch
            // checks below do not apply.
            if (government == 0 || government == 7 || government == 16) {
                EXPECT_EQ(orgs[0], 0);
                continue;
            }
            EXPECT_NE(orgs[0], 0) << government;
            if (government == 2) {
                EXPECT_EQ(orgs[0], 1);
            }
            if (government == 13 || government == 14) {
                EXPECT_NE(orgs[0], 1);
            }
            // The branches are bits: 1 executive, 2 legislative, 4 judicial. Together the three
            // slots must cover 7, and the first two may not share a bit; branches of 5 and 2 pass,
            // 5 and 4 do not.
            EXPECT_EQ(branches[0] | branches[1] | branches[2], 7);
            EXPECT_EQ(branches[0] & branches[1], 0);
            for (int i = 0; i < 3; ++i) {
                // A slot is either used in full or empty: an organisation without a branch, or a
                // branch without an organisation, fails here.
                EXPECT_EQ(orgs[i] != 0, branches[i] != 0) << government << " " << seed << " " << i;
                EXPECT_STRNE(TBODYWORLD::SGOVORG(orgs[i]), "");
            }
        }
    }
}

TEST(TBODYWORLDSocial, AttitudesFallInTheirFourBands)
{
    for (uint32_t seed = 1; seed < 300; ++seed) {
        StarAndWorld s(
            Digits{.population = static_cast<int16_t>(2 + seed % 9), .law = static_cast<int16_t>(seed % 16)});
        TBODYWORLD& w = *s.world;
        TRAND dice = diceFrom(seed);
        w.GENERATEATTITUDES(dice);
        // The two names are joined by a slash, so a bare slash would mean that neither value had a
        // text.
        EXPECT_STRNE(TBODYWORLD::SPROGRESSIVENESS(w.progAttitude, w.progAction, nullptr), "/");
        for (const int16_t v :
             {w.progAttitude, w.progAction, w.aggrAttitude, w.aggrAction, w.globalExtent, w.interstellarExtent}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 4);
        }
    }
}

int held15(int v) { return std::clamp(v, 0, 15); }

// Each religion value from its own 2D and the one before it, held to 0-15.
TEST(TBODYWORLDSocial, ReligionFollowsItsThrowsInTurn)
{
    for (const int16_t tech : {int16_t(0), int16_t(4), int16_t(9), int16_t(15)}) {
        for (uint32_t seed = 1; seed < 60; ++seed) {
            StarAndWorld s(Digits{.population = static_cast<int16_t>(2 + seed % 8), .tech = tech});
            TBODYWORLD& w = *s.world;
            TRAND dice = diceFrom(seed), probe = dice;
            w.GENERATERELIGION(dice);
            // Each line feeds the next, so the order is part of the rule. With tech 9 and throws
            // 8, 7, 5, 9, 7, 7 the values are 10, 8, 6, 8, 8 and 5. The last one stands alone and
            // needs no upper limit, as 2D - 2 lies between 0 and 10.
            const int god = held15(tech + probe.D(2) - 7);
            const int aim = held15(probe.D(2) + god / 3 - 2);
            const int devotion = held15(probe.D(2) + aim - 7);
            const int organisation = held15(probe.D(2) + devotion - 7);
            const int liturgy = held15(probe.D(2) + organisation - 7);
            const int fervour = held15(probe.D(2) - 2);
            EXPECT_EQ((std::array<int, 6>{w.godView, w.spiritualAim, w.devotionRequired, w.religiousOrganisation,
                                          w.liturgicalFormality, w.missionaryFervour}),
                      (std::array{god, aim, devotion, organisation, liturgy, fervour}))
                << "tech " << tech << " seed " << seed;
            EXPECT_EQ(dice.state, probe.state);
        }
    }
}

// Five sublevels of L + 2D - 7, held to 0-15; the grade by a sixth 2D, + 2
// for a Monolithic world, - 1 from law 10: up to 5 grade 1, 6-7 grade 2, 8+ grade 3.
TEST(TBODYWORLDSocial, LawSublevelsAndGradeByTheirThrows)
{
    const struct {
        int16_t law;
        int16_t globalExtent;
        int16_t gradeThrow;
        int16_t grade;
    } cases[] = {
        {5, 2, 2, 1},  {5, 2, 5, 1},  {5, 2, 6, 2}, {5, 2, 7, 2},  {5, 2, 8, 3},
        {5, 2, 12, 3}, {5, 1, 3, 1},  {5, 1, 4, 2}, {5, 1, 6, 3},  {10, 2, 6, 1},
        {10, 2, 7, 2}, {10, 2, 9, 3}, {0, 4, 8, 3}, {15, 1, 5, 2}, {15, 1, 4, 1},
    };
    for (const auto& c : cases) {
        StarAndWorld s(Digits{.law = c.law});
        TBODYWORLD& w = *s.world;
        w.globalExtent = c.globalExtent;
        // Only the sixth throw has to have a chosen value, because it sets the grade. The five
        // before it are read back from the probe, whatever they are. For law 15, extent 1 and a
        // throw of 5 the sum is 5 + 2 - 1 = 6, grade 2.
        TRAND dice = diceThrowing({{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, c.gradeThrow}});
        TRAND probe = dice;
        w.GENERATELAWDETAILS(dice, 'H');
        std::array<int, 5> sublevels{};
        for (int& level : sublevels)
            level = held15(c.law + probe.D(2) - 7);
        // Spends the grade's throw on the probe too; without it the states could not match below.
        probe.D(2);
        EXPECT_EQ((std::array<int, 5>{w.lawWeapons, w.lawTrade, w.lawCriminal, w.lawCivil, w.lawFreedom}), sublevels);
        EXPECT_EQ(w.lawGrade, c.grade) << "law " << c.law << " extent " << c.globalExtent << " throw " << c.gradeThrow;
        EXPECT_EQ(dice.state, probe.state);
    }
}

TEST(TBODYWORLDSocial, TechZeroKeepsItsAirTechAtFourOrMore)
{
    for (uint32_t seed = 1; seed < 200; ++seed) {
        StarAndWorld s(Digits{.tech = 0});
        TBODYWORLD& w = *s.world;
        TRAND dice = diceFrom(seed);
        generateSocial(w, dice);
        EXPECT_EQ(w.techEnergy, 0);
        EXPECT_EQ(w.techComputers, 0);
        EXPECT_EQ(w.techCommunications, 0);
        EXPECT_EQ(w.techMedical, 0);
        EXPECT_EQ(w.techLowCommon, 0);
        // Land tech cannot rise above 0 here, so the ceiling for air tech is its least value of 9
        // and the floor is 9 - 5 = 4. Any modifier below 4 is therefore lifted to 4.
        EXPECT_GE(w.techAir, 4);
        EXPECT_LE(w.techAir, 9);
        EXPECT_GE(w.techNovelty, 0);
    }
}

TEST(TBODYWORLDSocial, TechModifierByItsTable)
{
    // A first throw of 2 or 12 calls for a second die, which gives the size of the modifier; the
    // other throws settle it alone. That is why some rows list two throws.
    const struct {
        std::initializer_list<Throw> throws;
        int16_t modifier;
    } cases[] = {
        {{{2, 2}, {1, 1}}, -1}, {{{2, 2}, {1, 6}}, -6}, {{{2, 3}}, -2},         {{{2, 4}}, -1},
        {{{2, 5}}, 0},          {{{2, 7}}, 0},          {{{2, 9}}, 0},          {{{2, 10}}, 1},
        {{{2, 11}}, 2},         {{{2, 12}, {1, 1}}, 1}, {{{2, 12}, {1, 5}}, 5},
    };
    for (const auto& c : cases) {
        TRAND dice = diceThrowing(c.throws), probe = dice;
        // Spends just the listed throws, so the state check fails if the modifier rolls a second
        // die where the table has none.
        for (const Throw& t : c.throws)
            probe.D(t.dice);
        EXPECT_EQ(TBODYWORLD::TECHLEVELMODIFIER(dice), c.modifier);
        EXPECT_EQ(dice.state, probe.state) << c.modifier;
    }
}

// The modifier's own dice, as its table reads them.
int modifier(TRAND& probe)
{
    // Takes one or two throws depending on the first, so each call must stand at the same place in
    // the sequence as the generator's own.
    switch (probe.D(2)) {
    case 2: return -probe.D(1);
    case 3: return -2;
    case 4: return -1;
    case 10: return 1;
    case 11: return 2;
    case 12: return probe.D(1);
    default: return 0;
    }
}

// The lower bound is tested first and wins if the bounds should cross, a case std::clamp does not
// allow.
int clampOf(int v, int lo, int hi) { return v < lo ? lo : std::min(v, hi); }

// The thirteen sublevels in turn, each with a fresh modifier and its bounds.
TEST(TBODYWORLDSocial, TechSublevelsByTheirRulesInTurn)
{
    // Between them the rows reach each arm of the rules below: population at most 5, in the middle
    // and from 9 up, good and bad ports, dry and all-water worlds, and aggression values that add,
    // subtract or do nothing.
    const struct {
        Digits digits;
        int16_t globalExtent, interstellarExtent, aggrAttitude, aggrAction;
    } worlds[] = {
        {Digits{.port = 'A', .atmosphere = 6, .hydrographics = 5, .population = 6, .tech = 8}, 2, 0, 0, 0},
        {Digits{.port = 'B', .atmosphere = 7, .hydrographics = 0, .population = 4, .tech = 12}, 1, 3, 3, 3},
        {Digits{.port = 'C', .atmosphere = 5, .hydrographics = 10, .population = 9, .tech = 15}, 4, 2, 1, 2},
        {Digits{.port = 'X', .atmosphere = 8, .hydrographics = 3, .population = 10, .tech = 2}, 3, 0, 3, 0},
        {Digits{.port = 'E', .atmosphere = 0, .hydrographics = 0, .population = 5, .tech = 0}, 0, 1, 0, 3},
    };
    for (const auto& world : worlds) {
        for (uint32_t seed = 1; seed < 80; ++seed) {
            const Digits& d = world.digits;
            StarAndWorld s(d);
            TBODYWORLD& w = *s.world;
            // The tech step only reads these four, so they are set directly instead of being
            // generated.
            w.globalExtent = world.globalExtent;
            w.interstellarExtent = world.interstellarExtent;
            w.aggrAttitude = world.aggrAttitude;
            w.aggrAction = world.aggrAction;
            TRAND dice = diceFrom(seed), probe = dice;
            w.GENERATETECHDETAILS(dice, 'H');

            const int T = d.tech;
            const int popMod = d.population <= 5 ? 1 : d.population >= 9 ? -1 : 0;
            std::array<int, 13> want{};
            // For tech 8, population 6, extent 2 and a modifier of -1 this is -1 + 8 + 0 + 1 - 2 =
            // 6, inside the bounds 4 to 8.
            want[0] = clampOf(modifier(probe) + T + popMod + 1 - world.globalExtent, T / 2, T);
            // Energy may pass the world's own tech by a fifth, rounded down: tech 8 allows 4 to 9.
            // The later sublevels take their limits from this value or from land tech, so it must
            // be settled first.
            const int E = want[1] = clampOf(modifier(probe) + T, T / 2, T * 6 / 5);
            const int K = want[2] = clampOf(modifier(probe) + T + popMod, E / 3, E);
            want[3] = clampOf(modifier(probe) + K, E / 3, E);
            want[4] = clampOf(modifier(probe) + K + (world.interstellarExtent == 0), 0, E);
            const bool breathable = d.atmosphere == 5 || d.atmosphere == 6 || d.atmosphere == 8;
            const bool dryOrWet = d.hydrographics == 0 || d.hydrographics == 10;
            // A hostile atmosphere and a dry or all-water surface each add 1. The lower bound may
            // be negative on low-tech worlds; only the upper one is kept at 0 or more.
            want[5] = clampOf(modifier(probe) + T + !breathable + dryOrWet, E - 5, std::max(E, 0));
            const int N = want[6] = clampOf(modifier(probe) + E - (d.hydrographics == 10), E - 5, std::max(E, 0));
            want[7] = clampOf(modifier(probe) + N - (d.hydrographics == 0), N - 5, std::max(N, 0));
            // Land tech sets the air ceiling, but never below 9: land 3 gives a range of 4 to 9,
            // land 13 one of 8 to 13.
            const int S = std::max(N, 9);
            want[8] = clampOf(modifier(probe) + E, S - 5, S);
            // A good port and having no interstellar extent add 1 each, extent 3 takes 1 off: the
            // first row gets + 2, the second 1 - 1 = 0.
            const int space =
                (d.port == 'A' || d.port == 'B') + (world.interstellarExtent == 0) - (world.interstellarExtent == 3);
            want[9] = clampOf(modifier(probe) + std::min(E, K) + space, E - 3, std::max(E, 0));
            // Both aggression values count, the attitude more heavily on its far side: 0 and 0
            // give + 2, 3 and 3 give - 3.
            const int a = (world.aggrAttitude == 0   ? 1
                           : world.aggrAttitude == 3 ? -2
                                                     : 0) +
                          (world.aggrAction == 0   ? 1
                           : world.aggrAction == 3 ? -1
                                                   : 0);
            want[10] = clampOf(modifier(probe) + E + a, 0, std::max(E, 0));
            // Starts from land tech but is still capped by energy tech, as personal arms are.
            want[11] = clampOf(modifier(probe) + N + a, 0, std::max(E, 0));
            want[12] = std::max(modifier(probe), 0);

            // Must list the fields in the order of want, since the arrays are compared place by
            // place.
            const std::array<int, 13> got = {w.techLowCommon,
                                             w.techEnergy,
                                             w.techComputers,
                                             w.techCommunications,
                                             w.techMedical,
                                             w.techEnvironment,
                                             w.techLand,
                                             w.techWater,
                                             w.techAir,
                                             w.techSpace,
                                             w.techPersonalMilitary,
                                             w.techHeavyMilitary,
                                             w.techNovelty};
            EXPECT_EQ(got, want) << "tech " << T << " seed " << seed;
            EXPECT_EQ(dice.state, probe.state);
        }
    }
}

}  // namespace
