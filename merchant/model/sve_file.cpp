/*
 * Writes a ship document to an archive and rebuilds it from one. StoreDocument and LoadDocument
 * must walk the same sequence: name, ledger, figures, dice state, universe letter, the hold's
 * records, a marker, the hold's extras, then each queue with record and extras side by side.
 * Consignment records go through the raw file handle, the rest through the archive. Loading ends
 * by regenerating universe and systems from the values read, since those are not stored.
 */
#include "sve_file.h"

#include "archive.h"
#include "archive_file.h"

#include <array>
#include <memory>
#include <string>

namespace merchant {
namespace {

// "QSVE": the trailer follows.
constexpr int32_t trailerMark = 0x45565351;

// Counts beyond these no file of the program holds; a larger one is damage.
constexpr int32_t mostLots = 32767;

// The figures in their order in the file, after the ledger.
std::array<int32_t*, 35> fields(ShipFigures& f, Place& current, Place& destination)
{
    // Both directions use this one list, so they cannot differ in order; moving an entry would
    // misread files already saved.
    return {&f.holdSize,
            &f.passengerCabins,
            &f.berths,
            &f.jump,
            &f.cash,
            &f.crewSalary,
            &f.monthlyCredit,
            &f.monthlyDebit,
            &current.x,
            &current.y,
            &current.z,
            &destination.x,
            &destination.y,
            &destination.z,
            &f.date,
            &f.maxFuel,
            &f.fuelPerJump1,
            &f.crewCabins,
            &f.fuel,
            &f.unrefinedFuel,
            &f.loan,
            &f.payment,
            &f.shipValue,
            &f.refiningRate,
            &f.freeBerthingDays,
            &f.daysToMaintenance,
            &f.skills[Admin],
            &f.skills[Bribery],
            &f.skills[Broker],
            &f.skills[Legal],
            &f.skills[Liaison],
            &f.skills[Steward],
            &f.skills[Streetwise],
            &f.scoutShip,
            &f.navalShip};
}

// The consignment's own record, written on the archive's file.
void storeRecord(platform::Archive& archive, const Lot& lot)
{
    // The record bypasses the archive and goes straight to the handle, so pending output must
    // reach the file first or the bytes would land out of order.
    archive.flush();
    TCARGO record = lot.cargo;
    if (!record.WRITE(archive.fd()))
        throw platform::ArchiveError(platform::ArchiveError::Kind::WriteFailed, "cannot write a consignment");
}

void storeExtras(platform::Archive& archive, const Lot& lot)
{
    const TCARGO& c = lot.cargo;
    // A null name is stored as empty text, and loadExtras turns empty text back into null.
    archive.writeString(c.goodsName ? c.goodsName : "");
    archive.writeInt32(c.phylum);
    archive.writeInt32(c.cargoClass);
    archive.writeInt32(lot.destination.x);
    archive.writeInt32(lot.destination.y);
    archive.writeInt32(lot.destination.z);
}

void need(bool ok)
{
    if (!ok)
        throw DocumentFailure(unexpectedFormat);
}

int32_t readCount(platform::Archive& archive, int32_t most)
{
    const int32_t count = archive.readInt32();
    // Checked before a caller loops on it: a negative or oversized count stops the load at once.
    need(count >= 0 && count <= most);
    return count;
}

std::unique_ptr<Lot> loadRecord(platform::Archive& archive)
{
    archive.flush();
    auto lot = std::make_unique<Lot>();
    // The unique_ptr frees the lot when need throws.
    need(lot->cargo.READ(archive.fd()) != 0);
    return lot;
}

void loadExtras(platform::Archive& archive, ShipDocument& document, Lot& lot)
{
    std::string name = archive.readString();
    const int32_t phylum = archive.readInt32();
    const int32_t cargoClass = archive.readInt32();
    lot.destination.x = archive.readInt32();
    lot.destination.y = archive.readInt32();
    lot.destination.z = archive.readInt32();
    // Range-checked as 32-bit values, since narrowing first could hide damage: 65536 plus a valid
    // phylum would become that phylum.
    need(phylum >= PHYLUM_O && phylum <= PHYLUM_ANY &&
         (cargoClass == CARGO_SPECULATIVE || cargoClass == CARGO_FREIGHT));
    lot.cargo.phylum = static_cast<int16_t>(phylum);
    lot.cargo.cargoClass = static_cast<int16_t>(cargoClass);
    // KeepName gives a pointer that outlives this local string, whose own characters go when the
    // function returns.
    lot.cargo.goodsName = name.empty() ? nullptr : document.KeepName(std::move(name));
}

}  // namespace

void StoreDocument(const ShipDocument& document, platform::Archive& archive)
{
    archive.writeString(document.shipName);
    archive.writeInt32(static_cast<int32_t>(document.ledger.lines().size()));
    for (const std::string& line : document.ledger.lines())
        archive.writeString(line);
    // Copies, because fields takes non-const references and the document is const here.
    ShipFigures figures = document.figures;
    Place current = document.current, destination = document.destination;
    for (const int32_t* field : fields(figures, current, destination))
        archive.writeInt32(*field);
    archive.writeInt32(static_cast<int32_t>(document.dice.state));
    archive.writeInt32(document.universeLetter);
    archive.writeInt32(static_cast<int32_t>(document.hold.size()));
    for (const auto& lot : document.hold)
        storeRecord(archive, *lot);
    // The marker divides the hold's bare records from their extras, which is why the hold takes
    // two passes and a queue only one.
    archive.writeInt32(trailerMark);
    for (const auto& lot : document.hold)
        storeExtras(archive, *lot);
    for (const Lots& queue : document.queues) {
        archive.writeInt32(static_cast<int32_t>(queue.size()));
        for (const auto& lot : queue) {
            storeRecord(archive, *lot);
            storeExtras(archive, *lot);
        }
    }
}

void LoadDocument(ShipDocument& document, platform::Archive& archive)
{
    document.shipName = archive.readString();
    const int32_t lines = readCount(archive, static_cast<int32_t>(Ledger::maxLines));
    document.ledger.clear();
    for (int32_t i = 0; i < lines; ++i)
        document.ledger.addOldest(archive.readString());
    for (int32_t* field : fields(document.figures, document.current, document.destination))
        *field = archive.readInt32();
    document.dice.state = archive.readUInt32();
    document.universeLetter = archive.readInt32();

    const int32_t held = readCount(archive, mostLots);
    document.hold.clear();
    for (int32_t i = 0; i < held; ++i)
        document.hold.push_back(loadRecord(archive));
    // Emptied here because a file that ends after the hold never reaches the queue loop, and the
    // old queues would stay.
    for (Lots& queue : document.queues)
        queue.clear();
    // Ending here is accepted: the queues stay empty and the hold's lots get no extras. Once
    // anything follows, it must be a full trailer with nothing after it.
    if (!archive.atEnd()) {
        need(archive.readInt32() == trailerMark);
        for (const auto& lot : document.hold)
            loadExtras(archive, document, *lot);
        for (Lots& queue : document.queues) {
            const int32_t count = readCount(archive, mostLots);
            for (int32_t i = 0; i < count; ++i) {
                queue.push_back(loadRecord(archive));
                loadExtras(archive, document, *queue.back());
            }
        }
        need(archive.atEnd());
    }

    // The letter must be read before this, and today set before the systems, whose cargo and
    // freight offers are generated as they are made.
    document.MakeUniverse();
    document.universe().today = document.figures.date;
    document.MakeCurrentSystem();
    document.MakeDestinationSystem();
}

bool SaveDocumentFile(const ShipDocument& document, const std::filesystem::path& path)
{
    return platform::storeArchiveFile(path, [&](platform::Archive& archive) { StoreDocument(document, archive); });
}

void OpenDocumentFile(ShipDocument& document, const std::filesystem::path& path)
{
    switch (platform::loadArchiveFile(path, [&](platform::Archive& archive) { LoadDocument(document, archive); })) {
    case platform::ArchiveLoad::Loaded: return;
    case platform::ArchiveLoad::CannotOpen: throw DocumentFailure("Failed to open document.");
    case platform::ArchiveLoad::BadFormat: break;
    }
    throw DocumentFailure(unexpectedFormat);
}

}  // namespace merchant
