/*
 * Checks what the starport gives the ship: refined or unrefined fuel by class, free service at a
 * matching base, and annual maintenance. The document is shared by the cases inside a test, so
 * tanks, cash or ledger are put back between them. Refusals are read from the recorded messages,
 * and purchases from the ledger and the figures.
 */
#include "ship_fixture.h"

#include <algorithm>

namespace merchant {

using Lines = std::vector<std::string>;

TEST_F(ShipTest, FuelByStarportClass)
{
    struct Case {
        char port;
        int32_t fuel, unrefined;
        int32_t cash;
    };
    // Tanks of 50 holding 10 refined and 5 unrefined: 35 tons to buy.
    for (const Case& c :
         {Case{'A', 45, 5, -17500}, Case{'B', 45, 5, -17500}, Case{'C', 10, 40, -3500}, Case{'D', 10, 40, -3500}}) {
        // Each case starts from the same tanks and no cash. The 35 tons cost 35 x 500 = 17500
        // refined at A and B, and 35 x 100 = 3500 unrefined at C and D.
        doc->figures.fuel = 10;
        doc->figures.unrefinedFuel = 5;
        doc->figures.cash = 0;
        setPort(c.port);
        doc->BuyFuel();
        EXPECT_EQ(doc->figures.fuel, c.fuel) << c.port;
        EXPECT_EQ(doc->figures.unrefinedFuel, c.unrefined) << c.port;
        EXPECT_EQ(doc->figures.cash, c.cash) << c.port;
    }
    EXPECT_EQ(bookings(),
              (Lines{"Purchase unrefined fuel.", "Purchase unrefined fuel.", "Purchase fuel.", "Purchase fuel."}));
    EXPECT_EQ(host.updates, 4);

    stelvane_test::MessageRecorder messages;
    for (char port : {'E', 'X'}) {
        setPort(port);
        doc->BuyFuel();
    }
    EXPECT_EQ(messages.texts(),
              (Lines{"No fuel available at these facilities.", "No fuel available at these facilities."}));
    EXPECT_EQ(doc->figures.fuel, 10);
    // The count still stands at 4, so a refused purchase must not update the views.
    EXPECT_EQ(host.updates, 4);
}

TEST_F(ShipTest, TanksAboveTheMaximum)
{
    // The room left is 30 - 40 = -10 tons. A class C port sells nothing for that, while a class A
    // port takes the fuel down to 30 and books -10 x 500 as a credit of 5000.
    doc->figures.maxFuel = 30;
    doc->figures.fuel = 40;
    doc->figures.unrefinedFuel = 0;
    setPort('C');
    doc->BuyFuel();
    EXPECT_EQ(doc->figures.unrefinedFuel, 0);
    EXPECT_TRUE(doc->ledger.lines().empty());

    setPort('A');
    doc->BuyFuel();
    EXPECT_EQ(doc->figures.fuel, 30);
    EXPECT_EQ(doc->figures.cash, 5000) << "the ten tons are credited at the price";
}

TEST_F(ShipTest, ScoutAndNavalShipsRefuelFreeAtTheirBases)
{
    TMAINWORLD& world = doc->currentSystem().mainWorld;
    setPort('A');
    struct Case {
        int32_t scout, naval;
        int32_t bases;
        bool free;
    };
    // Free service needs the ship's own kind of base: a scout ship at a naval base pays, and so
    // does an ordinary ship where both bases exist. Ten missing tons at 500 make the 5000.
    for (const Case& c : {Case{1, 0, BASE_SCOUT, true}, Case{0, 1, BASE_NAVAL, true}, Case{1, 0, BASE_NAVAL, false},
                          Case{0, 0, BASE_SCOUT | BASE_NAVAL, false}}) {
        doc->figures.scoutShip = c.scout;
        doc->figures.navalShip = c.naval;
        world.bases = c.bases;
        doc->figures.fuel = 40;
        doc->figures.cash = 0;
        doc->BuyFuel();
        EXPECT_EQ(doc->figures.fuel, 50);
        EXPECT_EQ(doc->figures.cash, c.free ? 0 : -5000);
        doc->AnnualMaintenance();
        const Lines texts = bookings();
        // Maintenance also passes days that make bookings of their own, so the test looks for its
        // one text and not for an empty ledger.
        const bool paid = std::find(texts.begin(), texts.end(), "Annual Maintenance Cost") != texts.end();
        EXPECT_EQ(paid, !c.free);
        // Without this the maintenance line of a paying case would still be found in the next one.
        doc->ledger.clear();
    }
}

TEST_F(ShipTest, MaintenanceTakesFourteenDaysAtAnAOrBPort)
{
    stelvane_test::MessageRecorder messages;
    setPort('C');
    doc->AnnualMaintenance();
    EXPECT_EQ(messages.texts(), (Lines{"Annual Maintenance must be carried out at\na type A or B starport."}));
    EXPECT_EQ(doc->figures.date, 10000);

    setPort('B');
    // The overdue count is dropped, not carried over: it restarts at 365 and the fourteen days of
    // work come off that, giving 351.
    doc->figures.daysToMaintenance = -3;
    doc->figures.date = 13;
    doc->figures.freeBerthingDays = 10;
    doc->figures.payment = 0;
    doc->AnnualMaintenance();
    EXPECT_EQ(doc->figures.date, 27);
    EXPECT_EQ(doc->figures.daysToMaintenance, 365 - 14);
    EXPECT_EQ(doc->universe().today, 27);
    // Days 14 to 27 hold one salary date and use up the ten free berthing days, leaving four fees.
    // The maintenance cost stands last because it was booked before the days passed.
    EXPECT_EQ(bookings(),
              (Lines{"Daily berthing fee.", "Daily berthing fee.", "Daily berthing fee.", "Daily berthing fee.",
                     "Crew Cabin Life Support", "Crew Salary", "Annual Maintenance Cost"}));
    EXPECT_EQ(doc->figures.cash, -41070 - 1500 - 6000 - 400);
}

}  // namespace merchant
