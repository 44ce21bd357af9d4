/*
 * Shows a system's bodies as a list or a diagram, with the chosen body's details beside them. The
 * constructor builds the controls and handlers, and onInitDialog fills the list and creates the
 * diagram from the same root. Selecting in the list or moving the diagram's focus leads to
 * ShowDetails, which rewrites the texts. SwitchMode carries the current body from one view to the
 * other, and OpenDetails passes a row's button id on to the world detail dialogs.
 */
#include "expanded_system_dlg.h"

#include "body_list_box.h"
#include "library_wait.h"
#include "orbit_diagram_wnd.h"
#include "system_details.h"
#include "world_detail_dlgs.h"

#include "dialog_units.h"

#include "orbits/bodystar.h"
#include "orbits/bodyworld.h"
#include "universe/system.h"

#include <wx/button.h>

#include <array>

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

constexpr int KIND_TEXT = 1023, NAME_TEXT = 1006, PROFILE_TEXT = 1007, TRADE_TEXT = 1022;
constexpr int STARPORT_LABEL = 1004;
// The label or button of each digit's row, and its description.
constexpr std::array<int, 8> ROW_LABELS = {STARPORT_LABEL, 1138, 1010, 1012, 1014, 1016, 1018, 1020};
// Runs parallel to ROW_LABELS: index k in both arrays names the same row, and the order must match
// that of the shortNames and descriptions they are filled from.
constexpr std::array<int, 8> DESCRIPTIONS = {1005, 1009, 1011, 1013, 1015, 1017, 1019, 1021};

platform::ui::DialogTemplate expandedTemplate()
{
    platform::ui::DialogTemplate t{"Expanded System", 330, 170, false, {}};
    t.controls.push_back({ControlKind::DefaultPushButton, wxID_OK, 205, 5, 50, 14, "OK"});
    t.controls.push_back({ControlKind::PushButton, CExpandedSystemDlg::MODE_BUTTON, 264, 5, 50, 14, "3D Mode"});
    t.controls.push_back({ControlKind::Label, kNoId, 175, 36, 30, 10, "Name:"});
    t.controls.push_back({ControlKind::Label, 1003, 5, 5, 190, 10, {}});
    t.controls.push_back({ControlKind::Label, KIND_TEXT, 175, 24, 150, 10, {}});
    t.controls.push_back({ControlKind::Label, NAME_TEXT, 205, 36, 120, 10, {}});
    t.controls.push_back({ControlKind::Label, PROFILE_TEXT, 175, 48, 150, 10, {}});
    t.controls.push_back({ControlKind::Label, STARPORT_LABEL, 175, 60, 30, 10, {}});
    // Row k stands at 60 + 12k, so the eight rows run from 60 to 144 and leave 156 for the trade
    // codes.
    for (std::size_t k = 0; k < DESCRIPTIONS.size(); ++k)
        t.controls.push_back({ControlKind::Label, DESCRIPTIONS[k], 205, 60 + 12 * static_cast<int>(k), 120, 10, {}});
    t.controls.push_back({ControlKind::Label, TRADE_TEXT, 174, 156, 150, 10, {}});
    return t;
}

}  // namespace

CExpandedSystemDlg::CExpandedSystemDlg(TSYSTEM& system, wxWindow* parent)
    : Dialog(parent, expandedTemplate(), platform::ui::programResources("stelview")), system_(system)
{
    // Flat buttons, so that they keep to their rows.
    for (std::size_t k = 1; k < ROW_LABELS.size(); ++k) {
        const wxRect place = platform::ui::unitsToPixels(175, 60 + 12 * static_cast<int>(k), 30, 11);
        new wxButton(this, ROW_LABELS[k], wxString(), place.GetPosition(), place.GetSize(), wxBORDER_NONE);
    }
    const SystemHeading heading = systemHeading(system_);
    setItemText(1003, heading.line);
    // Has to follow the loop above, which creates seven of the eight items named here.
    for (std::size_t k = 0; k < ROW_LABELS.size(); ++k)
        setItemText(ROW_LABELS[k], heading.shortNames[k]);
    list_ = new CBodyListBox(this, LIST, platform::ui::unitsToPixels(5, 20, 165, 145));
    list_->setOnSelect([this] { ShowDetails(list_->SelectedBody()); });
    onCommand(MODE_BUTTON, whenLibraryFreeFor(this, [this] { SwitchMode(); }));
    // The lambda captures k by value, so each button keeps its own row after the loop has ended.
    for (std::size_t k = 1; k < ROW_LABELS.size(); ++k)
        onCommand(ROW_LABELS[k], whenLibraryFreeFor(this, [this, k] { OpenDetails(ROW_LABELS[k]); }));
}

void CExpandedSystemDlg::onInitDialog()
{
    TBODY* root = system_.SYSTEMROOT();
    list_->Fill(root);
    ShowDetails(list_->SelectedBody());
    // Covers exactly the list's rectangle, so the two views can replace each other. Until this
    // line diagram_ is null, and SwitchMode must not be called before it.
    diagram_ = new COrbitDiagramWnd(this, list_->GetRect());
    diagram_->Hide();
    diagram_->diagram().Start(root);
    // Installed after Start, so nothing Start does can reach this handler.
    diagram_->setOnFocus(whenLibraryFreeFor(this, [this] { ShowDetails(diagram_->diagram().focus()); }));
}

void CExpandedSystemDlg::ShowDetails(TBODY* body)
{
    if (!body)
        return;
    // A body without details leaves the previous body's texts standing.
    const auto details = bodyDetails(*body);
    if (!details)
        return;
    setItemText(KIND_TEXT, details->kind);
    setItemText(NAME_TEXT, details->name);
    setItemText(PROFILE_TEXT, details->profile);
    for (std::size_t k = 0; k < DESCRIPTIONS.size(); ++k)
        setItemText(DESCRIPTIONS[k], details->descriptions[k]);
    setItemText(TRADE_TEXT, details->tradeCodes);
}

void CExpandedSystemDlg::SwitchMode()
{
    // The button's caption is the only record of the mode and names the view a click leads to: "3D
    // Mode" means that the list is showing. Changing the caption elsewhere would upset this test.
    if (itemText(MODE_BUTTON) != "List Mode") {
        list_->Hide();
        diagram_->Show();
        setItemText(MODE_BUTTON, "List Mode");
        diagram_->diagram().SetCentre(list_->SelectedBody());
        return;
    }
    list_->Show();
    diagram_->Hide();
    setItemText(MODE_BUTTON, "3D Mode");
    // SelectBody does not run the list's selection handler, so the detail texts stay as they are.
    list_->SelectBody(diagram_->diagram().focus());
}

void CExpandedSystemDlg::OpenDetails(int button)
{
    // With no selection there is no body whose kind could be read below.
    if (list_->list().selection() < 0)
        return;
    TBODY* body = list_->SelectedBody();
    // The kind is what makes the static_cast below valid.
    if (body->kind != BODY_WORLD)
        return;
    RunWorldDetails(button, static_cast<TBODYWORLD&>(*body), this);
}

}  // namespace viewer
