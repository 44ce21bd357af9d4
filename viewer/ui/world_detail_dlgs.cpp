#include "world_detail_dlgs.h"

#include "dialog_controls.h"
#include "world_details.h"

#include "dialog_units.h"

#include "orbits/bodyworld.h"

#include <wx/listbox.h>

#include <algorithm>
#include <memory>

namespace viewer {
namespace {

using platform::ui::ControlKind;

constexpr int WIDTH = 252;
constexpr int ROW = 12;
constexpr int GAP = 6;

platform::ui::DialogTemplate detailTemplate(const char* caption)
{
    return {caption, WIDTH, 40, false, {{ControlKind::DefaultPushButton, wxID_OK, 5, 5, 50, 14, "OK"}}};
}

}  // namespace

CWorldDetailsDlg::CWorldDetailsDlg(const char* caption, TBODYWORLD& world, wxWindow* parent, int labelWidth)
    : Dialog(parent, detailTemplate(caption), platform::ui::programResources("stelview")),
      world_(world),
      labelWidth_(labelWidth)
{
    row("Planet:", 1006);
}

void CWorldDetailsDlg::row(std::string_view label, int valueId, int labelId)
{
    const int valueX = labelWidth_ + GAP;
    addText(*this, labelId, label, 0, y_, labelWidth_, 10, wxALIGN_RIGHT);
    addText(*this, valueId, "", valueX, y_, WIDTH - valueX - 5, 10, wxALIGN_LEFT);
    y_ += ROW;
}

void CWorldDetailsDlg::coded(std::string_view label, int codeId, int descriptionId)
{
    const int valueX = labelWidth_ + GAP;
    addText(*this, wxID_ANY, label, 0, y_, labelWidth_, 10, wxALIGN_RIGHT);
    addText(*this, codeId, "", valueX, y_, 8, 10, wxALIGN_LEFT);
    addText(*this, descriptionId, "", valueX + 12, y_, WIDTH - valueX - 17, 10, wxALIGN_LEFT);
    y_ += ROW;
}

void CWorldDetailsDlg::heading(std::string_view text)
{
    addText(*this, wxID_ANY, text, 5, y_, WIDTH - 10, 10, wxALIGN_LEFT);
    y_ += ROW;
}

void CWorldDetailsDlg::centred(int id)
{
    addText(*this, id, "", 5, y_, WIDTH - 10, 10, wxALIGN_CENTRE_HORIZONTAL);
    y_ += ROW;
}

void CWorldDetailsDlg::finish(const DetailTexts& texts)
{
    // Alone in the dialog at first, the button was stretched over it.
    wxWindow* ok = item(wxID_OK);
    const wxRect place = dialogRect(5, y_ + 4, 50, 14);
    ok->SetSize(place.x, place.y, place.width, std::max(place.height, ok->GetBestSize().y));
    SetClientSize(platform::ui::unitsToPixelsX(WIDTH), ok->GetRect().GetBottom() + platform::ui::unitsToPixelsY(5));
    for (const DetailText& t : texts)
        setItemText(t.id, t.text);
}

CSizeDetailsDlg::CSizeDetailsDlg(TBODYWORLD& world, wxWindow* parent) : CWorldDetailsDlg("Size Details", world, parent)
{
    row("Diameter:", 1007);
    row("Mass:", 1008);
    row("Density:", 1009);
    row("Core:", 1010);
    row("Day:", 1011);
    row("Year:", 1012);
    row("Seismic Stress:", 1013);
    finish(sizeDetails(world_));
}

CAtmosphereDetailsDlg::CAtmosphereDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg("Atmosphere Details", world, parent)
{
    row("Taint:", 1014);
    row("Pressure:", 1015);
    row("Native life:", 1016);
    row("Temp:", 1017);
    finish(atmosphereDetails(world_));
}

CHydrosphereDetailsDlg::CHydrosphereDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg("Hydrosphere Details", world, parent, 60)
{
    row("Taint:", 1014);
    const int labels[4] = {1019, 1020, 1021, 1022};
    const int values[4] = {1023, 1024, 1025, 1018};
    for (int k = 0; k < 4; ++k)
        row("", values[k], labels[k]);
    row("Plates:", 1027);
    row("Volcanoes:", 1026);
    // Sixteen resources in two columns of eight.
    for (int r = 0; r < 16; ++r) {
        const int column = r / 8, top = y() + ROW * (r % 8);
        const int label = column == 0 ? 1028 + 2 * r : 1044 + 2 * (r - 8);
        addText(*this, label, "", 5 + 122 * column, top, 100, 10, wxALIGN_RIGHT);
        addText(*this, label + 1, "", 109 + 122 * column, top, 10, 10, wxALIGN_LEFT);
    }
    y() += 8 * ROW;
    row("Weather Control:", 1060);
    finish(hydrosphereDetails(world_));
}

CPopulationDetailsDlg::CPopulationDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg("Population Details", world, parent, 62), customs_(customsOf(world))
{
    row("Total:", 1030);
    const int labels[4] = {1031, 1032, 1033, 1034};
    const int values[4] = {1037, 1036, 1035, 1026};
    for (int k = 0; k < 4; ++k)
        row("", values[k], labels[k]);
    row("Progressiveness:", 1027);
    row("Aggressiveness:", 1028);
    row("Extensiveness:", 1029);
    addText(*this, wxID_ANY, "Customs:", 0, y(), 62, 10, wxALIGN_RIGHT);
    const wxRect place = dialogRect(62 + GAP, y(), WIDTH - 62 - GAP - 5, 4 * ROW);
    new wxListBox(this, CUSTOMS_LIST, place.GetPosition(), place.GetSize(), 0, nullptr,
                  wxLB_SORT | wxLB_SINGLE | wxBORDER_SIMPLE | wxVSCROLL);
    y() += 4 * ROW + 2;
    finish(populationDetails(world_));
}

void CPopulationDetailsDlg::onInitDialog()
{
    auto* list = static_cast<wxListBox*>(item(CUSTOMS_LIST));
    for (const std::string& custom : customs_)
        list->Append(wxString::FromUTF8(custom));
}

CGovernmentDetailsDlg::CGovernmentDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg("Government Details", world, parent)
{
    row("Govrnmnt:", 1016);
    heading("Government Branches:");
    for (int id : {1039, 1040, 1041})
        centred(id);
    heading("Religion:");
    row("God View:", 1017);
    row("Spiritl Aim:", 1018);
    row("Dev Req:", 1019);
    row("Organstn:", 1020);
    row("Formality:", 1021);
    row("Miss Ferv:", 1022);
    finish(governmentDetails(world_));
}

CLawDetailsDlg::CLawDetailsDlg(TBODYWORLD& world, wxWindow* parent) : CWorldDetailsDlg("Law Details", world, parent)
{
    coded("Law Level:", 1040, 1018);
    coded("Weapons:", 1041, 1019);
    coded("Trade:", 1042, 1020);
    coded("Criminal:", 1043, 1021);
    coded("Civil:", 1044, 1022);
    coded("Freedom:", 1045, 1023);
    finish(lawDetails(world_));
}

CTechDetailDlg::CTechDetailDlg(TBODYWORLD& world, wxWindow* parent) : CWorldDetailsDlg("Tech Detail", world, parent)
{
    coded("HighComn:", 1054, 1055);
    coded("LowComn:", 1056, 1057);
    coded("Energy:", 1058, 1059);
    coded("Comp/Rob:", 1060, 1061);
    coded("Commo:", 1062, 1063);
    coded("Medical:", 1064, 1065);
    coded("Environ:", 1046, 1024);
    coded("Land:", 1047, 1025);
    coded("Water:", 1048, 1026);
    coded("Air:", 1049, 1027);
    coded("Space:", 1050, 1028);
    coded("Pers Mil:", 1051, 1029);
    coded("Heavy Mil:", 1052, 1030);
    coded("Novelty:", 1053, 1031);
    finish(techDetails(world_));
}

void RunWorldDetails(int button, TBODYWORLD& world, wxWindow* parent)
{
    std::unique_ptr<CWorldDetailsDlg> dialog;
    switch (button) {
    case 1138: dialog = std::make_unique<CSizeDetailsDlg>(world, parent); break;
    case 1010: dialog = std::make_unique<CAtmosphereDetailsDlg>(world, parent); break;
    case 1012: dialog = std::make_unique<CHydrosphereDetailsDlg>(world, parent); break;
    case 1014: dialog = std::make_unique<CPopulationDetailsDlg>(world, parent); break;
    case 1016: dialog = std::make_unique<CGovernmentDetailsDlg>(world, parent); break;
    case 1018: dialog = std::make_unique<CLawDetailsDlg>(world, parent); break;
    case 1020: dialog = std::make_unique<CTechDetailDlg>(world, parent); break;
    default: return;
    }
    dialog->ShowModal();
}

}  // namespace viewer
