#pragma once

#include "ship_document.h"

#include <filesystem>

namespace merchant {

inline constexpr const char* unexpectedFormat = "Unexpected file format.";

// The ".sve" file: the ship's name, ledger and figures, the hold's
// consignment records, then a trailer of the hold's goods names, classes and
// freight destinations and the four delivery queues.
bool StoreDocument(const ShipDocument& document, int file);
// Into a document that was just made; then its universe, systems and offers.
// Throws DocumentFailure with the message to show.
void LoadDocument(ShipDocument& document, int file);

// Saves through a temporary file and a rename, so a failed save keeps the old file.
bool SaveDocumentFile(const ShipDocument& document, const std::filesystem::path& path);
void OpenDocumentFile(ShipDocument& document, const std::filesystem::path& path);

}  // namespace merchant
