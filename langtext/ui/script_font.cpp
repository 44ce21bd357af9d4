/*
 * Registers the font file from the data folder as a private font of this process.
 */
#include "script_font.h"

#include "resources.h"

#include <wx/font.h>

namespace langtext::ui {

bool loadScriptFont()
{
    const auto file = platform::ui::dataFolder() / "fonts" / "Zelvorith-NQA.ttf";
    return wxFont::AddPrivateFont(file.string());
}

}  // namespace langtext::ui
