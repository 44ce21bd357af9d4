/*
 * Checks the texts that the detail pages of a world show, each found by its control id. The
 * fixture fills one planet with fixed values, a test builds a page from it, turns the list into a
 * map by id and compares single entries. Ids are unique only within a page: 1026 is the volcanoes
 * on one and a city count on another, so maps of different pages must not be merged.
 */
#include "body_tree.h"
#include "universe_fixture.h"
#include "world_details.h"

#include <gtest/gtest.h>

#include <map>

namespace viewer {
namespace {

std::map<int, std::string> byId(const DetailTexts& texts)
{
    // If an id occurs twice the later text wins. Tests read with at(), which throws for an id that
    // the page did not give.
    std::map<int, std::string> m;
    for (const DetailText& t : texts)
        m[t.id] = t.text;
    return m;
}

// A world with every detail fixed by hand.
class WorldDetailsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_test::useShippedIni();
        w.diameter = 8.5e-5;
        w.density = 5.5;
        w.mass = 3e-6;
        w.dayLength = 0.5;
        w.seismicStress = 12.5;
        w.pressure = 1013;
        w.atmosphereType = 1;
        w.temperature = 300;
        w.nativeLife = 'Y';
        w.waterPercent = 50;
        w.waterBodies[0] = 3;
        w.waterBodies[3] = 41;
        w.plates = 7;
        w.volcanoes = 12;
        w.resources[15] = 1;
        w.weatherControl = 'N';
        w.population = 2.5e6;
        w.cities[0] = 1;
        w.cities[3] = 250;
        w.world.upp.pop.value = 3;
        w.govOrgs[0] = 2;
        w.govBranches[0] = 1;
        w.world.upp.law.value = 5;
        w.lawWeapons = 10;
        w.lawFreedom = -2;
        w.world.upp.tec.value = 12;
        // The numbers above 9 here are chosen to need letters on the law and tech pages.
        w.techNovelty = 18;
        // A first field of -1 marks a slot without a custom, so the list starts out empty.
        for (TCUSTOM& c : w.customs)
            c = {-1, 0, 0};
    }

    stelvane_test::MessageRecorder messages;
    viewer_test::BodyTree tree;
    // A reference into the tree, so it must be declared after it.
    TBODYWORLD& w = *tree.planet;
};

TEST_F(WorldDetailsTest, SizeDetailsShowFiguresWithTheirUnitsAndTheYearInYears)
{
    const auto t = byId(sizeDetails(w));
    EXPECT_EQ(t.at(1006), "Terra");
    EXPECT_EQ(t.at(1007), "12716Km");  // 8.5e-5 AU of 149600000 km
    EXPECT_EQ(t.at(1009), "5.5");
    // The day length is held in days: 0.5 becomes 12 hours.
    EXPECT_EQ(t.at(1011), "12.0 h");
    EXPECT_EQ(t.at(1012), "1 yrs");  // one AU around one solar mass
    EXPECT_EQ(t.at(1013), "12.5");
    // For these two only the presence of the entry is checked, not its text.
    EXPECT_EQ(t.count(1008), 1u);
    EXPECT_EQ(t.count(1010), 1u);
}

TEST_F(WorldDetailsTest, AtmosphereDetailsShowPressureLifeAndTemperature)
{
    const auto t = byId(atmosphereDetails(w));
    EXPECT_EQ(t.at(1015), std::string("1013mb (") + TBODYWORLD::SATTYPE(1) + ")");
    EXPECT_EQ(t.at(1016), "Present");
    EXPECT_EQ(t.at(1017), "270C");
    w.nativeLife = 'N';
    EXPECT_EQ(byId(atmosphereDetails(w)).at(1016), "Absent");
}

TEST_F(WorldDetailsTest, HydrosphereLabelsTurnToLandMassesAboveHalfWater)
{
    // The page is a snapshot of the world. After the fields change below it has to be built again,
    // as the old map keeps the old texts.
    auto t = byId(hydrosphereDetails(w));
    EXPECT_EQ(t.at(1019), "Oceans");
    EXPECT_EQ(t.at(1020), "Seas");
    EXPECT_EQ(t.at(1021), "Lakes");
    EXPECT_EQ(t.at(1022), "SctrLakes");
    EXPECT_EQ(t.at(1023), "3");
    EXPECT_EQ(t.at(1018), "41");
    EXPECT_EQ(t.at(1027), "7");
    EXPECT_EQ(t.at(1026), "12");
    EXPECT_EQ(t.at(1060), "None");
    // Resource 15 closes the second column.
    EXPECT_EQ(t.at(1058), TBODYWORLD::SRESOURCES(15));
    // The flag of a resource has the id after its name: 1058 names resource 15 and 1059 says that
    // it is there.
    EXPECT_EQ(t.at(1059), "Y");
    EXPECT_EQ(t.at(1029), "N");
    // Resource 7 ends the first column and 8 opens the second. The names of the second column are
    // two ids apart, so 1044 + 2 * 7 = 1058 is resource 15.
    EXPECT_EQ(t.at(1042), TBODYWORLD::SRESOURCES(7));
    EXPECT_EQ(t.at(1044), TBODYWORLD::SRESOURCES(8));
    // 50 still counts as water with land in it; 51 is the first value that switches the labels.
    w.waterPercent = 51;
    w.weatherControl = 'Y';
    t = byId(hydrosphereDetails(w));
    EXPECT_EQ(t.at(1019), "MinCont");
    EXPECT_EQ(t.at(1020), "MajCont");
    EXPECT_EQ(t.at(1021), "Islands");
    EXPECT_EQ(t.at(1022), "Arch");
    EXPECT_EQ(t.at(1060), "Present");
}

TEST_F(WorldDetailsTest, PopulationCitiesAreLabelledFromTheDigitDown)
{
    const auto t = byId(populationDetails(w));
    EXPECT_EQ(t.at(1030), "2.5e+06");
    // Digit 3: exponents 1, 0, -1 and -2.
    EXPECT_EQ(t.at(1031), TBODYWORLD::SCITY(1, nullptr));
    EXPECT_EQ(t.at(1032), TBODYWORLD::SCITY(0, nullptr));
    EXPECT_EQ(t.at(1033), TBODYWORLD::SCITY(-1, nullptr));
    EXPECT_EQ(t.at(1034), TBODYWORLD::SCITY(-2, nullptr));
    // Shows that the labels really differ, so the four comparisons above could not all pass on one
    // shared text.
    EXPECT_NE(t.at(1031), t.at(1034));
    EXPECT_EQ(t.at(1037), "1");
    EXPECT_EQ(t.at(1026), "250");
    EXPECT_TRUE(customsOf(w).empty());
    // Slot 4 is filled before slot 1, yet the list follows the slot order, so its first entry is
    // slot 1. A first field of 0 is a custom in use.
    w.customs[4] = {0, 0, 1};
    w.customs[1] = {1, 2, 3};
    ASSERT_EQ(customsOf(w).size(), 2u);
    const std::string second = w.SCUSTOMS(1, nullptr);
    EXPECT_EQ(customsOf(w)[0], second);
}

TEST_F(WorldDetailsTest, GovernmentBranchRowsStayEmptyForNoOrganisation)
{
    const auto t = byId(governmentDetails(w));
    EXPECT_EQ(t.at(1039), TBODYWORLD::SGOVERNMENTBRANCH(2, 1, nullptr));
    // Without this the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(t.at(1039).empty());
    EXPECT_EQ(t.at(1040), "");
    EXPECT_EQ(t.at(1041), "");
    // The fixture leaves this field alone, so the page shows the text for 0.
    EXPECT_EQ(t.at(1017), TBODYWORLD::SGODVIEW(0));
}

TEST_F(WorldDetailsTest, LawAndTechRowsGiveExtendedHexCodesAndTheDigitsDescriptions)
{
    auto t = byId(lawDetails(w));
    EXPECT_EQ(t.at(1040), "5");
    EXPECT_EQ(t.at(1018), w.world.upp.law.SVALDESC(5));
    EXPECT_EQ(t.at(1041), "A");
    EXPECT_EQ(t.at(1019), w.world.upp.law.SVALDESC(10));
    EXPECT_EQ(t.at(1045), "S");
    EXPECT_EQ(t.at(1042), "0");
    t = byId(techDetails(w));
    EXPECT_EQ(t.at(1054), "C");
    EXPECT_EQ(t.at(1053), "J");  // 18: no I in the alphabet
    EXPECT_EQ(t.at(1031), w.world.upp.tec.SVALDESC(18));
    // The size of the map counts distinct ids, so a doubled id would lower it.
    EXPECT_EQ(t.size(), 29u);
}

}  // namespace
}  // namespace viewer
