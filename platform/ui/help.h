#pragma once

class wxWindow;

namespace platform::ui {

// The Help command: shows the program's help file, "<program>.hlp" (any case)
// beside the executable or in data/, as text in a window of its own; when there
// is none, says so in a message box. Returns whether a file was shown.
bool showHelp(wxWindow* parent);

}  // namespace platform::ui
