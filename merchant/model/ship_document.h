#pragma once

#include "consignments.h"
#include "document_host.h"
#include "ledger.h"
#include "ship_figures.h"
#include "core/trand.h"
#include "universe/system.h"
#include "universe/universe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace merchant {

// A document that cannot be made or opened: the message says why.
class DocumentFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One merchant starship at a system of its universe: figures, crew skills,
// hold and delivery queues, ledger, and today's offers at the system and
// towards the destination.
class ShipDocument {
public:
    static constexpr int32_t sysgenLetter = 'S';

    std::string shipName = "Far Trader Vantry";
    Ledger ledger;
    ShipFigures figures;
    Place current, destination;
    TRAND dice;
    int32_t universeLetter = sysgenLetter;
    Lots hold;
    std::array<Lots, 4> queues;  // queue n + 1 reaches the hold in n + 1 days
    int16_t inJump = 0;

    explicit ShipDocument(DocumentHost& host);
    ShipDocument(const ShipDocument&) = delete;
    ShipDocument& operator=(const ShipDocument&) = delete;
    ~ShipDocument();

    // A new ship at the universe's home system, once the figures were entered.
    void NewDocument();

    TUNIVERSE& universe() const { return *universe_; }
    TSYSTEM& currentSystem() const { return *current_; }
    TSYSTEM& destinationSystem() const { return *destination_; }
    const Offer& cargoOnDock() const { return cargoOnDock_; }
    const Offer& freightOnDock() const { return freightOnDock_; }
    DocumentHost& host() const { return host_; }

    // The universe the letter names, replacing any other (and its systems).
    void MakeUniverse();
    void MakeCurrentSystem();
    void MakeDestinationSystem();
    // Today's cargo here and freight towards the destination.
    void MakeOffers();
    // The destination dialog's choice.
    void SetDestination(const Place& place);

    // Books `amount` (income positive) with `text`; 0 books nothing.
    void AddLedgerLine(std::string_view text, int64_t amount);
    void NotifyViews(const std::string& text) { host_.NotifyViews(text); }
    int64_t TonsAboard() const;

    // Day, jump, fuel and maintenance.
    void DayStep();
    void NextDay();
    void Jump();
    void BuyFuel();
    void AnnualMaintenance();
    void ClearAccounts();

    // Cargo and freight bought into queue 4, and sales from the hold; true
    // when the consignment's line leaves the list.
    bool Buy(const TCARGO& offered);
    bool Sell(const TCARGO& lot);
    // A consignment of the hold or a queue equal to `offered`.
    bool AlreadyBought(const TCARGO& offered) const;

    // The Ship Statistics and Crew Stats dialogs' values; a changed date
    // becomes the universe's today.
    void SetShipStats(std::string name, const ShipFigures& values);

    // Goods names read from a file, kept while the document lives.
    const char* KeepName(std::string name);

private:
    struct SystemGiver {
        TUNIVERSE* universe;
        void operator()(TSYSTEM* system) const { universe->DELETE(system); }
    };
    using SystemPtr = std::unique_ptr<TSYSTEM, SystemGiver>;

    DocumentHost& host_;
    std::unique_ptr<TUNIVERSE> universe_;
    SystemPtr current_, destination_;
    Offer cargoOnDock_, freightOnDock_;
    std::set<std::string, std::less<>> names_;

    bool freeAtThisPort() const;
    void changed();
};

}  // namespace merchant
