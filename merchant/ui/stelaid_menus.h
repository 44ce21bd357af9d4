#pragma once

#include "frame_bars.h"

#include <vector>

class wxMenuBar;

namespace stelaid {

// The menu of a document's window, and the menu shown without a document.
wxMenuBar* makeDocumentMenu();
wxMenuBar* makeNoDocumentMenu();
// The toolbar's fifteen slots.
std::vector<platform::ui::ToolButton> toolbarButtons();

}  // namespace stelaid
