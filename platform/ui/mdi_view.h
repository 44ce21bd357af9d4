#pragma once

#include "command_map.h"

#include <wx/docview.h>

#include <any>

class wxPrintout;

namespace platform::ui {

class MdiChildFrame;
class MdiDocument;

// A view of a multiple-document program, shown in its own child frame (a tab
// of the main frame). A program makes the view's window in createWindow(),
// draws for printing in OnDraw() and handles its commands through commands().
class MdiView : public wxView {
public:
    MdiDocument* document() const;
    MdiChildFrame* childFrame() const;
    // The window made by createWindow().
    wxWindow* window() const { return window_; }

    CommandMap& commands() { return commands_; }

    // Once, after the document was made or opened (and for a new window of a
    // document). The default sends an update with hint 0.
    virtual void onInitialUpdate();
    // A change of the document (MdiDocument::updateAllViews); the default
    // redraws the window.
    virtual void onUpdate(MdiView* sender, long hint, const std::any& object);
    // Runs onInitialUpdate() the first time only.
    void initialUpdate();

    // Printing: the pages there are, and the view's drawing on each. The
    // default prints one page with OnDraw() in the printer's pixels.
    virtual int printPageCount() { return 1; }
    virtual void onBeginPrinting(wxDC&, wxSize /*pagePixels*/) {}
    virtual void onPrint(wxDC& dc, int page);
    virtual void onEndPrinting() {}
    // True while OnDraw() draws for a printer or preview.
    bool printing() const { return printing_; }
    // A printout of the view, owned by the caller.
    virtual wxPrintout* makePrintout();

    void OnDraw(wxDC*) override {}

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnUpdate(wxView*, wxObject*) override {}
    void OnChangeFilename() override;

protected:
    // The view's window, a child of the child frame that fills it.
    virtual wxWindow* createWindow(wxWindow* parent) = 0;

private:
    friend class ViewPrintout;

    CommandMap commands_;
    wxWindow* window_ = nullptr;
    bool initialised_ = false;
    bool printing_ = false;
};

}  // namespace platform::ui
