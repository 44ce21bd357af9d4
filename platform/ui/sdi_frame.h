#pragma once

#include "frame_bars.h"

#include <wx/frame.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxPrintout;
class wxStatusBar;

namespace platform::ui {

// The document of a single-document program.
class SdiDocument {
public:
    virtual ~SdiDocument() = default;
    // File New: false when the document cannot start.
    virtual bool onNewDocument() { return true; }
    // File Open of the named file.
    virtual bool onOpenDocument(const std::filesystem::path&) { return true; }
};

// The view of a single-document program: the frame's one child window.
class SdiView {
public:
    virtual ~SdiView() = default;
    // After the document started (File New or Open).
    virtual void onInitialUpdate() = 0;
    // A printout of the view for printing and preview, owned by the caller.
    virtual wxPrintout* makePrintout() = 0;
};

// The main frame of a single-document program: one document and one view,
// File New, Open, Print, Print Preview, Print Setup and Exit, an optional
// toolbar from a strip of pictures and a status bar of a message pane with the
// CAP, NUM and SCRL indicators. The document is destroyed after the view.
class SdiFrame : public wxFrame {
public:
    explicit SdiFrame(const std::string& title);
    ~SdiFrame() override;

    // Takes the document; the view is made by `makeView` as a child of the
    // frame. File New follows. False when the document could not start.
    bool start(std::unique_ptr<SdiDocument> document, const std::function<wxWindow*(wxWindow*)>& makeView);

    SdiDocument* document() const { return document_.get(); }
    wxWindow* viewWindow() const { return view_; }

    // Buttons cut from a strip of pictures of the given size, left to right;
    // false when the strip is too small for them.
    bool createToolbar(const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons);
    bool createStatusBar();
    void setMessageText(const std::string& text);

    void fileNew();
    void fileOpen(const std::filesystem::path& file);
    // Prints the view through the platform's print dialog.
    void filePrint();
    void filePrintPreview();
    void filePrintSetup();

private:
    void onCommand(wxCommandEvent& event);
    void onIdle(wxIdleEvent& event);
    SdiView* view() const;

    std::unique_ptr<SdiDocument> document_;
    wxWindow* view_ = nullptr;
};

}  // namespace platform::ui
