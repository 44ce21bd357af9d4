#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// The seven '\n'-separated fields that describe a document type:
// "\nVirada\nStelAide Document\nSTELAIDE Files (*.sve)\n.sve\nStelaideFileType\nSTELAIDE File Type".
// Missing fields are empty.
struct DocumentString {
    explicit DocumentString(std::string_view text);

    std::string windowTitle;
    std::string documentName;  // base of untitled names: "Virada1", "Virada2", ...
    std::string fileTypeName;
    std::string filterName;  // "STELAIDE Files (*.sve)"
    std::string extension;   // ".sve"
    std::string typeId;      // registered type
    std::string typeName;

    // The name of the n-th untitled document (n from 1); "Untitled" when
    // there is no base name.
    std::string untitledName(int n) const;
    // The file dialogs' filter: the type's files, then all files.
    std::string dialogFilter() const;
};

}  // namespace platform::ui
