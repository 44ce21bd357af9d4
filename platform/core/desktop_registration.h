#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// What the desktop is told of a program's document type.
struct DocumentType {
    std::string typeId;        // "StelaideFileType"
    std::string typeName;      // "STELAIDE File Type"
    std::string extension;     // ".sve"
    std::string programName;   // "stelaid": names the desktop entry
    std::string programTitle;  // "Stelvane's Aide"
    std::filesystem::path executable;
};

// ${XDG_DATA_HOME:-$HOME/.local/share}, read afresh at every call.
std::filesystem::path xdgDataHome();

// The type's MIME name: "application/x-" and the type id in lower case, any
// character outside letters, digits, '.', '+' and '-' made a '-'.
std::string mimeTypeName(std::string_view typeId);

// Registers the type the desktop's way: a shared-mime-info package
// mime/packages/<type>.xml (a glob on the extension) and a desktop entry
// applications/stelvane-<program>.desktop that opens such files with the
// executable, both under xdgDataHome(). Each file is written only when its
// content differs; after a change the desktop's caches are refreshed with
// update-mime-database and update-desktop-database when they are installed
// (started directly, never through a shell). A type without an id or
// extension registers nothing. False when a file cannot be written or the
// executable's path cannot stand in a desktop entry.
bool registerDocumentType(const DocumentType& type);

}  // namespace platform
