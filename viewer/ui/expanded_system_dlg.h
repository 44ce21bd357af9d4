#pragma once

#include "dialog.h"

class TBODY;
class TSYSTEM;

namespace viewer {

class CBodyListBox;
class COrbitDiagramWnd;

// One system in full: its bodies as a list or as an orbit diagram in the
// same place, the shown body's profile digit by digit, and the world detail
// dialogs behind seven buttons. Borrows the system from its caller.
class CExpandedSystemDlg : public platform::ui::Dialog {
public:
    static constexpr int LIST = 1002;
    static constexpr int MODE_BUTTON = 1066;

    CExpandedSystemDlg(TSYSTEM& system, wxWindow* parent);

    CBodyListBox* list() const { return list_; }
    COrbitDiagramWnd* diagram() const { return diagram_; }
    // The mode button's action.
    void SwitchMode();
    // The world detail dialog behind one of the seven buttons, for the list's selection.
    void OpenDetails(int button);

private:
    void onInitDialog() override;
    void ShowDetails(TBODY* body);

    TSYSTEM& system_;
    CBodyListBox* list_ = nullptr;
    COrbitDiagramWnd* diagram_ = nullptr;
};

}  // namespace viewer
