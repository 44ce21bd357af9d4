/*
 * Tests a jump from its parts up to the whole. The fuel and passage rules are checked as plain
 * functions first, then JumpTest picks a real destination from the list and runs Jump on the
 * document, with scripted answers for cargo that is still undelivered. The same two functions
 * supply the expected figures of the full jump. The destination list is tested last for its order,
 * its cap and an empty choice.
 */
#include "destination_list.h"
#include "passages.h"
#include "ship_fixture.h"

namespace merchant {

using Lines = std::vector<std::string>;

TEST(FuelForJump, HalfTheRatingForEachParsecBeyondTheFirst)
{
    struct Case {
        int32_t perJump1, distance;
        int64_t tons;
    };
    // Half the rating is rounded down before it is multiplied: for 21 and 3 parsecs that is 21 + 2
    // x 10 = 41, not 42, and for 6 parsecs 21 + 5 x 10 = 71.
    for (const Case& c : {Case{21, 3, 41}, Case{20, 1, 20}, Case{21, 1, 21}, Case{20, 2, 30}, Case{21, 6, 71}})
        EXPECT_EQ(FuelForJump(c.perJump1, c.distance), c.tons) << c.perJump1 << " " << c.distance;
}

TEST(SellPassages, CabinsFillWithHighThenMiddle)
{
    // Four high passengers take four of the six cabins, so only two of the five middle ones get
    // in, and the two berths limit the low ones. The sales are 4 x 10000, 2 x 8000 and 2 x 1000;
    // life support then costs 6000 for the cabins and 100 for the berths.
    const PassageSales sales = SellPassages(4, 5, 3, 6, 2);
    EXPECT_EQ(sales.announcements, (Lines{"4 High Passage Sales", "2 Medium Passage Sales", "2 Low Passage Sales"}));
    ASSERT_EQ(sales.bookings.size(), 5u);
    EXPECT_EQ(sales.bookings[0].amount, 40000);
    EXPECT_EQ(sales.bookings[1].amount, 16000);
    EXPECT_EQ(sales.bookings[2].amount, 2000);
    EXPECT_EQ(sales.bookings[3].text, "Passenger Cabin Life Support");
    EXPECT_EQ(sales.bookings[3].amount, -6000);
    EXPECT_EQ(sales.bookings[4].amount, -100);
}

TEST(SellPassages, MorePassengersThanCabinsAndLifeSupportPastSixteenBits)
{
    // High passengers fill all six cabins, so no middle passage is announced. The closing life
    // support booking is still present with an amount of 0, so callers have to expect empty
    // bookings.
    const PassageSales few = SellPassages(9, 4, 0, 6, 0);
    EXPECT_EQ(few.announcements, (Lines{"6 High Passage Sales"}));
    EXPECT_EQ(few.bookings.back().amount, 0);

    const PassageSales many = SellPassages(40, 0, 0, 40, 0);
    // Kinds without a sale add no booking, so life support comes second here. Its -40000 would not
    // fit in 16 bits, whose lowest value is -32768.
    EXPECT_EQ(many.bookings[1].amount, -40000);
}

// A destination one jump away, chosen as the dialog would.
class JumpTest : public ShipTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the list is built from the document it makes.
        ShipTest::SetUp();
        DestinationList list(*doc);
        ASSERT_FALSE(list.lines().empty());
        list.Choose(0);
        distance = doc->universe().DIST(doc->current.x, doc->current.y, doc->current.z, doc->destination.x,
                                        doc->destination.y, doc->destination.z);
        // Notes made while choosing the destination are dropped, because a later test compares the
        // whole list of notes.
        host.notes.clear();
    }
    int32_t distance = 0;
};

TEST_F(JumpTest, RefusalsChangeNothing)
{
    stelvane_test::MessageRecorder messages;
    const Place there = doc->destination;
    // A destination equal to the current place counts as none set.
    doc->destination = doc->current;
    doc->Jump();
    doc->destination = there;
    // A negative hold refuses even one ton. The cash is raised as well, because Buy checks the
    // price first and would otherwise give the other message.
    doc->figures.holdSize = -1;
    doc->figures.cash = 1'000'000;
    ASSERT_FALSE(doc->Buy(lot("Ore", 1, 10)));
    doc->figures.holdSize = 61;
    ASSERT_TRUE(doc->Buy(lot("Ore", 1, 10)));
    // The lot was bought while it fitted; shrinking the hold afterwards makes Jump itself refuse.
    // No answer is scripted yet, so this check has to come before the undelivered question, which
    // would cancel silently.
    doc->figures.holdSize = 0;
    doc->Jump();
    doc->figures.holdSize = 61;
    // One ton short is the nearest case that must fail. The undelivered lot is asked about before
    // the fuel is checked, so ditching it takes effect although the jump is then refused.
    doc->figures.fuel = int32_t(FuelForJump(doc->figures.fuelPerJump1, distance)) - 1;
    host.answers = {UndeliveredAnswer::Ditch};
    doc->Jump();
    EXPECT_EQ(messages.texts(),
              (Lines{"No destination set.", "You can't fit Ore", "All your cargo won't fit in your hold!",
                     "You don't have enough fuel to jump that far."}));
    EXPECT_EQ(doc->figures.fuel, int32_t(FuelForJump(doc->figures.fuelPerJump1, distance)) - 1);
    EXPECT_EQ(doc->figures.date, 10000);
    EXPECT_TRUE(doc->queues[3].empty()) << "the ditched lot stays ditched";
}

TEST_F(JumpTest, AJumpSellsPassagesAndSpendsAWeekInJump)
{
    const Place there = doc->destination;
    // The passengers are drawn before the jump, because afterwards the current system and the day
    // have changed and the same call would give other numbers.
    int16_t high, middle, low;
    doc->currentSystem().GENERATEPASSENGERSTODAY(&doc->destinationSystem(), high, middle, low);
    const PassageSales sales = SellPassages(high, middle, low, doc->figures.passengerCabins, doc->figures.berths);
    const std::string name = doc->destinationSystem().mainWorld.SNAME();
    // One free day could not cover the week, so daily fees would show in the ledger if the days in
    // jump were charged. Arrival then sets the count to 6.
    doc->figures.freeBerthingDays = 1;
    doc->figures.crewSalary = 0;
    doc->figures.crewCabins = 0;
    host.updates = 0;

    doc->Jump();

    Lines notes{"Jumping to " + name};
    notes.insert(notes.end(), sales.announcements.begin(), sales.announcements.end());
    EXPECT_EQ(host.notes, notes);
    EXPECT_EQ(doc->figures.fuel, 50 - FuelForJump(20, distance));
    EXPECT_EQ(doc->current, there);
    EXPECT_EQ(doc->figures.date, 10007);
    EXPECT_EQ(doc->figures.freeBerthingDays, 6);
    EXPECT_EQ(doc->inJump, 0);
    EXPECT_EQ(host.updates, 1);
    EXPECT_TRUE(doc->freightOnDock().lots().empty());
    Lines expected{"Week's Berthing Costs"};
    // The ledger is newest first, so the sales appear in reverse below the berthing cost, and zero
    // amounts are skipped because they leave no line.
    for (auto b = sales.bookings.rbegin(); b != sales.bookings.rend(); ++b)
        if (b->amount != 0)
            expected.push_back(b->text);
    EXPECT_EQ(bookings(), expected) << "no daily berthing fee in jump, the one free day is kept";

    TCARGO** list = nullptr;
    doc->currentSystem().GENERATECARGOTODAY(list);
    Offer today;
    today.take(list);
    ASSERT_EQ(today.lots().size(), doc->cargoOnDock().lots().size()) << "the offers are the new day's";
    for (std::size_t i = 0; i < today.lots().size(); ++i)
        EXPECT_TRUE(sameConsignment(*today.lots()[i], *doc->cargoOnDock().lots()[i]));
}

TEST_F(JumpTest, UndeliveredLotsArePaidForDitchedOrStopTheJump)
{
    doc->figures.cash = 1'000'000;
    ASSERT_TRUE(doc->Buy(lot("Silk", 2, 5000)));  // queue 4
    doc->DayStep();
    // Two steps take the silk from queues[3] to queues[1], while the tea bought next starts in
    // queues[3], so the two lots wait in different queues.
    doc->DayStep();  // queue 2
    ASSERT_TRUE(doc->Buy(lot("Tea", 3, 200)));
    ASSERT_EQ(doc->queues[1].size(), 1u);
    const double silk = doc->queues[1][0]->cargo.PURCHASEPRICE();
    const int32_t cash = doc->figures.cash;

    // Only one answer is scripted, so the silk is paid for and the tea gets the default Cancel.
    // The silk is asked about first, as it lies in the earlier queue.
    host.answers = {UndeliveredAnswer::Pay};
    doc->Jump();  // the Tea question is cancelled
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(host.asked[0].second, std::to_string(int64_t(silk * 2 * 0.1)));
    // Early delivery costs two tenths of the purchase price, cut to whole credits. The payment and
    // the move into the hold stand even though the jump is then cancelled.
    EXPECT_EQ(doc->figures.cash, cash - int64_t(silk * 2 * 0.1));
    EXPECT_EQ(bookings().front(), "Advance delivery on " + host.asked[0].first);
    EXPECT_EQ(doc->hold.size(), 1u);
    EXPECT_EQ(doc->queues[3].size(), 1u);
    EXPECT_EQ(doc->figures.fuel, 50) << "a cancelled jump uses no fuel";

    host.answers = {UndeliveredAnswer::Ditch};
    doc->Jump();
    EXPECT_TRUE(doc->queues[3].empty());
    EXPECT_EQ(doc->hold.size(), 1u);
    // The two day steps before the jump and the week in it make nine days; the cancelled attempt
    // added none.
    EXPECT_EQ(doc->figures.date, 10002 + 7);
}

TEST_F(ShipTest, DestinationListLeavesOutTheCurrentSystemBestTradeFirst)
{
    doc->figures.jump = 3;
    DestinationList list(*doc);
    ASSERT_FALSE(list.lines().empty());
    EXPECT_LE(list.lines().size(), 64u);
    // Each line's text starts with its trade value, which std::stod reads up to the first
    // character that is no number. The huge start value lets the first line pass, and equal values
    // may follow each other.
    double last = 1e300;
    for (const auto& line : list.lines()) {
        EXPECT_FALSE((Place{line.system->x, line.system->y, line.system->z} == doc->current));
        const double value = std::stod(line.text);
        EXPECT_LE(value, last);
        last = value;
        EXPECT_NE(line.text.find(line.system->mainWorld.upp.SUPP()), std::string::npos);
    }
    list.Choose(-1);
    EXPECT_EQ(doc->destination, doc->current) << "no choice leaves the destination";
}

TEST_F(ShipTest, DestinationListHoldsAtMostSixtyFour)
{
    doc->figures.jump = 12;
    DestinationList list(*doc);
    // A rating of 12 has to fill the list nearly to its cap; 63 lines pass as well as 64.
    EXPECT_GE(list.lines().size(), 63u);
    EXPECT_LE(list.lines().size(), 64u);
}

}  // namespace merchant
