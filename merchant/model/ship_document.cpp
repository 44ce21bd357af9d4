/*
 * Keeps the ship's state in step with a generated universe: the letter picks the universe, the
 * universe yields the current and destination systems, and the current system yields the day's
 * cargo and freight. Each stage needs the one before it, so the order is MakeUniverse, today,
 * MakeCurrentSystem, MakeDestinationSystem. A place without a system raises DocumentFailure.
 */
#include "ship_document.h"

#include "money.h"
#include "universe/imperium.h"
#include "universe/sysgen.h"

namespace merchant {

ShipDocument::ShipDocument(DocumentHost& host) : host_(host) {}

// Members go in reverse order of declaration, so both systems are released before universe_.
ShipDocument::~ShipDocument() = default;

void ShipDocument::NewDocument()
{
    MakeUniverse();
    universe_->today = figures.date;
    universe_->HOMESYSTEM(current.x, current.y, current.z);
    destination = current;
    MakeCurrentSystem();
    MakeDestinationSystem();
    figures.fuel = figures.maxFuel;
    figures.unrefinedFuel = 0;
    figures.freeBerthingDays = 6;
    figures.daysToMaintenance = 365;
}

void ShipDocument::MakeUniverse()
{
    cargoOnDock_.clear();
    freightOnDock_.clear();
    // The deleter calls DELETE on the universe that made the system, so both go before universe_
    // is replaced.
    destination_.reset();
    current_.reset();
    if (universeLetter == sysgenLetter)
        universe_ = std::make_unique<TSYSGEN>();
    else
        universe_ = std::make_unique<TIMPERIUM>();
}

void ShipDocument::MakeCurrentSystem()
{
    current_.reset();
    if (!universe_->SYSEXISTS(current.x, current.y, current.z))
        throw DocumentFailure("No system at current location!");
    current_ = SystemPtr(universe_->GENERATE(current.x, current.y, current.z), SystemGiver{universe_.get()});
    MakeOffers();
}

void ShipDocument::MakeDestinationSystem()
{
    destination_.reset();
    freightOnDock_.clear();
    if (!universe_->SYSEXISTS(destination.x, destination.y, destination.z))
        throw DocumentFailure("No system at current destination!");
    destination_ =
        SystemPtr(universe_->GENERATE(destination.x, destination.y, destination.z), SystemGiver{universe_.get()});
    TCARGO** list = nullptr;
    current_->GENERATEFREIGHTTODAY(list, destination_.get());
    freightOnDock_.take(list);
}

void ShipDocument::MakeOffers()
{
    TCARGO** list = nullptr;
    current_->GENERATECARGOTODAY(list);
    cargoOnDock_.take(list);
    freightOnDock_.clear();
    // Null while a document is first being made; the freight then waits for MakeDestinationSystem.
    if (destination_) {
        list = nullptr;
        current_->GENERATEFREIGHTTODAY(list, destination_.get());
        freightOnDock_.take(list);
    }
}

void ShipDocument::SetDestination(const Place& place)
{
    destination = place;
    MakeDestinationSystem();
    changed();
}

void ShipDocument::AddLedgerLine(std::string_view text, int64_t amount)
{
    const int32_t booked = keep32(amount);
    // Tested after narrowing, so an amount such as 4294967296, which keeps to 0, leaves cash and
    // ledger alone.
    if (booked == 0)
        return;
    figures.cash = keep32(int64_t{figures.cash} + booked);
    ledger.addNewest(ledgerLine(universe_->STODAY(), figures.cash, booked, text));
}

int64_t ShipDocument::TonsAboard() const
{
    int64_t sum = tonsOf(hold);
    for (const Lots& queue : queues)
        sum += tonsOf(queue);
    return sum;
}

void ShipDocument::SetShipStats(std::string name, const ShipFigures& values)
{
    const bool newDate = values.date != figures.date;
    shipName = std::move(name);
    figures = values;
    if (newDate) {
        universe_->today = figures.date;
        MakeOffers();
    }
    changed();
}

// Nodes of a std::set do not move, so the pointer holds while more names come in; a name met again
// gives the same pointer.
const char* ShipDocument::KeepName(std::string name) { return names_.insert(std::move(name)).first->c_str(); }

void ShipDocument::changed() { host_.SetModified(); }

}  // namespace merchant
