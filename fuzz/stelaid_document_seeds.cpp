// Seeds of stelaid_document: a new document, one after a short voyage with a
// hold and queues, the same without its trailer, and one with a long name.
#include "seed_corpus.h"
#include "stelaid_document_fixture.h"

#include <archive.h>
#include <cargo_list.h>
#include <sve_file.h>

#include <unistd.h>

namespace {

std::string stored(const merchant::ShipDocument& document)
{
    const int file = stelvane_fuzz::memoryFile("");
    platform::Archive archive(file, platform::Archive::Mode::Store);
    merchant::StoreDocument(document, archive);
    archive.flush();
    std::string bytes = stelvane_fuzz::fileContents(file);
    ::close(file);
    return bytes;
}

}  // namespace

std::vector<std::string> stelvane_fuzz::validSeeds()
{
    useMerchantHome();
    QuietHost host;
    merchant::ShipDocument document(host);
    document.NewDocument();
    std::vector<std::string> seeds{stored(document)};

    document.figures.cash = 1'000'000;
    merchant::CargoList cargo(document, merchant::ListMode::Cargo);
    cargo.SelectAll();
    cargo.ProcessSelection();
    document.NextDay();
    document.NextDay();
    merchant::CargoList more(document, merchant::ListMode::Cargo);
    more.SelectAll();
    more.ProcessSelection();
    for (int day = 0; day < 3; ++day)
        document.NextDay();
    const std::string voyage = stored(document);
    seeds.push_back(voyage);
    seeds.push_back(voyage.substr(0, voyage.find("QSVE")));

    document.shipName = std::string(300, 'n');
    seeds.push_back(stored(document));
    return seeds;
}
