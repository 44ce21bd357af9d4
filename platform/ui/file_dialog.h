#pragma once

#include <functional>
#include <optional>
#include <string>

class wxWindow;

namespace platform::ui {

// A File Open or File Save dialog over all files, with no name to begin with.
struct FileDialogRequest {
    bool save = false;             // Save asks before it overwrites a file
    std::string defaultExtension;  // added to a chosen name that has none
};

// A hook chooses the file in place of the user (tests install one): the name
// typed, or none for Cancel. An empty hook restores the real dialogs. Returns
// the previous hook.
using FileDialogHook = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogHook setFileDialogHook(FileDialogHook hook);

// The path of the chosen file (UTF-8), or none when the user cancelled.
std::optional<std::string> askFileName(wxWindow* parent, const FileDialogRequest& request);

}  // namespace platform::ui
