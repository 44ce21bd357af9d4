/*
 * Drives a new document through single days and checks what each day leaves in the ledger, the
 * tanks, the delivery queues and the offers. Figures that would disturb a test are set by hand
 * first, often with the date one day before a due day. The expected bookings read newest first, so
 * the last entry of a list was booked first.
 */
#include "ship_fixture.h"

namespace merchant {

using Lines = std::vector<std::string>;

TEST_F(ShipTest, NewDocumentStartsAtHomeWithFullTanks)
{
    EXPECT_EQ(doc->shipName, "Far Trader Vantry");
    EXPECT_EQ(doc->current, (Place{10003, 10002, 10003}));
    EXPECT_EQ(doc->destination, doc->current);
    EXPECT_EQ(doc->universe().today, 10000);
    EXPECT_EQ(doc->figures.fuel, 50);
    EXPECT_TRUE(doc->ledger.lines().empty());

    // Generating the cargo again for the same system and day has to give the same lots, which is
    // how the offers' date can be checked without a fixed list.
    TCARGO** list = nullptr;
    doc->currentSystem().GENERATECARGOTODAY(list);
    Offer today;
    today.take(list);
    ASSERT_EQ(today.lots().size(), doc->cargoOnDock().lots().size()) << "the first offers are of the entered date";
    for (std::size_t i = 0; i < today.lots().size(); ++i)
        EXPECT_TRUE(sameConsignment(*today.lots()[i], *doc->cargoOnDock().lots()[i]));
}

TEST_F(ShipTest, SalaryEveryFourteenDaysAndMonthlyItemsEveryTwentyEight)
{
    // The step goes from 13 to 14, a multiple of 14 but not of 28, so only salary and life support
    // fall due. The one free berthing day keeps the fee out, leaving -1500 - 6000 = -7500.
    doc->figures.date = 13;
    doc->figures.freeBerthingDays = 1;
    doc->NextDay();
    EXPECT_EQ(bookings(), (Lines{"Crew Cabin Life Support", "Crew Salary"}));
    EXPECT_EQ(doc->ledger.lines().back(), "   0-014    -1500Cr    -1500Cr Crew Salary");
    EXPECT_EQ(doc->figures.cash, -7500);

    doc->ledger.clear();
    // Fresh figures bring the cash back to 0, so the second half adds up on its own; day 28 is a
    // multiple of both 14 and 28.
    doc->figures = ShipFigures{};
    doc->figures.date = 27;
    doc->figures.freeBerthingDays = 0;
    doc->figures.monthlyCredit = 5000;
    doc->figures.monthlyDebit = 700;
    doc->NextDay();
    EXPECT_EQ(bookings(), (Lines{"Daily berthing fee.", "Payment on Loan.", "Monthly Debits", "Monthly Credits",
                                 "Crew Cabin Life Support", "Crew Salary"}));
    EXPECT_EQ(doc->figures.cash, -1500 - 6000 + 5000 - 700 - 171125 - 100);
    EXPECT_EQ(doc->figures.loan, 41070000 - 171125);
    // The newest line carries the balance after the whole day: -7500 + 5000 - 700 - 171125 - 100 =
    // -174425.
    EXPECT_EQ(doc->ledger.lines().front(), "   0-028  -174425Cr     -100Cr Daily berthing fee.");
}

TEST_F(ShipTest, LoanEqualToPaymentEndsWithAFinalPaymentOfNothing)
{
    doc->figures.date = 27;
    doc->figures.loan = doc->figures.payment = 1000;
    doc->figures.crewSalary = 0;
    doc->figures.crewCabins = 0;
    doc->NextDay();
    EXPECT_EQ(bookings(), (Lines{"Payment on Loan."}));
    EXPECT_EQ(doc->figures.loan, 0);
    // From day 28 these steps reach day 56, the next monthly date. The payment drops to 0 there,
    // and since a booking of nothing leaves no line, the final text must not appear.
    for (int day = 0; day < 28; ++day)
        doc->DayStep();
    EXPECT_EQ(doc->figures.payment, 0);
    for (const std::string& text : bookings())
        EXPECT_NE(text, "Final Payment on Loan.");
}

TEST_F(ShipTest, BerthingIsFreeForSixDaysThenAHundredADay)
{
    doc->figures.crewSalary = 0;
    doc->figures.crewCabins = 0;
    doc->figures.payment = 0;
    for (int day = 0; day < 8; ++day)
        doc->NextDay();
    // Eight days less six free ones leave two fees, and the maintenance count drops by one each
    // day, from 365 to 357.
    EXPECT_EQ(bookings(), (Lines{"Daily berthing fee.", "Daily berthing fee."}));
    EXPECT_EQ(doc->figures.freeBerthingDays, 0);
    EXPECT_EQ(doc->figures.daysToMaintenance, 357);
}

TEST_F(ShipTest, RefiningMovesTheDailyRateThenTheRest)
{
    doc->figures.fuel = 0;
    doc->figures.unrefinedFuel = 70;
    doc->DayStep();
    EXPECT_EQ(doc->figures.fuel, 50);
    EXPECT_EQ(doc->figures.unrefinedFuel, 20);
    doc->DayStep();
    // The 20 tons left are less than a day's rate of 50, so all of them move. The result of 70 is
    // above the tank maximum of 50, which refining does not enforce.
    EXPECT_EQ(doc->figures.fuel, 70);
    EXPECT_EQ(doc->figures.unrefinedFuel, 0);
}

TEST_F(ShipTest, QueuesMoveOneDayAndTheFirstIntoTheHold)
{
    doc->figures.cash = 1'000'000;
    const TCARGO offered = lot("Grain", 10, 300);
    ASSERT_TRUE(doc->Buy(offered));
    // Buy puts the lot in queues[3]; three steps bring it to queues[0] and the fourth into the
    // hold.
    for (int day = 0; day < 3; ++day) {
        doc->DayStep();
        EXPECT_TRUE(doc->hold.empty());
    }
    EXPECT_EQ(doc->queues[0].size(), 1u);
    doc->DayStep();
    ASSERT_EQ(doc->hold.size(), 1u);
    EXPECT_STREQ(doc->hold[0]->cargo.goodsName, "Grain");
}

TEST_F(ShipTest, NextDayMakesTodaysOffersAndMarksTheDocument)
{
    // Making the document may already have marked it modified, so that count starts again here.
    // The update count is not reset, so the single update below also requires that NewDocument
    // made none.
    host.modified = 0;
    doc->NextDay();
    TCARGO** list = nullptr;
    const int16_t count = doc->currentSystem().GENERATECARGOTODAY(list);
    Offer fresh;
    fresh.take(list);
    ASSERT_EQ(doc->cargoOnDock().lots().size(), std::size_t(count));
    for (std::size_t i = 0; i < fresh.lots().size(); ++i)
        EXPECT_TRUE(sameConsignment(*fresh.lots()[i], *doc->cargoOnDock().lots()[i]));
    EXPECT_EQ(doc->universe().today, 10001);
    EXPECT_EQ(host.updates, 1);
    EXPECT_GT(host.modified, 0);
}

TEST_F(ShipTest, ClearAccountsKeepsTheCash)
{
    doc->AddLedgerLine("x", 250);
    // An amount of 0 adds no line, which is why one line is expected after two calls.
    doc->AddLedgerLine("nothing", 0);
    EXPECT_EQ(doc->ledger.lines().size(), 1u);
    doc->ClearAccounts();
    EXPECT_TRUE(doc->ledger.lines().empty());
    EXPECT_EQ(doc->figures.cash, 250);
}

TEST_F(ShipTest, MoneyWrapsInsteadOfOverflowing)
{
    doc->figures.cash = INT32_MAX;
    doc->AddLedgerLine("Sale", 1);
    // The sum goes round to the lowest 32-bit value, so a maintainer must not replace the wrapping
    // arithmetic with a plain signed addition, whose overflow is undefined.
    EXPECT_EQ(doc->figures.cash, INT32_MIN);
}

}  // namespace merchant
