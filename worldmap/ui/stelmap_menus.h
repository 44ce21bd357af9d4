#pragma once

#include "frame_bars.h"

#include <vector>

class wxMenuBar;

namespace worldmap {

// Menu 3, shown with a map open, and menu 2, without.
wxMenuBar* makeMapMenu();
wxMenuBar* makeNoMapMenu();

// New, Open, Save, Print, About, then the terrains Open, Forest, Rough,
// Mountains and Water.
std::vector<platform::ui::ToolButton> toolButtons();

}  // namespace worldmap
