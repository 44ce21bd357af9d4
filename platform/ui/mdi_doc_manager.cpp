/*
 * Creates, opens, saves and closes the program's documents on top of wxDocManager, and keeps the
 * recent files in its own list. Opening from the dialog or the recent list goes through
 * openDocument(), which creates the document, updates its views and records the path. When the
 * list or the documents change, the main frame is refreshed if there is one.
 */
#include "mdi_doc_manager.h"

#include "file_dialog.h"
#include "mdi_document.h"
#include "mdi_frame.h"
#include "mdi_template.h"
#include "mdi_view.h"

#include <algorithm>

namespace platform::ui {

// Passing false skips the base class's set-up, including its own file history; recent_ serves
// instead through the history overrides below. recent_ is built from iniFile_, as the parameter
// has been moved from, so iniFile_ must be declared before it.
MdiDocManager::MdiDocManager(std::string iniFile, std::size_t recentFiles)
    : wxDocManager(0, false),
      iniFile_(std::move(iniFile)),
      recent_(std::make_unique<platform::RecentFileList>(iniFile_, recentFiles))
{
}

// The list is replaced by a new one made from the same ini file, so references into the old
// files() become invalid.
void MdiDocManager::setRecentFileCount(std::size_t count)
{
    recent_ = std::make_unique<platform::RecentFileList>(iniFile_, count);
    if (frame_)
        frame_->refresh();
}

MdiTemplate* MdiDocManager::firstTemplate() const
{
    const wxList& templates = const_cast<MdiDocManager*>(this)->GetTemplates();
    // Null when there is no template or the first is not an MdiTemplate.
    return templates.empty() ? nullptr : dynamic_cast<MdiTemplate*>(static_cast<wxObject*>(templates.front()));
}

wxDocTemplate* MdiDocManager::FindTemplateForPath(const wxString& path)
{
    // Any file opens with the program's type when no extension matches.
    if (wxDocTemplate* t = wxDocManager::FindTemplateForPath(path))
        return t;
    return firstTemplate();
}

// Returns a separate vector, so callers can close documents while looping over it.
std::vector<MdiDocument*> MdiDocManager::documents() const
{
    std::vector<MdiDocument*> out;
    for (wxDocument* d : GetDocumentsVector())
        if (auto* doc = dynamic_cast<MdiDocument*>(d))
            out.push_back(doc);
    return out;
}

namespace {

// Gives every view its first update once the document is complete. A null document, from a failed
// or cancelled creation, passes through as null.
MdiDocument* started(wxDocument* d)
{
    auto* doc = dynamic_cast<MdiDocument*>(d);
    if (doc)
        for (MdiView* view : doc->views())
            view->initialUpdate();
    return doc;
}

}  // namespace

MdiDocument* MdiDocManager::newDocument()
{
    MdiDocument* doc = started(CreateDocument(wxString(), wxDOC_NEW));
    if (frame_)
        frame_->refresh();
    return doc;
}

MdiDocument* MdiDocManager::openDocument(const std::filesystem::path& file)
{
    // A name from the command line is kept whole, for the recent files.
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    // If the path cannot be made absolute, the name is used as given.
    const wxString path = wxString::FromUTF8((ec ? file : full).string());
    // wxDOC_SILENT makes the base class use this path without asking for a file.
    MdiDocument* doc = started(CreateDocument(path, wxDOC_SILENT));
    if (doc)
        AddFileToHistory(path);
    if (frame_)
        frame_->refresh();
    return doc;
}

void MdiDocManager::openWithDialog()
{
    FileDialogRequest request;
    if (MdiTemplate* t = firstTemplate()) {
        request.filter = t->documentString().dialogFilter();
        request.extension = t->documentString().extension;
    }
    if (const auto file = askFileName(frame_, request))
        openDocument(*file);
}

void MdiDocManager::openRecentFile(std::size_t index)
{
    if (index >= recent_->files().size())
        return;
    // A copy, because opening can change the list and leave a reference dangling.
    const std::string file = recent_->files()[index];
    if (!openDocument(file)) {
        const auto& files = recent_->files();
        // Searched again by name, since the index may no longer fit. A file that fails to open is
        // dropped from the list.
        const auto it = std::find(files.begin(), files.end(), file);
        if (it != files.end())
            RemoveFileFromHistory(static_cast<size_t>(it - files.begin()));
    }
}

// Stops at the first document whose OnSaveModified() refuses, for instance on Cancel; those
// already saved stay saved. With no documents the answer is true.
bool MdiDocManager::saveAllModified()
{
    for (MdiDocument* doc : documents())
        if (!doc->OnSaveModified())
            return false;
    return true;
}

void MdiDocManager::closeAllDocuments()
{
    for (MdiDocument* doc : documents())
        doc->closeWithoutAsking();
    // Closes by force whatever the manager still holds, including documents that are not
    // MdiDocuments.
    CloseDocuments(true);
}

void MdiDocManager::AddFileToHistory(const wxString& file)
{
    recent_->add(file.utf8_string());
    if (frame_)
        frame_->refresh();
}

void MdiDocManager::RemoveFileFromHistory(size_t i)
{
    recent_->remove(i);
    if (frame_)
        frame_->refresh();
}

wxString MdiDocManager::GetHistoryFile(size_t i) const
{
    // An index past the end gives an empty string.
    return i < recent_->files().size() ? wxString::FromUTF8(recent_->files()[i]) : wxString();
}

}  // namespace platform::ui
