#include "sve_file.h"

#include "document_archive.h"
#include "file_replace.h"

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace merchant {
namespace {

// "QSVE": the trailer follows.
constexpr int32_t trailerMark = 0x45565351;

// The figures in their order in the file, after the ledger.
std::array<int32_t*, 35> fields(ShipFigures& f, Place& current, Place& destination)
{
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

bool storeRecord(ArchiveStore& archive, const Lot& lot)
{
    TCARGO record = lot.cargo;
    return record.WRITE(archive.Flush()) != 0;
}

bool storeExtras(ArchiveStore& archive, const Lot& lot)
{
    const TCARGO& c = lot.cargo;
    return archive.writeString(c.goodsName ? c.goodsName : "") && archive.writeLong(c.phylum) &&
           archive.writeLong(c.cargoClass) && archive.writeLong(lot.destination.x) &&
           archive.writeLong(lot.destination.y) && archive.writeLong(lot.destination.z);
}

[[noreturn]] void badFormat() { throw DocumentFailure(unexpectedFormat); }

void need(bool ok)
{
    if (!ok)
        badFormat();
}

int32_t readCount(ArchiveLoad& archive, int32_t most)
{
    int32_t count = 0;
    need(archive.readLong(count) && count >= 0 && count <= most);
    return count;
}

std::unique_ptr<Lot> loadRecord(ArchiveLoad& archive)
{
    auto lot = std::make_unique<Lot>();
    need(lot->cargo.READ(archive.Flush()) != 0);
    return lot;
}

void loadExtras(ArchiveLoad& archive, ShipDocument& document, Lot& lot)
{
    std::string name;
    int32_t phylum = 0, cargoClass = 0;
    need(archive.readString(name) && archive.readLong(phylum) && archive.readLong(cargoClass) &&
         archive.readLong(lot.destination.x) && archive.readLong(lot.destination.y) &&
         archive.readLong(lot.destination.z));
    need(phylum >= PHYLUM_O && phylum <= PHYLUM_ANY &&
         (cargoClass == CARGO_SPECULATIVE || cargoClass == CARGO_FREIGHT));
    lot.cargo.phylum = static_cast<int16_t>(phylum);
    lot.cargo.cargoClass = static_cast<int16_t>(cargoClass);
    lot.cargo.goodsName = name.empty() ? nullptr : document.KeepName(std::move(name));
}

// Counts beyond these no file of the program holds; a larger one is damage.
constexpr int32_t mostLots = 32767;

}  // namespace

bool StoreDocument(const ShipDocument& document, int file)
{
    ArchiveStore archive(file);
    bool ok = archive.writeString(document.shipName) &&
              archive.writeLong(static_cast<int32_t>(document.ledger.lines().size()));
    for (const std::string& line : document.ledger.lines())
        ok = ok && archive.writeString(line);
    ShipFigures figures = document.figures;
    Place current = document.current, destination = document.destination;
    for (const int32_t* field : fields(figures, current, destination))
        ok = ok && archive.writeLong(*field);
    ok = ok && archive.writeLong(static_cast<int32_t>(document.dice.state)) &&
         archive.writeLong(document.universeLetter) && archive.writeLong(static_cast<int32_t>(document.hold.size()));
    for (const auto& lot : document.hold)
        ok = ok && storeRecord(archive, *lot);
    ok = ok && archive.writeLong(trailerMark);
    for (const auto& lot : document.hold)
        ok = ok && storeExtras(archive, *lot);
    for (const Lots& queue : document.queues) {
        ok = ok && archive.writeLong(static_cast<int32_t>(queue.size()));
        for (const auto& lot : queue)
            ok = ok && storeRecord(archive, *lot) && storeExtras(archive, *lot);
    }
    return ok;
}

void LoadDocument(ShipDocument& document, int file)
{
    ArchiveLoad archive(file);
    need(archive.readString(document.shipName));
    const int32_t lines = readCount(archive, static_cast<int32_t>(Ledger::maxLines));
    document.ledger.clear();
    for (int32_t i = 0; i < lines; ++i) {
        std::string line;
        need(archive.readString(line));
        document.ledger.addOldest(std::move(line));
    }
    for (int32_t* field : fields(document.figures, document.current, document.destination))
        need(archive.readLong(*field));
    int32_t dice = 0;
    need(archive.readLong(dice) && archive.readLong(document.universeLetter));
    document.dice.state = static_cast<uint32_t>(dice);

    const int32_t held = readCount(archive, mostLots);
    document.hold.clear();
    for (int32_t i = 0; i < held; ++i)
        document.hold.push_back(loadRecord(archive));
    for (Lots& queue : document.queues)
        queue.clear();
    if (!archive.atEnd()) {
        int32_t mark = 0;
        need(archive.readLong(mark) && mark == trailerMark);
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

    document.MakeUniverse();
    document.universe().today = document.figures.date;
    document.MakeCurrentSystem();
    document.MakeDestinationSystem();
}

bool SaveDocumentFile(const ShipDocument& document, const std::filesystem::path& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    if (!scratch)
        return false;
    const int file = fileno(scratch.get());
    if (!StoreDocument(document, file))
        return false;
    const off_t size = ::lseek(file, 0, SEEK_END);
    if (size < 0 || ::lseek(file, 0, SEEK_SET) != 0)
        return false;
    std::string contents(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    while (got < contents.size()) {
        const ssize_t n = ::read(file, contents.data() + got, contents.size() - got);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return platform::replaceFileWhole(path, contents);
}

void OpenDocumentFile(ShipDocument& document, const std::filesystem::path& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        throw DocumentFailure("Failed to open document.");
    struct Closer {
        int file;
        ~Closer() { ::close(file); }
    } closer{file};
    LoadDocument(document, file);
}

}  // namespace merchant
