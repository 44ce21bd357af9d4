/*
 * Moves the ship through time and books what that costs. DayStep does a single day's accounts,
 * refining and deliveries; NextDay, Jump and AnnualMaintenance run it once, seven and fourteen
 * times, and only then make new offers, mark the document changed and refresh the views. Jump
 * first settles undelivered lots, then fuel, then passengers, before the ship changes place.
 */
#include "money.h"
#include "passages.h"
#include "ship_document.h"
#include "message_sink.h"

#include <cstdio>

namespace merchant {
namespace {

void refuse(const char* text) { platform::showMessage(text, platform::MessageButtons::Ok); }

}  // namespace

void ShipDocument::DayStep()
{
    ShipFigures& f = figures;
    // The sum is formed in 64 bits, where it cannot overflow, before keep32 makes it a 32-bit
    // figure.
    f.date = keep32(int64_t{f.date} + 1);
    universe_->today = f.date;
    // A 28th day is also a 14th, so it books the salaries as well as the monthly entries below.
    if (f.date % 14 == 0) {
        AddLedgerLine("Crew Salary", -int64_t{f.crewSalary});
        AddLedgerLine("Crew Cabin Life Support", -2000 * int64_t{f.crewCabins});
    }
    if (f.date % 28 == 0) {
        AddLedgerLine("Monthly Credits", f.monthlyCredit);
        AddLedgerLine("Monthly Debits", -int64_t{f.monthlyDebit});
        if (f.payment != 0) {
            // A loan of 1000 with payments of 300 takes three full payments and a final one of
            // 100, which also clears the payment so that later months book nothing.
            if (f.loan >= f.payment) {
                AddLedgerLine("Payment on Loan.", -int64_t{f.payment});
                f.loan = keep32(int64_t{f.loan} - f.payment);
            } else {
                AddLedgerLine("Final Payment on Loan.", -int64_t{f.loan});
                f.loan = 0;
                f.payment = 0;
            }
        }
    }
    if (f.unrefinedFuel > 0) {
        // With 25 unrefined and a rate of 10, three days yield 10, 10 and 5.
        if (f.refiningRate > f.unrefinedFuel) {
            f.fuel = keep32(int64_t{f.fuel} + f.unrefinedFuel);
            f.unrefinedFuel = 0;
        } else {
            f.fuel = keep32(int64_t{f.fuel} + f.refiningRate);
            f.unrefinedFuel = keep32(int64_t{f.unrefinedFuel} - f.refiningRate);
        }
    }
    // Days in jump neither cost a fee nor use up free days.
    if (!inJump) {
        if (f.freeBerthingDays > 0)
            --f.freeBerthingDays;
        else
            AddLedgerLine("Daily berthing fee.", -100);
    }
    f.daysToMaintenance = keep32(int64_t{f.daysToMaintenance} - 1);
    // The first queue arrives in the hold and the others move up one, so a lot in queues[1]
    // arrives on the second day step.
    for (auto& lot : queues[0])
        hold.push_back(std::move(lot));
    queues[0].clear();
    for (std::size_t q = 1; q < queues.size(); ++q)
        queues[q - 1] = std::move(queues[q]);
    // A moved-from vector has no guaranteed contents, so the last queue is emptied explicitly.
    queues.back().clear();
}

void ShipDocument::NextDay()
{
    DayStep();
    MakeOffers();
    changed();
    host_.UpdateAllViews();
}

void ShipDocument::Jump()
{
    if (destination == current) {
        refuse("No destination set.");
        return;
    }
    if (TonsAboard() > figures.holdSize) {
        refuse("All your cargo won't fit in your hold!");
        return;
    }
    // Each answer takes effect at once, and Cancel ends the jump at the lot being asked about.
    for (std::size_t q = 0; q < queues.size(); ++q) {
        Lots& queue = queues[q];
        while (!queue.empty()) {
            const TCARGO& lot = queue.front()->cargo;
            // A tenth of the price for each day still to wait: a lot priced 5000 in queues[1]
            // costs 5000 * 2 * 0.1 = 1000.
            const int64_t cost = wholeCredits(lot.PURCHASEPRICE() * double(q + 1) * 0.1);
            char costText[32];
            std::snprintf(costText, sizeof costText, "%lld", static_cast<long long>(cost));
            const std::string line = lot.SONELINE(nullptr, nullptr);
            const UndeliveredAnswer answer = host_.AskUndelivered(line, costText);
            if (answer == UndeliveredAnswer::Cancel)
                return;
            changed();
            if (answer == UndeliveredAnswer::Pay) {
                AddLedgerLine("Advance delivery on " + line, -cost);
                hold.push_back(std::move(queue.front()));
            }
            // After Pay this removes the emptied pointer; otherwise it destroys the lot.
            queue.erase(queue.begin());
        }
    }
    const int32_t distance =
        universe_->DIST(current.x, current.y, current.z, destination.x, destination.y, destination.z);
    const int64_t fuelNeeded = FuelForJump(figures.fuelPerJump1, distance);
    if (fuelNeeded > figures.fuel) {
        refuse("You don't have enough fuel to jump that far.");
        return;
    }
    figures.fuel = keep32(figures.fuel - fuelNeeded);
    NotifyViews(std::string("Jumping to ") + destination_->mainWorld.SNAME());

    int16_t high = 0, middle = 0, low = 0;
    current_->GENERATEPASSENGERSTODAY(destination_.get(), high, middle, low);
    const PassageSales sales = SellPassages(high, middle, low, figures.passengerCabins, figures.berths);
    for (const std::string& text : sales.announcements)
        NotifyViews(text);
    for (const Booking& booking : sales.bookings)
        AddLedgerLine(booking.text, booking.amount);

    // The place changes only now, because the passengers above are drawn from the port being left.
    current = destination;
    MakeCurrentSystem();
    inJump = 1;
    for (int day = 0; day < 7; ++day)
        DayStep();
    AddLedgerLine("Week's Berthing Costs", -100);
    // The flat charge covers a week: the daily fee starts again on the seventh day step after
    // arrival.
    figures.freeBerthingDays = 6;
    inJump = 0;
    MakeOffers();
    changed();
    host_.UpdateAllViews();
}

// A scout ship at a scout base, or a naval ship at a naval base, is not charged for fuel or
// maintenance.
bool ShipDocument::freeAtThisPort() const
{
    const TMAINWORLD& world = current_->mainWorld;
    return (figures.scoutShip && world.ISCOUTBASE()) || (figures.navalShip && world.INAVALBASE());
}

void ShipDocument::BuyFuel()
{
    ShipFigures& f = figures;
    // Unrefined fuel takes up tank space too: a maximum of 40 with 22 refined and 8 unrefined
    // leaves 10, costing 5000 at port A or B and 1000 at C or D.
    const int64_t amount = int64_t{f.maxFuel} - f.fuel - f.unrefinedFuel;
    const bool free = freeAtThisPort();
    switch (current_->mainWorld.upp.por.CVAL()) {
    case 'A':
    case 'B':
        f.fuel = keep32(f.fuel + amount);
        if (!free)
            AddLedgerLine("Purchase fuel.", -500 * amount);
        break;
    case 'C':
    case 'D':
        if (amount > 0) {
            f.unrefinedFuel = keep32(f.unrefinedFuel + amount);
            if (!free)
                AddLedgerLine("Purchase unrefined fuel.", -100 * amount);
        }
        break;
    default: refuse("No fuel available at these facilities."); return;
    }
    changed();
    host_.UpdateAllViews();
}

void ShipDocument::AnnualMaintenance()
{
    const char port = current_->mainWorld.upp.por.CVAL();
    if (port != 'A' && port != 'B') {
        refuse("Annual Maintenance must be carried out at\na type A or B starport.");
        return;
    }
    // Set before the fourteen days of work, which DayStep counts off, so 351 remain afterwards.
    figures.daysToMaintenance = 365;
    if (!freeAtThisPort())
        AddLedgerLine("Annual Maintenance Cost", -int64_t{figures.shipValue / 1000});
    for (int day = 0; day < 14; ++day)
        DayStep();
    MakeOffers();
    changed();
    host_.UpdateAllViews();
}

void ShipDocument::ClearAccounts()
{
    ledger.clear();
    changed();
}

}  // namespace merchant
