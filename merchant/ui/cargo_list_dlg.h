#pragma once

#include "cargo_list.h"
#include "dialog.h"

namespace stelaid {

// The cargo, freight or hold list: buy or sell the selected lines; the
// dialog stays open until Exit.
class CCargoListDlg : public platform::ui::Dialog {
public:
    CCargoListDlg(wxWindow* parent, merchant::ShipDocument& document, merchant::ListMode mode);

    const merchant::CargoList& list() const { return list_; }

protected:
    void onInitDialog() override;

private:
    void fill();
    void readSelection();
    void UpdateTotals();
    void ProcessSelection();

    merchant::CargoList list_;
};

}  // namespace stelaid
