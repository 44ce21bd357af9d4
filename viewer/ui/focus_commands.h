#pragma once

#include <cstdint>

class wxWindow;

namespace viewer {

class CFocusTarget;

// Whether the id is one of the shared commands on a focus.
bool IsFocusCommand(int id);

// Runs a shared command on the focus, its messages over `parent`. True when
// the command changed the focused system, so that its window repaints it.
bool RunFocusCommand(wxWindow* parent, CFocusTarget& focus, int id);

// The place on the clipboard, when it holds three numbers.
bool PasteCoordinates(int32_t& x, int32_t& y, int32_t& z);
bool CopyCoordinates(int32_t x, int32_t y, int32_t z);

}  // namespace viewer
