#include "travel_times_dlg.h"

#include "body_list_box.h"
#include "dialog_controls.h"
#include "travel_times.h"

#include "data_exchange.h"

namespace viewer {
namespace {

using platform::ui::ControlKind;
using platform::ui::kNoId;

platform::ui::DialogTemplate travelTemplate()
{
    return {"Travel Times",
            347,
            186,
            false,
            {
                {ControlKind::Label, kNoId, 5, 5, 60, 10, "From:"},
                {ControlKind::Label, kNoId, 177, 5, 60, 10, "To:"},
                {ControlKind::Label, kNoId, 5, 152, 38, 10, "Maneuver:"},
                {ControlKind::PushButton, CTravelTimesDlg::UP, 88, 150, 24, 12, "^"},
                {ControlKind::PushButton, CTravelTimesDlg::DOWN, 114, 150, 24, 12, "v"},
                {ControlKind::Label, kNoId, 142, 152, 22, 10, "Time:"},
                {ControlKind::Label, kNoId, 5, 170, 38, 10, "To Orbit:"},
                {ControlKind::Label, kNoId, 112, 170, 44, 10, "To 10 Diam:"},
                {ControlKind::Label, kNoId, 222, 170, 50, 10, "To 100 Diam:"},
                {ControlKind::DefaultPushButton, wxID_OK, 292, 150, 50, 14, "OK"},
            }};
}

}  // namespace

CTravelTimesDlg::CTravelTimesDlg(TBODY& body, wxWindow* parent)
    : Dialog(parent, travelTemplate(), platform::ui::programResources("stelview")), body_(body), root_(*rootOf(body))
{
    from_ = new CBodyListBox(this, FROM_LIST, dialogRect(5, 15, 165, 130));
    to_ = new CBodyListBox(this, TO_LIST, dialogRect(177, 15, 165, 130));
    addEdit(*this, MANEUVER, 45, 150, 40, 12);
    addText(*this, TIME, "", 164, 152, 80, 10, wxALIGN_CENTRE_HORIZONTAL);
    addText(*this, TO_ORBIT, "", 45, 170, 62, 10, wxALIGN_LEFT);
    addText(*this, TO_10_DIAMETERS, "", 158, 170, 60, 10, wxALIGN_LEFT);
    addText(*this, TO_100_DIAMETERS, "", 274, 170, 68, 10, wxALIGN_LEFT);
    for (CBodyListBox* list : {from_, to_})
        list->setOnSelect([this] { Compute(); });
    onCommand(UP, [this] { step(gravityUp); });
    onCommand(DOWN, [this] { step(gravityDown); });
}

void CTravelTimesDlg::onInitDialog()
{
    updateData(false);
    for (CBodyListBox* list : {from_, to_}) {
        list->Fill(&root_);
        list->ExpandAll();
        list->SelectBody(&body_);
    }
    Compute();
}

void CTravelTimesDlg::doDataExchange(platform::ui::DataExchange& exchange)
{
    exchange.number(MANEUVER, gravities_);
    exchange.range(MANEUVER, gravities_, 0.0, 100.0);
}

void CTravelTimesDlg::Compute()
{
    updateData(true);
    const TravelTimes times = travelTimes(*from_->SelectedBody(), *to_->SelectedBody(), gravities_);
    setItemText(TIME, times.time);
    setItemText(TO_ORBIT, times.toOrbit);
    setItemText(TO_10_DIAMETERS, times.to10Diameters);
    setItemText(TO_100_DIAMETERS, times.to100Diameters);
    updateData(false);
}

void CTravelTimesDlg::step(double (*next)(double))
{
    updateData(true);
    gravities_ = next(gravities_);
    updateData(false);
    Compute();
}

}  // namespace viewer
