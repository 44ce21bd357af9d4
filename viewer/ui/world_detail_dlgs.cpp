/*
 * Builds the detail dialogs of a world from code. DetailLayout stacks labels and values into a
 * template, one function per dialog decides the rows and control ids, and CWorldDetailsDlg creates
 * the controls and puts each text into the control with its id. The ids in a template therefore
 * have to agree with those in the matching DetailTexts; they are unique within one dialog only,
 * and several return elsewhere with another meaning. RunWorldDetails chooses the dialog by button
 * id.
 */
#include "world_detail_dlgs.h"

#include "world_details.h"

#include "dialog_units.h"

#include "orbits/bodyworld.h"

#include <wx/listbox.h>

#include <memory>
#include <string_view>

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::DialogTemplate;
using platform::ui::kNoId;

// Sizes are in dialog units. Values end 5 units before this width: with labels 36 wide they run
// from 42 to 247.
constexpr int WIDTH = 252;
constexpr int ROW = 12;
constexpr int GAP = 6;
// The customs list of the population's dialog: right of its label, four rows high.
constexpr int CUSTOMS_LABEL_WIDTH = 62, CUSTOMS_TOP = 5 + 9 * ROW;

// The controls of a detail dialog, laid out row by row before it is made.
class DetailLayout {
public:
    // Labels end `labelWidth` units from the left edge, values begin 6 units
    // further: 36 unless a label of the dialog needs more.
    explicit DetailLayout(const char* caption, int labelWidth = 36)
        : t_{caption, WIDTH, 40, false, {{ControlKind::DefaultPushButton, wxID_OK, 5, 5, 50, 14, "OK"}}},
          labelWidth_(labelWidth)
    {
        // Each layout opens with this row, at y 5, so the rows that a template function adds begin
        // at 17.
        row("Planet:", 1006);
    }

    // A right-aligned label (an id for a label the world decides) and its value.
    void row(std::string_view label, int valueId, int labelId = kNoId)
    {
        text(labelId, label, 0, y_, labelWidth_, platform::ui::kRightAligned);
        text(valueId, {}, valueX(), y_, WIDTH - valueX() - 5);
        y_ += ROW;
    }
    // A label, a one-character code and a description.
    void coded(std::string_view label, int codeId, int descriptionId)
    {
        text(kNoId, label, 0, y_, labelWidth_, platform::ui::kRightAligned);
        text(codeId, {}, valueX(), y_, 8);
        // The code takes 8 units and the description starts 12 after it, ending at the same right
        // edge as the values of row.
        text(descriptionId, {}, valueX() + 12, y_, WIDTH - valueX() - 17);
        y_ += ROW;
    }
    void heading(std::string_view label)
    {
        text(kNoId, label, 5, y_, WIDTH - 10);
        y_ += ROW;
    }
    void centred(int id)
    {
        text(id, {}, 5, y_, WIDTH - 10, platform::ui::kCentred);
        y_ += ROW;
    }
    // A one-line text anywhere.
    void text(int id, std::string_view label, int x, int y, int cx, unsigned style = 0)
    {
        t_.controls.push_back({ControlKind::Label, id, x, y, cx, 10, std::string(label), style});
    }
    // The next row's top, in dialog units.
    int& y() { return y_; }

    // The template with "OK" below the rows.
    DialogTemplate finished()
    {
        // The button was put in first by the constructor, so front() is still the button however
        // many rows followed. With eight rows y_ is 5 + 96 = 101, the button lands at 105 and the
        // dialog is 124 high.
        t_.controls.front().y = y_ + 4;
        t_.cy = y_ + 4 + 14 + 5;
        return t_;
    }

private:
    int valueX() const { return labelWidth_ + GAP; }

    // Members are initialised in this order, and y_ has its 5 before the constructor body adds the
    // first row.
    DialogTemplate t_;
    int labelWidth_;
    int y_ = 5;
};

DialogTemplate sizeTemplate()
{
    DetailLayout l("Size Details");
    l.row("Diameter:", 1007);
    l.row("Mass:", 1008);
    l.row("Density:", 1009);
    l.row("Core:", 1010);
    l.row("Day:", 1011);
    l.row("Year:", 1012);
    l.row("Seismic Stress:", 1013);
    return l.finished();
}

DialogTemplate atmosphereTemplate()
{
    DetailLayout l("Atmosphere Details");
    l.row("Taint:", 1014);
    l.row("Pressure:", 1015);
    l.row("Native life:", 1016);
    l.row("Temp:", 1017);
    return l.finished();
}

DialogTemplate hydrosphereTemplate()
{
    DetailLayout l("Hydrosphere Details", 60);
    l.row("Taint:", 1014);
    // Labels and values pair up by index, and the value ids do not run in order. The labels are
    // left empty here and get their words by id with the other texts.
    const int labels[4] = {1019, 1020, 1021, 1022};
    const int values[4] = {1023, 1024, 1025, 1018};
    for (int k = 0; k < 4; ++k)
        l.row("", values[k], labels[k]);
    l.row("Plates:", 1027);
    l.row("Volcanoes:", 1026);
    // Sixteen resources in two columns of eight.
    for (int r = 0; r < 16; ++r) {
        // The row position stays put during the loop, and r alone gives the place: r = 9 is the
        // second row of the right column.
        const int column = r / 8, top = l.y() + ROW * (r % 8);
        // Each resource takes two ids, the label's and the next one for its value. They run from
        // 1028 to 1059 across both columns, just short of 1060 below.
        const int label = column == 0 ? 1028 + 2 * r : 1044 + 2 * (r - 8);
        l.text(label, {}, 5 + 122 * column, top, 100, platform::ui::kRightAligned);
        l.text(label + 1, {}, 109 + 122 * column, top, 10);
    }
    // Moves past the eight lines of both columns, which text() did not count.
    l.y() += 8 * ROW;
    l.row("Weather Control:", 1060);
    return l.finished();
}

DialogTemplate populationTemplate()
{
    DetailLayout l("Population Details", CUSTOMS_LABEL_WIDTH);
    l.row("Total:", 1030);
    const int labels[4] = {1031, 1032, 1033, 1034};
    const int values[4] = {1037, 1036, 1035, 1026};
    for (int k = 0; k < 4; ++k)
        l.row("", values[k], labels[k]);
    l.row("Progressiveness:", 1027);
    l.row("Aggressiveness:", 1028);
    l.row("Extensiveness:", 1029);
    // CUSTOMS_TOP counts the nine rows above, "Planet:" included: 5 + 9 * 12 = 113. Adding or
    // removing a row up there means changing that constant too, since the list box is placed by it
    // as well.
    l.text(kNoId, "Customs:", 0, CUSTOMS_TOP, CUSTOMS_LABEL_WIDTH, platform::ui::kRightAligned);
    // Leaves the height of the list and 2 units more, so the next free position is 163 and "OK"
    // lands at 167.
    l.y() = CUSTOMS_TOP + 4 * ROW + 2;
    return l.finished();
}

DialogTemplate governmentTemplate()
{
    DetailLayout l("Government Details");
    l.row("Govrnmnt:", 1016);
    l.heading("Government Branches:");
    for (int id : {1039, 1040, 1041})
        l.centred(id);
    l.heading("Religion:");
    l.row("God View:", 1017);
    l.row("Spiritl Aim:", 1018);
    l.row("Dev Req:", 1019);
    l.row("Organstn:", 1020);
    l.row("Formality:", 1021);
    l.row("Miss Ferv:", 1022);
    return l.finished();
}

DialogTemplate lawTemplate()
{
    DetailLayout l("Law Details");
    l.coded("Law Level:", 1040, 1018);
    l.coded("Weapons:", 1041, 1019);
    l.coded("Trade:", 1042, 1020);
    l.coded("Criminal:", 1043, 1021);
    l.coded("Civil:", 1044, 1022);
    l.coded("Freedom:", 1045, 1023);
    return l.finished();
}

DialogTemplate techTemplate()
{
    DetailLayout l("Tech Detail");
    // The ids of the first six rows alternate between code and description; from "Environ:" on,
    // codes count up from 1046 and descriptions from 1024.
    l.coded("HighComn:", 1054, 1055);
    l.coded("LowComn:", 1056, 1057);
    l.coded("Energy:", 1058, 1059);
    l.coded("Comp/Rob:", 1060, 1061);
    l.coded("Commo:", 1062, 1063);
    l.coded("Medical:", 1064, 1065);
    l.coded("Environ:", 1046, 1024);
    l.coded("Land:", 1047, 1025);
    l.coded("Water:", 1048, 1026);
    l.coded("Air:", 1049, 1027);
    l.coded("Space:", 1050, 1028);
    l.coded("Pers Mil:", 1051, 1029);
    l.coded("Heavy Mil:", 1052, 1030);
    l.coded("Novelty:", 1053, 1031);
    return l.finished();
}

}  // namespace

CWorldDetailsDlg::CWorldDetailsDlg(const DialogTemplate& dialogTemplate, const DetailTexts& texts, wxWindow* parent)
    : Dialog(parent, dialogTemplate, platform::ui::programResources("stelview"))
{
    // The width stays; the height follows the button's real place in pixels, not the template's
    // figure.
    SetClientSize(GetClientSize().x, item(wxID_OK)->GetRect().GetBottom() + platform::ui::unitsToPixelsY(5));
    for (const DetailText& t : texts)
        setItemText(t.id, t.text);
}

CSizeDetailsDlg::CSizeDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(sizeTemplate(), sizeDetails(world), parent)
{
}

CAtmosphereDetailsDlg::CAtmosphereDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(atmosphereTemplate(), atmosphereDetails(world), parent)
{
}

CHydrosphereDetailsDlg::CHydrosphereDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(hydrosphereTemplate(), hydrosphereDetails(world), parent)
{
}

// The texts are made before the base constructor runs and are only needed during it. The customs
// are kept in a member, because the list is filled later, in onInitDialog.
CPopulationDetailsDlg::CPopulationDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(populationTemplate(), populationDetails(world), parent), customs_(customsOf(world))
{
    const int x = CUSTOMS_LABEL_WIDTH + GAP;
    const wxRect place = platform::ui::unitsToPixels(x, CUSTOMS_TOP, WIDTH - x - 5, 4 * ROW);
    // The parent window owns the list box and deletes it. wxLB_SORT shows the customs
    // alphabetically, whatever their order in customs_.
    new wxListBox(this, CUSTOMS_LIST, place.GetPosition(), place.GetSize(), 0, nullptr,
                  wxLB_SORT | wxLB_SINGLE | wxBORDER_SIMPLE | wxVSCROLL);
}

void CPopulationDetailsDlg::onInitDialog()
{
    // The cast relies on the constructor having made this id a wxListBox.
    auto* list = static_cast<wxListBox*>(item(CUSTOMS_LIST));
    for (const std::string& custom : customs_)
        list->Append(wxString::FromUTF8(custom));
}

CGovernmentDetailsDlg::CGovernmentDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(governmentTemplate(), governmentDetails(world), parent)
{
}

CLawDetailsDlg::CLawDetailsDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(lawTemplate(), lawDetails(world), parent)
{
}

CTechDetailDlg::CTechDetailDlg(TBODYWORLD& world, wxWindow* parent)
    : CWorldDetailsDlg(techTemplate(), techDetails(world), parent)
{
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
    // Any other id opens nothing.
    default: return;
    }
    dialog->ShowModal();
}

}  // namespace viewer
