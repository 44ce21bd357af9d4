#pragma once

#include "dialog.h"

#include <string>

namespace platform::ui {

// A program's About box: its icon, a version line, the authors and OK.
class AboutDialog : public Dialog {
public:
    AboutDialog(wxWindow* parent, const Resources& resources, int iconId, const std::string& caption,
                const std::string& versionLine);

    static constexpr int kIconItem = 1000;
    static constexpr int kVersionItem = 1001;
    static constexpr int kAuthorsItem = 1002;
};

}  // namespace platform::ui
