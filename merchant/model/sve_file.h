#pragma once

#include "ship_document.h"

#include <filesystem>

namespace platform {
class Archive;
}

namespace merchant {

inline constexpr const char* unexpectedFormat = "Unexpected file format.";

// The ".sve" file: the ship's name, ledger and figures, the hold's
// consignment records, then a trailer of the hold's goods names, classes and
// freight destinations and the four delivery queues.
// A write that fails raises the archive's error.
void StoreDocument(const ShipDocument& document, platform::Archive& archive);
// Into a document that was just made; then its universe, systems and offers.
// A damaged file raises DocumentFailure with the message to show, or the
// archive's error where the file ends too soon.
void LoadDocument(ShipDocument& document, platform::Archive& archive);

// Saves through a temporary file and a rename, so a failed save keeps the old file.
bool SaveDocumentFile(const ShipDocument& document, const std::filesystem::path& path);
// Throws DocumentFailure with the message to show.
void OpenDocumentFile(ShipDocument& document, const std::filesystem::path& path);

}  // namespace merchant
