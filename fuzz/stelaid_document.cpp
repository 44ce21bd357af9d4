// The input is a merchant document file (".sve"). What the reader accepts has
// a universe, both systems and ended texts; written again, it reads back and
// writes the same bytes.
#include "fuzz_support.h"
#include "stelaid_document_fixture.h"

#include <archive.h>
#include <sve_file.h>

#include <cstring>
#include <unistd.h>

namespace {

using stelvane_fuzz::check;

// The document from `bytes`, or null when the reader refuses them.
std::unique_ptr<merchant::ShipDocument> load(merchant::DocumentHost& host, std::string_view bytes)
{
    auto document = std::make_unique<merchant::ShipDocument>(host);
    const int file = stelvane_fuzz::memoryFile(bytes);
    try {
        platform::Archive archive(file, platform::Archive::Mode::Load);
        merchant::LoadDocument(*document, archive);
    } catch (const merchant::DocumentFailure& failure) {
        check(std::strlen(failure.what()) > 0, "a refusal says why");
        document.reset();
    } catch (const platform::ArchiveError&) {
        document.reset();
    }
    ::close(file);
    return document;
}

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    stelvane_fuzz::useMerchantHome();
    stelvane_fuzz::QuietHost host;
    const auto first = load(host, stelvane_fuzz::bytes(data, size));
    if (!first)
        return 0;
    char line[TSYSTEM::ONELINE_SIZE];
    check(std::strlen(first->currentSystem().SONELINE(line)) < sizeof line, "the current system's line ends");
    for (const auto& lot : first->hold)
        check(std::strlen(lot->cargo.SONELINE(nullptr, nullptr)) < XRG_CARGO_LINE, "a consignment's line ends");
    const std::string written = stored(*first);
    const auto second = load(host, written);
    check(second != nullptr, "a written document reads");
    check(stored(*second) == written, "a document read, written and read again is equal");
    return 0;
}
