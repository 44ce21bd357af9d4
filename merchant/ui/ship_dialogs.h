#pragma once

#include "destination_list.h"
#include "dialog.h"
#include "ship_figures.h"

#include <deque>
#include <string>

namespace stelaid {

// Ship Statistics: the ship's name and figures; on OK they are the dialog's values.
class CShipStatsDlg : public platform::ui::Dialog {
public:
    CShipStatsDlg(wxWindow* parent, std::string name, const merchant::ShipFigures& figures);

    std::string name;
    merchant::ShipFigures figures;

protected:
    void onInitDialog() override;
    void doDataExchange(platform::ui::DataExchange& dx) override;
};

// Crew Stats: the seven skills, each 0 to 8.
class CCrewSkillsDlg : public platform::ui::Dialog {
public:
    CCrewSkillsDlg(wxWindow* parent, const merchant::ShipFigures& figures);

    merchant::ShipFigures figures;

protected:
    void onInitDialog() override;
    void doDataExchange(platform::ui::DataExchange& dx) override;
};

// Select Destination: the systems in jump range; OK or a double click makes
// the chosen one the destination.
class CDestinationDlg : public platform::ui::Dialog {
public:
    CDestinationDlg(wxWindow* parent, merchant::ShipDocument& document);

protected:
    void onInitDialog() override;

private:
    void choose();

    merchant::DestinationList list_;
};

// Accounts: a copy of the ledger, newest first.
class CAccountsDlg : public platform::ui::Dialog {
public:
    CAccountsDlg(wxWindow* parent, std::deque<std::string> lines);

protected:
    void onInitDialog() override;

private:
    std::deque<std::string> lines_;
};

// Undelivered Cargo: OK pays, "&Ditch" ends with ID_DITCH, Cancel stops the jump.
class CUndeliveredDlg : public platform::ui::Dialog {
public:
    CUndeliveredDlg(wxWindow* parent, const std::string& line, const std::string& cost);
};

}  // namespace stelaid
