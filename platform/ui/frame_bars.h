#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace platform::ui {

// One button of a toolbar, or a separator (id 0).
struct ToolButton {
    int id = 0;
    std::string prompt;
};

// The toolbar and status bar that the frames of a document program share.

// Buttons cut from a strip of pictures of the given size, left to right;
// false when the strip is too small for them.
bool createToolbarStrip(wxFrame& frame, const wxBitmap& strip, wxSize button, const std::vector<ToolButton>& buttons);

// A message pane and the CAP, NUM and SCRL indicators.
bool createKeyStatusBar(wxFrame& frame);
void setStatusMessage(wxFrame& frame, const std::string& text);
// Shows the indicators of the keys that are on (the frames call it when idle).
void updateKeyPanes(wxFrame& frame);

// The class library's standard keys: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, the edit
// keys and F6.
void setStandardAccelerators(wxFrame& frame);

}  // namespace platform::ui
