/*
 * Moves consignments between the market and the ship. A purchase is checked against cash and hold
 * space, then joins the last delivery queue, and the day steps bring it into the hold later. Only
 * a lot already in the hold can be sold. Both ways the price is booked through AddLedgerLine,
 * which also moves the cash, before changed() is called.
 */
#include "money.h"
#include "ship_document.h"
#include "message_sink.h"

#include <algorithm>
#include <cstdio>

namespace merchant {
namespace {

// A cargo may carry no name; building a std::string from a null pointer is undefined, so it
// becomes empty text.
std::string goodsName(const TCARGO& lot) { return lot.goodsName ? lot.goodsName : ""; }

}  // namespace

bool ShipDocument::AlreadyBought(const TCARGO& offered) const
{
    auto holds = [&](const Lots& lots) {
        return std::ranges::any_of(lots, [&](const auto& lot) { return sameConsignment(lot->cargo, offered); });
    };
    return holds(hold) || std::ranges::any_of(queues, holds);
}

bool ShipDocument::Buy(const TCARGO& offered)
{
    const int64_t price = wholeCredits(offered.PURCHASEPRICE());
    if (figures.cash < price) {
        platform::showMessage("You can't afford " + goodsName(offered), platform::MessageButtons::Ok);
        return false;
    }
    if (TonsAboard() + offered.tons > figures.holdSize) {
        platform::showMessage("You can't fit " + goodsName(offered), platform::MessageButtons::Ok);
        return false;
    }
    auto lot = std::make_unique<Lot>();
    lot->cargo = offered;
    if (offered.cargoClass == CARGO_FREIGHT)
        lot->destination = destination;
    queues[3].push_back(std::move(lot));
    AddLedgerLine("Purchase " + goodsName(offered), -price);
    changed();
    return true;
}

bool ShipDocument::Sell(const TCARGO& sold)
{
    // The lot is matched by address, so the caller must pass the cargo object inside the hold; an
    // equal copy counts as not owned.
    const auto held = std::ranges::find_if(hold, [&](const auto& lot) { return &lot->cargo == &sold; });
    if (held == hold.end()) {
        platform::showMessage("You dont seem to own " + goodsName(sold), platform::MessageButtons::Ok);
        return true;
    }
    const int64_t sale = wholeCredits(sold.SALEPRICE(current_.get(), dice, static_cast<int16_t>(figures.skills[Broker]),
                                                     static_cast<int16_t>(figures.skills[Bribery]), 0, 0));
    // `sold` refers into this lot, so it is moved out before the erase and lives until the texts
    // below are made.
    const std::unique_ptr<Lot> lot = std::move(*held);
    hold.erase(held);
    AddLedgerLine("Sale of " + goodsName(lot->cargo), sale);
    const int64_t gain = sale - wholeCredits(lot->cargo.PURCHASEPRICE());
    char text[128];
    // A gain of 0 takes the second branch, so a sale at cost reads as a 0Cr loss.
    std::snprintf(text, sizeof text, "%lldCr %s made on %dt ", static_cast<long long>(gain > 0 ? gain : -gain),
                  gain > 0 ? "profit" : "loss", int(lot->cargo.tons));
    NotifyViews(text + goodsName(lot->cargo));
    changed();
    return true;
}

}  // namespace merchant
