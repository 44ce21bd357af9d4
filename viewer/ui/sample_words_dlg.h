#pragma once

#include "dialog.h"

class TMAINWORLD;

namespace viewer {

// A hundred names drawn from a main world's language, and the next hundred
// at each "&More" (also Escape and the window's close); only "OK" closes.
class CSampleWordsDlg : public platform::ui::Dialog {
public:
    static constexpr int LIST = 1067;
    static constexpr int MORE = wxID_CANCEL;

    CSampleWordsDlg(TMAINWORLD& world, wxWindow* parent);

    void Fill();

private:
    void onInitDialog() override { Fill(); }

    TMAINWORLD& world_;
};

}  // namespace viewer
