#include "cargo_list.h"
#include "destination_list.h"
#include "ship_fixture.h"
#include "sve_file.h"

#include <cstdio>

namespace merchant {
namespace {

struct Parsed {
    long year, day, cash, amount;
    std::string text;
};

Parsed parse(const std::string& line)
{
    Parsed p{};
    int used = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "%ld-%ld %ldCr %ldCr %n", &p.year, &p.day, &p.cash, &p.amount, &used), 4)
        << line;
    p.text = line.substr(std::size_t(used));
    return p;
}

}  // namespace

// Ten stops of trading: buy what fits, wait for it, sell, jump on. Every
// choice follows from the document, so the voyage is the same each run.
class VoyageTest : public ShipTest {
protected:
    static void stop(ShipDocument& ship, RecordingHost& shipHost)
    {
        ship.BuyFuel();
        CargoList hold(ship, ListMode::Hold);
        hold.SelectAll();
        hold.ProcessSelection();
        CargoList cargo(ship, ListMode::Cargo);
        cargo.SelectAll();
        cargo.ProcessSelection();
        for (int day = 0; day < 5; ++day)
            ship.NextDay();
        DestinationList destinations(ship);
        std::vector<int> fuelled;
        for (std::size_t i = 0; i < destinations.lines().size(); ++i) {
            const char port = destinations.lines()[i].system->mainWorld.upp.por.CVAL();
            if (port >= 'A' && port <= 'D')
                fuelled.push_back(int(i));
        }
        ASSERT_FALSE(fuelled.empty());
        destinations.Choose(fuelled[std::size_t(ship.figures.date) % fuelled.size()]);
        shipHost.answers.assign(4, UndeliveredAnswer::Pay);
        ship.Jump();
    }

    static void sail(ShipDocument& ship, RecordingHost& shipHost, int stops)
    {
        for (int i = 0; i < stops; ++i)
            stop(ship, shipHost);
    }

    void sail(int stops) { sail(*doc, host, stops); }
};

TEST_F(VoyageTest, EveryLineCarriesItsBalanceAndTheRulesTheirDays)
{
    stelvane_test::MessageRecorder messages;
    doc->figures.cash = 2'000'000;
    doc->figures.payment = 100'000;
    doc->figures.loan = 250'000;
    sail(10);
    EXPECT_EQ(doc->figures.date, 10000 + 10 * 12);

    const auto& lines = doc->ledger.lines();
    ASSERT_GT(lines.size(), 50u);
    long cash = 2'000'000;
    int salaries = 0, loanPayments = 0, finals = 0, sales = 0, purchases = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const Parsed p = parse(*it);
        cash += p.amount;
        EXPECT_EQ(p.cash, cash) << *it;
        EXPECT_NE(p.amount, 0) << *it;
        const long date = p.year * 365 + p.day;
        if (p.text == "Crew Salary") {
            ++salaries;
            EXPECT_EQ(date % 14, 0) << *it;
            EXPECT_EQ(p.amount, -1500);
        }
        if (p.text == "Payment on Loan.") {
            ++loanPayments;
            EXPECT_EQ(date % 28, 0) << *it;
        }
        finals += p.text == "Final Payment on Loan.";
        sales += p.text.rfind("Sale of ", 0) == 0;
        purchases += p.text.rfind("Purchase ", 0) == 0 && p.text != "Purchase fuel.";
    }
    EXPECT_EQ(cash, doc->figures.cash);
    EXPECT_EQ(salaries, 120 / 14);
    EXPECT_EQ(loanPayments, 2);
    EXPECT_EQ(finals, 1) << "50000 left after two payments";
    EXPECT_EQ(doc->figures.loan, 0);
    EXPECT_EQ(doc->figures.payment, 0);
    EXPECT_GT(sales, 0);
    EXPECT_GT(purchases, 0);
}

TEST_F(VoyageTest, AVoyageGoesOnAlikeFromItsSavedFile)
{
    stelvane_test::MessageRecorder messages;
    doc->figures.cash = 3'000'000;
    sail(3);
    CargoList hold(*doc, ListMode::Hold);
    hold.SelectAll();
    hold.ProcessSelection();
    CargoList cargo(*doc, ListMode::Cargo);
    cargo.SelectAll();
    cargo.ProcessSelection();
    doc->NextDay();
    ASSERT_FALSE(doc->queues[2].empty());

    const std::filesystem::path path = stelvane_test::home() / "voyage.sve";
    ASSERT_TRUE(SaveDocumentFile(*doc, path));
    RecordingHost otherHost;
    ShipDocument opened(otherHost);
    OpenDocumentFile(opened, path);

    host.notes.clear();
    sail(3);
    sail(opened, otherHost, 3);
    EXPECT_EQ(opened.figures, doc->figures);
    EXPECT_EQ(opened.ledger.lines(), doc->ledger.lines());
    EXPECT_EQ(opened.current, doc->current);
    EXPECT_EQ(otherHost.notes, host.notes);
    EXPECT_EQ(opened.dice.state, doc->dice.state);
}

}  // namespace merchant
