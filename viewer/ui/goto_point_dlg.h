#pragma once

#include "viewer_settings.h"

#include "dialog.h"

namespace viewer {

// Goto Point: the place the map goes to; without a third dimension the Z
// field is hidden and the place keeps its z.
class CGotoPointDlg : public platform::ui::Dialog {
public:
    static constexpr int X_EDIT = 1000, Y_EDIT = 1001, Z_EDIT = 1002, Z_LABEL = 1136;

    CGotoPointDlg(wxWindow* parent, const Position& start, int dimensionality);

    Position place() const { return {x_, y_, z_}; }

private:
    void onInitDialog() override;
    void doDataExchange(platform::ui::DataExchange& dx) override;

    int x_, y_, z_;
    int dimensionality_;
};

}  // namespace viewer
