#pragma once

#include "sector_names.h"

#include "dialog.h"

#include <string>

namespace viewer {

// The Sector or Subsector dialog: a new name for the place's sector or
// subsector, at most as long as its record keeps.
class CSectorNameDlg : public platform::ui::Dialog {
public:
    static constexpr int NAME_EDIT = 1137;

    CSectorNameDlg(wxWindow* parent, NameKind kind, std::string name);

    const std::string& name() const { return name_; }

private:
    void doDataExchange(platform::ui::DataExchange& dx) override;

    std::string name_;
};

}  // namespace viewer
