/*
 * Checks the ship design tables through the two lookups and the number reader. The first tests pin
 * how a key picks a row and how a cell comes back, as text or as a number. The later ones walk
 * whole tables for the shape that the lookup depends on, and for the links between them, where
 * tonnages in one table serve as keys into another. The tests only read the tables, so their order
 * does not matter.
 */
#include "design_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace shipdesign;

// The names just label failures. A table left out of this list escapes the shape test below, whose
// count of 26 has to change along with the list.
const std::vector<std::pair<const char*, const DesignTable*>>& allTables()
{
    static const std::vector<std::pair<const char*, const DesignTable*>> tables = {
        {"civAvionics", &civAvionicsTable},
        {"milAvionics", &milAvionicsTable},
        {"civLaser", &civLaserTable},
        {"commo", &commoTable},
        {"damper", &damperTable},
        {"grapple", &grappleTable},
        {"hangar", &hangarTable},
        {"maneuverDrive", &maneuverDriveTable},
        {"maneuverTons", &maneuverTonsTable},
        {"hull", &hullTable},
        {"jumpTons", &jumpTonsTable},
        {"jumpDrive", &jumpDriveTable},
        {"laserBay", &laserBayTable},
        {"mesonBay", &mesonBayTable},
        {"mesonScreen", &mesonScreenTable},
        {"fireDirector", &fireDirectorTable},
        {"milLaser", &milLaserTable},
        {"missile", &missileTable},
        {"paBay", &paBayTable},
        {"plant", &plantTable},
        {"purification", &purificationTable},
        {"sandcaster", &sandcasterTable},
        {"sensor", &sensorTable},
        {"gravDrive", &gravDriveTable},
        {"gravTons", &gravTonsTable},
        {"bridge", &bridgeTable},
    };
    return tables;
}

// Keys round up to the next row: 8 and 9 both give the bridge's 0.001, while 11 goes on to a later
// row with 0.002. Values are compared exactly, without a tolerance.
TEST(DesignTables, LookupTakesTheFirstRowWhoseKeyIsNotSmaller)
{
    const struct {
        double key;
        const DesignTable* table;
        int column;
        double value;
    } cases[] = {
        {11, &bridgeTable, 2, 0.002},  // between rows: the larger
        {9, &bridgeTable, 2, 0.001},   // on a row
        {8, &bridgeTable, 2, 0.001},   // below the first row
        {12, &damperTable, 2, 15},     // row 0 is shorter
        {10, &plantTable, 3, 11000},   // rows hold all their cells
        {9, &plantTable, 6, 53.6},      {1, &grappleTable, 1, 1},
        {0, &grappleTable, 1, 0},       {-3, &civLaserTable, 4, 0},  // a negative key takes row 0
        {11, &laserBayTable, 1, 0},                                  // a name reads as 0
        {12, &laserBayTable, 7, 6},                                  // a text reads as its first number
        {9.5, &sensorTable, 4, 0.5},                                 // keys are doubles
        {400, &hullTable, 10, 10396},                                // a key above the last row takes the last
        {32, &jumpDriveTable, 2, 11.7},                              // 32 jump tons use the row of 35
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LookupValue(c.key, *c.table, c.column), c.value) << c.key << " " << c.column;
    }
}

// The same cell differs by lookup: key 12, column 7 of the laser bays is "6 6 6 5" here but 6 as a
// value.
TEST(DesignTables, CellsAreHandedOutAsTheyStand)
{
    EXPECT_EQ(LookupCell(11, laserBayTable, 1), "Laser");
    EXPECT_EQ(LookupCell(12, laserBayTable, 7), "6 6 6 5");
    EXPECT_EQ(LookupCell(14, hullTable, 1), "Opn Frm");
    EXPECT_EQ(LookupCell(10.5, hullTable, 2), "U");
    EXPECT_EQ(LookupCell(16, sensorTable, 9), "A16 P5 J16");
    EXPECT_EQ(LookupCell(0, damperTable, 5), "");   // a cell that row 0 lacks
    EXPECT_EQ(LookupCell(12, damperTable, 9), "");  // past every row's end
}

// A result of 0 is ambiguous: it stands for a real zero, for text that starts with a letter and
// for an empty cell alike.
TEST(DesignTables, NumbersAreReadFromTheStartOfTheText)
{
    EXPECT_EQ(CellNumber("1336.4"), 1336.4);
    EXPECT_EQ(CellNumber("0.0005"), 0.0005);
    EXPECT_EQ(CellNumber("2 0 0 0"), 2);
    EXPECT_EQ(CellNumber("A0 P2 J0"), 0);
    EXPECT_EQ(CellNumber(""), 0);
}

TEST(DesignTables, EveryTableIsOrderedAndSquare)
{
    EXPECT_EQ(allTables().size(), 26u);
    for (const auto& [name, table] : allTables()) {
        // Ends the test here, because back() on an empty table would be undefined.
        ASSERT_FALSE(table->empty()) << name;
        const std::size_t cells = table->back().size();
        for (std::size_t i = 0; i < table->size(); ++i) {
            const DesignRow& row = (*table)[i];
            const double key = CellNumber(row.front());
            // The round trip through int demands a plain whole number: "07" or "7.5" would come
            // back as "7" and fail.
            EXPECT_EQ(std::to_string(static_cast<int>(key)), std::string(row.front())) << name << " row " << i;
            // The last row sets the width. A row with key 0 may stop short of it, since its
            // missing cells read as empty.
            if (key == 0) {
                EXPECT_LE(row.size(), cells) << name;
            } else {
                EXPECT_EQ(row.size(), cells) << name << " row " << row.front();
            }
            if (i > 0) {
                // A first-match lookup needs strictly rising keys; a repeated key would hide its
                // second row.
                EXPECT_LT(CellNumber((*table)[i - 1].front()), key) << name << " row " << row.front();
            }
        }
    }
}

// The rule is size / 100 * (jump + 1): a size of 200 with jump 2 takes 200 / 100 * 3 = 6 tons.
TEST(DesignTables, JumpTonsFollowTheirRuleOverTheManeuverSizes)
{
    ASSERT_EQ(jumpTonsTable.size(), maneuverTonsTable.size());
    for (std::size_t i = 0; i < jumpTonsTable.size(); ++i) {
        const double size = CellNumber(maneuverTonsTable[i].front());
        EXPECT_EQ(CellNumber(jumpTonsTable[i].front()), size);
        for (int jump = 1; jump <= 6; ++jump) {
            EXPECT_EQ(LookupValue(size, jumpTonsTable, jump), size / 100 * (jump + 1)) << size << " " << jump;
        }
    }
}

// Every drive's tons is a row of its drive table, but for 32 jump tons.
TEST(DesignTables, DriveTonsAreKeysOfTheirDriveTables)
{
    const std::pair<const DesignTable*, const DesignTable*> pairs[] = {
        {&jumpTonsTable, &jumpDriveTable},
        {&maneuverTonsTable, &maneuverDriveTable},
        {&gravTonsTable, &gravDriveTable},
    };
    std::vector<double> missing;
    for (const auto& [tons, drives] : pairs) {
        for (const auto& row : *tons) {
            // Starts at 1 because cell 0 is the row's own key, not a tonnage.
            for (std::size_t c = 1; c < row.size(); ++c) {
                const double t = CellNumber(row[c]);
                bool found = false;
                for (const auto& d : *drives) {
                    found = found || CellNumber(d.front()) == t;
                }
                if (!found) {
                    missing.push_back(t);
                }
            }
        }
    }
    // The braces make a list with the one element 32, not 32 elements. Repeats are collected too,
    // so 32 may turn up just once.
    EXPECT_EQ(missing, std::vector<double>{32});
}

}  // namespace
