#pragma once

namespace langtext::ui {

// Adds the shipped script font (data/fonts/Zelvorith-NQA.ttf) to the fonts
// the program may ask for by name; false when it cannot be loaded.
bool loadScriptFont();

}  // namespace langtext::ui
