#pragma once

#include "dialog.h"
#include "mainworld_edit.h"

class TMAINWORLD;

namespace viewer {

// Edits a main world's name, profile digits, counts, stars and facilities on
// working copies, written back only by "OK".
class CMainworldEditDlg : public platform::ui::Dialog {
public:
    static constexpr int NAME_EDIT = 1006;

    CMainworldEditDlg(TMAINWORLD& world, wxWindow* parent);

    MainworldEdit& edit() { return edit_; }
    // The texts and the star controls' states anew from the working values.
    void refreshTexts();

private:
    void onInitDialog() override;
    // The name and the check boxes into the working values.
    void takeControls();
    void onOk(wxCommandEvent& event);
    void onCheck(wxCommandEvent& event);

    MainworldEdit edit_;
};

}  // namespace viewer
