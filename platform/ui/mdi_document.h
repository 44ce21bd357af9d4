#pragma once

#include "command_map.h"

#include <wx/docview.h>

#include <any>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

namespace platform::ui {

// Raised by Serialize() for a file that reads but cannot become a document:
// the open fails with this message.
class DocumentRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MdiFrame;
class MdiView;

// The document of a multiple-document program. The framework's steps are the
// wx document's: a program overrides OnNewDocument() (calling this class's
// first, which names the untitled document "Virada1", "Virada2", ...) and
// Serialize(), which both saving and opening go through.
class MdiDocument : public wxDocument {
public:
    // Writes or reads the document's fields; reading past the end of the
    // file raises the archive's error and the open fails.
    virtual void Serialize(platform::Archive&) {}

    bool OnNewDocument() override;
    // Asks "Save changes to %s?" (Yes, No, Cancel) when the document is
    // modified; false when the user cancels or the save fails.
    bool OnSaveModified() override;
    bool SaveAs() override;

    // The title shown in the frames: the untitled name or the file's name.
    std::string title() const;
    // The file the document was opened from or saved to; empty while untitled.
    std::filesystem::path pathName() const;

    // Tells every view but `sender` of a change: `hint` and `object` are the
    // program's own.
    void updateAllViews(MdiView* sender = nullptr, long hint = 0, const std::any& object = {});
    std::vector<MdiView*> views() const;

    // The commands the document handles, after its active view.
    CommandMap& commands() { return commands_; }

    // The main frame the document's windows live in.
    MdiFrame* mainFrame() const;

    // Closing the program after every document was asked: no second question.
    void closeWithoutAsking() { asked_ = true; }

protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

private:
    void report(const char* text) const;

    CommandMap commands_;
    bool asked_ = false;
};

}  // namespace platform::ui
