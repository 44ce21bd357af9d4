/*
 * Asks for a file name through the installed hook or, without one, a wxWidgets dialog. Both
 * answers then pass through the same checks, so an empty name counts as Cancel either way.
 */
#include "file_dialog.h"

#include <wx/filedlg.h>

namespace platform::ui {
namespace {

FileDialogHook& hook()
{
    // Built on first use, so a hook can be set even during static initialisation.
    static FileDialogHook h;
    return h;
}

}  // namespace

FileDialogHook setFileDialogHook(FileDialogHook h)
{
    // After the swap the parameter holds the previous hook.
    std::swap(hook(), h);
    return h;
}

std::optional<std::filesystem::path> askFileName(wxWindow* parent, const FileDialogRequest& request)
{
    std::optional<std::string> chosen;
    if (hook()) {
        chosen = hook()(request);
    } else {
        const long style = request.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
        wxFileDialog dialog(parent, request.save ? "Save As" : "Open", "", wxString::FromUTF8(request.name),
                            wxString::FromUTF8(request.filter), style);
        if (dialog.ShowModal() == wxID_OK)
            chosen = dialog.GetPath().utf8_string();
    }
    if (!chosen || chosen->empty())
        return std::nullopt;
    std::filesystem::path path = *chosen;
    if (request.save && !path.has_extension() && !request.extension.empty())
        path += request.extension;
    return path;
}

}  // namespace platform::ui
