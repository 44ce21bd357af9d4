#pragma once

#include "dialog.h"
#include "quick_generators.h"

#include <string>

namespace stelaid {

// Quick Words: the words in a read-only field.
class CQuickWordsDlg : public platform::ui::Dialog {
public:
    CQuickWordsDlg(wxWindow* parent, const std::string& text);
};

// Quick NPC: its profile, age and number of skills; "&Again..." closes it
// with Cancel, so that another is drawn.
class CQuickNpcDlg : public platform::ui::Dialog {
public:
    CQuickNpcDlg(wxWindow* parent, const merchant::QuickNpc& npc);
};

}  // namespace stelaid
