#pragma once

#include "dialog.h"
#include "world_details.h"

#include <string>
#include <string_view>
#include <vector>

class TBODYWORLD;

namespace viewer {

// The one design of the seven detail dialogs of a world: "Planet:" and the
// world's name first, then rows of labels and values 12 units apart, "OK" at
// the bottom left. The texts are made once, at construction.
class CWorldDetailsDlg : public platform::ui::Dialog {
protected:
    // Labels end `labelWidth` units from the left edge, values begin 6 units
    // further: 36 unless a label of the dialog needs more.
    CWorldDetailsDlg(const char* caption, TBODYWORLD& world, wxWindow* parent, int labelWidth = 36);

    // A right-aligned label (an id for a label the world decides) and its value.
    void row(std::string_view label, int valueId, int labelId = wxID_ANY);
    // A label, a one-character code and a description.
    void coded(std::string_view label, int codeId, int descriptionId);
    void heading(std::string_view text);
    void centred(int id);
    // Places "OK" below the rows and fits the dialog, then shows the texts.
    void finish(const DetailTexts& texts);
    // The next row's top, in dialog units.
    int& y() { return y_; }

    TBODYWORLD& world_;

private:
    int labelWidth_;
    int y_ = 5;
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
