/*
 * Ties one document and one view to a frame and routes the File commands to them. start() has to
 * run before the print commands, which call straight into the view. New and Open ask the document
 * first and have the view start over only if it agrees.
 */
#include "sdi_frame.h"

#include "print_commands.h"
#include "standard_menus.h"

#include <wx/filedlg.h>

namespace platform::ui {

SdiFrame::SdiFrame(const std::string& title)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(800, 600))
{
    Bind(wxEVT_MENU, &SdiFrame::onCommand, this);
    Bind(wxEVT_IDLE, &SdiFrame::onIdle, this);
}

SdiFrame::~SdiFrame()
{
    // The view goes first: it may still report to the document.
    delete view_;
    // wx takes a deleted window out of its parent's child list, so the base destructor does not
    // destroy the view again.
    view_ = nullptr;
    document_.reset();
}

bool SdiFrame::start(std::unique_ptr<SdiDocument> document, const std::function<wxWindow*(wxWindow*)>& makeView)
{
    // The document is stored first so that `makeView` can already reach it through document(), and
    // the view exists by the time onNewDocument() runs.
    document_ = std::move(document);
    view_ = makeView(this);
    if (!document_->onNewDocument())
        return false;
    view()->onInitialUpdate();
    return true;
}

// Casts across from the window to the SdiView side of the same object; null before start(), or if
// the window made is no SdiView.
SdiView* SdiFrame::view() const { return dynamic_cast<SdiView*>(view_); }

bool SdiFrame::createToolbar(const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons)
{
    return createToolbarStrip(*this, strip, button, buttons);
}

bool SdiFrame::createStatusBar() { return createKeyStatusBar(*this); }

void SdiFrame::setMessageText(const std::string& text) { setStatusMessage(*this, text); }

void SdiFrame::onIdle(wxIdleEvent& event)
{
    updateKeyPanes(*this);
    event.Skip();
}

void SdiFrame::fileNew()
{
    if (document_ && document_->onNewDocument())
        view()->onInitialUpdate();
}

void SdiFrame::fileOpen(const std::filesystem::path& file)
{
    if (document_ && document_->onOpenDocument(file))
        view()->onInitialUpdate();
}

void SdiFrame::filePrint() { printWithDialog(this, view()->makePrintout()); }

void SdiFrame::filePrintPreview() { showPrintPreview(this, view()->makePrintout(), view()->makePrintout()); }

void SdiFrame::filePrintSetup() { printSetup(this); }

void SdiFrame::onCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case wxID_NEW: fileNew(); break;
    case wxID_OPEN: {
        wxFileDialog dialog(this, "Open", "", "", "*.*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK)
            fileOpen(dialog.GetPath().utf8_string());
        break;
    }
    case wxID_PRINT: filePrint(); break;
    case wxID_PREVIEW: filePrintPreview(); break;
    case wxID_PRINT_SETUP: filePrintSetup(); break;
    // Close() sends a close event, so a handler can still refuse to end the program.
    case kAppExit: Close(); break;
    // Skipping passes other commands on to further handlers, such as a derived frame's event
    // table.
    default: event.Skip(); break;
    }
}

}  // namespace platform::ui
