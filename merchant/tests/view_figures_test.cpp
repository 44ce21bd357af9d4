#include "command_line.h"
#include "ship_fixture.h"
#include "view_figures.h"

namespace merchant {

TEST(GaugeWidths, JumpFuelAndUnrefinedBars)
{
    ShipFigures f;
    f.fuelPerJump1 = 21;
    f.maxFuel = 84;
    f.fuel = 42;
    f.unrefinedFuel = 21;
    const FuelGauge g = GaugeWidths(f, 3, 84);
    EXPECT_EQ(g.jump, 42) << "the gauge halves (d - 1) x J, the jump takes 41";
    EXPECT_EQ(g.fuel, 42);
    EXPECT_EQ(g.unrefined, 21);
    EXPECT_EQ(GaugeWidths(f, 0, 84).jump, 0);

    for (int32_t most : {0, -5}) {
        f.maxFuel = most;
        const FuelGauge empty = GaugeWidths(f, 3, 84);
        EXPECT_EQ(empty.jump + empty.fuel + empty.unrefined, 0) << most;
    }
}

TEST(StartupFile, OnlyMinusEOpensNothing)
{
    struct Case {
        const char* line;
        const char* file;
    };
    for (const Case& c : {Case{"", ""}, Case{"-e", ""}, Case{"-Embedding", ""}, Case{"/e/ship.sve", "/e/ship.sve"},
                          Case{"/home/a b.sve", "/home/a b.sve"}, Case{"-x", "-x"}})
        EXPECT_EQ(StartupFile(c.line), c.file) << c.line;
}

TEST_F(ShipTest, TheViewShowsTheShipAndItsDock)
{
    doc->figures.cash = 1234;
    const ViewTexts t = Refresh(*doc);
    EXPECT_EQ(t.shipName, "Far Trader Vantry");
    EXPECT_EQ(t.date, "  27-145");
    EXPECT_EQ(t.cash, "1234");
    EXPECT_EQ(t.spaceInHold, "61");
    EXPECT_EQ(t.cargoOnDock, std::to_string(doc->cargoOnDock().tons()));
    EXPECT_EQ(t.high + t.middle + t.low, "000") << "no passengers to where the ship is";
    EXPECT_EQ(t.currentLine, t.destinationLine);
}

TEST_F(ShipTest, ANewDateInShipStatsMakesTheOffersAgain)
{
    ShipFigures values = doc->figures;
    values.date = 20000;
    host.modified = 0;
    doc->SetShipStats("Bold", values);
    EXPECT_EQ(doc->universe().today, 20000);
    TCARGO** list = nullptr;
    const int16_t count = doc->currentSystem().GENERATECARGOTODAY(list);
    Offer fresh;
    fresh.take(list);
    EXPECT_EQ(doc->cargoOnDock().lots().size(), std::size_t(count));
    EXPECT_EQ(doc->cargoOnDock().tons(), fresh.tons());
    EXPECT_EQ(doc->shipName, "Bold");
    EXPECT_EQ(host.modified, 1);
}

}  // namespace merchant
