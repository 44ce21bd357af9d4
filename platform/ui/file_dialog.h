#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class wxWindow;

namespace platform::ui {

struct FileDialogRequest {
    bool save = false;
    std::string filter;     // "STELAIDE Files (*.sve)|*.sve|All Files (*.*)|*"
    std::string extension;  // added to a saved name that has none
    std::string name;       // the name offered
};

// A hook answers every file dialog in place of the user (tests install one):
// the chosen path, or nothing for Cancel. An empty hook restores the real
// dialogs. Returns the previous hook.
using FileDialogHook = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogHook setFileDialogHook(FileDialogHook hook);

// The file chosen in an Open or Save As dialog; a saved name without an
// extension gets the request's.
std::optional<std::filesystem::path> askFileName(wxWindow* parent, const FileDialogRequest& request);

}  // namespace platform::ui
