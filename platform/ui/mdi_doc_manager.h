#pragma once

#include "recent_file_list.h"

#include <wx/docview.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class MdiDocument;
class MdiFrame;
class MdiTemplate;

// The documents of a multiple-document program, its templates and its
// recent-file list (kept in the program's INI file).
class MdiDocManager : public wxDocManager {
public:
    MdiDocManager(std::string iniFile, std::size_t recentFiles = 4);

    MdiFrame* frame() const { return frame_; }
    void setFrame(MdiFrame* frame) { frame_ = frame; }

    // The recent-file list, read again with room for `count` files.
    void setRecentFileCount(std::size_t count);
    const std::vector<std::string>& recentFiles() const { return recent_->files(); }

    // File New with the first template; null when the document did not start.
    MdiDocument* newDocument();
    // Opens `file`, or brings its window to the front when it is open; null
    // (after the framework's message) when it cannot be opened.
    MdiDocument* openDocument(const std::filesystem::path& file);
    // File Open: the file dialog, then openDocument().
    void openWithDialog();
    // Opens the n-th recent file (from 0); one that fails leaves the list.
    void openRecentFile(std::size_t index);

    std::vector<MdiDocument*> documents() const;
    MdiTemplate* firstTemplate() const;

    // Asks every modified document in turn; false as soon as one is cancelled.
    bool saveAllModified();
    // Closes every document without asking again.
    void closeAllDocuments();

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t i) override;
    size_t GetHistoryFilesCount() const override { return recent_->files().size(); }
    wxString GetHistoryFile(size_t i) const override;
    wxFileHistory* OnCreateFileHistory() override { return nullptr; }
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;

private:
    std::string iniFile_;
    std::unique_ptr<platform::RecentFileList> recent_;
    MdiFrame* frame_ = nullptr;
};

}  // namespace platform::ui
