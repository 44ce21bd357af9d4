#pragma once

#include "dialog.h"

class TBODY;

namespace viewer {

class CBodyListBox;

// How long a ship under constant acceleration needs between two bodies of a
// system, and from the first out to one, ten and a hundred of its diameters.
class CTravelTimesDlg : public platform::ui::Dialog {
public:
    static constexpr int FROM_LIST = 1076, TO_LIST = 1003;
    static constexpr int UP = 1077, DOWN = 1078, MANEUVER = 1084;
    static constexpr int TIME = 1080, TO_ORBIT = 1081, TO_10_DIAMETERS = 1082, TO_100_DIAMETERS = 1083;

    CTravelTimesDlg(TBODY& body, wxWindow* parent);

    CBodyListBox* fromList() const { return from_; }
    CBodyListBox* toList() const { return to_; }
    double gravities() const { return gravities_; }
    // Reads the acceleration and shows the times.
    void Compute();

private:
    void onInitDialog() override;
    void doDataExchange(platform::ui::DataExchange& exchange) override;
    void step(double (*next)(double));

    TBODY& body_;
    TBODY& root_;
    CBodyListBox* from_ = nullptr;
    CBodyListBox* to_ = nullptr;
    double gravities_ = 1.0;
};

}  // namespace viewer
