#include "file_dialog.h"

#include <wx/filedlg.h>

#include <filesystem>
#include <utility>

namespace platform::ui {
namespace {

FileDialogHook& currentHook()
{
    static FileDialogHook hook;
    return hook;
}

std::optional<std::string> chosenName(wxWindow* parent, const FileDialogRequest& request)
{
    if (const FileDialogHook& hook = currentHook())
        return hook(request);
    const long style = request.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN;
    wxFileDialog dialog(parent, request.save ? "Save As" : "Open", "", "", "*", style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath().utf8_string();
}

}  // namespace

FileDialogHook setFileDialogHook(FileDialogHook hook) { return std::exchange(currentHook(), std::move(hook)); }

std::optional<std::string> askFileName(wxWindow* parent, const FileDialogRequest& request)
{
    std::optional<std::string> name = chosenName(parent, request);
    if (name && !request.defaultExtension.empty() && !std::filesystem::path(*name).has_extension())
        *name += "." + request.defaultExtension;
    return name;
}

}  // namespace platform::ui
