/*
 * Carries a document through naming, opening, saving and telling its views of changes. Opening and
 * saving both hand the archive to Serialize(), and failures are shown over the main frame, which
 * is looked up through the document manager. The wx "document saved" flag links the steps: while
 * it is off, pathName() is empty and saving goes through SaveAs(). Template and manager are
 * reached by dynamic_cast, so a document without them falls back to defaults.
 */
#include "mdi_document.h"

#include "archive_file.h"
#include "file_dialog.h"
#include "mdi_doc_manager.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "mdi_view.h"
#include "message_box.h"

#include <wx/filename.h>

namespace platform::ui {

bool MdiDocument::OnNewDocument()
{
    // With the flag off, wx's Save() turns to SaveAs() instead of writing to a file name.
    SetDocumentSaved(false);
    auto* t = dynamic_cast<MdiTemplate*>(GetDocumentTemplate());
    SetTitle(wxString::FromUTF8(t ? t->nextUntitledName() : "Untitled"));
    Modify(false);
    return true;
}

std::string MdiDocument::title() const { return GetUserReadableName().utf8_string(); }

std::filesystem::path MdiDocument::pathName() const
{
    return GetDocumentSaved() ? std::filesystem::path(GetFilename().utf8_string()) : std::filesystem::path();
}

MdiFrame* MdiDocument::mainFrame() const
{
    auto* manager = dynamic_cast<MdiDocManager*>(GetDocumentManager());
    return manager ? manager->frame() : nullptr;
}

void MdiDocument::report(const char* text) const { messageBox(mainFrame(), text, MB_OK | MB_ICONEXCLAMATION); }

bool MdiDocument::OnSaveModified()
{
    // Once closeWithoutAsking() has set asked_, even a modified document passes without a
    // question.
    if (!IsModified() || asked_)
        return true;
    const int answer = messageBox(mainFrame(), "Save changes to " + title() + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDYES)
        return Save();
    // No lets the close go on and drops the changes; Cancel gives false, which stops it.
    return answer == IDNO;
}

bool MdiDocument::SaveAs()
{
    auto* t = dynamic_cast<MdiTemplate*>(GetDocumentTemplate());
    FileDialogRequest request;
    request.save = true;
    if (t) {
        request.filter = t->documentString().dialogFilter();
        request.extension = t->documentString().extension;
    }
    // A titled document offers its present file name; an untitled one offers title plus extension,
    // so "Virada1" with ".abc" gives "Virada1.abc".
    request.name = GetDocumentSaved() ? pathName().filename().string() : title() + request.extension;
    const auto path = askFileName(mainFrame(), request);
    // wx's OnSaveDocument() calls DoSaveDocument() and, on success, records the file name and
    // clears the modified flag. A cancelled dialog or failed save never reaches the history.
    if (!path || !OnSaveDocument(wxString::FromUTF8(path->string())))
        return false;
    GetDocumentManager()->AddFileToHistory(wxString::FromUTF8(path->string()));
    return true;
}

bool MdiDocument::DoOpenDocument(const wxString& file)
{
    platform::ArchiveLoad result;
    try {
        result =
            platform::loadArchiveFile(file.utf8_string(), [this](platform::Archive& archive) { Serialize(archive); });
    } catch (const DocumentRefused& refused) {
        // The refusal carries its own message, so none of the general ones below is shown as well.
        report(refused.what());
        return false;
    }
    if (result == platform::ArchiveLoad::CannotOpen)
        report("Failed to open document.");
    else if (result == platform::ArchiveLoad::BadFormat)
        report("Unexpected file format.");
    return result == platform::ArchiveLoad::Loaded;
}

bool MdiDocument::DoSaveDocument(const wxString& file)
{
    if (!platform::storeArchiveFile(file.utf8_string(), [this](platform::Archive& archive) { Serialize(archive); })) {
        report("Failed to save document.");
        return false;
    }
    // The title drops the directory: "/tmp/a.abc" shows as "a.abc".
    SetTitle(wxFileName(file).GetFullName());
    return true;
}

void MdiDocument::updateAllViews(MdiView* sender, long hint, const std::any& object)
{
    // With a null sender no view is left out.
    for (MdiView* view : views())
        if (view != sender)
            view->onUpdate(sender, hint, object);
}

std::vector<MdiView*> MdiDocument::views() const
{
    std::vector<MdiView*> out;
    for (wxView* v : GetViewsVector())
        if (auto* view = dynamic_cast<MdiView*>(v))
            out.push_back(view);
    return out;
}

}  // namespace platform::ui
