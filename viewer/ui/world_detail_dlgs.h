#pragma once

#include "dialog.h"
#include "world_details.h"

#include <string>
#include <vector>

class TBODYWORLD;

namespace viewer {

// The one design of the seven detail dialogs of a world: "Planet:" and the
// world's name first, then rows of labels and values 12 units apart, "OK" at
// the bottom left. The texts are made once, at construction.
class CWorldDetailsDlg : public platform::ui::Dialog {
protected:
    // The dialog of a template with "OK" below the rows, ending 5 units below
    // that button however high GTK draws it, and showing the texts.
    CWorldDetailsDlg(const platform::ui::DialogTemplate& dialogTemplate, const DetailTexts& texts, wxWindow* parent);
};

class CSizeDetailsDlg : public CWorldDetailsDlg {
public:
    CSizeDetailsDlg(TBODYWORLD& world, wxWindow* parent);
};

class CAtmosphereDetailsDlg : public CWorldDetailsDlg {
public:
    CAtmosphereDetailsDlg(TBODYWORLD& world, wxWindow* parent);
};

class CHydrosphereDetailsDlg : public CWorldDetailsDlg {
public:
    CHydrosphereDetailsDlg(TBODYWORLD& world, wxWindow* parent);
};

class CPopulationDetailsDlg : public CWorldDetailsDlg {
public:
    static constexpr int CUSTOMS_LIST = 1038;
    CPopulationDetailsDlg(TBODYWORLD& world, wxWindow* parent);

private:
    void onInitDialog() override;
    std::vector<std::string> customs_;
};

class CGovernmentDetailsDlg : public CWorldDetailsDlg {
public:
    CGovernmentDetailsDlg(TBODYWORLD& world, wxWindow* parent);
};

class CLawDetailsDlg : public CWorldDetailsDlg {
public:
    CLawDetailsDlg(TBODYWORLD& world, wxWindow* parent);
};

class CTechDetailDlg : public CWorldDetailsDlg {
public:
    CTechDetailDlg(TBODYWORLD& world, wxWindow* parent);
};

// Runs the detail dialog of the Expanded System's button (1138 Size, 1010
// Atmosphere, 1012 Hydrosphere, 1014 Population, 1016 Government, 1018 Law,
// 1020 Tech) modally for the world.
void RunWorldDetails(int button, TBODYWORLD& world, wxWindow* parent);

}  // namespace viewer
