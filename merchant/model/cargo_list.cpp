/*
 * Fills, totals and carries out the cargo dialog's list. The constructor records pointers to the
 * document's lots together with their text, and ProcessSelection passes the selected ones to the
 * document's Buy or Sell. The lots are not owned here, so a line is usable only while its lot
 * exists.
 */
#include "cargo_list.h"

#include "money.h"

namespace merchant {

std::string figureText(int64_t value) { return std::to_string(value); }

CargoList::CargoList(ShipDocument& document, ListMode mode) : document_(document), mode_(mode)
{
    auto add = [&](const TCARGO& lot) { lines_.push_back({&lot, lot.SONELINE(nullptr, nullptr)}); };
    if (mode_ == ListMode::Hold) {
        for (const auto& lot : document_.hold)
            add(lot->cargo);
        for (const Lots& queue : document_.queues)
            for (const auto& lot : queue)
                add(lot->cargo);
        return;
    }
    const Offer& offer = mode_ == ListMode::Cargo ? document_.cargoOnDock() : document_.freightOnDock();
    // The offer can still hold lots that were bought, so they are filtered out here.
    for (const TCARGO* lot : offer.lots())
        if (!document_.AlreadyBought(*lot))
            add(*lot);
}

std::string CargoList::Caption() const
{
    switch (mode_) {
    case ListMode::Cargo: return "Available Cargo";
    case ListMode::Freight: return "Available Freight";
    case ListMode::Hold: break;
    }
    return "Hold Contents";
}

std::string CargoList::Location() const
{
    char line[TSYSTEM::ONELINE_SIZE];
    if (mode_ == ListMode::Freight)
        return std::string("To ") + document_.destinationSystem().SONELINE(line);
    return std::string("At ") + document_.currentSystem().SONELINE(line);
}

std::string CargoList::ButtonText() const { return mode_ == ListMode::Hold ? "&Sell" : "&Buy"; }

void CargoList::SelectAll()
{
    for (Line& line : lines_)
        line.selected = true;
}

CargoList::Totals CargoList::UpdateTotals() const
{
    Totals totals;
    for (const Line& line : lines_) {
        if (!line.selected)
            continue;
        totals.selectedTons += line.lot->tons;
        // Each lot's price is made whole before it is added, so fractions do not build up across
        // lines.
        totals.selectedValue += wholeCredits(mode_ == ListMode::Hold ? line.lot->SALEPRICE(&document_.currentSystem())
                                                                     : line.lot->PURCHASEPRICE());
    }
    // Goes negative when the ship is overloaded: a hold of 80 with 95 tons aboard gives -15.
    totals.availableTons = document_.figures.holdSize - document_.TonsAboard();
    totals.cash = document_.figures.cash;
    return totals;
}

void CargoList::ProcessSelection()
{
    // The index moves on only past a line that stays. Erasing shifts the next line into slot i:
    // when A and B are both sold, B is handled at index 0 after A has gone.
    for (std::size_t i = 0; i < lines_.size();) {
        Line& line = lines_[i];
        if (!line.selected) {
            ++i;
            continue;
        }
        const bool done = mode_ == ListMode::Hold ? document_.Sell(*line.lot) : document_.Buy(*line.lot);
        if (done) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            line.selected = false;
            ++i;
        }
    }
}

}  // namespace merchant
