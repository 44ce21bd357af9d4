#include "sdi_frame.h"

#include <wx/accel.h>
#include <wx/filedlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

namespace platform::ui {
namespace {

enum Pane { kMessagePane, kCapsPane, kNumPane, kScrollPane, kPanes };

wxPrintDialogData& printSettings()
{
    static wxPrintDialogData data;
    return data;
}

}  // namespace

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
    view_ = nullptr;
    document_.reset();
}

bool SdiFrame::start(std::unique_ptr<SdiDocument> document, const std::function<wxWindow*(wxWindow*)>& makeView)
{
    document_ = std::move(document);
    view_ = makeView(this);
    if (!document_->onNewDocument())
        return false;
    view()->onInitialUpdate();
    return true;
}

SdiView* SdiFrame::view() const { return dynamic_cast<SdiView*>(view_); }

bool SdiFrame::createToolbar(const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons)
{
    const auto images = std::count_if(buttons.begin(), buttons.end(), [](const ToolButton& b) { return b.id != 0; });
    if (!strip.IsOk() || strip.GetWidth() < images * button.x || strip.GetHeight() < button.y)
        return false;
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    if (!bar)
        return false;
    bar->SetToolBitmapSize(button);
    int image = 0;
    for (const ToolButton& b : buttons) {
        if (b.id == 0) {
            bar->AddSeparator();
            continue;
        }
        const wxRect cut(image++ * button.x, 0, button.x, button.y);
        const wxString prompt = wxString::FromUTF8(b.prompt);
        bar->AddTool(b.id, prompt, strip.GetSubBitmap(cut), prompt);
    }
    return bar->Realize();
}

bool SdiFrame::createStatusBar()
{
    wxStatusBar* bar = CreateStatusBar(kPanes);
    if (!bar)
        return false;
    const int widths[kPanes] = {-1, 40, 40, 40};
    bar->SetStatusWidths(kPanes, widths);
    return true;
}

void SdiFrame::setMessageText(const std::string& text)
{
    if (GetStatusBar())
        SetStatusText(wxString::FromUTF8(text), kMessagePane);
}

void SdiFrame::onIdle(wxIdleEvent& event)
{
    if (wxStatusBar* bar = GetStatusBar()) {
        const auto show = [bar](int pane, const char* text, bool on) {
            const wxString wanted = on ? text : "";
            if (bar->GetStatusText(pane) != wanted)
                bar->SetStatusText(wanted, pane);
        };
        show(kCapsPane, "CAP", wxGetKeyState(WXK_CAPITAL));
        show(kNumPane, "NUM", wxGetKeyState(WXK_NUMLOCK));
        show(kScrollPane, "SCRL", wxGetKeyState(WXK_SCROLL));
    }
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

void SdiFrame::filePrint()
{
    wxPrinter printer(&printSettings());
    std::unique_ptr<wxPrintout> printout(view()->makePrintout());
    printer.Print(this, printout.get(), true);
}

void SdiFrame::filePrintPreview()
{
    auto* preview = new wxPrintPreview(view()->makePrintout(), view()->makePrintout(), &printSettings().GetPrintData());
    if (!preview->IsOk()) {
        delete preview;
        return;
    }
    auto* frame = new wxPreviewFrame(preview, this, "Print Preview");
    frame->Initialize();
    frame->Show();
}

void SdiFrame::filePrintSetup()
{
    wxPageSetupDialogData data(printSettings().GetPrintData());
    wxPageSetupDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK)
        printSettings().SetPrintData(dialog.GetPageSetupDialogData().GetPrintData());
}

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
    case wxID_EXIT: Close(); break;
    default: event.Skip(); break;
    }
}

void setStandardAccelerators(wxFrame& frame)
{
    const wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 'N', wxID_NEW},          {wxACCEL_CTRL, 'O', wxID_OPEN},
        {wxACCEL_CTRL, 'S', wxID_SAVE},         {wxACCEL_CTRL, 'P', wxID_PRINT},
        {wxACCEL_CTRL, 'Z', wxID_UNDO},         {wxACCEL_ALT, WXK_BACK, wxID_UNDO},
        {wxACCEL_CTRL, 'X', wxID_CUT},          {wxACCEL_SHIFT, WXK_DELETE, wxID_CUT},
        {wxACCEL_CTRL, 'C', wxID_COPY},         {wxACCEL_CTRL, WXK_INSERT, wxID_COPY},
        {wxACCEL_CTRL, 'V', wxID_PASTE},        {wxACCEL_SHIFT, WXK_INSERT, wxID_PASTE},
        {wxACCEL_NORMAL, WXK_F6, wxID_FORWARD}, {wxACCEL_SHIFT, WXK_F6, wxID_BACKWARD},
    };
    frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(entries)), entries));
}

}  // namespace platform::ui
