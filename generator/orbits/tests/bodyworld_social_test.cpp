#include "bodyworld_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using bodyworld_test::diceFrom;
using bodyworld_test::Digits;
using bodyworld_test::StarAndWorld;

void generateSocial(TBODYWORLD& world, TRAND& dice)
{
    world.GENERATEPOPDETAILS(dice, 'H');
    world.GENERATEGOVDETAILS(dice, 'H');
    world.GENERATELAWDETAILS(dice, 'H');
    world.GENERATETECHDETAILS(dice, 'H');
}

TEST(TBODYWORLDSocial, AnUnpeopledWorldHasNoAttitudesReligionOrLawGrade)
{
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
            for (const int16_t v : {w.lawWeapons, w.lawTrade, w.lawCriminal, w.lawCivil, w.lawFreedom})
                EXPECT_EQ(v, 7);
            EXPECT_EQ(w.lawGrade, 0);
            EXPECT_GE(w.population, 1.0);
            EXPECT_EQ(w.govOrgs[0], 0);

            int present = 0;
            for (const TCUSTOM& c : w.customs) {
                if (c.format >= 0) {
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
    s.world->GENERATECITIES(dice);
    EXPECT_GE(s.world->population, 1e15);
}

// The Conservative attitude gets +6 on the action throw, so it is never
// Enterprising; without the bonus a Radical world often is.
TEST(TBODYWORLDSocial, AConservativeWorldIsNeverEnterprising)
{
    int conservative = 0, radicalEnterprising = 0;
    for (uint32_t seed = 1; seed < 2000; ++seed) {
        StarAndWorld s(Digits{.population = 5});
        TRAND dice = diceFrom(seed);
        s.world->GENERATEATTITUDES(dice);
        if (s.world->progAttitude == 3) {
            ++conservative;
            EXPECT_NE(s.world->progAction, 1) << seed;
        }
        radicalEnterprising += s.world->progAttitude == 1 && s.world->progAction == 1;
    }
    EXPECT_GT(conservative, 50);
    EXPECT_GT(radicalEnterprising, 5);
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
            EXPECT_EQ(branches[0] | branches[1] | branches[2], 7);
            EXPECT_EQ(branches[0] & branches[1], 0);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(orgs[i] != 0, branches[i] != 0) << government << " " << seed << " " << i;
                EXPECT_STRNE(TBODYWORLD::SGOVORG(orgs[i]), "");
            }
        }
    }
}

TEST(TBODYWORLDSocial, ReligionAndLawStayInTheirRanges)
{
    for (uint32_t seed = 1; seed < 300; ++seed) {
        StarAndWorld s(Digits{.population = static_cast<int16_t>(2 + seed % 9),
                              .law = static_cast<int16_t>(seed % 16),
                              .tech = static_cast<int16_t>(seed % 17)});
        TBODYWORLD& w = *s.world;
        TRAND dice = diceFrom(seed);
        generateSocial(w, dice);
        for (const int16_t v :
             {w.godView, w.spiritualAim, w.devotionRequired, w.religiousOrganisation, w.liturgicalFormality,
              w.lawWeapons, w.lawTrade, w.lawCriminal, w.lawCivil, w.lawFreedom}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 15);
        }
        EXPECT_LE(w.missionaryFervour, 10);
        EXPECT_GE(w.lawGrade, 1);
        EXPECT_LE(w.lawGrade, 3);
        EXPECT_STRNE(TBODYWORLD::SPROGRESSIVENESS(w.progAttitude, w.progAction, nullptr), "/");
        for (const int16_t v :
             {w.progAttitude, w.progAction, w.aggrAttitude, w.aggrAction, w.globalExtent, w.interstellarExtent}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 4);
        }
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
        EXPECT_GE(w.techAir, 4);
        EXPECT_LE(w.techAir, 9);
        EXPECT_GE(w.techNovelty, 0);
    }
}

TEST(TBODYWORLDSocial, TechSublevelsStayInsideTheirBounds)
{
    for (uint32_t seed = 1; seed < 300; ++seed) {
        const int16_t tech = static_cast<int16_t>(seed % 18);
        StarAndWorld s(Digits{.tech = tech});
        TBODYWORLD& w = *s.world;
        TRAND dice = diceFrom(seed);
        generateSocial(w, dice);
        EXPECT_GE(w.techLowCommon, tech / 2);
        EXPECT_LE(w.techLowCommon, tech);
        EXPECT_GE(w.techEnergy, tech / 2);
        EXPECT_LE(w.techEnergy, tech * 6 / 5);
        EXPECT_LE(w.techComputers, w.techEnergy);
        EXPECT_LE(w.techMedical, w.techEnergy);
        EXPECT_LE(w.techLand, w.techEnergy);
        EXPECT_LE(w.techWater, std::max<int>(w.techLand, 0));
        EXPECT_GE(w.techPersonalMilitary, 0);
        EXPECT_LE(w.techHeavyMilitary, w.techEnergy);
    }
}

}  // namespace
