#pragma once

#include "dialog.h"

namespace viewer {

// Set View Radius: the map's radii across and down, each from 0 to the most
// that the map shows.
class CViewRadiusDlg : public platform::ui::Dialog {
public:
    static constexpr int X_EDIT = 1135, Y_EDIT = 1002;

    CViewRadiusDlg(wxWindow* parent, int rx, int ry, int maxX, int maxY);

    int radiusX() const { return rx_; }
    int radiusY() const { return ry_; }

private:
    void doDataExchange(platform::ui::DataExchange& dx) override;

    int rx_, ry_;
    int maxX_, maxY_;
};

}  // namespace viewer
