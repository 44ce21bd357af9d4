/*
 * Buys and sells cargo and freight through the lists behind the trade dialogs and checks what that
 * does to the ship. A purchase takes cash, books a line and puts the lot into the last queue;
 * after four days it is in the hold and can be sold. Prices are worked out beforehand from the lot
 * itself, and refusals and announcements are read from recorders. Several tests depend on a day
 * order: buy, let the days pass, then sell.
 */
#include "cargo_list.h"
#include "ship_fixture.h"

namespace merchant {

using Lines = std::vector<std::string>;

class TradeTest : public ShipTest {
protected:
    void SetUp() override
    {
        ShipTest::SetUp();
        // So much cash and room that nothing is refused unless a test lowers one of them. The base
        // set-up has to run first, as it provides the document.
        doc->figures.cash = 10'000'000;
        doc->figures.holdSize = 10'000;
        ASSERT_FALSE(doc->cargoOnDock().lots().empty());
    }
};

TEST_F(TradeTest, ABoughtLotLeavesTheOfferAndWaitsInTheQueues)
{
    CargoList cargo(*doc, ListMode::Cargo);
    EXPECT_EQ(cargo.Caption(), "Available Cargo");
    EXPECT_EQ(cargo.ButtonText(), "&Buy");
    ASSERT_EQ(cargo.lines().size(), doc->cargoOnDock().lots().size());
    // Refers to the lot and not to the list's line, because it is still read after the purchase
    // has removed that line.
    const TCARGO& first = *cargo.lines()[0].lot;
    const int64_t price = int64_t(first.PURCHASEPRICE());
    cargo.Select(0, true);
    EXPECT_EQ(cargo.UpdateTotals().selectedTons, first.tons);
    EXPECT_EQ(cargo.UpdateTotals().selectedValue, price);
    cargo.ProcessSelection();
    // The dock keeps the bought lot and the list leaves it out, which is why the two counts now
    // differ by one.
    EXPECT_EQ(cargo.lines().size(), doc->cargoOnDock().lots().size() - 1);
    EXPECT_EQ(doc->figures.cash, 10'000'000 - price);
    EXPECT_EQ(bookings(), (Lines{std::string("Purchase ") + first.goodsName}));
    EXPECT_EQ(cargo.UpdateTotals().availableTons, 10'000 - first.tons);

    EXPECT_EQ(CargoList(*doc, ListMode::Cargo).lines().size(), cargo.lines().size()) << "listed again: still bought";
    CargoList hold(*doc, ListMode::Hold);
    EXPECT_EQ(hold.Caption(), "Hold Contents");
    EXPECT_EQ(hold.ButtonText(), "&Sell");
    ASSERT_EQ(hold.lines().size(), 1u);

    stelvane_test::MessageRecorder messages;
    // The lot is listed but still waits in a queue, so it cannot be sold yet. Its line goes, while
    // the lot stays queued and no sale is booked.
    hold.SelectAll();
    hold.ProcessSelection();
    EXPECT_EQ(messages.texts(), (Lines{std::string("You dont seem to own ") + first.goodsName}));
    EXPECT_TRUE(hold.lines().empty());
    EXPECT_EQ(doc->queues[3].size(), 1u);
    EXPECT_EQ(doc->ledger.lines().size(), 1u);
}

TEST_F(TradeTest, ASaleBooksThePriceAndAnnouncesTheGain)
{
    doc->figures.skills[Broker] = 2;
    doc->figures.skills[Bribery] = 1;
    ASSERT_TRUE(doc->Buy(lot("Fine Wine", 5, 2000)));
    for (int day = 0; day < 4; ++day)
        doc->DayStep();
    ASSERT_EQ(doc->hold.size(), 1u);
    // The sale price depends on the place of origin. Moving the origin makes the ship's present
    // system a different one.
    doc->hold[0]->cargo.x += 1;  // sold at another place than its origin
    const TCARGO& held = doc->hold[0]->cargo;
    // A copy of the dice foretells the sale without disturbing the document's own. Both must end
    // in the same state, which shows that the sale made the same draws.
    TRAND dice = doc->dice;
    const int64_t sale = int64_t(held.SALEPRICE(&doc->currentSystem(), dice, 2, 1, 0, 0));
    const int64_t gain = sale - int64_t(held.PURCHASEPRICE());
    ASSERT_NE(sale, 0);
    // Taken after the purchase and before the sale. The lot behind `held` goes with the sale, so
    // everything expected from it is computed by now.
    const int32_t cash = doc->figures.cash;

    CargoList list(*doc, ListMode::Hold);
    list.Select(0, true);
    // The total is priced without dice or skills, so it can differ from what the sale then pays.
    EXPECT_EQ(list.UpdateTotals().selectedValue, int64_t(held.SALEPRICE(&doc->currentSystem())));
    list.ProcessSelection();
    EXPECT_TRUE(doc->hold.empty());
    EXPECT_EQ(doc->figures.cash, cash + sale);
    EXPECT_EQ(bookings().front(), "Sale of Fine Wine");
    EXPECT_EQ(doc->dice.state, dice.state) << "the sale drew from the document's dice";
    // A gain of exactly 0 falls in the second branch and is worded as a loss.
    const std::string expected = gain > 0 ? std::to_string(gain) + "Cr profit made on 5t Fine Wine"
                                          : std::to_string(-gain) + "Cr loss made on 5t Fine Wine";
    EXPECT_EQ(host.notes.back(), expected);
}

TEST_F(TradeTest, ASaleAtNoGainIsALossOfNothingAndFreightEarnsByZone)
{
    auto sellAfterDelivery = [&](TCARGO offered) {
        ASSERT_TRUE(doc->Buy(offered));
        // Four days bring the lot from the last queue into the hold, where Sell looks for it.
        for (int day = 0; day < 4; ++day)
            doc->DayStep();
        ASSERT_TRUE(doc->Sell(doc->hold.at(0)->cargo));
    };
    sellAfterDelivery(lot("Ore", 5, 0));  // sold where it was bought, for nothing
    EXPECT_EQ(host.notes.back(), "0Cr loss made on 5t Ore");

    TCARGO freight = lot("Mail", 5, 0);
    freight.cargoClass = CARGO_FREIGHT;
    freight.x += 1;
    doc->currentSystem().mainWorld.zone = 'A';
    // In zone A the freight pays 4000 a ton and had cost 1000, so 5 tons bring 20000 - 5000 =
    // 15000.
    sellAfterDelivery(freight);  // 5 x 4000 for 5 x 1000
    EXPECT_EQ(host.notes.back(), "15000Cr profit made on 5t Mail");
    EXPECT_EQ(bookings()[0], "Sale of Mail");
}

TEST_F(TradeTest, EachSelectedLineIsTriedAndTheRefusedStayDeselected)
{
    const std::size_t offered = CargoList(*doc, ListMode::Cargo).lines().size();
    ASSERT_GE(offered, 2u);
    CargoList list(*doc, ListMode::Cargo);
    const TCARGO& first = *list.lines()[0].lot;
    // The first lot fills the hold exactly. Even while it waits in the queue its tons count, so
    // each later lot is refused.
    doc->figures.holdSize = first.tons;  // only the first fits
    stelvane_test::MessageRecorder messages;
    list.SelectAll();
    list.ProcessSelection();
    EXPECT_EQ(doc->queues[3].size(), 1u);
    EXPECT_EQ(list.lines().size(), offered - 1);
    for (const auto& line : list.lines())
        EXPECT_FALSE(line.selected);
    // One message for each refused lot: the first refusal does not end the run through the
    // selection.
    EXPECT_EQ(messages.texts().size(), offered - 1);
    EXPECT_EQ(messages.texts()[0].rfind("You can't fit ", 0), 0u);

    // Room is restored so that the missing cash is the one reason left to refuse.
    doc->figures.holdSize = 10'000;
    doc->figures.cash = 0;
    list.SelectAll();
    list.ProcessSelection();
    EXPECT_EQ(messages.texts().back().rfind("You can't afford ", 0), 0u);
}

TEST_F(TradeTest, FreightIsOfferedTowardsTheDestinationAndKeepsIt)
{
    EXPECT_TRUE(doc->freightOnDock().lots().empty()) << "no destination yet";
    char line[TSYSTEM::ONELINE_SIZE];
    EXPECT_EQ(CargoList(*doc, ListMode::Freight).Location(), std::string("To ") + doc->currentSystem().SONELINE(line));
    bool found = false;
    // Tries up to three places along x and stops at the first system that has freight on offer,
    // since a system alone does not guarantee any.
    for (int32_t dx = 1; dx <= 3 && !found; ++dx)
        if (doc->universe().SYSEXISTS(doc->current.x + dx, doc->current.y, doc->current.z)) {
            doc->SetDestination({doc->current.x + dx, doc->current.y, doc->current.z});
            found = !doc->freightOnDock().lots().empty();
        }
    ASSERT_TRUE(found);
    CargoList freight(*doc, ListMode::Freight);
    EXPECT_EQ(freight.Caption(), "Available Freight");
    freight.Select(0, true);
    const TCARGO& lot0 = *freight.lines()[0].lot;
    // Freight is charged at a flat 1000 for each ton, whatever the goods.
    EXPECT_EQ(freight.UpdateTotals().selectedValue, lot0.tons * 1000);
    freight.ProcessSelection();
    ASSERT_EQ(doc->queues[3].size(), 1u);
    EXPECT_EQ(doc->queues[3][0]->cargo.cargoClass, CARGO_FREIGHT);
    // The lot remembers where it is bound, taken from the destination the ship had at the
    // purchase.
    EXPECT_EQ(doc->queues[3][0]->destination, doc->destination);
}

}  // namespace merchant
