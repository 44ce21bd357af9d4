#include "mdi_view.h"

#include "mdi_doc_manager.h"
#include "mdi_document.h"
#include "mdi_frame.h"

#include <wx/prntbase.h>

namespace platform::ui {

// Prints a view's pages in the printer's own pixels.
class ViewPrintout : public wxPrintout {
public:
    explicit ViewPrintout(MdiView& view) : wxPrintout(wxString::FromUTF8(view.document()->title())), view_(view) {}

    void OnBeginPrinting() override
    {
        int w = 0, h = 0;
        GetPageSizePixels(&w, &h);
        if (wxDC* dc = GetDC())
            view_.onBeginPrinting(*dc, wxSize(w, h));
    }
    void OnEndPrinting() override { view_.onEndPrinting(); }
    bool HasPage(int page) override { return page >= 1 && page <= view_.printPageCount(); }
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override
    {
        *minPage = *fromPage = 1;
        *maxPage = *toPage = view_.printPageCount();
    }
    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return false;
        view_.printing_ = true;
        view_.onPrint(*dc, page);
        view_.printing_ = false;
        return true;
    }

private:
    MdiView& view_;
};

MdiDocument* MdiView::document() const { return dynamic_cast<MdiDocument*>(GetDocument()); }

MdiChildFrame* MdiView::childFrame() const { return dynamic_cast<MdiChildFrame*>(GetFrame()); }

void MdiView::onInitialUpdate() { onUpdate(nullptr, 0, {}); }

void MdiView::onUpdate(MdiView*, long, const std::any&)
{
    if (window_)
        window_->Refresh();
}

void MdiView::initialUpdate()
{
    if (initialised_)
        return;
    initialised_ = true;
    onInitialUpdate();
}

void MdiView::onPrint(wxDC& dc, int) { OnDraw(&dc); }

wxPrintout* MdiView::makePrintout() { return new ViewPrintout(*this); }

bool MdiView::OnCreate(wxDocument* doc, long)
{
    auto* manager = dynamic_cast<MdiDocManager*>(doc->GetDocumentManager());
    MdiFrame* parent = manager ? manager->frame() : nullptr;
    if (!parent)
        return false;
    auto* frame = new MdiChildFrame(document(), this, parent);
    SetFrame(frame);
    window_ = createWindow(frame);
    // At its frame's size from the start: scroll bars shown in a smaller
    // window have no room.
    if (window_)
        window_->SetSize(frame->GetClientSize());
    frame->Show();
    parent->refresh();
    return true;
}

// Closing one of several windows of a document leaves the document open;
// closing its last closes the document, asking to save it first.
bool MdiView::OnClose(bool)
{
    wxDocument* doc = GetDocument();
    if (!doc || doc->GetViewsVector().size() > 1)
        return true;
    return doc->Close();
}

void MdiView::OnChangeFilename()
{
    if (MdiDocument* doc = document())
        if (MdiFrame* frame = doc->mainFrame())
            frame->refresh();
}

}  // namespace platform::ui
