/*
 * Builds and updates the toolbar, status bar and shortcut keys of a frame. Nothing is stored here:
 * each function finds the bars through the frame it is given, and the status functions do nothing
 * when the frame has no status bar. createKeyStatusBar() lays out the panes that updateKeyPanes()
 * later fills.
 */
#include "frame_bars.h"

#include "command_map.h"

#include <wx/accel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

namespace platform::ui {
namespace {

// The values are pane positions, left to right; kPanes, last, is their number.
enum Pane { kMessagePane, kCapsPane, kNumPane, kScrollPane, kPanes };

}  // namespace

bool createToolbarStrip(wxFrame& frame, const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons)
{
    // Separators have no picture in the strip, so only real buttons count. Three buttons of 16
    // pixels and one separator need a strip 48 pixels wide.
    const auto images = std::count_if(buttons.begin(), buttons.end(), [](const ToolButton& b) { return b.id != 0; });
    if (!strip.IsOk() || strip.GetWidth() < images * button.x || strip.GetHeight() < button.y)
        return false;
    wxToolBar* bar = frame.CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    if (!bar)
        return false;
    bar->SetToolBitmapSize(button);
    int image = 0;
    for (const ToolButton& b : buttons) {
        if (b.id == 0) {
            bar->AddSeparator();
            continue;
        }
        // The picture index advances only for real buttons, so a separator leaves no gap: the
        // third button is cut at x = 32 when buttons are 16 wide, whatever separators precede it.
        const wxRect cut(image++ * button.x, 0, button.x, button.y);
        const wxString prompt = wxString::FromUTF8(b.prompt);
        bar->AddTool(menuItemId(b.id), prompt, strip.GetSubBitmap(cut), prompt);
    }
    // Realize() lays out the tools and has to follow the last one added.
    return bar->Realize();
}

bool createKeyStatusBar(wxFrame& frame)
{
    wxStatusBar* bar = frame.CreateStatusBar(kPanes);
    if (!bar)
        return false;
    // A width of -1 takes the space the fixed panes leave.
    const int widths[kPanes] = {-1, 40, 40, 40};
    bar->SetStatusWidths(kPanes, widths);
    return true;
}

void setStatusMessage(wxFrame& frame, const std::string& text)
{
    if (frame.GetStatusBar())
        frame.SetStatusText(wxString::FromUTF8(text), kMessagePane);
}

void updateKeyPanes(wxFrame& frame)
{
    wxStatusBar* bar = frame.GetStatusBar();
    // A status bar with another number of panes was not laid out by createKeyStatusBar(), so it is
    // left alone.
    if (!bar || bar->GetFieldsCount() != kPanes)
        return;
    // Writes only on a change, since this runs at every idle moment and needless writes would
    // repaint the pane.
    const auto show = [bar](int pane, const char* text, bool on) {
        const wxString wanted = on ? text : "";
        if (bar->GetStatusText(pane) != wanted)
            bar->SetStatusText(wanted, pane);
    };
    show(kCapsPane, "CAP", wxGetKeyState(WXK_CAPITAL));
    show(kNumPane, "NUM", wxGetKeyState(WXK_NUMLOCK));
    show(kScrollPane, "SCRL", wxGetKeyState(WXK_SCROLL));
}

void setStandardAccelerators(wxFrame& frame)
{
    // Several commands have two keys, for instance Ctrl+Z and Alt+Backspace for undo. Each entry
    // sends its id as a menu command would.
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
